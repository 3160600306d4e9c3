/*
 * Decodes embedded pictures, shrinks them to the size they are drawn at and keeps their alpha
 * channels in a list that is trimmed from the back. Pictures come in through get(), which decodes
 * on the calling thread when it must, or through prepare(), which queues jobs that decoder threads
 * take with takeJob() and hand back with finishJob(). One lock guards the entries, the queue and
 * the decoding slots, while decoding itself runs outside it.
 */
#include "ui/widgets/WaveformPictureCache.h"
#include "ui/shell/EmbeddedResources.h"

namespace
{
size_t bytesOf (const juce::Image& image)
{
    return image.isValid() ? (size_t) image.getWidth() * (size_t) image.getHeight() : 0u;
}

/** The picture's alpha channel at the target size. Halving first keeps a line several times
    thinner than a pixel of the target from breaking up when a large picture is drawn small. */
juce::Image shrunkAlpha (juce::Image picture, int width, int height)
{
    // The target must not be 0 by 0, or both conditions would hold for ever. For a 100 by 50
    // target, 1024 by 512 is halved to 512 by 256, 256 by 128 and 128 by 64, and the step below
    // brings it to size.
    while (picture.getWidth() >= 2 * width && picture.getHeight() >= 2 * height)
        picture = picture.rescaled (picture.getWidth() / 2, picture.getHeight() / 2, juce::Graphics::highResamplingQuality);

    if (picture.getWidth() != width || picture.getHeight() != height)
        picture = picture.rescaled (width, height, juce::Graphics::highResamplingQuality);

    return picture.convertedToFormat (juce::Image::SingleChannel);
}

/** Two decoders at most, and none of the last core: the message thread and the host's own
    threads keep theirs. */
int decoderCount() { return juce::jlimit (1, 2, juce::SystemStats::getNumCpus() - 1); }

/** One reference to the shared cache, deleted with the framework's other singletons. */
class PictureCacheKeeper : public juce::DeletedAtShutdown
{
public:
    PictureCacheKeeper() = default;
    ~PictureCacheKeeper() override { clearSingletonInstance(); }

    juce::SharedResourcePointer<WaveformPictureCache> cache;

    JUCE_DECLARE_SINGLETON_SINGLETHREADED_MINIMAL (PictureCacheKeeper)
};

JUCE_IMPLEMENT_SINGLETON (PictureCacheKeeper)
} // namespace

//==============================================================================
class WaveformPictureCache::Decoder : public juce::Thread
{
public:
    Decoder (WaveformPictureCache& c, int i)
        : juce::Thread ("Waveform pictures " + juce::String (i)),
          cache (c),
          index (i)
    {
    }

    // Waits up to five seconds, since run() uses the cache's queue and lock until it returns. The
    // exit flag is read between jobs, so a decode under way is finished first.
    ~Decoder() override { stopThread (5000); }

    void run() override
    {
        while (! threadShouldExit())
        {
            Job job;
            if (! cache.takeJob (job, index))
            {
                cache.jobAdded.wait (200);
                continue;
            }
            cache.finishJob (job, decode (job.resourceName, job.area, job.placement), index);
        }
    }

private:
    WaveformPictureCache& cache;
    const int index;
};

//==============================================================================
WaveformPictureCache::WaveformPictureCache() = default;

WaveformPictureCache::~WaveformPictureCache()
{
    // Every decoder is flagged before the first is joined, so they wind down side by side. The
    // signal wakes one sleeper; another leaves its wait within 200 ms.
    for (auto& decoder : decoders)
        decoder->signalThreadShouldExit();
    jobAdded.signal();
    decoders.clear();
}

void WaveformPictureCache::keepForProcess() { PictureCacheKeeper::getInstance(); }

// The area's position is part of the key as well as its size, because the stored picture position
// is in the same coordinates: two equal squares at different places have separate entries.
juce::String WaveformPictureCache::keyOf (const juce::String& resourceName, juce::Rectangle<int> area,
                                          juce::RectanglePlacement placement)
{
    return resourceName + "@" + area.toString() + "/" + juce::String (placement.getFlags());
}

juce::Image WaveformPictureCache::decodeScaled (const juce::String& resourceName, juce::Rectangle<int> area,
                                                juce::RectanglePlacement placement, juce::Point<int>& position)
{
    const auto bytes = embeddedBytes (resourceName.toRawUTF8());
    if (bytes.isEmpty())
        return {};

    const auto picture = juce::ImageFileFormat::loadFrom (bytes.data, (size_t) bytes.size);
    if (! picture.isValid())
        return {};

    // A centred 200 by 100 picture in a 40 by 40 area at 10, 20 is scaled by 0.2 to 40 by 20 and
    // lands at 10, 30. Fractions round outward to whole pixels.
    const auto placed = placement.appliedTo (picture.getBounds().toDouble(), area.toDouble()).getSmallestIntegerContainer();
    if (placed.isEmpty())
        return {};

    position = placed.getPosition();
    return shrunkAlpha (picture, placed.getWidth(), placed.getHeight());
}

// Touches no member of the cache, so decoder threads and get() can run it at the same time without
// the lock.
WaveformPictureCache::Placed WaveformPictureCache::decode (const juce::String& resourceName, juce::Rectangle<int> area,
                                                           juce::RectanglePlacement placement)
{
    Placed picture;
    picture.image = decodeScaled (resourceName, area, placement, picture.position);
    return picture;
}

//==============================================================================
std::list<WaveformPictureCache::Entry>::iterator WaveformPictureCache::find (const juce::String& key)
{
    for (auto it = entries.begin(); it != entries.end(); ++it)
        if (it->key == key)
            return it;
    return entries.end();
}

void WaveformPictureCache::insert (const juce::String& key, const Placed& picture, bool drawn)
{
    if (find (key) != entries.end())
        return;

    const size_t bytes = bytesOf (picture.image);
    // A prepared picture must fit as things stand: with a budget of 1000 and 900 held, 200 more
    // are refused if prepared but kept if drawn, and the trim below then drops entries from the
    // back.
    if (! drawn && (heldBytes + bytes > budgetBytes || (int) entries.size() >= maxPictures))
        return;

    if (drawn)
        entries.push_front ({ key, picture, bytes });
    else
        entries.push_back ({ key, picture, bytes });
    heldBytes += bytes;

    // The last entry stays even when it alone is over the budget, so a picture just drawn is not
    // dropped at once.
    while ((heldBytes > budgetBytes || (int) entries.size() > maxPictures) && entries.size() > 1)
    {
        heldBytes -= entries.back().bytes;
        entries.pop_back();
    }
}

bool WaveformPictureCache::isBeingDecoded (const juce::String& key) const { return decoding.contains (key); }

WaveformPictureCache::Placed WaveformPictureCache::get (const juce::String& resourceName, juce::Rectangle<int> area,
                                                        juce::RectanglePlacement placement)
{
    if (resourceName.isEmpty() || area.isEmpty())
        return {};

    const auto key = keyOf (resourceName, area, placement);
    // Repeats until the picture is held or no decoder has it. A decoder's result may not be kept,
    // for want of room or after a clear(); the next pass then finds neither entry nor slot and
    // goes on to decode here.
    for (;;)
    {
        {
            const juce::ScopedLock sl (lock);
            if (auto it = find (key); it != entries.end())
            {
                entries.splice (entries.begin(), entries, it);
                return entries.front().picture;
            }

            if (! isBeingDecoded (key))
            {
                // Not begun yet: it is decoded here and now instead.
                for (auto job = jobs.begin(); job != jobs.end();)
                    job = job->key == key ? jobs.erase (job) : job + 1;
                break;
            }
        }
        // A decoder has it in hand and finishes it sooner than a fresh decode would.
        jobFinished.wait (20);
    }

    // A name that does not decode is remembered as an empty picture, so it is not looked up on
    // every paint.
    const auto picture = decode (resourceName, area, placement);
    const juce::ScopedLock sl (lock);
    insert (key, picture, true);
    if (auto it = find (key); it != entries.end())
        entries.splice (entries.begin(), entries, it);
    return picture;
}

//==============================================================================
void WaveformPictureCache::prepare (const void* owner, const juce::StringArray& resourceNames, juce::Rectangle<int> area,
                                    juce::RectanglePlacement placement)
{
    {
        const juce::ScopedLock sl (lock);
        // Done before the area is checked, so an empty area still withdraws the owner's earlier
        // requests.
        for (auto job = jobs.begin(); job != jobs.end();)
            job = job->owner == owner ? jobs.erase (job) : job + 1;

        if (area.isEmpty())
            return;

        for (const auto& name : resourceNames)
        {
            if (name.isEmpty())
                continue;
            auto key = keyOf (name, area, placement);
            // Names repeated in the list or queued by other owners are let through here; takeJob()
            // skips them if the picture is held or in hand by then.
            if (find (key) == entries.end() && ! isBeingDecoded (key))
                jobs.push_back ({ owner, std::move (key), name, area, placement });
        }
        if (jobs.empty())
            return;
    }
    startDecoders();
    jobAdded.signal();
}

void WaveformPictureCache::cancel (const void* owner)
{
    const juce::ScopedLock sl (lock);
    for (auto job = jobs.begin(); job != jobs.end();)
        job = job->owner == owner ? jobs.erase (job) : job + 1;
}

bool WaveformPictureCache::isPreparing() const
{
    const juce::ScopedLock sl (lock);
    // takeJob() moves a job from the queue to a slot under one hold of the lock, so no job slips
    // between the two checks.
    if (! jobs.empty())
        return true;
    for (const auto& key : decoding)
        if (key.isNotEmpty())
            return true;
    return false;
}

bool WaveformPictureCache::waitUntilPrepared (int timeoutMs) const
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) juce::jmax (0, timeoutMs);
    while (isPreparing())
    {
        if (juce::Time::getMillisecondCounter() >= end)
            return false;
        // The short timeout matters: takeJob() may skip the last jobs without signalling
        // jobFinished, and cancel() and clear() do not signal it either.
        jobFinished.wait (10);
    }
    return true;
}

void WaveformPictureCache::startDecoders()
{
    if (! decoders.empty())
        return;

    const int count = decoderCount();
    {
        // The slots must exist before the threads start: set() past the end of a StringArray
        // appends, so decoder 1 writing to an empty array would land in slot 0.
        const juce::ScopedLock sl (lock);
        decoding.clear();
        for (int i = 0; i < count; ++i)
            decoding.add ({});
    }
    for (int i = 0; i < count; ++i)
    {
        decoders.push_back (std::make_unique<Decoder> (*this, i));
        decoders.back()->startThread (juce::Thread::Priority::low);
    }
}

bool WaveformPictureCache::takeJob (Job& job, int decoder)
{
    const juce::ScopedLock sl (lock);
    while (! jobs.empty())
    {
        job = std::move (jobs.front());
        jobs.pop_front();
        // Another owner may have asked for the same picture, or a paint may have made it.
        if (find (job.key) != entries.end() || isBeingDecoded (job.key))
            continue;
        decoding.set (decoder, job.key);
        // Under the same lock as the job: a clear() that comes once it is released drops this
        // picture.
        job.generation = generation;
        // Auto-reset: the other decoder hears of the rest only from the one that woke.
        if (! jobs.empty())
            jobAdded.signal();
        return true;
    }
    return false;
}

void WaveformPictureCache::finishJob (const Job& job, const Placed& picture, int decoder)
{
    {
        const juce::ScopedLock sl (lock);
        // Keeping the picture and freeing the slot share one hold of the lock. Otherwise get()
        // could see the key as neither held nor in hand and decode it again.
        if (generation == job.generation)
            insert (job.key, picture, false);
        decoding.set (decoder, {});
    }
    jobFinished.signal();
}

//==============================================================================
size_t WaveformPictureCache::bytesHeld() const
{
    const juce::ScopedLock sl (lock);
    return heldBytes;
}

int WaveformPictureCache::numPictures() const
{
    const juce::ScopedLock sl (lock);
    return (int) entries.size();
}

void WaveformPictureCache::clear()
{
    const juce::ScopedLock sl (lock);
    entries.clear();
    heldBytes = 0;
    jobs.clear();
    // The slots are left alone, since their decoders may still be running; the new count makes
    // finishJob() drop what they bring.
    ++generation;
}
