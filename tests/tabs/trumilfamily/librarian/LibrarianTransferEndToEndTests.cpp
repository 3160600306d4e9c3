// The Trumil and WS2 librarians at work in the real window, against a simulated instrument of
// each model on in-process ports: bank names, selection and audition, moves among the instrument,
// the toolbox and the local library one job at a time, bank moves with their confirmations, the
// watchdog, renames, commands and what the page does with replies it did not ask for.

#include "LibrarianPageTestSupport.h"
#include "library/LibraryTestSupport.h"
#include "support/InnerButton.h"
#include "library/RecordLibrary.h"
#include "tabs/trumilfamily/common/TrumilFamilyMessages.h"
#include "support/sim/InstrumentDumps.h"
#include "support/sim/SimulatedTrumilFamilyMemory.h"

namespace korvane::test
{
namespace
{
using namespace TrumilFamily;
using Action = LibrarianLayout::Action;

// Runs a model's tab in the editor against a simulated instrument on in-process ports. Tests act
// on the page as a user would, then compare three things: what the instrument received, what its
// memory holds, and what the local library and the page show.
template <typename Twin>
class LibrarianTransfers : public ModelTabFixture
{
protected:
    using Page = typename Twin::Page;
    // Known at compile time, because the two models use different section types and SetUp must
    // instantiate the right one.
    static constexpr bool trumil = Twin::code == 120;
    int slots() const { return Twin::librarian().slotsPerBank; }

    void SetUp() override
    {
        addModel (Twin::code);
        if constexpr (trumil)
            tab = connectTab<TrumilSection>();
        else
            tab = connectTab<WexenSynth2Section>();
        ASSERT_NE (tab, nullptr);
        page = dynamic_cast<Page*> (tab->getPage (PageSlot::librarian));
        ASSERT_NE (page, nullptr);
        memory = synth->modelState<SimulatedTrumilFamilyMemory>();
        ASSERT_NE (memory, nullptr);
        libraries = tab->getLink()->getLibraries();
        ASSERT_NE (libraries, nullptr);
        // Connecting the tab has already caused traffic. Dropping it here lets a test treat the
        // list as its own messages.
        synth->clearReceived();
    }

    juce::XmlElement& document (int kind = 0) { return Twin::document (*libraries, kind); }

    // Reads the item from the library's document and not from the page, so that a test sees what
    // was stored and not what is displayed. Patches, kind 0, are read with 0x7f and other kinds
    // with 0xff.
    juce::Array<juce::uint8> localItem (int kind, int bank, int slot)
    {
        juce::Array<juce::uint8> out;
        RecordLibrary::getRecord (&document (kind), bank, slot, Twin::librarian().kind (kind).itemSize,
                                  kind == 0 ? 0x7f : 0xff, out);
        return out;
    }
    juce::String localName (int kind, int bank, int slot)
    {
        return library::nameOf (library::child (library::child (&document (kind), bank), slot));
    }

    /** The SysEx the instrument heard since it was last cleared, as hex. */
    juce::StringArray heardSysEx() const
    {
        juce::StringArray lines;
        for (const auto& m : synth->received())
            if (m.isSysEx())
                lines.add (toHex (m));
        return lines;
    }
    // The counterpart of heardSysEx: the messages that are not SysEx, such as program changes.
    // Between them the two lists cover what the instrument received.
    juce::StringArray heardOther() const
    {
        juce::StringArray lines;
        for (const auto& m : synth->received())
            if (! m.isSysEx())
                lines.add (toHex (m));
        return lines;
    }

    // JUCE's triggerClick posts a message instead of calling the handler, so the loop has to run
    // for a moment before the effect can be checked.
    void click (juce::Button* button)
    {
        ASSERT_NE (button, nullptr);
        button->triggerClick();
        settle (30);
    }
    void click (juce::Button& button) { click (&button); }

    // Waits until the transfer queue is empty. The long limit leaves room for a whole bank, which
    // goes slot by slot and waits for an answer in between.
    bool idle()
    {
        return waitFor ([&] { return page->getTransfers().isIdle(); }, 20000);
    }
    WexenAlertWindowComponent* alert() const { return editor->getAlertWindow(); }
    /** The alert's message as shown (the window shows its texts in capitals). */
    juce::String shown() const { return alert() != nullptr ? alert()->getMessageLabel().getText() : juce::String(); }
    static juce::String asShown (const juce::String& text) { return text.toUpperCase(); }
    // For tests of the 120 alone: the cast is dereferenced without a check.
    Trumil& trumilState() { return *dynamic_cast<Trumil*> (tab->getLink()->getTrumilFamilyDevice()); }
    bool tabEnabled() const { return tab->isEnabled(); }
    WexenSynth2State& state() { return tab->getLink()->getTrumilFamilyDevice()->getSharedState(); }

    // These four point into objects that others own and that SetUp has checked. They are good for
    // the length of a test.
    TrumilFamilyTab* tab = nullptr;
    Page* page = nullptr;
    SimulatedTrumilFamilyMemory* memory = nullptr;
    LocalLibraries* libraries = nullptr;
};
TYPED_TEST_SUITE (LibrarianTransfers, LibrarianTwins, LibrarianTwinNames);

// Formats bytes the way toHex prints a message, in capitals with two digits and single spaces:
// 0xc0 and 5 become "C0 05".
juce::String hexOf (std::initializer_list<int> bytes)
{
    juce::StringArray parts;
    for (int b : bytes)
        parts.add (juce::String::toHexString (b).paddedLeft ('0', 2).toUpperCase());
    return parts.joinIntoString (" ");
}

//==============================================================================
TYPED_TEST (LibrarianTransfers, bankNamesArriveBankByBankAndABankNotShownStillEndsItsRequest)
{
    auto& page = *this->page;
    const auto& k = page.getKind (0);
    const int n = this->slots();

    // The instrument's log cannot be assumed empty here, so its length is remembered and that many
    // entries are cut off before the comparison below.
    const int requestsBefore = this->memory->requests().size();
    page.deviceBankClicked (0, 3);
    // The last name of bank 3 is awaited: with 16 slots that is P63. Once it has arrived, the rest
    // of the bank can be checked without further waiting.
    ASSERT_TRUE (this->waitFor ([&] { return k.deviceSlots[n - 1]->getPresetName() == "P" + juce::String (4 * n - 1); }));
    for (int i = 0; i < n; ++i)
        EXPECT_EQ (k.deviceSlots[i]->getPresetName(), "P" + juce::String (3 * n + i)) << i;
    EXPECT_FALSE (this->state().presetRequestPending);

    // A second click on the bank shown asks nothing; a bank whose names are known is shown from them.
    this->synth->clearReceived();
    page.deviceBankClicked (0, 3);
    page.deviceBankClicked (0, 1);
    ASSERT_TRUE (this->waitFor ([&] { return k.deviceSlots[0]->getPresetName() == "P" + juce::String (n); }));
    page.deviceBankClicked (0, 3);
    this->settle (100);
    auto requests = this->memory->requests();
    requests.removeRange (0, requestsBefore);
    EXPECT_EQ (requests, juce::StringArray ({ "patches 3", "patches 1" }));
    EXPECT_EQ (k.deviceSlots[0]->getPresetName(), "P" + juce::String (3 * n));

    // Names of a bank not shown are kept for it, and its last name ends the request.
    this->state().presetRequestPending = true;
    this->tab->requestPatchBankNames (5);
    ASSERT_TRUE (this->waitFor ([&] { return ! this->state().presetRequestPending; }));
    EXPECT_EQ (k.deviceSlots[0]->getPresetName(), "P" + juce::String (3 * n));
    EXPECT_EQ (k.deviceNames[5][2], "P" + juce::String (5 * n + 2));
}

TYPED_TEST (LibrarianTransfers, selectionSendsTheProgramAndTheAuditionPlaysTheLocalItemWhereTheInstrumentIs)
{
    auto& page = *this->page;
    const int n = this->slots();
    // Showing bank 2 first makes the program number depend on the bank: slot 3 is program 2n + 3,
    // not 3. The messages for the names are then cleared away.
    page.deviceBankClicked (0, 2);
    this->settle (100);
    this->synth->clearReceived();

    page.deviceSlotClicked (0, 3);
    ASSERT_TRUE (this->waitFor ([&] { return ! this->heardOther().isEmpty(); }));
    // The whole list is compared, so a second program change would fail too.
    EXPECT_EQ (this->heardOther(), juce::StringArray (hexOf ({ 0xc0, 2 * n + 3 })));

    // Places the instrument at bank 1, slot 4, different from the local slot 5 that is clicked.
    // The audition has to carry the instrument's place and the local patch's data.
    this->state().currentBank = 1;
    this->state().currentProgram = 4;
    this->synth->clearReceived();
    page.localSlotClicked (0, 5);
    ASSERT_TRUE (this->waitFor ([&] { return ! this->memory->auditions().isEmpty(); }));
    EXPECT_EQ (this->memory->auditions(), juce::StringArray ("patch 1 4"));
    const auto sent = this->heardSysEx();
    ASSERT_EQ (sent.size(), 1);
    // Bank and then slot for both models. This differs from the stored patch write of the Trumil,
    // which puts the slot first.
    EXPECT_TRUE (sent[0].startsWith (hexOf ({ 0xf0, 0x00, 0x21, 0x07, TypeParam::code, 0x02, 0x01, 0x04 })));
    // Its values went to the pages as if the instrument had sent them, never to the instrument.
    this->settle (100);
    EXPECT_TRUE (this->heardOther().isEmpty()) << this->heardOther().joinIntoString (", ");
    EXPECT_EQ (header (*this->tab).label ("PatchName").getText(), this->localName (0, 0, 5));
    EXPECT_EQ (page.getKind (0).loadedLocalSlot, 5);

    // A location past the instrument's banks is no place to audition.
    this->state().currentBank = 9;
    this->synth->clearReceived();
    page.localSlotClicked (0, 6);
    this->settle (100);
    EXPECT_TRUE (this->heardSysEx().isEmpty());
}

TYPED_TEST (LibrarianTransfers, aSingleSlotMovesBetweenEveryPairOfPlacesWholeAndNamed)
{
    auto& page = *this->page;
    const auto& k = page.getKind (0);
    const juce::String d (TypeParam::device);
    const int n = this->slots();
    // Every place shows bank 1 (the instrument's and the local bank), so that a bank mix-up shows.
    setBankCount (this->document(), 3);
    TypeParam::save (*this->libraries, 0);
    deliverBroadcasts();
    page.localBankClicked (0, 1);
    page.deviceBankClicked (0, 1);
    this->settle (100);

    enum Where
    {
        local,
        toolbox,
        device
    };
    struct Case
    {
        Where from;
        int fromSlot;
        Where to;
        int toSlot;
    };
    // The nine cases are the nine pairs of the three places. They run in order on the same data:
    // the first fills toolbox slot 5, which the second and the eighth then use as their source.
    const Case cases[] = {
        { local, 3, toolbox, 5 },
        { toolbox, 5, local, 6 },
        { local, 1, local, 2 },
        { toolbox, 0, toolbox, 1 },
        { device, 4, toolbox, 2 },
        { device, 4, local, 7 },
        { local, 3, device, 6 },
        { toolbox, 5, device, 1 },
        { device, 2, device, 3 },
    };
    // Builds the text that a drag carries. The slot number in it counts within the bank shown,
    // which is why the instrument's items are looked up at n + slot below.
    auto name = [&] (Where w) { return juce::String (w == local ? "LOCAL" : w == toolbox ? "TOOLBOX"
                                                                                         : d)
                                    + " PATCH "; };
    // Reads data and name at a place from where they really are: the library document, the page's
    // toolbox or the simulated memory.
    auto content = [&] (Where w, int slot) -> std::pair<juce::Array<juce::uint8>, juce::String> {
        if (w == local)
            return { this->localItem (0, 1, slot), this->localName (0, 1, slot) };
        if (w == toolbox)
            return { *k.toolboxData[slot], k.toolboxNames[slot] };
        return { this->memory->item (false, n + slot), this->memory->name (false, n + slot) };
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (name (c.from) + juce::String (c.fromSlot) + " onto " + name (c.to) + juce::String (c.toSlot));
        // Taken before the drop, since the source may have been changed by an earlier case and the
        // instrument's reply will overwrite the target.
        const auto before = content (c.from, c.fromSlot);
        ASSERT_TRUE (page.handleItemDropped (name (c.from) + juce::String (c.fromSlot), name (c.to) + juce::String (c.toSlot)));
        ASSERT_TRUE (this->idle());
        const auto after = content (c.to, c.toSlot);
        EXPECT_EQ (after.first, before.first);
        // The name is reduced to the characters the model accepts. The instrument keeps 16 of
        // them; the 99 for the other places is simply longer than the names used here.
        EXPECT_EQ (after.second, saveName (before.second, TypeParam::model().nameCharacters).substring (0, c.to == device ? 16 : 99));
        EXPECT_EQ (content (c.from, c.fromSlot).first, before.first) << "the source stays whole";
        EXPECT_TRUE (this->tabEnabled());
        EXPECT_FALSE (this->state().transferInProgress);
    }
    // What the instrument received: requests answered name first, each write name then data.
    EXPECT_EQ (this->memory->writes().size(), 3);
    EXPECT_EQ (k.deviceSlots[6]->getPresetName(), this->memory->name (false, n + 6));
}

TYPED_TEST (LibrarianTransfers, theInstrumentsWritesCarryTheModelsByteOrderAndOnlyTheNameCharactersItKeeps)
{
    auto& page = *this->page;
    page.deviceBankClicked (0, 2);
    this->settle (100);
    // The name holds a slash and a tilde and is far longer than 16 characters, so both the
    // filtering and the cutting have something to do. The expected text comes from the same
    // saveName with the model's characters.
    nameToolboxSlot (page, 0, 0, "Bright/Pad~ with a very long name");
    this->synth->clearReceived();

    ASSERT_TRUE (page.handleItemDropped ("TOOLBOX PATCH 0", juce::String (TypeParam::device) + " PATCH 5"));
    ASSERT_TRUE (this->idle());
    const auto sent = this->heardSysEx();
    // Two messages make up one write, the name and then the data. The simulated memory records the
    // pair as a single entry.
    ASSERT_EQ (sent.size(), 2);
    const int number = 2 * this->slots() + 5;
    const auto kept = saveName ("Bright/Pad~ with a very long name", TypeParam::model().nameCharacters);
    EXPECT_LE (kept.length(), 16);
    // The name message carries one running number, 2n + 5, where the data message below has bank
    // and slot apart.
    juce::String expectedName = hexOf ({ 0xf0, 0x00, 0x21, 0x07, TypeParam::code, 0x08, 0x01, number });
    for (auto c : kept)
        expectedName << " " << juce::String::toHexString ((int) c).paddedLeft ('0', 2).toUpperCase();
    EXPECT_EQ (sent[0], expectedName + " F7");
    // The Trumil's patch write puts the slot first, the WS2's the bank.
    EXPECT_TRUE (sent[1].startsWith (this->trumil ? hexOf ({ 0xf0, 0x00, 0x21, 0x07, 0x78, 0x02, 0x05, 0x02 })
                                                  : hexOf ({ 0xf0, 0x00, 0x21, 0x07, 0x68, 0x02, 0x02, 0x05 })));
    EXPECT_EQ (this->memory->writes(), juce::StringArray ("patch " + juce::String (number) + " " + kept));
}

//==============================================================================
TYPED_TEST (LibrarianTransfers, aConfirmedBankGoesToTheInstrumentOneWritePerAcknowledgement)
{
    auto& page = *this->page;
    const int n = this->slots();
    const juce::String d (TypeParam::device);

    // A drop on a bank only asks at first. The drag text counts from 0 and the question from 1, so
    // bank 2 is shown as 3. The tab is disabled while the question is open, so nothing can change
    // under it.
    ASSERT_TRUE (page.handleItemDropped ("LOCAL PATCH BANK 0", d + " PATCH BANK 2"));
    ASSERT_NE (this->alert(), nullptr);
    EXPECT_EQ (this->alert()->getAlertId(), TypeParam::librarian().deviceOverwriteAlert);
    EXPECT_EQ (this->shown(), this->asShown ("This will overwrite synth bank 3 with \nBank 1 from this device.\n Do you wish to continue?"));
    EXPECT_FALSE (this->tabEnabled());
    this->settle (100);
    EXPECT_TRUE (this->heardSysEx().isEmpty()) << "nothing before the answer";

    // Button 1 agrees, button 0 declines.
    this->click (this->alert()->getButton (1));
    ASSERT_TRUE (this->idle());
    EXPECT_TRUE (this->tabEnabled());
    ASSERT_EQ (this->memory->writes().size(), n);
    for (int slot = 0; slot < n; ++slot)
    {
        EXPECT_EQ (this->memory->item (false, 2 * n + slot), this->localItem (0, 0, slot)) << slot;
        EXPECT_EQ (this->memory->writes()[slot], "patch " + juce::String (2 * n + slot) + " " + saveName (this->localName (0, 0, slot), TypeParam::model().nameCharacters));
    }
    // Each name write waited for the acknowledgement of the write before it.
    const auto log = this->memory->transferLog();
    for (int i = 0; i + 1 < log.size(); i += 2)
    {
        EXPECT_TRUE (log[i].startsWith ("name ")) << i;
        EXPECT_EQ (log[i + 1], "data") << i;
    }
}

TYPED_TEST (LibrarianTransfers, aDeclinedOrReplacedConfirmationRemovesOnlyItsOwnBank)
{
    auto& page = *this->page;
    const juce::String d (TypeParam::device);
    const auto toolboxBefore = page.getKind (0).toolboxNames;

    // A bank dropped on a single toolbox slot is meant for the whole toolbox, hence the question
    // about overwriting all of it.
    ASSERT_TRUE (page.handleItemDropped (d + " PATCH BANK 1", "TOOLBOX PATCH 3"));
    ASSERT_NE (this->alert(), nullptr);
    EXPECT_EQ (this->alert()->getAlertId(), TypeParam::librarian().toolboxOverwriteAlert);
    EXPECT_EQ (this->shown(), this->asShown (juce::String ("This will overwrite Toolbox with \nBank 2 from ") + TypeParam::librarian().deviceSourceText + ".\n Do you wish to continue?"));
    this->click (this->alert()->getButton (0));
    this->settle (50);
    EXPECT_TRUE (page.getTransfers().isIdle());
    EXPECT_TRUE (this->tabEnabled());

    // Another alert takes the place of the question: no answer counts as no.
    ASSERT_TRUE (page.handleItemDropped ("LOCAL PATCH BANK 0", d + " PATCH BANK 4"));
    // Takes the window from the question without either button being pressed. The waiting bank has
    // to be removed all the same, or the queue would stay blocked and the tab disabled.
    this->editor->showLibraryAlert ("Library", "Something else");
    ASSERT_TRUE (this->waitFor ([&] { return page.getTransfers().isIdle(); }, 3000));
    EXPECT_TRUE (this->tabEnabled());
    this->settle (200);
    EXPECT_TRUE (this->heardSysEx().isEmpty());
    EXPECT_EQ (page.getKind (0).toolboxNames, toolboxBefore);

    // A late acknowledgement starts nothing.
    this->synth->send (makerMessage (TypeParam::code, 0x08, { 0x02 }));
    this->settle (800);
    EXPECT_TRUE (this->heardSysEx().isEmpty());
}

TYPED_TEST (LibrarianTransfers, aSilentInstrumentMidBankTimesOutAndEverythingIsReset)
{
    auto& page = *this->page;
    const int n = this->slots();
    ASSERT_TRUE (page.handleItemDropped (juce::String (TypeParam::device) + " PATCH BANK 1", "LOCAL PATCH BANK 0"));
    // Slot 3 is the first one that will not be answered, so its content is kept to compare with
    // later.
    const auto before = this->localItem (0, 0, 3);
    // Three replies fill the slots 0 to 2 and then the instrument falls silent. The request for
    // item n + 3 goes out and stays open.
    this->memory->stopAnsweringTransfersAfter (3);
    this->click (this->alert()->getButton (1));
    ASSERT_TRUE (this->waitFor ([&] { return this->localName (0, 0, 2) == "P" + juce::String (n + 2); }));

    // The fourth request goes unanswered: its watchdog's time is another test's.
    ASSERT_TRUE (this->waitFor ([&] {
        return this->memory->transferLog().contains ("request " + juce::String (n + 3)) && page.getTransfers().isWatching();
    }));
    // Calls the timeout directly to save the wait. It is called once the fourth request is known
    // to be out and watched, so it hits that request and no earlier one.
    page.getTransfers().watchdogExpired();
    ASSERT_TRUE (this->waitFor ([&] { return page.getTransfers().isIdle(); }, 6000));
    ASSERT_NE (this->alert(), nullptr);
    EXPECT_EQ (this->shown(), this->asShown ("Operation timed out"));
    EXPECT_TRUE (this->tabEnabled());
    EXPECT_FALSE (this->state().transferInProgress);
    EXPECT_EQ (this->localItem (0, 0, 3), before) << "the slot that timed out is left as it was";

    // The instrument's late reply changes nothing.
    const int late = n + 3;
    // This is the very reply the job had been waiting for, bank 1, slot 3 and the whole item. It
    // is ignored because no job is open any more, not because anything about it is wrong.
    juce::Array<juce::uint8> dump{ 1, 3 };
    dump.addArray (this->memory->item (false, late));
    this->synth->send (makerMessage (TypeParam::code, 0x02, dump));
    this->settle (200);
    EXPECT_EQ (this->localItem (0, 0, 3), before);
}

TYPED_TEST (LibrarianTransfers, aDropDuringATransferWaitsBehindIt)
{
    auto& page = *this->page;
    const juce::String d (TypeParam::device);
    ASSERT_TRUE (page.handleItemDropped ("LOCAL PATCH BANK 0", d + " PATCH BANK 1"));
    this->click (this->alert()->getButton (1));
    // Waits for the first write, so the second drop certainly falls into a running transfer. It
    // must be accepted and queued, not refused.
    ASSERT_TRUE (this->waitFor ([&] { return this->memory->writes().size() >= 1; }));
    ASSERT_TRUE (page.handleItemDropped (d + " PATCH 0", "TOOLBOX PATCH 0"));
    ASSERT_TRUE (this->idle());
    // The request for the dropped slot came after the bank's last write.
    const auto log = this->memory->transferLog();
    // indexOf finds the first match. For it to be the last entry, the request must have gone out
    // once and after all the bank's messages.
    EXPECT_EQ (log.indexOf ("request 0"), log.size() - 1);
    EXPECT_EQ (page.getKind (0).toolboxNames[0], "P0");
}

TYPED_TEST (LibrarianTransfers, hostileRepliesAreIgnored)
{
    auto& page = *this->page;
    const auto& k = page.getKind (0);
    const int model = TypeParam::code;
    const auto name0 = k.deviceSlots[0]->getPresetName();
    // The instrument is kept quiet so that the job stays open and the handmade replies are the
    // only candidates to complete it.
    this->memory->setAnsweringTransfers (false);
    ASSERT_TRUE (page.handleItemDropped (juce::String (TypeParam::device) + " PATCH 1", "TOOLBOX PATCH 4"));
    const auto toolbox = *k.toolboxData[4];

    // Bank 0 and slot 1 are what was asked for, but three data bytes are no whole patch.
    juce::Array<juce::uint8> shortDump{ 0, 1, 5, 5, 5 };
    this->synth->send (makerMessage (model, 0x02, shortDump));
    // Here the length is right and the bank is not. Neither reply may fill the slot or end the
    // job.
    juce::Array<juce::uint8> otherBank{ 9, 1 };
    otherBank.addArray (this->memory->item (false, 1));
    this->synth->send (makerMessage (model, 0x02, otherBank));
    this->settle (200);
    EXPECT_EQ (*k.toolboxData[4], toolbox);
    EXPECT_FALSE (page.getTransfers().isIdle());
    ASSERT_TRUE (page.getTransfers().isWatching());
    // Ends the open job by hand, as the checks that follow need an idle page.
    page.getTransfers().watchdogExpired();
    ASSERT_TRUE (this->waitFor ([&] { return page.getTransfers().isIdle(); }, 5000));

    // Idle, a name for a slot past the instrument's changes nothing.
    this->synth->send (juce::MidiMessage::createSysExMessage (
        juce::Array<juce::uint8> ({ 0x00, 0x21, 0x07, (juce::uint8) model, 0x03, 200, 0, 'X' }).getRawDataPointer(), 8));
    // The Trumil's 64th sequence and the WS2's 64th patch are past the instrument's.
    this->synth->send (SimulatedTrumilFamilyMemory::nameReport (model, model == 120, 64, "Beyond"));
    this->settle (200);
    EXPECT_EQ (k.deviceSlots[0]->getPresetName(), name0);
    for (int kind = 0; kind < TypeParam::librarian().numKinds; ++kind)
        for (const auto& names : page.getKind (kind).deviceNames)
            EXPECT_FALSE (names.contains ("Beyond"));
}

TYPED_TEST (LibrarianTransfers, theCurrentPatchStaysWhileATransferReadsTheInstrument)
{
    auto& page = *this->page;
    // Patch 1 is the current one and patch 7 is read. The reply is a patch dump, and it must be
    // taken as an answer to the transfer and not as a change of the patch being played.
    this->state().currentBank = 0;
    this->state().currentProgram = 1;
    ASSERT_TRUE (page.handleItemDropped (juce::String (TypeParam::device) + " PATCH 7", "TOOLBOX PATCH 0"));
    ASSERT_TRUE (this->idle());
    EXPECT_EQ (this->state().currentBank, 0);
    EXPECT_EQ (this->state().currentProgram, 1);
    EXPECT_EQ (page.getKind (0).toolboxNames[0], "P7");
}

//==============================================================================
TYPED_TEST (LibrarianTransfers, renamesGoToTheInstrumentOrTheLibraryFile)
{
    auto& page = *this->page;
    const auto& k = page.getKind (0);
    page.deviceBankClicked (0, 2);
    this->settle (100);
    this->synth->clearReceived();

    // The button's text is set first and the callback called after it, the order in which the page
    // meets a rename.
    k.deviceSlots[5]->setPresetName ("PAD");
    page.presetButtonRenamed (k.deviceSlots[5], "PAD");
    ASSERT_TRUE (this->waitFor ([&] { return ! this->heardSysEx().isEmpty(); }));
    EXPECT_EQ (this->heardSysEx()[0], hexOf ({ 0xf0, 0x00, 0x21, 0x07, TypeParam::code, 0x08, 0x01, 2 * this->slots() + 5, 'P', 'A', 'D', 0xf7 }));
    EXPECT_EQ (k.deviceNames[2][5], "PAD");

    page.presetButtonRenamed (k.localSlots[3], "Glass Keys");
    EXPECT_EQ (this->localName (0, 0, 3), "Glass Keys");
    // Saved: a fresh read of the file holds it.
    auto reread = juce::parseXML (TypeParam::code == 120 ? this->libraries->localTrumilFileManager->patchFile
                                                         : this->libraries->localWexenSynth2FileManager->patchFile);
    ASSERT_NE (reread, nullptr);
    EXPECT_EQ (library::nameOf (library::child (library::child (reread.get(), 0), 3)), "Glass Keys");
}

TYPED_TEST (LibrarianTransfers, aRenamedSlotNamesTheHeaderOfItsOwnHalfOnly)
{
    auto& page = *this->page;
    const auto strip = header (*this->tab);
    const juce::String before[] = { strip.label ("PatchName").getText(), strip.label ("SequenceName").getText() };

    struct Case
    {
        int kind;
        bool device;
        const char* name;
    };
    // The order matters: both patch renames come before the sequence ones. By then the patch label
    // must read "Loc Patch", the last patch name given, which is what the check of the other half
    // expects.
    for (const auto& c : { Case{ 0, true, "Dev Patch" }, Case{ 0, false, "Loc Patch" }, Case{ 1, true, "Dev Seq" },
                           Case{ 1, false, "Loc Seq" } })
    {
        // A model with a single kind has no sequences to rename, so those cases are left out for
        // it.
        if (c.kind >= TypeParam::librarian().numKinds)
            continue;
        const auto& k = page.getKind (c.kind);
        auto* slot = c.device ? k.deviceSlots[2] : k.localSlots[2];
        slot->setPresetName (c.name);
        page.presetButtonRenamed (slot, c.name);
        EXPECT_EQ ((c.kind == 0 ? strip.label ("PatchName") : strip.label ("SequenceName")).getText(), c.name) << c.name;
        EXPECT_EQ ((c.kind == 0 ? strip.label ("SequenceName") : strip.label ("PatchName")).getText(),
                   c.kind == 0 ? before[1] : "Loc Patch")
            << c.name << ": the other half keeps its name";
    }
    // The renames of instrument slots send messages, so the test waits for them before the fixture
    // is taken down.
    ASSERT_TRUE (this->idle());
}

TYPED_TEST (LibrarianTransfers, commandsAtTheirLimits)
{
    auto& page = *this->page;
    const auto& k = page.getKind (0);
    const auto& row = TypeParam::librarian().kind (0);

    // CLEAR SLOTS: open, close, open; the marked slots and only they are cleared.
    auto& clear = k.button (Action::clearSlots);
    // The first press opens the marking of slots and the second, with none marked, closes it
    // again. No question may appear, as there is nothing to clear.
    this->click (clear);
    this->click (clear);
    EXPECT_FALSE (clear.getToggleState());
    EXPECT_TRUE (this->editor->getAlertWindow() == nullptr || ! this->editor->getAlertWindow()->isShowing());
    nameToolboxSlot (page, 0, 2, "Kept");
    nameToolboxSlot (page, 0, 5, "Gone");
    this->click (clear);
    for (int slot : { 2, 5 })
        this->click (innerButtonOf (*k.toolboxSlots[slot]));
    // A second click on slot 2 takes its mark away, so one of the two is left. Slot 2 must then
    // keep its name while slot 5 gets its default one.
    this->click (innerButtonOf (*k.toolboxSlots[2]));
    this->settle (50);
    EXPECT_EQ (page.markedSlotCount(), 1);
    // With a slot marked, the same button now asks instead of closing.
    this->click (clear);
    ASSERT_NE (this->alert(), nullptr);
    EXPECT_EQ (this->alert()->getAlertId(), row.clearSlotsAlert);
    EXPECT_EQ (this->shown(), this->asShown ("Are you sure you want to clear 1 toolbox patch slots?"));
    this->click (this->alert()->getButton (1));
    this->settle (50);
    EXPECT_EQ (k.toolboxNames[2], "Kept");
    EXPECT_EQ (k.toolboxNames[5], "Init Patch 005");
    EXPECT_FALSE (clear.getToggleState());

    // NEW LOCAL BANK up to the limit, DELETE LOCAL BANK down to one.
    setBankCount (this->document(), row.localBankLimit - 1);
    TypeParam::save (*this->libraries, 0);
    deliverBroadcasts();
    this->click (k.button (Action::newLocalBank));
    this->settle (50);
    EXPECT_EQ (this->document().getNumChildElements(), row.localBankLimit);
    auto* last = this->document().getChildElement (row.localBankLimit - 1);
    EXPECT_EQ (last->getTagName(), "bank_" + juce::String (row.localBankLimit - 1));
    EXPECT_EQ (library::nameOf (library::child (last, 2)), "Init Patch 002");
    EXPECT_FALSE (k.button (Action::newLocalBank).isEnabled());

    setBankCount (this->document(), 2);
    TypeParam::save (*this->libraries, 0);
    deliverBroadcasts();
    // The bank about to be deleted is the one shown. The page must go back to bank 0, and with one
    // bank left neither deleting nor selecting another makes sense.
    page.localBankClicked (0, 1);
    this->click (k.button (Action::deleteLocalBank));
    ASSERT_NE (this->alert(), nullptr);
    EXPECT_EQ (this->shown(), this->asShown ("Are you sure you want to delete bank 2?\nAll patch data in this bank will be permanently deleted. "));
    this->click (this->alert()->getButton (1));
    this->settle (50);
    EXPECT_EQ (this->document().getNumChildElements(), 1);
    EXPECT_EQ (k.localBank, 0);
    EXPECT_FALSE (k.button (Action::deleteLocalBank).isEnabled());
    EXPECT_FALSE (k.selector (Action::localSelector).isEnabled());

    // SAVE TO LOCAL names the local bank of its selector.
    setBankCount (this->document(), 3);
    TypeParam::save (*this->libraries, 0);
    deliverBroadcasts();
    // The selector counts from 0, so value 2 is the bank that the question calls 3. It is set
    // without a notification, so the button has to read the value when it is clicked.
    k.selector (Action::localSelector).setValue (2.0, juce::dontSendNotification);
    this->click (k.button (Action::saveToLocal));
    ASSERT_NE (this->alert(), nullptr);
    EXPECT_EQ (this->shown(), this->asShown ("This will overwrite Local bank 3 with \nBank from TOOLBOX.\n Do you wish to continue?"));
    this->click (this->alert()->getButton (1));
    ASSERT_TRUE (this->idle());
    // Toolbox slot 5 carries its default name since the clearing above, so this part depends on
    // the first one.
    EXPECT_EQ (this->localName (0, 2, 5), "Init Patch 005");
}

TYPED_TEST (LibrarianTransfers, whatTheLibraryFileRefusesLeavesTheLocalBanksAndNamesAsStored)
{
    auto& page = *this->page;
    const auto& k = page.getKind (0);
    setBankCount (this->document(), 2);
    TypeParam::save (*this->libraries, 0);
    deliverBroadcasts();
    page.localBankClicked (0, 1);
    this->settle (100);
    nameToolboxSlot (page, 0, 0, "Refused item");
    ASSERT_TRUE (this->idle());

    // Collects the names from the buttons themselves, to notice a refused name that is still
    // displayed.
    auto shownNames = [&k] {
        juce::StringArray names;
        for (auto* slot : k.localSlots)
            names.add (slot->getPresetName());
        return names;
    };
    const auto names = shownNames();
    // A deep copy of the document, taken with the file's bytes as the second reference. The
    // refusals below must leave the memory, the file and the page as they were.
    const juce::XmlElement stored (this->document());
    const auto file = TypeParam::code == 120 ? this->libraries->localTrumilFileManager->patchFile
                                             : this->libraries->localWexenSynth2FileManager->patchFile;
    const auto bytes = bytesOf (file);
    {
        // The library cannot be saved while this object lives. The inner block ends the lock
        // before the file is compared for the last time.
        LockedLibraryFolder locked;
        ASSERT_TRUE (locked.isLocked());

        this->click (k.button (Action::newLocalBank));
        this->settle (50);
        EXPECT_EQ (this->shown(), this->asShown ("The new local bank could not be saved."));
        EXPECT_EQ (k.localBankList->getNumBanks(), 2);

        this->click (k.button (Action::deleteLocalBank));
        ASSERT_NE (this->alert(), nullptr);
        // The question is answered with yes, so the refusal comes from the save and not from the
        // user. Both banks must still be there and the second still shown.
        this->click (this->alert()->getButton (1));
        this->settle (50);
        EXPECT_EQ (this->shown(), this->asShown ("The local bank could not be deleted: the library could not be saved."));
        EXPECT_EQ (k.localBankList->getNumBanks(), 2);
        EXPECT_EQ (k.localBank, 1);

        // The button already shows the new name when the save fails, so the page has to put the
        // old one back. The comparison of the names below checks that.
        k.localSlots[3]->setPresetName ("Refused name");
        page.presetButtonRenamed (k.localSlots[3], "Refused name");
        EXPECT_EQ (this->shown(), this->asShown ("The new name could not be saved."));

        ASSERT_TRUE (page.handleItemDropped ("TOOLBOX PATCH 0", "LOCAL PATCH 6"));
        // A store that fails still ends its job. Otherwise the queue would stay blocked behind it.
        ASSERT_TRUE (this->idle());
        EXPECT_EQ (this->shown(), this->asShown ("The local library could not store Refused item."));

        EXPECT_EQ (shownNames(), names);
        EXPECT_TRUE (this->document().isEquivalentTo (&stored, false)) << "the library is as last stored";
        // A pending broadcast would make the page read the library again, so the names are
        // compared once more after it has been delivered.
        deliverBroadcasts();
        EXPECT_EQ (shownNames(), names);
        EXPECT_EQ (k.localBankList->getNumBanks(), 2);
    }
    EXPECT_EQ (bytesOf (file), bytes);
}

//==============================================================================
class LibrarianSequenceTransfers : public LibrarianTransfers<TrumilLibrarianPage>
{
};

TEST_F (LibrarianSequenceTransfers, aSequenceBankGoesToTheInstrumentEachUploadDoneBeforeTheNextNameWrite)
{
    auto& page = *this->page;
    ASSERT_TRUE (page.handleItemDropped ("LOCAL SEQ BANK 0", "TRUMIL SEQ BANK 3"));
    ASSERT_NE (alert(), nullptr);
    this->click (alert()->getButton (1));
    // A sequence takes a name and eleven packets, so a bank of them gets a longer limit than the
    // usual wait. The check of the writes waits as well, since the last one may be recorded after
    // the page is idle.
    ASSERT_TRUE (waitFor ([&] { return page.getTransfers().isIdle(); }, 30000));
    ASSERT_TRUE (waitFor ([&] { return memory->writes().size() == 16; }, 5000));
    EXPECT_TRUE (tabEnabled());

    for (int slot = 0; slot < 16; ++slot)
        EXPECT_EQ (memory->item (true, 48 + slot), localItem (1, 0, slot)) << slot;
    // name, then the eleven packets of its upload, for every slot in turn.
    const auto log = memory->transferLog();
    // Sixteen slots of one name and eleven packets make 192 entries, with a name at each multiple
    // of 12. A name anywhere else would have cut into an upload.
    ASSERT_EQ (log.size(), 16 * 12);
    for (int i = 0; i < log.size(); ++i)
        EXPECT_EQ (log[i].upToFirstOccurrenceOf (" ", false, false), i % 12 == 0 ? "name" : "packet") << i;
}

TEST_F (LibrarianSequenceTransfers, aSilentInstrumentIsGivenUpTwoSecondsAfterTheRequestAndNotBefore)
{
    auto& page = *this->page;
    memory->setAnsweringTransfers (false);
    const auto start = juce::Time::getMillisecondCounter();
    ASSERT_TRUE (page.handleItemDropped ("TRUMIL PATCH 1", "TOOLBOX PATCH 4"));
    ASSERT_TRUE (waitFor ([&] { return page.getTransfers().isIdle(); }, 5000));
    // The lower limit leaves 200 ms for the inaccuracy of timers; the wait above sets the upper
    // one at 5000 ms. The unsigned difference stays right even if the millisecond counter wraps in
    // between.
    EXPECT_GE (juce::Time::getMillisecondCounter() - start, 1800u) << "the watchdog waits 2000 ms";
    EXPECT_EQ (this->shown(), this->asShown ("Operation timed out"));
    EXPECT_TRUE (this->tabEnabled());
}

TEST_F (LibrarianSequenceTransfers, aSequenceFromTheInstrumentCompletesOnlyOnTheDumpItAskedFor)
{
    auto& page = *this->page;
    const auto& k = page.getKind (1);
    // The second request below is made with bank 1 shown, so its slot 4 is item 16 + 4 = 20.
    const auto expected = SimulatedTrumilFamilyMemory::sequenceValues (20);

    // The page's own audition marker is no end of a dump.
    memory->setAnsweringTransfers (false);
    ASSERT_TRUE (page.handleItemDropped ("TRUMIL SEQ 4", "TOOLBOX SEQ 2"));
    page.deviceBankClicked (1, 1);
    // Playing a local sequence sends its values through the page while the transfer waits for a
    // dump. The end of that playback must not be mistaken for the end of the dump.
    page.localSlotClicked (1, 0);
    settle (200);
    EXPECT_FALSE (page.getTransfers().isIdle());
    ASSERT_TRUE (page.getTransfers().isWatching());
    page.getTransfers().watchdogExpired();
    ASSERT_TRUE (waitFor ([&] { return page.getTransfers().isIdle(); }, 5000));
    EXPECT_EQ (this->shown(), this->asShown ("Operation timed out"));

    memory->setAnsweringTransfers (true);
    // The audition's upload may still be running. The next request waits until it is finished, so
    // the two do not overlap.
    ASSERT_TRUE (waitFor ([&] { return ! trumilState().sequenceSender.isUploading(); }, 5000));
    ASSERT_TRUE (page.handleItemDropped ("TRUMIL SEQ 4", "TOOLBOX SEQ 2"));
    ASSERT_TRUE (waitFor ([&] { return page.getTransfers().isIdle(); }, 5000));
    EXPECT_EQ (*k.toolboxData[2], expected);
    EXPECT_EQ (k.toolboxNames[2], "S20");
}

TEST_F (LibrarianSequenceTransfers, theSequenceAuditionWaitsForTheRunningUpload)
{
    auto& page = *this->page;
    auto& t = trumilState();
    auto& label = header (*tab).label ("SequenceName");
    const auto patchName = header (*tab).label ("PatchName").getText();
    // Bank 2, slot 1 is sequence 2 * 16 + 1 = 33, the place both auditions must be sent to.
    t.currentSequenceBank = 2;
    t.currentSequenceSlot = 1;
    page.localSlotClicked (1, 0);
    EXPECT_EQ (label.getText(), localName (1, 0, 0)) << "the header names the sequence the instrument now plays";
    // Clicked straight after the first with no time for its packets to go out, so this one has to
    // queue.
    page.localSlotClicked (1, 1);
    EXPECT_EQ (label.getText(), localName (1, 0, 0)) << "the second waits for the first upload, and so does its name";
    ASSERT_TRUE (waitFor ([&] { return memory->auditions().size() == 2; }, 5000));
    EXPECT_EQ (memory->auditions(), juce::StringArray ({ "sequence 33", "sequence 33" }));
    // Eleven packets for each of the two and no name entry, since an audition renames nothing in
    // the instrument.
    EXPECT_EQ (memory->transferLog().size(), 22) << "two whole uploads, one after the other";
    EXPECT_EQ (label.getText(), localName (1, 0, 1));
    EXPECT_EQ (header (*tab).label ("PatchName").getText(), patchName);

    // A location the instrument does not have plays nothing and names nothing.
    t.currentSequenceBank = 7;
    page.localSlotClicked (1, 2);
    settle (100);
    EXPECT_EQ (memory->auditions().size(), 2);
    EXPECT_EQ (label.getText(), localName (1, 0, 1));
}
} // namespace
} // namespace korvane::test
