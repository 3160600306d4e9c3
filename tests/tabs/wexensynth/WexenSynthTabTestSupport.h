#pragma once

#include "WexenSynthTestSupport.h"
#include "core/MidiDevice.h"
#include "core/devices/WexenSynthRecord.h"
#include "support/FindControl.h"
#include "support/ModelTabFixture.h"
#include "support/sim/SimulatedWexenSynth.h"
#include "tabs/wexensynth/WexenSynthSection.h"

namespace korvane::test
{
/** The window with a simulated Wexen Synth chosen in it and its tab built. The instrument takes
    the channel message of the settings page; everything else it is sent it simply plays. */
class WexenSynthTabFixture : public ModelTabFixture
{
protected:
    ~WexenSynthTabFixture() override { WexenAppLayoutHelper::getInstance()->compactLayout = false; }

    void SetUp() override { ASSERT_TRUE (connectSynth()); }

    bool connectSynth()
    {
        addModel (DeviceModel::wexenSynth);
        tab = connectTab<WexenSynthSection> (60, 1100, 760);
        synth->clearReceived();
        return tab != nullptr;
    }

    SimulatedWexenSynth& instrument() const { return *synth->modelState<SimulatedWexenSynth>(); }

    /** The instrument sends these; returns once the tab has taken them in. The port wrapper's
        update and the tab's tick are run here rather than waited for. */
    void fromInstrument (std::initializer_list<juce::MidiMessage> messages)
    {
        for (const auto& m : messages)
            synth->send (m);
        ports.flushInput();
        device()->handleAsyncUpdate();
        deliverInbox();
    }

    /** The tab's tick: whatever waits in its inbox is handed over now. */
    void deliverInbox() { tab->getInbox()->deliver(); }

    /** Everything the instrument was sent since the last call. */
    juce::StringArray takeReceived()
    {
        settle (40);
        auto hex = writtenHex (*synth);
        synth->clearReceived();
        return hex;
    }

    WexenSynthRecord& record()
    {
        auto* r = device()->wexenSynthRecord.get();
        EXPECT_NE (r, nullptr);
        static WexenSynthRecord none;
        return r != nullptr ? *r : none;
    }

    int recorded (int controller)
    {
        return record().editValues[(size_t) WexenSynthRecord::indexOfController (controller)];
    }

    /** The tab's own controls by their names. */
    WexenImageButton& liveButton() const { return control<WexenImageButton> (*tab, "LIVE"); }
    WexenImageButton& setupButton() const { return control<WexenImageButton> (*tab, "SETUP"); }
    WexenBoxSlider& volumeBox() const { return control<WexenBoxSlider> (*tab, "VOLUME"); }
    juce::Slider& volumeBar() const { return control<juce::Slider> (*tab, "VOLUME BAR"); }
    /** "OSC", "LFO", "FILTER", "KEYB", "FEG", "AEG", "FX", "PRESET": the compact layout's pages. */
    juce::TextButton& pageButton (int i) const
    {
        constexpr const char* names[] = { "OSC", "LFO", "FILTER", "KEYB", "FEG", "AEG", "FX", "PRESET" };
        return control<juce::TextButton> (*tab, names[i]);
    }

    WexenSynthSection* tab = nullptr;
};
} // namespace korvane::test
