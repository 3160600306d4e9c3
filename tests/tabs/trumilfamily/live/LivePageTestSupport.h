/*
 * Puts a model's tab on a link that records instead of sending, so that a test can play both the
 * user and the instrument. A change to a control goes through the page and ends up in the link's
 * list, which is read back as hex text, while messages from the instrument enter through the tab's
 * own MIDI handler and reach the page from there. The control structs look the widgets up by
 * component name and keep references or pointers to them, so they are built after the page and
 * must not outlive it. A struct for one model adds its own controls to the shared ones and needs
 * that model's page. Clicks are delivered as messages, so the message loop has to run before their
 * effect is checked.
 */
#pragma once

#include "tabs/trumilfamily/TrumilFamilyTabTestSupport.h"
#include "support/SyntheticMouse.h"
#include "tabs/trumilfamily/live/TrumilLiveSection.h"
#include "tabs/trumilfamily/live/WexenSynth2LiveSection.h"

namespace korvane::test
{
/** A model's real tab with its real live page on a recording link (connected on channel 1, a
    device object of the model's own): what the page sends is read from the link, with the tab's
    dispatch of the page's own controllers back to it in between, as on the instrument. */
template <typename Page>
struct LiveTab
{
    // The link is marked connected and given its device object before the tab is built on it, so
    // both are in place while the tab and its pages are constructed. Page has to be the live page
    // type of the given model or the base both share, since the cast below picks the page by that
    // type.
    LiveTab (KorvanePluginAudioProcessorEditor& editor, int modelCode)
    {
        auto recordingLink = std::make_unique<RecordingTabLink> (modelCode);
        // Kept before the move, because the tab owns the link afterwards and the tests still need
        // to reach it.
        link = recordingLink.get();
        link->connected = true;
        if (modelCode == 120)
            link->trumilFamily = new Trumil (nullptr, nullptr, "TRUMIL");
        else
            link->trumilFamily = new WexenSynth2 (nullptr, nullptr, "WS2");
        if (modelCode == 120)
            tab = std::make_unique<TrumilSection> (editor, std::move (recordingLink));
        else
            tab = std::make_unique<WexenSynth2Section> (editor, std::move (recordingLink));
        page = dynamic_cast<Page*> (tab->getPage (TrumilFamily::PageSlot::live));
        page->setVisible (true);
        // Tests depend on this size: 1100 pixels over 21 white keys is the key width the span test
        // expects.
        page->setBounds (0, 0, 1100, 600);
        // Whatever building and laying out the tab sent is dropped, so a test starts with an empty
        // record.
        link->clear();
    }

    WexenSynth2State& state() const { return link->trumilFamily->getSharedState(); }
    // Null when the tab is a WS2, because the device object is then of the other type.
    Trumil* trumil() const { return dynamic_cast<Trumil*> (link->trumilFamily.get()); }

    // Goes in at the tab and not at the page, so the tab's own dispatch is tested along with it.
    void receive (const juce::MidiMessage& m) { tab->handleIncomingMidiMessage (m, m.getRawDataSize()); }
    void receiveController (int controller, int value) { receive (juce::MidiMessage::controllerEvent (1, controller, value)); }
    void receiveNrpn (int msb, int lsb, int value)
    {
        // The parameter number goes first, then the value with its low seven bits ahead of the
        // high ones, so that both halves are known when controller 6 arrives. A value of 300 goes
        // out as 44 on controller 38 and 2 on controller 6.
        receiveController (99, msb);
        receiveController (98, lsb);
        receiveController (38, value & 0x7f);
        receiveController (6, (value >> 7) & 0x7f);
    }

    /** What was sent since the last clear, as hex, one message each, with the sender code when it
        is not the live page's. */
    juce::StringArray sent() const
    {
        juce::StringArray lines;
        // The suffix is part of the text, so comparing with plain hex also proves that the live
        // page was the sender. A message with sender code 0x201 would end in " @201".
        for (const auto& s : link->sent)
            lines.add (toHex (s.message) + (s.senderCode != 0x200 ? " @" + juce::String::toHexString (s.senderCode) : juce::String()));
        return lines;
    }
    juce::String sentJoined() const { return sent().joinIntoString (" | "); }

    // Owned by the tab, as the page is, so neither pointer may be used once the tab is gone.
    RecordingTabLink* link = nullptr;
    std::unique_ptr<TrumilFamilyTab> tab;
    Page* page = nullptr;
};

/** A row of a page's controls by their names: prefix 1 to prefix count. */
template <typename Widget>
juce::Array<Widget*> controlRow (juce::Component& page, const juce::String& prefix, int count)
{
    juce::Array<Widget*> row;
    // Names count from 1 and the array from 0, so "KnobBox1" is at index 0.
    for (int i = 1; i <= count; ++i)
        row.add (findControl<Widget> (page, prefix + juce::String (i)));
    return row;
}

/** The controls every live page has, found by their names. */
struct TrumilFamilyLiveControls
{
    // Looking the controls up changes nothing on the page, so a test may also build this as a
    // temporary for a single access.
    explicit TrumilFamilyLiveControls (juce::Component& page)
        : keyboard (control<juce::MidiKeyboardComponent> (page, "Keyboard")),
          keyboardViewport (control<WexenViewport> (page, "KeyboardView")),
          spanButtons (controlRow<juce::TextButton> (page, "Span", 3)),
          tapButton (control<juce::TextButton> (page, "Tap")),
          tempoSlider (control<juce::Slider> (page, "Tempo")),
          pitchBendWheel (control<WexenPitchBendSlider> (page, "PitchBend")),
          modWheel (control<juce::Slider> (page, "ModWheel")),
          knobSelectors (controlRow<TrumilTextSlider> (page, "KnobParameter", TrumilFamilyLivePage::numKnobs)),
          knobBoxes (controlRow<TrumilBoxSlider> (page, "KnobBox", TrumilFamilyLivePage::numKnobs)),
          knobSwitches (controlRow<TrumilBoxButton> (page, "KnobSwitch", TrumilFamilyLivePage::numKnobs))
    {
    }

    juce::MidiKeyboardComponent& keyboard;
    WexenViewport& keyboardViewport;
    // Index 0 shows three octaves (21 white keys) and index 2 a single one (7 white keys).
    juce::Array<juce::TextButton*> spanButtons;
    juce::TextButton& tapButton;
    juce::Slider& tempoSlider;
    WexenPitchBendSlider& pitchBendWheel;
    juce::Slider& modWheel;
    // This row and the two below run in parallel: one index stands for the same knob number in all
    // three.
    juce::Array<TrumilTextSlider*> knobSelectors;
    juce::Array<TrumilBoxSlider*> knobBoxes;
    juce::Array<TrumilBoxButton*> knobSwitches;
};

/** The Trumil's live page: its controller side and its lanes, found by their names. */
struct TrumilLiveControls : TrumilFamilyLiveControls
{
    // Several of these names are looked up only for the Trumil, so the page given here must be its
    // live page.
    explicit TrumilLiveControls (juce::Component& page)
        : TrumilFamilyLiveControls (page),
          setChordButton (control<juce::TextButton> (page, "SetChord")),
          swingSlider (control<juce::Slider> (page, "Swing")),
          swingLabel (control<juce::Label> (page, "SwingLabel")),
          chordButton (control<TrumilBoxButton> (page, "Chord")),
          transposeBox (control<TrumilBoxSlider> (page, "Transpose")),
          rateButtons (controlRow<juce::TextButton> (page, "Rate", 8)),
          directionButtons (controlRow<juce::TextButton> (page, "Direction", 3)),
          octaveButtons (controlRow<juce::TextButton> (page, "Octave", 4)),
          noteButton (control<juce::TextButton> (page, "Note")),
          recordButton (control<juce::TextButton> (page, "Record")),
          playButton (control<juce::TextButton> (page, "Play")),
          clearNoteButton (control<juce::TextButton> (page, "ClearNote")),
          muteButton (control<juce::TextButton> (page, "Mute")),
          holdButton (control<juce::TextButton> (page, "Hold")),
          loopButton (control<juce::TextButton> (page, "Loop")),
          divisionSelector (control<TrumilTextSlider> (page, "Division")),
          laneButtons (controlRow<juce::TextButton> (page, "Lane", TrumilLiveLanes::numLanes)),
          laneEnableButtons (controlRow<juce::TextButton> (page, "LaneEnable", TrumilLiveLanes::numLanes)),
          laneRecordButtons (controlRow<juce::TextButton> (page, "LaneRecord", TrumilLiveLanes::numLanes)),
          laneClearButtons (controlRow<juce::TextButton> (page, "LaneClear", TrumilLiveLanes::numLanes)),
          barButtons (controlRow<juce::TextButton> (page, "Bar", TrumilLiveLanes::numLanes)),
          laneDestinationSelectors (controlRow<TrumilTextSlider> (page, "LaneDestination", TrumilLiveLanes::numLanes)),
          laneGraphs (controlRow<KorvaneSeqParamGraph> (page, "LaneGraph", TrumilLiveLanes::numLanes))
    {
    }

    juce::TextButton& setChordButton;
    juce::Slider& swingSlider;
    juce::Label& swingLabel;
    TrumilBoxButton& chordButton;
    TrumilBoxSlider& transposeBox;
    juce::Array<juce::TextButton*> rateButtons, directionButtons, octaveButtons;
    juce::TextButton& noteButton;
    juce::TextButton &recordButton, &playButton, &clearNoteButton, &muteButton, &holdButton, &loopButton;
    TrumilTextSlider& divisionSelector;
    // Each of these rows has one button per lane number, and the same index picks that lane's
    // destination selector and graph below.
    juce::Array<juce::TextButton*> laneButtons, laneEnableButtons, laneRecordButtons, laneClearButtons, barButtons;
    juce::Array<TrumilTextSlider*> laneDestinationSelectors;
    juce::Array<KorvaneSeqParamGraph*> laneGraphs;
};

/** The WS2's live page: its scale section, found by the controls' names. */
struct Ws2LiveControls : TrumilFamilyLiveControls
{
    // The two rows take their lengths from the page class, so they follow it when the number of
    // slots or notes changes. The button named "ScaleSlot3" is at index 2.
    explicit Ws2LiveControls (juce::Component& page)
        : TrumilFamilyLiveControls (page),
          scaleComboBox (control<juce::ComboBox> (page, "ScaleChoice")),
          rootNoteSlider (control<TrumilTextSlider> (page, "RootNote")),
          scaleSlotButtons (controlRow<juce::TextButton> (page, "ScaleSlot", WexenSynth2LiveSection::numSlots)),
          noteSliders (controlRow<TrumilTextSlider> (page, "NoteReadout", WexenSynth2LiveSection::numNotes))
    {
    }

    juce::ComboBox& scaleComboBox;
    TrumilTextSlider& rootNoteSlider;
    juce::Array<juce::TextButton*> scaleSlotButtons;
    juce::Array<TrumilTextSlider*> noteSliders;
};

// Runs the message loop on the calling thread, which must be the message thread. A triggerClick()
// only posts a message, so the button's handler has not run until this is called.
inline void settleMessages (int ms = 20) { juce::MessageManager::getInstance()->runDispatchLoopUntil (ms); }

/** The layout service back in the wide arrangement for every test. */
struct WideLayout
{
    // Set at both ends: here against a flag left by an earlier test, and in the destructor for the
    // next one.
    WideLayout() { WexenAppLayoutHelper::getInstance()->compactLayout = false; }
    ~WideLayout() { WexenAppLayoutHelper::getInstance()->compactLayout = false; }
};
} // namespace korvane::test
