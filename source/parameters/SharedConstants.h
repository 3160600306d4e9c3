#pragma once

#include <juce_core/juce_core.h>
#include <array>

/** Texts that many parts of the program share. Each is built on first use, so nothing depends on
    the order in which the program's files are initialised, and is read-only afterwards. */
namespace korvane
{
/** Keyboard scale names by the scale number the instrument reports; index 28 is the empty text. */
const std::array<juce::String, 29>& scaleNames();

/** The eight arpeggiator modes of the Zarnel8 and Ostral8 panels' first list version. */
const juce::StringArray& arpModeNames();

/** The fifteen arpeggiator modes of the second list version. */
const juce::StringArray& arpModeNamesExtended();

/** The device selector's entry that stands for no device: opening it opens nothing. */
const juce::String& noneDeviceItemText();

/** Follows, in the device selector, a remembered device that is not present (with its leading
    space); a device name that contains it is never opened. */
const juce::String& notConnectedSuffix();

/** The twelve attribute names of the saved plug-in state, matched exactly, upper and lower case
    included: "midiDeviceName", "midiDeviceModelId", "editorSizeX", "editorSizeY", "loadedPatch",
    "loadedSeq", "syncToHostTransport", "syncToHostClock", "hostMidiFilters", "hostMidiDelay",
    "pluginVersionNumber", "loadedPatchVersion". */
const std::array<juce::String, 12>& stateKeys();
} // namespace korvane
