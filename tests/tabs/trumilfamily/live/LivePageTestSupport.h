#pragma once

#include "tabs/trumilfamily/TrumilFamilyTabTestSupport.h"
#include "support/SyntheticMouse.h"
#include "tabs/trumilfamily/live/TrumilLiveSection.h"
#include "tabs/trumilfamily/live/WexenSynth2LiveSection.h"

namespace korvane::test
{
/** A model's real tab with its real live page on a recording link (connected on channel 1, a
    device object of the model's own): what the page sends is read from the link, with the tab's
    dispatch of the page's own controllers back to it in between, as on the instrument. */
template <typename Page>
struct LiveTab
{
    LiveTab (KorvanePluginAudioProcessorEditor& editor, int modelCode)
    {
        auto recordingLink = std::make_unique<RecordingTabLink> (modelCode);
        link = recordingLink.get();
        link->connected = true;
        if (modelCode == 120)
            link->trumilFamily = new Trumil (nullptr, nullptr, "TRUMIL");
        else
            link->trumilFamily = new WexenSynth2 (nullptr, nullptr, "WS2");
        if (modelCode == 120)
            tab = std::make_unique<TrumilSection> (editor, std::move (recordingLink));
        else
            tab = std::make_unique<WexenSynth2Section> (editor, std::move (recordingLink));
        page = dynamic_cast<Page*> (tab->getPage (TrumilFamily::PageSlot::live));
        page->setVisible (true);
        page->setBounds (0, 0, 1100, 600);
        link->clear();
    }

    WexenSynth2State& state() const { return link->trumilFamily->getSharedState(); }
    Trumil* trumil() const { return dynamic_cast<Trumil*> (link->trumilFamily.get()); }

    void receive (const juce::MidiMessage& m) { tab->handleIncomingMidiMessage (m, m.getRawDataSize()); }
    void receiveController (int controller, int value) { receive (juce::MidiMessage::controllerEvent (1, controller, value)); }
    void receiveNrpn (int msb, int lsb, int value)
    {
        receiveController (99, msb);
        receiveController (98, lsb);
        receiveController (38, value & 0x7f);
        receiveController (6, (value >> 7) & 0x7f);
    }

    /** What was sent since the last clear, as hex, one message each, with the sender code when it
        is not the live page's. */
    juce::StringArray sent() const
    {
        juce::StringArray lines;
        for (const auto& s : link->sent)
            lines.add (toHex (s.message) + (s.senderCode != 0x200 ? " @" + juce::String::toHexString (s.senderCode) : juce::String()));
        return lines;
    }
    juce::String sentJoined() const { return sent().joinIntoString (" | "); }

    RecordingTabLink* link = nullptr;
    std::unique_ptr<TrumilFamilyTab> tab;
    Page* page = nullptr;
};

inline void settleMessages (int ms = 20) { juce::MessageManager::getInstance()->runDispatchLoopUntil (ms); }

/** The layout service back in the wide arrangement for every test. */
struct WideLayout
{
    WideLayout() { WexenAppLayoutHelper::getInstance()->compactLayout = false; }
    ~WideLayout() { WexenAppLayoutHelper::getInstance()->compactLayout = false; }
};
} // namespace korvane::test
