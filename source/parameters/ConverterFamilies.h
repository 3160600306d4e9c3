#pragma once

// Every value converter a host-parameter row can hold, family by family.
#include "ChoiceNameConverters.h"
#include "ConverterSupport.h"
#include "GainGateConverters.h"
#include "ModulationConverters.h"
#include "OscillatorEffectConverters.h"
#include "SwitchLfoConverters.h"
#include "TuningOffsetConverters.h"
#include "VoiceKeyboardConverters.h"
