// Arbitrary MIDI from an instrument of one model (KORVANE_FUZZ_MODEL: any model code that has a
// tab) through the real road to its open tab: the port wrapper's input callback and message
// handling (device object, parser, inbox), then the tab the editor builds for the model, whatever
// its family. The process handshakes as the model and builds the tab once for each layout, wide
// and compact, each laid out once at the editor's size for that layout; each input then picks
// one, resets it (the device object's flags, an empty inbox) and runs, and the message loop's
// queue is emptied after it as the loop would. The first byte sets the device object's flags,
// the layout and how often the inbox is emptied; the rest is a MIDI byte stream, split into
// messages by the framework's parser as an input port would deliver them.
//
// Building and laying out a tab is what costs: a tab laid out again for every input would spend
// the run there (and queue a scroll bar update for every viewport it resizes) instead of in the
// message paths the target is for.
//
// Beyond the sanitizers, one invariant: nothing the tab is handed makes it send through its link,
// but for the few answers a model declares below (mayAnswer).
#include "FuzzEngineDefaults.h"
#include "FuzzMessageLoop.h"
#include "FuzzParserLink.h"
#include "FuzzPortStream.h"
#include "FuzzProcessHome.h"
#include "plugin/KorvanePluginAudioProcessor.h"
#include "core/MidiDevice.h"
#include "core/devices/Trumil.h"
#include "core/devices/RhythmState.h"
#include "core/devices/TrumilFamilyDevice.h"
#include "core/devices/TwinSynthDevice.h"
#include "library/LibraryTables.h"
#include "ui/shell/DeviceTabFactory.h"
#include "ui/shell/DeviceUiTab.h"
#include "plugin/EditorTabLink.h"
#include "plugin/KorvanePluginAudioProcessorEditor.h"
#include "ui/shell/WexenAppLayoutHelper.h"

#ifndef KORVANE_FUZZ_MODEL
#error "KORVANE_FUZZ_MODEL names the model whose tab is fuzzed"
#endif

namespace
{
constexpr int model = KORVANE_FUZZ_MODEL;

/** What a model's tab may send on incoming data: a model whose tab answers a message of the
    instrument names the answers here, one row per model (no row: it answers nothing). */
struct ModelAnswers
{
    int modelCode;
    bool (*mayAnswer) (const juce::MidiMessage& sent);
};

/** The drum machine's rows answer a clear from the instrument with a step-off for each lit step
    (Control Change 102 + row, the step without its "on" bit), which keeps the instrument's row and
    the plug-in's copy alike. A pattern or kit name the instrument reports while the librarian
    lacks its names asks for the whole list (0F 7F or 10 7F). */
bool isRhythmStepOff (const juce::MidiMessage& sent)
{
    if (sent.isSysEx())
    {
        const auto* d = sent.getRawData();
        return sent.getRawDataSize() == 8 && (d[5] == 0x0f || d[5] == 0x10) && d[6] == 0x7f;
    }
    return sent.isController() && sent.getControllerNumber() >= 102 && sent.getControllerNumber() <= 109
        && sent.getControllerValue() < 16;
}

/** The Wexen Synth asks for the volume with Control Change 7 value 0, and the tab answers with its
    own; on Control Change 119 value 0 the instrument plays local patches only, and the librarian
    sends it the local library's patch (its patch controllers) unless a sound is already loaded. A
    patch name the instrument reports while the librarian lacks its names asks for all sixteen
    (07 7F), and a store acknowledged outside a bank send gets its follow-up (06 08 20). */
bool isWexenSynthAnswer (const juce::MidiMessage& sent)
{
    if (sent.isSysEx())
    {
        const auto* d = sent.getRawData();
        const int size = sent.getRawDataSize();
        const bool nameRequest = size == 8 && d[5] == 0x07 && d[6] == 0x7f;
        const bool storeFollowUp = size == 9 && d[5] == 0x06 && d[6] == 0x08 && d[7] == 0x20;
        return nameRequest || storeFollowUp;
    }
    if (! sent.isController())
        return false;
    if (sent.getControllerNumber() == 7)
        return true;
    for (int controller : libraryTables::synthPatchControllers)
        if (sent.getControllerNumber() == (controller & 0x7f))
            return true;
    return false;
}

constexpr ModelAnswers modelAnswers[] = {
    { 100, isWexenSynthAnswer },
    { DeviceModel::wexenRhythm, isRhythmStepOff },
};

bool mayAnswer (const juce::MidiMessage& sent)
{
    for (const auto& row : modelAnswers)
        if (row.modelCode == model && row.mayAnswer != nullptr)
            return row.mayAnswer (sent);
    return false;
}

/** The editor's link, counting every send of the tab through it that the model does not declare
    as an answer. */
class CountingLink : public EditorTabLink
{
public:
    using EditorTabLink::EditorTabLink;
    using EditorTabLink::sendNrpn;

    void write (int senderCode, const juce::MidiMessage& message) override
    {
        count (message);
        EditorTabLink::write (senderCode, message);
    }
    void sendNrpn (const juce::uint8* nrpn12, int senderCode) override
    {
        ++sends;
        EditorTabLink::sendNrpn (nrpn12, senderCode);
    }
    void writeDirect (const juce::MidiMessage& message) override
    {
        count (message);
        EditorTabLink::writeDirect (message);
    }
    void updateHostParameter (int internalNumber, int value) override
    {
        ++sends;
        EditorTabLink::updateHostParameter (internalNumber, value);
    }
    void sendPaced (std::vector<PacedMidiSender::Item> items) override
    {
        ++sends;
        EditorTabLink::sendPaced (std::move (items));
    }

    static void count (const juce::MidiMessage& message)
    {
        if (! mayAnswer (message))
            ++sends;
    }

    static inline int sends = 0;
};

fuzzTargets::NoMidiPorts ports;
KorvanePluginAudioProcessor* processor = nullptr;
KorvanePluginAudioProcessorEditor* editor = nullptr;
MidiDevice* device = nullptr;
// One tab per layout, wide (0) and compact (1). Kept for the process's life, like the processor
// and the editor: destroyed by the exit handlers it would run after JUCE's own statics are gone (a
// tab that sets its look-and-feel back on the way out makes its combo boxes build labels).
DeviceUiTab* tabs[2]{};

void receive (const juce::MidiMessage& m)
{
    device->handleIncomingMidiMessage (nullptr, m);
    device->handleAsyncUpdate();
}

/** The tab the editor builds for the model in the layout, at the editor's size for that layout. */
DeviceUiTab* makeTab (bool compact)
{
    WexenAppLayoutHelper::getInstance()->compactLayout = compact;

    const auto* factory = findDeviceTabFactory (model);
    if (factory == nullptr)
        __builtin_trap(); // the model has no tab

    DeviceTabFactory::Context context{ *processor, *editor, *device, std::make_unique<CountingLink> (*editor, *processor, *device, model), model, {} };
    auto* tab = factory->make (context).release();
    tab->stopTimer();
    tab->bindDevice (juce::WeakReference<MidiDevice> (device));
    if (tab->getContent() != nullptr)
    {
        if (compact)
            tab->getContent()->setSize (600, 1000);
        else
            tab->getContent()->setSize (800, 571);
    }
    return tab;
}

} // namespace

extern "C" int LLVMFuzzerInitialize (int* argc, char*** argv)
{
    fuzzTargets::useEngineDefaults (argc, argv, { "-entropic=0" });

    fuzzTargets::useScratchHome();
    juce::initialiseJuce_GUI();
    processor = new KorvanePluginAudioProcessor (ports);
    processor->stopTimer();
    editor = new KorvanePluginAudioProcessorEditor (*processor);
    editor->stopTimer();

    device = new MidiDevice (*processor, "fuzz-in", "fuzz-out", "Fuzz", "Fuzz");
    device->deviceIndex = 0;

    // The handshake reply gives the device its session and device object, as a connection does
    // (a first-generation instrument replies alike, without a session).
    const juce::uint8 reply[] = { 0xf0, 0x00, 0x21, 0x07, (juce::uint8) model, 0x01, 0x02, 0x00, 0x01, 0xf7 };
    receive (juce::MidiMessage (reply, (int) sizeof (reply)));

    tabs[0] = makeTab (false);
    tabs[1] = makeTab (true);
    fuzzTargets::runMessageLoop();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;

    const int config = data[0];
    const bool compact = (config & 0x10) != 0;
    WexenAppLayoutHelper::getInstance()->compactLayout = compact;
    auto* tab = tabs[compact ? 1 : 0];
    device->setTabSink (tab->getInbox());

    // Each input starts from the same flags, with nothing left in the inbox.
    if (auto* object = device->getTwinSynthDevice())
    {
        object->presetRequestPending = (config & 0x01) != 0;
        object->transferInProgress = (config & 0x02) != 0;
    }
    if (auto* object = device->getTrumilFamilyDevice())
    {
        auto& state = object->getSharedState();
        state.presetRequestPending = (config & 0x01) != 0;
        state.transferInProgress = (config & 0x02) != 0;
        if (auto* trumil = dynamic_cast<Trumil*> (object))
            trumil->sequenceRequestPending = (config & 0x08) != 0;
    }
    if (auto* state = device->rhythmState.get())
        state->compareActive = (config & 0x01) != 0;
    tab->getInbox()->deliver();

    const int sendsBefore = CountingLink::sends;
    const bool deliverEach = (config & 0x04) != 0;
    fuzzTargets::forEachPortMessage (fuzzTargets::wireBytes (data + 1, size - 1, model, (config & 0x80) == 0),
                                     [&] (const juce::MidiMessage& m) {
                                         receive (m);
                                         if (deliverEach)
                                             tab->getInbox()->deliver();
                                     });

    tab->getInbox()->deliver();
    if (CountingLink::sends != sendsBefore)
        __builtin_trap(); // a message from the instrument made the tab send

    // The port wrapper and the inbox leave their asynchronous updates queued, and the pages their
    // own: the loop runs them now, as it would between two batches from the port.
    fuzzTargets::runMessageLoop();
    return 0;
}
