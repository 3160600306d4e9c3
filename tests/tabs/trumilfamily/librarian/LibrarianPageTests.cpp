// The Trumil and WS2 librarian pages in their real tabs, over the process's local libraries in a
// temporary home: what the pages are built with, how they follow their library (also one that is
// empty, short or changed by another instance), their two halves and two layouts.

#include "LibrarianPageTestSupport.h"
#include "support/InnerButton.h"
#include "support/ScriptedMenuLauncher.h"
#include "support/SyntheticMouse.h"

namespace korvane::test
{
namespace
{
using namespace TrumilFamily;
using A = LibrarianLayout::Action;

// The fixture adds nothing to LibrarianFixture. It exists so that each typed test below is
// compiled and run once for every type in LibrarianTwins. TypeParam supplies what differs between
// the two pages: the device word, the model code, the librarian model and the way to save the
// library.
template <typename Twin>
class LibrarianPage : public LibrarianFixture<Twin>
{
};
TYPED_TEST_SUITE (LibrarianPage, LibrarianTwins, LibrarianTwinNames);

// Button names double as drag and menu identifiers, so the exact spelling matters: dev ("TRUMIL",
// "PATCH 5") gives "TRUMIL PATCH 5", with one space between the parts.
juce::String dev (const char* device, const juce::String& rest) { return juce::String (device) + " " + rest; }

TYPED_TEST (LibrarianPage, isBuiltWithNamedNumberedSlotsBanksAndAFreshToolboxOfEveryKind)
{
    auto t = this->makeTab();
    ASSERT_NE (t->page, nullptr);
    auto& page = *t->page;
    const auto& model = TypeParam::librarian();
    const int slots = model.slotsPerBank;

    for (int kind = 0; kind < model.numKinds; ++kind)
    {
        const auto& row = model.kind (kind);
        const juce::String word (row.word);
        const auto& k = page.getKind (kind);
        // These sizes are asserted, not just expected, because the loops below index the arrays up
        // to the same counts and would run past a shorter one.
        ASSERT_EQ (k.deviceSlots.size(), slots);
        ASSERT_EQ (k.toolboxSlots.size(), slots);
        ASSERT_EQ (k.localSlots.size(), slots);
        ASSERT_EQ (k.deviceBankButtons.size(), row.deviceBanks);

        for (int i = 0; i < slots; ++i)
        {
            const auto n = juce::String (i);
            EXPECT_EQ (k.deviceSlots[i]->getName(), dev (TypeParam::device, word + " " + n));
            EXPECT_EQ (k.toolboxSlots[i]->getName(), "TOOLBOX " + word + " " + n);
            EXPECT_EQ (k.localSlots[i]->getName(), "LOCAL " + word + " " + n);
            // The page starts on bank 0, so the number shown equals the slot index. Only the
            // padding differs: device numbers use the digits given by the model row, local ones
            // use three, so local slot 7 reads "007".
            EXPECT_EQ (control<juce::Label> (*k.deviceSlots[i], "Number").getText(), n.paddedLeft ('0', row.deviceDigits));
            EXPECT_EQ (control<juce::Label> (*k.localSlots[i], "Number").getText(), n.paddedLeft ('0', 3));
            EXPECT_EQ (control<juce::Label> (*k.deviceSlots[i], "Name").getText(), "USER " + n);
            EXPECT_EQ (k.deviceSlots[i]->isMenuEnabled(), row.deviceSlotMenu);
            EXPECT_EQ (k.localSlots[i]->isMenuEnabled(), row.localSlotMenu);
            EXPECT_TRUE (k.deviceSlots[i]->isRenameEnabled());
            EXPECT_TRUE (k.localSlots[i]->isRenameEnabled());
            // The single check over both flags demands that neither is set: a toolbox slot can be
            // neither renamed nor opened for a menu, unlike the device and local slots above.
            EXPECT_FALSE (k.toolboxSlots[i]->isRenameEnabled() || k.toolboxSlots[i]->isMenuEnabled());

            // The toolbox: the fresh item under its init name, in the empty look.
            EXPECT_TRUE (k.toolboxSlots[i]->isEmpty());
            EXPECT_FALSE (control<juce::Label> (*k.toolboxSlots[i], "Name").isVisible());
            EXPECT_EQ (k.toolboxSlots[i]->getFillColour(), juce::Colour (0xFF666666));
            // The name is kept in toolboxNames although its label is hidden. An empty-looking slot
            // therefore still has a name, built from the row's prefix and the padded slot number.
            EXPECT_EQ (k.toolboxNames[i], row.toolboxName + n.paddedLeft ('0', row.toolboxNameDigits));
            ASSERT_EQ (k.toolboxData[i]->size(), row.itemSize);
        }
        for (int b = 0; b < row.deviceBanks; ++b)
        {
            const auto name = dev (TypeParam::device, word + " BANK " + juce::String (b));
            EXPECT_EQ (k.deviceBankButtons[b]->getName(), name);
            EXPECT_EQ (innerButtonOf (*k.deviceBankButtons[b]).getName(), name);
            // Component names count banks from 0 while the visible text counts from 1, so the
            // button named "... BANK 0" reads "BANK 1". The name is repeated on the inner button,
            // and only bank 0 starts toggled on.
            EXPECT_EQ (innerButtonOf (*k.deviceBankButtons[b]).getButtonText(), "BANK " + juce::String (b + 1));
            EXPECT_EQ (innerButtonOf (*k.deviceBankButtons[b]).getToggleState(), b == 0);
            EXPECT_EQ (k.deviceBankButtons[b]->isMenuEnabled(), row.deviceBankMenu);
        }
        for (auto a : { A::saveTo, A::clearSlots, A::clearToolbox, A::saveToLocal, A::newLocalBank, A::deleteLocalBank })
            EXPECT_EQ (k.button (a).findColour (juce::TextButton::buttonColourId), juce::Colour (0xFF666666));
        EXPECT_EQ (k.button (A::saveToLocal).getButtonText(), "SAVE TO LOCAL");
        // Selector values are bank indices from 0, so the maximum is one less than the number of
        // banks, and value 0 carries the text "BANK 1".
        EXPECT_EQ (k.selector (A::deviceSelector).getMaximum(), row.deviceBanks - 1);
        for (auto a : { A::deviceSelector, A::localSelector })
        {
            EXPECT_EQ (k.selector (a).getValue(), 0.0);
            EXPECT_EQ (k.selector (a).getValueNames()[0], "BANK 1");
        }
    }
}

TYPED_TEST (LibrarianPage, theToolboxStartsFromItsOwnTemplatesAndClearingOneKindLeavesTheOther)
{
    auto t = this->makeTab();
    auto& page = *t->page;
    const auto& model = TypeParam::librarian();

    for (int kind = 0; kind < model.numKinds; ++kind)
        EXPECT_EQ (*page.getKind (kind).toolboxData[3], model.toolboxTemplate (&this->library(), kind)) << kind;
    // The two models take the fresh patch from different places, so the expected data is chosen at
    // compile time. With code 120 the toolbox shares the init data of the local file manager;
    // otherwise fixed bytes of the toolbox's own patch are checked.
    if constexpr (TypeParam::code == 120)
    {
        EXPECT_EQ (*page.getKind (0).toolboxData[0], this->library().localTrumilFileManager->initPatchData);
        EXPECT_EQ (*page.getKind (1).toolboxData[15], this->library().localTrumilFileManager->initSequenceData);
    }
    else
    {
        // The toolbox's fresh patch is its own, not the one a new local bank is filled with.
        const auto& data = *page.getKind (0).toolboxData[0];
        EXPECT_EQ (data[13], 10);
        EXPECT_EQ (data[70], 127);
        EXPECT_EQ (data[48], 32);
    }

    // Byte 0 of slot 5 is set to 99 in each kind as a marker. The data is copied first, so the
    // page sees the change only through putInToolbox, which also takes the slot out of its empty
    // look.
    for (int kind = 0; kind < model.numKinds; ++kind)
    {
        auto data = *page.getKind (kind).toolboxData[5];
        data.set (0, 99);
        putInToolbox (page, kind, 5, data, page.getKind (kind).toolboxNames[5]);
    }
    // triggerClick posts the click to the message queue, so the messages have to be pumped before
    // the result can be read.
    page.getKind (0).button (A::clearToolbox).triggerClick();
    pumpFor (20);
    EXPECT_NE ((*page.getKind (0).toolboxData[5])[0], 99);
    EXPECT_TRUE (page.getKind (0).toolboxSlots[5]->isEmpty());
    // A model with a single kind has no second toolbox that could be cleared by mistake, so this
    // half applies only when there are two.
    if (model.numKinds > 1)
    {
        EXPECT_EQ ((*page.getKind (1).toolboxData[5])[0], 99);
        EXPECT_FALSE (page.getKind (1).toolboxSlots[5]->isEmpty());
    }
}

TYPED_TEST (LibrarianPage, localSelectorsAndBankButtonsFollowTheNumberOfLocalBanks)
{
    // One row is one library size with the state expected of the controls. The maximum is banks -
    // 1 held between 1 and 31: 2 banks give 1, 33 banks give 31, and 0 or 1 bank still gives 1
    // with the selector disabled. Deleting needs at least two banks, and adding stops once there
    // are 32.
    struct Case
    {
        int banks;
        int selectorMax;
        bool selectorEnabled, saveToLocal, newBank, deleteBank;
    };
    // The selector never reaches past the banks or its names; with fewer than two banks it has
    // nothing to choose, and with none there is nowhere to save to.
    const Case cases[] = {
        { 1, 1, false, true, true, false },
        { 2, 1, true, true, true, true },
        { 32, 31, true, true, false, true },
        { 33, 31, true, true, false, true },
        { 0, 1, false, false, true, false }, // last: no bank is left to copy from
    };
    for (const auto& c : cases)
    {
        // The count is changed before the tab is made, so each round tests what a page reads while
        // it is being built, not how it reacts to a later change.
        setBankCount (this->document(), c.banks);
        auto t = this->makeTab();
        const auto& k = t->page->getKind (0);
        auto& selector = k.selector (A::localSelector);
        EXPECT_EQ (selector.getMinimum(), 0.0) << c.banks;
        EXPECT_EQ (selector.getMaximum(), c.selectorMax) << c.banks;
        EXPECT_EQ (selector.isEnabled(), c.selectorEnabled) << c.banks;
        EXPECT_EQ (k.button (A::saveToLocal).isEnabled(), c.saveToLocal) << c.banks;
        EXPECT_EQ (k.button (A::newLocalBank).isEnabled(), c.newBank) << c.banks;
        EXPECT_EQ (k.button (A::deleteLocalBank).isEnabled(), c.deleteBank) << c.banks;
        // The names are checked up to and including the maximum, so with a single bank the
        // disabled selector must still have a text, "BANK 2", for value 1.
        for (int v = 0; v <= c.selectorMax; ++v)
            EXPECT_EQ (selector.getValueNames()[v], "BANK " + juce::String (v + 1));
        // The list is not cut off as the selector is: with 33 banks it has 33 buttons, although
        // the selector ends at index 31.
        EXPECT_EQ (k.localBankList->getNumBanks(), c.banks);
    }

    if constexpr (TypeParam::code == 120)
    {
        // Sequences have their own limits: 16 banks, names up to BANK 16.
        setBankCount (this->document (1), 17);
        auto t = this->makeTab();
        const auto& k = t->page->getKind (1);
        EXPECT_EQ (k.selector (A::localSelector).getMaximum(), 15);
        EXPECT_FALSE (k.button (A::newLocalBank).isEnabled());
    }
}

TYPED_TEST (LibrarianPage, theLocalBankListHasOneNamedButtonABankAndItsMaskCoversThemUpToTheColumn)
{
    // The counts lie on both sides of the eight rows that fit the column: 7 leaves it partly
    // filled, 8 fills it exactly, and 12 and 32 have to scroll.
    for (int banks : { 1, 3, 7, 8, 12, 32, 0 }) // 0 last: no bank is left to copy from
    {
        setBankCount (this->document(), banks);
        auto t = this->makeTab();
        // The checks below read bounds, which are known only once the tab has been given a size.
        t->layOut (1100, 600, false);
        auto& page = *t->page;
        auto& list = *page.getKind (0).localBankList;
        ASSERT_EQ (list.getNumBanks(), banks);
        // The list is as tall as all its banks together, 40 pixels each. With 12 banks it is 480
        // high inside a viewport of 320, which is what makes the rest reachable by scrolling.
        EXPECT_EQ (list.getHeight(), banks * 40) << banks;
        EXPECT_EQ (list.getWidth(), 150);
        for (int b = 0; b < banks; ++b)
        {
            const auto name = "LOCAL PATCH BANK " + juce::String (b);
            EXPECT_EQ (list.getButton (b)->getName(), name);
            EXPECT_EQ (innerButtonOf (*list.getButton (b)).getName(), name);
            EXPECT_EQ (innerButtonOf (*list.getButton (b)).getButtonText(), "BANK " + juce::String (b + 1));
            EXPECT_EQ (list.getButton (b)->getBounds(), juce::Rectangle<int> (0, b * 40, 150, 40));
            EXPECT_TRUE (list.getButton (b)->isMenuEnabled());
            EXPECT_EQ (innerButtonOf (*list.getButton (b)).getToggleState(), b == 0);
        }
        // The mask follows the rows that can be seen, not the whole list: 3 banks give a height of
        // 120, while 12 banks give 320, as 8 do. The viewport itself keeps 320 even when there are
        // no banks.
        EXPECT_EQ (page.getMasks()[0]->getBounds(), juce::Rectangle<int> (0, 80, 150, juce::jmin (banks, 8) * 40)) << banks;
        EXPECT_EQ (page.getKind (0).localBankViewport.getBounds(), juce::Rectangle<int> (0, 80, 150, 320));
    }
}

TYPED_TEST (LibrarianPage, localNamesComeFromTheLibraryAndFollowASaveThroughAnotherInstance)
{
    auto first = this->makeTab();
    auto second = this->makeTab();
    auto& page = *first->page;
    page.refreshLocalPatchNames();
    // The expected names are read straight from the first bank in the document, so the labels are
    // compared with the library and not with another copy held by the page.
    const auto names = library::namesOf (library::child (&this->document(), 0), TypeParam::librarian().slotsPerBank);
    for (int i = 0; i < names.size(); ++i)
        EXPECT_EQ (control<juce::Label> (*page.getKind (0).localSlots[i], "Name").getText(), names[i]);

    // Another instance stores a patch: every page sharing the library shows it.
    juce::Array<juce::uint8> data;
    // This inserts the value 1 eighty-one times at index 0, which makes a patch of 81 bytes. The
    // content is not looked at here, since the test follows the name.
    data.insertMultiple (0, 1, 81);
    if constexpr (TypeParam::code == 120)
        ASSERT_TRUE (this->library().localTrumilFileManager->setPatch (0, 2, data, "Glass Keys"));
    else
        ASSERT_TRUE (this->library().localWexenSynth2FileManager->setPatch (0, 2, data, "Glass Keys"));
    // The pages learn of the stored patch through a change broadcast, which is delivered
    // asynchronously, so the labels are compared only after it has arrived. Slot 3 is checked as
    // well, to show that its neighbour's change did not touch it.
    deliverBroadcasts();
    EXPECT_EQ (control<juce::Label> (*page.getKind (0).localSlots[2], "Name").getText(), "Glass Keys");
    EXPECT_EQ (second->page->getKind (0).localSlots[2]->getPresetName(), "Glass Keys");
    EXPECT_EQ (control<juce::Label> (*page.getKind (0).localSlots[3], "Name").getText(), names[3]);
}

TYPED_TEST (LibrarianPage, aDamagedLibraryShowsMissingNamesEmptySlotsAndNoBanksWithoutReadingPastThem)
{
    auto t = this->makeTab();
    auto& page = *t->page;
    auto& doc = this->document();
    const int slots = TypeParam::librarian().slotsPerBank;

    // A name missing, an empty name, and a bank two entries short.
    auto* bank = doc.getFirstChildElement();
    // Three kinds of damage must be told apart. A missing name attribute shows "NAME ERROR", an
    // empty one shows an empty label on a slot that still counts as filled, and a missing entry
    // makes the slot empty.
    bank->getChildElement (0)->removeAttribute ("name");
    bank->getChildElement (1)->setAttribute ("name", "");
    // The last entry goes first. Removing the one before it first would move the last entry down
    // by one, and the second call would then find nothing at its index.
    bank->removeChildElement (bank->getChildElement (slots - 1), true);
    bank->removeChildElement (bank->getChildElement (slots - 2), true);
    // The document was edited behind the library's back, so saving is what announces the change,
    // and the page reads it again when the broadcast is delivered. The same pair of calls follows
    // each edit below.
    TypeParam::save (this->library(), 0);
    deliverBroadcasts();
    auto& s = page.getKind (0).localSlots;
    EXPECT_EQ (control<juce::Label> (*s[0], "Name").getText(), "NAME ERROR");
    EXPECT_EQ (control<juce::Label> (*s[1], "Name").getText(), "");
    EXPECT_FALSE (s[1]->isEmpty());
    EXPECT_TRUE (s[slots - 1]->isEmpty());
    EXPECT_TRUE (s[slots - 2]->isEmpty());
    EXPECT_EQ (s[slots - 2]->getPresetName(), "");
    EXPECT_FALSE (s[slots - 3]->isEmpty());

    // The selected bank disappears under the page: it falls back to the last one there is.
    setBankCount (doc, 5);
    TypeParam::save (this->library(), 0);
    deliverBroadcasts();
    // Bank 4 is the last of five. Once two are left its index no longer exists, so the page has to
    // move to bank 1 and toggle that button on.
    page.localBankClicked (0, 4);
    setBankCount (doc, 2);
    TypeParam::save (this->library(), 0);
    deliverBroadcasts();
    EXPECT_EQ (page.getKind (0).localBank, 1);
    EXPECT_EQ (page.getKind (0).localBankList->getNumBanks(), 2);
    EXPECT_TRUE (innerButtonOf (*page.getKind (0).localBankList->getButton (1)).getToggleState());
    // Local numbers run on across banks: slot 0 of bank 1 is numbered with the slots per bank,
    // which is "016" when a bank holds 16.
    EXPECT_EQ (control<juce::Label> (*s[0], "Number").getText(), juce::String (slots).paddedLeft ('0', 3));

    // No bank at all: nothing to show, nothing to save to.
    setBankCount (doc, 0);
    TypeParam::save (this->library(), 0);
    deliverBroadcasts();
    // With no banks left localBank is 0, the same value as for the first bank. The index alone
    // therefore does not prove that there is a bank to read.
    EXPECT_EQ (page.getKind (0).localBank, 0);
    EXPECT_EQ (page.getKind (0).localBankList->getNumBanks(), 0);
    for (auto* slot : s)
        EXPECT_TRUE (slot->isEmpty());
    EXPECT_FALSE (page.getKind (0).button (A::saveToLocal).isEnabled());
    EXPECT_FALSE (page.getKind (0).selector (A::localSelector).isEnabled());
    EXPECT_TRUE (page.getKind (0).button (A::newLocalBank).isEnabled());
}

TYPED_TEST (LibrarianPage, aDropOfOneKindOfItemOntoAnotherIsRefusedBeforeAnythingIsQueued)
{
    auto t = this->makeTab();
    auto& page = *t->page;
    const juce::String d (TypeParam::device);
    struct Case
    {
        juce::String source, target;
        bool accepted;
    };
    // The names alone decide. A bank may go onto a toolbox slot, but not onto a device slot, a
    // single slot may not go onto a bank, and an unknown target is refused.
    std::vector<Case> cases = {
        { d + " PATCH 4", "LOCAL PATCH 0", true },
        { d + " PATCH BANK 2", "LOCAL PATCH BANK 1", true },
        { "LOCAL PATCH BANK 1", "TOOLBOX PATCH 3", true },
        { "LOCAL PATCH 3", "SOMETHING ELSE", false },
        { "LOCAL PATCH 3", "LOCAL PATCH BANK 1", false },
        { "LOCAL PATCH BANK 0", d + " PATCH 2", false },
    };
    // Sequences exist only on the model with code 120. These rows show that patches and sequences
    // do not mix, whether dragged singly or as a bank, while a sequence onto a sequence slot is
    // accepted.
    if constexpr (TypeParam::code == 120)
    {
        cases.push_back ({ "TRUMIL PATCH BANK 1", "LOCAL SEQ BANK 0", false });
        cases.push_back ({ "LOCAL SEQ 2", "TOOLBOX PATCH 2", false });
        cases.push_back ({ "TRUMIL SEQ 2", "TOOLBOX SEQ 2", true });
    }
    // The refused ones first: they queue nothing.
    for (const bool accepted : { false, true })
        for (const auto& c : cases)
            if (c.accepted == accepted)
            {
                EXPECT_EQ (page.handleItemDropped (c.source, c.target), c.accepted) << c.source << " onto " << c.target;
                // Idleness is checked for refused drops only. An accepted drop may leave work in
                // the queue, after which an idle check could no longer tell whether a refusal had
                // added something.
                if (! accepted)
                {
                    EXPECT_TRUE (page.getTransfers().isIdle()) << c.source << " onto " << c.target;
                }
            }
}

TYPED_TEST (LibrarianPage, aMenuRequestRecordsTheButtonItsSlotItsNameAndTheBankItBelongsTo)
{
    // Four banks are needed so that a button with index 3 exists for the second half of the test.
    setBankCount (this->document(), 4);
    auto t = this->makeTab();
    auto& page = *t->page;
    const auto& k = page.getKind (0);
    t->layOut (1100, 600, false);
    auto launcher = std::make_unique<ScriptedMenuLauncher>();
    // The page takes ownership of the launcher, so a reference is kept first to read the recorded
    // items. It stays valid only as long as the page keeps this launcher.
    auto& menus = *launcher;
    page.setMenuLauncher (std::move (launcher));

    auto* local = k.localSlots[2];
    local->setPresetName ("Warm Pad");
    SyntheticMouse right (*local, juce::ModifierKeys::rightButtonModifier);
    right.press (20.0f, 10.0f);
    right.release();
    EXPECT_EQ (page.lastMenu().buttonName, "LOCAL PATCH 2");
    EXPECT_EQ (page.lastMenu().slot, 2);
    EXPECT_EQ (page.lastMenu().patchName, "Warm Pad");
    EXPECT_EQ (menus.items, juce::StringArray ({ "Export Patch", "Import Patch" }));
    // The first menu is closed before the next one is asked for, and the count of 2 at the end
    // confirms that each right click opened exactly one.
    menus.dismiss();

    auto* bank = k.localBankList->getButton (3);
    SyntheticMouse rightOnBank (*bank, juce::ModifierKeys::rightButtonModifier);
    rightOnBank.press (20.0f, 10.0f);
    rightOnBank.release();
    EXPECT_EQ (page.lastMenu().buttonName, "LOCAL PATCH BANK 3");
    // A bank is not a slot, so the record uses -1 for the slot and "-" for the name. Code that
    // reads lastMenu() must not use the slot as an index without checking it.
    EXPECT_EQ (page.lastMenu().slot, -1);
    EXPECT_EQ (page.lastMenu().patchName, "-");
    EXPECT_EQ (page.lastMenu().bank, 3);
    EXPECT_EQ (menus.items, juce::StringArray ({ "Export Patch Bank", "Import Patches" }));
    EXPECT_EQ (menus.shown, 2);
}

TYPED_TEST (LibrarianPage, theTimerIsAOneShotThatStopsWithAnEmptyQueue)
{
    auto t = this->makeTab();
    t->page->startTimer (5);
    // The callback is called directly, so the test needs no waiting. With nothing queued it has to
    // stop the timer that was just started, or the page would keep ticking without work.
    t->page->timerCallback();
    EXPECT_FALSE (t->page->isTimerRunning());
}

TYPED_TEST (LibrarianPage, highlightsTheSlotTheInstrumentPlaysOnlyOnTheBankShown)
{
    auto t = this->makeTab();
    auto& page = *t->page;
    auto& state = t->link->trumilFamily->getSharedState();
    const auto& k = page.getKind (0);
    // Collects the names of all toggled device and local slots into one string. A second slot left
    // on by mistake then shows up in the comparison, which a check of the expected slot alone
    // would miss.
    auto onSlots = [&k] {
        juce::StringArray on;
        for (auto* list : { &k.deviceSlots, &k.localSlots })
            for (auto* s : *list)
                if (innerButtonOf (*s).getToggleState())
                    on.add (s->getName());
        return on.joinIntoString (",");
    };

    // A local slot is lit by hand, without notification, so that the first call has something to
    // clear: the result must name the device slot alone.
    innerButtonOf (*k.localSlots[1]).setToggleState (true, juce::dontSendNotification);
    state.currentBank = 3;
    state.currentProgram = 5;
    page.deviceBankClicked (0, 3);
    page.highlightCurrentPatch();
    EXPECT_EQ (onSlots(), juce::String (TypeParam::device) + " PATCH 5");
    // The instrument still plays bank 3 while the page shows bank 2. Slot 5 must go dark, because
    // here it stands for a different patch.
    page.deviceBankClicked (0, 2);
    page.highlightCurrentPatch();
    EXPECT_EQ (onSlots(), "");
    // The bank now matches the one shown, so the program number alone must prevent a highlight,
    // and it must not be used to index the slots.
    state.currentBank = 2;
    state.currentProgram = 40; // not a slot
    page.highlightCurrentPatch();
    EXPECT_EQ (onSlots(), "");
}
} // namespace
} // namespace korvane::test

namespace korvane::test
{
TEST (LibrarianModels, everyRowFitsTheLayoutAndItsKindsAreToldApartByTheirWords)
{
    // The two model tables are checked directly, without a page, and the trace puts the device
    // word into each failure message so that the wrong table can be found.
    for (const auto* model : { &TrumilFamily::trumilLibrarian(), &TrumilFamily::ws2Librarian() })
    {
        SCOPED_TRACE (model->deviceWord);
        // Slots fill columns of 8 (the banks' rows) and of 4 (the toolbox's rows) exactly.
        EXPECT_EQ (model->slotsPerBank % 8, 0);
        EXPECT_GE (model->numKinds, 1);
        EXPECT_LE (model->numKinds, 2);
        // The mask count is tied to the number of kinds: one kind needs firstGroupMask() + 6
        // masks, two need one more. Adding a kind or a mask on its own breaks this.
        EXPECT_EQ (model->firstGroupMask() + 6 + model->numKinds - 1, model->numMasks());
        for (int k = 0; k < model->numKinds; ++k)
        {
            const auto& kind = model->kind (k);
            EXPECT_LE (kind.deviceBanks, 8) << kind.word;
            // The two limits are stored separately but must move together, so a change to one in a
            // model row needs the same change to the other.
            EXPECT_EQ (kind.localSelectorCap, kind.localBankLimit + 1) << kind.word;
            EXPECT_EQ (kind.contentType, k);
            // Each kind is compared with those before it, which covers every pair once. The words
            // are C strings, so their text is compared and not their addresses.
            for (int other = 0; other < k; ++other)
                EXPECT_STRNE (kind.word, model->kind (other).word);
        }
    }
}
} // namespace korvane::test
