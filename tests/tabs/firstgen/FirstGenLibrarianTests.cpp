// The first-generation librarians' shared core on its own, with a page that only records: the
// times of a request's watchdog and of the late answers after it, which the librarian pages'
// tests let run out at once.

#include "support/TestSupport.h"
#include "tabs/firstgen/FirstGenLibrarian.h"
#include "tabs/firstgen/FirstGenNameList.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvane::test
{
namespace
{
const FirstGenNameList::Style recordedListStyle{ .numRows = 16,
                                                 .firstNumber = 0,
                                                 .thirtySecondRows = true,
                                                 .portraitNumberDivisor = 3,
                                                 .buttonColour = 0xff000000,
                                                 .markedColour = 0xff000000,
                                                 .colouredNumbers = false,
                                                 .numberText = 0xff000000,
                                                 .numberBackground = 0xff000000,
                                                 .numberOutline = 0xff000000 };

struct RecordedNameList : FirstGenNameList
{
    RecordedNameList() : FirstGenNameList (recordedListStyle) {}
    void rowClicked (int) override {}
};

/** A page that does nothing but note which requests timed out and which names it was asked for. */
struct RecordingLibrarianPage : FirstGenLibrarian::Hooks
{
    void sendBankSlot (int) override {}
    void bankSendFinished() override {}
    void requestTimedOut (FirstGenLibrarian::Request request) override { timedOut.push_back (request); }
    bool isBankReceiveRunning() const override { return false; }
    void bankReceiveFinished() override {}
    FirstGenNameList& userNames() override { return users; }
    FirstGenNameList& instrumentNames() override { return instrument; }
    void sendNameRequest() override { ++nameRequests; }
    int storeEchoSlot (int replySlot) const override { return replySlot; }
    void showReportedEntry (int, const juce::String&) override {}
    int bankShown() const override { return 0; }
    void showSteppedBank (int) override {}
    void enterSaveMove() override {}
    void save() override {}
    void exitSaveMove() override {}
    void armBankSend() override {}
    void armBankReceive() override {}
    void compare (bool) override {}
    void reload() override {}
    void init() override {}

    RecordedNameList users, instrument;
    std::vector<FirstGenLibrarian::Request> timedOut;
    int nameRequests = 0;
};

const FirstGenLibrarian::Kind sixteenSlots{ .numBanks = 32, .slotsPerBank = 16, .nameLength = 16 };
} // namespace

TEST (FirstGenLibrarianTimes, anUnansweredRequestEndsAfter2000MsAndItsLateAnswersAreDroppedFor2000MsMore)
{
    // The framework's timers count from their thread's last round, so one may run out up to a
    // round early; the late answers' end is seen only once the message loop comes round.
    constexpr double earliest = FirstGenLibrarian::watchdogMs - 200.0;
    RecordingLibrarianPage page;
    FirstGenLibrarian core (sixteenSlots, page);

    letTimersComeRound();
    const double asked = juce::Time::getMillisecondCounterHiRes();
    core.requestNames();
    ASSERT_EQ (page.nameRequests, 1);
    ASSERT_TRUE (core.isWatching (FirstGenLibrarian::Request::names));
    ASSERT_TRUE (pumpUntil ([&] { return ! core.isWatching (FirstGenLibrarian::Request::names); }, 6000));
    const double expired = juce::Time::getMillisecondCounterHiRes();
    EXPECT_GE (expired - asked, earliest) << "the watchdog waits 2000 ms";
    EXPECT_EQ (page.timedOut, std::vector<FirstGenLibrarian::Request>{ FirstGenLibrarian::Request::names });
    EXPECT_FALSE (core.areNamesRequested());

    EXPECT_TRUE (core.isDroppingLateReplies());
    ASSERT_TRUE (pumpUntil ([&] { return ! core.isDroppingLateReplies(); }, 6000));
    EXPECT_GE (juce::Time::getMillisecondCounterHiRes() - expired, earliest) << "late answers are dropped for 2000 ms";
}
} // namespace korvane::test
