// The header strip of the real Zarnel8, Ostral8 and Ostral5 tabs, through the real window,
// processor and device manager, against the simulated instruments: what each control sends and
// by which way, typed and tapped tempo (on an injected clock), patch stepping over the model's
// banks, save mode with the patch store, the firmware report and the update prompt.

#include "TwinSynthTabTestSupport.h"
#include "core/ModelTable.h"
#include "core/devices/TwinSynthDevice.h"
#include "support/StdoutCapture.h"
#include "support/sim/InstrumentDumps.h"

namespace korvane::test
{
namespace
{
using S = TwinSynth::PanelSlot;

// Drives the header strip of the three twin tabs through the real window and compares the bytes
// that reach a simulated instrument. connect() must run first: it adds the model on the channel
// below, opens the tab, puts the tap tempo on the clock in now and discards the connection's
// traffic. Tests then act on the controls and read the result with heard(), which also empties the
// instrument's list, so consecutive steps do not mix. Messages handed to host parameters are
// recorded separately by the processor, which shows which way a control sends. State flows back
// through reportPatch() or a message fed to the tab.
constexpr int stripChannel = 5; // every channel message reaches the instrument as Bx with x = 4

class HeaderStripEndToEnd : public ModelTabFixture, public ::testing::WithParamInterface<TwinModel>
{
protected:
    // The layout helper is a singleton shared by the whole test program, so its arrangement is put
    // back to normal for the tests that follow.
    ~HeaderStripEndToEnd() override { WexenAppLayoutHelper::getInstance()->compactLayout = false; }

    int model() const { return GetParam().code; }
    juce::String mc() const { return juce::String::toHexString (model()).paddedLeft ('0', 2).toUpperCase(); }
    int banks() const { return ModelTable::get (model()).patchBanks; }

    void connect()
    {
        // The model has to exist before connectTab() can find an instrument to open a tab for.
        addModel (model(), stripChannel);
        // The header's own SysEx: store, init, transport, random.
        acceptCommands ({ 0x08, 0x1c, 0x24, 0x64 });
        tab = connectTab<TwinSynthTab>();
        ASSERT_NE (tab, nullptr);
        // The lambda reads now at every tap, so a test moves time by assigning to it and tap
        // intervals are exact however slowly the machine runs.
        tab->getHeader().getTapTempo().setClock ([this] { return now; });
        forget();
    }

    // Settles before clearing, so that messages still on their way are dropped too and do not turn
    // up in the next heard().
    void forget()
    {
        settle (20);
        synth->clearReceived();
        processor->parameterUpdates.clear();
    }

    TwinSynthDevice& object() { return *device()->getTwinSynthDevice(); }
    // Built afresh from the tab on each call, so it needs connect() to have set tab.
    TwinHeaderControls header() const { return TwinHeaderControls (*tab); }

    /** What the instrument heard since the last look, once at least `count` messages are in. */
    juce::StringArray heard (int count)
    {
        // With a count of 0 this returns at once, and the pause that follows is what shows that
        // nothing was sent. With a higher count the pause catches surplus messages, which then
        // make the comparison fail.
        waitFor ([&] { return synth->received().size() >= count; }, 1000);
        settle (30); // nothing more follows
        juce::StringArray hex;
        for (const auto& m : synth->received())
            hex.add (toHex (m));
        synth->clearReceived();
        return hex;
    }

    void click (juce::Button& button)
    {
        button.triggerClick();
        pumpFor (5);
    }

    /** The instrument reports its current patch (command 3) and the header shows it. */
    void reportPatch (int bank, int program, const juce::String& name)
    {
        InstrumentContent c;
        c.modelCode = model();
        c.bank = bank;
        c.program = program;
        c.patchName = name;
        synth->send (c.patchReport());
        // Waits for the label and the device object alike, because the tests go on to use both:
        // the label for what is shown, the object for where "+" and "-" start from.
        ASSERT_TRUE (waitFor ([&] { return header().presetNameLabel.getText() == name && object().currentProgram == program; }));
        forget();
    }

    juce::StringArray nrpn (int valueLsb) const
    {
        // Controllers 99 and 98 (hex 63 and 62) select the parameter, then 38 (hex 26) carries the
        // value's low part and 6 its high part, which stays 0. The selection has to come first,
        // since data entry applies to the parameter last selected.
        return { "B4 63 24", "B4 62 03", "B4 26 " + juce::String::toHexString (valueLsb).paddedLeft ('0', 2).toUpperCase(),
                 "B4 06 00" };
    }

    TwinSynthTab* tab = nullptr;
    // Starts well above zero, which leaves room for a run's first tap to lie at a plausible time.
    juce::uint32 now = 100000;
};

TEST_P (HeaderStripEndToEnd, eachControlSendsItsBytesByItsOwnWay)
{
    connect();
    auto h = header();
    auto sysEx = [&] (const juce::String& body) { return "F0 00 21 07 " + mc() + " " + body + " F7"; };

    struct Case
    {
        const char* what;
        std::function<void()> act;
        juce::StringArray bytes;
        /** The messages the host parameters were handed (source 2, number 0), in hex. */
        juce::StringArray hostUpdates;
    };
    // The cases run in order on one header and build on each other: "play off" is the second click
    // on the button that "play on" switched on. A linked value n goes out as n - 1, so 100 sends
    // 99 and 1 sends 0, while "Off" sends 127.
    const Case cases[] = {
        { "volume 0", [&] { h.volumeSlider.setValue (0, juce::sendNotificationSync); }, { "B4 07 00" }, { "B4 07 00" } },
        { "volume 1", [&] { h.volumeSlider.setValue (1, juce::sendNotificationSync); }, { "B4 07 01" }, { "B4 07 01" } },
        { "gain 0", [&] { h.patchGainSlider.setValue (0, juce::sendNotificationSync); }, { "B4 77 00" }, { "B4 77 00" } },
        { "gain 64", [&] { h.patchGainSlider.setValue (64, juce::sendNotificationSync); }, { "B4 77 40" }, { "B4 77 40" } },
        { "linked 100", [&] { h.linkedSeqSlider.setValue (100, juce::sendNotificationSync); }, nrpn (99), {} },
        { "linked 1", [&] { h.linkedSeqSlider.setValue (1, juce::sendNotificationSync); }, nrpn (0), {} },
        { "linked off", [&] { h.linkedSeqSlider.setValue (0, juce::sendNotificationSync); }, nrpn (127), {} },
        { "play on", [&] { click (h.playButton); }, { sysEx ("24 01") }, {} },
        { "play off", [&] { click (h.playButton); }, { sysEx ("24 00") }, {} },
        { "record on", [&] { click (h.recordButton); }, { "B4 48 7F" }, { "B4 48 7F" } },
        { "record off", [&] { click (h.recordButton); }, { "B4 48 00" }, { "B4 48 00" } },
        { "init", [&] { click (h.initButton); }, { sysEx ("1C 00") }, { sysEx ("1C 00") } },
        { "rand", [&] { click (h.randButton); }, { sysEx ("64 00") }, { sysEx ("64 00") } },
    };

    for (const auto& c : cases)
    {
        c.act();
        // The expected byte count sets how long to wait, and the comparison covers order as well
        // as content.
        EXPECT_EQ (heard (c.bytes.size()), c.bytes) << c.what;

        juce::StringArray updates;
        // Keeps the updates that came from the header's own sends and leaves out those with
        // another source or number. The linked sequence and the transport are expected to give
        // none.
        for (const auto& u : processor->parameterUpdates)
            if (u.source == 2 && u.number == 0)
                updates.add (toHex (u.message));
        EXPECT_EQ (updates, c.hostUpdates) << c.what;
        processor->parameterUpdates.clear();
    }

    EXPECT_FALSE (h.randButton.getToggleState()) << "Rand ends off after every click";
    EXPECT_FALSE (h.playButton.getToggleState());
}

TEST_P (HeaderStripEndToEnd, theVolumeLabelSaysMutedAtZeroAndTheLinkedSequenceNamesItsValue)
{
    connect();
    auto h = header();

    h.volumeSlider.setValue (0, juce::sendNotificationSync);
    EXPECT_EQ (h.volumeLabel.getText(), "Muted");
    EXPECT_EQ (h.volumeLabel.findColour (juce::Label::textColourId), juce::Colour (0xCFFF473Au));
    // Leaving zero must bring back the text and the look and feel's colour, not just one of them.
    h.volumeSlider.setValue (1, juce::sendNotificationSync);
    EXPECT_EQ (h.volumeLabel.getText(), "Volume");
    EXPECT_EQ (h.volumeLabel.findColour (juce::Label::textColourId), tab->getLookAndFeel().findColour (juce::Label::textColourId));

    // The Ostral8 counts its linked sequences from 1, the Zarnel8 and the Ostral5 from 0.
    const juce::String first = model() == 25 ? "SeqLink: 1" : "SeqLink: 0";
    EXPECT_EQ (h.linkedSeqSlider.getValueNames()[0], "SeqLink: Off");
    // Index 0 is "Off", so the first real sequence sits at index 1, whatever number the model
    // prints for it.
    EXPECT_EQ (h.linkedSeqSlider.getValueNames()[1], first);
}

TEST_P (HeaderStripEndToEnd, aTempoTypedOrSetGoesOutAsCoarseAndFineControllers)
{
    connect();
    auto h = header();

    struct Case
    {
        const char* typed; // null: the slider is moved
        int bpm;
        juce::StringArray bytes;
    };
    // Tempo runs from 40 to 295. The coarse value is half the distance from 40, rounded down, and
    // an odd distance adds a fine value of hex 40: 295 - 40 = 255 gives 127 (hex 7F) and 40. Typed
    // numbers outside the range are clamped. The order matters, as the repeated "120" and the
    // empty text rely on the tempo set just before them.
    const Case cases[] = {
        { nullptr, 121, { "B4 4C 28", "B4 4D 40" } },
        { nullptr, 120, { "B4 4C 28", "B4 4D 00" } },
        { nullptr, 40, { "B4 4C 00", "B4 4D 00" } },
        { nullptr, 41, { "B4 4C 00", "B4 4D 40" } },
        { nullptr, 295, { "B4 4C 7F", "B4 4D 40" } },
        { "120", 120, { "B4 4C 28", "B4 4D 00" } },
        { "120", 120, {} }, // the current tempo: nothing goes out, and it still reads as a tempo
        { "999", 295, { "B4 4C 7F", "B4 4D 40" } },
        { "7", 40, { "B4 4C 00", "B4 4D 00" } },
        { "", 40, {} },
        { "300", 295, { "B4 4C 7F", "B4 4D 40" } },
    };

    for (const auto& c : cases)
    {
        if (c.typed == nullptr)
            h.tempoSlider.setValue (c.bpm, juce::sendNotificationSync);
        else
            h.tempoLabel.setText (c.typed, juce::sendNotificationSync);
        pumpFor (5);

        const juce::String what = c.typed != nullptr ? juce::String ("typed ") + c.typed : juce::String (c.bpm);
        // For the cases without bytes this waits a moment and expects silence.
        EXPECT_EQ (heard (c.bytes.size()), c.bytes) << what;
        EXPECT_EQ (h.tempoSlider.getValue(), c.bpm) << what;
        // The label is rewritten even when nothing was sent, so typed text such as "7" or an empty
        // string never stays on show.
        EXPECT_EQ (h.tempoLabel.getText(), juce::String (c.bpm) + " bpm") << what;
    }
}

TEST_P (HeaderStripEndToEnd, theTempoEditorTakesThreeDigitsAtMost)
{
    connect();
    auto& label = header().tempoLabel;
    label.showEditor();
    auto* editorOfLabel = label.getCurrentTextEditor();
    ASSERT_NE (editorOfLabel, nullptr);

    editorOfLabel->setText ({}, false);
    // Inserting at the caret goes through the editor's input filter, as typing does, while
    // setText() bypasses it. The letter and the point are dropped, then the length limit keeps 123
    // of 12345.
    editorOfLabel->insertTextAtCaret ("1a2.345");
    EXPECT_EQ (editorOfLabel->getText(), "123");
    // True discards the editor's text, so the tempo is left as it was.
    label.hideEditor (true);
}

TEST_P (HeaderStripEndToEnd, tapsAverageTheLastFourTempos)
{
    connect();
    auto h = header();

    struct Case
    {
        const char* what;
        std::vector<int> taps; // ms, on the injected clock
        std::vector<int> tempos; // the tempo after each tap (it starts at 200)
    };
    // A tap adds 60000 / interval to the list and shows the average, rounded down. In the third
    // case 500, 400 and 300 ms give 120, 150 and 200, so 120, 135 and 156; the next 200 replaces
    // the 120, and 550 / 3 gives 183. In the ring case the last four entries are 120, 150, 150 and
    // 200, which average 155. An interval over 1500 ms or of zero counts no tempo, and that tap
    // becomes the start for the next one.
    const Case cases[] = {
        { "the first tap only starts", { 0 }, { 200 } },
        { "500 ms", { 0, 500 }, { 200, 120 } },
        { "500, 400, 300, then 300 overwrites the first", { 0, 500, 900, 1200, 1500 }, { 200, 120, 135, 156, 183 } },
        // Three values fill the list, the next three overwrite them, the seventh is a fourth entry.
        { "the ring", { 0, 500, 1000, 1500, 2000, 2400, 2800, 3100 }, { 200, 120, 120, 120, 120, 130, 140, 155 } },
        { "400 then 410", { 0, 400, 810 }, { 200, 150, 148 } },
        { "100 ms is capped", { 0, 100, 200 }, { 200, 295, 295 } },
        { "exactly 1500 ms", { 0, 1500 }, { 200, 40 } },
        { "1501 ms starts again", { 0, 1501, 2001 }, { 200, 200, 120 } },
        { "1600 ms starts again", { 0, 1600 }, { 200, 200 } },
        { "the same millisecond twice", { 0, 0, 500 }, { 200, 200, 120 } },
    };

    for (const auto& c : cases)
    {
        // A fresh run: the timer has ended the last one, long ago.
        tab->getHeader().getTapTempo().endRun();
        // The jump is far beyond 1500 ms, so the first tap of a case cannot pair with the last tap
        // of the one before.
        now += 100000;
        // Set silently: 200 is a marker that shows whether a tap changed the tempo, and no message
        // goes out for it.
        h.tempoSlider.setValue (200, juce::dontSendNotification);
        const auto start = now;

        for (size_t i = 0; i < c.taps.size(); ++i)
        {
            now = start + (juce::uint32) c.taps[i];
            click (h.tapButton);
            pumpFor (5);
            EXPECT_EQ (h.tempoSlider.getValue(), c.tempos[i]) << c.what << ", tap " << i;
        }
    }
    forget();

    // A counted tap sends what the slider sends; the timer runs from it.
    tab->getHeader().getTapTempo().endRun();
    now += 100000;
    click (h.tapButton);
    EXPECT_FALSE (tab->getHeader().getTapTempo().getRunTimer().isTimerRunning()) << "a tap that only starts touches no timer";
    now += 400;
    click (h.tapButton);
    // 400 ms is 150 bpm: (150 - 40) / 2 = 55, hex 37, with nothing left for the fine value.
    EXPECT_EQ (heard (2), (juce::StringArray{ "B4 4C 37", "B4 4D 00" }));
    EXPECT_EQ (h.tempoLabel.getText(), "150 bpm");
    EXPECT_TRUE (tab->getHeader().getTapTempo().getRunTimer().isTimerRunning());
    // Longer than the 1500 ms that still count as one run, so the timer cannot cut a run short
    // between two valid taps.
    EXPECT_EQ (tab->getHeader().getTapTempo().getRunTimer().getTimerInterval(), 2000);
}

TEST_P (HeaderStripEndToEnd, twoSecondsAfterTheLastCountedTapTheNextRunAveragesOnlyItsOwnTaps)
{
    connect();
    auto& tapper = tab->getHeader().getTapTempo();
    // Three taps make two intervals, so the list holds two tempos of 120.
    for (int t : { 0, 500, 1000 })
    {
        now = 100000 + (juce::uint32) t;
        click (header().tapButton);
    }
    ASSERT_EQ (tapper.getTempos().size(), 2);

    // The real timer, 2000 ms after the last counted tap.
    ASSERT_TRUE (pumpUntil ([&] { return ! tapper.getRunTimer().isTimerRunning(); }, 3000));
    EXPECT_TRUE (tapper.getTempos().isEmpty());
    EXPECT_EQ (tapper.getRingPosition(), 0);

    // The injected clock stood still while the real timer ran, so it is moved on by hand to match
    // the pause.
    now += 2000;
    click (header().tapButton); // only starts
    now += 400;
    click (header().tapButton);
    // Had the two old values of 120 stayed in the list, the average would be (120 + 120 + 150) / 3
    // = 130.
    EXPECT_EQ (header().tempoSlider.getValue(), 150);
}

TEST_P (HeaderStripEndToEnd, plusAndMinusSelectTheNextAndPreviousPatchOverTheModelsBanks)
{
    connect();

    struct Case
    {
        int model; // 0: every model
        int bank, program, direction;
        int toBank, toProgram;
    };
    // Programs run from 0 to 99 and carry into the bank at either end, and the banks wrap around.
    // From bank 0, program 0, "-" leads to program 99 of the last bank, which is 4 or, on the
    // Ostral5, 2.
    const Case cases[] = {
        { 0, 2, 50, +1, 2, 51 },
        { 0, 1, 0, -1, 0, 99 },
        { 0, 0, 0, -1, -1, 99 }, // -1: the model's last bank
        { 0, -1, 99, +1, 0, 0 },
        { 0, 1, 99, +1, 2, 0 },
        { 26, 4, 10, +1, 2, 11 }, // an Ostral5 bank past its three steps from its last one
        { 24, 3, 99, +1, 4, 0 },
    };

    for (const auto& c : cases)
    {
        if (c.model != 0 && c.model != model())
            continue;

        const int last = banks() - 1;
        // The position is written into the device object directly, which allows starting points
        // that no report would be needed for, such as bank 4 on the Ostral5.
        object().currentBank = c.bank < 0 ? last : c.bank;
        object().currentProgram = c.program;
        click (c.direction > 0 ? header().plusButton : header().minusButton);

        const int toBank = c.toBank < 0 ? last : c.toBank;
        auto hex = [] (int v) { return juce::String::toHexString (v).paddedLeft ('0', 2).toUpperCase(); };
        // Bank select goes before the program change, because a MIDI bank takes effect with the
        // program change after it. Bank 2, program 51 becomes B4 00 02 and C4 33.
        EXPECT_EQ (heard (2), (juce::StringArray{ "B4 00 " + hex (toBank), "C4 " + hex (c.toProgram) }))
            << c.bank << " " << c.program << " " << c.direction;
        EXPECT_TRUE (processor->parameterUpdates.empty()) << "straight to the instrument";
    }
    EXPECT_EQ (header().presetNumberLabel.getText(), "000") << "the labels wait for the instrument's report";
}

TEST_P (HeaderStripEndToEnd, saveModeMovesTheSlotRenumbersDefaultNamesAndStoresOnTheInstrument)
{
    connect();
    auto h = header();
    auto* preset = tab->getPanel (S::preset);
    ASSERT_NE (preset, nullptr);
    reportPatch (1, 99, "Init Patch 199");

    click (h.saveButton);
    EXPECT_TRUE (tab->getHeader().isInSaveMode());
    EXPECT_TRUE (h.exitButton.isVisible());
    // The preset panel is locked during save mode, so another patch cannot be picked there while a
    // slot is being chosen.
    EXPECT_FALSE (preset->isEnabled());
    bool intercepts = false, children = false;
    // The button over the name takes clicks only in save mode, which is when the name may be
    // edited.
    h.presetNameButton.getInterceptsMouseClicks (intercepts, children);
    EXPECT_TRUE (intercepts);

    struct Move
    {
        int direction;
        const char* number;
        const char* name;
    };
    // The slot number carries the bank digit, but a default name is renumbered with the program
    // alone: slot 200 becomes "Init Patch 000" and slot 199 "Init Patch 099".
    const Move moves[] = { { +1, "200", "Init Patch 000" }, { -1, "199", "Init Patch 099" }, { -1, "198", "Init Patch 098" } };
    for (const auto& m : moves)
    {
        click (m.direction > 0 ? h.plusButton : h.minusButton);
        EXPECT_EQ (h.presetNumberLabel.getText(), m.number);
        EXPECT_EQ (h.presetNameLabel.getText(), m.name);
    }

    // A typed name keeps the characters the instrument takes, 16 of them at most.
    h.presetNameLabel.setText (juce::CharPointer_UTF8 ("Cr\xc3\xa8me Br\xc3\xbbl\xc3\xa9"
                                                       "e Pad Layer"),
                               juce::sendNotificationSync);
    // The three accented letters are dropped first and the rest is then cut to 16 characters, so
    // "Layer" keeps two letters.
    EXPECT_EQ (h.presetNameLabel.getText(), "Crme Brle Pad La");
    EXPECT_EQ (heard (0), juce::StringArray()) << "save mode moves send nothing";

    click (h.saveButton);
    // After the command 08 41 come the bank 01, the program 62 (98 in decimal) and the 16 name
    // characters as ASCII.
    EXPECT_EQ (heard (1), (juce::StringArray{ "F0 00 21 07 " + mc() + " 08 41 01 62 43 72 6D 65 20 42 72 6C 65 20 50 61 64 20 4C 61 F7" }));
    EXPECT_FALSE (tab->getHeader().isInSaveMode());
    EXPECT_FALSE (h.exitButton.isVisible());
    EXPECT_TRUE (preset->isEnabled());
    h.presetNameButton.getInterceptsMouseClicks (intercepts, children);
    EXPECT_FALSE (intercepts);
    EXPECT_EQ (h.presetNumberLabel.getText(), "198") << "the stored slot shows until the instrument reports";
    EXPECT_EQ (h.presetNameLabel.getText(), "Crme Brle Pad La");
}

TEST_P (HeaderStripEndToEnd, theSaveSlotWrapsOverTheModelsBanksAndExitRestoresTheInstrumentsPatch)
{
    connect();
    auto h = header();
    // "499" for five banks, "299" for three.
    const juce::String lastSlot = juce::String (banks() - 1) + "99";
    reportPatch (0, 0, "Bass");

    click (h.saveButton);
    click (h.minusButton);
    EXPECT_EQ (h.presetNumberLabel.getText(), lastSlot);
    EXPECT_EQ (h.presetNameLabel.getText(), "Bass") << "a name of its own is not renumbered";
    click (h.plusButton);
    EXPECT_EQ (h.presetNumberLabel.getText(), "000");
    // Moves the slot and changes the name, so that leaving has both to restore.
    click (h.plusButton);
    h.presetNameLabel.setText ("Other", juce::sendNotificationSync);

    click (h.exitButton);
    EXPECT_EQ (heard (0), juce::StringArray());
    EXPECT_FALSE (h.saveButton.getToggleState());
    EXPECT_FALSE (tab->getHeader().isInSaveMode());
    EXPECT_FALSE (h.exitButton.isVisible());
    EXPECT_EQ (h.presetNumberLabel.getText(), "000");
    EXPECT_EQ (h.presetNameLabel.getText(), "Bass");
    EXPECT_TRUE (tab->getPanel (S::preset)->isEnabled());

    // Outside save mode "+" selects the instrument's next patch again.
    click (h.plusButton);
    // The step starts from the instrument's patch 000 and not from the slot last shown in save
    // mode, so it selects program 1.
    EXPECT_EQ (heard (2), (juce::StringArray{ "B4 00 00", "C4 01" }));

    // Store with a short name: zero bytes fill it to 16.
    reportPatch (2, 5, "Init Patch 205");
    click (h.saveButton);
    h.presetNameLabel.setText ("Bass", juce::sendNotificationSync);
    click (h.saveButton);
    // Bank 2, program 5, the four letters and twelve zero bytes: the name field has a fixed length
    // of 16.
    EXPECT_EQ (heard (1), (juce::StringArray{ "F0 00 21 07 " + mc() + " 08 41 02 05 42 61 73 73 00 00 00 00 00 00 00 00 00 00 00 00 F7" }));
}

TEST_P (HeaderStripEndToEnd, onlyTheOstral8RenumbersADefaultNameInsideAnotherName)
{
    connect();
    auto h = header();
    reportPatch (0, 4, "A Init Patch 004");

    click (h.saveButton);
    click (h.plusButton);
    // The slot moves from 004 to 005 on all models. The Ostral8 finds the default name anywhere in
    // the text, while the others leave a name that merely contains it alone.
    EXPECT_EQ (h.presetNameLabel.getText(), model() == 25 ? "A Init Patch 005" : "A Init Patch 004");
    click (h.exitButton);
}

TEST_P (HeaderStripEndToEnd, aNameTheInstrumentReportsWhileANameIsTypedWaitsUntilTheEditEnds)
{
    connect();
    auto h = header();
    reportPatch (0, 7, "Seed");
    click (h.saveButton);

    struct Case
    {
        const char* ending;
        std::function<void (juce::TextEditor&)> end;
        const char* shownAfter;
    };
    // Enter and a lost focus accept the typed text, which then wins over the held report. Escape
    // gives the typed text up, so the name reported in the meantime appears, not the "Seed" from
    // before the edit.
    const Case cases[] = {
        { "Enter", [] (juce::TextEditor& e) { e.keyPressed (juce::KeyPress (juce::KeyPress::returnKey)); }, "Typed" },
        { "Escape", [] (juce::TextEditor& e) { e.keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)); }, "Lead" },
        { "focus lost",
          [&] (juce::TextEditor& e) { static_cast<juce::Component&> (e).focusLost (juce::Component::focusChangedDirectly); },
          "Typed" },
    };
    for (const auto& c : cases)
    {
        // Puts the same starting name back without a notification, so a case does not inherit the
        // outcome of the one before.
        h.presetNameLabel.setText ("Seed", juce::dontSendNotification);
        h.presetNameLabel.showEditor();
        auto* editor = h.presetNameLabel.getCurrentTextEditor();
        ASSERT_NE (editor, nullptr);
        // Typed without a change message: a label whose editor reports a change while the
        // window lacks the keyboard focus (as a test window on a shared display may) takes the
        // text as if Enter were pressed.
        editor->setText ("Typed", false);

        // Fed straight to the tab rather than through the instrument, so the report is handled
        // while the editor is certainly still open.
        tab->handleIncomingMidiMessage (makerMessage (model(), 3, { 0, 7, 0, 'L', 'e', 'a', 'd' }), 0);
        ASSERT_TRUE (h.presetNameLabel.isBeingEdited()) << c.ending << ": the report does not end the edit";
        EXPECT_EQ (editor->getText(), "Typed") << c.ending;

        c.end (*editor);
        // The editor hands Enter and Escape on through the message queue.
        EXPECT_TRUE (waitFor ([&] { return ! h.presetNameLabel.isBeingEdited(); }, 10000)) << c.ending;
        EXPECT_EQ (h.presetNameLabel.getText(), c.shownAfter) << c.ending;
        // The name kept for storing must follow the label; otherwise the instrument would receive
        // a different name from the one on show.
        EXPECT_EQ (tab->getHeader().getPendingPatchName(), c.shownAfter) << c.ending << ": what a store would write";
    }

    // With no edit open a report shows at once.
    tab->handleIncomingMidiMessage (makerMessage (model(), 3, { 0, 7, 0, 'P', 'a', 'd' }), 0);
    EXPECT_EQ (h.presetNameLabel.getText(), "Pad");
    click (h.exitButton);
}

TEST_P (HeaderStripEndToEnd, anInstrumentNameAbove127IsStoredBackAsSevenBitBytes)
{
    connect();
    auto h = header();
    reportPatch (0, 7, "Seed");

    // The instrument's name report carries Latin-1 bytes (é, Ö, ÿ); the header shows them.
    tab->handleIncomingMidiMessage (makerMessage (model(), 3, { 0, 7, 0, 'C', 'a', 'f', 0xe9, ' ', 0xd6, 'l', 0xff }), 0);
    ASSERT_EQ (h.presetNameLabel.getText(), juce::String (juce::CharPointer_UTF8 ("Caf\xc3\xa9 \xc3\x96l\xc3\xbf")));

    click (h.saveButton);
    // The first press enters save mode and the second stores at once, with the name as reported
    // and no edit in between.
    click (h.saveButton);
    const auto stored = heard (1);
    ASSERT_EQ (stored.size(), 1);
    // SysEx data bytes must stay below 128, so é, Ö and ÿ are left out instead of being replaced.
    // "Caf l" remains, five bytes, and eleven zeros fill the field to 16.
    EXPECT_EQ (stored[0], "F0 00 21 07 " + mc() + " 08 41 00 07 43 61 66 20 6C 00 00 00 00 00 00 00 00 00 00 00 F7");
}

TEST_P (HeaderStripEndToEnd, theInstrumentsFirmwareReportPrintsTheStatusLineAndThePromptAnswersGiveTheTabBack)
{
    connect();

    {
        StdoutCapture out;
        InstrumentContent c;
        c.modelCode = model();
        c.firmwareMajor = 3;
        c.firmwareMinor = 1;
        synth->send (c.firmwareReport());
        // Waits for the first half of the line, since the report arrives asynchronously; the full
        // text is compared afterwards.
        ASSERT_TRUE (waitFor ([&] { return out.text().contains ("Current Version: 3.1"); }));
        EXPECT_TRUE (out.text().contains ("Current Version: 3.1 latestVersion:  0\n"));
    }

    for (int answer : { 0, 1 }) // "Update", then "Later"
    {
        // Called directly for each round, as the previous answer has already closed the prompt and
        // unlocked the tab.
        tab->showFirmwareVersion ("3.0", "3.1", true);
        EXPECT_FALSE (tab->isEnabled());
        ASSERT_NE (editor->getAlertWindow(), nullptr);
        auto& alert = *editor->getAlertWindow();
        // The window shows the title in capitals, and the button texts are compared in capitals
        // too, so their own case does not matter.
        EXPECT_EQ (alert.getTitleLabel().getText(), "UPDATE RECOMMENDED");
        EXPECT_EQ (alert.getMessageLabel().getText(), juce::String ("Please update ") + ModelTable::get (model()).displayName + " to v3.1 before continuing.");
        ASSERT_NE (alert.getButton (answer), nullptr);
        EXPECT_EQ (alert.getButton (answer)->getButtonText().toUpperCase(), answer == 0 ? "UPDATE" : "LATER");

        click (*alert.getButton (answer));
        // Leaves time for the answer to travel from the alert window back to the tab, which is
        // what enables it again.
        pumpFor (20);
        EXPECT_TRUE (tab->isEnabled()) << "the instrument is present and no update starts: answer " << answer;
    }
    EXPECT_EQ (heard (0), juce::StringArray()) << "the prompt sends nothing";
}

// Runs the whole suite once per twin model. The tests branch on the model code or on its bank
// count where the instruments differ.
INSTANTIATE_TEST_SUITE_P (EveryTwin, HeaderStripEndToEnd, ::testing::ValuesIn (twinModels),
                          [] (const auto& info) { return std::string (info.param.name); });
} // namespace
} // namespace korvane::test
