#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <deque>
#include <list>
#include <memory>

/** The embedded waveform pictures, as the waveform sliders draw them.

    A picture is looked up by its resource name, decoded once and kept only at the size it is
    drawn at (its alpha channel alone), so a page that sweeps through all 128 waves of a set holds
    a few kilobytes per wave instead of a full decoded picture each. The cache is bounded: past
    its budget the pictures drawn longest ago go first.

    Decoding a large picture and shrinking it takes tens of milliseconds, too long for the frame
    that first shows it (a patch dump or a knob sweep changes every picture at once). So the
    sliders name the pictures they may show, at the size they draw them, as soon as they know
    that size (prepare), and the cache's own threads decode them ahead of their first paint; a
    paint that finds its picture still being decoded waits for it rather than decoding it twice.
    Preparing never takes the cache past its budget nor drops a picture already held.

    The waveform sliders share one cache (juce::SharedResourcePointer), which keepForProcess()
    holds until the framework shuts down, so a window opened again, or a second instance's,
    finds the pictures decoded. get(), prepare() and the rest are called on the message thread. */
class WaveformPictureCache
{
public:
    WaveformPictureCache();
    ~WaveformPictureCache();

    /** A picture placed in an area: where it goes and its alpha channel at that size. */
    struct Placed
    {
        juce::Image image;
        juce::Point<int> position;
    };

    /** The picture named resourceName as placed into the area; an invalid image for a name with
        no resource, bytes that do not decode, or an empty area. */
    Placed get (const juce::String& resourceName, juce::Rectangle<int> area, juce::RectanglePlacement placement);

    /** Decodes the named pictures for this area on the cache's threads, in the order given.
        What the same owner asked before and is not yet decoded is forgotten. */
    void prepare (const void* owner, const juce::StringArray& resourceNames, juce::Rectangle<int> area,
                  juce::RectanglePlacement placement);
    /** Forgets what the owner asked that is not yet decoded (an owner that goes calls it). */
    void cancel (const void* owner);
    /** True while pictures asked for are still waiting or being decoded. */
    bool isPreparing() const;
    /** Waits until nothing is left to prepare, or the time is up; true when nothing is left. */
    bool waitUntilPrepared (int timeoutMs) const;

    /** Bytes of picture data held. */
    size_t bytesHeld() const;
    int numPictures() const;
    /** Drops every picture and everything asked for. */
    void clear();

    /** Past this many bytes the pictures drawn longest ago are dropped. */
    size_t getBudgetBytes() const noexcept { return budgetBytes; }
    /** Takes a budget for the next pictures kept; nothing held is dropped at once. */
    void setBudgetBytes (size_t bytes) noexcept { budgetBytes = bytes; }

    /** Holds the process's shared cache until the framework shuts down. Message thread. */
    static void keepForProcess();

private:
    struct Entry
    {
        juce::String key;
        Placed picture;
        size_t bytes;
    };

    struct Job
    {
        const void* owner;
        juce::String key, resourceName;
        juce::Rectangle<int> area;
        juce::RectanglePlacement placement;
        /** The clear() count when a decoder took the job. */
        juce::uint32 generation = 0;
    };

    class Decoder;

    static juce::String keyOf (const juce::String& resourceName, juce::Rectangle<int> area, juce::RectanglePlacement placement);
    static Placed decode (const juce::String& resourceName, juce::Rectangle<int> area, juce::RectanglePlacement placement);
    static juce::Image decodeScaled (const juce::String& resourceName, juce::Rectangle<int> area,
                                     juce::RectanglePlacement placement, juce::Point<int>& position);

    /** Caller holds the lock. */
    std::list<Entry>::iterator find (const juce::String& key);
    /** Caller holds the lock. Puts the picture first (drawn) or last (prepared), then trims to
        the budget; a prepared picture that does not fit is not kept. */
    void insert (const juce::String& key, const Placed& picture, bool drawn);
    bool isBeingDecoded (const juce::String& key) const;
    /** A decoder thread: the next job, or false when there is none (or the decoder should stop). */
    bool takeJob (Job& job, int decoder);
    /** A decoder thread: keeps the picture unless a clear() came after the job was taken. */
    void finishJob (const Job& job, const Placed& picture, int decoder);
    void startDecoders();

    /** The budget fits every picture of a Trumil and a WS2 tab at their drawn sizes in both
        layouts. */
    size_t budgetBytes = 24u * 1024u * 1024u;
    /** And past this many pictures the ones drawn longest ago are dropped too (names with no
        picture count). */
    int maxPictures = 6144;

    juce::CriticalSection lock;
    std::list<Entry> entries; // most recently drawn first
    size_t heldBytes = 0;
    std::deque<Job> jobs;
    /** The key each decoder works on (empty when idle). */
    juce::StringArray decoding;
    /** Counts clear() calls: a picture begun before one is not kept. */
    juce::uint32 generation = 0;
    juce::WaitableEvent jobAdded, jobFinished;
    std::vector<std::unique_ptr<Decoder>> decoders;

    JUCE_DECLARE_NON_COPYABLE (WaveformPictureCache)
};
