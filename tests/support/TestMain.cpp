#include <gtest/gtest.h>
#include <juce_events/juce_events.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include "core/updaters/FirmwareServerSettings.h"
#include "support/LeftStateCheck.h"
#include "support/TestSupport.h"
#include "ui/shell/WexenAppLayoutHelper.h"

// The test thread is JUCE's message thread: timers, async updates and component work run
// when a test pumps the loop (see pumpUntil).
int main (int argc, char** argv)
{
    ::testing::InitGoogleTest (&argc, argv);
    juce::ScopedJuceInitialiser_GUI juce;

    // Safety nets for every test, whatever its own fixture does: nothing reaches the real home,
    // and a version check nobody pointed at a test server goes to a closed loopback port.
    korvane::test::TempHome processHome;
    FirmwareServerSettings::setRoot ("http://127.0.0.1:9/");

    // The plug-in window makes the service's style the process's default look-and-feel and
    // leaves it so; every test starts with it, whether a window was open before or not.
    juce::LookAndFeel::setDefaultLookAndFeel (&WexenAppLayoutHelper::getInstance()->globalLookAndFeel);

    // Appended after the result printer, so that it hears of a test's end first: the failure it
    // adds shows under that test.
    ::testing::UnitTest::GetInstance()->listeners().Append (new korvane::test::LeftStateCheck());

    const int result = RUN_ALL_TESTS();
    juce::DeletedAtShutdown::deleteAll();
    return result;
}
