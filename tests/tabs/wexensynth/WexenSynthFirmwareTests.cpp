// The firmware check of the Wexen Synth settings page end to end: the click, the updater asking a
// loopback server, the answer coming back through the processor to this tab's inbox, and what
// the page and the SETUP button then show.

#include "WexenSynthTabTestSupport.h"
#include "core/senders/LoopbackHttpServer.h"
#include "support/ScopedFirmwareServer.h"
#include "ui/shell/EmbeddedResources.h"

namespace korvane::test
{
namespace
{
class WexenSynthFirmwareTest : public WexenSynthTabFixture
{
protected:
    void SetUp() override {}

    void TearDown() override
    {
        editor = nullptr;
        processor = nullptr;
    }

    /** The processor is built against this server root, so its start-up check asks it too. */
    void connectTo (const juce::String& root)
    {
        firmwareServer.use (root);
        // A click during the updater's start-up fetch is answered after it.
        ASSERT_TRUE (connectSynth());
    }

    juce::String buttonText() const { return control<juce::TextButton> (tab->page<WexenSynthPageSlot::settings>(), "UPDATE BUTTON").getButtonText(); }

    bool waitForButtonText (const juce::String& prefix)
    {
        return pumpUntil ([&] { ports.flushInput(); return buttonText().startsWith (prefix); }, 4000);
    }

    void clickUpdate() { clickButton (control<juce::TextButton> (tab->page<WexenSynthPageSlot::settings>(), "UPDATE BUTTON")); }

    ScopedFirmwareServer firmwareServer;
};
} // namespace

TEST_F (WexenSynthFirmwareTest, aNewerVersionOnTheServerIsAnnouncedOnThePageAndOnTheSetupButton)
{
    LoopbackHttpServer server;
    server.setFile ("/Wexen/Synth/VERSION", "1.9");
    connectTo (server.root());

    const auto plainSetup = setupButton().getImage();
    clickUpdate();
    EXPECT_EQ (buttonText(), "CHECKING...");
    ASSERT_TRUE (waitForButtonText ("UPDATE TO VERSION"));
    EXPECT_EQ (buttonText(), "UPDATE TO VERSION 1.9");
    EXPECT_EQ (control<juce::Label> (tab->page<WexenSynthPageSlot::settings>(), "VERSION").getText(), "1.0 (NEWER AVAILABLE)");
    EXPECT_TRUE (processor->firmwareReports.contains ("0 1.0 1.9 newer"));
    EXPECT_FALSE (setupButton().getImage() == plainSetup);
    EXPECT_TRUE (setupButton().getImage() == embeddedImage ("setupUpdateIcon_png"));

    // The announcement offers nothing: a further click asks nobody.
    const auto requests = server.requests().size();
    clickUpdate();
    pumpFor (300);
    EXPECT_EQ (server.requests().size(), requests);
    EXPECT_EQ (buttonText(), "UPDATE TO VERSION 1.9");
}

TEST_F (WexenSynthFirmwareTest, theSameVersionOnTheServerShowsUpToDate)
{
    LoopbackHttpServer server;
    server.setFile ("/Wexen/Synth/VERSION", "1.0");
    connectTo (server.root());

    const auto plainSetup = setupButton().getImage();
    clickUpdate();
    ASSERT_TRUE (waitForButtonText ("FIRMWARE UP TO DATE"));
    EXPECT_EQ (control<juce::Label> (tab->page<WexenSynthPageSlot::settings>(), "VERSION").getText(), "1.0");
    EXPECT_TRUE (setupButton().getImage() == plainSetup);
}

TEST_F (WexenSynthFirmwareTest, aServerWithoutTheVersionFileIsNotTakenForUpToDate)
{
    LoopbackHttpServer server;
    connectTo (server.root());

    clickUpdate();
    ASSERT_TRUE (pumpUntil ([&] { ports.flushInput(); return ! processor->firmwareReports.isEmpty(); }, 4000));
    pumpFor (100);
    EXPECT_EQ (buttonText(), "UNABLE TO CONNECT TO KORVANE SERVER");
}

TEST_F (WexenSynthFirmwareTest, aServerThatDoesNotAnswerTimesOutAndIsThenReportedAtOnce)
{
    connectTo (LoopbackHttpServer::absentRoot());

    // The first check finds no server: no answer comes, and the page times out on its own.
    clickUpdate();
    EXPECT_EQ (buttonText(), "CHECKING...");
    ASSERT_TRUE (pumpUntil ([&] { return ! processor->isFirmwareServerReachable (DeviceModel::wexenSynth); }, 4000));
    pumpFor (100);
    EXPECT_EQ (buttonText(), "CHECKING...");
    for (int i = 0; i < 11; ++i)
        tab->page<WexenSynthPageSlot::settings>().tickFirmwareCheck();
    EXPECT_EQ (buttonText(), "UNABLE TO CONNECT TO KORVANE SERVER");
    for (int i = 0; i < 4; ++i)
        tab->page<WexenSynthPageSlot::settings>().tickFirmwareCheck();
    EXPECT_EQ (buttonText(), "CHECK FOR UPDATE");

    // Now the flag says so, and the next click shows it without asking again.
    clickUpdate();
    EXPECT_EQ (buttonText(), "UNABLE TO CONNECT TO KORVANE SERVER");
    pumpFor (200);
    EXPECT_TRUE (processor->firmwareReports.isEmpty());
}
} // namespace korvane::test
