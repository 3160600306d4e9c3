#pragma once

#include "plugin/KorvanePluginAudioProcessor.h"
#include "core/MidiPortService.h"

#include <cstdlib>

namespace fuzzTargets
{
/** A computer without MIDI ports: a wrapper under test has no output, so nothing is written. */
using NoMidiPorts = ::NoMidiPorts;

/** A processor seeds its libraries in the application-support folder: a fuzz process keeps
    them out of the user's home, in a home of its own under the temporary folder. */
inline void useScratchHome()
{
    const auto home = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("korvane-fuzz-home");
    home.createDirectory();
    setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);
    setenv ("XDG_CONFIG_HOME", home.getChildFile (".config").getFullPathName().toRawUTF8(), 1);
    setenv ("XDG_DATA_HOME", home.getChildFile (".local/share").getFullPathName().toRawUTF8(), 1);
}

/** The processor of a fuzz process without a window: built once in a scratch home, on a
    computer without ports, its port scan stopped. Never deleted, so that nothing of it outlives
    the framework. */
inline KorvanePluginAudioProcessor& headlessProcessor()
{
    static KorvanePluginAudioProcessor* processor = [] {
        static NoMidiPorts ports;
        useScratchHome();
        juce::MessageManager::getInstance();
        auto* p = new KorvanePluginAudioProcessor (ports);
        p->stopTimer();
        return p;
    }();
    return *processor;
}
} // namespace fuzzTargets
