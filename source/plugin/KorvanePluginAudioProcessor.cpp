/*
 * Stands between the host and a connected MIDI instrument: it outputs silence, passes on
 * transport, tempo, clock and filtered host MIDI, and saves and restores the session. The audio
 * block gives its messages due times and pushes them to the timed sender, whose callback hands
 * them to the device. News for the editor is left as flags or a transport event to be polled, so
 * the audio thread does not wait for it. Device events arrive through overrides that signal the
 * editor, forward to the host bridge or session restore, or record what the project saves. Loading
 * applies parameters and settings before it opens the device.
 */
#include "KorvanePluginAudioProcessor.h"
#include "core/ModelTable.h"
#include "core/AppPaths.h"
#include "KorvanePluginAudioProcessorEditor.h"
#include "parameters/ConverterSupport.h"

#include "library/LocalPatchManager.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{
// Asynchronous, so the code that raises a notice carries on without waiting for the user to close
// it.
void showRepairNotice (const juce::String& title, const juce::String& message)
{
    juce::AlertWindow::showMessageBoxAsync (juce::MessageBoxIconType::NoIcon, title, message, "OK");
}

// The libraries have no window system of their own; the plug-in gives them its message box
// before any processor builds them.
[[maybe_unused]] const bool repairNoticeInstalled = [] {
    LocalPatchManager::showNotice = showRepairNotice;
    return true;
}();
} // namespace

//==============================================================================
KorvanePluginAudioProcessor::KorvanePluginAudioProcessor()
    : KorvanePluginAudioProcessor (std::make_unique<JuceMidiPortService>(), nullptr, {})
{
}

KorvanePluginAudioProcessor::KorvanePluginAudioProcessor (MidiPortService& portService, DeviceLinkTiming timing)
    : KorvanePluginAudioProcessor (nullptr, &portService, timing)
{
}

// Exactly one of owned and external is expected to be set. The order of the bases matters: the
// owned service must exist before WexenManager takes a reference to it, and the reference has to
// come from ownedPortService because owned has been moved from by then.
KorvanePluginAudioProcessor::KorvanePluginAudioProcessor (std::unique_ptr<MidiPortService> owned,
                                                          MidiPortService* external, DeviceLinkTiming timing)
    : KorvaneOwnedPortService (std::move (owned)),
      juce::AudioProcessor (BusesProperties()
                                .withInput ("Input", juce::AudioChannelSet::stereo(), false)
                                .withOutput ("Output", juce::AudioChannelSet::stereo(), false)),
      WexenManager (external != nullptr ? *external : *ownedPortService, timing),
      parameters (*this, "PARAMETERS", createParameterLayout()),
      timedSender ([this] (const juce::MidiMessage& m) {
          // A message that falls due while no device can be reached is dropped.
          DeviceAccess device (*this);
          if (device)
              device->sendRawMessageNow (m);
      }),
      hostBridge (*this, parameters, timedSender),
      sessionRestore (*this, hostBridge)
{
    // The defaults are stopped at 120 bpm, so a first block at 120 counts as no tempo change
    // unless a resend was requested.
    lastPosInfo.resetToDefault();
}

void KorvanePluginAudioProcessor::attachEditor (Listener& editor) noexcept
{
    ++openEditorCount;
    listener = &editor;
}

void KorvanePluginAudioProcessor::detachEditor (Listener& editor) noexcept
{
    --openEditorCount;
    // If a newer editor has attached since, it stays the listener when the older one closes.
    if (listener == &editor)
        listener = nullptr;
}

void KorvanePluginAudioProcessor::openDevice (const juce::String& name)
{
    timedSender.start();
    WexenManager::openDevice (name);
}

KorvanePluginAudioProcessor::~KorvanePluginAudioProcessor()
{
    // The sample browser of the next instance must start from its defaults.
    auto browserFile = getAppSupportFile (".rhythmFileBrowserDirectory.xml");
    if (browserFile.existsAsFile())
        browserFile.deleteFile();
}

//==============================================================================
juce::String KorvanePluginAudioProcessor::defaultValueToText (float value)
{
    // Shortest general form, six significant digits: 64 -> "64", 2.5 -> "2.5".
    char text[32];
    // Large values switch to exponent form, 1234567 becoming "1.23457e+06", which still fits the
    // buffer easily.
    std::snprintf (text, sizeof (text), "%g", (double) value);
    return juce::String (text);
}

float KorvanePluginAudioProcessor::defaultTextToValue (const juce::String& text)
{
    // The leading whole number as atoi reads it, but a host's text of any length saturates
    // instead of overflowing.
    return (float) korvane::converters::leadingInteger (text);
}

std::vector<std::unique_ptr<HostParameter>> KorvanePluginAudioProcessor::createParameterLayout()
{
    std::vector<std::unique_ptr<HostParameter>> layout;
    layout.reserve (hostParameterTable().size());

    for (const auto& row : hostParameterTable())
    {
        // Disabled rows take no place in the layout, so a parameter's index can differ from its
        // row's index in the table.
        if (! row.enabled)
            continue;

        // Copied out of the row so that the lambdas hold the functions themselves and not a
        // reference to the loop variable.
        auto toText = row.valueToText;
        auto fromText = row.textToValue;

        auto attributes = juce::AudioParameterFloatAttributes()
                              .withStringFromValueFunction ([toText] (float v, int) { return toText != nullptr ? toText (v) : defaultValueToText (v); })
                              .withValueFromStringFunction ([fromText] (const juce::String& t) { return fromText != nullptr ? fromText (t) : defaultTextToValue (t); })
                              .withAutomatable (row.automatable);

        // The 1 is the framework's version hint for the parameter. The default goes in as the
        // table has it, even if it lies off the step grid.
        layout.push_back (std::make_unique<HostParameter> (
            juce::ParameterID{ row.parameterId, 1 },
            row.name,
            juce::NormalisableRange<float> ((float) row.minimum, (float) row.maximum, (float) row.step),
            (float) row.defaultValue,
            attributes,
            row.discrete,
            row.boolean));
    }

    return layout;
}

//==============================================================================
void KorvanePluginAudioProcessor::getStateInformation (juce::MemoryBlock& destination)
{
    auto state = parameters.copyState();
    auto xml = state.createXml();
    if (xml == nullptr)
        return;

    // An empty name and model -1 are what gets saved when no device can be reached. An
    // unidentified device saves its name but keeps -1, and loading such a project opens no device.
    juce::String deviceName;
    int deviceModel = -1;
    {
        // Access is held only while these two fields are read and is released before the XML is
        // written.
        DeviceAccess device (*this);
        if (device)
        {
            deviceName = device->inputName;
            if (! device->unidentified.load())
                deviceModel = device->modelCode.load();
        }
    }

    // These attributes share the root element with the parameter tree. After a load they are also
    // properties of that tree and come back out of copyState with their old values, so each must
    // be set again here to replace them.
    xml->setAttribute ("pluginVersionNumber", pluginVersionNumber);
    xml->setAttribute ("midiDeviceName", deviceName);
    xml->setAttribute ("midiDeviceModelId", deviceModel);
    xml->setAttribute ("editorSizeX", editorSizeX);
    xml->setAttribute ("editorSizeY", editorSizeY);
    xml->setAttribute ("loadedPatch", loadedPatch);
    xml->setAttribute ("loadedSeq", loadedSeq);
    xml->setAttribute ("syncToHostTransport", syncToHostTransport.load() ? 1 : 0);
    xml->setAttribute ("syncToHostClock", syncToHostClock.load() ? 1 : 0);
    xml->setAttribute ("hostMidiFilters", (int) hostMidiFilters.load());
    xml->setAttribute ("hostMidiDelay", hostMidiDelay.load());
    xml->setAttribute ("loadedPatchVersion", loadedPatchVersion);

    copyXmlToBinary (*xml, destination);
}

void KorvanePluginAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    auto xml = getXmlFromBinary (data, sizeInBytes);

    // Data that is unreadable or carries another root tag leaves parameters and settings as they
    // were; only the signals at the end still go out.
    if (xml != nullptr && xml->hasTagName (parameters.getStateType().toString()))
    {
        parameters.replaceState (juce::ValueTree::fromXml (*xml));

        // A project file is outside input: every number is held to what the program can use.
        auto readInt = [&xml] (const char* name, int fallback, int low, int high) {
            // The fallback stands in for a missing attribute and the limits hold a present one: an
            // editorSizeX of 9999 becomes 4000, a missing one 800.
            return juce::jlimit (low, high, xml->getIntAttribute (name, fallback));
        };

        editorSizeX = readInt ("editorSizeX", 800, 400, 4000);
        editorSizeY = readInt ("editorSizeY", 571, 285, 2860);
        loadedPatch = readInt ("loadedPatch", 0, 0, 12799);
        loadedSeq = readInt ("loadedSeq", 0, 0, 127);
        syncToHostTransport = xml->getBoolAttribute ("syncToHostTransport", false);
        syncToHostClock = xml->getBoolAttribute ("syncToHostClock", true);
        // Only the low eight bits count, so 256 is read as 0, while a missing attribute lets every
        // kind through.
        hostMidiFilters = (juce::uint8) (xml->getIntAttribute ("hostMidiFilters", 255) & 0xff);
        hostMidiDelay = readInt ("hostMidiDelay", 0, 0, 1000);
        loadedPatchVersion = readInt ("loadedPatchVersion", 0, 0, 127);

        const int model = xml->getIntAttribute ("midiDeviceModelId", -1);
        // A model the table does not know is treated like no instrument, so nothing is opened or
        // restored for it.
        savedModelCode = ModelTable::find (model) != nullptr ? model : -1;

        if (savedModelCode == -1)
        {
            restoreState = restoreDone;
        }
        else
        {
            // Every load of a project with an instrument restores it, not only the first.
            restoreState = patchPending;
            // Opened after the restore is marked as pending, so an answer from the instrument
            // cannot come before that mark.
            openDevice (xml->getStringAttribute ("midiDeviceName"));
        }
    }

    // The editor finds these flags at its next poll and can then show the loaded settings.
    for (auto change : { Change::ports, Change::transportSync, Change::clockSync, Change::hostFilters, Change::hostDelay })
        signalChange (change);
}

//==============================================================================
juce::AudioProcessorEditor* KorvanePluginAudioProcessor::createEditor()
{
    return new KorvanePluginAudioProcessorEditor (*this);
}

//==============================================================================
void KorvanePluginAudioProcessor::deviceReplied (const juce::String&)
{
    signalChange (Change::devices);
    requestTempoResend();
    awaitingFirstReply = false;
}

void KorvanePluginAudioProcessor::deviceRemoved (int)
{
    // What was queued for the closed pair must not reach the next one.
    timedSender.clear();
    signalChange (Change::devices);
}

void KorvanePluginAudioProcessor::refreshDeviceTabs()
{
    signalChange (Change::devices);
}

void KorvanePluginAudioProcessor::firmwareUpdateAvailable (int deviceIndex, const juce::String& deviceVersion,
                                                           const juce::String& latestVersion, bool updateAvailable)
{
    // The settings page that asked waits for this answer; without a tab it is simply dropped.
    if (auto* device = midiDevices[deviceIndex])
        if (auto tab = device->getTabSink())
            tab->postFirmwareVersion (deviceVersion, latestVersion, updateAvailable);
}

void KorvanePluginAudioProcessor::updateParameterFromMidi (const juce::MidiMessage& message, int source, int parameterNumber)
{
    hostBridge.updateFromMidi (message, source, parameterNumber);
}

void KorvanePluginAudioProcessor::advanceStateRestore()
{
    sessionRestore.advance();
}

void KorvanePluginAudioProcessor::patchSelected (int bank, int program, int modelCode)
{
    const auto& info = ModelTable::get (modelCode);
    // Without patches per bank there is no patch number to work out, so the last one is kept.
    if (info.patchesPerBank > 0)
        loadedPatch = info.patchNumber (bank, program);
}

void KorvanePluginAudioProcessor::patchVersionReceived (int version)
{
    // While a restore is under way, the version loaded from the project must not be overwritten by
    // one the instrument reports.
    if (restoreState == restoreDone)
        loadedPatchVersion = version;
}

void KorvanePluginAudioProcessor::sequenceSelected (int sequence)
{
    loadedSeq = sequence;
}

void KorvanePluginAudioProcessor::midiPortsChanged()
{
    signalChange (Change::ports);
}

void KorvanePluginAudioProcessor::outputOpenFailed()
{
    // With no editor open there is nobody to tell, and the failure passes silently.
    if (listener != nullptr)
        listener->showDeviceConnectionError();
}

//==============================================================================
// The audio callback: silence, host transport, tempo and clock, and filtered host MIDI.
// Everything here runs on the host's audio thread, so nothing allocates or waits: the device is
// reached through DeviceAccess, and every message leaves through the timed sender's ring.
namespace
{
// The part of the host's position that the block acts on; the full record goes into the position
// info beside it.
struct HostPosition
{
    double bpm = 120.0;
    double ppq = 0.0;
    bool playing = false;
};

// Returns false without touching info or position when there is no play head or it reports no
// position.
bool readHostPosition (juce::AudioPlayHead* playHead, juce::AudioPlayHead::CurrentPositionInfo& info, HostPosition& position)
{
    if (playHead == nullptr)
        return false;

    const auto hostPosition = playHead->getPosition();
    if (! hostPosition.hasValue())
        return false;

    // Resetting first gives a default to whatever the host leaves out: the time signature, for
    // example, stays 4/4 unless one is reported.
    info.resetToDefault();
    info.bpm = hostPosition->getBpm().orFallback (120.0);
    info.ppqPosition = hostPosition->getPpqPosition().orFallback (0.0);
    info.isPlaying = hostPosition->getIsPlaying();
    info.isRecording = hostPosition->getIsRecording();
    info.isLooping = hostPosition->getIsLooping();
    info.timeInSamples = hostPosition->getTimeInSamples().orFallback (0);
    info.timeInSeconds = hostPosition->getTimeInSeconds().orFallback (0.0);
    info.ppqPositionOfLastBarStart = hostPosition->getPpqPositionOfLastBarStart().orFallback (0.0);
    if (const auto signature = hostPosition->getTimeSignature())
    {
        info.timeSigNumerator = signature->numerator;
        info.timeSigDenominator = signature->denominator;
    }

    position = { info.bpm, info.ppqPosition, info.isPlaying };
    return true;
}
} // namespace

void KorvanePluginAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& hostMidi)
{
    // Cleared before any early return, because the buffer arrives with the host's input in it and
    // would otherwise pass that through.
    buffer.clear();

    // A host parameter change arriving on this thread inside the block also goes out through the ring.
    const HostParameterBridge::AudioBlock audioBlock (hostBridge);

    DeviceAccess device (*this);
    // Leaving here keeps a requested tempo resend pending and the previous position unchanged for
    // a later block that does reach a device.
    if (! device)
        return;

    // The rate is a divisor below, so a host that has not set one yet gets 44100 in place of zero.
    const double sampleRate = getSampleRate() > 0.0 ? getSampleRate() : 44100.0;
    const int numSamples = buffer.getNumSamples();
    const double blockStartMs = juce::Time::getMillisecondCounterHiRes();
    const bool offline = isNonRealtime();
    const bool identified = ! device->unidentified.load();
    const int model = identified ? device->modelCode.load() : -1;

    // No real tempo is 0, so the comparison below sees a change and sends the tempo even if the
    // host's has not moved.
    if (takeTempoResendRequest())
        lastPosInfo.bpm = 0.0;

    juce::AudioPlayHead::CurrentPositionInfo info;
    HostPosition now;
    if (readHostPosition (getPlayHead(), info, now))
    {
        auto queue = [&] (const juce::MidiMessage& m, double dueMs) {
            timedSender.push (device->withChannel (m), dueMs);
        };

        // Sent on a change between blocks, not in every block: stopped, playing, playing gives a
        // single start, in the second block.
        if (syncToHostTransport.load() && ! offline && identified && lastPosInfo.isPlaying != now.playing)
        {
            juce::uint8 bytes[8];
            // A length of 0 means there is no message for this model, and then the editor is not
            // told either.
            if (const int length = HostSync::makeTransportMessage (model, now.playing, bytes); length > 0)
            {
                timedSender.push (bytes, length, blockStartMs);
                signalTransport (now.playing);
            }
        }

        if (syncToHostClock.load())
        {
            if (now.bpm != lastPosInfo.bpm)
            {
                if (identified && HostSync::modelTakesTempo (model))
                {
                    const auto tempo = HostSync::tempoToControllers (now.bpm);
                    queue (juce::MidiMessage::controllerEvent (1, 76, tempo.coarse), blockStartMs);
                    queue (juce::MidiMessage::controllerEvent (1, 77, tempo.fine), blockStartMs);
                }
                // The editor hears of a new tempo even when the instrument is unidentified or
                // takes none.
                signalChange (Change::tempo);
            }

            // Clock bytes are timed against the real clock, which an offline render does not
            // follow.
            if (! offline)
            {
                const double msPerSample = 1000.0 / sampleRate;
                clockGrid.advance (now.ppq, now.bpm, sampleRate, numSamples, now.playing, [&] (int offset) {
                    const juce::uint8 clock = 0xF8;
                    // The grid gives offsets in samples: at 48000 Hz, offset 480 is due 10 ms
                    // after the block starts.
                    timedSender.push (&clock, 1, blockStartMs + offset * msPerSample);
                });
            }
        }

        // Must come after the transport and tempo checks, which compare this block with the one
        // before.
        lastPosInfo = info;
        hostTempo = now.bpm;
    }
    else
    {
        // Forgets the old position, so a host that next reports playing counts as having just
        // started.
        lastPosInfo.resetToDefault();
    }

    // Host MIDI needs no play head, so it is handled whether or not a position was read.
    processHostMidi (*device, hostMidi, blockStartMs);
}

void KorvanePluginAudioProcessor::processHostMidi (MidiDevice& device, const juce::MidiBuffer& hostMidi, double blockStartMs)
{
    // Read once, so one filter setting holds for the whole block even if the editor changes it
    // meanwhile.
    const auto mask = hostMidiFilters.load();
    const bool offline = isNonRealtime();
    const double sampleRate = getSampleRate() > 0.0 ? getSampleRate() : 44100.0;
    // A negative delay counts as 0, so no message is dated before its block.
    const double dueBase = blockStartMs + juce::jmax (0, hostMidiDelay.load());

    // Raw bytes throughout: only messages that go to the tab become MidiMessage objects.

    for (const auto metadata : hostMidi)
    {
        const auto decision = HostSync::filterHostMessage (metadata.data, metadata.numBytes, mask, offline);
        // Longer messages such as system exclusive are not forwarded; this check also keeps the
        // copy below within its three bytes.
        if (! decision.forward || metadata.numBytes > 3)
            continue;

        if (decision.alsoToTabAndHost)
        {
            // Three bytes fit inside a MidiMessage, so making one here does not allocate. The tab
            // and the parameters get the message as the host sent it, before applyChannel works on
            // the copy.
            const juce::MidiMessage message (metadata.data, metadata.numBytes);
            device.postToTab (message, 3);
            updateParameterFromMidi (message, 2, 0);
        }

        juce::uint8 bytes[3]{};
        std::memcpy (bytes, metadata.data, (size_t) metadata.numBytes);
        device.applyChannel (bytes, metadata.numBytes);
        // With a delay of 20 ms at 44100 Hz, an event at sample 441 is due 20 + 10 = 30 ms after
        // the block starts.
        timedSender.push (bytes, metadata.numBytes, dueBase + metadata.samplePosition * 1000.0 / sampleRate);
    }
}

//==============================================================================
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    // The host side calls this for each instance and takes ownership of the result.
    return new KorvanePluginAudioProcessor();
}
