#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <list>

/** The embedded waveform pictures, as the waveform sliders draw them.

    A picture is looked up by its resource name, decoded once and kept only at the size it is
    drawn at (its alpha channel alone), so a page that sweeps through all 128 waves of a set holds
    a few kilobytes per wave instead of a full decoded picture each. The cache is bounded: past
    its budget the pictures drawn longest ago go first. The waveform sliders share one cache while
    any of them exists (juce::SharedResourcePointer). Message thread only. */
class WaveformPictureCache
{
public:
    WaveformPictureCache() = default;

    /** A picture placed in an area: where it goes and its alpha channel at that size. */
    struct Placed
    {
        juce::Image image;
        juce::Point<int> position;
    };

    /** The picture named resourceName as placed into the area; an invalid image for a name with
        no resource, bytes that do not decode, or an empty area. */
    Placed get (const juce::String& resourceName, juce::Rectangle<int> area, juce::RectanglePlacement placement);

    /** Bytes of picture data held. */
    size_t bytesHeld() const noexcept { return heldBytes; }
    int numPictures() const noexcept { return (int) entries.size(); }
    void clear();

    /** Past this many bytes the pictures drawn longest ago are dropped. */
    size_t budgetBytes = 4u * 1024u * 1024u;
    /** And past this many pictures (names with no picture count too). */
    int maxPictures = 512;

private:
    struct Entry
    {
        juce::String key;
        Placed picture;
        size_t bytes;
    };

    static juce::Image decodeScaled (const juce::String& resourceName, juce::Rectangle<int> area,
                                     juce::RectanglePlacement placement, juce::Point<int>& position);

    std::list<Entry> entries; // most recently drawn first
    size_t heldBytes = 0;

    JUCE_DECLARE_NON_COPYABLE (WaveformPictureCache)
};
