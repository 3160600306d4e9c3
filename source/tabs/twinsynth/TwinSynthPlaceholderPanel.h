#pragma once

#include "TwinSynthTabModel.h"

/** What a slot of a panel table holds until its panel is built: the panel's background and
    outline in the tab's colours, with the panel's title. It takes every message the frame routes
    to it and shows nothing of it; it sends nothing. A placeholder in the Ostral8's joystick slot
    also stands in for the joystick's companion. */
class TwinSynthPlaceholderPanel : public TwinSynthPanel
{
public:
    TwinSynthPlaceholderPanel (const juce::String& title, bool withCompanion, WexenAppLayoutHelper& layout);
    ~TwinSynthPlaceholderPanel() override;

    void paint (juce::Graphics&) override;
    void handleIncomingMidiMessage (const juce::MidiMessage&, int) override {}
    juce::Component* getCompanion() override { return companion.get(); }

    /** The factory of a slot's placeholder, for a panel table. */
    template <TwinSynth::PanelSlot slot>
    static std::unique_ptr<TwinSynthPanel> make (const TwinSynth::PanelContext& context)
    {
        return std::make_unique<TwinSynthPlaceholderPanel> (TwinSynth::slotTitle (slot), false, context.layout);
    }

    /** The joystick placeholder of a model whose joystick has a companion. */
    static std::unique_ptr<TwinSynthPanel> makeWithCompanion (const TwinSynth::PanelContext&);

private:
    WexenAppLayoutHelper& layout;
    std::unique_ptr<TwinSynthPlaceholderPanel> companion;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TwinSynthPlaceholderPanel)
};
