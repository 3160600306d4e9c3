/*
 * Serves version files from a loopback web server and checks that a firmware check for a model
 * code reads the file of that model's product. A started check ends in one report line on the
 * processor, and the availability query then compares a given version with the published one. The
 * fixture must have the server running and in use before the processor is made.
 */
#include "DeviceLinkFixture.h"
#include "core/senders/LoopbackHttpServer.h"
#include "core/updaters/TrumilUpdater.h"
#include "core/updaters/Wexen2Updater.h"
#include "core/updaters/WexenUpdater.h"
#include "support/ScopedFirmwareServer.h"

namespace korvane::test
{
class FirmwareDispatchTest : public DeviceLinkTest
{
protected:
    void SetUp() override
    {
        server.setFile ("/Wexen/Synth/VERSION", "1.9");
        server.setFile ("/Wexen/Rhythm/VERSION", "3.2");
        server.setFile ("/Trumil/Synth/VERSION", "2.0");
        firmwareServer.use (server.root());
        makeProcessor();
    }

    // The processor goes first: the two servers are members of this class and are destroyed before
    // anything the base fixture holds.
    void TearDown() override { processor = nullptr; }

    ScopedFirmwareServer firmwareServer;
    LoopbackHttpServer server;
};

TEST_F (FirmwareDispatchTest, aVersionCheckReachesTheUpdaterOfTheModel)
{
    processor->startFirmwareUpdate (0, 102, "3.1");
    ASSERT_TRUE (pumpUntil ([&] { return processor->firmwareReports.size() == 1; }));
    // The report gives the device index, the installed version, the published version and the
    // verdict; 102 reads the Rhythm file, hence 3.2.
    EXPECT_EQ (processor->firmwareReports[0], "0 3.1 3.2 newer");
    EXPECT_TRUE (processor->isFirmwareUpdateAvailable (102, "3.1"));
    EXPECT_FALSE (processor->isFirmwareUpdateAvailable (100, "1.9"));
    // Model 101 is offered nothing even for version 0, which is older than both Wexen files.
    EXPECT_FALSE (processor->isFirmwareUpdateAvailable (101, "0"));

    processor->startFirmwareUpdate (0, 120, "2.0");
    ASSERT_TRUE (pumpUntil ([&] { return processor->firmwareReports.size() == 2; }));
    EXPECT_EQ (processor->firmwareReports[1], "0 2.0 2.0 current");
    EXPECT_TRUE (processor->isFirmwareUpdateAvailable (120, "1.9"));
}

TEST_F (FirmwareDispatchTest, theZarnelHasNoFirmwareCheck)
{
    processor->startFirmwareUpdate (0, 24, "1.0");
    pumpFor (200);
    EXPECT_TRUE (processor->firmwareReports.isEmpty());
    EXPECT_TRUE (server.requests().isEmpty());
}
} // namespace korvane::test
