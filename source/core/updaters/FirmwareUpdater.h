#pragma once

#include <juce_core/juce_core.h>
#include <juce_events/juce_events.h>

#include <atomic>
#include <vector>

class WexenManager;

/** Keeps track of the newest firmware versions the firmware server offers for one instrument
    family, and answers an instrument's version check through
    WexenManager::firmwareUpdateAvailable on the message thread.

    Only version texts are read: "<root><family>/<kind>/VERSION". No firmware is downloaded.

    The worker thread is started by the first request, not at construction. Its first job is
    always the fetch of the latest versions of the family's main models; a check asked for at the
    same time runs straight after it, so the first check a user asks for is answered too. A
    request made while a job runs is kept and runs next. Every HTTP request has a bounded
    time-out and is cancelled when the updater is destroyed, so destruction (unloading the
    plug-in) returns within a bounded time even when the server hangs. */
class FirmwareUpdater : private juce::Thread,
                        private juce::AsyncUpdater
{
public:
    /** One instrument kind of the family. */
    struct Kind
    {
        int modelCode;
        const char* versionPath; ///< relative to the family address
        const char* logName; ///< as written in the version log line
        bool fetchedAtStart; ///< fetched by the first job
        bool reported; ///< a check for it is answered to the manager
    };

    struct Settings
    {
        const char* threadName;
        const char* familyPath; ///< relative to the server root, ending in '/'
        std::vector<Kind> kinds;
    };

    FirmwareUpdater (WexenManager& manager, Settings settings);
    ~FirmwareUpdater() override;

    /** Message thread. Asks for the instrument's firmware check; the answer comes as
        WexenManager::firmwareUpdateAvailable (deviceIndex, deviceVersion, latest, newer) when the
        server is reachable and modelCode is one of the family's reported models. */
    void requestVersionCheck (int deviceIndex, int modelCode, const juce::String& deviceVersion);

    /** Result of the last server check; true until one has failed. Any thread. */
    bool isServerReachable() const noexcept { return serverReachable.load(); }

    /** The latest version read for a model, empty when none has been read. Any thread. */
    juce::String getLatestVersion (int modelCode) const;

    /** Whether the server offers a version newer than deviceVersion for the model. */
    bool isFirmwareUpdateAvailable (int modelCode, const juce::String& deviceVersion) const;

    /** Whether the model belongs to this family. */
    bool handlesModel (int modelCode) const;

    /** The family address under the current server root. */
    juce::String getBaseAddress() const;

    /** True while a job is queued or running. Any thread. */
    bool isBusy() const noexcept { return fetchAllVersionsRequested.load() || checkRequested.load() || jobRunning.load(); }

    /** Stops the worker: cancels a request in flight and waits for the thread (bounded by the
        request time-out). Further requests are ignored. Message thread. */
    void shutdown();

private:
    void run() override;
    void handleAsyncUpdate() override;

    bool checkServerConnection();
    void fetchLatestVersion (int modelCode);
    void runCheckJob();

    /** Opens one request with the bounded time-out; the stream stays cancellable by shutdown()
        while it lives. Returns the status code, 0 without a connection. */
    int openRequest (const juce::String& address, bool headOnly, juce::String* body);

    const Kind* findKind (int modelCode) const;

    struct Report
    {
        int deviceIndex;
        juce::String deviceVersion, latestVersion;
        bool updateAvailable;
    };

    WexenManager& manager;
    const Settings settings;

    std::atomic<bool> serverReachable{ true };
    std::atomic<bool> fetchAllVersionsRequested{ true };
    /** Raised and lowered under stateLock with the request it stands for; atomic for isBusy(). */
    std::atomic<bool> checkRequested{ false };
    std::atomic<bool> jobRunning{ false }, stopping{ false };

    juce::WaitableEvent wakeUp;

    mutable juce::CriticalSection stateLock; // guards the fields below
    juce::HashMap<int, juce::String> latestVersions;
    juce::String deviceVersion;
    int deviceIndex = -1, checkModelCode = -1;
    juce::Array<Report> pendingReports;

    juce::CriticalSection streamLock;
    juce::WebInputStream* currentStream = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FirmwareUpdater)
};
