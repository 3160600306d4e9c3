/*
 * Checks the drag-and-drop bank and slot buttons through typed tests that run once for each of the
 * two librarian models. A fixture supplies a recording page, which is handed to most of the
 * widgets as their owner, along with listeners that turn callbacks into strings. Synthetic mouse
 * events or direct calls then drive a widget, and the tests compare its colours, labels and
 * recorded events. The pointer-drag test swaps the recording page for one that really starts drags
 * inside a window, so a whole gesture runs from press to drop. Clicks and the end of a drag are
 * awaited by pumping messages, so the counts are read after that.
 */
#include <gtest/gtest.h>
#include "support/InnerButton.h"

#include "support/SyntheticMouse.h"
#include "support/TestSupport.h"
#include "ui/shell/WexenAppLayoutHelper.h"
#include "ui/widgets/DragDropBankButton.h"
#include "ui/widgets/DragDropPresetButton.h"
#include "ui/widgets/PointerWindow.h"

#include <vector>

using namespace korvane::test;

namespace
{
/** The instrument's group prefix of each twin. */
template <typename Model>
struct Twin;

// The primary template is declared but not defined, so a model added to the type list needs its
// own specialisation before named() compiles for it.
template <>
struct Twin<librarian::TrumilModel>
{
    static constexpr const char* device = "TRUMIL";
};

template <>
struct Twin<librarian::Ws2Model>
{
    static constexpr const char* device = "WSTWO";
};

/** Names with "{D}" in place of the twin's own prefix. */
template <typename Model>
juce::String named (const char* pattern)
{
    // With the Trumil model "{D} PATCH 4" becomes "TRUMIL PATCH 4", with the other "WSTWO PATCH
    // 4". A pattern without the mark, such as "LOCAL PATCH 5", comes back unchanged.
    return juce::String (pattern).replace ("{D}", Twin<Model>::device);
}

/** The page: it receives the drags the buttons hand over. */
class RecordingOwner : public juce::Component
{
public:
    // Keeping eventComponent lets a test see that the button passed on its own event: an event
    // converted to the page's coordinates would name the page here.
    void mouseDrag (const juce::MouseEvent& e) override { drags.push_back ({ e.eventComponent, e.getDistanceFromDragStart() }); }

    struct Drag
    {
        // Not owned, and valid only while the button that was dragged exists, so tests compare it
        // before that button goes out of scope.
        juce::Component* from;
        int distance;
    };
    std::vector<Drag> drags;
};

// GoogleTest builds a new fixture for each test and model, so recorded drags do not carry over
// from one test to the next.
template <typename Model>
class LibrarianButtons : public ::testing::Test
{
protected:
    using Bank = DragDropBankButtonOf<Model>;
    using Slot = DragDropPresetButtonOf<Model>;

    /** A drag that came from a component of the given name. */
    struct NamedSource
    {
        explicit NamedSource (const juce::String& name) { component.setName (name); }
        juce::DragAndDropTarget::SourceDetails details (const juce::String& description = {})
        {
            // The details refer to this object's component, so the NamedSource has to stay alive
            // while a widget examines them. The position is left at the origin.
            return { description, &component, {} };
        }
        juce::Component component;
    };

    struct BankListener : Bank::Listener
    {
        // Records the target's name and the description as one string, so a single comparison
        // covers both who was dropped on and what was dropped.
        void bankButtonItemDropped (Bank* b, const juce::String& d) override { events.add ("drop " + b->getName() + ": " + d); }
        void bankButtonMenuRequested (typename Bank::MenuSource* source) override { menuSources.push_back (source); }
        juce::StringArray events;
        // Held as void* because the type of the menu source depends on the model, while the tests
        // want to compare plain addresses.
        std::vector<void*> menuSources;
    };

    struct SlotListener : Slot::Listener
    {
        // The tag goes in front of each event, which tells two listeners on the same slot apart.
        // Left empty, events read simply "double" or "renamed Warm Pad".
        explicit SlotListener (juce::String id = {}) : tag (std::move (id)) {}
        void presetButtonItemDropped (Slot* s, const juce::String& d) override { events.add (tag + "drop " + s->getName() + ": " + d); }
        void presetButtonMenuRequested (typename Slot::MenuSource* source, int number, const juce::String& name) override
        {
            menuSources.push_back (source);
            events.add (tag + "menu " + juce::String (number) + " " + name);
            if (order != nullptr)
                order->add (tag);
        }
        void presetButtonDoubleClicked (juce::Button* inner) override
        {
            doubleClicked = inner;
            events.add (tag + "double");
        }
        void presetButtonRenamed (Slot*, const juce::String& name) override { events.add (tag + "renamed " + name); }
        juce::String tag;
        juce::StringArray events;
        // Two listeners may point at the same array, which then shows the sequence in which the
        // slot called them. Null means the sequence is not recorded.
        juce::StringArray* order = nullptr;
        std::vector<void*> menuSources;
        juce::Button* doubleClicked = nullptr;
    };

    /** Counts the clicks the page would hear from the inner button. */
    struct ClickCounter : juce::Button::Listener
    {
        void buttonClicked (juce::Button*) override { ++clicks; }
        int clicks = 0;
    };

    // As a fixture member it outlives the widgets made inside a test body, which hold it as their
    // owner.
    RecordingOwner owner;
};

using Twins = ::testing::Types<librarian::TrumilModel, librarian::Ws2Model>;
// Inside the tests TypeParam is the model, and inherited members need this-> or TestFixture::
// because the base class depends on it.
TYPED_TEST_SUITE (LibrarianButtons, Twins);

// Runs a table of source and target names through isInterestedInDragSource. The group is the part
// before "PATCH", so "LOCAL PATCH 5" and "LOCAL PATCH BANK 2" share one and the drag is refused.
TYPED_TEST (LibrarianButtons, banksTakeOtherGroupsBanksAndSlotsTakeOtherGroupsWithBanksOnlyOnTheToolbox)
{
    using Model = TypeParam;
    struct Case
    {
        bool targetIsBank;
        const char* target;
        const char* source;
        bool accepted;
    };
    // Rows with "{D}" are checked under both prefixes. An empty name on either side must be
    // refused, since it gives no group to compare.
    const Case cases[] = {
        // whole banks
        { true, "{D} PATCH BANK 5", "{D} PATCH BANK 2", false },
        { true, "LOCAL PATCH BANK 1", "{D} PATCH BANK 2", true },
        { true, "LOCAL PATCH BANK 1", "LOCAL PATCH BANK 12", false }, // the whole number is the group's
        { false, "TOOLBOX PATCH 3", "{D} PATCH BANK 2", true },
        { false, "{D} PATCH 7", "{D} PATCH BANK 2", false },
        { false, "LOCAL PATCH 5", "LOCAL PATCH BANK 2", false },
        { false, "TOOLBOX PATCH 3", "TOOLBOX PATCH BANK 1", false }, // a bank of the slot's own group
        // single slots
        { false, "{D} PATCH 9", "{D} PATCH 4", false },
        { false, "LOCAL PATCH 0", "{D} PATCH 4", true },
        { false, "TOOLBOX PATCH 3", "{D} PATCH 4", true },
        { false, "TOOLBOX PATCH 7", "TOOLBOX PATCH 3", false },
        { true, "LOCAL PATCH BANK 1", "{D} PATCH 4", false },
        { true, "{D} PATCH BANK 1", "LOCAL PATCH 4", false },
        // what the buttons leave to the page: kinds, and buttons the page did not name
        { true, "{D} SEQ BANK 1", "{D} PATCH BANK 1", true },
        { false, "", "{D} PATCH 4", false },
        { true, "LOCAL PATCH BANK 1", "", false },
    };

    for (const auto& c : cases)
    {
        typename TestFixture::NamedSource source (named<Model> (c.source));
        const auto target = named<Model> (c.target);
        bool accepted = false;
        if (c.targetIsBank)
        {
            // The constructor text is the same for every case, so the verdict can depend only on
            // the name set on the next line.
            typename TestFixture::Bank bank ("BANK 1", &this->owner);
            bank.setName (target);
            accepted = bank.isInterestedInDragSource (source.details());
        }
        else
        {
            typename TestFixture::Slot slot (1, "Init", &this->owner);
            slot.setName (target);
            accepted = slot.isInterestedInDragSource (source.details());
        }
        EXPECT_EQ (accepted, c.accepted) << source.component.getName() << " onto " << target;
    }

    // A drag whose source has gone carries no bank.
    typename TestFixture::Bank bank ("BANK 1", &this->owner);
    bank.setName ("LOCAL PATCH BANK 1");
    // The description still names a bank, but the source component is null, and the target has to
    // answer without reading a name through it.
    EXPECT_FALSE (bank.isInterestedInDragSource ({ "LOCAL PATCH BANK 2", nullptr, {} }));
}

// Drags both kinds of widget by distances around the limit and counts what the page received.
TYPED_TEST (LibrarianButtons, aDragIsHandedToThePageFrom31PixelsOnAndNotWhileDisabled)
{
    struct Case
    {
        float dx, dy;
        bool handedOver;
    };
    // Straight-line distance in whole pixels decides, not either axis alone. A move of 21.5 by
    // 21.5 is about 30.4 pixels, counts as 30 and is held back, while 22 by 22 is about 31.1 and
    // goes through.
    const Case cases[] = { { 30.0f, 0.0f, false }, { 31.0f, 0.0f, true }, { 21.5f, 21.5f, false }, { 22.0f, 22.0f, true }, { 0.0f, -31.0f, true } };

    for (const auto& c : cases)
    {
        typename TestFixture::Bank bank ("BANK 1", &this->owner);
        typename TestFixture::Slot slot (3, "Init", &this->owner);
        for (auto* button : { static_cast<juce::Component*> (&bank), static_cast<juce::Component*> (&slot) })
        {
            button->setBounds (0, 0, 200, 40);
            // Cleared for each widget, so the expected count of one can only come from the gesture
            // that follows.
            this->owner.drags.clear();
            SyntheticMouse mouse (*button);
            mouse.press (50.0f, 20.0f);
            // With dy at -31 the pointer ends at y = -11, above the button's top edge, and the
            // drag must still be handed over.
            mouse.drag (50.0f + c.dx, 20.0f + c.dy);
            // This has to be an ASSERT, because front() below may not be called on an empty
            // vector.
            ASSERT_EQ (this->owner.drags.size(), c.handedOver ? 1u : 0u) << c.dx << ", " << c.dy;
            if (c.handedOver)
            {
                EXPECT_EQ (this->owner.drags.front().from, button) << "the event reaches the page unchanged";
            }
            mouse.release();
        }
    }

    typename TestFixture::Slot slot (3, "Init", &this->owner);
    slot.setBounds (0, 0, 200, 40);
    slot.setEnabled (false);
    this->owner.drags.clear();
    SyntheticMouse mouse (slot);
    mouse.press (10.0f, 10.0f);
    // The move is 90 pixels, far past the limit, so only the disabled state can hold it back.
    mouse.drag (100.0f, 10.0f);
    EXPECT_TRUE (this->owner.drags.empty()) << "a disabled page moves nothing";
}

TYPED_TEST (LibrarianButtons, aSlotReleasedAfterAHandedOverDragDoesNotClickWhileAPlainPressDoes)
{
    typename TestFixture::Slot slot (3, "Init", &this->owner);
    slot.setBounds (0, 0, 200, 40);
    typename TestFixture::ClickCounter counter;
    // The slot wraps a real button, and that inner button is what sends clicks, so the counter
    // listens there.
    innerButtonOf (slot).addListener (&counter);

    SyntheticMouse mouse (slot);
    mouse.press (10.0f, 10.0f);
    mouse.drag (40.0f, 10.0f);
    mouse.release();
    ASSERT_TRUE (pumpUntil ([&] { return counter.clicks == 1; }, 2000)) << "a 30-pixel drag is still a click";

    mouse.press (10.0f, 10.0f);
    // From 10 to 41 is 31 pixels, one more than the drag above, so this gesture belongs to the
    // page and its release must not count as a click.
    mouse.drag (41.0f, 10.0f);
    mouse.release();
    // There is no condition to wait for when nothing should happen, so messages run for a fixed
    // time before the count is read again.
    pumpFor (50);
    EXPECT_EQ (counter.clicks, 1);

    // Selectable, a click toggles the slot; switched off, the toggle goes without a click.
    slot.setSelectable (true);
    mouse.click (10.0f, 10.0f);
    ASSERT_TRUE (pumpUntil ([&] { return innerButtonOf (slot).getToggleState(); }, 2000));
    EXPECT_EQ (counter.clicks, 2);
    // Turning selection off also has to clear a toggle that is already on. The count stays at 2
    // afterwards, which shows that listeners are not told of it as a click.
    slot.setSelectable (false);
    EXPECT_FALSE (innerButtonOf (slot).getToggleState());
    EXPECT_FALSE (innerButtonOf (slot).getClickingTogglesState());
    pumpFor (20);
    EXPECT_EQ (counter.clicks, 2);
    // The counter is declared after the slot and so is destroyed first. Removing it here keeps the
    // inner button from holding a dangling pointer.
    innerButtonOf (slot).removeListener (&counter);
}

TYPED_TEST (LibrarianButtons, slotNumbersArePaddedWithZeros)
{
    typename TestFixture::Slot slot (12, "Init", &this->owner);
    // Without an explicit width the number is padded to three digits, for both models.
    EXPECT_EQ (control<juce::Label> (slot, "Number").getText(), "012");

    // The branch not chosen is never instantiated, so a model with fixed digits need not offer the
    // two-argument setSlotNumber used in the other one.
    if constexpr (TypeParam::fixedNumberDigits)
    {
        slot.setSlotNumber (7);
        EXPECT_EQ (control<juce::Label> (slot, "Number").getText(), "007");
        // The width is a minimum: a number with more digits is shown whole, not cut.
        slot.setSlotNumber (1234);
        EXPECT_EQ (control<juce::Label> (slot, "Number").getText(), "1234");
    }
    else
    {
        const struct
        {
            int number, digits;
            // The minus sign counts towards the width and stays in front of the zeros, so -5 at
            // three places gives "-05". A number wider than asked, such as 123 at two places, is
            // left whole.
            const char* text;
        } cases[] = { { 7, 2, "07" }, { 123, 2, "123" }, { 5, 3, "005" }, { -5, 3, "-05" }, { 0, 1, "0" } };
        for (const auto& c : cases)
        {
            slot.setSlotNumber (c.number, c.digits);
            EXPECT_EQ (control<juce::Label> (slot, "Number").getText(), c.text) << c.number << ", " << c.digits;
            EXPECT_EQ (slot.getSlotNumber(), c.number);
        }
    }
}

// Types a name into the label's editor, closes it, and checks that the label, the listener and
// getPresetName() agree on the outcome.
TYPED_TEST (LibrarianButtons, aRenameKeepsSixteenAllowedCharactersAndAnythingElseRestoresTheName)
{
    struct Case
    {
        const char* typed;
        const char* shown; // what the name label shows after the edit
        bool reported;
    };
    // The 20 letters are cut to the first 16. In the third row the slash is character 17, so it is
    // gone before the characters are checked, while "Pad/Lead" keeps its slash and is refused.
    const Case cases[] = {
        { "Warm Pad", "Warm Pad", true },
        { "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOP", true },
        { "ABCDEFGHIJKLMNOP/", "ABCDEFGHIJKLMNOP", true }, // the cut comes first
        { "Pad/Lead", "Old Name", false },
        { "", "Old Name", false },
        { "Say \"hi\"", "Old Name", false },
        { "50%", "Old Name", false },
        { "a|b", "Old Name", false },
        { "Caf\xc3\xa9", "Old Name", false },
        { " !#&'()*+,-.:;<", " !#&'()*+,-.:;<", true },
    };

    for (const auto& c : cases)
    {
        typename TestFixture::Slot slot (4, "Old Name", &this->owner);
        slot.setBounds (0, 0, 200, 40);
        typename TestFixture::SlotListener listener;
        slot.addListener (&listener);
        slot.setRenameEnabled (true);

        SyntheticMouse mouse (slot);
        // Calls the handler directly, which opens the name label's editor in the same call, so the
        // editor can be fetched on the next line.
        slot.mouseDoubleClick (mouse.eventAt ({ 100.0f, 20.0f }, false, false));
        auto* editor = control<juce::Label> (slot, "Name").getCurrentTextEditor();
        ASSERT_NE (editor, nullptr);
        // fromUTF8 is needed for the accented case, whose last letter takes two bytes. The false
        // keeps the editor from sending a change message for text set by the test.
        editor->setText (juce::String::fromUTF8 (c.typed), false);
        // Passing false keeps the editor's contents, so the text is committed as if the user had
        // finished typing. With true the edit would be discarded and nothing tested.
        control<juce::Label> (slot, "Name").hideEditor (false);

        const auto typed = juce::String::fromUTF8 (c.typed);
        EXPECT_EQ (control<juce::Label> (slot, "Name").getText(), c.shown) << typed;
        EXPECT_EQ (listener.events.contains (juce::String ("renamed ") + c.shown), c.reported) << typed;
        EXPECT_EQ (slot.getPresetName(), c.reported ? c.shown : "Old Name") << typed;
    }
}

// Reporting a double click and opening the editor are separate results of one gesture: the first
// happens in both refused cases here, the second needs renaming allowed and the slot enabled.
TYPED_TEST (LibrarianButtons, aDisabledOrUnrenamableSlotDoesNotRenameButStillReportsTheDoubleClick)
{
    typename TestFixture::Slot slot (4, "Old Name", &this->owner);
    slot.setBounds (0, 0, 200, 40);
    typename TestFixture::SlotListener listener;
    slot.addListener (&listener);
    SyntheticMouse mouse (slot);
    const auto event = mouse.eventAt ({ 100.0f, 20.0f }, false, false);

    slot.mouseDoubleClick (event);
    EXPECT_EQ (control<juce::Label> (slot, "Name").getCurrentTextEditor(), nullptr) << "renaming is off";
    // The listener is given the inner button, not the slot that wraps it.
    EXPECT_EQ (listener.doubleClicked, &innerButtonOf (slot));

    slot.setRenameEnabled (true);
    slot.setEnabled (false);
    slot.mouseDoubleClick (event);
    EXPECT_EQ (control<juce::Label> (slot, "Name").getCurrentTextEditor(), nullptr);
    EXPECT_EQ (listener.events, juce::StringArray ({ "double", "double" }));

    // An edit that ends after the slot was disabled is refused.
    slot.setEnabled (true);
    slot.mouseDoubleClick (event);
    ASSERT_NE (control<juce::Label> (slot, "Name").getCurrentTextEditor(), nullptr);
    control<juce::Label> (slot, "Name").getCurrentTextEditor()->setText ("New Name", false);
    // Disabling comes while the editor is open, so the slot has to check its state again when the
    // edit ends, not just when it begins.
    slot.setEnabled (false);
    control<juce::Label> (slot, "Name").hideEditor (false);
    EXPECT_EQ (control<juce::Label> (slot, "Name").getText(), "Old Name");
    EXPECT_EQ (slot.getPresetName(), "Old Name");
    // StringArray::contains matches whole entries, so the events are joined first to find
    // "renamed" with any name after it.
    EXPECT_FALSE (listener.events.joinIntoString ("|").contains ("renamed"));
}

// Compares a right click with the menu off and on, using two listeners that also log the order in
// which they are called.
TYPED_TEST (LibrarianButtons, aMenuClickReportsTheSlotAndItsReleaseNeitherClicksNorHovers)
{
    typename TestFixture::Slot slot (9, "Bass", &this->owner);
    slot.setBounds (0, 0, 200, 40);
    typename TestFixture::SlotListener first ("1:"), second ("2:");
    juce::StringArray order;
    // Both listeners write to one array, so their relative order can be read from it.
    first.order = second.order = &order;
    slot.addListener (&first);
    slot.addListener (&second);
    slot.addListener (&first); // listed once
    typename TestFixture::ClickCounter counter;
    innerButtonOf (slot).addListener (&counter);

    // With the menu off a right click is a click.
    SyntheticMouse right (slot, juce::ModifierKeys::rightButtonModifier);
    right.click (10.0f, 10.0f);
    ASSERT_TRUE (pumpUntil ([&] { return counter.clicks == 1; }, 2000));
    // The pointer is still over the slot after the click, hence the hover colour and not the
    // normal one.
    EXPECT_EQ (slot.getCurrentColour(), TestFixture::Slot::hoverColour);

    slot.setMenuEnabled (true);
    right.press (10.0f, 10.0f);
    // Already on the press the slot drops back to its normal colour, because the press belongs to
    // the menu.
    EXPECT_EQ (slot.getCurrentColour(), TestFixture::Slot::normalColour);
    right.release();
    pumpFor (50);
    EXPECT_EQ (counter.clicks, 1);
    EXPECT_EQ (slot.getCurrentColour(), TestFixture::Slot::normalColour);

    // Last added first, each listener once.
    EXPECT_EQ (order.joinIntoString (","), "2:,1:");
    EXPECT_EQ (first.events, juce::StringArray ("1:menu 9 Bass"));
    ASSERT_EQ (first.menuSources.size(), 1u);
    // The cast to juce::Button* comes before void*, because a base class pointer can hold another
    // address than the full object, and void* comparison sees only the address.
    void* expected = TypeParam::menuNamesInnerButton ? static_cast<void*> (static_cast<juce::Button*> (&innerButtonOf (slot)))
                                                     : static_cast<void*> (&slot);
    EXPECT_EQ (first.menuSources.front(), expected);
    innerButtonOf (slot).removeListener (&counter);
}

// Walks one bank through the pointer states, then its menu and drops, and last the same steps
// while it is disabled.
TYPED_TEST (LibrarianButtons, aBankShowsPressHoverAndDragOverAndReportsItsMenuAndDrops)
{
    typename TestFixture::Bank bank ("BANK 3", &this->owner);
    bank.setName ("LOCAL PATCH BANK 3");
    bank.setBounds (0, 0, 120, 40);
    // The constructor text names the inner button and is its caption. setName on the bank changes
    // only the outer component, whose name is the one reported with drops.
    EXPECT_EQ (innerButtonOf (bank).getName(), "BANK 3");
    EXPECT_EQ (innerButtonOf (bank).getButtonText(), "BANK 3");
    typename TestFixture::BankListener listener;
    bank.addListener (&listener);

    using Bank = typename TestFixture::Bank;
    SyntheticMouse mouse (bank);
    mouse.move (10.0f, 10.0f);
    bank.mouseEnter (mouse.eventAt ({ 10.0f, 10.0f }, false, false));
    EXPECT_EQ (bank.getCurrentColour(), Bank::hoverColour);
    mouse.press (10.0f, 10.0f);
    EXPECT_EQ (bank.getCurrentColour(), Bank::pressedColour);
    mouse.release();
    // Release returns to hover because the pointer has not left the bank; the normal colour comes
    // back with the exit.
    EXPECT_EQ (bank.getCurrentColour(), Bank::hoverColour);
    mouse.exit();
    EXPECT_EQ (bank.getCurrentColour(), Bank::normalColour);

    SyntheticMouse right (bank, juce::ModifierKeys::rightButtonModifier);
    right.press (10.0f, 10.0f);
    EXPECT_TRUE (listener.menuSources.empty()) << "the menu is off";
    right.release();
    bank.setMenuEnabled (true);
    right.press (10.0f, 10.0f);
    right.release();
    // One report in all: the earlier press with the menu off left no trace, and press plus release
    // gives a single request, not two.
    ASSERT_EQ (listener.menuSources.size(), 1u);
    void* expected = TypeParam::menuNamesInnerButton ? static_cast<void*> (static_cast<juce::Button*> (&innerButtonOf (bank)))
                                                     : static_cast<void*> (&bank);
    EXPECT_EQ (listener.menuSources.front(), expected);
    EXPECT_EQ (bank.getCurrentColour(), Bank::normalColour);

    typename TestFixture::NamedSource source (named<TypeParam> ("{D} PATCH BANK 2"));
    bank.itemDragEnter (source.details());
    EXPECT_EQ (bank.getCurrentColour(), Bank::dragOverColour);
    bank.itemDragExit (source.details());
    EXPECT_EQ (bank.getCurrentColour(), Bank::normalColour);
    // Entered a second time, because the exit above ended the first drag, and the drop itself must
    // clear the drag-over colour without an exit.
    bank.itemDragEnter (source.details());
    bank.itemDropped (source.details (source.component.getName()));
    EXPECT_EQ (bank.getCurrentColour(), Bank::normalColour);
    EXPECT_EQ (listener.events, juce::StringArray ("drop LOCAL PATCH BANK 3: " + source.component.getName()));

    // Disabled, the bank keeps its look and asks for no menu.
    bank.setEnabled (false);
    right.press (10.0f, 10.0f);
    right.release();
    bank.mouseEnter (mouse.eventAt ({ 10.0f, 10.0f }, false, false));
    // The size is still 1 from the enabled right click, so the disabled one added nothing.
    EXPECT_EQ (listener.menuSources.size(), 1u);
    EXPECT_EQ (bank.getCurrentColour(), Bank::normalColour);
}

TYPED_TEST (LibrarianButtons, aSlotDropIsReportedUnchangedAndAListenerMayRemoveItselfOrTheSlot)
{
    // Held by a unique_ptr so that a listener can destroy the slot while the slot is still
    // delivering its drop.
    auto slot = std::make_unique<typename TestFixture::Slot> (2, "Lead", &this->owner);
    slot->setName ("LOCAL PATCH 2");
    typename TestFixture::SlotListener kept ("kept:");

    /** Removes the slot while it reports, as a page that rebuilds its bank would. */
    struct Destroyer : TestFixture::Slot::Listener
    {
        // The slot is deleted inside its own itemDropped, so after this callback returns the
        // widget may touch neither its members nor its listener list.
        void presetButtonItemDropped (typename TestFixture::Slot*, const juce::String&) override { owned->reset(); }
        std::unique_ptr<typename TestFixture::Slot>* owned = nullptr;
    } destroyer;
    destroyer.owned = &slot;

    slot->addListener (&kept);
    typename TestFixture::NamedSource source (named<TypeParam> ("{D} PATCH 7"));
    slot->itemDragEnter (source.details());
    EXPECT_EQ (slot->getCurrentColour(), TestFixture::Slot::dragOverColour);
    // The text is passed on whole, line break included, and is not replaced by the source's name:
    // with the second model the source is "WSTWO PATCH 7", yet the event still says "TRUMIL".
    slot->itemDropped (source.details ("TRUMIL PATCH 7\nextra"));
    EXPECT_EQ (kept.events, juce::StringArray ("kept:drop LOCAL PATCH 2: TRUMIL PATCH 7\nextra"));
    EXPECT_EQ (slot->getCurrentColour(), TestFixture::Slot::normalColour);

    // Added last, the destroyer is told first; the slot goes and nobody else is called.
    slot->addListener (&destroyer);
    slot->itemDropped (source.details ("again"));
    EXPECT_EQ (slot, nullptr);
    // Still the one event from the first drop: "kept:" was next in line when the slot went away.
    EXPECT_EQ (kept.events.size(), 1);
}
/** A librarian page as far as drags go: it starts each drag the buttons hand it, with the
    pressed component's name as the description, as the pages do. */
class DragPage : public juce::Component,
                 public juce::DragAndDropContainer
{
public:
    // Buttons hand over further moves of the same gesture too, so a running drag is left alone.
    // Drags begun on the bare page are ignored, as there is no button to carry.
    void mouseDrag (const juce::MouseEvent& e) override
    {
        if (! isDragAndDropActive() && e.eventComponent != this)
            startDragging (e.eventComponent->getName(), e.eventComponent, juce::ScaledImage(), false);
    }
};

TYPED_TEST (LibrarianButtons, aPointerDragCarriesThePressedButtonsNameToTheTargetThatTakesIt)
{
    // Declared before the buttons, so it is destroyed after them and remains valid as their owner
    // and parent.
    DragPage page;
    page.setBounds (0, 0, 400, 200);
    typename TestFixture::Slot from (4, "Lead", &page), local (0, "Init", &page), sameGroup (9, "Init", &page), toolbox (3, "Init", &page);
    typename TestFixture::Bank bank ("BANK 2", &page);
    from.setName (named<TypeParam> ("{D} PATCH 4"));
    local.setName ("LOCAL PATCH 0");
    sameGroup.setName (named<TypeParam> ("{D} PATCH 9"));
    toolbox.setName ("TOOLBOX PATCH 3");
    bank.setName (named<TypeParam> ("{D} PATCH BANK 2"));
    // The inner button starts out named "BANK 2". With the bank's full name on both, the drag's
    // description is the same whichever of them the event names.
    innerButtonOf (bank).setName (bank.getName());

    // Matched by index with the array of buttons below. The rectangles do not overlap, so the
    // centre of each one hits just that button.
    const juce::Rectangle<int> places[] = { { 10, 10, 150, 30 }, { 10, 60, 150, 30 }, { 10, 110, 150, 30 }, { 200, 10, 150, 30 }, { 200, 110, 150, 30 } };
    juce::Component* buttons[] = { &from, &local, &sameGroup, &toolbox, &bank };
    for (int i = 0; i < 5; ++i)
    {
        buttons[i]->setBounds (places[i]);
        page.addAndMakeVisible (buttons[i]);
    }
    typename TestFixture::SlotListener heard;
    for (auto* target : { &local, &sameGroup, &toolbox })
        target->addListener (&heard);

    PointerWindow window (page.getBounds());
    window.addAndMakeVisible (page);

    struct Case
    {
        juce::Component* source;
        juce::Component* target;
        juce::String heard;
    };
    // An empty string means that no listener may hear a drop. The bank is accepted by the toolbox
    // slot but not by the local one, and the single slot is refused within its own group.
    const Case cases[] = {
        { &from, &local, "drop LOCAL PATCH 0: " + from.getName() },
        { &from, &sameGroup, {} },
        { &bank, &toolbox, "drop TOOLBOX PATCH 3: " + bank.getName() },
        { &bank, &local, {} },
    };
    for (const auto& c : cases)
    {
        heard.events.clear();
        window.press (window.centreOf (*c.source));
        // The two moves add up to 35 pixels, past the 31 at which a button hands its drag to the
        // page.
        window.dragBy (10.0f, 0.0f);
        window.dragBy (25.0f, 0.0f);
        ASSERT_TRUE (page.isDragAndDropActive()) << c.source->getName();
        window.dragTo (window.centreOf (*c.target));
        window.release();
        // The page starts no new drag while one is active, so the next case has to wait until this
        // one has ended.
        pumpUntil ([&] { return ! page.isDragAndDropActive(); }, 2000);
        EXPECT_EQ (heard.events.joinIntoString ("|"), c.heard) << c.source->getName() << " onto " << c.target->getName();
    }
    window.removeChildComponent (&page);
}
} // namespace

// Goes from filled to empty and back, checking labels and colours at each stage.
TYPED_TEST (LibrarianButtons, anEmptySlotHidesItsLabelsOnTheEmptyColourAndAFilledOneShowsThemAgain)
{
    typename TestFixture::Slot slot (3, "USER 3", &this->owner);
    slot.setBounds (0, 0, 200, 40);
    using Slot = typename TestFixture::Slot;

    slot.setEmpty (true);
    EXPECT_FALSE (control<juce::Label> (slot, "Number").isVisible());
    EXPECT_FALSE (control<juce::Label> (slot, "Name").isVisible());
    EXPECT_EQ (slot.getFillColour(), juce::Colour (0xFF666666));
    EXPECT_EQ (slot.getCurrentColour(), juce::Colour (0xFF666666));
    // Leaving an empty slot goes back to the empty colour, not the filled one.
    SyntheticMouse mouse (slot);
    slot.mouseEnter (mouse.eventAt ({ 100.0f, 20.0f }, false, false));
    EXPECT_EQ (slot.getCurrentColour(), Slot::hoverColour);
    // The event lies at x = 300, beyond the slot's width of 200, as it would when the pointer has
    // really left.
    slot.mouseExit (mouse.eventAt ({ 300.0f, 20.0f }, false, false));
    EXPECT_EQ (slot.getCurrentColour(), juce::Colour (0xFF666666));

    // The name is set while the labels are hidden, and has to be there once the slot is filled
    // again.
    slot.setPresetName ("Warm Pad");
    slot.setEmpty (false);
    EXPECT_TRUE (control<juce::Label> (slot, "Number").isVisible());
    EXPECT_TRUE (control<juce::Label> (slot, "Name").isVisible());
    EXPECT_EQ (control<juce::Label> (slot, "Name").getText(), "Warm Pad");
    EXPECT_EQ (slot.getPresetName(), "Warm Pad");
    EXPECT_EQ (slot.getCurrentColour(), Slot::normalColour);
}

TYPED_TEST (LibrarianButtons, aNameSetWhileTheUserTypesLeavesTheTypingAndBecomesTheTextARefusedEditRestores)
{
    typename TestFixture::Slot slot (3, "Old Name", &this->owner);
    slot.setBounds (0, 0, 200, 40);
    slot.setRenameEnabled (true);
    typename TestFixture::SlotListener listener;
    slot.addListener (&listener);

    SyntheticMouse mouse (slot);
    slot.mouseDoubleClick (mouse.eventAt ({ 100.0f, 20.0f }, false, false));
    auto* editor = control<juce::Label> (slot, "Name").getCurrentTextEditor();
    ASSERT_NE (editor, nullptr);
    editor->setText ("Half typ", false);

    // The stored name changes at once, but the open editor keeps "Half typ", so an update from
    // elsewhere does not wipe out what the user is typing.
    slot.setPresetName ("From Library");
    EXPECT_EQ (editor->getText(), "Half typ");
    EXPECT_EQ (slot.getPresetName(), "From Library");

    editor->setText ("Bad/Name", false);
    control<juce::Label> (slot, "Name").hideEditor (false);
    // The slash makes the edit fail, and the fallback is the name set during typing, not the "Old
    // Name" that was shown when the editor opened.
    EXPECT_EQ (control<juce::Label> (slot, "Name").getText(), "From Library");
    EXPECT_FALSE (listener.events.joinIntoString ("|").contains ("renamed"));
}
