// Where the librarian pages put everything in their two layouts, what each half and side shows,
// the local bank list on its own, drags started through the pointer, and pictures of each page:
// build-tests/snapshots/tabs/librarian/<model>-<layout>-<half>.png.

#include "LibrarianPageTestSupport.h"
#include "support/InnerButton.h"
#include "support/SyntheticMouse.h"
#include "ui/widgets/PointerWindow.h"
#include "ui/widgets/WidgetTestSupport.h"

namespace korvane::test
{
namespace
{
using namespace TrumilFamily;
using A = LibrarianLayout::Action;
using R = juce::Rectangle<int>;

// Shared by every test here: the fixture plus a one-string summary of what a page shows, so a test
// can compare a whole half or side in a single check.
template <typename Twin>
class LibrarianView : public LibrarianFixture<Twin>
{
protected:
    /** The names of the page's visible children among slots, banks, lists and actions. */
    static juce::StringArray visibleParts (typename Twin::Page& page)
    {
        juce::StringArray parts;
        // Kinds are walked in model order and their groups in the order added below. The expected
        // strings in the tests depend on both orders.
        for (int k = 0; k < page.getLibrarianModel().numKinds; ++k)
        {
            const auto& kind = page.getKind (k);
            const juce::String word (page.getLibrarianModel().kind (k).word);
            // isVisible() reads only the component's own flag, not its parents', so the counts
            // also work on a page that is not on screen.
            auto count = [] (auto& list) {
                int n = 0;
                for (auto* c : list)
                    n += c->isVisible() ? 1 : 0;
                return n;
            };
            auto add = [&] (const juce::String& what, int n) {
                // A group with nothing visible adds no entry, so a group shown by mistake
                // lengthens the result and one wrongly hidden shortens it.
                if (n > 0)
                    parts.add (word + " " + what + " " + juce::String (n));
            };
            add ("device slots", count (kind.deviceSlots));
            add ("device banks", count (kind.deviceBankButtons));
            add ("toolbox", count (kind.toolboxSlots));
            add ("local slots", count (kind.localSlots));
            // Both flags are needed: the list keeps its own visible flag while the viewport around
            // it is hidden.
            add ("local list", kind.localBankViewport.isVisible() && kind.localBankList->isVisible() ? 1 : 0);
            add ("actions", count (kind.actions));
        }
        if (control<juce::TextButton> (page, "DeviceView").isVisible())
            parts.add ("area buttons");
        return parts;
    }
};

TYPED_TEST_SUITE (LibrarianView, LibrarianTwins, LibrarianTwinNames);

TYPED_TEST (LibrarianView, theWideLayoutPlacesTheColumnsRowsAndToolboxOnItsGridAt1100By600)
{
    // Three banks give mask 0 below its height: 3 rows of 40 are 120, while the viewport behind it
    // keeps the full 320.
    setBankCount (this->document(), 3);
    auto t = this->makeTab();
    t->layOut (1100, 600, false);
    auto& page = *t->page;
    const auto& k = page.getKind (0);
    const int slots = TypeParam::librarian().slotsPerBank;
    // Trumil: two columns of 8 in each area and four toolbox columns of 4; WS2: one and two.
    const int slotWidth = slots == 16 ? 200 : 400;
    // The toolbox runs from x 150 to 950 in four rows. 16 slots make 4 columns of 200, 8 slots
    // make 2 columns of 400, and both fill the 800.
    const int toolboxWidth = slots == 16 ? 200 : 400;

    EXPECT_EQ (k.localSlots[0]->getBounds(), R (150, 80, slotWidth, 40));
    // Columns fill from top to bottom, so slot 7 ends the first column in both models: 80 + 7 * 40
    // = 360.
    EXPECT_EQ (k.localSlots[7]->getBounds(), R (150, 360, slotWidth, 40));
    EXPECT_EQ (k.deviceSlots[0]->getBounds(), R (550, 80, slotWidth, 40));
    // The last slot is in the bottom row of the last column: x is 550 + 400 - 200 = 750 with two
    // columns, or 550 with one.
    EXPECT_EQ (k.deviceSlots[slots - 1]->getBounds(), R (550 + 400 - slotWidth, 360, slotWidth, 40));
    EXPECT_EQ (k.deviceBankButtons[7]->getBounds(), R (950, 360, 150, 40));
    EXPECT_EQ (k.toolboxSlots[0]->getBounds(), R (150, 440, toolboxWidth, 40));
    EXPECT_EQ (k.toolboxSlots[slots - 1]->getBounds(), R (950 - toolboxWidth, 560, toolboxWidth, 40));
    EXPECT_EQ (k.actions[A::saveToLocal]->getBounds(), R (0, 440, 150, 40));
    EXPECT_EQ (k.actions[A::deleteLocalBank]->getBounds(), R (0, 560, 150, 40));
    EXPECT_EQ (k.actions[A::saveTo]->getBounds(), R (950, 440, 150, 40));
    EXPECT_EQ (k.actions[A::clearToolbox]->getBounds(), R (950, 560, 150, 40));
    EXPECT_EQ (k.localBankViewport.getBounds(), R (0, 80, 150, 320));
    EXPECT_EQ (page.getMasks()[0]->getBounds(), R (0, 80, 150, 120));
    EXPECT_EQ (page.getMasks()[1]->getBounds(), R (950, 80, 150, 320));
    EXPECT_EQ (page.getLastLayout().toolboxTitle.getY(), 408); // 400 to 440 less a fifth of 40 each side
    EXPECT_EQ (page.getMasks().size(), TypeParam::code == 120 ? 57 : 32);
    // The second kind has four banks: the last starts at 80 + 3 * 40 = 200, and its column mask is
    // 4 * 40 = 160 tall, half of the first kind's.
    if constexpr (TypeParam::code == 120)
    {
        EXPECT_EQ (page.getKind (1).deviceBankButtons[3]->getBounds(), R (950, 200, 150, 40));
        EXPECT_EQ (page.getMasks()[56]->getBounds(), R (950, 80, 150, 160));
    }
    // Every visible child lies inside the page.
    for (auto* child : page.getChildren())
        if (child->isVisible())
        {
            EXPECT_TRUE (page.getLocalBounds().contains (child->getBounds())) << child->getName();
        }
}

TYPED_TEST (LibrarianView, theCompactLayoutPutsTheAreaButtonsOverTheBankColumnAndTheSlots)
{
    auto t = this->makeTab();
    t->layOut (500, 780, true); // d = 50, u = 30
    auto& page = *t->page;
    const auto& k = page.getKind (0);
    const int slots = TypeParam::librarian().slotsPerBank;
    EXPECT_EQ (control<juce::TextButton> (page, "DeviceView").getBounds(), R (0, 120, 250, 60));
    EXPECT_EQ (control<juce::TextButton> (page, "LocalView").getBounds(), R (250, 120, 250, 60));
    EXPECT_EQ (k.deviceBankButtons[0]->getBounds(), R (0, 180, 100, 60));
    // Rows are 2u = 60 tall and start at 6u = 180, so bank 7 is at 180 + 7 * 60 = 600.
    EXPECT_EQ (k.deviceBankButtons[7]->getBounds(), R (0, 600, 100, 60));
    EXPECT_EQ (k.deviceSlots[0]->getBounds(), R (100, 180, slots == 16 ? 200 : 400, 60));
    EXPECT_EQ (k.deviceSlots[slots - 1]->getBounds(), slots == 16 ? R (300, 600, 200, 60) : R (100, 600, 400, 60));
    // The two sides share the same space here, so only one of them may be visible at a time. The
    // next test checks that.
    EXPECT_EQ (k.localSlots[0]->getBounds(), k.deviceSlots[0]->getBounds());
    EXPECT_EQ (k.localBankViewport.getBounds(), R (0, 180, 100, 480));
    EXPECT_EQ (page.getMasks()[1]->getBounds(), R (0, 180, 100, 480));
    // This group mask frames both area buttons together: two widths of 250 make 500.
    EXPECT_EQ (page.getMasks()[page.getLibrarianModel().firstGroupMask() + 5]->getBounds(), R (0, 120, 500, 60));
    // Nothing is painted above a fourteenth of the height.
    EXPECT_EQ (page.getLastLayout().filled.getY(), 56);
    // The logo has to fit between the top of the filled area, 780 / 14 rounded to 56, and the area
    // buttons at 120.
    EXPECT_GE (page.getLastLayout().logo.getY(), 56);
    EXPECT_LE (page.getLastLayout().logo.getBottom(), 120);
}

TYPED_TEST (LibrarianView, eachHalfAndSideShowsItsOwnControlsInBothLayouts)
{
    auto t = this->makeTab();
    auto& page = *t->page;
    const bool trumil = TypeParam::code == 120;
    const juce::String n (TypeParam::librarian().slotsPerBank);

    // One state of the page and the summary visibleParts() should give for it. localSide matters
    // only when compact is set.
    struct Case
    {
        bool compact, sequences, localSide;
        juce::String parts;
    };
    const juce::String patchWide = "PATCH device slots " + n + ",PATCH device banks 8,PATCH toolbox " + n
        + ",PATCH local slots " + n + ",PATCH local list 1,PATCH actions 8";
    // The wide layout shows both sides at once, so it needs one case per half. The compact one
    // needs a case per side, and shows neither toolbox nor actions.
    std::vector<Case> cases = {
        { false, false, false, patchWide },
        { true, false, false, "PATCH device slots " + n + ",PATCH device banks 8,area buttons" },
        { true, false, true, "PATCH local slots " + n + ",PATCH local list 1,area buttons" },
    };
    if (trumil)
    {
        cases.push_back ({ false, true, false,
                           "SEQ device slots 16,SEQ device banks 4,SEQ toolbox 16,SEQ local slots 16,SEQ local list 1,SEQ actions 8" });
        cases.push_back ({ true, true, false, "SEQ device slots 16,SEQ device banks 4,area buttons" });
        cases.push_back ({ true, true, true, "SEQ local slots 16,SEQ local list 1,area buttons" });
    }

    // All cases run on the same page, one after the other. The last one in either model is compact
    // and local, and the checks after the loop rely on that.
    for (const auto& c : cases)
    {
        // The flag sits in a shared instance, not in the page, so each case sets it before the
        // page gets its bounds.
        WexenAppLayoutHelper::getInstance()->compactLayout = c.compact;
        page.setBounds (0, 0, c.compact ? 500 : 1100, c.compact ? 780 : 600);
        page.setSequenceMode (c.sequences);
        if (c.compact)
        {
            (c.localSide ? control<juce::TextButton> (page, "LocalView") : control<juce::TextButton> (page, "DeviceView")).triggerClick();
            // triggerClick() only posts the click, so the message loop has to run before the page
            // has changed sides.
            pumpFor (20);
        }
        const auto label = juce::String (c.compact ? "compact " : "wide ") + (c.sequences ? "sequences " : "patches ")
            + (c.localSide ? "local" : "device");
        EXPECT_EQ (this->visibleParts (page).joinIntoString (","), c.parts) << label;
        if (c.compact)
        {
            EXPECT_EQ (control<juce::TextButton> (page, "LocalView").getToggleState(), c.localSide) << label;
        }

        // The masks frame what is shown: the list's and the bank column's, the cells, the groups.
        const auto& model = page.getLibrarianModel();
        EXPECT_EQ (page.getMasks()[0]->isVisible(), ! c.compact || c.localSide) << label;
        // On the local side this mask is expected in both halves. On the device side it follows
        // the half: shown for patches, hidden for sequences, where the second kind's mask takes
        // over.
        EXPECT_EQ (page.getMasks()[model.bankColumnMask (0)]->isVisible(), c.localSide ? true : ! c.sequences) << label;
        if (trumil)
        {
            EXPECT_EQ (page.getMasks()[model.bankColumnMask (1)]->isVisible(), c.sequences && ! c.localSide) << label;
        }
        EXPECT_EQ (page.getMasks()[model.firstGroupMask()]->isVisible(), ! c.compact) << label;
        EXPECT_TRUE (page.getMasks()[model.firstGroupMask() + 5]->isVisible()) << label;
    }

    // The local side stays chosen when the tab opens the page again.
    page.setSequenceMode (false);
    // Local slots being visible here proves that changing the half did not reset the side.
    EXPECT_TRUE (page.getKind (0).localSlots[0]->isVisible());
    // The wide layout has no sides: the area buttons do nothing there.
    WexenAppLayoutHelper::getInstance()->compactLayout = false;
    // The click comes after the page has taken on the wide layout, and the local side must still
    // be the chosen one afterwards.
    page.setBounds (0, 0, 1100, 600);
    page.updateViewMode();
    control<juce::TextButton> (page, "DeviceView").triggerClick();
    pumpFor (20);
    EXPECT_TRUE (page.showsLocalSide());
}

TYPED_TEST (LibrarianView, theLocalBankListStacksItsRowsAndGrowsAndShrinksAtTheEnd)
{
    auto t = this->makeTab();
    // A list built directly, apart from the page's own. It is declared after the tab, so it is
    // destroyed before the page it refers to.
    typename TypeParam::Page::BankList list (*t->page, *t->page, *t->page, 3);
    list.setBounds (0, 0, 80, 100);
    // The row height is the whole division 100 / 3 = 33, so the rows cover y 0 to 98 and leave one
    // pixel line at 99.
    for (int b = 0; b < 3; ++b)
        EXPECT_EQ (list.getButton (b)->getBounds(), R (0, b * 33, 80, 33));
    list.setBankNamePrefix ("LOCAL PATCH BANK");
    // Names count banks from 0 and the button texts from 1, so the third row is bank 2 by name and
    // BANK 3 on screen.
    EXPECT_EQ (list.getButton (2)->getName(), "LOCAL PATCH BANK 2");
    EXPECT_EQ (innerButtonOf (*list.getButton (2)).getButtonText(), "BANK 3");
    // The row the division leaves free shows the list's own colour.
    const auto image = list.createComponentSnapshot (list.getLocalBounds());
    EXPECT_EQ (image.getPixelAt (40, 99), juce::Colour (0xFFFF69B4));

    // Set on one row, and before growing, to show that added rows take over neither the menu
    // setting nor the name prefix given earlier.
    list.getButton (0)->setMenuEnabled (true);
    list.setNumBanks (5);
    // An assertion that stops the test, because the following lines reach for button 4.
    ASSERT_EQ (list.getNumBanks(), 5);
    EXPECT_EQ (innerButtonOf (*list.getButton (4)).getButtonText(), "BANK 5");
    EXPECT_FALSE (list.getButton (4)->isMenuEnabled());
    EXPECT_EQ (list.getButton (4)->getName(), "");
    list.setNumBanks (1);
    EXPECT_EQ (list.getNumBanks(), 1);
    EXPECT_EQ (list.getNumChildComponents(), 1);
    // Shrinking removes rows from the end, so the first row keeps the name it was given.
    EXPECT_EQ (list.getButton (0)->getName(), "LOCAL PATCH BANK 0");
    // A negative count is taken as zero and empties the list.
    list.setNumBanks (-2);
    EXPECT_EQ (list.getNumChildComponents(), 0);

    // With no banks there is no row height to work out, and the list must still paint its own
    // colour all over.
    typename TypeParam::Page::BankList empty (*t->page, *t->page, *t->page, 0);
    empty.setBounds (0, 0, 40, 40);
    EXPECT_EQ (empty.createComponentSnapshot (empty.getLocalBounds()).getPixelAt (20, 20), juce::Colour (0xFFFF69B4));
}

TYPED_TEST (LibrarianView, picturesOfEachHalfInBothLayouts)
{
    setBankCount (this->document(), 10);
    auto t = this->makeTab();
    auto& page = *t->page;
    page.refreshLocalPatchNames();
    page.refreshLocalSequenceNames();
    // Builds the file name from the model and the given word. A picture that fails to save is
    // reported without stopping the remaining ones.
    auto save = [&] (const juce::String& what) {
        const auto file = snapshotFolder ("tabs/librarian").getChildFile (juce::String (TypeParam::name) + "-" + what + ".png");
        EXPECT_TRUE (savePng (page.createComponentSnapshot (page.getLocalBounds(), true, 1.0f), file));
    };
    const int halves = TypeParam::librarian().numKinds;
    // A model with one kind runs this once, so sequence mode is asked for only where a second kind
    // exists.
    for (int half = 0; half < halves; ++half)
    {
        const juce::String name = half == 0 ? "patches" : "sequences";
        t->layOut (1100, 600, false);
        page.setSequenceMode (half == 1);
        save ("wide-" + name);
        t->layOut (500, 780, true);
        // The previous round ended on the local side and the page keeps that choice, so the device
        // side has to be picked again.
        control<juce::TextButton> (page, "DeviceView").triggerClick();
        pumpFor (20);
        page.setSequenceMode (half == 1);
        save ("compact-" + name);
        control<juce::TextButton> (page, "LocalView").triggerClick();
        pumpFor (20);
        save ("compact-" + name + "-local");
    }
}

//==============================================================================
template <typename Twin>
class LibrarianDrags : public LibrarianView<Twin>
{
};
// A suite of its own, so the drag tests are listed and can be run apart from the layout tests.
TYPED_TEST_SUITE (LibrarianDrags, LibrarianTwins, LibrarianTwinNames);

TYPED_TEST (LibrarianDrags, aPointerDragFromASlotOrBankCarriesItsNameAndNoneStartsFromActionsShortDragsOrADisabledTab)
{
    setBankCount (this->document(), 3);
    auto t = this->makeTab();
    auto& page = *t->page;
    auto& tab = *t->tab;
    WexenAppLayoutHelper::getInstance()->compactLayout = false;
    PointerWindow window ({ 0, 0, 1200, 800 });
    // The window does not take ownership: the tab still belongs to t and is taken out again at the
    // end.
    window.addAndMakeVisible (tab);
    tab.setBounds (window.getLocalBounds());
    tab.setLibrarianMode (true, false);
    // The presses below are aimed at places in the window, so there is no point in going on with a
    // page that is not showing.
    ASSERT_TRUE (page.isShowing());

    const auto& k = page.getKind (0);
    struct Case
    {
        juce::Component* from;
        float distance;
        juce::String description; // empty: no drag
    };
    const juce::String d (TypeParam::device);
    // The two local slot cases mark the limit: 31 pixels start a drag and 30 do not. The last two
    // start from actions, where even 40 must do nothing.
    const Case cases[] = {
        { k.deviceSlots[3], 40.0f, d + " PATCH 3" },
        { k.toolboxSlots[3], 40.0f, "TOOLBOX PATCH 3" },
        { k.localSlots[1], 31.0f, "LOCAL PATCH 1" },
        { k.localSlots[1], 30.0f, {} },
        { k.deviceBankButtons[2], 40.0f, d + " PATCH BANK 2" },
        { k.localBankList->getButton (1), 40.0f, "LOCAL PATCH BANK 1" },
        { &k.button (A::saveTo), 40.0f, {} },
        { &k.selector (A::localSelector), 40.0f, {} },
    };
    for (const auto& c : cases)
    {
        window.press (window.centreOf (*c.from));
        // The way is covered in two moves, and the distance counts from the press: 15.5 + 15.5 =
        // 31 starts a drag although neither move passes 30 alone.
        window.dragBy (0.0f, c.distance / 2.0f);
        window.dragBy (0.0f, c.distance / 2.0f);
        // No active drag gives an empty text, which is what the cases without a drag expect.
        const auto description = page.isDragAndDropActive() ? page.getCurrentDragDescription().toString() : juce::String();
        EXPECT_EQ (description, c.description) << c.from->getName() << " by " << c.distance;
        window.dragTo ({ 5.0f, 5.0f });
        window.release();
        // A drag may outlast the release for a moment. Without this wait the next case could read
        // the description of the one before.
        pumpUntil ([&] { return ! page.isDragAndDropActive(); }, 2000);
    }

    if constexpr (TypeParam::code == 120)
    {
        // The second argument selects the sequence half, whose items carry SEQ in their names
        // instead of PATCH.
        tab.setLibrarianMode (true, true);
        window.press (window.centreOf (*page.getKind (1).toolboxSlots[3]));
        window.dragBy (0.0f, 40.0f);
        EXPECT_EQ (page.getCurrentDragDescription().toString(), "TOOLBOX SEQ 3");
        window.dragTo ({ 5.0f, 5.0f });
        window.release();
        pumpUntil ([&] { return ! page.isDragAndDropActive(); }, 2000);
        // Back to patches, so that the device slot pressed below is on show again.
        tab.setLibrarianMode (true, false);
    }

    // While a bank transfer runs the tab is disabled: nothing moves.
    tab.setEnabled (false);
    // The same slot and distance as the first case, which did start a drag, so the disabled tab
    // accounts for the difference.
    window.press (window.centreOf (*k.deviceSlots[3]));
    window.dragBy (0.0f, 40.0f);
    EXPECT_FALSE (page.isDragAndDropActive());
    window.release();
    window.removeChildComponent (&tab);
}
} // namespace
} // namespace korvane::test
