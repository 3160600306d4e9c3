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

    /** The shown time window, in seconds; showFile sets the whole file. */
    double getStartTime() const noexcept { return startTime; }
    double getEndTime() const noexcept { return endTime; }
    /** Shows this part of the file from now on; an empty window draws nothing. */
    void setTimeWindow (double start, double end);

    /** The file's thumbnail; the sample pages wait until it is read. */
    const juce::AudioThumbnail& getThumbnail() const noexcept { return thumbnail; }

    /** Forgets the files read so far, so that the next showFile reads its file anew. */
    void forgetReadFiles() { thumbnailCache.clear(); }

    static constexpr juce::uint32 waveColour = 0xFFFFFFFF;

private:
    juce::AudioFormatManager formatManager;
    juce::AudioThumbnailCache thumbnailCache{ 5 };

    /** The file's thumbnail, built from the two above. */
    juce::AudioThumbnail thumbnail{ 512, formatManager, thumbnailCache };
    double startTime = 0.0, endTime = 0.0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenWaveformGraph)
};
