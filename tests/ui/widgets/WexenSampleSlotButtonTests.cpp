/*
 * Checks two widgets: a numbered slot button that accepts drags, and a preset button that shows a
 * number, a name and a bit emblem. The slot tests call its drag and mouse methods directly, then
 * read back the inner button's text, the current colour and the events collected by a recording
 * listener. A drop is expected to be reported but not to mark the slot, which is left to
 * setOccupied. Clicks on the inner button arrive through the message loop, so the selection test
 * pumps it before looking at the result.
 */
#include <gtest/gtest.h>
#include "support/InnerButton.h"

#include "support/SyntheticMouse.h"
#include "support/TestSupport.h"
#include "ui/shell/lookandfeel/WexenRhythmLookAndFeel.h"
#include "ui/widgets/WexenDragAndDropTextButton.h"
#include "ui/widgets/WexenPresetButton.h"
#include "ui/widgets/WidgetTestSupport.h"

using namespace korvane::test;

namespace
{
using Slot = WexenDragAndDropTextButton;

// Records callbacks in order as short texts such as "hover 4 in" and "drop 4 /a.wav", so one
// comparison covers both content and order. Given a slot, it also notes that slot's state in the
// middle of the drop callback, which cannot be seen afterwards; without one that step is skipped.
struct SlotListener : Slot::Listener
{
    explicit SlotListener (Slot* watched = nullptr) : slot (watched) {}
    void slotHovered (juce::uint8 index, bool over) override { events.add ("hover " + juce::String (index) + (over ? " in" : " out")); }
    void itemDroppedOnSlot (juce::uint8 index, juce::String description) override
    {
        events.add ("drop " + juce::String (index) + " " + description);
        if (slot != nullptr)
            seenDuringDrop = juce::String (slot->isOccupied() ? "occupied " : "free ") + innerButtonOf (*slot).getButtonText();
    }
    Slot* slot;
    juce::StringArray events;
    juce::String seenDuringDrop;
};

/** Paints the slot as the sample page shows it, under the drum machine's style. */
juce::Image paintInPageStyle (Slot& slot)
{
    // The style is local while the slot lives on, so the slot must let go of it before the return.
    WexenRhythmLookAndFeel style;
    slot.setLookAndFeel (&style);
    auto image = paintOver (slot);
    slot.setLookAndFeel (nullptr);
    return image;
}

juce::DragAndDropTarget::SourceDetails dragOf (const juce::String& description, juce::Component& source)
{
    return { description, &source, {} };
}

TEST (WexenSampleSlotButton, reportsItsSlotNumberLessOneAndNoSlotForAnythingButANumber)
{
    // 255 stands both for slot 256 and for no slot. Plain wrapping to eight bits would give other
    // values: 300 - 1 = 299 would become 43, and -2 - 1 = -3 would become 253. "3a" must not be
    // read as 3 either, which would give 2.
    const struct
    {
        const char* text;
        int index;
    } cases[] = { { "1", 0 }, { "64", 63 }, { "65", 64 }, { "256", 255 }, { "0", 255 }, { "X", 255 }, { "", 255 }, { "3a", 255 }, { "-2", 255 }, { "300", 255 } };

    juce::Component source;
    for (const auto& c : cases)
    {
        Slot slot (c.text);
        EXPECT_EQ ((int) slot.getSlotIndex(), c.index) << c.text;
        SlotListener listener;
        slot.addListener (&listener);
        slot.itemDragEnter (dragOf ("f", source));
        // StringArray gives an empty string for an index out of range, so a missing event fails
        // this comparison instead of ending the run.
        EXPECT_EQ (listener.events[0], "hover " + juce::String (c.index) + " in") << c.text;
    }
}

TEST (WexenSampleSlotButton, aDragShowsPlusAndADropIsReportedBeforeAnythingChangesAndMarksNothing)
{
    Slot slot ("5");
    slot.setBounds (0, 0, 60, 60);
    SlotListener listener (&slot);
    slot.addListener (&listener);
    juce::Component source;

    EXPECT_TRUE (slot.isInterestedInDragSource (dragOf ("/a.wav", source)));
    slot.itemDragEnter (dragOf ("/a.wav", source));
    EXPECT_EQ (innerButtonOf (slot).getButtonText(), "+");
    EXPECT_EQ (slot.getCurrentColour(), juce::Colour (Slot::dragOver));
    slot.itemDragExit (dragOf ("/a.wav", source));
    EXPECT_EQ (innerButtonOf (slot).getButtonText(), "5");
    EXPECT_EQ (slot.getCurrentColour(), juce::Colour (Slot::freeNormal));

    // A queued upload shows "+" until the drop; the drop puts the number back.
    slot.setPlusShown (true);
    slot.itemDragEnter (dragOf ("/a.wav", source));
    slot.itemDropped (dragOf ("/a.wav", source));
    // The slot labelled 5 reports index 4. The drop follows the second "in" directly: no "out" is
    // sent for a drag that ends in a drop.
    EXPECT_EQ (listener.events, juce::StringArray ({ "hover 4 in", "hover 4 out", "hover 4 in", "drop 4 /a.wav" }));
    // When the listener hears of the drop, the number is already back in place of "+", while the
    // slot is still free.
    EXPECT_EQ (listener.seenDuringDrop, "free 5");
    EXPECT_EQ (innerButtonOf (slot).getButtonText(), "5");
    // The flag stays true although the button reads 5 again, so the flag and the text must not be
    // taken for one another.
    EXPECT_TRUE (slot.isPlusShown());
    EXPECT_FALSE (slot.isOccupied()) << "the instrument's confirmation marks the slot, not the drop";
    EXPECT_EQ (innerButtonOf (slot).findColour (juce::TextButton::textColourOffId), juce::Colour (Slot::freeText));
    EXPECT_EQ (slot.getCurrentColour(), juce::Colour (Slot::pressed));

    slot.setPlusShown (false);
    EXPECT_EQ (innerButtonOf (slot).getButtonText(), "5");
}

TEST (WexenSampleSlotButton, occupancyChangesTheColoursAndADisabledSlotTakesNoPointerAndNoDrag)
{
    Slot slot ("12");
    slot.setBounds (0, 0, 60, 60);
    SyntheticMouse mouse (slot);

    slot.mouseEnter (mouse.eventAt ({ 5.0f, 5.0f }, false, false));
    EXPECT_EQ (slot.getCurrentColour(), juce::Colour (Slot::freeHover));
    mouse.press (5.0f, 5.0f);
    EXPECT_EQ (slot.getCurrentColour(), juce::Colour (Slot::pressed));
    mouse.release();
    EXPECT_EQ (slot.getCurrentColour(), juce::Colour (Slot::freeHover));

    // The colour is chosen afresh from the actual pointer position, so the hover set by the
    // synthetic event is lost here and a second mouseEnter is needed to get it back.
    slot.setOccupied (true);
    EXPECT_EQ (slot.getCurrentColour(), juce::Colour (Slot::occupiedNormal)) << "the pointer is not really over it";
    EXPECT_EQ (innerButtonOf (slot).findColour (juce::TextButton::textColourOffId), juce::Colour (Slot::occupiedText));
    slot.mouseEnter (mouse.eventAt ({ 5.0f, 5.0f }, false, false));
    EXPECT_EQ (slot.getCurrentColour(), juce::Colour (Slot::occupiedHover));
    mouse.exit();
    EXPECT_EQ (slot.getCurrentColour(), juce::Colour (Slot::occupiedNormal));

    EXPECT_EQ (paintInPageStyle (slot).getPixelAt (6, 30), juce::Colour (Slot::occupiedNormal));

    slot.setEnabled (false);
    // On an enabled slot these two calls would give occupiedHover and then pressed; here both must
    // be ignored.
    slot.mouseEnter (mouse.eventAt ({ 5.0f, 5.0f }, false, false));
    mouse.press (5.0f, 5.0f);
    EXPECT_EQ (slot.getCurrentColour(), juce::Colour (Slot::occupiedNormal));
    juce::Component source;
    EXPECT_FALSE (slot.isInterestedInDragSource (dragOf ("/a.wav", source)));

    slot.setOccupied (false);
    EXPECT_EQ (innerButtonOf (slot).findColour (juce::TextButton::textColourOffId), juce::Colour (Slot::freeText));
}

TEST (WexenSampleSlotButton, switchingSelectionOffUntogglesWithoutTellingThePage)
{
    Slot slot ("3");
    slot.setBounds (0, 0, 60, 60);
    struct Counter : juce::Button::Listener
    {
        void buttonClicked (juce::Button*) override { ++clicks; }
        void buttonStateChanged (juce::Button*) override {}
        int clicks = 0;
    } counter;
    innerButtonOf (slot).addListener (&counter);

    slot.setSelectable (true);
    innerButtonOf (slot).triggerClick();
    ASSERT_TRUE (pumpUntil ([&] { return innerButtonOf (slot).getToggleState(); }, 2000));
    EXPECT_EQ (counter.clicks, 1);
    EXPECT_EQ (paintInPageStyle (slot).getPixelAt (6, 30), juce::Colour (Slot::pressed));

    slot.setSelectable (false);
    EXPECT_FALSE (innerButtonOf (slot).getToggleState());
    // Gives a notification that might have been queued time to arrive, so that the unchanged count
    // below means something.
    pumpFor (20);
    EXPECT_EQ (counter.clicks, 1);
    innerButtonOf (slot).triggerClick();
    // Waits on the click count, since the toggle state is expected to stay off and could not
    // signal that the click has been handled.
    ASSERT_TRUE (pumpUntil ([&] { return counter.clicks == 2; }, 2000));
    EXPECT_FALSE (innerButtonOf (slot).getToggleState()) << "no longer toggles";

    // A queued upload is drawn in the drag-over colour over the slot's own.
    slot.setPlusShown (true);
    EXPECT_EQ (paintInPageStyle (slot).getPixelAt (6, 30), juce::Colour (Slot::freeNormal).overlaidWith (juce::Colour (Slot::dragOver)));
    // The counter is destroyed before the slot, so it must be taken off the inner button first.
    innerButtonOf (slot).removeListener (&counter);
}

//==============================================================================
TEST (WexenPresetButton, theMainLineShowsTheNumberOrTheNameAndNumberAndTheSecondLineStays)
{
    WexenPresetButton button;
    EXPECT_EQ (button.getName(), "WexenPresetButton");
    EXPECT_EQ (button.getMainLabel().getText(), "0");
    EXPECT_EQ (button.getSecondLabel().getText(), "PATCH0");

    button.setPresetNumber (5, "PATCH5");
    EXPECT_EQ (button.getMainLabel().getText(), "5");

    button.setShowsName (true);
    // The number and its text are passed again after the switch. The name part reads BANK 1 until
    // setPresetName supplies another, and the number is shown as passed, with no offset.
    button.setPresetNumber (5, "PATCH5");
    EXPECT_EQ (button.getMainLabel().getText(), "BANK 1 - 5");
    button.setPresetName ("Warm Pad");
    EXPECT_EQ (button.getMainLabel().getText(), "Warm Pad - 5");
    EXPECT_EQ (button.getSecondLabel().getText(), "PATCH5");
}

TEST (WexenPresetButton, theEmblemShowsTheFourLowBitsAndTheStateColours)
{
    WexenPresetButton button;
    button.setBounds (0, 0, 200, 140);
    // 11 is 8 + 2 + 1, so bit 2, worth 4, is the clear one and belongs to the bottom point; the
    // bits run clockwise from the top.
    button.setPresetNumber (11, "PATCH11"); // bits 0, 1 and 3: top, right and left

    // The disc of diameter 42 around (100, 70): its top, right, bottom and left points.
    const juce::Point<int> top (100, 49), right (121, 70), bottom (100, 91), left (79, 70);
    // The image argument is painted before the body runs, so the label colour read at the end
    // belongs to the same state as the pixels.
    auto check = [&] (const juce::Image& image, juce::Colour background, juce::Colour text) {
        EXPECT_EQ (image.getPixelAt (top.x, top.y), text);
        EXPECT_EQ (image.getPixelAt (right.x, right.y), text);
        EXPECT_EQ (image.getPixelAt (left.x, left.y), text);
        EXPECT_EQ (image.getPixelAt (bottom.x, bottom.y), background) << "a clear bit is only outlined";
        EXPECT_EQ (image.getPixelAt (5, 70), background);
        EXPECT_EQ (image.getPixelAt (0, 70), juce::Colour (WexenPresetButton::outline));
        EXPECT_EQ (image.getPixelAt (160, 70), text) << "the dot beside the emblem";
        EXPECT_EQ (button.getMainLabel().findColour (juce::Label::textColourId), text);
    };

    check (paintButtonState (button, false, false), juce::Colour (WexenPresetButton::backgroundNormal), juce::Colour (WexenPresetButton::textNormal));
    check (paintButtonState (button, true, false), juce::Colour (WexenPresetButton::backgroundActive), juce::Colour (WexenPresetButton::textNormal));

    button.setToggleState (true, juce::dontSendNotification);
    check (paintButtonState (button, false, false), juce::Colour (WexenPresetButton::backgroundActive), juce::Colour (WexenPresetButton::textNormal));
    // Inversion replaces both colours of the on look; before this call, on looks the same as hover
    // while off.
    button.setInvertedWhenOn (true);
    check (paintButtonState (button, false, false), juce::Colour (WexenPresetButton::backgroundInverted), juce::Colour (WexenPresetButton::textInverted));

    // With the name shown the dot moves to the left.
    button.setShowsName (true);
    const auto image = paintButtonState (button, false, false);
    // 40 and 160 are equally far from the centre at 100, so the check after this one proves that
    // the dot moved and was not drawn twice.
    EXPECT_TRUE (nearColour (image.getPixelAt (40, 70), juce::Colour (WexenPresetButton::textInverted)));
    EXPECT_EQ (image.getPixelAt (160, 70), juce::Colour (WexenPresetButton::backgroundInverted));
}

TEST (WexenPresetButton, theLinesAreLaidOutInSeventhsOfTheHeight)
{
    WexenPresetButton button;
    button.setBounds (0, 0, 200, 70); // u = 10
    // This line starts 5u down and is 2.5u high. The main line takes 2u, or 1.5u once inversion is
    // set, which gives the 15 below.
    EXPECT_EQ (button.getSecondLabel().getBounds(), juce::Rectangle<int> (0, 50, 200, 25));
    EXPECT_EQ (button.getMainLabel().getBounds(), juce::Rectangle<int> (0, 0, 200, 20));
    button.setInvertedWhenOn (true);
    // The size does not change here, so the layout is run by hand to pick up the new setting.
    button.resized();
    EXPECT_EQ (button.getMainLabel().getBounds(), juce::Rectangle<int> (0, 0, 200, 15));
    EXPECT_FLOAT_EQ (button.getMainLabel().getFont().getHeight(), 5.6f);
}
} // namespace
