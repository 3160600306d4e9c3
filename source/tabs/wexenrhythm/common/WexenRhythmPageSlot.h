#pragma once

#include "WexenRhythmPageLink.h"
#include "tabs/frame/PlaceholderPage.h"

#include <memory>

/** The place of a drum-machine page whose own class comes later (kit, animation, live, preset
    manager, tempo and groove): it sits where the page will, is shown and hidden by its button,
    and takes the tab's messages like any page, showing nothing of them. */
class WexenRhythmPageSlot : public WexenRhythmPage
{
public:
    /** A slot that lies over another page (the animation page over the pattern page): it draws
        nothing and lets the clicks through that no control of its own takes. */
    explicit WexenRhythmPageSlot (const juce::String& name);

    /** A slot of its own, showing the frame's placeholder face where the page's content will lie
        (beside the page buttons and below the editor's header strip, which stays visible as it
        does over every drum-machine page). */
    WexenRhythmPageSlot (const juce::String& name, const WexenRhythmPageLink& link, WexenAppLayoutHelper& layout);

    void resized() override;
    void handleIncomingMidiMessage (const juce::MidiMessage&, int) override {}

    /** Where a drum-machine page's own content lies in a page of this size: columns 1 to 11 from
        row 8 (of 66) down in the wide layout, rows 4 to 26 (of 28) across in the compact one. */
    static juce::Rectangle<int> contentArea (juce::Rectangle<int> page, bool compact) noexcept;

private:
    const WexenRhythmPageLink* link = nullptr;
    std::unique_ptr<PlaceholderPage> face;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenRhythmPageSlot)
};
