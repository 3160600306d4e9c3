#pragma once

#include "library/LocalPatchManager.h"
#include "support/LayoutServiceState.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

namespace korvane::test
{
/** What tests may set for the whole process, besides the layout service: the firmware server's
    root and time limit, the library files' lock time, repair notice and alerts waiting for a
    window, the home folders, the default look-and-feel and smallest text squeeze, the desktop's
    scale and what it holds. */
struct ProcessSettings
{
    static ProcessSettings now();

    /** Puts back what can be put back (the desktop's windows and waiting alerts cannot). */
    void restore() const;

    /** One line per setting that differs from the other, as "name: before -> after". */
    juce::StringArray differencesFrom (const ProcessSettings& before) const;

    juce::String firmwareRoot;
    int firmwareTimeoutMs = 0;
    int lockTimeoutMs = 0;
    LocalPatchManager::NoticeFunction notice = nullptr;
    juce::StringArray waitingAlerts;
    juce::StringArray environment;
    juce::LookAndFeel* defaultLookAndFeel = nullptr;
    float minimumTextScale = 0.0f, desktopScale = 0.0f;
    int desktopComponents = 0, modalComponents = 0;
};

/** Fails the test that leaves the process other than it found it, naming what it changed, and
    puts back what it can, so that the next test starts as if it ran alone. Under ctest the
    cases of a group run one after the other in one process, and in a plain run every case does,
    in any order the shuffle picks: a test must leave what it set as it found it. */
class LeftStateCheck : public ::testing::EmptyTestEventListener
{
public:
    void OnTestStart (const ::testing::TestInfo&) override;
    void OnTestEnd (const ::testing::TestInfo&) override;

private:
    LayoutServiceState layout;
    ProcessSettings settings;
};
} // namespace korvane::test
