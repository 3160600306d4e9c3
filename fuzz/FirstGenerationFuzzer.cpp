// Arbitrary MIDI from a first-generation instrument through a real port wrapper and the tab
// inbox to what the Wexen Synth and Wexen Rhythm tabs read it with (see FirstGenerationTarget.h).
#include "FirstGenerationTarget.h"

#include <cstdlib>

namespace
{
fuzzTargets::NoMidiPorts ports;
KorvanePluginAudioProcessor* processor = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    // The processor seeds its libraries in the application-support folder: keep them out of $HOME.
    const auto home = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("korvane-fuzz-home");
    home.createDirectory();
    setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);
    setenv ("XDG_CONFIG_HOME", home.getChildFile (".config").getFullPathName().toRawUTF8(), 1);
    setenv ("XDG_DATA_HOME", home.getChildFile (".local/share").getFullPathName().toRawUTF8(), 1);

    juce::MessageManager::getInstance();
    processor = new KorvanePluginAudioProcessor (ports);
    processor->stopTimer();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    if (! fuzzTargets::firstGeneration (*processor, data, size))
        __builtin_trap();
    return 0;
}
