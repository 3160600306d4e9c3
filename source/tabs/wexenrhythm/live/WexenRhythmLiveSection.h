#pragma once

#include "WexenRhythmLiveFillSection.h"
#include "tabs/wexenrhythm/common/WexenRhythmPageLink.h"

/** The live page of the drum-machine tab: six modes over one central area. SAMPLE GRID shows the
    64 sample pads (a press plays the slot, Control Change 117), the four pattern modes show the
    16 pattern buttons (TRIGGER selects and starts at once, REPLACE selects at once, FOLLOW waits
    for the bar line, CHAIN writes the pattern chain), EDIT FILLS shows the fill editor. The
    sixteen chain slots show the chain and the slot that plays; the step labels follow the play
    position.

    Everything goes out through the tab's send path as the live sender. What the instrument
    reports (step, chain position, chain list, sample slots) sets the page without sending; the
    chain list it reports is untrusted: read within the message, sixteen entries at most. */
class WexenRhythmLiveSection : public WexenRhythmPage,
                               public juce::Button::Listener
{
public:
    static constexpr int numPatterns = 16, numPads = 64, numChainSlots = 16, numSteps = 16;
    static constexpr int patternSelectController = 0, padController = 117, stepReportController = 119;
    static constexpr int chainPositionController = 125, chainCommand = 0x17, slotReplyCommand = 0x18;

    enum class Mode : juce::uint8
    {
        sampleGrid,
        trigger,
        replace,
        follow,
        chain,
        editFills
    };
    static constexpr int numModes = 6;

    explicit WexenRhythmLiveSection (WexenRhythmPageLink& link);
    ~WexenRhythmLiveSection() override;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override {}
    void resized() override;
    void buttonClicked (juce::Button*) override;
    void handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes) override;

    /** Shows which chain slot plays; a position past the last slot shows none. */
    void showChainPosition (int position);
    /** Sends the whole chain list. */
    void sendChainList();

    /** The mode whose button is on. */
    Mode getMode() const noexcept;
    juce::TextButton& modeButton (Mode mode) const noexcept { return *modeButtons[(int) mode]; }

    WexenRhythmLiveFillSection& getFillEditor() const noexcept { return *fillEditor; }
    /** The pattern FOLLOW waits to select at the bar line; -1 for none. */
    int getQueuedPattern() const noexcept { return queuedPattern; }
    /** The chain as the page last wrote or was told it (patterns 0 to 15, sixteen at most). */
    const juce::Array<int>& getChainList() const noexcept { return chainList; }
    /** The chain slot the next pattern press in CHAIN mode writes. */
    int getChainEditPosition() const noexcept { return chainEditPosition; }

private:
    std::unique_ptr<WexenRhythmLiveFillSection> fillEditor;
    juce::Label menuLabel, chainLabel, slotsLabel;
    juce::OwnedArray<juce::Label> stepLabels;
    juce::OwnedArray<juce::TextButton> chainSlotButtons, patternButtons, padButtons;
    int queuedPattern = -1;
    int chainPlayPosition = 0;
    int chainEditPosition = 0;
    juce::Array<int> chainList;
    bool sampleGridShown = true;
    bool fillEditorShown = false;
    juce::Array<bool> highlightedSteps;
    int currentStep = 0;
    /** By Mode. */
    juce::OwnedArray<juce::TextButton> modeButtons;
    juce::TextButton chainClearButton{ "X" };

    void chooseMode (Mode mode);
    void resetPatternButtons();
    void pressPattern (int pattern);
    void clearChain();
    void showChainTexts();
    void showStep (int step);
    void readChainReply (const juce::MidiMessage& message);
    void colourPads();
    void send (const juce::MidiMessage& message);
    void setSlotColours (int slot, juce::uint32 off, juce::uint32 on);
    int buttonUnder (const juce::MouseEvent& e, const juce::OwnedArray<juce::TextButton>& list);
    void layOutWide();
    void layOutCompact();

    WexenRhythmPageLink& link;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenRhythmLiveSection)
};
