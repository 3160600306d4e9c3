#pragma once

#include "support/SyntheticMouse.h"
#include "support/sim/SimulatedInstrument.h"
#include "tabs/wexensynth/WexenSynthPageLink.h"
#include "ui/shell/WexenAppLayoutHelper.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvane::test
{
/** A Wexen Synth page's link that records every send with its sender id. */
struct RecordingWexenSynthPageLink : WexenSynthPageLink
{
    struct Sent
    {
        int senderId;
        juce::MidiMessage message;
    };

    void sendMidiMessage (int senderId, const juce::MidiMessage& message) override { sent.push_back ({ senderId, message }); }
    WexenAppLayoutHelper& getLayoutService() const override { return *WexenAppLayoutHelper::getInstance(); }

    /** "B0 24 40" for each message sent, in order. */
    juce::StringArray hex() const
    {
        juce::StringArray all;
        for (const auto& s : sent)
            all.add (toHex (s.message));
        return all;
    }

    /** Every sender id used, once each. */
    std::vector<int> senders() const
    {
        std::vector<int> ids;
        for (const auto& s : sent)
            if (std::find (ids.begin(), ids.end(), s.senderId) == ids.end())
                ids.push_back (s.senderId);
        return ids;
    }

    void clear() { sent.clear(); }

    std::vector<Sent> sent;
};

/** Sets the layout service's compact flag for a scope. */
struct CompactLayout
{
    explicit CompactLayout (bool compact) : service (*WexenAppLayoutHelper::getInstance()),
                                            before (service.compactLayout)
    {
        service.compactLayout = compact;
    }
    ~CompactLayout() { service.compactLayout = before; }

    WexenAppLayoutHelper& service;
    const bool before;
};

inline juce::MidiMessage cc (int controller, int value, int channel = 1)
{
    return juce::MidiMessage::controllerEvent (channel, controller, value);
}

inline juce::String ccHex (int controller, int value)
{
    return toHex (cc (controller, value));
}

/** A click in the middle of a button, as the framework delivers it (a toggle flips first). */
inline void clickButton (juce::Button& button)
{
    SyntheticMouse (button).click ((float) button.getWidth() / 2.0f, (float) button.getHeight() / 2.0f);
}

/** The user sets a slider (a drag or a typed value): its listeners hear of it at once. */
inline void userSets (juce::Slider& slider, double value)
{
    slider.setValue (value, juce::sendNotificationSync);
}
} // namespace korvane::test
