/*
 * Fits the sequencer sub-tab into a panel: the child fills the whole area, and MIDI given to the
 * panel goes on to it without the byte count.
 */
#include "TwinSynthSequencerPage.h"
#include "ui/shell/ControlName.h"

TwinSynthSequencerPage::TwinSynthSequencerPage (SequencerInterface* sequencerInterface, int modelCode, int numVoices)
    : page (sequencerInterface, modelCode, numVoices)
{
    ControlName::give (page, "Sequencer");
    addAndMakeVisible (page);
}

void TwinSynthSequencerPage::resized()
{
    page.setBounds (getLocalBounds());
}

void TwinSynthSequencerPage::handleIncomingMidiMessage (const juce::MidiMessage& message, int)
{
    page.handleIncomingMessage (message);
}
