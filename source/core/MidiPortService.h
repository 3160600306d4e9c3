#pragma once

#include <juce_audio_devices/juce_audio_devices.h>

#include <memory>

/** The seam between the device manager and the computer's MIDI ports.

    The manager never talks to juce::MidiInput / juce::MidiOutput itself: it is handed one of
    these by reference, so the plug-in runs over the real ports (JuceMidiPortService) and the
    tests over in-process virtual ports. */
class MidiPortService
{
public:
    virtual ~MidiPortService() = default;

    /** One opened input port. Its callback runs on the port's own thread. */
    class Input
    {
    public:
        virtual ~Input() = default;
        virtual void start() = 0;
        /** Returns only once no callback of this input is running any more. */
        virtual void stop() = 0;
    };

    /** One opened output port. */
    class Output
    {
    public:
        virtual ~Output() = default;
        /** Writes the whole message at once, on the caller's thread. */
        virtual void sendMessageNow (const juce::MidiMessage& message) = 0;
    };

    /** The ports in the system's order, with their display names and identifiers. */
    virtual juce::Array<juce::MidiDeviceInfo> getAvailableInputs() = 0;
    virtual juce::Array<juce::MidiDeviceInfo> getAvailableOutputs() = 0;

    /** Opens by identifier; null when the port is gone or held by another program. */
    virtual std::unique_ptr<Input> openInput (const juce::String& identifier, juce::MidiInputCallback* callback) = 0;
    virtual std::unique_ptr<Output> openOutput (const juce::String& identifier) = 0;
};

/** The production ports: juce::MidiInput and juce::MidiOutput (ALSA, CoreMIDI, ...). */
class JuceMidiPortService : public MidiPortService
{
public:
    juce::Array<juce::MidiDeviceInfo> getAvailableInputs() override;
    juce::Array<juce::MidiDeviceInfo> getAvailableOutputs() override;
    std::unique_ptr<Input> openInput (const juce::String& identifier, juce::MidiInputCallback* callback) override;
    std::unique_ptr<Output> openOutput (const juce::String& identifier) override;
};

/** No ports at all: what a manager without MIDI sees, so nothing it writes goes anywhere. */
class NoMidiPorts : public MidiPortService
{
public:
    juce::Array<juce::MidiDeviceInfo> getAvailableInputs() override { return {}; }
    juce::Array<juce::MidiDeviceInfo> getAvailableOutputs() override { return {}; }
    std::unique_ptr<Input> openInput (const juce::String&, juce::MidiInputCallback*) override { return {}; }
    std::unique_ptr<Output> openOutput (const juce::String&) override { return {}; }
};
