/*
 * Hands out the program's shared texts and name lists by reference. Each accessor keeps one
 * function-local static const object, which C++ initialises once even if several threads make the
 * first call together, and later calls return that same object. Callers can index the lists and
 * compare the texts without making copies.
 */
#include "SharedConstants.h"

namespace korvane
{
const std::array<juce::String, 29>& scaleNames()
{
    // The position is the scale number, so entries can't be reordered. Dropping one still
    // compiles: the array fills its tail with empty strings and the later names move down by one.
    static const std::array<juce::String, 29> names{
        "Chromatic", "Major", "Natural Minor", "Diminished", "Major Augmented", "Blues Pentatonic",
        "Melodic Minor", "Major Pentatonic", "Minor Pentatonic", "Blues", "Rock 'n' Roll",
        "Hungarian Gypsy", "Raga Madhuri", "Chinese", "Hirajoshi", "Japanese", "Arabian", "Enigmatic",
        "Ionian", "Dorian", "Phrygian", "Lydian", "Mixolydian", "Aeolian", "Locrian", "Whole Tone",
        "4ths", "5ths", ""
    };
    return names;
}

const juce::StringArray& arpModeNames()
{
    static const juce::StringArray names{ "Fwd", "Back", "Pend", "Shuffle", "Random", "N-Fwd", "N-Back", "N-Pend" };
    return names;
}

const juce::StringArray& arpModeNamesExtended()
{
    // Indexes don't carry over from arpModeNames: "Shuffle" is 3 there and 6 here, "N-Fwd" 5 there
    // and 9 here.
    static const juce::StringArray names{ "Fwd", "Back", "Pend", "Pend2", "RvPend", "RvPend2", "Shuffle", "Random",
                                          "Chord", "N-Fwd", "N-Back", "N-Pend", "N-Pend2", "N-RvPend", "N-RvPend2" };
    return names;
}

const juce::String& noneDeviceItemText()
{
    static const juce::String text ("<<None>>");
    return text;
}

const juce::String& notConnectedSuffix()
{
    static const juce::String text (" (NOT CONNECTED)");
    return text;
}

const std::array<juce::String, 12>& stateKeys()
{
    // These are names inside saved states, so a changed spelling no longer matches the attribute
    // in states saved before.
    static const std::array<juce::String, 12> keys{
        "midiDeviceName", "midiDeviceModelId", "editorSizeX", "editorSizeY", "loadedPatch", "loadedSeq",
        "syncToHostTransport", "syncToHostClock", "hostMidiFilters", "hostMidiDelay", "pluginVersionNumber",
        "loadedPatchVersion"
    };
    return keys;
}
} // namespace korvane
