// Arbitrary directory files for the drum machine's sample browser: what it reads of them and what
// its rewrites keep (see BrowserDirectoryTarget.h).
#include "BrowserDirectoryTarget.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    if (! fuzzTargets::browserDirectory (data, size))
        __builtin_trap();
    return 0;
}
