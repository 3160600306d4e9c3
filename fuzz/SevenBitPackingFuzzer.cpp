// Packing arbitrary data and unpacking it again gives the data back, every packed byte is a SysEx
// data byte, and unpacking arbitrary (also short) input never reads past it.
#include "FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    if (! fuzzTargets::sevenBitPacking (data, size))
        __builtin_trap();
    return 0;
}
