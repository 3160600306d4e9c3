// The firmware check of the first-generation settings pages, driven tick by tick through a
// recording tab link: what the button says in each state, what starts a check, the time-outs,
// and the answers that must not be taken for "up to date".

#include "support/RecordingTabLink.h"
#include "tabs/firstgen/FirmwareCheck.h"

#include <gtest/gtest.h>

namespace korvane::test
{
namespace
{
class FirmwareCheckTest : public ::testing::Test
{
protected:
    FirmwareCheckTest() : check (link, button, versionLabel) {}

    juce::String text() const { return button.getButtonText(); }

    /** Ticks until the button's text changes, at most limit times; returns how many it took. */
    int ticksUntilTextChanges (int limit = 30)
    {
        const auto before = text();
        for (int n = 1; n <= limit; ++n)
        {
            check.tick();
            if (text() != before)
                return n;
        }
        return -1;
    }

    RecordingTabLink link;
    juce::TextButton button;
    juce::Label versionLabel;
    FirmwareCheck check;
};
} // namespace

TEST_F (FirmwareCheckTest, startsIdleWithTheDefaultVersionAndAClickAsksTheLinkForACheckOfThatVersion)
{
    EXPECT_EQ (text(), "CHECK FOR UPDATE");
    EXPECT_EQ (versionLabel.getText(), "1.0");
    EXPECT_FALSE (check.isTicking());

    check.clicked();
    EXPECT_EQ (text(), "CHECKING...");
    EXPECT_EQ (link.firmwareChecks, juce::StringArray ("1.0"));
    EXPECT_TRUE (check.isCheckPending());
    EXPECT_TRUE (check.isTicking());

    // The version the instrument reported is the one the next check hands on.
    check.showResult ("1.4", {}, false);
    check.tick();
    check.tick();
    check.tick();
    check.tick();
    check.clicked();
    EXPECT_EQ (link.firmwareChecks, juce::StringArray ("1.0", "1.4"));
}

TEST_F (FirmwareCheckTest, anAnswerWithoutANewerVersionShowsUpToDateForFourTicksFromACountOfZero)
{
    check.clicked();
    check.showResult ("1.2", "1.2", false);
    EXPECT_EQ (text(), "FIRMWARE UP TO DATE");
    EXPECT_EQ (versionLabel.getText(), "1.2");
    EXPECT_FALSE (check.isCheckPending());

    EXPECT_EQ (ticksUntilTextChanges(), 4);
    EXPECT_EQ (text(), "CHECK FOR UPDATE");
    EXPECT_FALSE (check.isMessageShowing());
    EXPECT_FALSE (check.isTicking());
    EXPECT_EQ (check.getTickCount(), 0);
}

TEST_F (FirmwareCheckTest, theMessageTimeIsCutByTheTicksTheCheckHadAlreadyWaited)
{
    struct Case
    {
        int ticksWhileChecking, ticksShown;
    };
    const Case cases[] = { { 0, 4 }, { 1, 3 }, { 2, 2 }, { 3, 1 }, { 7, 1 } };

    for (const auto& c : cases)
    {
        RecordingTabLink freshLink;
        juce::TextButton freshButton;
        juce::Label label;
        FirmwareCheck fresh (freshLink, freshButton, label);

        fresh.clicked();
        for (int i = 0; i < c.ticksWhileChecking; ++i)
            fresh.tick();
        fresh.showResult ("1.2", "1.2", false);
        ASSERT_EQ (freshButton.getButtonText(), "FIRMWARE UP TO DATE");

        int shown = 0;
        while (freshButton.getButtonText() == "FIRMWARE UP TO DATE" && shown < 30)
        {
            fresh.tick();
            ++shown;
        }
        EXPECT_EQ (shown, c.ticksShown) << "after " << c.ticksWhileChecking << " ticks of checking";
    }
}

TEST_F (FirmwareCheckTest, anUnansweredCheckTimesOutOnTheEleventhTickAndTheErrorThenStaysFourTicks)
{
    check.clicked();
    EXPECT_EQ (ticksUntilTextChanges(), 11);
    EXPECT_EQ (text(), "UNABLE TO CONNECT TO KORVANE SERVER");
    EXPECT_FALSE (check.isCheckPending());
    EXPECT_TRUE (check.isTicking());

    EXPECT_EQ (ticksUntilTextChanges(), 4);
    EXPECT_EQ (text(), "CHECK FOR UPDATE");

    // A late answer finds no check waiting: it sets the version but shows nothing.
    check.showResult ("1.3", "1.3", false);
    EXPECT_EQ (text(), "CHECK FOR UPDATE");
    EXPECT_EQ (versionLabel.getText(), "1.3");
    EXPECT_FALSE (check.isTicking());
}

TEST_F (FirmwareCheckTest, anUnreachableServerStartsNoCheckAndShowsTheErrorForFourTicks)
{
    link.serverReachable = false;
    check.clicked();
    EXPECT_TRUE (link.firmwareChecks.isEmpty());
    EXPECT_EQ (text(), "UNABLE TO CONNECT TO KORVANE SERVER");
    EXPECT_EQ (ticksUntilTextChanges(), 4);
    EXPECT_EQ (text(), "CHECK FOR UPDATE");
}

TEST_F (FirmwareCheckTest, anAnswerThatNamesNoLatestVersionIsAServerErrorNotUpToDate)
{
    check.clicked();
    check.showResult ("1.2", {}, false);
    EXPECT_EQ (text(), "UNABLE TO CONNECT TO KORVANE SERVER");
    EXPECT_EQ (versionLabel.getText(), "1.2");
    EXPECT_EQ (ticksUntilTextChanges(), 4);
}

TEST_F (FirmwareCheckTest, aNewerVersionIsAnnouncedForGoodAndFurtherClicksStartNothing)
{
    check.clicked();
    check.showResult ("1.2", "1.5", true);
    EXPECT_EQ (text(), "UPDATE TO VERSION 1.5");
    EXPECT_EQ (versionLabel.getText(), "1.2 (NEWER AVAILABLE)");

    link.firmwareChecks.clear();
    check.clicked();
    for (int i = 0; i < 20; ++i)
        check.tick();
    EXPECT_EQ (text(), "UPDATE TO VERSION 1.5");
    EXPECT_TRUE (link.firmwareChecks.isEmpty());

    // An announcement needs no click before it, and a click on it starts no timer either.
    RecordingTabLink otherLink;
    juce::TextButton otherButton;
    juce::Label otherLabel;
    FirmwareCheck unasked (otherLink, otherButton, otherLabel);
    unasked.showResult ("1.0", "1.1", true);
    unasked.clicked();
    EXPECT_EQ (otherButton.getButtonText(), "UPDATE TO VERSION 1.1");
    EXPECT_TRUE (otherLink.firmwareChecks.isEmpty());
    EXPECT_FALSE (unasked.isTicking());
}

TEST_F (FirmwareCheckTest, aClickWhileAMessageShowsStartsAFreshCheckThatTheMessageTimerCannotCut)
{
    link.serverReachable = false;
    check.clicked();
    check.tick();
    check.tick();

    link.serverReachable = true;
    check.clicked();
    EXPECT_EQ (text(), "CHECKING...");
    EXPECT_FALSE (check.isMessageShowing());
    EXPECT_EQ (link.firmwareChecks.size(), 1);

    // The count runs on from the message (2), so the check times out after nine more ticks,
    // and never flips back to idle while it waits.
    for (int i = 0; i < 8; ++i)
    {
        check.tick();
        ASSERT_EQ (text(), "CHECKING...") << "tick " << i;
    }
    check.tick();
    EXPECT_EQ (text(), "UNABLE TO CONNECT TO KORVANE SERVER");
}

TEST_F (FirmwareCheckTest, aSecondClickWhileCheckingAsksAgainWithoutResettingTheCount)
{
    check.clicked();
    for (int i = 0; i < 5; ++i)
        check.tick();
    check.clicked();
    EXPECT_EQ (link.firmwareChecks.size(), 2);
    EXPECT_EQ (check.getTickCount(), 5);
    EXPECT_EQ (ticksUntilTextChanges(), 6);
    EXPECT_EQ (text(), "UNABLE TO CONNECT TO KORVANE SERVER");

    // A click on a reachable server while the time-out message shows starts a check at once.
    check.clicked();
    EXPECT_EQ (text(), "CHECKING...");
    EXPECT_EQ (link.firmwareChecks.size(), 3);
}

TEST_F (FirmwareCheckTest, twoChecksKeepTheirOwnCounts)
{
    RecordingTabLink otherLink;
    juce::TextButton otherButton;
    juce::Label otherLabel;
    FirmwareCheck other (otherLink, otherButton, otherLabel);

    check.clicked();
    for (int i = 0; i < 8; ++i)
        check.tick();
    other.clicked();
    EXPECT_EQ (other.getTickCount(), 0);

    for (int i = 0; i < 3; ++i)
    {
        check.tick();
        other.tick();
    }
    EXPECT_EQ (text(), "UNABLE TO CONNECT TO KORVANE SERVER");
    EXPECT_EQ (otherButton.getButtonText(), "CHECKING...");
}
} // namespace korvane::test
