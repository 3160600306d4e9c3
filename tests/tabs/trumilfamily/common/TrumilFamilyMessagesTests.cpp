// How the Trumil and WS2 tabs read the instrument's messages and build their own, apart from any
// component.

#include "tabs/trumilfamily/common/TrumilFamilyMessages.h"

#include <gtest/gtest.h>

namespace korvane::test
{
namespace
{
using namespace TrumilFamily;

// Builds a message from literal bytes. JUCE copies them into the message, so the local array may
// go when the function returns.
juce::MidiMessage raw (std::initializer_list<int> bytes)
{
    juce::Array<juce::uint8> data;
    for (int b : bytes)
        data.add ((juce::uint8) b);
    return juce::MidiMessage (data.getRawDataPointer(), data.size());
}

juce::String hex (const juce::MidiMessage& m)
{
    return juce::String::toHexString (m.getRawData(), m.getRawDataSize()).toUpperCase();
}
} // namespace

TEST (TrumilFamilyMessages, aReportIsReadOnlyWithinItsOwnBytesUpToItsEnd)
{
    const auto report = raw ({ 0xf0, 0x00, 0x21, 0x07, 0x78, 0x03, 0x05, 0x00, 'P', 'a', 'd', 0xf7 });
    // Bytes are counted from the F0 at index 0, and the name starts at index 8 and runs up to the
    // F7.
    EXPECT_EQ (sysExByte (report, 5), 0x03);
    EXPECT_EQ (sysExByte (report, 6), 0x05);
    EXPECT_EQ (reportedName (report), "Pad");

    // An F7 before a byte ends the message there, and so does the end of the buffer.
    const auto early = raw ({ 0xf0, 0x00, 0x21, 0x07, 0x78, 0xf7, 0x05, 0x00, 'X', 0xf7 });
    // The byte 05 and the X are still in the buffer but lie behind the first F7, so they must read
    // as absent. The F7 itself gives -1 too.
    EXPECT_EQ (sysExByte (early, 5), -1);
    EXPECT_EQ (sysExByte (early, 6), -1);
    EXPECT_EQ (reportedName (early), "");
    const auto unterminated = raw ({ 0xf0, 0x00, 0x21, 0x07, 0x78, 0x03, 0x05, 0x00, 'A', 'b' });
    EXPECT_EQ (reportedName (unterminated), "Ab");
    // The buffer holds ten bytes, so index 10 is the first one past its end.
    EXPECT_EQ (sysExByte (unterminated, 10), -1);
    // This report stops after index 6, before a name could begin.
    EXPECT_EQ (reportedName (raw ({ 0xf0, 0x00, 0x21, 0x07, 0x78, 0x03, 0x05 })), "");
}

TEST (TrumilFamilyMessages, aSaveKeepsSixteenCharactersOfTheModelsSet)
{
    // A WS2 save of "Bass" to program 10, byte for byte.
    EXPECT_EQ (hex (saveMessage (104, 0x08, 10, "Bass")), "F0 00 21 07 68 08 41 0A 42 61 73 73 F7");

    const char* const printable = " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~";
    // Characters outside the allowed set are dropped, not replaced, so the rest closes up. The two
    // bytes C3 A9 are a single character and vanish together.
    struct Case
    {
        const char* name;
        const char* allowed;
        const char* kept;
    } cases[] = {
        { "Twenty letters here!", printable, "Twenty letters h" },
        { "Caf\xc3\xa9 Lead", printable, "Caf Lead" },
        { "tab\there", printable, "tabhere" },
        { "ABC", "AB", "AB" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (saveName (juce::String::fromUTF8 (c.name), c.allowed), juce::String (c.kept)) << c.name;

    // A typed name keeps its first sixteen characters, however long it is.
    EXPECT_EQ (editedName (juce::String::repeatedString ("x", 150)).length(), 16);
    EXPECT_EQ (editedName ("Short"), "Short");
}

TEST (TrumilFamilyMessages, defaultNamesFollowTheSaveTargetAndOthersStay)
{
    // The first two numbers give the banks: 128 / 16 makes 8 for patches and 64 / 16 makes 4 for
    // sequences. The third is the width of the number in a name, as in 006 and 08.
    const NumberHalf patches{ 128, 16, 3, 0x08, 0x07, "", { "Init Patch", "User Patch" } };
    const NumberHalf sequences{ 64, 16, 2, 0x13, 0x12, "", { "Init Seq", "User Seq" } };
    EXPECT_EQ (renumberedName ("Init Patch 005", 6, patches), "Init Patch 006");
    EXPECT_EQ (renumberedName ("User Patch 012", 13, patches), "User Patch 013");
    // With no number to replace, the last word of the default name gives way to it. The match is
    // case-sensitive, so the lower-case name further down stays as it is.
    EXPECT_EQ (renumberedName ("Init Patch", 6, patches), "Init 006");
    EXPECT_EQ (renumberedName ("Bass Lead", 6, patches), "Bass Lead");
    EXPECT_EQ (renumberedName ("init patch 005", 6, patches), "init patch 005");
    EXPECT_EQ (renumberedName ("User Seq 07", 8, sequences), "User Seq 08");

    // Stepping wraps at both ends. A number outside the range, such as 200 of 64, lands on the
    // first entry going up and on the last going down.
    struct Step
    {
        int n, direction, count, expected;
    } steps[] = {
        { 127, 1, 128, 0 },
        { 0, -1, 128, 127 },
        { 63, 1, 64, 0 },
        { 0, -1, 64, 63 },
        { 5, 1, 64, 6 },
        { 200, 1, 64, 0 },
        { 200, -1, 64, 63 },
    };
    for (const auto& s : steps)
        EXPECT_EQ (stepNumber (s.n, s.direction, s.count), s.expected) << s.n << " " << s.direction;

    // A bank outside the range, below or above, becomes the last one: 7 of 8 or 3 of 4.
    EXPECT_EQ (requestedBank (-1, patches), 7);
    EXPECT_EQ (requestedBank (3, sequences), 3);
    EXPECT_EQ (requestedBank (9, sequences), 3);
}

TEST (TrumilFamilyMessages, theHeaderSlidersTravelAsControllersBothWays)
{
    // Pairs the two directions of one slider, which need not be exact inverses: direction entry 4
    // is sent as 84 but reads back as 3.
    struct Case
    {
        int (*encode) (int);
        int (*decode) (int);
        int entries;
        std::initializer_list<int> values;
        /** The entry each value reads back as (the direction's ranges are the instrument's). */
        std::initializer_list<int> readBack;
    } cases[] = {
        { arpOctaveValue, arpOctaveEntry, 4, { 0, 32, 64, 96 }, { 0, 1, 2, 3 } },
        { arpDirectionValue, arpDirectionEntry, 6, { 0, 21, 42, 63, 84, 105 }, { 0, 1, 2, 3, 3, 4 } },
        { arpDivisionValue, arpDivisionEntry, 8, { 0, 16, 32, 48, 64, 80, 96, 112 }, { 0, 1, 2, 3, 4, 5, 6, 7 } },
        { scaleValue, scaleEntry, 8, { 0, 16, 32, 48, 64, 80, 96, 112 }, { 0, 1, 2, 3, 4, 5, 6, 7 } },
    };
    for (const auto& c : cases)
    {
        int entry = 0;
        for (int value : c.values)
        {
            EXPECT_EQ (c.encode (entry), value) << entry;
            EXPECT_EQ (c.decode (value), c.readBack.begin()[entry]) << value;
            ++entry;
        }
        // Every value the instrument may send names an entry there is.
        for (int value = 0; value < 128; ++value)
            EXPECT_TRUE (juce::isPositiveAndBelow (c.decode (value), c.entries)) << value;
    }
    // Entry 5 is sent as 105, which reads back as 4, so the last direction is reached only by a
    // higher value.
    EXPECT_EQ (arpDirectionEntry (127), 5);
    EXPECT_FALSE (isOn (63));
    EXPECT_TRUE (isOn (64));

    EXPECT_EQ (reportedScaleName (40), "");
    EXPECT_EQ (reportedScaleName (-1), "");
    EXPECT_FALSE (reportedScaleName (27).isEmpty());
    // Entries count from 0, but their text counts from 1.
    EXPECT_EQ (scaleEntryText (0, "CUSTOM"), "1 - CUSTOM");
    // Channels count from 1 and the nibble from 0, so 10 becomes 9. Channel 0 and channels above
    // 16 are held to the ends, 0 and 15.
    EXPECT_EQ (channelNibble (0), 0);
    EXPECT_EQ (channelNibble (10), 9);
    EXPECT_EQ (channelNibble (20), 15);
}
} // namespace korvane::test
