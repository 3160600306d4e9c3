#pragma once

// Kept for the includes of the twin pages and their tests: the helper lives beside the frame.
#include "tabs/frame/PresetDumpRequest.h"
