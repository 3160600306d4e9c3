#pragma once

#include "TrumilFamilyFilterPage.h"
#include "TrumilFamilyLfoPage.h"
#include "TrumilFamilyOscPage.h"

// The WS2's oscillator, filter and LFO pages: the family's pages bound to the WS2's rows.
using WexenSynth2OscSection = TrumilFamily::PageOf<TrumilFamilyOscPage, TrumilFamily::ws2OscPage>;
using WexenSynth2FilterSection = TrumilFamily::PageOf<TrumilFamilyFilterPage, TrumilFamily::ws2FilterPage>;
using WexenSynth2Lfo1Section = TrumilFamily::PageOf<TrumilFamilyLfoPage, TrumilFamily::ws2Lfo1Page>;
using WexenSynth2Lfo2Section = TrumilFamily::PageOf<TrumilFamilyLfoPage, TrumilFamily::ws2Lfo2Page>;
