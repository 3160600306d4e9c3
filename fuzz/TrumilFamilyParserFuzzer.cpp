// Arbitrary byte strings as SysEx to the Trumil and WS2 message handling. The first byte picks the
// model and the object's flags; the rest is a series of messages, each ending at an F7.
#include "FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    if (! fuzzTargets::trumilFamilyParser (data, size))
        __builtin_trap();
    return 0;
}
