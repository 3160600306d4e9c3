#pragma once

#include "WexenRhythmLiveRowSection.h"
#include "tabs/wexenrhythm/common/WexenRhythmPageLink.h"

#include <juce_events/juce_events.h>

/** The fill editor of the live page: the eight fills of the local fill library, the grid of the
    shown one (eight rows of sixteen steps) and a translucent column over the step that plays.

    Choosing a fill first tries once to save the shown fill when the user edited it, then sends
    the chosen one as pattern slot 127: at once, or at the next bar line when the bar is nearly
    over (a report above 12). A fill plays until the report that follows a 15. Only gestures mark
    a fill edited; edits made while a choice waits for the bar line are saved to their own fill
    before the next one replaces the grid, and a failed save keeps the mark and the edit while the
    same fill is chosen again, so that choice tries again; the library keeps what was last stored,
    and another fill's choice drops the edit. The user is told of a refused edit that stays on the
    page and of one that is dropped. The library is shared by every plug-in instance: when another
    one saves, an unedited shown fill is read again. */
class WexenRhythmLiveFillSection : public juce::Component,
                                   public juce::Button::Listener,
                                   public UiSection,
                                   private juce::ChangeListener
{
public:
    static constexpr int numFills = 8, numRows = 8, numSteps = 16;
    static constexpr int lastImmediateStep = 12, lastStep = 15, fillSlot = 127;
    static constexpr juce::uint32 idleColour = 0xFF000000, selectedColour = 0xFF1A1A1A, playingColour = 0xFFF47B20;

    explicit WexenRhythmLiveFillSection (WexenRhythmPageLink& link);
    ~WexenRhythmLiveFillSection() override;

    void paint (juce::Graphics&) override {}
    void resized() override;
    void buttonClicked (juce::Button*) override;
    /** Step reports (Control Change 119) only. */
    void handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes) override;

    /** Loads fill i from the library (the shown fill keeps an edit still to be saved), sends it
        and shows it playing; the shown fill is saved first when a gesture changed it since the
        last try. */
    void playFill (int fill);

    /** A row's gesture changed a step: the table takes it and the shown fill is marked edited. */
    void stepEdited (int row, int step, bool on);
    /** The three-second hold: every row cleared, row 0 first. */
    void clearEveryRow();

    /** The shown fill's step flags, row-major (what a row's gesture last wrote, or the fill
        loaded). */
    const juce::uint8* getFillSteps() const noexcept { return fillSteps; }
    /** The user edited fill i since it was loaded or saved last. */
    bool isFillEdited (int fill) const noexcept { return fillEdited[fill]; }
    int getSelectedFill() const noexcept { return selectedFill; }
    /** The fill that waits for the bar line; -1 for none. */
    int getPendingFill() const noexcept { return pendingFill; }
    bool isFillPlaying() const noexcept { return fillPlaying; }

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override;
    void loadSteps (int fill);
    void showSteps();
    /** Tries once to save the shown fill when it holds an edit: true when the library now holds
        what the page shows. */
    bool saveIfEdited();
    bool saveShownFill (int fill);
    /** Sends and shows a fill, with no save of its own. */
    void showFill (int fill);
    void tellEditKept();
    void tellEditDropped (int replacement);
    void showPlayingColumn();
    void setButtonColour (int fill, juce::uint32 colour);

    WexenRhythmPageLink& link;
    juce::OwnedArray<WexenRhythmLiveRowSection> rows;
    juce::OwnedArray<juce::TextButton> fillButtons;
    juce::OwnedArray<juce::Label> stepHighlights;
    juce::OwnedArray<juce::Label> beatFrames;
    juce::uint8 fillSteps[numRows * numSteps]{};
    bool fillPlaying = false;
    int selectedFill = 0;
    int currentStep = 0;
    int pendingFill = -1;
    juce::Array<bool> fillEdited;
    /** A gesture changed the shown fill since the last try to save it. */
    bool editedSinceSaveTried = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenRhythmLiveFillSection)
};
