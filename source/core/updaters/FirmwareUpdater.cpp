#include "FirmwareUpdater.h"
#include "FirmwareServerSettings.h"
#include "FirmwareVersion.h"
#include "core/WexenManager.h"
#include "core/FindRow.h"

#include <cstdio>

namespace
{
void logLine (const juce::String& text)
{
    std::fprintf (stderr, "%s\n", text.toRawUTF8());
    std::fflush (stderr);
}

/** A version text is a few characters; anything longer is not one (an error page, a file). */
constexpr int maxVersionTextBytes = 256;
constexpr int maxRedirects = 3;
} // namespace

FirmwareUpdater::FirmwareUpdater (WexenManager& m, Settings s)
    : juce::Thread (s.threadName),
      manager (m),
      settings (std::move (s))
{
}

FirmwareUpdater::~FirmwareUpdater()
{
    shutdown();
}

void FirmwareUpdater::shutdown()
{
    stopping = true;
    signalThreadShouldExit();
    wakeUp.signal();
    {
        const juce::ScopedLock sl (streamLock);
        if (currentStream != nullptr)
            currentStream->cancel();
    }
    // A cancelled request returns at once and every request is bounded by its time-out, so this
    // wait is bounded too.
    waitForThreadToExit (-1);
    cancelPendingUpdate();
}

void FirmwareUpdater::requestVersionCheck (int newDeviceIndex, int modelCode, const juce::String& newDeviceVersion)
{
    if (stopping)
        return;

    {
        const juce::ScopedLock sl (stateLock);
        deviceIndex = newDeviceIndex;
        checkModelCode = modelCode;
        deviceVersion = newDeviceVersion;
        checkRequested = true;
    }
    wakeUp.signal();

    if (! isThreadRunning())
        startThread (juce::Thread::Priority::normal);
}

juce::String FirmwareUpdater::getLatestVersion (int modelCode) const
{
    const juce::ScopedLock sl (stateLock);
    return latestVersions[modelCode];
}

bool FirmwareUpdater::isFirmwareUpdateAvailable (int modelCode, const juce::String& version) const
{
    return FirmwareVersion::isNewer (getLatestVersion (modelCode), version);
}

bool FirmwareUpdater::handlesModel (int modelCode) const { return findKind (modelCode) != nullptr; }

juce::String FirmwareUpdater::getBaseAddress() const
{
    return FirmwareServerSettings::getRoot() + settings.familyPath;
}

const FirmwareUpdater::Kind* FirmwareUpdater::findKind (int modelCode) const
{
    return findRow (settings.kinds, modelCode);
}

//==============================================================================
void FirmwareUpdater::run()
{
    // One thread per updater, started by the first request and then idle between jobs, so a
    // request never finds a thread that is just ending and gets lost.
    while (! threadShouldExit())
    {
        if (fetchAllVersionsRequested.load())
        {
            jobRunning = true;
            if (checkServerConnection())
            {
                logLine ("[UPDATER] Getting latest Firmware Versions...");
                for (const auto& kind : settings.kinds)
                    if (kind.fetchedAtStart && ! threadShouldExit())
                        fetchLatestVersion (kind.modelCode);
            }
            fetchAllVersionsRequested = false;
            jobRunning = false;
            continue;
        }

        // runCheckJob() lowers the request only once the job is marked running, so isBusy()
        // never finds both down while a check is about to run.
        if (checkRequested.load())
        {
            jobRunning = true;
            runCheckJob();
            jobRunning = false;
            continue;
        }

        wakeUp.wait (-1);
    }
}

void FirmwareUpdater::runCheckJob()
{
    int index, model;
    juce::String version;
    {
        // Lowered with the request read under the same lock: a request that comes once it is
        // released raises it again and runs next, instead of being read here and run twice.
        const juce::ScopedLock sl (stateLock);
        checkRequested = false;
        index = deviceIndex;
        model = checkModelCode;
        version = deviceVersion;
    }

    if (! checkServerConnection() || threadShouldExit())
        return;

    const auto* kind = findKind (model);
    if (kind == nullptr)
        return;

    fetchLatestVersion (model);
    if (threadShouldExit() || ! kind->reported)
        return;

    const auto latest = getLatestVersion (model);
    {
        const juce::ScopedLock sl (stateLock);
        pendingReports.add ({ index, version, latest, FirmwareVersion::isNewer (latest, version) });
    }
    // No message-manager lock is needed: the report is handed over under our own lock and
    // triggerAsyncUpdate is thread-safe, so the worker never waits on the message thread.
    triggerAsyncUpdate();
}

void FirmwareUpdater::handleAsyncUpdate()
{
    juce::Array<Report> reports;
    {
        const juce::ScopedLock sl (stateLock);
        reports.swapWith (pendingReports);
    }

    for (const auto& r : reports)
        manager.firmwareUpdateAvailable (r.deviceIndex, r.deviceVersion, r.latestVersion, r.updateAvailable);
}

bool FirmwareUpdater::checkServerConnection()
{
    logLine ("[UPDATER] Checking connection to Korvane server...");

    const auto status = openRequest (FirmwareServerSettings::getRoot(), true, nullptr);

    if (status >= 200 && status <= 299)
    {
        logLine ("[UPDATER] Connection to Korvane server OK");
        serverReachable = true;
        return true;
    }

    if (status > 0 && status < 401)
        return serverReachable.load(); // an informational or redirect answer proves nothing either way

    logLine ("[UPDATER] Unable to reach " + getBaseAddress());
    serverReachable = false;
    return false;
}

void FirmwareUpdater::fetchLatestVersion (int modelCode)
{
    const auto* kind = findKind (modelCode);
    if (kind == nullptr)
        return;

    juce::String body;
    const auto status = openRequest (getBaseAddress() + kind->versionPath, false, &body);
    const auto version = FirmwareVersion::clean (body);

    // Only a successful answer that reads as a version counts: an error page or a portal's
    // login page must not become the "latest firmware".
    if (status < 200 || status > 299 || version.isEmpty() || ! FirmwareVersion (version).isValid())
    {
        logLine ("[UPDATER] Get firmware version error!");
        return;
    }

    {
        const juce::ScopedLock sl (stateLock);
        latestVersions.set (modelCode, version);
    }
    logLine (juce::String ("[UPDATER] Latest ") + kind->logName + " firmware version: " + version);
}

int FirmwareUpdater::openRequest (const juce::String& address, bool headOnly, juce::String* body)
{
    juce::WebInputStream stream (juce::URL (address), false);
    stream.withConnectionTimeout (FirmwareServerSettings::getRequestTimeoutMs())
        .withNumRedirectsToFollow (maxRedirects)
        // Without it a HEAD answer that names a Content-Length would keep the connection
        // waiting for a body that never comes.
        .withExtraHeaders ("Connection: close");
    if (headOnly)
        stream.withCustomRequestCommand ("HEAD");

    {
        const juce::ScopedLock sl (streamLock);
        if (stopping)
            return 0;
        currentStream = &stream;
    }

    int status = 0;
    if (stream.connect (nullptr) && ! threadShouldExit())
    {
        status = stream.getStatusCode();

        if (body != nullptr && status >= 200 && status <= 299)
        {
            juce::MemoryOutputStream text;
            char buffer[maxVersionTextBytes + 1];
            int total = 0;
            while (total <= maxVersionTextBytes && ! threadShouldExit())
            {
                const auto n = stream.read (buffer, (int) sizeof (buffer));
                if (n <= 0)
                    break;
                text.write (buffer, (size_t) n);
                total += n;
            }
            *body = total <= maxVersionTextBytes ? text.toString() : juce::String();
        }
    }

    const juce::ScopedLock sl (streamLock);
    currentStream = nullptr;
    return status;
}
