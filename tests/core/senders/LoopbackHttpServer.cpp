/*
 * One background thread takes connections one after another, reads a request head from each and
 * writes a reply chosen by the mode, the path table and the root status. The table, the root
 * status, the request log and the list of kept sockets are shared with the test's thread under one
 * lock. In the hang mode a connection is logged and then held in that list, so the client waits on
 * an open socket.
 */
#include "LoopbackHttpServer.h"

namespace korvane::test
{
LoopbackHttpServer::LoopbackHttpServer (Mode m) : juce::Thread ("LoopbackHttpServer"),
                                                  mode (m)
{
    // Port 0 lets the system pick, so the real number has to be read back. If the listener can't
    // be made, port stays 0.
    if (listener.createListener (0, "127.0.0.1"))
        port = listener.getBoundPort();
    startThread();
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    // The flag is looked at only between connections. Closing the listener is what ends the wait
    // in run(), which then gets null and leaves its loop.
    signalThreadShouldExit();
    listener.close();
    stopThread (5000);
    const juce::ScopedLock sl (lock);
    for (auto* s : silentConnections)
        s->close();
}

juce::String LoopbackHttpServer::root() const { return "http://127.0.0.1:" + juce::String (port) + "/"; }

void LoopbackHttpServer::setFile (const juce::String& path, const juce::String& body)
{
    const juce::ScopedLock sl (lock);
    files[path] = body;
}

void LoopbackHttpServer::setRootHeadStatus (int status)
{
    const juce::ScopedLock sl (lock);
    rootHeadStatus = status;
}

juce::StringArray LoopbackHttpServer::requests() const
{
    const juce::ScopedLock sl (lock);
    return received;
}

juce::String LoopbackHttpServer::absentRoot()
{
    // Bind a port and let it go again: nothing listens there afterwards.
    juce::StreamingSocket probe;
    probe.createListener (0, "127.0.0.1");
    const auto freePort = probe.getBoundPort();
    probe.close();
    return "http://127.0.0.1:" + juce::String (freePort) + "/";
}

void LoopbackHttpServer::run()
{
    while (! threadShouldExit())
    {
        std::unique_ptr<juce::StreamingSocket> connection (listener.waitForNextConnection());
        if (connection == nullptr)
            break;
        answer (*connection);
        // The list takes over ownership here. Otherwise the socket would close at the end of this
        // round and the client would see a closed connection, not silence.
        if (mode == Mode::hang)
        {
            const juce::ScopedLock sl (lock);
            silentConnections.add (connection.release());
        }
    }
}

void LoopbackHttpServer::answer (juce::StreamingSocket& connection)
{
    juce::String request;
    char buffer[1024];
    // The head may arrive in pieces, so reading goes on until its blank line. Fifty waits of 100
    // ms limit how long a silent client can hold the thread.
    for (int attempts = 0; attempts < 50 && ! request.contains ("\r\n\r\n"); ++attempts)
    {
        if (connection.waitUntilReady (true, 100) != 1)
            continue;
        const auto n = connection.read (buffer, (int) sizeof (buffer), false);
        if (n <= 0)
            break;
        request += juce::String::fromUTF8 (buffer, n);
    }

    const auto requestLine = juce::StringArray::fromTokens (request.upToFirstOccurrenceOf ("\r\n", false, false), " ", "");
    const auto method = requestLine[0], path = requestLine[1];
    int status = 404;
    juce::String body;
    {
        const juce::ScopedLock sl (lock);
        // Logged before the mode is looked at, so requests that never get an answer show up in
        // requests() too.
        received.add (method + " " + path);
        if (mode == Mode::hang)
            return;
        if (mode == Mode::serveFiles)
        {
            if (method == "HEAD" && path == "/")
                status = rootHeadStatus;
            else if (auto f = files.find (path); f != files.end())
                status = 200, body = f->second;
        }
    }
    if (status == 404)
        body = "<html><body>404 Not Found</body></html>";

    juce::String response;
    response << "HTTP/1.0 " << status << (status == 200 ? " OK" : " Status") << "\r\n"
             << "Content-Type: text/plain\r\n"
             << "Content-Length: " << (int) body.getNumBytesAsUTF8() << "\r\n"
             << "Connection: close\r\n\r\n";
    // A HEAD reply still gives the Content-Length of the body it leaves out.
    if (method != "HEAD")
        response << body;
    connection.write (response.toRawUTF8(), (int) response.getNumBytesAsUTF8());
    connection.close();
}
} // namespace korvane::test
