// Controls bound once, both ways: what each kind of row sends under the page's sender code, how
// the instrument's values reach every control of a node without an echo, and the rules that turn
// a shown value into the value sent and back.

#include "core/ModelTable.h"
#include "support/RecordingTabLink.h"
#include "support/TestSupport.h"
#include "support/sim/SimulatedInstrument.h"
#include "tabs/frame/ControlBinding.h"

#include <gtest/gtest.h>

namespace korvane::test
{
namespace
{
using Target = ControlBinding::Target;

juce::StringArray sentLines (RecordingTabLink& link)
{
    juce::StringArray lines;
    for (const auto& s : link.sent)
        lines.add (juce::String (s.senderCode) + ": " + toHex (s.message));
    link.clear();
    return lines;
}

/** A page with one slider and one button bound on an Ostral8 link. */
struct Page
{
    explicit Page (int model = 25) : link (model) { slider.setRange (0.0, 127.0, 1.0); }

    void turn (double value) { slider.setValue (value, juce::sendNotificationSync); }

    RecordingTabLink link;
    ControlBinding binding{ link, 7, 0xb0 };
    juce::Slider slider, mirror;
    juce::ToggleButton button;
};

/** The index of the model's patch map whose entry is a Control Change, and that controller. */
std::pair<int, int> firstControllerEntry (int model)
{
    const auto& row = ModelTable::get (model);
    for (int i = 0; i < row.patchMapSize; ++i)
        if (row.patchMap[i] > 0 && row.patchMap[i] < 128)
            return { i, row.patchMap[i] };
    return { -1, -1 };
}
} // namespace

TEST (ControlBinding, eachKindOfRowSendsItsOwnMessageUnderThePagesSenderCode)
{
    const auto [patchIndex, patchController] = firstControllerEntry (25);
    ASSERT_GE (patchIndex, 0);

    struct Case
    {
        ControlBinding::Row row;
        int value;
        juce::StringArray expected;
    };
    const Case cases[] = {
        { { "Cutoff", Target::controller, 34 }, 100, { "7: B0 22 64" } },
        // An internal number goes out at the model's own address (the drift: 36/0), as one unit.
        { { "Drift", Target::internalNrpn, 151 }, 5, { "7: B0 63 24", "7: B0 62 00", "7: B0 26 05", "7: B0 06 00" } },
        // An NRPN by its parameter: the value LSB before the value MSB.
        { { "Depth", Target::nrpn, (32 << 7) | 12 }, (3 << 7) | 90, { "7: B0 63 20", "7: B0 62 0C", "7: B0 26 5A", "7: B0 06 03" } },
        { { "Mapped", Target::patchIndex, patchIndex }, 9, { "7: " + toHex (juce::MidiMessage (0xb0, patchController, 9)) } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.row.node);
        Page page;
        page.slider.setRange (0.0, 16383.0, 1.0);
        page.binding.add (c.row);
        page.binding.attach (page.slider, c.row.node);
        page.turn (c.value);
        EXPECT_EQ (sentLines (page.link), c.expected);
    }
}

TEST (ControlBinding, theInstrumentsValueMovesEveryControlOfTheNodeAndIsNeverSentBack)
{
    Page page;
    page.mirror.setRange (0.0, 127.0, 1.0);
    page.binding.add ({ { "Cutoff", Target::controller, 34 }, { "FreeRun", Target::internalNrpn, 195 } });
    page.binding.attach (page.slider, "Cutoff");
    page.binding.attach (page.mirror, "Cutoff");
    page.binding.attach (page.button, "FreeRun");

    EXPECT_TRUE (page.binding.receive (juce::MidiMessage::controllerEvent (5, 34, 70)));
    EXPECT_EQ (page.slider.getValue(), 70.0);
    EXPECT_EQ (page.mirror.getValue(), 70.0);

    // The tab hands an internal number on as B0 number value.
    EXPECT_TRUE (page.binding.receive (juce::MidiMessage (0xb0, 195, 1)));
    EXPECT_TRUE (page.button.getToggleState());

    // A value the control cannot show is shown as near as it goes, and still not sent.
    page.slider.setRange (0.0, 63.0, 1.0);
    page.binding.receive (juce::MidiMessage::controllerEvent (1, 34, 127));
    EXPECT_EQ (page.slider.getValue(), 63.0);

    for (const auto& other : { juce::MidiMessage::controllerEvent (1, 35, 1), juce::MidiMessage::noteOn (1, 34, (juce::uint8) 100),
                               juce::MidiMessage (0xb0, 34) })
        EXPECT_FALSE (page.binding.receive (other)) << toHex (other);
    EXPECT_TRUE (page.link.sent.empty()) << sentLines (page.link).joinIntoString (" | ");

    // An edit on one control moves the other silently and goes out once.
    page.turn (20);
    EXPECT_EQ (page.mirror.getValue(), 20.0);
    EXPECT_EQ (sentLines (page.link), juce::StringArray ("7: B0 22 14"));
}

TEST (ControlBinding, anAssembledNrpnReachesItsRowByParameterOrByTheInternalNumbersAddress)
{
    Page page (26);
    page.binding.add ({ { "Drift", Target::internalNrpn, 151 }, { "Depth", Target::nrpn, (32 << 7) | 12 } });
    int depth = -1;
    page.binding.attach (page.slider, "Drift");
    page.binding.follow ("Depth", [&depth] (int v) { depth = v; });

    EXPECT_TRUE (page.binding.receiveNrpn ((36 << 7) | 0, 100));
    EXPECT_EQ (page.slider.getValue(), 100.0);
    // A 14-bit value is no value of an internal number.
    EXPECT_FALSE (page.binding.receiveNrpn ((36 << 7) | 0, 200));
    EXPECT_EQ (page.slider.getValue(), 100.0);

    EXPECT_TRUE (page.binding.receiveNrpn ((32 << 7) | 12, (3 << 7) | 90));
    EXPECT_EQ (depth, (3 << 7) | 90);
    EXPECT_FALSE (page.binding.receiveNrpn ((32 << 7) | 13, 1));
    EXPECT_TRUE (page.link.sent.empty());
}

TEST (ControlBinding, aRuleSendsTheWireValueAndTheControlShowsWhatTheInstrumentWillReport)
{
    Page page;
    page.slider.setRange (-63.0, 63.0, 1.0);
    // Sent in steps of two, so an odd value comes back as the even one below it.
    page.binding.add ({ "Fine", Target::controller, 15 }, { [] (int v) { return (v + 63) & ~1; }, [] (int v) { return v - 63; } });
    page.binding.attach (page.slider, "Fine");
    std::vector<std::pair<int, bool>> changes;
    page.binding.onChange = [&changes] (const juce::String&, int value, bool fromInstrument) { changes.push_back ({ value, fromInstrument }); };

    page.turn (10);
    EXPECT_EQ (sentLines (page.link), juce::StringArray ("7: B0 0F 48"));
    EXPECT_EQ (page.slider.getValue(), 9.0);
    EXPECT_EQ (page.binding.valueOf ("Fine"), 9);

    page.binding.receive (juce::MidiMessage::controllerEvent (1, 15, 0));
    EXPECT_EQ (page.slider.getValue(), -63.0);
    EXPECT_TRUE (page.link.sent.empty());
    // The edit is reported with the value the control is left showing.
    ASSERT_FALSE (changes.empty());
    EXPECT_EQ (changes.front(), std::make_pair (9, false));
    EXPECT_EQ (changes.back(), std::make_pair (-63, true));
}

TEST (ControlBinding, aRowThatAddressesNothingOnTheModelStaysSilent)
{
    Page page (24);
    // Internal number 999 has no address; a patch index past the map names no parameter.
    page.binding.add ({ { "Nothing", Target::internalNrpn, 999 }, { "Past", Target::patchIndex, 100000 } });
    page.binding.attach (page.slider, "Nothing");
    page.binding.attach (page.mirror, "Past");
    page.mirror.setRange (0.0, 127.0, 1.0);
    page.turn (5);
    page.mirror.setValue (6, juce::sendNotificationSync);
    EXPECT_TRUE (page.link.sent.empty());
}
} // namespace korvane::test
