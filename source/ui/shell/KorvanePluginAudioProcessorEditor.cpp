#include "KorvanePluginAudioProcessorEditor.h"

KorvanePluginAudioProcessorEditor::KorvanePluginAudioProcessorEditor (KorvanePluginAudioProcessor& p)
    : juce::AudioProcessorEditor (p), processor (p)
{
    setSize (processor.editorSizeX, processor.editorSizeY);
    processor.devicesChanged = true;
    processor.tempoChanged = true;
    ++processor.openEditorCount;
    processor.listener = this;
    startTimer (100);
}

KorvanePluginAudioProcessorEditor::~KorvanePluginAudioProcessorEditor()
{
    stopTimer();
    --processor.openEditorCount;
    if (processor.listener == this)
        processor.listener = nullptr;
}

void KorvanePluginAudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
}

void KorvanePluginAudioProcessorEditor::resized() {}

void KorvanePluginAudioProcessorEditor::showErrorAlert (const juce::String&) {}

void KorvanePluginAudioProcessorEditor::showDeviceConnectionError() {}

void KorvanePluginAudioProcessorEditor::timerCallback() {}
