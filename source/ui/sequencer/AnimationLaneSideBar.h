#pragma once

#include "AnimationDestinations.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

/** A lane's destination chooser: a box listing the sound parameters the model's lanes can move,
    item id = the destination number. It reports the user's choice with the destination chosen
    before; the lane selects, enables and disables items itself (without a report), so that no
    two lanes offer one destination. */
class AnimationLaneSideBar : public juce::Component,
                             public juce::ComboBox::Listener
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void destinationSelected (int newDestination, int previousDestination) = 0;
    };

    static constexpr int outlineColourId = 0x21070009;

    /** Lists the model's destinations (none for a model without lanes) and shows "-". */
    explicit AnimationLaneSideBar (int modelCode);

    void setListener (Listener* newListener) { listener = newListener; }

    /** Selects the destination without a report and takes it as the one chosen before. */
    void showDestination (int destination);
    void setDestinationEnabled (int destination, bool enabled);
    int getDestination() const { return destinationBox.getSelectedId(); }
    /** The destination the next report names as chosen before. */
    int getPreviousDestination() const noexcept { return previousDestination; }

    void comboBoxChanged (juce::ComboBox* comboBox) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    juce::ComboBox destinationBox;
    int previousDestination = AnimationDestinations::none;
    Listener* listener = nullptr;
    std::vector<AnimationDestinations::Entry> destinations;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AnimationLaneSideBar)
};
