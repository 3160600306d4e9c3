/*
 * Helpers that paint components into PNG files, build mouse events and parameter trees, and read
 * points out of a path. Single pictures and contact sheets both end in writePng, which places them
 * in the folder found by pictureSnapshotFolder.
 */
#include "ui/tkx/PictureTestSupport.h"

namespace korvane::test
{
juce::File pictureSnapshotFolder()
{
    // Goes from the executable to its folder and then one further up: build-tests/bin/tests leads
    // to build-tests/snapshots/pictures.
    auto folder = juce::File::getSpecialLocation (juce::File::currentExecutableFile)
                      .getParentDirectory()
                      .getParentDirectory()
                      .getChildFile ("snapshots")
                      .getChildFile ("pictures");
    folder.createDirectory();
    return folder;
}

namespace
{
void writePng (const juce::Image& image, const juce::String& name)
{
    auto file = pictureSnapshotFolder().getChildFile (name + ".png");
    // FileOutputStream continues at the end of an existing file, so the old picture has to go
    // first or the new one would be appended to it.
    file.deleteFile();
    juce::FileOutputStream out (file);
    juce::PNGImageFormat png;
    // If the file cannot be opened nothing is written and no error is raised; savePictureSnapshot
    // still returns its image.
    if (out.openedOk())
        png.writeImageToStream (image, out);
}
} // namespace

juce::Image savePictureSnapshot (juce::Component& component, const juce::String& name)
{
    const auto image = component.createComponentSnapshot (component.getLocalBounds(), true, 1.0f);
    writePng (image, name);
    return image;
}

void saveContactSheet (const std::vector<std::pair<juce::String, juce::Image>>& images, int columns, const juce::String& name)
{
    // Without images there is no cell size to work from, so no file is written.
    if (images.empty())
        return;
    // Every cell takes the largest width and height found, so images of mixed sizes still line up.
    int cellW = 0, cellH = 0;
    for (const auto& entry : images)
    {
        cellW = juce::jmax (cellW, entry.second.getWidth());
        cellH = juce::jmax (cellH, entry.second.getHeight());
    }
    const int pad = 6, caption = 14;
    // Rounds up so a part-filled last row gets its place: 90 images in 5 columns give 94 / 5 = 18
    // rows. The column count must be above zero.
    const int rows = ((int) images.size() + columns - 1) / columns;
    juce::Image sheet (juce::Image::ARGB, columns * (cellW + pad) + pad, rows * (cellH + caption + pad) + pad, true);
    juce::Graphics g (sheet);
    g.fillAll (juce::Colour (0xFF606060));
    g.setFont (11.0f);
    for (size_t i = 0; i < images.size(); ++i)
    {
        // With cells 120 wide and 8 columns, image 9 is in column 1, at x = 6 + 126 = 132.
        const int x = pad + (int) (i % (size_t) columns) * (cellW + pad);
        const int y = pad + (int) (i / (size_t) columns) * (cellH + caption + pad);
        g.drawImageAt (images[i].second, x, y);
        g.setColour (juce::Colours::white);
        g.drawText (images[i].first, x, y + cellH, cellW, caption, juce::Justification::centredLeft);
    }
    writePng (sheet, name);
}

juce::MouseEvent mouseAt (juce::Component& component, float x, float y, juce::ModifierKeys mods, juce::Point<float> down)
{
    const juce::Point<float> where (x, y);
    // A negative x means no press point was given, so the press is taken to be at the event's own
    // position and the event does not count as a drag.
    const auto pressedAt = down.x < 0.0f ? where : down;
    const auto now = juce::Time::getCurrentTime();
    return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), where, mods, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                             &component, &component, now, pressedAt, now, 1, pressedAt != where);
}

std::vector<juce::Point<float>> pathPoints (const juce::Path& path)
{
    std::vector<juce::Point<float>> points;
    juce::Path::Iterator it (path);
    while (it.next())
    {
        // A curve contributes its end point without its control points; quadratic curves and
        // closing segments add nothing.
        if (it.elementType == juce::Path::Iterator::startNewSubPath || it.elementType == juce::Path::Iterator::lineTo)
            points.emplace_back (it.x1, it.y1);
        else if (it.elementType == juce::Path::Iterator::cubicTo)
            points.emplace_back (it.x3, it.y3);
    }
    return points;
}
juce::ValueTree filterTree (int type, int cutoff, int resonance, int morph)
{
    juce::ValueTree root ("Filter");
    // The order of this table is the order of the children; each gets its number as a Value
    // property, without an undo manager.
    const std::pair<const char*, int> nodes[] = { { "FilterType", type }, { "Cutoff", cutoff }, { "Resonance", resonance }, { "Morph", morph } };
    for (const auto& [name, value] : nodes)
        root.appendChild (juce::ValueTree (name, { { "Value", value } }), nullptr);
    return root;
}
} // namespace korvane::test
