#pragma once

#include "tabs/wexenrhythm/common/WexenRhythmPageLink.h"
#include "ui/widgets/WexenBoxSlider.h"
#include "ui/widgets/WexenTextSlider.h"

class WexenRhythmAnimSection;

/** One of the drum machine's four animation lanes: sixteen bars, one a step, that set one value
    of one voice while a pattern plays, with the lane's voice, destination, step length, on/off,
    recording and INIT.

    The user draws on the bars (a press, then a drag across them); a second press within 200 ms
    starts an offset drag that moves every bar by what the pressed one moves, sent as one lane
    dump on release. The bars take no mouse themselves: the lane takes every press and drag over
    them, where they are drawn, so that one stroke goes on from bar to bar (a bar that took the
    press would keep the whole drag).

    Every edit goes to the instrument at once as an animation message (0x1C) through the tab's
    send path (sender animation) and into the state block's current animation, so that a refresh
    and the librarian see it. What the instrument reports for the lane sets the controls without
    sending anything, and only in the bytes the lane shows.

    One timer serves the double-press window (200 ms) and the REC blink (400 ms). Message thread
    only. */
class WexenRhythmAnimRowSection : public TabPanel,
                                  public juce::Slider::Listener,
                                  public juce::Button::Listener,
                                  public juce::Timer
{
public:
    static constexpr int numSteps = 16, laneDumpOffset = 0x40;
    static constexpr int destinationOffset = 0x40, voiceOffset = 0x44, stepLengthOffset = 0x48, enableOffset = 0x4c;
    static constexpr int recordController = 115, cancelRecording = 127, armBit = 4;
    static constexpr int doublePressMs = 200, recBlinkMs = 400;
    static constexpr juce::uint32 onColour = 0x30F47B20, offColour = 0xFF000000;

    WexenRhythmAnimRowSection (WexenRhythmPageLink& tab, int laneIndex, WexenRhythmAnimSection& animSection);
    ~WexenRhythmAnimRowSection() override;

    void paint (juce::Graphics&) override {}
    void resized() override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void sliderValueChanged (juce::Slider*) override;
    void buttonClicked (juce::Button*) override;
    void timerCallback() override;
    void handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes) override;

    /** Shows a lane from its 16 step bytes and its destination, voice, step length and on/off. */
    void loadLaneData (const juce::uint8* laneBytes);
    /** Sets every bar's range, centring and value for a destination from the current block. */
    void applyDestination (int displayIndex, int tuneMode);
    void setBarColours (bool on);

    /** REC off without a message: another lane armed. */
    void stopRecording();

    /** The voice (0 to 7) and destination (selector position) the lane shows. */
    int voice() const;
    int destination() const;
    /** A voice's tune mode from the state block (0 without an instrument). */
    int tuneModeOf (int voice) const;
    /** The lane's 20 bytes: from the state block, or from the controls without an instrument. */
    std::array<juce::uint8, 20> laneBytes() const;

    int getLaneIndex() const noexcept { return laneIndex; }
    /** Steps per bar of the lane (1 to 8). */
    int getStepLength() const noexcept { return stepLength; }
    /** The step the play position lit last, and the step reports counted since the Start. */
    int getPlayStep() const noexcept { return playStep; }
    int getTickCounter() const noexcept { return tickCounter; }
    bool isRecBlinking() const noexcept { return recBlinking; }
    /** A press came within the double-press window of the one before: the bars move together. */
    bool isOffsetDragActive() const noexcept { return offsetDragActive; }
    /** The double-press window after a press is open (timerCallback closes it). */
    bool isDoublePressPending() const noexcept { return doubleClickPending; }
    /** Where the bars take the pointer's height from. */
    juce::Rectangle<int> getDrawArea() const noexcept { return drawArea; }

private:
    juce::uint8* block() const;
    void store (int offset, int value);
    void send (int offset, int value);
    void sendLaneDump();
    juce::Slider* barAt (juce::Point<int> position) const;
    void setBarFromY (juce::Slider& bar, int y);
    void showValueBox (juce::Slider* bar, bool show);
    void showEnableText();
    void handleLaneMessage (int offset, int value);
    void applyOffsetDrag();

    WexenRhythmPageLink& tab;
    WexenRhythmAnimSection& animSection;
    const int laneIndex;

    bool mouseIsDown = false;
    juce::Slider* activeBar = nullptr;
    juce::Slider* barUnderMouse = nullptr;
    juce::Slider* pressedBar = nullptr;

    juce::Label tuneOverlay;
    juce::OwnedArray<juce::Slider> bars;
    juce::TextButton recButton{ "REC" }, enableButton, initButton{ "INIT" };
    WexenBoxSlider voiceBox;
    WexenTextSlider destinationSlider, stepLengthSlider;
    juce::Rectangle<int> drawArea;
    juce::OwnedArray<juce::Label> stepHighlights;

    int stepLength = 1, playStep = 0, tickCounter = 0;
    bool playing = false;
    bool recBlinking = false, recBlinkPhase = false, doubleClickPending = false, offsetDragActive = false,
         offsetDragChanged = false;
    int anchorBar = 0, anchorValue = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenRhythmAnimRowSection)
};
