#pragma once

#include "WexenRhythmPageLink.h"

/** The place of a drum-machine page whose own class comes later (kit, animation, live, preset
    manager, tempo and groove): it sits where the page will, is shown and hidden by its button,
    and takes the tab's messages like any page, showing nothing of them. */
class WexenRhythmPageSlot : public WexenRhythmPage
{
public:
    /** A slot that lies over another page (the animation page over the pattern page) lets the
        clicks through that no control of its own takes. */
    explicit WexenRhythmPageSlot (const juce::String& name, bool liesOverAnotherPage = false)
    {
        setName (name);
        if (liesOverAnotherPage)
            setInterceptsMouseClicks (false, true);
    }

    void handleIncomingMidiMessage (const juce::MidiMessage&, int) override {}
};
