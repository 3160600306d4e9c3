// The Trumil and WS2 tabs with a recording page in every slot and a recording link: what the
// header sends, writes and shows, its numbers, saves and bank-name requests.

#include "TrumilFamilyTabTest.h"

namespace korvane::test
{
using namespace TrumilFamily;

//==============================================================================
TEST_P (TrumilFamilyTabTest, theHeaderSlidersGoToTheLivePageAndTheInstrumentOnItsChannel)
{
    const auto h = header (*t.tab);
    // Channel 10 is 9 in the status byte, so controller messages start with B9; 90 is 5A in hex.
    t.link->channel = 10;
    h.slider ("Volume").setValue (90, juce::sendNotificationSync);
    EXPECT_EQ (t.sentHex(), "B9 07 5A");
    EXPECT_TRUE (t.log.lines.isEmpty()) << "no page follows the volume";

    // One slider edit: the value set and the message it must become.
    struct Case
    {
        TrumilTextSlider* slider;
        int value;
        const char* sent;
    };
    std::vector<Case> cases;
    // The sliders hold positions, which are spread over the controller's range: octave 3 goes out
    // as 96 (60), direction 5 as 105 (69), division 7 as 112 (70) and scale 3 as 48 (30). Note is
    // sent as it is, 64 as 40.
    if (trumil())
        cases = { { &h.textSlider ("ArpOctave"), 3, "B9 3B 60" }, { &h.textSlider ("ArpDirection"), 5, "B9 3C 69" }, { &h.textSlider ("ArpDivision"), 7, "B9 3D 70" } };
    else
        cases = { { &h.textSlider ("Note"), 64, "B9 4F 40" }, { &h.textSlider ("Scale"), 3, "B9 49 30" } };

    for (const auto& c : cases)
    {
        // Log and link are cleared for each slider, so that the comparisons below see one edit
        // alone and would show a second message or another page's line.
        t.log.clear();
        t.link->clear();
        c.slider->setValue (c.value, juce::sendNotificationSync);
        EXPECT_EQ (t.sentHex(), c.sent);
        EXPECT_EQ (joined (t.log.lines), juce::String ("live ") + c.sent) << "the live page alone follows";
    }

    // Without an instrument the Trumil's sliders send nothing; the WS2's still move the host
    // parameters (the link writes nothing without a port).
    t.link->connected = false;
    // The last slider's message is still in the list and would spoil the count.
    t.link->clear();
    h.slider ("Volume").setValue (50, juce::sendNotificationSync);
    EXPECT_EQ (t.link->sent.size(), trumil() ? 0u : 1u);
}

TEST_P (TrumilFamilyTabTest, aHeaderEditLeavesItsControlAsChosenAndOnlyTheInstrumentMovesIt)
{
    const auto h = header (*t.tab);
    // The Trumil's last direction goes out as 105, which the instrument's own 105 shows as the
    // one before it.
    auto& slider = trumil() ? h.textSlider ("ArpDirection") : h.textSlider ("Scale");
    // Controller 60 is the direction and 73 the scale. Trumil position 5 is expected to come back
    // as 4, while the scale's position 3 comes back unchanged.
    const int chosen = trumil() ? 5 : 3, controller = trumil() ? 60 : 73, reported = trumil() ? 4 : 3;
    slider.setValue (chosen, juce::sendNotificationSync);
    EXPECT_EQ ((int) slider.getValue(), chosen);
    EXPECT_EQ (slider.getValueLabel().getText(), slider.getValueNames()[chosen]);
    // The very value that went out is fed back as the instrument's, so a difference in the slider
    // can come only from how a report is read. The checks before this show that the edit alone did
    // not move the slider.
    const int sent = t.link->sent.back().message.getControllerValue();
    t.receive (cc (controller, sent));
    EXPECT_EQ ((int) slider.getValue(), reported);
    EXPECT_EQ (slider.getValueLabel().getText(), slider.getValueNames()[reported]);

    // A toggle goes through the pages' path (the live page has its copy) and its page follows
    // the edit and the instrument alike; the instrument's value sends nothing back.
    t.log.clear();
    t.click (C::lfo2SyncButton);
    // Only the link is cleared here, not the log: the click's message is out of the way for the
    // last check, while its two log lines stay for the joined comparison.
    t.link->clear();
    // Controller 54 is 36 in hex. The second 0 changes nothing in the header, yet must reach the
    // page again, which is why "off" is expected twice.
    t.receive (cc (54, 0));
    t.receive (cc (54, 0));
    EXPECT_FALSE (h.button ("Lfo2Sync").getToggleState());
    EXPECT_EQ (joined (t.log.lines), "live B0 36 7F, lfo2 clock sync on, lfo2 clock sync off, lfo2 clock sync off")
        << "every value of the instrument is shown, also the one the header holds";
    EXPECT_TRUE (t.link->sent.empty());
}

TEST_P (TrumilFamilyTabTest, headerButtonsSendThroughThePathWithTheHeadersCode)
{
    const int model = GetParam().code;
    const auto maker = [&] (const char* rest) { return "F0 00 21 07 " + juce::String::toHexString (model).toUpperCase() + " " + rest; };
    // forModel 0 stands for both models, otherwise it is the one model code the row applies to. An
    // empty page text means that the log is not checked for that row.
    struct Case
    {
        int forModel;
        Control control;
        juce::String sent;
        const char* page;
    } cases[] = {
        { 0, C::lfo1SyncButton, "B0 34 7F", "lfo1 clock sync on" },
        { 0, C::lfo1SyncButton, "B0 34 00", "lfo1 clock sync off" },
        { 0, C::delaySyncButton, "B0 37 7F", "fx delay sync on" },
        { 0, C::arpButton, "B0 3A 7F", "" },
        { 0, C::sustainButton, "B0 40 7F", "" },
        { 0, C::initButton, maker ("1C 00 F7"), "" },
        { 0, C::randomButton, maker ("64 00 F7"), "" },
        { 120, C::clearSequenceButton, maker ("1C 01 F7"), "" },
        { 104, C::programButton, maker ("1A 01 F7"), "" },
    };

    // The rows share one tab and run in order, so toggles keep their state between them: the first
    // row turns the lfo1 sync on, and the second expects off from the same click.
    for (const auto& c : cases)
    {
        if (c.forModel != 0 && c.forModel != model)
            continue;
        t.log.clear();
        t.link->clear();
        t.click (c.control);
        ASSERT_EQ (t.link->sent.size(), 1u) << (int) c.control;
        EXPECT_EQ (toHex (t.link->sent[0].message), c.sent);
        EXPECT_EQ (t.link->sent[0].senderCode, Sender::header);
        if (*c.page != 0)
        {
            EXPECT_TRUE (t.log.lines.contains (c.page)) << joined (t.log.lines);
        }
    }
    // Random is a one-shot command, so its button must not stay down after the click.
    EXPECT_FALSE (header (*t.tab).button ("Rand").getToggleState());
    // None of these buttons may use the direct path, which is the one for selections and saves.
    EXPECT_TRUE (t.link->direct.empty());
}

TEST_P (TrumilFamilyTabTest, steppingWritesTheNewNumberDirectlyAndWrapsAtBothEnds)
{
    auto& s = t.state();
    const auto& patches = t.model.patches;
    const int last = patches.count - 1;

    // Starts on the last patch, with the number split into bank and program: 127 with 16 to a bank
    // is bank 7, program 15, and 63 with 8 to a bank is bank 7, program 7.
    s.currentBank = last / patches.perBank;
    s.currentProgram = last % patches.perBank;
    t.click (C::patchUpButton);
    EXPECT_EQ (t.directHex(), "C0 00");
    // The state moves with the click itself, without waiting for an answer, so the next step
    // counts from the new number.
    EXPECT_EQ (s.currentBank * patches.perBank + s.currentProgram, 0);

    t.link->clear();
    t.click (C::patchDownButton);
    EXPECT_EQ (t.directHex(), "C0 " + juce::String::toHexString (last).toUpperCase());
    EXPECT_EQ (s.currentBank, last / patches.perBank);
    EXPECT_EQ (s.currentProgram, last % patches.perBank);
    EXPECT_TRUE (t.link->sent.empty()) << "a selection passes by the send path";
    EXPECT_EQ (header (*t.tab).label ("PatchNumber").getText(), "000") << "the label waits for the report";

    if (trumil())
    {
        t.click (C::sequenceModeButton);
        auto* seq = t.trumilState();
        // Bank 3, slot 15 is the last sequence: 3 * 16 + 15 = 63, or 3F. A sequence is selected
        // with controller 0, so stepping up wraps to B0 00 00 and stepping down again gives B0 00
        // 3F.
        seq->currentSequenceBank = 3;
        seq->currentSequenceSlot = 15;
        t.link->clear();
        t.click (C::sequenceUpButton);
        EXPECT_EQ (t.directHex(), "B0 00 00");
        t.link->clear();
        t.click (C::sequenceDownButton);
        EXPECT_EQ (t.directHex(), "B0 00 3F");
        EXPECT_EQ (seq->currentSequenceBank, 3);
        EXPECT_EQ (seq->currentSequenceSlot, 15);
    }

    // Without an instrument nothing moves.
    t.link->connected = false;
    t.link->clear();
    t.click (C::patchUpButton);
    EXPECT_TRUE (t.link->direct.empty());
}

TEST_P (TrumilFamilyTabTest, saveModeChoosesATargetRenumbersDefaultNamesAndWritesTheSave)
{
    const auto h = header (*t.tab);
    const int model = GetParam().code;
    // The report below carries the name for program 5, so the state and the header agree before
    // save mode is entered.
    t.state().currentBank = 0;
    t.state().currentProgram = 5;
    t.receive (t.sysEx ({ 0x03, 0x05, 0x00, 'I', 'n', 'i', 't', ' ', 'P', 'a', 't', 'c', 'h', ' ', '0', '0', '5' }));

    t.click (C::saveButton);
    EXPECT_TRUE (t.tab->getHeader().getNumbers().isInSaveMode());
    EXPECT_TRUE (h.button ("Exit").isVisible());
    // The librarian page is disabled while a target is being chosen; both ways out of save mode
    // undo this, and the save below checks it.
    EXPECT_FALSE (t.tab->getPage (PageSlot::librarian)->isEnabled());

    t.link->clear();
    t.click (C::patchUpButton);
    EXPECT_EQ (h.label ("PatchNumber").getText(), "006");
    // The name still has the default form with its number, so it follows the target from 005 to
    // 006.
    EXPECT_EQ (h.label ("PatchName").getText(), "Init Patch 006");
    EXPECT_TRUE (t.link->direct.empty() && t.link->sent.empty()) << "choosing sends nothing";

    t.log.clear();
    t.click (C::saveButton);
    // Behind the model come the save command 08, a fixed 41, the target 06 and then the name in
    // ASCII, here "Init Patch 006".
    EXPECT_EQ (t.directHex(), "F0 00 21 07 " + juce::String::toHexString (model).toUpperCase() + " 08 41 06 49 6E 69 74 20 50 61 74 63 68 20 30 30 36 F7");
    EXPECT_TRUE (t.log.lines.contains ("librarian highlight patch"));
    EXPECT_TRUE (t.tab->getPage (PageSlot::librarian)->isEnabled());
    EXPECT_FALSE (h.button ("Exit").isVisible());

    // EXIT leaves without a save and shows the instrument's patch again.
    t.state().currentBank = 2;
    t.state().currentProgram = 3;
    t.state().currentPatchName = "Organ";
    t.click (C::saveButton);
    // Moves the target away from the current patch, so that EXIT has something to restore.
    t.click (C::patchDownButton);
    t.link->clear();
    t.click (C::exitButton);
    EXPECT_TRUE (t.link->direct.empty());
    EXPECT_FALSE (h.button ("Save").getToggleState());
    EXPECT_EQ (h.label ("PatchName").getText(), "Organ");
    EXPECT_EQ (h.label ("PatchNumber").getText(), trumil() ? "035" : "019");

    // At either end the target wraps; a name that is not a default one stays.
    t.state().currentBank = 0;
    t.state().currentProgram = 0;
    t.click (C::saveButton);
    t.click (C::patchDownButton);
    EXPECT_EQ (h.label ("PatchNumber").getText(), trumil() ? "127" : "063");
    EXPECT_EQ (h.label ("PatchName").getText(), "Organ");
    t.click (C::patchUpButton);
    EXPECT_EQ (h.label ("PatchNumber").getText(), "000");
    t.click (C::exitButton);
}

TEST_P (TrumilFamilyTabTest, aSavedNameKeepsSixteenCharactersOfTheInstrumentsSet)
{
    const auto h = header (*t.tab);
    t.click (C::saveButton);

    // A typed name keeps its first sixteen characters, however long.
    h.label ("PatchName").setText (juce::String::repeatedString ("n", 150), juce::sendNotificationSync);
    // Both the stored name and the label are cut at once, before any save is written.
    EXPECT_EQ (t.tab->getHeader().getNumbers().getEditedName().length(), 16);
    EXPECT_EQ (h.label ("PatchName").getText().length(), 16);

    // The é and the delete character are in neither model's set and are dropped, while the space
    // between them stays: "Caf Lead$" is left, and the Trumil drops the dollar sign as well.
    h.label ("PatchName").setText (juce::String::fromUTF8 ("Caf\xc3\xa9 \x7f"
                                                           "Lead$"),
                                   juce::sendNotificationSync);
    t.link->clear();
    t.click (C::saveButton);
    ASSERT_EQ (t.link->direct.size(), 1u);
    const auto& save = t.link->direct[0];
    // Between F0 and F7 a SysEx message may hold only seven-bit data; a byte of 80 or more would
    // be read as a status byte and break the message off.
    for (int i = 1; i < save.getRawDataSize() - 1; ++i)
        EXPECT_LT (save.getRawData()[i], 0x80) << i;
    // The name starts at byte 8, behind F0, three maker bytes, the model, the command, 41 and the
    // target. Taking 9 from the size leaves out those eight bytes and the closing F7.
    const auto name = juce::String ((const char*) save.getRawData() + 8, (size_t) save.getRawDataSize() - 9);
    // The Trumil's set has no dollar sign; the WS2 takes printable ASCII.
    EXPECT_EQ (name, trumil() ? "Caf Lead" : "Caf Lead$");
    EXPECT_EQ (h.label ("PatchName").getText(), name) << "the label shows what the instrument was given";
}

TEST_P (TrumilFamilyTabTest, bankNamesAreRequestedOnceOnFirstUseAndTheMarkIsWatched)
{
    const int model = GetParam().code;
    t.click (C::patchNameButton);
    EXPECT_TRUE (t.tab->isLibrarianShown());
    EXPECT_EQ (t.sentHex(), "F0 00 21 07 " + juce::String::toHexString (model).toUpperCase() + " 07 00 F7");
    ASSERT_EQ (t.link->sent.size(), 1u);
    // The request bears the librarian's sender code although a header button caused it.
    EXPECT_EQ (t.link->sent[0].senderCode, Sender::librarian);
    EXPECT_TRUE (t.log.lines.contains ("librarian local patch names"));
    EXPECT_TRUE (t.state().presetRequestPending);

    t.link->clear();
    t.log.clear();
    t.click (C::editorButton);
    t.click (C::patchNameButton);
    // Choosing the patch half is another way to the patch names, and it must not ask for them
    // again either.
    if (trumil())
        t.click (C::patchModeButton);
    EXPECT_TRUE (t.link->sent.empty()) << "the names of bank 0 are asked for once";
    EXPECT_FALSE (t.log.lines.contains ("librarian local patch names"));

    // The librarian's own requests are watched too; a mark left raised is lowered after the
    // watchdog's time, and the header follows the instrument again.
    t.tab->requestPatchBankNames (200);
    // Bank 200 is beyond the range and goes out as 7, the last bank of both models.
    EXPECT_EQ (t.sentHex(), "F0 00 21 07 " + juce::String::toHexString (model).toUpperCase() + (trumil() ? " 07 07 F7" : " 07 07 F7"));
    // Sent while the mark is raised: a name report then counts as part of the listing and must not
    // change the header.
    t.receive (t.sysEx ({ 0x03, 0x01, 0x00, 'Q' }));
    EXPECT_NE (header (*t.tab).label ("PatchName").getText(), "Q");
    auto& watchdog = t.tab->getHeader().getNumbers().getNameRequest (false);
    EXPECT_TRUE (watchdog.isWatching());
    // Runs the end of the watchdog's time by hand. The same report is then sent again and is
    // shown, so it was the mark alone that held it back.
    watchdog.timerCallback();
    EXPECT_FALSE (t.state().presetRequestPending);
    t.receive (t.sysEx ({ 0x03, 0x01, 0x00, 'Q' }));
    EXPECT_EQ (header (*t.tab).label ("PatchName").getText(), "Q");

    if (trumil())
    {
        t.link->clear();
        // The sequence half is entered twice with the patch half in between, and one request for
        // its names must be all that is sent. Its watchdog is a separate one, fetched with true,
        // and lowers the sequence mark.
        t.click (C::sequenceModeButton);
        t.click (C::patchModeButton);
        t.click (C::sequenceModeButton);
        EXPECT_EQ (t.sentHex(), "F0 00 21 07 78 12 00 F7");
        EXPECT_TRUE (t.trumilState()->sequenceRequestPending);
        t.tab->getHeader().getNumbers().getNameRequest (true).timerCallback();
        EXPECT_FALSE (t.trumilState()->sequenceRequestPending);
    }
}

TEST_P (TrumilFamilyTabTest, choosingTheSequenceHalfAsksForSequenceNamesAlone)
{
    // Only the Trumil has a sequence half; for the WS2 the test passes without checking.
    if (! trumil())
        return;

    // SEQ turns PATCH off: the patch half must not act on that.
    t.click (C::sequenceModeButton);
    // The comparison covers all that was sent, so a request for patch names, command 07, would
    // make it fail.
    EXPECT_EQ (t.sentHex(), "F0 00 21 07 78 12 00 F7");
    EXPECT_EQ (joined (t.log.of ("librarian")), "local sequence names");
    EXPECT_TRUE (t.tab->showsSequenceHalf());
    // A raised mark here would make the header ignore patch names for a listing that was not asked
    // for.
    EXPECT_FALSE (t.state().presetRequestPending);
}
} // namespace korvane::test
