// The WS2's live page through its real tab on a recording link: the scale section (slot clicks,
// the slot-scale and custom-note SysEx both ways, the limits of a custom note), the header's
// scale names, hostile replies, and the live knobs agreeing at the end of a drag.

#include "LivePageTestSupport.h"

namespace korvane::test
{
namespace
{
using namespace TrumilFamily;

class Ws2LivePageTest : public OpenEditorFixture
{
protected:
    WideLayout wide;
    LiveTab<WexenSynth2LiveSection> t{ *editor, 104 };
    WexenSynth2LiveSection& page = *t.page;
    Ws2LiveControls ui{ page };

    juce::String notes() const
    {
        juce::StringArray names;
        for (auto* note : ui.noteSliders)
            names.add (noteName ((int) note->getValue()));
        return names.joinIntoString (" ");
    }

    juce::String clickSending (juce::Button& b)
    {
        t.link->clear();
        b.triggerClick();
        settleMessages();
        return t.sentJoined();
    }

    juce::String headerScaleEntry (int entry) const { return header (*t.tab).textSlider ("Scale").getValueNames()[entry]; }
};
} // namespace

TEST_F (Ws2LivePageTest, aSlotClickSelectsItsScaleAndShowsItsNotesFromTheRoot)
{
    t.receive (SimulatedInstrument::makerSysEx (104, { 0x24, 0x01, 1, 2, 7, 4, 5, 6, 7 })); // HARMONIC MINOR in slot 3
    t.receiveController (79, 48);
    EXPECT_EQ (clickSending (*ui.scaleSlotButtons[3]), "B0 49 30");
    EXPECT_EQ (page.getSelectedSlot(), 3);
    EXPECT_EQ (ui.scaleComboBox.getText(), "HARMONIC MINOR");
    EXPECT_TRUE (ui.scaleComboBox.isEnabled());
    EXPECT_EQ (notes(), "C3 D3 D#3 F3 G3 G#3 B3 C4");
    EXPECT_FALSE (ui.noteSliders[0]->isEnabled());

    // The custom slot: the selector shows nothing and the readouts become editable.
    EXPECT_EQ (clickSending (*ui.scaleSlotButtons[0]), "B0 49 00");
    EXPECT_EQ (page.getSelectedSlot(), 0) << "through the tab's echo of CC 73";
    EXPECT_EQ (ui.scaleComboBox.getSelectedId(), 0);
    EXPECT_EQ (ui.scaleComboBox.getTextWhenNothingSelected(), "<CUSTOM>");
    EXPECT_FALSE (ui.scaleComboBox.isEnabled());
    EXPECT_TRUE (ui.noteSliders[0]->isEnabled());
    EXPECT_EQ (notes(), "C#3 D3 D#3 E3 F3 F#3 G3 C3");

    // The instrument selects a slot: the same, without sending.
    t.link->clear();
    t.receiveController (73, 0x50);
    EXPECT_EQ (page.getSelectedSlot(), 5);
    EXPECT_TRUE (ui.scaleSlotButtons[5]->getToggleState());
    EXPECT_EQ (ui.scaleComboBox.getText(), "BLUES PENTATONC");
    t.receiveController (79, 60);
    EXPECT_EQ (notes(), "C4 D#4 F4 F#4 A#4 C5 D#5 F5");
    EXPECT_TRUE (t.link->sent.empty());
}

TEST_F (Ws2LivePageTest, choosingAScaleSendsTheSlotScalesAndRenamesTheSelectedSlotInTheHeader)
{
    ui.scaleSlotButtons[3]->triggerClick();
    settleMessages();
    t.link->clear();
    ui.scaleComboBox.setSelectedItemIndex (26, juce::sendNotificationSync); // WHOLE TONE
    EXPECT_EQ (t.sentJoined(), "F0 00 21 07 68 24 01 01 02 1A 04 05 06 07 F7 @2000");
    EXPECT_EQ (ui.scaleSlotButtons[3]->getButtonText(), "WHOLE TONE");
    EXPECT_EQ (page.getSlotNames()[3], "WHOLE TONE");
    EXPECT_EQ (page.getSlotNames()[4], "MAJOR AUG") << "the other slots keep their names";
    EXPECT_TRUE (headerScaleEntry (3).endsWith ("WHOLE TONE")) << headerScaleEntry (3);
}

TEST_F (Ws2LivePageTest, theInstrumentsSlotScalesAndCustomNotesAreTakenOnlyWhole)
{
    t.receive (SimulatedInstrument::makerSysEx (104, { 0x24, 0x01, 10, 11, 12, 13, 14, 15, 16 }));
    EXPECT_EQ (ui.scaleSlotButtons[1]->getButtonText(), "BLUES");
    EXPECT_EQ (ui.scaleSlotButtons[7]->getButtonText(), "JAPANESE");
    EXPECT_EQ (page.getSlotScales()[6], 16);

    // Short replies change nothing and read nothing past their end.
    t.receive (SimulatedInstrument::makerSysEx (104, { 0x24, 0x01, 1, 2, 3 }));
    t.receive (SimulatedInstrument::makerSysEx (104, { 0x25, 0x02, 63, 64, 65 }));
    EXPECT_EQ (ui.scaleSlotButtons[1]->getButtonText(), "BLUES");
    EXPECT_EQ (page.getCustomOffsets()[0], 1);

    // Slot 0, root 60: the eight offsets 0 to 7 above the root.
    t.receiveController (73, 0);
    t.receiveController (79, 60);
    t.receive (SimulatedInstrument::makerSysEx (104, { 0x25, 0x05, 63, 64, 65, 66, 67, 68, 69, 70 }));
    EXPECT_EQ (notes(), "C4 C#4 D4 D#4 E4 F4 F#4 G4");

    // A scale beyond the list: an empty name; selecting its slot selects nothing and keeps the notes.
    t.receive (SimulatedInstrument::makerSysEx (104, { 0x24, 0x01, 29, 11, 12, 13, 14, 15, 127 }));
    EXPECT_EQ (ui.scaleSlotButtons[1]->getButtonText(), "");
    EXPECT_EQ (page.getSlotNames()[1], "");
    EXPECT_EQ (ui.scaleSlotButtons[7]->getButtonText(), "");
    t.receiveController (73, 0x10);
    EXPECT_EQ (ui.scaleComboBox.getSelectedItemIndex(), -1);
    EXPECT_EQ (notes(), "C4 C#4 D4 D#4 E4 F4 F#4 G4");
    EXPECT_TRUE (t.link->sent.empty());
}

TEST_F (Ws2LivePageTest, aCustomNoteStaysWithin63OfTheRootAndGoesOutAtTheEndOfItsDrag)
{
    t.receiveController (73, 0);
    t.receiveController (79, 100);
    auto& note = *ui.noteSliders[2];
    for (auto [moved, held] : { std::pair{ 20, 37 }, { 127, 127 }, { 88, 88 } })
    {
        note.setValue (moved, juce::sendNotificationSync);
        settleMessages();
        EXPECT_EQ ((int) note.getValue(), held) << moved;
    }
    t.receiveController (79, 10);
    note.setValue (100, juce::sendNotificationSync);
    settleMessages();
    EXPECT_EQ ((int) note.getValue(), 73) << "the root plus 63";

    t.receiveController (79, 100);
    note.setValue (88, juce::sendNotificationSync);
    t.link->clear();
    page.sliderDragEnded (&note);
    EXPECT_EQ (t.sentJoined(), "F0 00 21 07 68 25 02 02 33 F7 @2000");
    EXPECT_EQ (page.getCustomOffsets()[2], -12);

    // The root goes out at the end of its drag.
    t.link->clear();
    ui.rootNoteSlider.setValue (64, juce::sendNotificationSync);
    EXPECT_TRUE (t.link->sent.empty()) << "nothing while it moves";
    page.sliderDragEnded (&ui.rootNoteSlider);
    EXPECT_EQ (t.sentJoined(), "B0 4F 40");
    EXPECT_EQ (notes().upToFirstOccurrenceOf (" ", false, false), "F4") << "64 and the first custom offset";
}

TEST_F (Ws2LivePageTest, knobsOnOneParameterHoldTheSameValueAtTheEndOfADrag)
{
    for (int k : { 0, 4 })
    {
        ui.knobSelectors[k]->setValue (0, juce::sendNotificationSync); // CUTOFF
        page.sliderDragEnded (ui.knobSelectors[k]);
    }
    ui.knobBoxes[0]->setValue (90, juce::sendNotificationSync);
    page.sliderDragEnded (ui.knobBoxes[0]);
    EXPECT_EQ ((int) ui.knobBoxes[4]->getValue(), 90);
    EXPECT_NE ((int) ui.knobBoxes[1]->getValue(), 90);
}
} // namespace korvane::test
