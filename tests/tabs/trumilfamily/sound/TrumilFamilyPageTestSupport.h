#pragma once

#include "tabs/trumilfamily/TrumilFamilyTabTestSupport.h"
#include "SoundPageControls.h"
#include "support/TestSupport.h"

namespace korvane::test
{
/** One page of the Trumil or WS2 tab built offscreen against a recording tab (what it sends,
    with the sender code) and a recording tab link (connected, on the channel given), in the
    normal or the compact arrangement. */
struct PageRig
{
    explicit PageRig (int modelCode, int channel = 1) : code (modelCode),
                                                        link (modelCode)
    {
        link.connected = true;
        link.channel = channel;
    }

    ~PageRig()
    {
        page.reset();
        WexenAppLayoutHelper::getInstance()->compactLayout = false;
    }

    bool trumil() const { return code == 120; }

    template <class Page>
    Page& build (int width = 800, int height = 400)
    {
        const auto& model = trumil() ? TrumilFamily::trumilModel() : TrumilFamily::ws2Model();
        const TrumilFamily::PageContext context{ { link, 0, *WexenAppLayoutHelper::getInstance(), nullptr }, model, tab };
        auto built = std::make_unique<Page> (context);
        auto& ref = *built;
        page = std::move (built);
        page->setBounds (0, 0, width, height);
        return ref;
    }

    /** Lays the page out again in the arrangement. */
    void arrange (bool compact)
    {
        WexenAppLayoutHelper::getInstance()->compactLayout = compact;
        page->resized();
    }

    void receive (int controller, int value, int channel = 1)
    {
        page->handleIncomingMidiMessage (juce::MidiMessage::controllerEvent (channel, controller, value), 3);
    }

    /** Lets the asynchronous slider notifications of an edit run. */
    static void settleEdits() { pumpFor (40); }

    /** Each message sent, as "B0 1A 05 @40" (the sender code in hex). */
    juce::StringArray sent() const
    {
        juce::StringArray lines;
        for (const auto& s : tab.sent)
            lines.add (toHex (s.message) + " @" + juce::String::toHexString (s.senderCode).toUpperCase());
        return lines;
    }

    juce::String sentText() const { return sent().joinIntoString (" | "); }
    void clear() { tab.sent.clear(); }

    const int code;
    RecordingTabLink link;
    RecordingPageLink tab;
    std::unique_ptr<TabPanel> page;
};
} // namespace korvane::test
