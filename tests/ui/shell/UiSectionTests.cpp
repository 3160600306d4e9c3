/*
 * Checks that UiSection::handleMidiBuffer turns a completed NRPN or RPN into separate three-byte
 * Control Changes, parameter number first and value after. A recording section collects each
 * message as hex for comparison with the expected text.
 */
#include "support/TestSupport.h"
#include "ui/shell/UiSection.h"
#include "ShellTestSupport.h"

namespace
{
struct RecordingSection : UiSection
{
    void handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes) override
    {
        bytes.add (korvane::test::shell::describe (message));
        sizes.add (numBytes);
        EXPECT_EQ (message.getTimeStamp(), 0.0);
    }

    juce::StringArray bytes;
    juce::Array<int> sizes;
};

struct ReplayCase
{
    int channel, parameter, value;
    bool isNrpn, is14Bit;
    const char* expected; // space-separated messages
};

class NrpnReplay : public ::testing::TestWithParam<ReplayCase>
{};

TEST_P (NrpnReplay, aCompletedNumberReachesThePanelAsItsControlChangesInOrder)
{
    const auto& c = GetParam();
    RecordingSection section;
    section.handleMidiBuffer ({ c.channel, c.parameter, c.value, c.isNrpn, c.is14Bit });

    EXPECT_EQ (section.bytes.joinIntoString (" "), juce::String (c.expected));

    for (auto size : section.sizes)
        EXPECT_EQ (size, 3);
}

// Value 300 is 2 * 128 + 44, so the 14-bit case sends controller 38 with 2c, then controller 6
// with 02; a 7-bit value uses controller 6 alone. RPNs select with 100 and 101 (64, 65 hex)
// instead of 98 and 99.
INSTANTIATE_TEST_SUITE_P (UiSection, NrpnReplay, ::testing::Values (ReplayCase{ 1, 34, 100, true, false, "b06222 b06300 b00664" }, ReplayCase{ 1, 34, 300, true, true, "b06222 b06300 b0262c b00602" }, ReplayCase{ 3, 0, 2, false, false, "b26400 b26500 b20602" }, ReplayCase{ 16, 16383, 16383, true, true, "bf627f bf637f bf267f bf067f" },
                                                                    // Values a detector never yields are kept inside the message's range.
                                                                    ReplayCase{ 0, -5, 200, true, false, "b06200 b06300 b0067f" }, ReplayCase{ 40, 20000, 99999, true, true, "bf627f bf637f bf267f bf067f" }));
} // namespace
