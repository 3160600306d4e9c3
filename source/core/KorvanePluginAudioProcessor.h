#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include "WexenManager.h"
#include "../parameters/HostParameterTable.h"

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

/** The object the host creates. It makes no sound: it is the host-facing processor, the device
    and session manager (through WexenManager) and the listener of its own parameter tree.
    The editor learns of changes by polling the atomic flags below every 100 ms. */
class KorvanePluginAudioProcessor : private KorvaneOwnedPortService,
                                    public juce::AudioProcessor,
                                    public juce::AudioProcessorValueTreeState::Listener,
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

    static juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();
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
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}
    void getStateInformation (juce::MemoryBlock& destination) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    //==============================================================================
    void parameterChanged (const juce::String& parameterID, float newValue) override;

    //==============================================================================
    void noOpCallback3() override {}
    void noOpCallback4() override {}
    void noOpCallback5() override {}
    void deviceReplied (const juce::String& name) override;
    void deviceRemoved (int deviceIndex) override;
    void refreshDeviceTabs() override;
    void firmwareUpdateFinished() override {}
    void firmwareUpdateAvailable (int, const juce::String&, const juce::String&, bool) override {}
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
    /** Two per table slot: a value that came from the instrument, one that came from host MIDI. */
    std::array<std::array<std::atomic<bool>, 2>, hostParameterCount> echoFlags {};

    juce::AudioProcessorValueTreeState parameters;

    std::atomic<bool> portsChanged { false };
    std::atomic<bool> transportSyncChanged { false }, clockSyncChanged { false };
    std::atomic<bool> hostFiltersChanged { false }, hostDelayChanged { false };
    std::atomic<bool> devicesChanged { false };
    std::atomic<bool> tempoChanged { false };
    std::atomic<int> transportEvent { 0 };

    int editorSizeX = 800, editorSizeY = 571;
    std::atomic<bool> syncToHostTransport { false };
    std::atomic<bool> syncToHostClock { true };
    std::atomic<juce::uint8> hostMidiFilters { 255 };
    std::atomic<int> hostMidiDelay { 0 };

    juce::AudioPlayHead::CurrentPositionInfo lastPosInfo;
    double lastClockPpq = 0.0;

    int openEditorCount = 0;
    Listener* listener = nullptr;

    juce::MidiBuffer hostMidiBuffer;

    static constexpr int pluginVersionNumber = 0x10805;

private:
    KorvanePluginAudioProcessor (std::unique_ptr<MidiPortService> owned, MidiPortService* external, DeviceLinkTiming timing);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KorvanePluginAudioProcessor)
};
