#pragma once

#include "tabs/wexenrhythm/common/WexenRhythmPageLink.h"
#include "WexenRhythmPatternControls.h"

/** The step-pattern editor of the drum-machine tab: eight tracks of sixteen steps (the rows),
    the sixteen pattern slots, the track selector, six pad modes with their eight pads, and in the
    compact arrangement track stepping, a track-number overlay and a one-track zoom.

    What the user does goes to the instrument at once through the tab's send path: the pads play
    notes 36 to 43 (TRIGGER, INPUT), mute and solo tracks (Control Change 118), pick a kit
    (program change) or play a fill of the local fill library for one bar (FILL); a pattern button
    selects its slot and, held for two seconds, asks the instrument to save the edited pattern
    there, then runs a light over the pattern buttons. What the instrument reports (pattern, track,
    kit, mute and solo, play position, MIDI Stop) sets the page without sending anything.

    The page paints nothing itself; Layout gives every child's rectangle. */
class WexenRhythmPatternSection : public WexenRhythmPage,
                                  public juce::Slider::Listener,
                                  public juce::Button::Listener,
                                  public juce::Timer
{
public:
    using Mode = RhythmPatternLayout::Mode;

    static constexpr int numTracks = 8, numPatterns = 16, numPads = 8;
    static constexpr int saveHoldMs = 2000, chaseStepMs = 30;
    /** A fill pressed at this play step or earlier starts at once, later ones at the next bar. */
    static constexpr int lastImmediateFillStep = 12;
    static constexpr int firstPadNote = 36, padVelocity = 110;
    static constexpr juce::uint32 padTextWhite = 0xFFFFFFFF, padTextGrey = 0xFF505050;

    explicit WexenRhythmPatternSection (WexenRhythmPageLink& link);
    ~WexenRhythmPatternSection() override;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override {}
    void resized() override;
    /** The save hold (2000 ms) and the chase (30 ms a step). */
    void timerCallback() override;
    void sliderValueChanged (juce::Slider*) override {}
    void buttonClicked (juce::Button*) override;
    void handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes) override;

    /** The three-second hold of a row: every row cleared, row 0 first. */
    void clearEveryRow();

    Mode getMode() const noexcept;

    /** What the page shows of the instrument and of the user's presses. */
    struct State
    {
        int selectedPattern = 0;
        int currentKit = 0;
        int pendingSaveSlot = -1;
        int selectedTrack = 0;
        int playStep = 0;
        int activeFillPad = -1;
        int pendingFillPad = -1;
        bool chaseRunning = false;
        bool ignoreNextPatternClick = false;
        int chasePosition = 0;
        juce::Array<bool> soloStates, muteStates;
    };

    const State& getState() const noexcept { return state; }

private:
    void pressPad (int pad);
    void releasePad (int pad);
    void clickPatternButton (int slot);
    void selectTrack (int track);
    void stepTrack (int direction);
    void setZoom (bool on);
    void applyMode (Mode mode, bool on);
    void applyMuteSolo (int track, bool mute, bool solo);
    void updateRowHighlights();
    void showPlayStep (int step);
    void saveTick();

    void loadFill (int pad);
    void endFill();
    void refreshRowsFromDevice();

    void send (const juce::MidiMessage& message, int sender = RhythmSender::pattern);
    void setPadTextColour (int pad, juce::uint32 colour);
    bool isCompact() const;
    int indexIn (const juce::OwnedArray<juce::TextButton>& list, const juce::Component* c) const;

    WexenRhythmPageLink& link;
    State state;
    juce::Array<bool> litSteps;
    WexenRhythmPatternControls controls;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenRhythmPatternSection)
};
