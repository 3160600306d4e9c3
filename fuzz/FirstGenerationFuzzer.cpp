// Arbitrary MIDI from a first-generation instrument through a real port wrapper and the tab
// inbox to what the Wexen Synth and Wexen Rhythm tabs read it with (see FirstGenerationTarget.h).
#include "FirstGenerationTarget.h"
#include "FuzzEngineDefaults.h"

namespace
{
KorvanePluginAudioProcessor* processor = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize (int* argc, char*** argv)
{
    fuzzTargets::useEngineDefaults (argc, argv, { "-entropic=0" });

    processor = &fuzzTargets::headlessProcessor();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    if (! fuzzTargets::firstGeneration (*processor, data, size))
        __builtin_trap();
    return 0;
}
