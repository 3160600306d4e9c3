// Drag and drop on the preset pages of the real Zarnel8, Ostral8 and Ostral5 tabs, with pointer
// events handed to the window as the operating system would, against simulated instruments that
// hold each slot's data: a press on a selected slot that moves more than 10 pixels drags the
// selection, hovering marks the slots it would land on and switches banks, and the drop becomes a
// Replace or a Swap that the instrument carries out.

#include "PresetPageTestSupport.h"
#include "support/TestSupport.h"
#include "ui/widgets/WidgetTestSupport.h"

namespace korvane::test
{
namespace
{
class PresetPageDragDrop : public PresetPagePointer
{
protected:
    void savePicture (const juce::String& what)
    {
        const auto image = page->createComponentSnapshot (page->getLocalBounds(), true, 1.0f);
        const auto file = snapshotFolder ("presets").getChildFile (juce::String (GetParam().name) + "-" + what + ".png");
        EXPECT_TRUE (savePng (image, file)) << file.getFullPathName();
    }

    /** After a drop that set nothing up: the drag state is gone and no question was asked. */
    void expectDragEndedWithoutOperation()
    {
        EXPECT_FALSE (page->isDragging());
        EXPECT_TRUE (markedSlots().isEmpty()) << markedSlots().joinIntoString (" ");
        for (int bank = 0; bank < patchBanks(); ++bank)
            EXPECT_FALSE (bankButton (bank).hasHighlightOutline());
        EXPECT_EQ (listViewport().getScrollOnDragMode(), juce::Viewport::ScrollOnDragMode::all);
        EXPECT_EQ (page->getTransfer().lastAlert(), nullptr) << "no confirmation";
        EXPECT_FALSE (page->getTransfer().isRunning());
    }

    TempHome home;
};
} // namespace

TEST_P (PresetPageDragDrop, threeSelectedPatchesDraggedOntoSlot98MarkTwoSlotsAndWriteTwo)
{
    connectInWindow();
    select ({ 43, 44, 45 });
    const auto data43 = memory->data (0, 0, 43), data44 = memory->data (0, 0, 44);
    synth->clearReceived();

    startDrag (44);
    ASSERT_TRUE (page->isDragging());
    EXPECT_EQ (page->getNumCurrentDrags(), 3) << "one image per selected slot on the page";
    EXPECT_TRUE (bankHighlights());
    EXPECT_EQ (listViewport().getScrollOnDragMode(), juce::Viewport::ScrollOnDragMode::never);

    // Near the right edge of the list it scrolls towards the slots further right.
    auto& viewport = listViewport();
    dragTo (at (viewport, { viewport.getWidth() - 5, viewport.getHeight() / 2 }));
    ASSERT_TRUE (waitFor ([&] { return viewport.getViewPositionX() >= 60; }, 2000));
    viewport.setViewPosition (pane->getWidth() - viewport.getWidth(), 0); // as if it went on scrolling

    dragTo (centreOf (slot (98)));
    EXPECT_EQ (markedSlots(), juce::StringArray ({ "98", "99" })) << "the third preset has no slot left";
    savePicture ("drag-over-slot-98");

    releasePointer();
    EXPECT_FALSE (page->isDragging());
    EXPECT_TRUE (markedSlots().isEmpty());
    EXPECT_FALSE (bankButton (0).hasHighlightOutline());
    EXPECT_EQ (viewport.getScrollOnDragMode(), juce::Viewport::ScrollOnDragMode::all);
    EXPECT_TRUE (pane->getSelection().isEmpty());
    EXPECT_EQ (page->getTransfer().getTotalSteps(), 4);
    const int positionAfterDrop = viewport.getViewPositionX();
    settle (100);
    EXPECT_EQ (viewport.getViewPositionX(), positionAfterDrop) << "auto-scroll stopped with the drop";

    ASSERT_TRUE (confirmAndFinish());
    EXPECT_EQ (memory->writes(), juce::StringArray ({ "0 0 98 P0-43", "0 0 99 P0-44" }));
    EXPECT_EQ (memory->data (0, 0, 98), data43);
    EXPECT_EQ (memory->data (0, 0, 99), data44);
}

TEST_P (PresetPageDragDrop, aBankButtonHoveredDuringADragShowsThatBankAndADropOnItWritesFromItsFirstSlot)
{
    connectInWindow();
    select ({ 3, 4 });
    startDrag (3);
    dragTo (centreOf (bankButton (2)));
    ASSERT_TRUE (waitFor ([&] { return page->getShownBank() == 2 && record (0, 2)->namesLoaded; }));
    EXPECT_TRUE (bankButton (2).getToggleState());
    EXPECT_EQ (page->getHoveredBank(), 2);
    EXPECT_EQ (markedSlots(), juce::StringArray ({ "0", "1" }));
    savePicture ("drag-over-bank-2");

    releasePointer();
    ASSERT_TRUE (confirmAndFinish());
    EXPECT_EQ (memory->writes(), juce::StringArray ({ "0 2 0 P0-3", "0 2 1 P0-4" }));

    // The next drag hovers the same bank button while another bank is shown: it is shown again,
    // and the drop lands in it, not in the bank that was shown when the drag began.
    click (bankButton (0));
    select ({ 7 });
    startDrag (7);
    dragTo (centreOf (bankButton (2)));
    ASSERT_TRUE (waitFor ([&] { return page->getShownBank() == 2; }));
    releasePointer();
    ASSERT_TRUE (confirmAndFinish());
    EXPECT_EQ (memory->writes()[2], "0 2 0 P0-7");
    EXPECT_EQ (memory->name (0, 0, 0), "P0-0") << "bank 0 untouched";
}

TEST_P (PresetPageDragDrop, aSelectionAcrossBanksTravelsInPresetOrderAndOnlyTheShownBanksSlotsAreDragged)
{
    connectInWindow();
    showLoaded (bankButton (1), 0, 1);
    select ({ 2 });
    showLoaded (bankButton (0), 0, 0);
    press (5, juce::ModifierKeys::commandModifier);
    click (bankButton (1));
    waitForClickToEnd();
    ASSERT_EQ (pane->getSelection().size(), 2);

    startDrag (2);
    ASSERT_TRUE (page->isDragging());
    EXPECT_EQ (page->getNumCurrentDrags(), 1) << "bank 0's preset travels unseen";
    dragTo (centreOf (slot (10)));
    EXPECT_EQ (markedSlots(), juce::StringArray ({ "10", "11" }));
    releasePointer();

    ASSERT_TRUE (confirmAndFinish());
    EXPECT_EQ (memory->writes(), juce::StringArray ({ "0 1 10 P0-5", "0 1 11 P1-2" }));
}

TEST_P (PresetPageDragDrop, aDragStartsOnlyFromASelectedSlotAfterMoreThanTenPixelsAndNeverFromTouch)
{
    connectInWindow();
    select ({ 12 });

    struct Case
    {
        const char* what;
        juce::Point<float> move;
        bool touch;
        bool deselects; // a Command-press takes the slot out of the selection
        bool starts;
    };
    const Case cases[] = {
        { "10 px", { 10.0f, 0.0f }, false, false, false },
        { "10.4 px is 10 to the pixel", { 10.4f, 0.0f }, false, false, false },
        { "6 by 8 is 10", { 6.0f, 8.0f }, false, false, false },
        { "11 px", { 11.0f, 0.0f }, false, false, true },
        { "10.6 px is 11 to the pixel", { 10.6f, 0.0f }, false, false, true },
        { "a press that leaves the slot unselected", { 30.0f, 0.0f }, false, true, false },
        { "touch", { 30.0f, 0.0f }, true, false, false },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const auto type = c.touch ? juce::MouseInputSource::InputSourceType::touch : juce::MouseInputSource::InputSourceType::mouse;
        const auto from = centreOf (slot (12));
        pane->modifierKeysChanged (c.deselects ? juce::ModifierKeys (juce::ModifierKeys::commandModifier) : juce::ModifierKeys());
        pressAt (from, juce::ModifierKeys::leftButtonModifier, type);
        pane->modifierKeysChanged ({});
        ASSERT_EQ (pane->isSelectedInShownBank (12), ! c.deselects);
        pointer (from + juce::Point<float> (1.0f, 0.0f), juce::ModifierKeys::leftButtonModifier, type);
        pointer (from + c.move, juce::ModifierKeys::leftButtonModifier, type);
        EXPECT_EQ (page->isDragging(), c.starts);
        EXPECT_EQ (listViewport().getScrollOnDragMode(), c.touch ? juce::Viewport::ScrollOnDragMode::all : juce::Viewport::ScrollOnDragMode::never)
            << "a mouse drag turns drag-scrolling off, a touch drag leaves it";
        pointer (from + c.move, {}, type);
        waitForClickToEnd();

        // A drop onto the dragged slot itself sets nothing up; only that drop turns drag-scrolling
        // back on, a press that dragged nothing leaves it off.
        EXPECT_FALSE (page->isDragging());
        EXPECT_EQ (page->getTransfer().lastAlert(), nullptr);
        EXPECT_EQ (listViewport().getScrollOnDragMode(),
                   c.starts || c.touch ? juce::Viewport::ScrollOnDragMode::all : juce::Viewport::ScrollOnDragMode::never);
        listViewport().setScrollOnDragMode (juce::Viewport::ScrollOnDragMode::all);
        listViewport().setViewPosition (0, 0);
        // Slot 12 alone is selected again, by a press whose click ends at once.
        pane->clearSelection();
        press (12);
        while (pane->isClickPending())
            pane->clickTimerBeat();
    }
}

TEST_P (PresetPageDragDrop, aSwapOntoSelectedSlotsIsRefusedWithAnErrorForTwoSecondsAndADropOntoItselfChangesNothing)
{
    connectInWindow();
    click (button ("Swap"));

    select ({ 3, 4 });
    startDrag (3);
    dragTo (centreOf (slot (4)));
    EXPECT_EQ (markedSlots(), juce::StringArray ({ "4x", "5" })) << "a selected slot cannot take a swap";
    releasePointer();
    EXPECT_TRUE (statusLabel().isVisible());
    EXPECT_EQ (statusLabel().getText(), "Preset management error:\nCannot swap with selected presets");
    EXPECT_EQ (page->getTransfer().lastAlert(), nullptr);
    EXPECT_EQ (pane->getSelection().size(), 2) << "the selection stays";
    EXPECT_FALSE (page->isDragging());
    ASSERT_TRUE (waitFor ([&] { return ! statusLabel().isVisible(); }, 2600));
    EXPECT_TRUE (statusLabel().getText().isEmpty());

    // Onto itself: the Ostral5's page refuses it as a swap with the selection, the others let it
    // pass as a drop that changes nothing; in Replace mode it changes nothing on every page.
    const bool refused = model() == 26;
    for (bool swapping : { true, false })
    {
        SCOPED_TRACE (swapping ? "Swap" : "Replace");
        click (swapping ? button ("Swap") : button ("Replace"));
        select ({ 20, 21 });
        startDrag (20);
        ASSERT_TRUE (page->isDragging());
        dragTo (centreOf (slot (20)));
        releasePointer();
        waitForClickToEnd();
        EXPECT_EQ (statusLabel().isVisible(), swapping && refused);
        expectDragEndedWithoutOperation();
        ASSERT_TRUE (waitFor ([&] { return ! statusLabel().isVisible(); }, 2600));
    }
    EXPECT_TRUE (memory->writes().isEmpty());
}

TEST_P (PresetPageDragDrop, everyMouseUpAfterADragStartedEndsTheDragWhateverItIsReleasedOver)
{
    connectInWindow();
    select ({ 3, 4 });
    startDrag (3);
    dragTo (centreOf (slot (30)));
    ASSERT_FALSE (markedSlots().isEmpty());

    // The release reaches the page from a component that is not a slot button, over the page's
    // own background: the drag ends, nothing is dropped.
    dragTo (at (*page, { 3, page->getHeight() - 3 }));
    SyntheticMouse elsewhere (*page);
    page->mouseUp (elsewhere.eventAt ({ 3.0f, (float) page->getHeight() - 3.0f }, false, true));
    expectDragEndedWithoutOperation();
    EXPECT_EQ (pane->getSelection().size(), 2);
    releasePointer(); // the pointer itself comes up later

    // The next drag runs as usual.
    waitForClickToEnd();
    startDrag (3);
    ASSERT_TRUE (page->isDragging());
    dragTo (centreOf (slot (30)));
    releasePointer();
    ASSERT_TRUE (confirmAndFinish());
    EXPECT_EQ (memory->writes(), juce::StringArray ({ "0 0 30 P0-3", "0 0 31 P0-4" }));
}

TEST_P (PresetPageDragDrop, presetsDraggedFromOneKindAreNeverDroppedOntoSlotsOfAnother)
{
    connectInWindow();
    select ({ 3, 4 });
    startDrag (3);
    dragTo (centreOf (slot (30)));

    // The kind changes under the running drag (from the keyboard, say); the drop lands on a
    // sequence slot.
    button ("Seq").triggerClick();
    ASSERT_TRUE (waitFor ([&] { return page->getShownKind() == PresetKind::sequence && record (1, 0)->namesLoaded; }));
    dragTo (centreOf (slot (40)));
    releasePointer();
    expectDragEndedWithoutOperation();
    settle (50);
    EXPECT_TRUE (memory->writes().isEmpty());
}

TEST_P (PresetPageDragDrop, escapeEndsTheDragSoThatTheReleaseDropsNothing)
{
    connectInWindow();
    select ({ 3, 4 });
    synth->clearReceived();

    startDrag (4);
    ASSERT_TRUE (page->isDragging());
    dragTo (centreOf (slot (30)));
    ASSERT_FALSE (markedSlots().isEmpty());

    ASSERT_NE (juce::Component::getCurrentlyFocusedComponent(), nullptr) << "a drag image holds the keyboard";
    window->getPeer()->handleKeyPress (juce::KeyPress (juce::KeyPress::escapeKey));
    settle (10);
    EXPECT_FALSE (page->isDragging()) << "Escape ends the drag at once";
    EXPECT_TRUE (markedSlots().isEmpty());

    // Moving on and releasing over another slot neither starts a new drag, nor drops, nor pans
    // the list under the pointer.
    const auto listPosition = listViewport().getViewPosition();
    dragTo (centreOf (slot (20)));
    EXPECT_FALSE (page->isDragging());
    EXPECT_EQ (listViewport().getViewPosition(), listPosition);
    releasePointer();
    settle (30);
    expectDragEndedWithoutOperation();
    EXPECT_TRUE (memory->writes().isEmpty());

    // The next press and drag drags again, once the first press's click has ended (a second
    // press inside it would be a double click).
    waitForClickToEnd();
    startDrag (4);
    EXPECT_TRUE (page->isDragging());
    releasePointer();
}

INSTANTIATE_TEST_SUITE_P (TwinTabs, PresetPageDragDrop, ::testing::ValuesIn (twinModels),
                          [] (const auto& info) { return std::string (info.param.name); });
} // namespace korvane::test
