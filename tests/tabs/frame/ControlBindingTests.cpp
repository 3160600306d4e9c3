// Controls bound once, both ways: what each kind of row sends under the page's sender code, how
// the instrument's values reach every control of a node without an echo, and the rules that turn
// a shown value into the value sent and back.

#include "core/ModelTable.h"
#include "support/FindControl.h"
#include "support/RecordingTabLink.h"
#include "support/SyntheticMouse.h"
#include "support/TestSupport.h"
#include "support/sim/SimulatedInstrument.h"
#include "tabs/frame/ControlBinding.h"
#include "tabs/frame/PageSendPath.h"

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

/** A family's send path that records what reaches it, as "sender: bytes". */
struct RecordingSendPath : PageSendPath
{
    void sendMidiMessage (int senderCode, const juce::MidiMessage& message) override
    {
        lines.add (juce::String (senderCode) + ": " + toHex (message));
    }

    juce::StringArray take() { return std::exchange (lines, {}); }

    juce::StringArray lines;
};

/** A press and release in the middle of the button, as the user clicks it. */
void click (juce::Button& button)
{
    SyntheticMouse (button).click ((float) button.getWidth() / 2.0f, (float) button.getHeight() / 2.0f);
}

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
TEST (ControlBinding, aFamilysOwnPathCarriesEveryEditAndAnNrpnAsItsFourControllersOnThePagesChannel)
{
    RecordingSendPath path;
    // A page of a family whose NRPNs carry the instrument's channel (here 3).
    ControlBinding binding{ path, 0x40, NrpnMap::controllerStatus (3) };
    binding.add ({ { "Time", Target::controller, 14 }, { "Slot", Target::nrpn, 32 << 7 } });
    juce::Slider time;
    time.setRange (0.0, 127.0, 1.0);
    binding.attach (time, "Time");

    time.setValue (90.0, juce::sendNotificationSync);
    binding.edit ("Slot", (2 << 7) | 1);
    EXPECT_EQ (path.take(), (juce::StringArray{ "64: B0 0E 5A", "64: B2 63 20", "64: B2 62 00", "64: B2 26 01", "64: B2 06 02" }));

    // Shown values go nowhere.
    binding.receive (juce::MidiMessage::controllerEvent (1, 14, 3));
    binding.receiveNrpn (32 << 7, 5);
    EXPECT_EQ (time.getValue(), 3.0);
    EXPECT_TRUE (path.take().isEmpty());
}

TEST (ControlBinding, aChoiceIsSentOnEveryClickThatLeavesItsButtonOnAndTheInstrumentsValueTurnsOnItsButton)
{
    RecordingSendPath path;
    ControlBinding binding{ path, 2, 0xb0 };
    // Three buttons of one radio group stand for the choices 0 to 2; the wire values are 10, 30
    // and 50, and whatever the instrument sends falls into one of three ranges.
    binding.add ({ "Wave", Target::controller, 16 },
                 { [] (int choice) { return 10 + 20 * choice; }, [] (int wire) { return juce::jlimit (0, 2, wire / 43); } });
    std::array<juce::TextButton, 3> buttons;
    for (int i = 0; i < 3; ++i)
    {
        buttons[(size_t) i].setClickingTogglesState (true);
        buttons[(size_t) i].setRadioGroupId (1);
        binding.attachChoice (buttons[(size_t) i], "Wave", i);
    }
    juce::Component parent;
    for (auto& b : buttons)
    {
        parent.addAndMakeVisible (b);
        b.setSize (40, 20);
    }

    click (buttons[1]);
    click (buttons[1]);
    // The radio group reports the button it turned off too: only the one left on sends, and a
    // second click on it sends it again.
    EXPECT_EQ (path.take(), (juce::StringArray{ "2: B0 10 1E", "2: B0 10 1E" }));

    binding.receive (juce::MidiMessage::controllerEvent (1, 16, 100));
    EXPECT_TRUE (buttons[2].getToggleState());
    EXPECT_FALSE (buttons[1].getToggleState());
    EXPECT_TRUE (path.take().isEmpty());
}

TEST (ControlBinding, buttonsThatReportEveryClickSendTheChoiceTheyLeaveBeforeTheOneTaken)
{
    RecordingSendPath path;
    ControlBinding binding{ path, 4, 0xb0 };
    binding.add ({ "Mode", Target::controller, 41 }, { [] (int choice) { return choice * 64 - (choice == 2 ? 1 : 0); }, {} });
    std::array<juce::TextButton, 3> buttons;
    juce::Component parent;
    for (int i = 0; i < 3; ++i)
    {
        auto& b = buttons[(size_t) i];
        b.setClickingTogglesState (true);
        b.setRadioGroupId (1);
        parent.addAndMakeVisible (b);
        b.setSize (40, 20);
        binding.attachChoice (b, "Mode", i, true);
    }
    binding.show ("Mode", 0);

    click (buttons[2]);
    EXPECT_EQ (path.take(), (juce::StringArray{ "4: B0 29 00", "4: B0 29 7F" }));
    EXPECT_TRUE (buttons[2].getToggleState());
    EXPECT_FALSE (buttons[0].getToggleState());
    EXPECT_FALSE (buttons[1].getToggleState());
}

TEST (ControlBinding, anAliasMovesTheNodeAndAValueTheRuleHasNoShowingForIsIgnored)
{
    RecordingSendPath path;
    ControlBinding binding{ path, 1, 0xb0 };
    binding.add ({ "Cutoff", Target::controller, 34 });
    binding.addAlias ("Cutoff", 74);
    // Only 20, 50, 80 and 110 are values of the switch.
    binding.add ({ "Sync", Target::controller, 86 }, { [] (int on) { return on != 0 ? 50 : 20; }, [] (int wire) -> std::optional<int> {
                      if (wire == 20 || wire == 80)
                          return 0;
                      if (wire == 50 || wire == 110)
                          return 1;
                      return std::nullopt; } });
    std::vector<juce::String> shown;
    binding.onChange = [&shown] (const juce::String& node, int value, bool fromInstrument) {
        shown.push_back (node + "=" + juce::String (value) + (fromInstrument ? " in" : " out"));
    };

    EXPECT_TRUE (binding.receive (juce::MidiMessage::controllerEvent (1, 74, 99)));
    EXPECT_EQ (binding.valueOf ("Cutoff"), 99);
    EXPECT_TRUE (binding.receive (juce::MidiMessage::controllerEvent (1, 86, 110)));
    EXPECT_TRUE (binding.receive (juce::MidiMessage::controllerEvent (1, 86, 33)));
    EXPECT_EQ (binding.valueOf ("Sync"), 1);
    // A value the node holds already is shown again, as the instrument sent it.
    binding.receive (juce::MidiMessage::controllerEvent (1, 34, 99));
    EXPECT_EQ (shown, (std::vector<juce::String>{ "Cutoff=99 in", "Sync=1 in", "Cutoff=99 in" }));
    EXPECT_TRUE (path.take().isEmpty());

    // The alias is only heard: the edit goes out as the row's own controller.
    binding.edit ("Cutoff", 5);
    binding.edit ("Sync", 0);
    EXPECT_EQ (path.take(), (juce::StringArray{ "1: B0 22 05", "1: B0 56 14" }));
}

TEST (ControlBinding, everyControlItAttachesIsFoundByItsNodeAndAChoiceButtonByItsValueToo)
{
    RecordingSendPath path;
    ControlBinding binding{ path, 1, 0xb0 };
    binding.add ({ { "Cutoff", Target::controller, 34 }, { "Mix", Target::controller, 35 }, { "Sync", Target::controller, 36 }, { "Shape", Target::controller, 37 }, { "Curve", Target::controller, 38 } });

    juce::Component page;
    juce::Slider cutoff, mix;
    juce::ToggleButton sync, saw, square;
    juce::ComboBox curve;
    cutoff.setRange (0, 127, 1);
    // A bar drawn from its centre keeps the ID the look-and-feels read.
    mix.setComponentID ("MID");
    for (juce::Component* c : std::initializer_list<juce::Component*>{ &cutoff, &mix, &sync, &saw, &square, &curve })
        page.addAndMakeVisible (c);

    binding.attach (cutoff, "Cutoff");
    binding.attach (mix, "Mix");
    binding.attach (sync, "Sync");
    binding.attachChoice (saw, "Shape", 0);
    binding.attachChoice (square, "Shape", 1);
    binding.attach (curve, "Curve");

    EXPECT_EQ (findControl<juce::Slider> (page, "Cutoff"), &cutoff);
    EXPECT_EQ (findControl<juce::Slider> (page, "Mix"), &mix);
    EXPECT_EQ (mix.getComponentID(), "MID");
    EXPECT_EQ (cutoff.getComponentID(), "Cutoff");
    EXPECT_EQ (findControl<juce::Button> (page, "Sync"), &sync);
    EXPECT_EQ (findControl<juce::Button> (page, "Shape=1"), &square);
    EXPECT_EQ (findControl<juce::ComboBox> (page, "Curve"), &curve);

    // What a test reads through the control is the node's value.
    binding.show ("Cutoff", 90);
    binding.show ("Shape", 1);
    EXPECT_EQ (control<juce::Slider> (page, "Cutoff").getValue(), 90.0);
    EXPECT_TRUE (control<juce::Button> (page, "Shape=1").getToggleState());
    EXPECT_FALSE (control<juce::Button> (page, "Shape=0").getToggleState());
}

TEST (ControlBinding, aComboBoxShowsTheItemOfItsNodeAndEveryChoiceOfAnItemIsSent)
{
    RecordingSendPath path;
    ControlBinding binding{ path, 3, 0xb0 };
    // Curves 0 to 2 as items 1 to 3.
    binding.add ({ "Curve", Target::controller, 80 });
    juce::ComboBox box;
    for (auto* name : { "Expo", "Snap", "Soft" })
        box.addItem (name, box.getNumItems() + 1);
    binding.attach (box, "Curve");

    box.setSelectedId (3, juce::sendNotificationSync);
    box.setSelectedId (1, juce::sendNotificationSync);
    EXPECT_EQ (path.take(), (juce::StringArray{ "3: B0 50 02", "3: B0 50 00" }));
    EXPECT_EQ (binding.valueOf ("Curve"), 0);

    binding.receive (juce::MidiMessage::controllerEvent (1, 80, 1));
    EXPECT_EQ (box.getText(), "Snap");
    // A value past the last item selects none: the box shows nothing.
    binding.receive (juce::MidiMessage::controllerEvent (1, 80, 9));
    EXPECT_EQ (box.getSelectedId(), 0);
    EXPECT_TRUE (box.getText().isEmpty());
    // Nor does a box that chose nothing send.
    box.setSelectedId (0, juce::sendNotificationSync);
    EXPECT_TRUE (path.take().isEmpty());
}

TEST (ControlBinding, rowsOfOneNrpnTellTheirParameterByTheValueAndARowMayGoOutUnderItsOwnSenderCode)
{
    RecordingSendPath path;
    ControlBinding binding{ path, 0x8000, 0, 0xb1 };
    // Two depths on NRPN 32/12, the value MSB naming the source; a switch of the page's
    // companion goes out under its own code.
    constexpr int depths = (32 << 7) | 12;
    binding.add ({ "Velo", Target::nrpn, depths }, ControlBinding::Rule::indexed (4, 63));
    binding.add ({ "Note", Target::nrpn, depths }, ControlBinding::Rule::indexed (3, 63));
    binding.add ({ "Sync", Target::controller, 52, 0 });

    binding.edit ("Note", -63);
    binding.edit ("Sync", 5);
    EXPECT_EQ (path.take(), (juce::StringArray{ "32768: B1 63 20", "32768: B1 62 0C", "32768: B1 26 00", "32768: B1 06 03", "0: B0 34 05" }));

    EXPECT_TRUE (binding.receiveNrpn (depths, (3 << 7) | 100));
    EXPECT_TRUE (binding.receiveNrpn (depths, (4 << 7) | 1));
    EXPECT_EQ (binding.valueOf ("Note"), 37);
    EXPECT_EQ (binding.valueOf ("Velo"), -62);
    // A source no row stands for is the panel's parameter still, and changes nothing.
    EXPECT_TRUE (binding.receiveNrpn (depths, (9 << 7) | 5));
    EXPECT_EQ (binding.valueOf ("Note"), 37);
    EXPECT_EQ (binding.valueOf ("Velo"), -62);
    EXPECT_TRUE (path.take().isEmpty());
}
} // namespace korvane::test
