#pragma once

#include "TrumilFamilyPage.h"

/** What a page slot of the Trumil or WS2 tab holds until its page is built: the page's background
    with its title. It takes every message the tab hands it and shows nothing of it; it sends
    nothing. */
class TrumilPlaceholderPage : public TrumilFamilyPage
{
public:
    explicit TrumilPlaceholderPage (const juce::String& title);
    ~TrumilPlaceholderPage() override;

    void paint (juce::Graphics&) override;
    void handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes) override;

    /** The factory of a slot's placeholder, for a page table. */
    template <TrumilFamily::PageSlot slot>
    static std::unique_ptr<TrumilFamilyPage> make (const TrumilFamily::PageContext&)
    {
        return std::make_unique<TrumilPlaceholderPage> (TrumilFamily::slotTitle (slot));
    }

    /** A message the tab handed it, stamped with a count shared by every placeholder, so that the
        order in which several pages were served can be read back. */
    struct Received
    {
        int stamp;
        juce::MidiMessage message;
        int numBytes;
    };

    /** The latest messages handed to it, oldest first. */
    const juce::Array<Received>& getReceived() const noexcept { return received; }
    void clearReceived() { received.clearQuick(); }
    static constexpr int maxKept = 512;

private:
    juce::Array<Received> received;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TrumilPlaceholderPage)
};
