// Arbitrary .syx files, under arbitrary names, through the Trumil and WS2 librarians' patch-file
// import up to the point where it would keep the patch (see LibrarianPatchFileTarget.h).
#include "LibrarianPatchFileTarget.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    if (! fuzzTargets::librarianPatchFile (data, size))
        __builtin_trap();
    return 0;
}
