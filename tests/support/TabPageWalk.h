#pragma once

#include "support/ModelTabFixture.h"

#include <functional>
#include <ostream>
#include <vector>

class TrumilFamilyTab;
class WexenRhythmSection;

namespace korvane::test
{
class TabPageWalk;

/** One tab in one of its layouts. The window's sizes are turned upright for a portrait layout. */
struct TabLayoutCase
{
    const char* name;
    int modelCode;
    bool compact;
    bool portrait;
    void (TabPageWalk::*walk)();
};

void PrintTo (const TabLayoutCase& c, std::ostream* out);

/** Every page of a device tab as a user reaches it, for suites that hold each page to a contract:

        class MyContract : public TabPageWalk { void look (const juce::String& view) override { ... } };
        TEST_P (MyContract, ...) { walkEveryView(); EXPECT_... }
        INSTANTIATE_TEST_SUITE_P (TabPages, MyContract, ::testing::ValuesIn (TabPageWalk::everyTabLayout()), ...);

    walkEveryView connects the case's tab to its simulated instrument and, at the window's default
    size and at the smallest one its corner allows, clicks through each of the tab's views (pages,
    modes, librarian sides, settings pages) and calls look in each, with the window laid out and
    `where` naming the case and size. */
class TabPageWalk : public ModelTabFixture, public ::testing::WithParamInterface<TabLayoutCase>
{
public:
    ~TabPageWalk() override;

    /** The seven tabs, each in every layout it has. */
    static const std::vector<TabLayoutCase>& everyTabLayout();

protected:
    void walkEveryView();
    /** Connects the case's tab, then calls visit at each of the window's sizes, in the case's
        layout, with `where` naming the case and size. */
    void atEverySize (const std::function<void()>& visit);
    virtual void look (const juce::String& view) = 0;

    /** A click on the component's centre, handled at once. */
    static void click (juce::Component& button);

    juce::String where;

private:
    juce::Array<juce::Rectangle<int>> sizes();
    void show (const juce::String& view);

    void walkTwinSynth();
    void walkTrumilFamily();
    void walkWexenSynth();
    void walkWexenRhythm();
    void walkRhythmVoice (WexenRhythmSection& tab);
    void lookAtLibrarian (TrumilFamilyTab& tab, const juce::String& view);
};
} // namespace korvane::test
