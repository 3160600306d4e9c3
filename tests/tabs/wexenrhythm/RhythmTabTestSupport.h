#pragma once

#include "core/MidiDevice.h"
#include "core/devices/RhythmState.h"
#include "support/EditorFixture.h"
#include "support/sim/SimulatedWexenRhythm.h"
#include "tabs/wexenrhythm/WexenRhythmSection.h"
#include "ui/shell/WexenAppLayoutHelper.h"

#include <memory>

namespace korvane::test
{
inline juce::String pageName (RhythmPage page)
{
    constexpr const char* names[] = { "manager", "kit", "pattern", "anim", "live", "settings", "rhythm" };
    return names[(size_t) page];
}

/** The plug-in window with a simulated Wexen Rhythm connected and its tab open, recording every
    hand-over of the tab to a page ("pattern B0 66 45 (3)"). */
class RhythmTabTest : public EditorFixture
{
protected:
    RhythmTabTest()
    {
        WexenAppLayoutHelper::getInstance()->compactLayout = false;
        instrument = &addInstrument ("Rhythm", 102);
        rhythm = std::make_unique<SimulatedWexenRhythm> (*instrument);
    }

    ~RhythmTabTest() override
    {
        if (auto* t = tab())
            t->onPageDelivery = nullptr;
        WexenAppLayoutHelper::getInstance()->compactLayout = false;
        editor = nullptr;
        rhythm = nullptr;
    }

    /** Opens the window at the given size, connects the drum machine and waits for its tab. */
    bool open (int width = 1100, int height = 700)
    {
        openEditor();
        editor->setSize (width, height);
        if (! choosePort ("Rhythm"))
            return false;
        settle (50);
        if (tab() == nullptr)
            return false;
        tab()->onPageDelivery = [this] (RhythmPage page, const juce::MidiMessage& m, int numBytes) {
            deliveries.add (pageName (page) + " " + toHex (m) + " (" + juce::String (numBytes) + ")");
        };
        instrument->clearReceived();
        return true;
    }

    WexenRhythmSection* tab() const { return tabAs<WexenRhythmSection>(); }
    RhythmState* state() { return device() != nullptr ? device()->rhythmState.get() : nullptr; }

    /** Lets the instrument's messages arrive and the tab's inbox hand them over. */
    void deliver (int ms = 60)
    {
        settle (ms);
        if (auto* t = tab())
            t->getInbox()->deliver();
    }

    /** What the plug-in wrote to the instrument since the tab opened (or the last clear). */
    juce::StringArray written()
    {
        juce::StringArray hex;
        for (const auto& m : instrument->received())
            hex.add (toHex (m));
        return hex;
    }

    void clearAll()
    {
        instrument->clearReceived();
        deliveries.clear();
    }

    SimulatedInstrument* instrument = nullptr;
    std::unique_ptr<SimulatedWexenRhythm> rhythm;
    juce::StringArray deliveries;
};
} // namespace korvane::test
