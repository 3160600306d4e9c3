#pragma once

#include "support/RecordingPageLink.h"
#include "SoundPageControls.h"
#include "support/TestSupport.h"
#include "support/sim/SimulatedInstrument.h"
#include "tabs/trumilfamily/sound/TrumilSoundPages.h"
#include "tabs/trumilfamily/common/TrumilFamilyModel.h"
#include "tabs/trumilfamily/sound/WexenSynth2SoundPages.h"
#include "ui/shell/DeviceTabLink.h"
#include "ui/shell/WexenAppLayoutHelper.h"

#include <gtest/gtest.h>

namespace korvane::test
{
/** A page of the Trumil or WS2 tab built offscreen against a recording tab, at a size, in the
    normal or the compact layout. */
template <class Page>
struct SoundPageRig
{
    /** Extra arguments follow the context into the page's constructor. */
    template <typename... Extra>
    explicit SoundPageRig (const TrumilFamily::TabModel& tabModel, bool compact = false, int width = 420, int height = 300,
                           Extra&&... extra)
        : link (tabModel.modelCode),
          page (TrumilFamily::PageContext{ { link, 0, *WexenAppLayoutHelper::getInstance(), nullptr }, tabModel, recorder },
                std::forward<Extra> (extra)...)
    {
        WexenAppLayoutHelper::getInstance()->compactLayout = compact;
        page.setSize (width, height);
        page.resized();
    }

    ~SoundPageRig() { WexenAppLayoutHelper::getInstance()->compactLayout = false; }

    void receive (const juce::MidiMessage& m) { page.handleIncomingMidiMessage (m, m.getRawDataSize()); }
    void receive (int controller, int value) { receive (juce::MidiMessage::controllerEvent (1, controller, value)); }

    /** What the page sent, "sender: B0 cc vv" each, and forgets it. */
    juce::StringArray takeSent()
    {
        juce::StringArray lines;
        for (const auto& s : recorder.sent)
            lines.add (juce::String (s.senderCode) + ": " + toHex (s.message));
        recorder.sent.clear();
        return lines;
    }

    SilentTabLink link;
    RecordingPageLink recorder;
    Page page;
};

/** The bytes of a Control Change on channel 1 as toHex writes them, with the sender. */
inline juce::String sentCc (int sender, int controller, int value)
{
    return juce::String (sender) + ": " + toHex (juce::MidiMessage::controllerEvent (1, controller, value));
}
} // namespace korvane::test
