/*
 * Loads a sample file into a thumbnail and draws a time window of it, repainting whenever the
 * thumbnail reports a change.
 */
#include "ui/widgets/WexenWaveformGraph.h"

WexenWaveformGraph::WexenWaveformGraph()
{
    formatManager.registerBasicFormats();
    thumbnail.addChangeListener (this);
}

WexenWaveformGraph::~WexenWaveformGraph()
{
    thumbnail.removeChangeListener (this);
}

void WexenWaveformGraph::showFile (const juce::File& file)
{
    thumbnail.setSource (new juce::FileInputSource (file));
    startTime = 0.0;
    // Has to follow setSource, which gives the thumbnail its length. When no format reads the file
    // the length is 0 and paint() returns early.
    endTime = thumbnail.getTotalLength();
    repaint();
}

void WexenWaveformGraph::changeListenerCallback (juce::ChangeBroadcaster*)
{
    repaint();
}

void WexenWaveformGraph::paint (juce::Graphics& g)
{
    g.setColour (juce::Colour (waveColour));
    if (thumbnail.getTotalLength() <= 0.0)
        return;

    const juce::Rectangle<int> area (2, 2, juce::jmax (getWidth() - 4, 0), juce::jmax (getHeight() - 4, 0));
    thumbnail.drawChannels (g, area, startTime, endTime, 1.0f);
}

void WexenWaveformGraph::setTimeWindow (double start, double end)
{
    startTime = start;
    endTime = end;
    repaint();
}
