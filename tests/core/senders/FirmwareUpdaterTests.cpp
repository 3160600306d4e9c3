#include "support/TestSupport.h"
#include "LoopbackHttpServer.h"
#include "RecordingManager.h"

#include "core/updaters/FirmwareServerSettings.h"
#include "core/updaters/TrumilUpdater.h"
#include "core/updaters/Wexen2Updater.h"
#include "core/updaters/WexenUpdater.h"
#include "support/ScopedFirmwareServer.h"

#include <functional>

using korvane::test::LoopbackHttpServer;
using korvane::test::pumpFor;
using korvane::test::pumpUntil;
using korvane::test::RecordingManager;

namespace
{
/** Points the updaters at a test server and keeps requests short; puts back what it found. */
class FirmwareUpdaterTest : public ::testing::Test
{
protected:
    void useServer (const juce::String& root) { firmwareServer.use (root); }

    korvane::test::ScopedFirmwareServer firmwareServer;
    RecordingManager manager;
};

TEST_F (FirmwareUpdaterTest, firstCheckFetchesTheFamilyThenAnswersTheCheck)
{
    LoopbackHttpServer server;
    server.setFile ("/Wexen/Synth/VERSION", "1.10\r\n");
    server.setFile ("/Wexen/Rhythm/VERSION", "3.2\n");
    server.setFile ("/Wexen/Sequencer/VERSION", "0.9");
    useServer (server.root());

    korvane::test::StderrCapture log;
    WexenUpdater updater (manager);
    updater.requestVersionCheck (0, 102, "3.1");

    ASSERT_TRUE (pumpUntil ([&] { return manager.reports.size() == 1; }));
    const auto& report = manager.reports.getReference (0);
    EXPECT_EQ (report.deviceIndex, 0);
    EXPECT_EQ (report.deviceVersion, "3.1");
    EXPECT_EQ (report.latestVersion, "3.2");
    EXPECT_TRUE (report.updateAvailable);

    // The start-up fetch (synth, then rhythm; not the sequencer), then the asked-for check.
    EXPECT_EQ (server.requests(), juce::StringArray ({ "HEAD /", "GET /Wexen/Synth/VERSION", "GET /Wexen/Rhythm/VERSION", "HEAD /", "GET /Wexen/Rhythm/VERSION" }));
    EXPECT_EQ (updater.getLatestVersion (100), "1.10"); // line ends trimmed
    EXPECT_TRUE (updater.isServerReachable());

    const auto lines = log.lines();
    EXPECT_TRUE (lines.contains ("[UPDATER] Checking connection to Korvane server..."));
    EXPECT_TRUE (lines.contains ("[UPDATER] Connection to Korvane server OK"));
    EXPECT_TRUE (lines.contains ("[UPDATER] Getting latest Firmware Versions..."));
    EXPECT_TRUE (lines.contains ("[UPDATER] Latest synth firmware version: 1.10"));
    EXPECT_TRUE (lines.contains ("[UPDATER] Latest rhythm firmware version: 3.2"));
}

TEST_F (FirmwareUpdaterTest, reportsNewerSameAndOlderDeviceVersions)
{
    LoopbackHttpServer server;
    server.setFile ("/Trumil/Synth/VERSION", "1.10\n");
    useServer (server.root());
    TrumilUpdater updater (manager);

    const struct
    {
        const char* device;
        bool newer;
    } cases[] = { { "1.9", true }, { "1.10", false }, { "1.11", false } };
    for (const auto& c : cases)
    {
        manager.reports.clear();
        updater.requestVersionCheck (3, 120, c.device);
        ASSERT_TRUE (pumpUntil ([&] { return manager.reports.size() == 1; })) << c.device;
        EXPECT_EQ (manager.reports[0].latestVersion, "1.10");
        EXPECT_EQ (manager.reports[0].deviceVersion, c.device);
        EXPECT_EQ (manager.reports[0].updateAvailable, c.newer) << c.device;
    }
}

TEST_F (FirmwareUpdaterTest, eachFamilyReadsItsOwnVersionPath)
{
    const struct
    {
        std::function<std::unique_ptr<FirmwareUpdater> (WexenManager&)> make;
        int model;
        const char* path;
        const char* logLine;
    } families[] = {
        { [] (WexenManager& m) { return std::make_unique<WexenUpdater> (m); }, 100, "/Wexen/Synth/VERSION", "[UPDATER] Latest synth firmware version: 4.5" },
        { [] (WexenManager& m) { return std::make_unique<TrumilUpdater> (m); }, 120, "/Trumil/Synth/VERSION", "[UPDATER] Latest Trumil Synth firmware version: 4.5" },
        { [] (WexenManager& m) { return std::make_unique<Wexen2Updater> (m); }, 104, "/Wexen_2.0/Synth/VERSION", "[UPDATER] Latest Wexen Synth 2.0 firmware version: 4.5" },
    };

    for (const auto& family : families)
    {
        LoopbackHttpServer server;
        server.setFile (family.path, "4.5");
        useServer (server.root());
        manager.reports.clear();
        korvane::test::StderrCapture log;

        auto updater = family.make (manager);
        EXPECT_TRUE (updater->handlesModel (family.model));
        updater->requestVersionCheck (1, family.model, "4.4");
        ASSERT_TRUE (pumpUntil ([&] { return manager.reports.size() == 1; })) << family.path;
        EXPECT_TRUE (manager.reports[0].updateAvailable);
        EXPECT_TRUE (server.requests().contains (juce::String ("GET ") + family.path));
        EXPECT_TRUE (log.lines().contains (family.logLine)) << log.text();
    }
}

TEST_F (FirmwareUpdaterTest, sequencerCheckIsFetchedButNeverReported)
{
    LoopbackHttpServer server;
    server.setFile ("/Wexen/Sequencer/VERSION", "0.9");
    useServer (server.root());
    korvane::test::StderrCapture log;

    WexenUpdater updater (manager);
    updater.requestVersionCheck (0, 101, "0.1");
    ASSERT_TRUE (pumpUntil ([&] { return ! updater.isBusy(); }));
    pumpFor (100);

    EXPECT_EQ (updater.getLatestVersion (101), "0.9");
    EXPECT_TRUE (log.lines().contains ("[UPDATER] Latest sequencer firmware version: 0.9"));
    EXPECT_TRUE (manager.reports.isEmpty());
}

TEST_F (FirmwareUpdaterTest, missingOrUnreadableVersionTextKeepsTheLastVersion)
{
    LoopbackHttpServer server;
    server.setFile ("/Trumil/Synth/VERSION", "2.0");
    useServer (server.root());
    TrumilUpdater updater (manager);
    updater.requestVersionCheck (0, 120, "1.0");
    ASSERT_TRUE (pumpUntil ([&] { return manager.reports.size() == 1; }));

    // An error page served with 200, an empty text and a text far too long to be a version.
    for (const auto& body : { juce::String ("<html>Please log in</html>"), juce::String ("\r\n"), juce::String::repeatedString ("1", 5000) })
    {
        server.setFile ("/Trumil/Synth/VERSION", body);
        korvane::test::StderrCapture log;
        manager.reports.clear();
        updater.requestVersionCheck (0, 120, "1.0");
        ASSERT_TRUE (pumpUntil ([&] { return manager.reports.size() == 1; }));
        EXPECT_EQ (manager.reports[0].latestVersion, "2.0");
        EXPECT_TRUE (log.lines().contains ("[UPDATER] Get firmware version error!"));
    }
}

TEST_F (FirmwareUpdaterTest, unreachableServersEndTheCheckWithoutAReport)
{
    const struct
    {
        const char* name;
        LoopbackHttpServer::Mode mode;
        bool absent;
    } servers[] = {
        { "404 to everything", LoopbackHttpServer::Mode::notFound, false },
        { "never answers", LoopbackHttpServer::Mode::hang, false },
        { "not there", LoopbackHttpServer::Mode::serveFiles, true },
    };

    for (const auto& s : servers)
    {
        LoopbackHttpServer server (s.mode);
        useServer (s.absent ? LoopbackHttpServer::absentRoot() : server.root());
        manager.reports.clear();
        korvane::test::StderrCapture log;

        WexenUpdater updater (manager);
        updater.requestVersionCheck (0, 100, "1.0");
        // The start-up fetch and the check each fail on their own bounded request.
        ASSERT_TRUE (pumpUntil ([&] { return ! updater.isBusy(); }, 15000)) << s.name;
        pumpFor (50);

        EXPECT_FALSE (updater.isServerReachable()) << s.name;
        EXPECT_TRUE (manager.reports.isEmpty()) << s.name;
        EXPECT_TRUE (log.lines().contains ("[UPDATER] Unable to reach " + updater.getBaseAddress())) << s.name;
    }
}

TEST_F (FirmwareUpdaterTest, redirectOrNotModifiedAnswerKeepsThePreviousReachability)
{
    LoopbackHttpServer server;
    server.setFile ("/Wexen/Synth/VERSION", "1.5");
    server.setRootHeadStatus (304);
    useServer (server.root());

    WexenUpdater updater (manager);
    updater.requestVersionCheck (2, 100, "1.5");
    ASSERT_TRUE (pumpUntil ([&] { return manager.reports.size() == 1; }));
    EXPECT_TRUE (updater.isServerReachable());
    EXPECT_FALSE (manager.reports[0].updateAvailable);
}

TEST_F (FirmwareUpdaterTest, destroyingTheUpdaterDuringAHangingRequestReturnsPromptly)
{
    LoopbackHttpServer server (LoopbackHttpServer::Mode::hang);
    useServer (server.root());
    FirmwareServerSettings::setRequestTimeoutMs (30000);

    auto updater = std::make_unique<WexenUpdater> (manager);
    updater->requestVersionCheck (0, 100, "1.0");
    ASSERT_TRUE (pumpUntil ([&] { return server.requests().size() == 1; }));

    // The request would wait 30 s for its time-out; destruction cancels it instead.
    const auto started = juce::Time::getMillisecondCounter();
    updater.reset();
    EXPECT_LT (juce::Time::getMillisecondCounter() - started, 10000u);
    pumpFor (50);
    EXPECT_TRUE (manager.reports.isEmpty());
}

TEST_F (FirmwareUpdaterTest, checksAskedForWhileAJobRunsAreAllAnswered)
{
    LoopbackHttpServer server;
    server.setFile ("/Wexen/Synth/VERSION", "2.0");
    server.setFile ("/Wexen/Rhythm/VERSION", "5.0");
    useServer (server.root());

    WexenUpdater updater (manager);
    updater.requestVersionCheck (0, 100, "1.0");
    ASSERT_TRUE (pumpUntil ([&] { return manager.reports.size() == 1; }));
    updater.requestVersionCheck (0, 100, "2.0");
    updater.requestVersionCheck (1, 102, "4.0"); // replaces the one before while the thread is busy
    ASSERT_TRUE (pumpUntil ([&] { return manager.reports.size() >= 2 && ! updater.isBusy(); }));
    pumpFor (50);

    const auto& last = manager.reports.getReference (manager.reports.size() - 1);
    EXPECT_EQ (last.deviceIndex, 1);
    EXPECT_EQ (last.latestVersion, "5.0");
    EXPECT_TRUE (last.updateAvailable);
}
} // namespace
