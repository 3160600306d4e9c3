// Arbitrary .syx files, under arbitrary names, through the twin synthesizers' preset import up to
// the point where it would send. The first bytes pick the model, the kind and the file's name.
#include "PresetImportTarget.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    if (! fuzzTargets::presetImport (data, size))
        __builtin_trap();
    return 0;
}
