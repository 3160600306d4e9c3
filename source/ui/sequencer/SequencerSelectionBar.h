#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The sequencer page's track strip: which track is shown ("Notes", "Anim1" to "Anim4"), the
    per-track buttons "M" (notes) and "1" to "4" (lanes), "X" to clear the shown track, the
    momentary "Loop" and "Hold", and a place for the shown track's own control strip. It sends
    nothing itself; it reports to the page. */
class SequencerSelectionBar : public juce::Component,
                              public juce::Button::Listener,
                              public juce::ComboBox::Listener
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;
        /** 0 "Notes", 1 to 4 the lanes. */
        virtual void laneSelected (int index) = 0;
        virtual void laneButtonToggled (int index, bool on) = 0;
        virtual void clearLanePressed (int index) = 0;
        virtual void loopButtonChanged (bool down) = 0;
        virtual void holdButtonChanged (bool down) = 0;
    };

    SequencerSelectionBar();

    /** 1 "Step Seq" offers "Notes" and shows it; 0 "Realtime" takes it away. */
    void setSequencerMode (int mode);
    /** Hosts the shown track's control strip (not owned); null hosts none. */
    void setControlPanel (juce::Component* panel);
    /** The control strip hosted now (null: none). */
    juce::Component* getControlPanel() const { return controlPanel; }
    void setListener (Listener* newListener) { listener = newListener; }
    /** 0 "Notes", 1 to 4 the lanes. */
    int getShownTrack() const;
    /** Lights a track button ("M" 0, "1" to "4" 1 to 4) without a report. */
    void setTrackButtonOn (int index, bool on);

    void comboBoxChanged (juce::ComboBox* comboBox) override;
    void buttonClicked (juce::Button* button) override;
    void buttonStateChanged (juce::Button* button) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    int mode = 0;
    juce::StringArray laneNames{ "Notes", "Anim1", "Anim2", "Anim3", "Anim4" };
    juce::ComboBox laneSelector;
    juce::TextButton clearButton{ "X" };
    /** "M", then "1" to "4"; deleted last first. */
    juce::OwnedArray<juce::TextButton> laneButtons;
    juce::Component* controlPanel = nullptr;
    juce::TextButton loopButton{ "Loop" };
    bool loopDown = false;
    juce::TextButton holdButton{ "Hold" };
    bool holdDown = false;
    Listener* listener = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SequencerSelectionBar)
};
