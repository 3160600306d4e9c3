#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include "HostParameterBridge.h"
#include "HostParameterTree.h"
#include "SessionRestore.h"
#include "core/HostSync.h"
#include "core/TimedMidiSender.h"
#include "core/WexenManager.h"
#include "parameters/HostParameterTable.h"

#include <array>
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
    its session restore. The editor learns of changes by polling its Change flags every 100 ms. */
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
    /** The host parameters, to look one or its value up by ID. */
    const HostParameterTree& getHostParameters() const noexcept { return parameters; }

    /** What the editor's timer polls for. Each is signalled from any thread (the tempo from the
        audio thread) and taken once by the editor, so nothing here waits or allocates. */
    enum class Change
    {
        ports,
        transportSync,
        clockSync,
        hostFilters,
        hostDelay,
        devices,
        tempo
    };
    void signalChange (Change change) noexcept { changes[(size_t) change] = true; }
    /** True once per signal: clears what it reports. */
    bool takeChange (Change change) noexcept { return changes[(size_t) change].exchange (false); }
    bool changePending (Change change) const noexcept { return changes[(size_t) change].load(); }

    /** The host transport's last start (1) or stop (2) for the editor to hand on; 0 for none. */
    void signalTransport (bool playing) noexcept { transportEvent = playing ? 1 : 2; }
    int takeTransportEvent() noexcept { return transportEvent.exchange (0); }
    int pendingTransportEvent() const noexcept { return transportEvent.load(); }

    /** The editor's size, saved with the project. */
    int getEditorWidth() const noexcept { return editorSizeX; }
    int getEditorHeight() const noexcept { return editorSizeY; }
    void setEditorSize (int width, int height) noexcept
    {
        editorSizeX = width;
        editorSizeY = height;
    }

    /** The settings of the editor's header, saved with the project and read by the audio thread. */
    bool syncsToHostTransport() const noexcept { return syncToHostTransport.load(); }
    void setSyncToHostTransport (bool on) noexcept { syncToHostTransport = on; }
    bool syncsToHostClock() const noexcept { return syncToHostClock.load(); }
    void setSyncToHostClock (bool on) noexcept { syncToHostClock = on; }
    /** One bit per kind of host MIDI that passes to the instrument. */
    juce::uint8 getHostMidiFilters() const noexcept { return hostMidiFilters.load(); }
    void setHostMidiFilters (juce::uint8 mask) noexcept { hostMidiFilters = mask; }
    /** Milliseconds added to every host MIDI message's time. */
    int getHostMidiDelay() const noexcept { return hostMidiDelay.load(); }
    void setHostMidiDelay (int milliseconds) noexcept { hostMidiDelay = milliseconds; }

    /** The host position seen in the previous block; the audio thread's own, so read it only
        where no block runs. */
    const juce::AudioPlayHead::CurrentPositionInfo& getLastPositionInfo() const noexcept { return lastPosInfo; }
    /** The host tempo of the latest block, for other threads. */
    double getHostTempo() const noexcept { return hostTempo.load(); }
    void setHostTempo (double bpm) noexcept { hostTempo = bpm; }
    /** Makes the next block send the host tempo again (an instrument replied, clock sync on). */
    void requestTempoResend() noexcept { tempoResendRequested = true; }
    /** Takes a pending resend request; the audio callback does this at the start of a block. */
    bool takeTempoResendRequest() noexcept { return tempoResendRequested.exchange (false); }

    /** An editor opens and closes: while one is open it is the listener. */
    void attachEditor (Listener& editor) noexcept;
    void detachEditor (Listener& editor) noexcept;
    int getOpenEditorCount() const noexcept { return openEditorCount; }
    bool isEditorOpen() const override { return openEditorCount > 0; }

    /** Who hears of errors: the open editor, or null. */
    Listener* getListener() const noexcept { return listener; }
    void setListener (Listener* newListener) noexcept { listener = newListener; }

    /** The audio thread reaches an instrument only once one is open: the timed sender's thread
        starts here, before the device can be reached, and not with every instance. */
    void openDevice (const juce::String& name) override;

    static constexpr int pluginVersionNumber = 0x10805;

private:
    KorvanePluginAudioProcessor (std::unique_ptr<MidiPortService> owned, MidiPortService* external, DeviceLinkTiming timing);

    void processHostMidi (MidiDevice& device, const juce::MidiBuffer& hostMidi, double blockStartMs);

    HostParameterTree parameters;

    std::array<std::atomic<bool>, (size_t) Change::tempo + 1> changes{};
    std::atomic<int> transportEvent{ 0 };

    int editorSizeX = 800, editorSizeY = 571;
    std::atomic<bool> syncToHostTransport{ false };
    std::atomic<bool> syncToHostClock{ true };
    std::atomic<juce::uint8> hostMidiFilters{ 255 };
    std::atomic<int> hostMidiDelay{ 0 };

    juce::AudioPlayHead::CurrentPositionInfo lastPosInfo;
    std::atomic<double> hostTempo{ 120.0 };

    int openEditorCount = 0;
    Listener* listener = nullptr;

    std::atomic<bool> tempoResendRequested{ false };
    HostSync::ClockGrid clockGrid;

    /** Timed host MIDI, clock, transport and tempo leave the audio thread through this. */
    TimedMidiSender timedSender;
    HostParameterBridge hostBridge;
    SessionRestore sessionRestore;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KorvanePluginAudioProcessor)
};
