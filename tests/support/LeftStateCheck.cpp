/*
 * Catches tests that leave process-wide settings changed. As a Google Test listener,
 * LeftStateCheck takes a snapshot of the layout service and of ProcessSettings when a test starts,
 * and compares both with fresh snapshots when it ends. Any difference fails the test and is then
 * put back from the first snapshots.
 */
#include "LeftStateCheck.h"

#include "core/updaters/FirmwareServerSettings.h"
#include "library/LibraryAlerts.h"
#include "library/LibraryFile.h"

#include <cstdlib>
#include <iterator>

namespace korvane::test
{
namespace
{
// now() stores one environment line per name in this order, and restore() and differencesFrom()
// match the lines by index.
const char* const homeVariables[] = { "HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME" };

juce::String pointerText (const void* pointer)
{
    return pointer == nullptr ? juce::String ("null") : "0x" + juce::String::toHexString ((juce::pointer_sized_int) pointer);
}
} // namespace

ProcessSettings ProcessSettings::now()
{
    ProcessSettings s;
    s.firmwareRoot = FirmwareServerSettings::getRoot();
    s.firmwareTimeoutMs = FirmwareServerSettings::getRequestTimeoutMs();
    s.lockTimeoutMs = LibraryFile::lockTimeoutMs;
    s.notice = LocalPatchManager::showNotice;
    s.waitingAlerts = LibraryAlerts::getWaitingMessages();
    for (auto* name : homeVariables)
    {
        auto* value = std::getenv (name);
        // A variable that is set but empty gives "HOME=", a missing one "HOME unset", so restore()
        // can tell the two apart.
        s.environment.add (juce::String (name) + (value != nullptr ? "=" + juce::String (value) : juce::String (" unset")));
    }
    // Only the address is kept, so the look-and-feel must still exist when restore() makes it the
    // default again.
    s.defaultLookAndFeel = &juce::LookAndFeel::getDefaultLookAndFeel();
    s.minimumTextScale = juce::Font::getDefaultMinimumHorizontalScaleFactor();
    s.desktopScale = juce::Desktop::getInstance().getGlobalScaleFactor();
    s.desktopComponents = juce::Desktop::getInstance().getNumComponents();
    s.modalComponents = juce::ModalComponentManager::getInstance()->getNumModalComponents();
    return s;
}

void ProcessSettings::restore() const
{
    FirmwareServerSettings::setRoot (firmwareRoot);
    FirmwareServerSettings::setRequestTimeoutMs (firmwareTimeoutMs);
    LibraryFile::lockTimeoutMs = lockTimeoutMs;
    LocalPatchManager::showNotice = notice;
    // Needs a snapshot filled by now(): in a default-made one the lines are empty, hold no '=',
    // and all three variables would be unset.
    for (int i = 0; i < (int) std::size (homeVariables); ++i)
    {
        const auto& line = environment[i];
        // The names hold no '=', so the first one ends the name and later ones stay in the value:
        // "HOME=/a=b" gives back "/a=b".
        if (line.containsChar ('='))
            setenv (homeVariables[i], line.fromFirstOccurrenceOf ("=", false, false).toRawUTF8(), 1);
        else
            unsetenv (homeVariables[i]);
    }
    if (&juce::LookAndFeel::getDefaultLookAndFeel() != defaultLookAndFeel)
        juce::LookAndFeel::setDefaultLookAndFeel (defaultLookAndFeel);
    juce::Font::setDefaultMinimumHorizontalScaleFactor (minimumTextScale);
    if (juce::Desktop::getInstance().getGlobalScaleFactor() != desktopScale)
        juce::Desktop::getInstance().setGlobalScaleFactor (desktopScale);
}

juce::StringArray ProcessSettings::differencesFrom (const ProcessSettings& before) const
{
    juce::StringArray lines;
    // Values are compared as text, so a number counts as changed only when its printed form
    // differs.
    auto compare = [&] (const char* name, const juce::String& was, const juce::String& is) {
        if (was != is)
            lines.add (juce::String (name) + ": " + was + " -> " + is);
    };
    compare ("firmware server root", before.firmwareRoot, firmwareRoot);
    compare ("firmware request time limit", juce::String (before.firmwareTimeoutMs), juce::String (firmwareTimeoutMs));
    compare ("library lock time limit", juce::String (before.lockTimeoutMs), juce::String (lockTimeoutMs));
    compare ("repair notice", pointerText ((const void*) before.notice), pointerText ((const void*) notice));
    compare ("library alerts waiting for a window", before.waitingAlerts.joinIntoString (" | "), waitingAlerts.joinIntoString (" | "));
    for (int i = 0; i < environment.size(); ++i)
        compare ("environment", before.environment[i], environment[i]);
    compare ("default look-and-feel", pointerText (before.defaultLookAndFeel), pointerText (defaultLookAndFeel));
    compare ("smallest horizontal text scale", juce::String (before.minimumTextScale), juce::String (minimumTextScale));
    compare ("desktop scale", juce::String (before.desktopScale), juce::String (desktopScale));
    compare ("components on the desktop", juce::String (before.desktopComponents), juce::String (desktopComponents));
    compare ("modal components", juce::String (before.modalComponents), juce::String (modalComponents));
    return lines;
}

// Google Test calls this before it constructs the fixture, and OnTestEnd after it destroys it, so
// whatever a fixture's members put back in their destructors is back in place before the
// comparison.
void LeftStateCheck::OnTestStart (const ::testing::TestInfo&)
{
    layout = LayoutServiceState::now();
    settings = ProcessSettings::now();
}

void LeftStateCheck::OnTestEnd (const ::testing::TestInfo&)
{
    auto changes = LayoutServiceState::now().differencesFrom (layout);
    for (auto& line : changes)
        line = "layout service " + line;
    changes.addArray (ProcessSettings::now().differencesFrom (settings));
    if (changes.isEmpty())
        return;

    // The test is still the current one here, so the failure counts against it. ADD_FAILURE does
    // not return, so the restores below still run, and the report was built before they change
    // anything.
    ADD_FAILURE() << "the test left the process changed (what a test sets for the process, it puts back):\n  " << changes.joinIntoString ("\n  ");
    layout.restore();
    settings.restore();
}
} // namespace korvane::test
