// Arbitrary files as samples for the drum machine: the sample page's file check and what the
// upload reads before it starts (see SampleFileTarget.h).
#include "SampleFileTarget.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    if (! fuzzTargets::sampleFile (data, size))
        __builtin_trap();
    return 0;
}
