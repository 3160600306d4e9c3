#pragma once

#include <juce_audio_utils/juce_audio_utils.h>
#include <juce_gui_basics/juce_gui_basics.h>

/** The waveform of the sample file chosen on the drum machine's sample page, in white over
    whatever its parent paints. The framework's thumbnail reads the file on its cache's thread
    and reports each part read, so a long file fills in as it loads. */
class WexenWaveformGraph : public juce::Component,
                           public juce::ChangeListener
{
public:
    WexenWaveformGraph();
    ~WexenWaveformGraph() override;

    /** The file becomes the thumbnail's source (the previous one is let go) and the window is
        the whole file. A file no format reads leaves the graph empty. */
    void showFile (const juce::File& file);

    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void paint (juce::Graphics&) override;

    juce::AudioFormatManager formatManager;
    juce::AudioThumbnailCache thumbnailCache{ 5 };
    juce::AudioThumbnail thumbnail{ 512, formatManager, thumbnailCache };

    /** The shown time window, in seconds. */
    double startTime = 0.0, endTime = 0.0;

    static constexpr juce::uint32 waveColour = 0xFFFFFFFF;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenWaveformGraph)
};
