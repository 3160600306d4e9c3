#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** A plug-in of the product's shape and nothing else: an instrument with MIDI input, one stereo
    input and one stereo output bus (both off by default), 515 plain float parameters, a state of
    their values, and a window that paints one rectangle (the text floor's also shows one label in
    an embedded typeface). Built with the same framework and wrapper settings, it is the floor
    every insert time is measured against. */
class FloorProcessor : public juce::AudioProcessor
{
public:
    static constexpr int parameterCount = 515;

    FloorProcessor();

    const juce::String getName() const override { return JucePlugin_Name; }
    void prepareToPlay (double, int) override {}
    void releaseResources() override {}
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&) override { buffer.clear(); }
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return true; }
    bool producesMidi() const override { return false; }
    bool isMidiEffect() const override { return false; }
    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override { return true; }
    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return JucePlugin_Name; }
    void changeProgramName (int, const juce::String&) override {}
    void getStateInformation (juce::MemoryBlock& destination) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FloorProcessor)
};
