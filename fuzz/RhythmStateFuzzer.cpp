// Arbitrary library entries and sample-slot replies into the drum machine's state block (see
// RhythmStateTarget.h).
#include "RhythmStateTarget.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    if (! fuzzTargets::rhythmState (data, size))
        __builtin_trap();
    return 0;
}
