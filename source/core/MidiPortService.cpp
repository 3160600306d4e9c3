/*
 * Lists the system's MIDI ports and opens them by identifier through JUCE. An opened port is
 * wrapped in a small object that owns it and forwards calls, so destroying the wrapper closes the
 * port. Both open methods return null on failure, which callers must test for.
 */
#include "MidiPortService.h"

namespace
{
class JuceInput : public MidiPortService::Input
{
public:
    explicit JuceInput (std::unique_ptr<juce::MidiInput> in) : input (std::move (in)) {}
    // openInput only opens the port; the callback receives nothing until this is called.
    void start() override { input->start(); }
    void stop() override { input->stop(); }

private:
    std::unique_ptr<juce::MidiInput> input;
};

class JuceOutput : public MidiPortService::Output
{
public:
    explicit JuceOutput (std::unique_ptr<juce::MidiOutput> out) : output (std::move (out)) {}
    void sendMessageNow (const juce::MidiMessage& message) override { output->sendMessageNow (message); }

private:
    std::unique_ptr<juce::MidiOutput> output;
};

bool isListed (const juce::Array<juce::MidiDeviceInfo>& ports, const juce::String& identifier)
{
    // Identifiers are compared exactly, and an empty list gives false.
    for (const auto& port : ports)
        if (port.identifier == identifier)
            return true;
    return false;
}
} // namespace

juce::Array<juce::MidiDeviceInfo> JuceMidiPortService::getAvailableInputs()
{
    return juce::MidiInput::getAvailableDevices();
}

juce::Array<juce::MidiDeviceInfo> JuceMidiPortService::getAvailableOutputs()
{
    return juce::MidiOutput::getAvailableDevices();
}

std::unique_ptr<MidiPortService::Input> JuceMidiPortService::openInput (const juce::String& identifier,
                                                                        juce::MidiInputCallback* callback)
{
    // The port list is read afresh for each attempt, so an identifier remembered from an unplugged
    // instrument gives null without an attempt to open it.
    if (identifier.isEmpty() || ! isListed (getAvailableInputs(), identifier))
        return {};

    if (auto input = juce::MidiInput::openDevice (identifier, callback))
        return std::make_unique<JuceInput> (std::move (input));
    return {};
}

std::unique_ptr<MidiPortService::Output> JuceMidiPortService::openOutput (const juce::String& identifier)
{
    if (identifier.isEmpty() || ! isListed (getAvailableOutputs(), identifier))
        return {};

    // A listed port can still fail to open, and then the null result falls through to the empty
    // return.
    if (auto output = juce::MidiOutput::openDevice (identifier))
        return std::make_unique<JuceOutput> (std::move (output));
    return {};
}
