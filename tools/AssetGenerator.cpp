// Renders every picture the plug-in embeds, so that the repository holds the code that draws
// them and not opaque image files. Run by the build:
//     korvane_asset_generator <output folder> <resources folder>
// It writes one PNG per picture into the output folder, then a stamp file. The resources
// folder provides the typefaces used for lettering.

#include <juce_core/juce_core.h>
#include <juce_graphics/juce_graphics.h>

#include "IconArt.h"
#include "WaveShapes.h"

#include <atomic>
#include <vector>

namespace
{
bool writePng (const juce::File& folder, const juce::String& fileName, const juce::Image& image)
{
    const auto file = folder.getChildFile (fileName);
    juce::MemoryOutputStream bytes;
    juce::PNGImageFormat png;
    if (! png.writeImageToStream (image, bytes))
        return false;

    // Only touch the file when its contents change, so an unchanged picture does not make
    // the resource compiler's outputs look new.
    if (file.existsAsFile() && file.getSize() == (juce::int64) bytes.getDataSize())
    {
        juce::MemoryBlock old;
        if (file.loadFileAsData (old) && old == bytes.getMemoryBlock())
            return true;
    }
    return file.replaceWithData (bytes.getData(), bytes.getDataSize());
}

/** A single-cycle wave as a thick antialiased line on a transparent ground, with a faint
    centre line, scaled to the picture. */
juce::Image drawWave (const WaveShape& shape, int width, int height, float stroke)
{
    juce::Image image (juce::Image::ARGB, width, height, true);
    juce::Graphics g (image);
    const float margin = stroke * 2.0f;
    const float w = (float) width - 2.0f * margin, h = (float) height - 2.0f * margin;
    const float midY = margin + h * 0.5f;

    g.setColour (juce::Colours::white.withAlpha (0.25f));
    g.drawHorizontalLine ((int) midY, margin, margin + w);

    juce::Path path;
    const int points = juce::jmax (256, width);
    for (int i = 0; i <= points; ++i)
    {
        const double phase = (double) i / points;
        const float x = margin + w * (float) phase;
        const float y = midY - (float) shape (phase) * h * 0.45f;
        if (i == 0)
            path.startNewSubPath (x, y);
        else
            path.lineTo (x, y);
    }
    g.setColour (juce::Colours::white);
    g.strokePath (path, juce::PathStrokeType (stroke, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    return image;
}
} // namespace

int main (int argc, char** argv)
{
    if (argc < 3)
    {
        std::fprintf (stderr, "usage: korvane_asset_generator <output folder> <resources folder>\n");
        return 2;
    }

    const juce::File out{ juce::String::fromUTF8 (argv[1]) };
    const juce::File resources{ juce::String::fromUTF8 (argv[2]) };
    if (! out.createDirectory())
    {
        std::fprintf (stderr, "cannot create %s\n", argv[1]);
        return 1;
    }

    bool ok = true;
    auto emit = [&] (const juce::String& name, const juce::Image& image) {
        if (! writePng (out, name, image))
        {
            std::fprintf (stderr, "cannot write %s\n", name.toRawUTF8());
            ok = false;
        }
    };

    // The waveform pictures are independent of each other: render them on a few threads.
    struct Job
    {
        juce::String name;
        WaveShape shape;
        int size;
    };
    std::vector<Job> jobs;
    for (int i = 0; i < 128; ++i)
    {
        jobs.push_back ({ "wf1" + juce::String (i) + ".png", waves::trumilSet0 (i), 0 });
        jobs.push_back ({ "wf2" + juce::String (i) + ".png", waves::trumilSet1 (i), 0 });
        jobs.push_back ({ "lwf" + juce::String (i) + ".png", waves::trumilOther (i), 0 });
    }
    for (int set = 1; set <= 9; ++set)
        for (int value = 1; value <= 128; ++value)
            jobs.push_back ({ "ws2_WF" + juce::String (set) + juce::String (value) + ".png", waves::ws2 (set, value), 1 });

    std::atomic<int> next{ 0 };
    std::atomic<bool> allWritten{ true };
    {
        juce::ThreadPool pool (juce::jlimit (1, 8, juce::SystemStats::getNumCpus()));
        for (int t = 0; t < pool.getNumThreads(); ++t)
            pool.addJob ([&] {
                for (int j = next++; j < (int) jobs.size(); j = next++)
                {
                    const auto& job = jobs[(size_t) j];
                    const auto image = job.size == 0 ? drawWave (job.shape, 1134, 680, 14.0f) : drawWave (job.shape, 256, 256, 5.0f);
                    if (! writePng (out, job.name, image))
                        allWritten = false;
                }
            });
        while (pool.getNumJobs() > 0)
            juce::Thread::sleep (10);
    }
    if (! allWritten)
    {
        std::fprintf (stderr, "cannot write the waveform pictures\n");
        ok = false;
    }

    IconArt art (resources);
    for (const auto& icon : art.allIcons())
        emit (icon.fileName, icon.image);

    if (! ok)
        return 1;

    out.getChildFile ("assets.stamp").replaceWithText ("generated\n");
    return 0;
}
