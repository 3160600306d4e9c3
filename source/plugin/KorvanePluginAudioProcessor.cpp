#include "KorvanePluginAudioProcessor.h"
#include "core/ModelTable.h"
#include "core/AppPaths.h"
#include "KorvanePluginAudioProcessorEditor.h"
#include "parameters/ConverterSupport.h"

#include "library/LocalPatchManager.h"

#include <cstdio>
#include <cstdlib>

namespace
{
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

KorvanePluginAudioProcessor::KorvanePluginAudioProcessor (std::unique_ptr<MidiPortService> owned,
                                                          MidiPortService* external, DeviceLinkTiming timing)
    : KorvaneOwnedPortService (std::move (owned)),
      juce::AudioProcessor (BusesProperties()
                                .withInput ("Input", juce::AudioChannelSet::stereo(), false)
                                .withOutput ("Output", juce::AudioChannelSet::stereo(), false)),
      WexenManager (external != nullptr ? *external : *ownedPortService, timing),
      parameters (*this, "PARAMETERS", createParameterLayout()),
      timedSender ([this] (const juce::MidiMessage& m) {
          DeviceAccess device (*this);
          if (device)
              device->sendRawMessageNow (m);
      }),
      hostBridge (*this, parameters, timedSender),
      sessionRestore (*this, hostBridge)
{
    lastPosInfo.resetToDefault();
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
        if (! row.enabled)
            continue;

        auto toText = row.valueToText;
        auto fromText = row.textToValue;

        auto attributes = juce::AudioParameterFloatAttributes()
                              .withStringFromValueFunction ([toText] (float v, int) { return toText != nullptr ? toText (v) : defaultValueToText (v); })
                              .withValueFromStringFunction ([fromText] (const juce::String& t) { return fromText != nullptr ? fromText (t) : defaultTextToValue (t); })
                              .withAutomatable (row.automatable);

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

    juce::String deviceName;
    int deviceModel = -1;
    {
        DeviceAccess device (*this);
        if (device)
        {
            deviceName = device->inputName;
            if (! device->unidentified.load())
                deviceModel = device->modelCode.load();
        }
    }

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

    if (xml != nullptr && xml->hasTagName (parameters.getStateType().toString()))
    {
        parameters.replaceState (juce::ValueTree::fromXml (*xml));

        // A project file is outside input: every number is held to what the program can use.
        auto readInt = [&xml] (const char* name, int fallback, int low, int high) {
            return juce::jlimit (low, high, xml->getIntAttribute (name, fallback));
        };

        editorSizeX = readInt ("editorSizeX", 800, 400, 4000);
        editorSizeY = readInt ("editorSizeY", 571, 285, 2860);
        loadedPatch = readInt ("loadedPatch", 0, 0, 12799);
        loadedSeq = readInt ("loadedSeq", 0, 0, 127);
        syncToHostTransport = xml->getBoolAttribute ("syncToHostTransport", false);
        syncToHostClock = xml->getBoolAttribute ("syncToHostClock", true);
        hostMidiFilters = (juce::uint8) (xml->getIntAttribute ("hostMidiFilters", 255) & 0xff);
        hostMidiDelay = readInt ("hostMidiDelay", 0, 0, 1000);
        loadedPatchVersion = readInt ("loadedPatchVersion", 0, 0, 127);

        const int model = xml->getIntAttribute ("midiDeviceModelId", -1);
        savedModelCode = ModelTable::find (model) != nullptr ? model : -1;

        if (savedModelCode == -1)
        {
            restoreState = restoreDone;
        }
        else
        {
            // Every load of a project with an instrument restores it, not only the first.
            restoreState = patchPending;
            openDevice (xml->getStringAttribute ("midiDeviceName"));
        }
    }

    portsChanged = true;
    transportSyncChanged = true;
    clockSyncChanged = true;
    hostFiltersChanged = true;
    hostDelayChanged = true;
}

//==============================================================================
juce::AudioProcessorEditor* KorvanePluginAudioProcessor::createEditor()
{
    return new KorvanePluginAudioProcessorEditor (*this);
}

//==============================================================================
void KorvanePluginAudioProcessor::deviceReplied (const juce::String&)
{
    devicesChanged = true;
    requestTempoResend();
    awaitingFirstReply = false;
}

void KorvanePluginAudioProcessor::deviceRemoved (int)
{
    // What was queued for the closed pair must not reach the next one.
    timedSender.clear();
    devicesChanged = true;
}

void KorvanePluginAudioProcessor::refreshDeviceTabs()
{
    devicesChanged = true;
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
    if (info.patchesPerBank > 0)
        loadedPatch = info.patchNumber (bank, program);
}

void KorvanePluginAudioProcessor::patchVersionReceived (int version)
{
    if (restoreState == restoreDone)
        loadedPatchVersion = version;
}

void KorvanePluginAudioProcessor::sequenceSelected (int sequence)
{
    loadedSeq = sequence;
}

void KorvanePluginAudioProcessor::midiPortsChanged()
{
    portsChanged = true;
}

void KorvanePluginAudioProcessor::outputOpenFailed()
{
    if (listener != nullptr)
        listener->showDeviceConnectionError();
}

//==============================================================================
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new KorvanePluginAudioProcessor();
}
