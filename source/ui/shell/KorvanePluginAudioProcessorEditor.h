#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include "../../core/KorvanePluginAudioProcessor.h"

/** The plug-in window. */
class KorvanePluginAudioProcessorEditor : public juce::AudioProcessorEditor,
                                          public KorvanePluginAudioProcessor::Listener,
                                          private juce::Timer
{
public:
    explicit KorvanePluginAudioProcessorEditor (KorvanePluginAudioProcessor&);
    ~KorvanePluginAudioProcessorEditor() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    void showErrorAlert (const juce::String& text) override;
    void showDeviceConnectionError() override;

private:
    void timerCallback() override;

    KorvanePluginAudioProcessor& processor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KorvanePluginAudioProcessorEditor)
};
