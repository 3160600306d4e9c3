#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include "HostParameterBridge.h"
#include "HostParameterTree.h"
#include "SessionRestore.h"
#include "core/HostSync.h"
#include "core/TimedMidiSender.h"
#include "core/WexenManager.h"
#include "parameters/HostParameterTable.h"

#include <atomic>
#include <memory>

/** Owns the production MIDI port service when the host creates the processor; constructed before
    the device manager base, which is handed the service by reference. */
struct KorvaneOwnedPortService
{
    explicit KorvaneOwnedPortService (std::unique_ptr<MidiPortService> service) : ownedPortService (std::move (service)) {}
    std::unique_ptr<MidiPortService> ownedPortService;
};

/** The object the host creates. It makes no sound: it is the host-facing processor and the
    device and session manager (through WexenManager). Its host parameters and the instrument are
    kept in step by its host bridge, and a reconnected instrument gets its saved sound back from
    its session restore. The editor learns of changes by polling the atomic flags below every
    100 ms. */
class KorvanePluginAudioProcessor : private KorvaneOwnedPortService,
                                    public juce::AudioProcessor,
                                    public WexenManager
{
public:
    /** Implemented by the editor. */
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void showErrorAlert (const juce::String& text) = 0;
        virtual void showDeviceConnectionError() = 0;
    };

    /** The host's processor, over the computer's MIDI ports. */
    KorvanePluginAudioProcessor();
    /** A processor over the given ports (which must outlive it), with the given waiting times. */
    explicit KorvanePluginAudioProcessor (MidiPortService& portService, DeviceLinkTiming timing = {});
    ~KorvanePluginAudioProcessor() override;

    /** One parameter per enabled row of the host-parameter table, in table order. */
    static std::vector<std::unique_ptr<HostParameter>> createParameterLayout();
    static juce::String defaultValueToText (float value);
    static float defaultTextToValue (const juce::String& text);

    //==============================================================================
    const juce::String getName() const override { return "KORVANEplugin"; }
    void prepareToPlay (double, int) override {}
    void releaseResources() override {}
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return true; }
    bool producesMidi() const override { return false; }
    bool isMidiEffect() const override { return false; }
    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override { return true; }
    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    /** Hosts list the one program by this name; an empty one shows as a blank entry. */
    const juce::String getProgramName (int) override { return "KORVANEplugin"; }
    void changeProgramName (int, const juce::String&) override {}
    void getStateInformation (juce::MemoryBlock& destination) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    //==============================================================================
    void noOpCallback3() override {}
    void noOpCallback4() override {}
    void noOpCallback5() override {}
    void deviceReplied (const juce::String& name) override;
    void deviceRemoved (int deviceIndex) override;
    void refreshDeviceTabs() override;
    void firmwareUpdateFinished() override {}
    /** Hands the check's result to the tab of the device at that index, through its inbox. */
    void firmwareUpdateAvailable (int deviceIndex, const juce::String& deviceVersion, const juce::String& latestVersion,
                                  bool updateAvailable) override;
    void firmwareUpdateProgress (int, int) override {}
    void timerTick (int) override {}
    void deviceResponseTimeout (int, const juce::String&) override {}
    void updateParameterFromMidi (const juce::MidiMessage&, int source, int parameterNumber) override;
    void patchSelected (int bank, int program, int modelCode) override;
    void patchVersionReceived (int version) override;
    void sequenceSelected (int sequence) override;
    void advanceStateRestore() override;
    void midiPortsChanged() override;
    void outputOpenFailed() override;

    //==============================================================================
    HostParameterTree parameters;

    std::atomic<bool> portsChanged{ false };
    std::atomic<bool> transportSyncChanged{ false }, clockSyncChanged{ false };
    std::atomic<bool> hostFiltersChanged{ false }, hostDelayChanged{ false };
    std::atomic<bool> devicesChanged{ false };
    std::atomic<bool> tempoChanged{ false };
    std::atomic<int> transportEvent{ 0 };

    int editorSizeX = 800, editorSizeY = 571;
    std::atomic<bool> syncToHostTransport{ false };
    std::atomic<bool> syncToHostClock{ true };
    std::atomic<juce::uint8> hostMidiFilters{ 255 };
    std::atomic<int> hostMidiDelay{ 0 };

    /** The host position seen in the previous block; the audio thread's own. */
    juce::AudioPlayHead::CurrentPositionInfo lastPosInfo;
    /** The host tempo of the latest block, for other threads. */
    std::atomic<double> hostTempo{ 120.0 };
    /** Makes the next block send the host tempo again (an instrument replied, clock sync on). */
    void requestTempoResend() noexcept { tempoResendRequested = true; }
    /** Takes a pending resend request; the audio callback does this at the start of a block. */
    bool takeTempoResendRequest() noexcept { return tempoResendRequested.exchange (false); }

    int openEditorCount = 0;
    bool isEditorOpen() const override { return openEditorCount > 0; }

    /** The audio thread reaches an instrument only once one is open: the timed sender's thread
        starts here, before the device can be reached, and not with every instance. */
    void openDevice (const juce::String& name) override;
    Listener* listener = nullptr;

    static constexpr int pluginVersionNumber = 0x10805;

private:
    KorvanePluginAudioProcessor (std::unique_ptr<MidiPortService> owned, MidiPortService* external, DeviceLinkTiming timing);

    void processHostMidi (MidiDevice& device, const juce::MidiBuffer& hostMidi, double blockStartMs);

    std::atomic<bool> tempoResendRequested{ false };
    HostSync::ClockGrid clockGrid;

    /** Timed host MIDI, clock, transport and tempo leave the audio thread through this. */
    TimedMidiSender timedSender;
    HostParameterBridge hostBridge;
    SessionRestore sessionRestore;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KorvanePluginAudioProcessor)
};
