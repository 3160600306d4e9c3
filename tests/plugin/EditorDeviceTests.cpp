// The editor driven as a user drives it, over the real processor and device manager, with
// simulated instruments on in-process MIDI ports.

#include "support/EditorFixture.h"
#include "support/FindControl.h"
#include "support/sim/InstrumentDumps.h"
#include "support/sim/SimulatedModel.h"
#include "plugin/KorvanePluginAudioProcessorEditor.h"
#include "ui/shell/FamilyStyles.h"
#include "ui/shell/PlaceholderDeviceTab.h"
#include "tabs/trumilfamily/TrumilFamilyTab.h"
#include "tabs/twinsynth/TwinSynthTab.h"
#include "tabs/wexenrhythm/WexenRhythmSection.h"
#include "tabs/wexensynth/WexenSynthSection.h"
#include "ui/shell/lookandfeel/WexenLookAndFeel.h"
#include "ui/shell/lookandfeel/WexenRhythmLookAndFeel.h"
#include "plugin/WexenButtonBar.h"

#include <algorithm>
#include <cstring>

using Editor = KorvanePluginAudioProcessorEditor;

namespace korvane::test
{
namespace
{
// Adds to EditorFixture the helpers these tests share. Model-specific tests derive from it and add
// a parameter, so a helper here must work for whichever kind of tab the connected instrument gets.
class EditorDeviceTest : public EditorFixture
{
protected:
    PlaceholderDeviceTab* frame() const { return tabAs<PlaceholderDeviceTab>(); }

    /** A live page that keeps what the tab hands it. */
    struct RecordingLivePage : TabPanel
    {
        // Messages are kept as hex text, so a test can compare them with strings such as "B0 4C
        // 28".
        void handleIncomingMidiMessage (const juce::MidiMessage& m, int) override { hex.add (toHex (m)); }
        juce::StringArray hex;
    };

    /** Puts a recording page into the live slot of the Trumil tab: what reaches the live page. */
    void recordTrumilLivePage()
    {
        // Needs a connected Trumil instrument. The ASSERT leaves only this helper, not the calling
        // test, and livePage then stays null.
        auto* tab = tabAs<TrumilFamilyTab>();
        ASSERT_NE (tab, nullptr);
        auto page = std::make_unique<RecordingLivePage>();
        // The raw pointer must be taken before the move below, because the unique_ptr is empty
        // afterwards.
        livePage = page.get();
        tab->adoptPage ((int) TrumilFamily::PageSlot::live, std::move (page), false);
    }

    // Reads from both places a test can look: the list kept by a placeholder frame, then the
    // recording page if one was put in. With neither, the result is empty.
    juce::StringArray receivedByTab()
    {
        juce::StringArray hex;
        if (auto* tab = frame())
            for (const auto& m : tab->getReceivedMessages())
                hex.add (toHex (m));
        if (livePage != nullptr)
            hex.addArray (livePage->hex);
        return hex;
    }

    // Does not own the page: ownership passes to the tab in adoptPage, so this may be read only
    // while that tab lives.
    RecordingLivePage* livePage = nullptr;

    static juce::File artefactFolder()
    {
        // Placed beside the test executable, so the result does not depend on the directory the
        // tests are started from.
        return juce::File::getSpecialLocation (juce::File::currentExecutableFile).getParentDirectory().getChildFile ("artefacts");
    }

    /** Saves what the window shows as a PNG among the test artefacts. */
    juce::Image saveArtefact (juce::Component& window, const juce::String& name)
    {
        // Scale 1.0 makes the image exactly as many pixels wide and high as the window, which the
        // last test relies on.
        const auto image = window.createComponentSnapshot (window.getLocalBounds(), true, 1.0f);
        auto file = artefactFolder().getChildFile (name);
        EXPECT_TRUE (artefactFolder().createDirectory());
        // A FileOutputStream opened on an existing file writes at its end, so an image from an
        // earlier run has to be removed first.
        file.deleteFile();
        juce::FileOutputStream out (file);
        juce::PNGImageFormat png;
        // EXPECT is used because ASSERT cannot be used in a function that returns a value; the
        // image is returned even when saving failed.
        EXPECT_TRUE (out.openedOk() && png.writeImageToStream (image, out)) << name;
        return image;
    }

    int noteOffsReceived (const SimulatedInstrument& instrument, int channel)
    {
        int count = 0;
        // JUCE's isNoteOff() also accepts a note-on with velocity 0, so either way of ending a
        // note is counted.
        for (const auto& m : instrument.received())
            if (m.isNoteOff() && m.getChannel() == channel)
                ++count;
        return count;
    }

    // Imitates a press on the caption. The event names the caption as its component but is handed
    // to the editor, whose mouseDown has to tell from that component what was pressed.
    void pressDeviceCaption()
    {
        auto& caption = control<juce::Label> (*editor, "Device caption");
        const juce::Point<float> where (2.0f, 2.0f);
        juce::MouseEvent press (juce::Desktop::getInstance().getMainMouseSource(), where, {}, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                                &caption, &caption, juce::Time::getCurrentTime(), where, juce::Time::getCurrentTime(), 1, false);
        editor->mouseDown (press);
    }
};

struct ModelCase
{
    int code;
    const char* name;
    std::vector<juce::uint8> commandSix; // empty: none
};

// Drives the EditorModelTest suite: a model added here runs through its tests with no further
// code. The name is compared only when the model gets a placeholder frame.
const ModelCase everyModel[] = {
    { 24, "ZARNEL8", {} },
    { 25, "OSTRAL8", {} },
    { 26, "OSTRAL5", {} },
    { 100, "WEXENsynth", { 0xF0, 0x00, 0x21, 0x07, 0x64, 0x06, 0x08, 0x5E, 0xF7 } },
    { 102, "WEXENrhythm", { 0xF0, 0x00, 0x21, 0x07, 0x66, 0x06, 0x1D, 0x1B, 0x03, 0xF7 } },
    { 104, "WEXENsynth 2.0", { 0xF0, 0x00, 0x21, 0x07, 0x68, 0x06, 0x03, 0x0F, 0xF7 } },
    { 120, "TRUMILsynth", { 0xF0, 0x00, 0x21, 0x07, 0x78, 0x06, 0x04, 0x0F, 0xF7 } },
};

// GoogleTest finds this through the namespace of ModelCase, so it must stay beside the struct;
// without it a failure would print the raw bytes of the case.
void PrintTo (const ModelCase& c, std::ostream* out)
{
    *out << "model " << c.code;
}

class EditorModelTest : public EditorDeviceTest, public ::testing::WithParamInterface<ModelCase>
{};

juce::Array<juce::MidiMessage> commandSixSent (const SimulatedInstrument& instrument)
{
    juce::Array<juce::MidiMessage> sent;
    // Byte 5 is the command, after F0, three manufacturer bytes and the model code. The size test
    // keeps shorter messages from being read past their end.
    for (const auto& m : instrument.receivedSysEx())
        if (m.getRawDataSize() > 5 && m.getRawData()[5] == 0x06)
            sent.add (m);
    return sent;
}
} // namespace

//==============================================================================
TEST_F (EditorDeviceTest, choosingAPortConnectsTheInstrumentAndItsTabFrameAppears)
{
    // A second instrument is present but never chosen. The chosen one must still get device index
    // 0 and be the only one with a button.
    addInstrument ("A", 25);
    auto& trumil = addInstrument ("B", 120);
    openEditor();

    // Capturing starts before the port is chosen, because the log line is written while the tab is
    // being added.
    StderrCapture log;
    ASSERT_TRUE (choosePort ("B"));
    // The instrument and the tab must agree on the session: 126 is expected here and again from
    // getSessionId() below.
    EXPECT_EQ (trumil.heldSession(), 126);
    EXPECT_EQ (deviceSelector().getText(), "B");
    EXPECT_TRUE (log.lines().contains ("Adding new tab with index: 0 and type: 120"));

    auto* tab = editor->getDeviceTabs().getFirst();
    ASSERT_NE (tab, nullptr);
    EXPECT_EQ (tab->getModelCode(), 120);
    EXPECT_EQ (tab->getSessionId(), 126);
    EXPECT_EQ (tab->getDeviceIndex(), 0);
    EXPECT_NE (dynamic_cast<TrumilFamilyTab*> (tab), nullptr);
    ASSERT_EQ (tab->getContent()->getParentComponent(), editor.get());
    EXPECT_TRUE (tab->getContent()->isVisible()); // shown by the button bar
    EXPECT_EQ (tab->getContent()->getBounds(), editor->getLocalBounds());
    // The device delivers to the tab's inbox and not to the tab itself, so this link is what lets
    // incoming MIDI reach the page.
    EXPECT_EQ (device()->getTabSink(), tab->getInbox());

    ASSERT_EQ (control<WexenButtonBar> (*editor, "Device buttons").getNumButtons(), 1);
    EXPECT_EQ (control<WexenButtonBar> (*editor, "Device buttons").getButtonText (0), "TRUMILsynth");
    EXPECT_TRUE (control<WexenButtonBar> (*editor, "Device buttons").getButton (0)->getToggleState());

    // The controls stay above the tab, the prompt and website button below it.
    const auto& children = editor->getChildren();
    // JUCE paints children in list order, so a higher index means nearer to the front.
    EXPECT_GT (children.indexOf (&deviceSelector()), children.indexOf (tab->getContent()));
    EXPECT_LT (children.indexOf (&control<juce::Label> (*editor, "Select device")), children.indexOf (tab->getContent()));
}

TEST_F (EditorDeviceTest, choosingNoneClosesTheInstrumentAndTheNextTickDeletesItsTab)
{
    addInstrument ("B", 104);
    openEditor();
    ASSERT_TRUE (choosePort ("B"));

    // Id 1 is the "<<None>>" entry.
    deviceSelector().setSelectedId (1, juce::sendNotificationSync);
    // The tab is deleted in a later tick and not inside the selection, so the test has to wait for
    // it. The checks that follow rely on that tick having run.
    ASSERT_TRUE (pumpUntil ([&] { return editor->getDeviceTabs().isEmpty(); }, 2000));
    EXPECT_EQ (processor->midiDevices.size(), 0);
    EXPECT_EQ (control<WexenButtonBar> (*editor, "Device buttons").getNumButtons(), 0);
    EXPECT_EQ (control<juce::Viewport> (*editor, "Device bar").getWidth(), 0);
    EXPECT_EQ (processor->connectedDeviceCount, 0); // the silhouette is painted again
    EXPECT_TRUE (control<juce::Label> (*editor, "Select device").isVisible());
}

TEST_F (EditorDeviceTest, aRefusedInstrumentShowsDeviceAlreadyConnectedAndGetsNoTab)
{
    // 0x2a stands for a session held by someone else, which makes the instrument refuse the
    // handshake.
    addInstrument ("Busy", 24).setBusy (0x2a);
    openEditor();

    // The tick is run by hand until the port is in the selector; itemId gives a value above 0 only
    // once it is listed.
    pumpUntil ([&] { editor->timerCallback(); return itemId ("Busy") > 0; }, 2000);
    deviceSelector().setSelectedId (itemId ("Busy"), juce::sendNotificationSync);
    ASSERT_TRUE (pumpUntil ([&] { ports.flushInput(); return editor->getAlertWindow() != nullptr; }, 3000));

    EXPECT_TRUE (editor->getAlertWindow()->isVisible());
    EXPECT_EQ (editor->getAlertWindow()->getTitleLabel().getText(), "DEVICE ALREADY CONNECTED!");
    EXPECT_TRUE (editor->getAlertWindow()->getMessageLabel().getText().contains ("ANOTHER INSTANCE OF KORVANEPLUGIN"));
    EXPECT_EQ (editor->getAlertWindow()->getButtonCount(), 1);
    EXPECT_EQ (editor->getAlertWindow()->getButton (0)->getButtonText(), "OK");
    EXPECT_TRUE (editor->getDeviceTabs().isEmpty());
    // Showing the alert must also use up the refusal flag, otherwise the next tick would find it
    // still set.
    EXPECT_FALSE (processor->deviceRefused.load());
}

TEST_F (EditorDeviceTest, theSelectorOffersTheRememberedPortUntilItIsReopened)
{
    addInstrument ("A", 120);
    openEditor();
    processor->rememberedPortName = "Zeta";
    processor->signalChange (KorvanePluginAudioProcessor::Change::ports);
    editor->timerCallback();
    EXPECT_EQ (deviceSelector().getText(), "Zeta (NOT CONNECTED)");

    // Choosing the not-connected item opens nothing.
    deviceSelector().setSelectedId (itemId ("Zeta (NOT CONNECTED)"), juce::sendNotificationSync);
    // Gives a wrongly started connection time to appear before the test checks that there is none.
    pumpFor (100);
    EXPECT_EQ (processor->midiDevices.size(), 0);
    EXPECT_TRUE (editor->getDeviceTabs().isEmpty());
}

//==============================================================================
TEST_P (EditorModelTest, everyModelGetsATabFrameOfItsFamily)
{
    // The kind of tab is found by casting, and an unknown kind fails in the last branch. A new tab
    // class therefore needs its own branch here that says which look and feel it must use.
    const auto model = GetParam();
    addInstrument ("Port", model.code);
    openEditor();
    ASSERT_TRUE (choosePort ("Port"));

    auto* tab = editor->getDeviceTabs().getFirst();
    ASSERT_NE (tab, nullptr);
    EXPECT_EQ (tab->getModelCode(), model.code);
    ASSERT_NE (tab->getContent(), nullptr);
    EXPECT_TRUE (tab->getContent()->isVisible());

    // Every model has its own tab in its family's look; a model without one, the frame.
    if (auto* twin = dynamic_cast<TwinSynthTab*> (tab))
        EXPECT_EQ (&twin->getLookAndFeel(), FamilyStyles::sharedLookAndFeel (model.code));
    else if (auto* family = dynamic_cast<TrumilFamilyTab*> (tab))
        EXPECT_EQ (&family->getLookAndFeel(), FamilyStyles::sharedLookAndFeel (model.code));
    else if (auto* synth = dynamic_cast<WexenSynthSection*> (tab))
        EXPECT_NE (dynamic_cast<WexenLookAndFeel*> (&synth->getLookAndFeel()), nullptr);
    else if (auto* rhythm = dynamic_cast<WexenRhythmSection*> (tab))
        EXPECT_NE (dynamic_cast<WexenRhythmLookAndFeel*> (&rhythm->getLookAndFeel()), nullptr);
    else if (auto* frame = dynamic_cast<PlaceholderDeviceTab*> (tab))
        EXPECT_EQ (frame->getTitleText(), model.name);
    else
        ADD_FAILURE() << "no tab of a known kind";
}

TEST_P (EditorModelTest, midiPanicSendsEveryNoteOffToTheInstrumentWhateverItsModel)
{
    const auto model = GetParam();
    auto& instrument = addInstrument ("Port", model.code);
    openEditor();
    ASSERT_TRUE (choosePort ("Port"));
    // The traffic of connecting has to be over before the list is cleared, so that it is not
    // counted as part of the panic.
    settle();
    instrument.clearReceived();

    Editor::menuItemChosen (Editor::panicItem, editor.get());
    // One note-off for each of the 128 note numbers, on the device's own channel. The count is
    // read without pumping, so they must be sent before menuItemChosen returns.
    EXPECT_EQ (noteOffsReceived (instrument, device()->midiChannel), 128);
}

TEST_P (EditorModelTest, theDeviceCaptionAndTheDeviceButtonSendTheModelsCommandSix)
{
    const auto model = GetParam();
    auto& instrument = addInstrument ("Port", model.code);
    // The handler does nothing; the test reads command six from the received messages instead.
    instrument.onCommand (0x06, -1, [] (const juce::MidiMessage&) {});
    openEditor();
    ASSERT_TRUE (choosePort ("Port"));
    settle();
    instrument.clearReceived();

    pressDeviceCaption();
    // The caption and the button are two ways to the same command, so a model that has one must
    // receive it exactly twice, and a model without one must receive nothing.
    control<WexenButtonBar> (*editor, "Device buttons").getButton (0)->triggerClick();
    settle();

    const auto sent = commandSixSent (instrument);
    if (model.commandSix.empty())
    {
        EXPECT_TRUE (sent.isEmpty());
        return;
    }

    ASSERT_EQ (sent.size(), 2);
    for (const auto& m : sent)
        EXPECT_EQ (std::vector<juce::uint8> (m.getRawData(), m.getRawData() + m.getRawDataSize()), model.commandSix);
}

TEST_P (EditorModelTest, aTabIsBuiltOnceAndAsksForOneDumpWhenTheWindowLooksBeforeTheFirstAnswer)
{
    const auto model = GetParam();
    auto& instrument = addInstrument ("Port", model.code);
    const auto content = InstrumentContent::makeRealistic (model.code);
    if (content.isTwinSynth())
        instrument.setDeviceData (content.fullSet()); // with the sequence that completes the answer
    openEditor();
    pumpUntil ([&] { editor->timerCallback(); return itemId ("Port") > 0; }, 10000);

    // A slow link or a busy host: the window's timer comes round to the port change's flag only
    // once the instrument is identified, while its answer with data is still on the way.
    StderrCapture log;
    // Must come before the port is chosen: the handshake may finish, but the data has to be held
    // back for the window to look in between.
    instrument.holdDeviceData (true);
    deviceSelector().setSelectedId (itemId ("Port"), juce::sendNotificationSync);
    ASSERT_TRUE (pumpUntil ([&] { ports.flushInput(); return ! processor->connectedDeviceModels.isEmpty(); }, 15000));
    // The order matters: handle what has arrived, ask for the tabs to be refreshed, then run the
    // tick that builds the tab.
    drainInput();
    processor->refreshDeviceTabs();
    editor->timerCallback();
    // A weak reference turns null if the tab is deleted. A plain pointer could match a rebuilt tab
    // that happened to get the same address.
    juce::WeakReference<DeviceUiTab> early (editor->getDeviceTabs().getFirst());
    ASSERT_NE (early.get(), nullptr) << "an identified instrument has its tab";

    // The musician picks a page before the data has come.
    auto* twin = dynamic_cast<TwinSynthTab*> (early.get());
    // Only the twin tabs have compact pages; page 3 serves as a mark that a rebuilt or reset tab
    // would lose.
    if (twin != nullptr)
        twin->showCompactPage (3);
    instrument.holdDeviceData (false);

    ASSERT_TRUE (waitForSettledTab());
    drainInput();
    const auto written = log.text();
    // When the first and the last position are the same, the line occurs no more than once, so no
    // second tab was built.
    EXPECT_EQ (written.indexOf ("Adding new tab"), written.lastIndexOf ("Adding new tab")) << written;
    EXPECT_EQ (early.get(), editor->getDeviceTabs().getFirst()) << "the tab built early is the one kept";
    if (twin != nullptr && early != nullptr)
    {
        EXPECT_EQ (twin->getCurrentPage(), 3);
        EXPECT_FALSE (twin->isPageMenuShown());
    }
    // The number of requests is checked only for the later models; for the first generation the
    // test ends with the tab itself.
    if (findSimulatedModel (model.code)->firstGeneration)
        return;

    // The tab's request goes out once the answer under way is complete (the twins' last part),
    // and every request is answered before the count is read.
    ASSERT_TRUE (pumpUntil ([&] {
        drainInput();
        // For a twin the request must also no longer be pending, because its answer comes in
        // several parts. For other models getTwinSynthDevice() is null and the count alone
        // decides.
        return instrument.deviceDataRequests() >= 2 && (device()->getTwinSynthDevice() == nullptr || ! device()->deviceDataRequestPending);
    }));
    settle();
    EXPECT_EQ (instrument.deviceDataRequests(), 2) << "the handshake's request and the tab's, as on a quiet machine";
}

// Names the cases after the model code, such as "model100", so that one model can be picked with a
// test filter.
INSTANTIATE_TEST_SUITE_P (EveryModel, EditorModelTest, ::testing::ValuesIn (everyModel),
                          [] (const auto& info) { return "model" + std::to_string (info.param.code); });

//==============================================================================
/** The five models that take a session: identified by the handshake, they answer with their data
    (a patch dump, then their settings) only after it, so a window can see them in between. */
class SessionModelTabTest : public EditorDeviceTest, public ::testing::WithParamInterface<int>
{
protected:
    InstrumentContent content() const { return InstrumentContent::makeRealistic (GetParam()); }

    /** The instrument's whole answer to the device-data request, its patch dump one byte short
        of its size (cut on the way) or without its settings replies (an instrument that never
        sends them). */
    juce::Array<juce::MidiMessage> answer (bool patchCutShort, bool withSettings) const
    {
        const auto c = content();
        // Sizes are compared first, so memcmp never reads beyond the shorter of the two messages.
        const auto same = [] (const juce::MidiMessage& a, const juce::MidiMessage& b) {
            return a.getRawDataSize() == b.getRawDataSize() && std::memcmp (a.getRawData(), b.getRawData(), (size_t) a.getRawDataSize()) == 0;
        };
        const auto patch = c.patchDump();
        const auto settings = c.settingsReplies();

        juce::Array<juce::MidiMessage> sent;
        // Walks the full set and drops or shortens messages by content, so the rest keep the order
        // in which an instrument sends them.
        for (const auto& m : c.fullSet())
        {
            // getSysExData() leaves out F0 and F7 and createSysExMessage puts them back. The
            // result is still a well-formed message, just one data byte short. This branch comes
            // first, so the patch is cut whether or not the settings are sent.
            if (same (m, patch) && patchCutShort)
                sent.add (juce::MidiMessage::createSysExMessage (m.getSysExData(), m.getSysExDataSize() - 1));
            else if (withSettings || std::none_of (settings.begin(), settings.end(), [&] (const auto& r) { return same (m, r); }))
                sent.add (m);
        }
        return sent;
    }

    /** Waits until the plug-in has asked at least this often and every answer has been handled. */
    bool answeredRequests (SimulatedInstrument& instrument, int count)
    {
        // Waits for at least the count, then lets things settle, so a surplus request has time to
        // arrive. Callers that want an exact number compare it themselves afterwards.
        const bool asked = pumpUntil ([&] { drainInput(); return instrument.deviceDataRequests() >= count; }, 5000);
        settle();
        drainInput();
        return asked;
    }

    int tabsAdded (const juce::String& log) const
    {
        int count = 0;
        // The search goes on one character after the last find, so each occurrence is counted
        // once, and it ends when indexOf returns -1.
        for (int at = log.indexOf ("Adding new tab"); at >= 0; at = log.indexOf (at + 1, "Adding new tab"))
            ++count;
        return count;
    }
};

TEST_P (SessionModelTabTest, aWindowOpenedAfterIdentificationShowsTheTabBeforeAnyDump)
{
    auto& instrument = addInstrument ("Port", GetParam());
    instrument.setDeviceData (answer (false, true));
    // The processor is made without a window, so the instrument can be identified before any
    // editor exists.
    makeProcessor();
    instrument.holdDeviceData (true);
    ASSERT_TRUE (connect (instrument));
    drainInput();
    // The handshake has asked for the data, but the answer is held back, so the window opened next
    // finds an identified instrument with no data.
    ASSERT_EQ (instrument.deviceDataRequests(), 1);
    ASSERT_TRUE (processor->repliedNames.isEmpty()) << "no dump has come";

    openEditor();
    // Checked with no pumping after openEditor(), so the tab must already be there when the window
    // opens.
    ASSERT_EQ (editor->getDeviceTabs().size(), 1) << "the window shows the identified instrument";
    juce::WeakReference<DeviceUiTab> tab (editor->getDeviceTabs().getFirst());
    EXPECT_EQ (tab->getModelCode(), GetParam());
    ASSERT_NE (tab->getContent(), nullptr);
    EXPECT_TRUE (tab->getContent()->isVisible());
    editor->setSize (1120, 800);
    saveArtefact (*editor, "editor-model" + juce::String (GetParam()) + "-before-its-data.png");

    // The data comes: the tab stays, and the instrument was asked by the handshake and by the tab.
    instrument.holdDeviceData (false);
    ASSERT_TRUE (waitForSettledTab());
    EXPECT_TRUE (answeredRequests (instrument, 2));
    EXPECT_EQ (tab.get(), editor->getDeviceTabs().getFirst());
    // The handshake asked once before the window existed and the new tab asked once more; the held
    // answer arriving must not cause a third request.
    EXPECT_EQ (instrument.deviceDataRequests(), 2);
}

TEST_P (SessionModelTabTest, aPatchDumpCutShortLeavesTheInstrumentItsTabInEveryWindow)
{
    auto& instrument = addInstrument ("Port", GetParam());
    // The patch dump is one byte short but the settings are complete, so the device becomes
    // acknowledged without a usable patch.
    instrument.setDeviceData (answer (true, true));
    openEditor();
    StderrCapture log;
    pumpUntil ([&] { editor->timerCallback(); return itemId ("Port") > 0; }, 10000);
    deviceSelector().setSelectedId (itemId ("Port"), juce::sendNotificationSync);
    editor->timerCallback(); // the port change taken at once, as on a quiet machine: no tab before the answer
    ASSERT_TRUE (pumpUntil ([&] { drainInput(); return device() != nullptr && device()->acknowledged; }, 15000)) << "the settings came";
    ASSERT_TRUE (processor->repliedNames.isEmpty()) << "no whole patch dump came";

    // Each window the musician opens shows the tab, and each new tab asks for the data again.
    for (int window = 1; window <= 2; ++window)
    {
        SCOPED_TRACE (window);
        // The old editor is destroyed before the new one opens, so the tab cannot be carried over
        // and has to be built again.
        editor = nullptr;
        openEditor();
        ASSERT_EQ (editor->getDeviceTabs().size(), 1);
        EXPECT_EQ (editor->getDeviceTabs().getFirst()->getModelCode(), GetParam());
        EXPECT_TRUE (editor->getDeviceTabs().getFirst()->getContent()->isVisible());
        // The first reopened window brings the count to 2 and the second to 3, counting the
        // handshake's own request.
        EXPECT_TRUE (answeredRequests (instrument, 1 + window));
        EXPECT_EQ (instrument.deviceDataRequests(), 1 + window) << "the handshake's request and one per new tab";
        EXPECT_EQ (editor->getDeviceTabs().size(), 1);
    }
    // Two tabs for two reopened windows also shows that the first window, open since before the
    // capture, added none.
    EXPECT_EQ (tabsAdded (log.text()), 2) << log.text();
}

TEST_P (SessionModelTabTest, aPatchDumpBeforeTheSettingsKeepsTheTabAndAsksForNothing)
{
    // An instrument whose settings never come: every patch dump is an answer again.
    auto& instrument = addInstrument ("Port", GetParam());
    instrument.setDeviceData (answer (false, false));
    openEditor();
    ASSERT_TRUE (choosePort ("Port"));
    ASSERT_TRUE (answeredRequests (instrument, 2));
    // Without the settings the device is never acknowledged, although its patch dump came whole.
    // That is the state in which a further dump is sent below.
    ASSERT_FALSE (device()->acknowledged);

    juce::WeakReference<DeviceUiTab> tab (editor->getDeviceTabs().getFirst());
    auto* twin = dynamic_cast<TwinSynthTab*> (tab.get());
    if (twin != nullptr)
        twin->showCompactPage (3);
    // Both counts are taken before the extra dump, so that the checks below measure only what it
    // causes.
    const int asked = instrument.deviceDataRequests();
    const int answers = processor->repliedNames.size();

    // Starts after the tab was added, so the expected number of new tabs in this log is 0.
    StderrCapture log;
    instrument.send (content().patchDump());
    // A longer list of replied names shows that the dump was handled; without this wait the checks
    // could pass before it arrived.
    ASSERT_TRUE (pumpUntil ([&] { drainInput(); return processor->repliedNames.size() > answers; }, 5000));
    ASSERT_TRUE (waitForSettledTab());
    // Leaves time for a mistaken second request or a rebuilt tab to show up.
    settle (150);
    drainInput();

    EXPECT_EQ (tab.get(), editor->getDeviceTabs().getFirst()) << "the same tab";
    EXPECT_EQ (tabsAdded (log.text()), 0) << log.text();
    EXPECT_EQ (instrument.deviceDataRequests(), asked) << "no new request";
    if (twin != nullptr && tab != nullptr)
    {
        EXPECT_EQ (twin->getCurrentPage(), 3);
    }
}

TEST_P (SessionModelTabTest, aRefusedInstrumentGetsNoTabAndIsSentNothingWhenTheWindowLooksBeforeItsPortIsDropped)
{
    // The instrument holds another program's session. Its reply is sent by hand once the request
    // has come, so that its pass can be run between two turns of the message loop.
    auto& busy = addInstrument ("Busy", GetParam());
    busy.setBusy (0x2a);
    // Keeps the simulated instrument from answering by itself, so that the moment of the refusal
    // is under the test's control.
    busy.setSilent (true);
    openEditor();
    pumpUntil ([&] { editor->timerCallback(); return itemId ("Busy") > 0; }, 10000);
    StderrCapture log;
    deviceSelector().setSelectedId (itemId ("Busy"), juce::sendNotificationSync);
    ASSERT_TRUE (pumpUntil ([&] { return busy.handshakeRequests() > 0; }, 15000));

    busy.send (SimulatedInstrument::makerSysEx (GetParam(), { 0x01, 0x02, 0x2a, 0x01 }));
    // Hands the reply to the device, and the call below runs its pending update at once instead of
    // in a later turn. The refusal is then known while the port pair is still open.
    ports.flushInput();
    ASSERT_NE (device(), nullptr);
    device()->handleUpdateNowIfNeeded();
    ASSERT_TRUE (processor->deviceRefused.load());
    ASSERT_EQ (processor->midiDevices.size(), 1) << "the port pair is dropped only in a later turn";

    // A window that looks in that turn, as one opened then or held up until then does.
    processor->refreshDeviceTabs();
    editor->timerCallback();
    EXPECT_TRUE (editor->getDeviceTabs().isEmpty());

    // The device leaves the list in a later turn of the loop, so the test waits for it and then
    // looks again, in case a tab appears late.
    ASSERT_TRUE (pumpUntil ([&] { return processor->midiDevices.isEmpty(); }));
    settle (150); // the window's own timer comes round too
    editor->timerCallback();
    EXPECT_TRUE (editor->getDeviceTabs().isEmpty()) << "no tab once the port pair is gone";
    ASSERT_NE (editor->getAlertWindow(), nullptr);
    EXPECT_EQ (editor->getAlertWindow()->getTitleLabel().getText(), "DEVICE ALREADY CONNECTED!");

    int requests = 0;
    juce::StringArray others;
    // Sorts the received messages: a device-data request is counted, and whatever is not the
    // handshake request is listed. Both strings have 64 in the model's place for all five models
    // under test.
    for (const auto& m : busy.receivedSysEx())
    {
        const auto hex = toHex (m);
        requests += hex == "F0 00 21 07 64 01 03 F7" ? 1 : 0;
        if (hex != "F0 00 21 07 64 01 01 F7")
            others.add (hex);
    }
    EXPECT_EQ (requests, 0) << "device-data requests";
    EXPECT_TRUE (others.isEmpty()) << "sent besides the handshake request: " << others.joinIntoString (", ");
    // The other program's session must be left as it was.
    EXPECT_EQ (busy.heldSession(), 0x2a);
    EXPECT_EQ (tabsAdded (log.text()), 0) << log.text();
}

INSTANTIATE_TEST_SUITE_P (SessionModels, SessionModelTabTest, ::testing::Values (24, 25, 26, 104, 120),
                          [] (const auto& info) { return "model" + std::to_string (info.param); });

//==============================================================================
TEST_F (EditorDeviceTest, aPressBesideTheDeviceCaptionSendsNothing)
{
    auto& trumil = addInstrument ("T", 120);
    openEditor();
    ASSERT_TRUE (choosePort ("T"));
    settle();
    trumil.clearReceived();

    const juce::Point<float> where (2.0f, 2.0f);
    // Differs from the press on the device caption only in the component it names, so this shows
    // that the editor checks where a press came from.
    juce::MouseEvent press (juce::Desktop::getInstance().getMainMouseSource(), where, {}, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                            &control<juce::Label> (*editor, "Sync caption"), &control<juce::Label> (*editor, "Sync caption"), juce::Time::getCurrentTime(), where,
                            juce::Time::getCurrentTime(), 1, false);
    editor->mouseDown (press);
    settle();
    EXPECT_TRUE (trumil.received().isEmpty());
}

TEST_F (EditorDeviceTest, theHostTempoReachesATrumilTabAsTheTempoControllers)
{
    addInstrument ("T", 120);
    openEditor();
    ASSERT_TRUE (choosePort ("T"));
    // Must follow the connection, since the recording page is placed in a tab that has to exist
    // already.
    recordTrumilLivePage();

    struct Case
    {
        double bpm;
        const char* coarse;
        const char* fine;
    };
    // B0 is a controller message on channel 1, and 4C and 4D are the coarse and the fine
    // controller. 121.7 becomes 28 and 5A, while 500 and 20 are held at the ends of the range.
    for (auto c : { Case{ 121.7, "B0 4C 28", "B0 4D 5A" }, Case{ 500.0, "B0 4C 7F", "B0 4D 40" }, Case{ 20.0, "B0 4C 00", "B0 4D 00" } })
    {
        SCOPED_TRACE (c.bpm);
        processor->setHostTempo (c.bpm);
        processor->signalChange (KorvanePluginAudioProcessor::Change::tempo);
        // The fine value is the later of the two, so once it has arrived the coarse one has as
        // well.
        ASSERT_TRUE (pumpUntil ([&] { return receivedByTab().contains (c.fine); }, 2000));
        // The live page shows both controllers, and is handed each twice (once for its own
        // routing bit).
        const auto got = receivedByTab();
        // Cuts the text at the last coarse message, which must be followed by exactly two fine
        // ones. This checks the order as well: both copies of the coarse value come before the
        // fine value.
        EXPECT_EQ (got.joinIntoString (" ").fromLastOccurrenceOf (c.coarse, true, false),
                   juce::StringArray ({ c.coarse, c.fine, c.fine }).joinIntoString (" "));
    }

    // With clock sync off nothing more is posted.
    processor->setSyncToHostClock (false);
    // Taken after sync is switched off, so that any later message shows up as a larger count.
    const int before = receivedByTab().size();
    processor->signalChange (KorvanePluginAudioProcessor::Change::tempo);
    pumpFor (250);
    EXPECT_EQ (receivedByTab().size(), before);
}

TEST_F (EditorDeviceTest, hostTransportReachesTheTabOfAZarnelButNotOfAnOstral)
{
    for (int model : { 24, 25 })
    {
        SCOPED_TRACE (model);
        // The order matters: the editor is attached to the processor and goes first, then the
        // processor, then the instruments on its ports.
        editor = nullptr;
        processor = nullptr;
        instruments.clear();
        const auto portName = "P" + juce::String (model);
        addInstrument (portName, model);
        openEditor();
        ASSERT_TRUE (choosePort (portName));
        auto* tab = tabAs<TwinSynthTab>();
        ASSERT_NE (tab, nullptr);
        auto& play = control<juce::TextButton> (*tab, "Play");

        // Start shows in the tab's Play button, then Stop, then the host tempo in its tempo bar.
        processor->signalTransport (true);
        pumpFor (250);
        // Read now, because the stop signalled next would change the button before the checks at
        // the end.
        const bool playedAfterStart = play.getToggleState();
        processor->signalTransport (false);
        processor->setHostTempo (130.0);
        processor->signalChange (KorvanePluginAudioProcessor::Change::tempo);
        pumpFor (250);
        // The event is used up for both models, so one that ignores the transport must not leave
        // it pending.
        EXPECT_EQ (processor->pendingTransportEvent(), 0);

        if (model == 24)
        {
            EXPECT_TRUE (playedAfterStart);
            EXPECT_FALSE (play.getToggleState());
            EXPECT_EQ (control<juce::Label> (*tab, "Tempo").getText(), "130 bpm");
        }
        else
        {
            EXPECT_FALSE (playedAfterStart);
            // The tempo bar keeps its 120 bpm although the host sent 130.
            EXPECT_EQ (control<juce::Label> (*tab, "Tempo").getText(), "120 bpm");
        }
    }
}

TEST_F (EditorDeviceTest, refreshSendsNoteOffsAndReconnectsTheSelectedInstrument)
{
    auto& ws2 = addInstrument ("W", 104);
    openEditor();
    ASSERT_TRUE (choosePort ("W"));
    settle();
    ws2.clearReceived();
    auto* oldTab = editor->getDeviceTabs().getFirst();
    // Watches the old tab, so the test can tell a new tab from one that was merely kept.
    juce::WeakReference<DeviceUiTab> oldWatch (oldTab);

    Editor::menuItemChosen (Editor::refreshItem, editor.get());
    // Like the panic item, refresh sends its 128 note-offs before it returns. The old tab is gone
    // by then too, where choosing "<<None>>" leaves that to a later tick.
    EXPECT_EQ (noteOffsReceived (ws2, 1), 128);
    EXPECT_TRUE (editor->getDeviceTabs().isEmpty());
    EXPECT_EQ (oldWatch.get(), nullptr);

    ASSERT_TRUE (waitForTab());
    EXPECT_EQ (ws2.handshakeRequests(), 2);
    EXPECT_EQ (editor->getDeviceTabs().getFirst()->getModelCode(), 104);
    EXPECT_EQ (ws2.heldSession(), 126);
}

TEST_F (EditorDeviceTest, rebindingKeepsTheTabOfAListedDeviceAndHidesTheOthers)
{
    addInstrument ("T", 120);
    openEditor();
    ASSERT_TRUE (choosePort ("T"));
    recordTrumilLivePage();
    auto* tab = editor->getDeviceTabs().getFirst();

    StderrCapture log;
    // The first call finds the device still listed: the tab must be kept, get its button back and
    // stay linked to the device.
    editor->updateUiDeviceIndices();
    EXPECT_TRUE (log.lines().contains ("[MainContentComponent] updateUiDeviceIndices deviceIndex: 0-0 120"));
    ASSERT_EQ (control<WexenButtonBar> (*editor, "Device buttons").getNumButtons(), 1);
    EXPECT_EQ (control<WexenButtonBar> (*editor, "Device buttons").getButtonText (0), "TRUMILsynth");
    EXPECT_EQ (device()->getTabSink(), tab->getInbox());
    EXPECT_TRUE (tab->getContent()->isVisible());

    // Once the device has left the list, the tab that stood for it is hidden and gets no button.
    processor->connectedDeviceModels.clear();
    processor->connectedDeviceIndices.clear();
    editor->updateUiDeviceIndices();
    EXPECT_EQ (control<WexenButtonBar> (*editor, "Device buttons").getNumButtons(), 0);
    // The tab is only hidden here and not deleted, which is why its pointer may still be used.
    EXPECT_FALSE (tab->getContent()->isVisible());
}

TEST_F (EditorDeviceTest, afterARestoreTheNewTabAsksForACompleteDump)
{
    auto& trumil = addInstrument ("T", 120);
    // The processor is made separately so that its restore state can be set before the editor
    // exists.
    makeProcessor();
    processor->restoreState = WexenManager::restoreDone;
    openEditor();
    ASSERT_TRUE (choosePort ("T"));

    // One request from the handshake, one more for the new tab.
    EXPECT_TRUE (pumpUntil ([&] { ports.flushInput(); return trumil.deviceDataRequests() == 2; }, 2000));
    // The wait above ends as soon as the count is 2; this extra time would reveal a third request.
    settle (200);
    EXPECT_EQ (trumil.deviceDataRequests(), 2);
}

TEST_F (EditorDeviceTest, everySettingTravelsWithTheSavedState)
{
    openEditor();
    // The clicks move the settings away from their defaults: transport sync goes on, clock sync
    // goes off, and the filters lose bits 0 and 5, leaving 0x1E. A state that was not restored
    // would therefore show.
    control<juce::TextButton> (*editor, "Sync transport").triggerClick();
    control<juce::TextButton> (*editor, "Sync clock").triggerClick();
    filterToggle (*editor, 0).triggerClick();
    filterToggle (*editor, 5).triggerClick();
    pumpFor (30);
    control<juce::Slider> (*editor, "Delay").setValue (137.0, juce::sendNotificationSync);
    editor->setSize (1120, 800);

    juce::MemoryBlock state;
    processor->getStateInformation (state);
    // The first window is closed after saving, so the values below can come only from the saved
    // block.
    editor = nullptr;

    KorvanePluginAudioProcessor restored (ports, fastTiming());
    // The state is restored before the second editor is built, because the editor takes its size
    // and control values while it is being constructed. Being declared last, it is also destroyed
    // before its processor.
    restored.setStateInformation (state.getData(), (int) state.getSize());
    Editor reopened (restored);
    EXPECT_EQ (reopened.getWidth(), 1120);
    EXPECT_EQ (reopened.getHeight(), 800);
    EXPECT_TRUE (control<juce::TextButton> (reopened, "Sync transport").getToggleState());
    EXPECT_FALSE (control<juce::TextButton> (reopened, "Sync clock").getToggleState());
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ (filterToggle (reopened, k).getToggleState(), k != 0 && k != 5) << k;
    EXPECT_EQ (restored.getHostMidiFilters(), 0x1E);
    EXPECT_EQ (control<juce::Slider> (reopened, "Delay").getTextFromValue (control<juce::Slider> (reopened, "Delay").getValue()), "137ms");
}

TEST_F (EditorDeviceTest, snapshotsOfTheWindowBeforeAndAfterConnectingAreSaved)
{
    addInstrument ("TRUMIL MIDI 1", 120);
    openEditor();
    editor->setSize (1120, 800);
    // A tick by hand brings the controls up to date before the picture is taken.
    editor->timerCallback();
    saveArtefact (*editor, "editor-no-device.png");

    ASSERT_TRUE (choosePort ("TRUMIL MIDI 1"));
    pumpFor (150);
    // The returned image gives the size in pixels; the file size checked below shows that the PNG
    // was really written and is not empty.
    const auto image = saveArtefact (*editor, "editor-trumil-connected.png");
    EXPECT_EQ (image.getWidth(), 1120);
    EXPECT_GT (artefactFolder().getChildFile ("editor-trumil-connected.png").getSize(), 1000);
}
} // namespace korvane::test
