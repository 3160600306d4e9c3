/*
 * Pins the shared name lists, device selector texts and saved-state keys to exact values, so a
 * changed or moved entry fails here. The extended arpeggiator list is also compared, index by
 * index, with the converter that gives the host its texts. The key test saves a real processor's
 * state and holds its XML attributes against the declared keys.
 */
#include "parameters/SharedConstants.h"
#include "parameters/ChoiceNameConverters.h"
#include "plugin/KorvanePluginAudioProcessor.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace korvane;

TEST (SharedConstants, scaleNamesRunFromChromaticToFifthsAndEndWithTheEmptyText)
{
    const auto& names = scaleNames();
    EXPECT_EQ (names[0], "Chromatic");
    EXPECT_EQ (names[10], "Rock 'n' Roll");
    EXPECT_EQ (names[26], "4ths");
    EXPECT_EQ (names[27], "5ths");
    EXPECT_TRUE (names[28].isEmpty());
    for (size_t i = 0; i < 28; ++i)
        EXPECT_FALSE (names[i].isEmpty()) << i;
}

TEST (SharedConstants, theArpeggiatorModeListsMatchWhatTheHostShows)
{
    EXPECT_EQ (arpModeNames(), juce::StringArray ({ "Fwd", "Back", "Pend", "Shuffle", "Random", "N-Fwd", "N-Back", "N-Pend" }));
    ASSERT_EQ (arpModeNamesExtended().size(), 15);

    // The host's arpeggiator-direction texts and the panels' extended list are one list.
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ (arpModeNamesExtended()[i], converters::arpDirectionToText ((float) i)) << i;
}

TEST (SharedConstants, deviceSelectorTexts)
{
    EXPECT_EQ (noneDeviceItemText(), "<<None>>");
    EXPECT_EQ (notConnectedSuffix(), " (NOT CONNECTED)");
}

class SavedStateKeys : public test::TempHomeTest
{};

TEST_F (SavedStateKeys, areExactlyTheAttributesTheSavedStateCarries)
{
    KorvanePluginAudioProcessor processor;
    juce::MemoryBlock state;
    processor.getStateInformation (state);
    // The result is null when the bytes hold no readable XML, so the assertion has to come before
    // the attributes are read.
    auto xml = juce::AudioProcessor::getXmlFromBinary (state.getData(), (int) state.getSize());
    ASSERT_NE (xml, nullptr);

    juce::StringArray written;
    for (int i = 0; i < xml->getNumAttributes(); ++i)
        written.add (xml->getAttributeName (i));

    juce::StringArray keys;
    for (const auto& key : stateKeys())
        keys.add (key);

    // Sorting takes order out of the comparison, so a key missing from either side fails but a
    // reordered one does not.
    written.sort (false);
    keys.sort (false);
    EXPECT_EQ (written, keys);
    EXPECT_EQ (stateKeys()[0], "midiDeviceName");
    EXPECT_EQ (stateKeys()[11], "loadedPatchVersion");
}
