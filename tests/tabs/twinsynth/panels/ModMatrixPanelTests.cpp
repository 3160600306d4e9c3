// The modulation matrices of the three synth tabs, driven offscreen through a recording tab
// link: which destinations a source may reach, duplicate refusal, the instrument's error
// reports, and the slot switches and fixed amounts as NRPNs.

#include <gtest/gtest.h>

#include "PanelControls.h"
#include "support/RecordingTabLink.h"
#include "support/sim/SimulatedInstrument.h"
#include "tabs/twinsynth/panels/TwinSynthModPanel.h"
#include "tabs/twinsynth/TwinSynthTabTestSupport.h"
#include "support/PanelFeed.h"

namespace korvane::test
{
namespace
{
using ModDescriptor = TwinSynthModPanel::Descriptor;

// Stands between a test and the panel in both directions: receive() and receiveNrpn() feed the
// panel what the instrument would report, the pick helpers act as the user on its boxes, and
// sent() gives back what the panel passed to the link. Slots count from 0 here, while the panel
// labels them from 1.
struct ModFixture
{
    explicit ModFixture (const ModDescriptor& d) : panel (d, link) { panel.setSize (800, 200); }

    void receive (int controller, int value, int channel = 1)
    {
        feed (panel, juce::MidiMessage::controllerEvent (channel, controller, value));
    }

    /** An NRPN as the tab replays it to the panel. */
    void receiveNrpn (int lsb, int valueMsb, int valueLsb, bool withLsb = true)
    {
        // 32 is the high byte of the parameter number and lsb the low byte: 0 addresses a slot
        // switch, 1 an assignment error, 13 a fixed amount. For switches and amounts valueMsb
        // picks the slot or knob and valueLsb carries the setting.
        for (const auto& m : nrpnSeries (32, lsb, valueMsb, valueLsb, withLsb))
            feed (panel, m);
    }

    /** The user picks the entry with this text in a box. */
    void pick (juce::ComboBox& box, const juce::String& text)
    {
        for (int i = 0; i < box.getNumItems(); ++i)
            if (box.getItemText (i) == text)
            {
                // The synchronous notification runs the panel's handler before this call returns,
                // so a test can check the sent messages straight away without pumping the message
                // loop. The entry's enabled state is not looked at, so a greyed entry could be
                // picked as well.
                box.setSelectedId (box.getItemId (i), juce::sendNotificationSync);
                return;
            }
        // Records a failure without ending the test, so the checks after a missing entry still run
        // against the unchanged box.
        ADD_FAILURE() << "no entry " << text;
    }

    void pickSource (int slot, const juce::String& text) { pick (*controls.sourceBoxes[(size_t) slot], text); }
    void pickDestination (int slot, const juce::String& text) { pick (*controls.destinationBoxes[(size_t) slot], text); }

    juce::String shownDestination (int slot) const { return controls.destinationBoxes[(size_t) slot]->getText(); }
    juce::String shownSource (int slot) const { return controls.sourceBoxes[(size_t) slot]->getText(); }

    /** -1 not listed, 0 listed greyed out, 1 offered. */
    int offered (int slot, const juce::String& destination) const
    {
        // The panel rebuilds this list for the slot's source, so the answer holds only for the
        // source shown at the moment of the call.
        const auto& box = *controls.destinationBoxes[(size_t) slot];
        for (int i = 0; i < box.getNumItems(); ++i)
            if (box.getItemText (i) == destination)
                return box.isItemEnabled (box.getItemId (i)) ? 1 : 0;
        return -1;
    }

    // The messages since the last link.clear(), in sending order, so comparing the whole array
    // checks order and count as well as content.
    juce::StringArray sent() const
    {
        juce::StringArray hex;
        for (const auto& s : link.sent)
            hex.add (toHex (s.message));
        return hex;
    }

    // Declared ahead of the panel because members are constructed in declaration order: the panel
    // is built on the link, and the controls on the panel. Reordering these fields would hand out
    // references to objects not yet constructed.
    RecordingTabLink link;
    TwinSynthModPanel panel;
    ModControls controls{ panel };
    PanelFeed feed;
};

struct ModModel
{
    const char* name;
    // Also serves as the model's identity: the tests compare this address with the panel's static
    // descriptors to choose the expectations that differ between models.
    const ModDescriptor* descriptor;
    const char* lfo1; // the model's name of the first LFO source
};

// The first column becomes the test name suffix, and GoogleTest accepts only letters, digits and
// underscores there, so a new name must be unique and free of hyphens.
const ModModel modModels[] = {
    { "Zarnel8", &TwinSynthModPanel::zarnel8, "LFO1" },
    { "Ostral8", &TwinSynthModPanel::ostral8, "LFO-1" },
    { "Ostral5", &TwinSynthModPanel::ostral5, "LFO-1" },
};

//==============================================================================
TEST (ModMatrixRules, eachSourceOffersTheDestinationsItsModelAllows)
{
    struct Case
    {
        const ModDescriptor* model;
        const char *source, *destination;
        int offered; // -1 not listed, 0 greyed out, 1 offered
    };
    const auto& z = TwinSynthModPanel::zarnel8;
    const auto& o8 = TwinSynthModPanel::ostral8;
    const auto& o5 = TwinSynthModPanel::ostral5;
    const Case cases[] = {
        // The fixed routings' own pairs.
        { &o8, "Note", "Cutoff", 0 },
        { &o8, "AftT", "Cutoff", 0 },
        { &o8, "Y+", "LFO1-Depth", 0 },
        { &o8, "Velo", "AEG-Depth", 0 },
        { &z, "Note", "Cutoff", 0 },
        { &z, "AftT", "Cutoff", 0 },
        { &z, "Y+", "LFO1-Depth", 0 },
        { &z, "Velo", "AEG-Depth", 0 },
        { &o5, "Note", "Cutoff", -1 },
        { &o5, "AftT", "Cutoff", -1 },
        { &o5, "Y+", "LFO1-Depth", -1 },
        { &o5, "Velo", "AEG-Depth", -1 },
        // No LFO modulates itself; MEG reaches no envelope.
        { &o8, "LFO-1", "LFO1-Rate", -1 },
        { &o8, "LFO-1", "LFO1-Shape", -1 },
        { &o8, "LFO-1", "LFO1-Depth", -1 },
        { &o8, "LFO-2", "LFO2-Depth", -1 },
        { &o8, "LFO-3", "LFO3-Shape", -1 },
        { &o8, "LFO-3", "LFO2-Shape", 1 },
        { &o8, "MEG", "Cutoff", -1 },
        { &o8, "MEG", "Glide", -1 },
        { &o8, "MEG", "AEG-Release", -1 },
        { &o8, "MEG", "Reso", 1 },
        { &o8, "Velo", "FX2-C", -1 },
        { &o8, "LFO-1", "FX Amount", 1 },
        { &o8, "X+", "LFO1-Depth", 1 },
        { &o8, "Expr", "GlobalPitch", 1 },
        { &o5, "LFO-1", "LFO2-Shape", -1 },
        { &o5, "LFO-2", "LFO2-Rate", -1 },
        { &o5, "LFO-1", "LFO2-Rate", 1 },
        { &o5, "MEG", "Glide", -1 },
        { &o5, "Z", "DLY-Mix", 1 },
        { &o5, "Note", "CHR-Rate", -1 },
        { &o5, "Velo", "AEG-Attack", 1 },
        { &o5, "X-", "Cutoff", 1 },
        { &z, "LFO1", "LFO1-Rate", 1 },
        { &z, "MEG", "Distortion", 1 },
        { &z, "Expr", "-", 1 },
    };
    for (const auto& c : cases)
    {
        // A new panel for each pair, so that no source or destination left by an earlier case can
        // count as a duplicate or change the list.
        ModFixture f (*c.model);
        f.pickSource (3, c.source);
        EXPECT_EQ (f.offered (3, c.destination), c.offered) << c.source << " -> " << c.destination;
        // The empty destination must stay selectable for each source, as it is what a slot falls
        // back to when its destination is filtered out.
        EXPECT_EQ (f.offered (3, "-"), 1);
    }
}

TEST (ModMatrixRules, everyTableHasOneRowPerDestinationAndNothingElseGreyed)
{
    for (const auto& m : modModels)
    {
        const auto& d = *m.descriptor;
        int greyed = 0;
        for (int s = 0; s < d.ruleColumns; ++s)
            for (int w = 0; w < d.ruleRows; ++w)
            {
                const int rule = TwinSynthModPanel::ruleFor (d, s, w);
                EXPECT_TRUE (rule >= 0 && rule <= 2) << m.name;
                // Rule 2 is the greyed code in the table, whereas offered() reports greyed as 0.
                // The four expected on the Zarnel8 and Ostral8 are the pairs Note-Cutoff,
                // AftT-Cutoff, Y+ with LFO1-Depth and Velo with AEG-Depth.
                greyed += rule == 2 ? 1 : 0;
            }
        EXPECT_EQ (greyed, m.descriptor == &TwinSynthModPanel::ostral5 ? 0 : 4) << m.name << ": only the fixed routings' pairs";
        EXPECT_EQ (TwinSynthModPanel::ruleFor (d, -1, 3), 1) << "a lookup outside the table stays inside it";
        EXPECT_EQ (TwinSynthModPanel::ruleFor (d, 200, 3), 1);
        // On the Zarnel8 the table has exactly one row per non-empty destination. On the two
        // Ostral models it has one row more, so there ruleRows equals numDestinations.
        EXPECT_EQ (d.numDestinations - 1, m.descriptor == &TwinSynthModPanel::zarnel8 ? d.ruleRows : d.ruleRows - 1)
            << m.name << ": every destination but the empty one has a row";
    }
}

//==============================================================================
class EveryMatrix : public ::testing::TestWithParam<ModModel>
{
};

TEST_P (EveryMatrix, aSourceSendsItsWireValueAndRefiltersTheDestinations)
{
    const auto& d = *GetParam().descriptor;
    ModFixture f (d);

    f.pickSource (2, "X+");
    // Box ids are the wire value plus 1, because a ComboBox reserves id 0 for "nothing selected".
    const int xPlus = f.controls.sourceBoxes[2]->getSelectedId() - 1;
    f.pickDestination (2, "Reso");
    const int reso = f.controls.destinationBoxes[2]->getSelectedId() - 1;
    // Slot n sends its source on controller 100 + n and its destination on 108 + n, so slot 2 uses
    // 102 and 110.
    EXPECT_EQ (f.sent(), juce::StringArray (toHex (juce::MidiMessage (0xb0, 102, xPlus)), toHex (juce::MidiMessage (0xb0, 110, reso))));
    EXPECT_EQ (f.panel.storedSource (2), xPlus);
    EXPECT_EQ (f.panel.storedDestination (2), reso);

    // A source that may not reach the destination: it falls back to "-" silently (MEG may not
    // reach Cutoff on the Ostral8 and Ostral5; the Zarnel8 holds back no pair from its list).
    f.pickDestination (2, "Cutoff");
    f.link.clear();
    f.pickSource (2, "MEG");
    const bool hidden = &d != &TwinSynthModPanel::zarnel8;
    EXPECT_EQ (f.shownDestination (2), hidden ? "-" : "Cutoff");
    EXPECT_EQ (f.sent().size(), 1) << "only the source goes out";
    EXPECT_EQ (f.offered (2, "Cutoff"), hidden ? -1 : 1);

    // "-" unassigns the slot: 127 goes out, the slot number shows, the slot is disabled.
    f.link.clear();
    f.pickSource (2, "-");
    EXPECT_EQ (f.sent(), juce::StringArray (toHex (juce::MidiMessage (0xb0, 102, 127))));
    EXPECT_EQ (f.shownDestination (2), "3");
    EXPECT_FALSE (f.controls.destinationBoxes[2]->isEnabled());
    EXPECT_FALSE (f.controls.amountKnobs[2]->isEnabled());

    f.link.clear();
    // The wire value is the knob plus 63, which maps -63, 0 and 63 to 0, 63 and 126. Amounts use
    // controller 88 + slot, hence 95 for slot 7, and go out although no source was picked there.
    for (auto [knob, value] : { std::pair{ -63, 0 }, std::pair{ 0, 63 }, std::pair{ 63, 126 } })
        f.controls.amountKnobs[7]->setValue (knob, juce::sendNotificationSync);
    EXPECT_EQ (f.sent(), juce::StringArray (toHex (juce::MidiMessage (0xb0, 95, 0)), toHex (juce::MidiMessage (0xb0, 95, 63)), toHex (juce::MidiMessage (0xb0, 95, 126))));
    for (const auto& s : f.link.sent)
        EXPECT_EQ (s.senderCode, 0x800);
}

TEST_P (EveryMatrix, aDuplicateAssignmentIsRefusedPutBackAndShownForTwoSeconds)
{
    ModFixture f (*GetParam().descriptor);
    f.pickSource (1, "Velo");
    f.pickDestination (1, "Reso");
    f.pickSource (4, "Velo");
    f.pickDestination (4, "Morph");
    f.link.clear();

    // The destination that slot 1 holds already.
    f.pickDestination (4, "Reso");
    EXPECT_TRUE (f.sent().isEmpty());
    EXPECT_EQ (f.shownDestination (4), "Morph");
    EXPECT_TRUE (f.panel.isErrorShowing());
    EXPECT_TRUE (f.controls.errorLabel.isVisible());
    EXPECT_EQ (f.controls.errorLabel.getText(), "DUPLICATE MODULATION ASSIGNMENT");
    // Ends the display at once, which spares the test the two seconds of waiting.
    f.controls.errorLabel.expire();
    EXPECT_FALSE (f.controls.errorLabel.isVisible());
    EXPECT_EQ (f.controls.errorLabel.getText(), "");

    // The source that makes slot 4 equal to slot 1: the previous source comes back with its
    // own list and destination.
    f.pickDestination (4, "Reso");
    f.controls.errorLabel.expire();
    f.pickSource (1, "X-");
    f.pickDestination (1, "Reso");
    f.pickSource (4, "Velo");
    f.pickDestination (4, "Cutoff");
    f.pickSource (1, "Velo");
    f.pickDestination (1, "Reso");
    f.link.clear();
    // Slot 4 becomes (MEG, Reso) with two messages. Slot 1 holds (Velo, Reso), so giving it MEG
    // would form the same pair; it is slot 1 that is refused, and it sends nothing.
    f.pickSource (4, "MEG");
    f.pickDestination (4, "Reso");
    f.pickSource (1, "MEG");
    EXPECT_EQ (f.sent().size(), 2) << "the source and destination of slot 4 only";
    EXPECT_EQ (f.shownSource (1), "Velo");
    EXPECT_EQ (f.shownDestination (1), "Reso");
    EXPECT_EQ (f.offered (1, "Cutoff"), 1) << "Velo's list is back, not MEG's";
    EXPECT_EQ (f.panel.storedSource (1), f.controls.sourceBoxes[1]->getSelectedId() - 1);

    // Two slots without a source are never duplicates; the same source with "-" twice is.
    ModFixture g (*GetParam().descriptor);
    g.pickSource (0, "-");
    g.pickSource (5, "-");
    EXPECT_FALSE (g.panel.isErrorShowing());
    // Slot 0 moves to (Y-, -) unopposed. Slot 5 then asks for the same pair and is put back, so
    // the slot edited last is the one that loses.
    g.pickSource (0, "Y-");
    g.pickSource (5, "Y-");
    EXPECT_TRUE (g.panel.isErrorShowing()) << "both slots at (Y-, -)";
    EXPECT_EQ (g.shownSource (5), "-") << "back to its own empty source";
}

TEST_P (EveryMatrix, aReportedSourceOutsideTheListSelectsNothingAndChangesNothingElse)
{
    ModFixture f (*GetParam().descriptor);
    // Gives slot 0 a valid source and destination first, so that the loop below can show that both
    // survive an unknown report.
    f.receive (100, 1);
    f.receive (108, f.panel.getDescriptor().destinations[2].wire);
    const auto listBefore = f.controls.destinationBoxes[0]->getNumItems();
    const auto destination = f.shownDestination (0);

    // Neither value has an entry in a source list. They differ from 127, which is the report for
    // an empty slot and does select "-".
    for (int unknown : { 60, 126 })
    {
        f.receive (100, unknown);
        EXPECT_EQ (f.controls.sourceBoxes[0]->getSelectedId(), 0) << unknown;
        EXPECT_EQ (f.shownSource (0), "") << "not the empty slot's \"-\"";
        EXPECT_EQ (f.panel.storedSource (0), 1);
        EXPECT_EQ (f.controls.destinationBoxes[0]->getNumItems(), listBefore);
        EXPECT_EQ (f.shownDestination (0), destination);
    }
    // Had it been applied, wire value 0 would have turned the knob to -63, so a knob still at 0
    // proves that the report was dropped.
    f.receive (88, 0);
    EXPECT_EQ (f.controls.amountKnobs[0]->getValue(), 0.0) << "a depth for a slot without a shown source is ignored";
    f.receive (108, 3);
    EXPECT_FALSE (f.panel.isErrorShowing());
    EXPECT_TRUE (f.sent().isEmpty());
}

TEST_P (EveryMatrix, reportsSetTheSlotsWithoutSending)
{
    ModFixture f (*GetParam().descriptor);
    f.receive (88, 10);
    EXPECT_EQ (f.controls.amountKnobs[0]->getValue(), 0.0) << "no source shown yet";

    f.receive (103, 0);
    EXPECT_EQ (f.shownSource (3), GetParam().lfo1);
    f.receive (91, 0);
    EXPECT_EQ (f.controls.amountKnobs[3]->getValue(), -63.0);
    // 127 less 63 would be 64, one past the knob's top, so the result is held at 63.
    f.receive (91, 127);
    EXPECT_EQ (f.controls.amountKnobs[3]->getValue(), 63.0);

    // Unassigning clears what is shown, including the amount, but storedSource() goes on returning
    // the last real source, here 0.
    f.receive (103, 127);
    EXPECT_EQ (f.shownSource (3), "-");
    EXPECT_EQ (f.shownDestination (3), "4");
    EXPECT_EQ (f.controls.amountKnobs[3]->getValue(), 0.0);
    EXPECT_EQ (f.panel.storedSource (3), 0) << "an empty report keeps the stored source";

    f.receive (65, 3);
    f.receive (66, 3);
    f.panel.setAllSlotButtonsOn();
    EXPECT_TRUE (f.sent().isEmpty());
}

TEST_P (EveryMatrix, slotSwitchesAndFixedAmountsTravelAsNrpns)
{
    ModFixture f (*GetParam().descriptor);
    const auto& d = *GetParam().descriptor;

    f.controls.slotButtons[3]->triggerClick();
    // triggerClick() only posts the click, so the message loop has to run before the button
    // changes and sends.
    pumpFor (10);
    // Controllers 99 and 98 (63 and 62 in hex) select the parameter, 38 carries the setting and 6
    // the slot. The setting precedes the slot number, and sent values read 0 as off and 127 as on,
    // the opposite of the reports further down.
    EXPECT_EQ (f.sent(), juce::StringArray ("B1 63 20", "B1 62 00", "B1 26 00", "B1 06 03")) << "switched off";
    f.link.clear();
    f.controls.slotButtons[3]->triggerClick();
    pumpFor (10);
    EXPECT_EQ (f.sent()[2], "B1 26 7F") << "switched on";

    f.link.clear();
    // Knobs 8 to 11 share parameter 13, with the knob index less 8 in the last byte. Knobs 8 and
    // 10 are bipolar and add 63, so a maximum of 64 gives 7F and one of 63 gives 7E; knob 11 sends
    // its value as it is.
    f.controls.amountKnobs[8]->setValue (-63, juce::sendNotificationSync);
    f.controls.amountKnobs[11]->setValue (127, juce::sendNotificationSync);
    f.controls.amountKnobs[10]->setValue (d.bipolarMaximum, juce::sendNotificationSync);
    EXPECT_EQ (f.sent(), juce::StringArray ({ "B1 63 20", "B1 62 0D", "B1 26 00", "B1 06 00", "B1 63 20", "B1 62 0D", "B1 26 7F", "B1 06 03", "B1 63 20", "B1 62 0D", d.bipolarMaximum == 64 ? "B1 26 7F" : "B1 26 7E", "B1 06 02" }));

    // The instrument's reports, with the reading of the switch byte as given: 127 is off.
    f.link.clear();
    f.receiveNrpn (0, 3, 127);
    EXPECT_FALSE (f.controls.slotButtons[3]->getToggleState());
    f.receiveNrpn (0, 3, 0);
    EXPECT_TRUE (f.controls.slotButtons[3]->getToggleState());
    f.receiveNrpn (0, 9, 127);
    f.receiveNrpn (13, 0, 0);
    EXPECT_EQ (f.controls.amountKnobs[8]->getValue(), -63.0);
    f.receiveNrpn (13, 1, 100);
    EXPECT_EQ (f.controls.amountKnobs[9]->getValue(), 100.0);
    f.receiveNrpn (13, 5, 100);
    // Index 3 addresses knob 11, still at the 127 set above. The 90 is not delivered, and the 100
    // from the preceding series must not be taken in its place.
    f.receiveNrpn (13, 3, 90, false);
    EXPECT_EQ (f.controls.amountKnobs[11]->getValue(), 127.0) << "a value without its second byte is not a fixed amount";

    // Switched off silently, so that setAllSlotButtonsOn() has a button to turn and no message of
    // this line's own spoils the final check.
    f.controls.slotButtons[5]->setToggleState (false, juce::dontSendNotification);
    f.panel.setAllSlotButtonsOn();
    for (auto& button : f.controls.slotButtons)
        EXPECT_TRUE (button->getToggleState());
    EXPECT_TRUE (f.sent().isEmpty());
}

TEST_P (EveryMatrix, theInstrumentsAssignmentErrorsShowForTwoSeconds)
{
    ModFixture f (*GetParam().descriptor);
    // Code 0 is recognised from the first value byte alone, unlike a fixed amount, which needs
    // both.
    f.receiveNrpn (1, 0, 0, false);
    EXPECT_EQ (f.controls.errorLabel.getText(), "DUPLICATE MODULATION ASSIGNMENT");
    f.receiveNrpn (1, 0, 1);
    EXPECT_EQ (f.controls.errorLabel.getText(), "INVALID MODULATION ASSIGNMENT");
    EXPECT_TRUE (f.panel.isErrorShowing());
    f.receiveNrpn (1, 0, 2);
    EXPECT_EQ (f.controls.errorLabel.getText(), "INVALID MODULATION ASSIGNMENT") << "another code shows what is there";
    f.controls.errorLabel.expire();
    // The two bytes combine to 1 * 128 + 0 = 128. The label was expired beforehand, so an error
    // showing now could only come from this report.
    f.receiveNrpn (1, 1, 0);
    EXPECT_FALSE (f.panel.isErrorShowing()) << "a value above 127";

    // A fixed routing's pair reported for a slot.
    if (GetParam().descriptor != &TwinSynthModPanel::ostral5)
    {
        ModFixture g (*GetParam().descriptor);
        g.pickSource (6, "Note");
        // Looks up the wire value by the destination's name, so the test does not depend on its
        // place in either model's table.
        const int cutoff = [&] {
            for (int i = 0; i < g.panel.getDescriptor().numDestinations; ++i)
                if (juce::String (g.panel.getDescriptor().destinations[i].name) == "Cutoff")
                    return g.panel.getDescriptor().destinations[i].wire;
            return -1;
        }();
        // Controller 114 is 108 + 6, the destination of slot 6. A reported pair is only flagged:
        // the slot keeps showing Cutoff, where a duplicate picked by the user is put back.
        g.receive (114, cutoff);
        EXPECT_EQ (g.controls.errorLabel.getText(), "PLEASE USE THE PRESET MOD ASSIGNMENTS");
        EXPECT_EQ (g.shownDestination (6), "Cutoff");
    }
}

// Runs each EveryMatrix test once per row of modModels, so a model added there is covered without
// further changes here.
INSTANTIATE_TEST_SUITE_P (Models, EveryMatrix, ::testing::ValuesIn (modModels),
                          [] (const auto& info) { return std::string (info.param.name); });
} // namespace
} // namespace korvane::test
