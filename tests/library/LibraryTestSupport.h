#pragma once

#include "support/TestSupport.h"
#include "core/AppPaths.h"

#include <juce_core/juce_core.h>

namespace korvane::test
{
inline juce::MemoryBlock bytesOf (const juce::File& f)
{
    juce::MemoryBlock block;
    f.loadFileAsData (block);
    return block;
}

inline std::unique_ptr<juce::XmlElement> parseFile (const juce::File& f)
{
    return juce::XmlDocument::parse (f);
}

/** Writes a document the way the libraries do. */
inline void writeXml (const juce::XmlElement& root, const juce::File& f)
{
    f.getParentDirectory().createDirectory();
    ASSERT_TRUE (root.writeTo (f));
}

/** The backups kept beside a library file. */
inline juce::Array<juce::File> backupsOf (const juce::File& f)
{
    return f.getParentDirectory().findChildFiles (juce::File::findFiles, false, f.getFileNameWithoutExtension() + ".backup-*");
}

/** A bank element with `entries` named entries of the given kind. */
inline juce::XmlElement* addBank (juce::XmlElement& root, int position, const juce::String& kind, int entries, bool named = true)
{
    auto* bank = root.createNewChildElement ("bank_" + juce::String (position));
    if (named)
        bank->setAttribute ("name", "BANK " + juce::String (position));
    for (int e = 0; e < entries; ++e)
        bank->createNewChildElement (kind + "_" + juce::String (e))->setAttribute ("name", "entry " + juce::String (e));
    return bank;
}

/** The framework's timer thread takes the time it has waited since its last round off every
    timer when it wakes, one started during that wait too. A timer that falls due while the
    message thread is busy (a plug-in starting, say) keeps the thread waiting up to 300 ms for its
    callback: hold() makes that happen, so that a timer started right after it loses most of
    that wait from its first period. */
class BusyMessageThread : private juce::Timer
{
public:
    BusyMessageThread()
    {
        startTimer (1);
        EXPECT_TRUE (pumpUntil ([this] { return ticks > 0; })) << "the timer thread runs";
    }
    ~BusyMessageThread() override { stopTimer(); }

    /** Keeps the message thread from the ticking timer's callback for most of the wait. */
    void hold() { juce::Thread::sleep (250); }

private:
    void timerCallback() override { ++ticks; }
    int ticks = 0;
};
} // namespace korvane::test
