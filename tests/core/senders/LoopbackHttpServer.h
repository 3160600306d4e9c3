#pragma once

#include <juce_core/juce_core.h>

#include <map>

namespace korvane::test
{
/** A small HTTP/1.0 server on 127.0.0.1, on a port of the system's choosing, for tests that
    need a real server. It answers in one of three ways: from its table of paths (404 for the
    rest), 404 to everything, or not at all (it accepts and then keeps silent until destroyed). */
class LoopbackHttpServer : private juce::Thread
{
public:
    enum class Mode
    {
        serveFiles,
        notFound,
        hang
    };

    explicit LoopbackHttpServer (Mode mode = Mode::serveFiles);
    ~LoopbackHttpServer() override;

    /** "http://127.0.0.1:<port>/". */
    juce::String root() const;

    /** Serves body at path (with its leading '/'). */
    void setFile (const juce::String& path, const juce::String& body);

    /** The status a HEAD request on "/" gets in the serveFiles mode (200 unless set). */
    void setRootHeadStatus (int status);

    /** Every request line received so far, as "METHOD /path". */
    juce::StringArray requests() const;

    /** A loopback root where nothing listens. */
    static juce::String absentRoot();

private:
    void run() override;
    void answer (juce::StreamingSocket& connection);

    const Mode mode;
    juce::StreamingSocket listener;
    int port = 0;

    mutable juce::CriticalSection lock;
    std::map<juce::String, juce::String> files;
    int rootHeadStatus = 200;
    juce::StringArray received;
    juce::OwnedArray<juce::StreamingSocket> silentConnections;
};
} // namespace korvane::test
