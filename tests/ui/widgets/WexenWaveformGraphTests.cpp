/*
 * Checks that the waveform graph draws a whole audio file inside its margin, and nothing without a
 * readable file or with an empty time window. The fixture writes test files to a temporary home,
 * paints the graph into an image and counts the columns that hold a bright pixel. Reading goes on
 * after showFile returns, so the tests pump the message loop until the thumbnail is complete.
 */
#include <gtest/gtest.h>

#include "core/senders/AudioTestFiles.h"
#include "support/TestSupport.h"
#include "ui/widgets/WexenWaveformGraph.h"

using namespace korvane::test;

namespace
{
class WaveformGraph : public TempHomeTest
{
protected:
    WaveformGraph() { graph.setSize (200, 60); }

    /** The graph over a black ground; the wave is the only white. */
    juce::Image paint()
    {
        juce::Image image (juce::Image::ARGB, graph.getWidth(), graph.getHeight(), true);
        juce::Graphics g (image);
        g.fillAll (juce::Colours::black);
        graph.paintEntireComponent (g, true);
        return image;
    }

    static int whiteColumns (const juce::Image& image)
    {
        int columns = 0;
        for (int x = 0; x < image.getWidth(); ++x)
            for (int y = 0; y < image.getHeight(); ++y)
                if (image.getPixelAt (x, y).getBrightness() > 0.5f)
                {
                    ++columns;
                    // One bright pixel is enough; going on would count the same column again.
                    break;
                }
        return columns;
    }

    juce::File loudFile (int samples = 44100)
    {
        auto f = tempHome.home().getChildFile ("loud.wav");
        // The sign flips with each sample, so a column, about 225 samples wide, spans both peaks.
        // ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE (writeAudioFile (f, 44100, 2, 16, samples, [] (int, int i) { return i % 2 == 0 ? 0.9f : -0.9f; }));
        return f;
    }

    WexenWaveformGraph graph;
};

TEST_F (WaveformGraph, drawsTheWholeFileInWhiteInsideItsMarginOnceRead)
{
    const auto file = loudFile();
    graph.showFile (file);
    EXPECT_DOUBLE_EQ (graph.getStartTime(), 0.0);
    // 44100 samples at 44100 Hz last one second, and this length is known before the thumbnail is
    // complete.
    EXPECT_DOUBLE_EQ (graph.getEndTime(), 1.0);
    ASSERT_TRUE (pumpUntil ([&] { return graph.getThumbnail().isFullyLoaded(); }));

    const auto image = paint();
    EXPECT_EQ (whiteColumns (image), 196) << "the 2-pixel margin on each side stays clear";
    EXPECT_LT (image.getPixelAt (100, 0).getBrightness(), 0.5f);
    EXPECT_LT (image.getPixelAt (0, 30).getBrightness(), 0.5f);
}

TEST_F (WaveformGraph, drawsNothingWithoutAReadableFileOrWithAnEmptyWindow)
{
    EXPECT_EQ (whiteColumns (paint()), 0) << "no file yet";

    auto junk = tempHome.home().getChildFile ("junk.wav");
    junk.replaceWithText ("not audio");
    graph.showFile (junk);
    pumpFor (50);
    EXPECT_DOUBLE_EQ (graph.getEndTime(), 0.0);
    EXPECT_EQ (whiteColumns (paint()), 0);

    graph.showFile (loudFile());
    ASSERT_TRUE (pumpUntil ([&] { return graph.getThumbnail().isFullyLoaded(); }));
    // The thumbnail is loaded by now, so a blank image is due to the window and not to missing
    // data.
    graph.setTimeWindow (graph.getStartTime(), 0.0);
    EXPECT_EQ (whiteColumns (paint()), 0);

    // Showing another file lets go of the first.
    graph.showFile (junk);
    EXPECT_DOUBLE_EQ (graph.getThumbnail().getTotalLength(), 0.0);
}

} // namespace
