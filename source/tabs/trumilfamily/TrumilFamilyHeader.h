#pragma once

#include "TrumilFamilyHeaderNumbers.h"
#include "TrumilFamilyRouter.h"
#include "tabs/frame/ControlBinding.h"
#include "tabs/frame/PageSendPath.h"
#include "ui/widgets/TrumilTextSlider.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

class DeviceTabLink;

/** The header strip of a Trumil or WS2 tab: volume, the patch (and Trumil sequence) numbers,
    names and steppers, INIT, RAND, SAVE and EXIT, the view buttons, ARP and SUSTAIN (and the WS2's
    PROGRAM), the arpeggiator sliders (Trumil) or note and scale selectors (WS2), the clock-sync
    toggles and the modulation views. Every control a model may have is a member; the model's
    creation order says which of them the tab adds, and where in its z-order. The tab is their
    parent and lays them out; the header builds and styles them and is their listener.

    The controls of the header's own controllers are bound once, both ways, from the model's
    header rows (TabModel::headerControls) through a ControlBinding: an edit sends its row's
    controller with the header's sender code, and the instrument's value of it (handed on by the
    router, which also hands on a page's sustain) shows on its control without sending. The
    sliders go to the instrument on its channel past the pages' send path, the live page first
    where the row says so, and not at all without an instrument on a model whose sliders need
    one; the toggles go through the pages' path, and a sync toggle switches its page's clock sync
    too, both ways. An edit leaves its control as the user set it; only the instrument's values
    move it.

    INIT, RAND, CLEAR SEQ and PROGRAM send their SysEx through the pages' path. The numbers,
    names and saves of the two halves are the header's numbers'; what the view buttons switch
    is the tab's (Views). Message thread only. */
class TrumilFamilyHeader : public TrumilFamilyRouter::Header,
                           private juce::Slider::Listener,
                           private juce::Button::Listener
{
public:
    /** What the header's view buttons switch: the tab's views. */
    class Views
    {
    public:
        virtual ~Views() = default;
        /** ASSIGN (true, false), MUTE (true, true), DEPTHS (false). */
        virtual void showModulationView (bool assign, bool mute) = 0;
        /** PATCH or SEQ. */
        virtual void showHalf (bool sequences) = 0;
        /** A name button out of save mode. */
        virtual void openLibrarian (bool sequences) = 0;
        virtual void openEditor() = 0;
        /** CONTROLLER (or LIVE) and SEQUENCER. */
        virtual void openLive (bool sequencer) = 0;
        virtual void openSettings() = 0;
        /** The half the header shows: the Trumil's sequences, or the patches. */
        virtual bool showsSequences() const = 0;
    };

    /** The header of the model's tab: it sends through the link and the pages' send path, and
        switches pages through their slots. */
    TrumilFamilyHeader (const TrumilFamily::TabModel& model, DeviceTabLink& link, PageSendPath& pagePath,
                        const TrumilFamily::PageSlots& pages, Views& views);
    ~TrumilFamilyHeader() override;

    /** The component of a control. */
    juce::Component& get (TrumilFamily::Control control) noexcept;
    /** The control a component is, or nothing when it is none of the header's. */
    std::optional<TrumilFamily::Control> find (const juce::Component* component) const noexcept;

    /** The scale selector's entries: "1 - name" to "8 - name" (an empty name past the list). */
    void setScaleNames (const juce::StringArray& names);

    // What the router hands the header.
    void showController (const juce::MidiMessage& controller) override;
    void showReportedName (bool sequence, const juce::MidiMessage& report) override;
    void showProgramState (bool on) override;
    /** Entries 2 to 8 take the scales the list names; the custom entry keeps its text. */
    void showScaleList (const juce::MidiMessage& list) override;

    static constexpr float labelFontHeight = 8.0f;

    /** A control that is a button or a label (as the tab switches and lays them out). */
    juce::Button& button (TrumilFamily::Control control) const noexcept;
    juce::Label& label (TrumilFamily::Control control) const noexcept;

    /** The numbers, names and saves of the two halves. */
    TrumilFamilyHeaderNumbers& getNumbers() noexcept { return numbers; }
    const TrumilFamilyHeaderNumbers& getNumbers() const noexcept { return numbers; }

private:
    // Every control a model may have; the tab adds those the model builds. Each is named by its
    // role (ControlName), as the tests find it.
    juce::TextButton assignButton{ "ASSIGN" }, muteButton{ "MUTE" }, depthsButton{ "DEPTHS" };
    TrumilTextSlider arpDivisionSlider, arpDirectionSlider, arpOctaveSlider, noteSlider, scaleSlider;
    juce::Label syncLabel;
    juce::TextButton lfo1SyncButton{ "LFO1" }, lfo2SyncButton{ "LFO2" }, delaySyncButton{ "DELAY" };
    juce::Slider volumeSlider;
    juce::Label volumeLabel;
    juce::TextButton arpButton{ "ARP" }, sustainButton{ "SUSTAIN" }, programButton{ "PROGRAM" };
    juce::TextButton editorButton{ "EDITOR" }, controllerButton, sequencerButton{ "SEQUENCER" },
        settingsButton{ "SETTINGS" };
    juce::TextButton patchNameButton;
    juce::Label patchNumberLabel, patchNameLabel;
    juce::TextButton sequenceNameButton;
    juce::Label sequenceNumberLabel, sequenceNameLabel;
    juce::TextButton clearSequenceButton{ "CLEAR SEQ" }, sequenceDownButton{ "-" }, sequenceUpButton{ "+" };
    juce::TextButton initButton{ "INIT" }, randomButton{ "RAND" }, exitButton{ "EXIT" };
    juce::TextButton patchDownButton{ "-" }, patchUpButton{ "+" }, saveButton{ "SAVE" };
    juce::TextButton patchModeButton{ "PATCH" }, sequenceModeButton{ "SEQ" };

    TrumilFamilyHeaderNumbers numbers;

    /** The binding's way out: the sliders' rows past the pages' path, the rest through it. */
    class InstrumentPath : public PageSendPath
    {
    public:
        InstrumentPath (TrumilFamilyHeader& header) : owner (header) {}
        void sendMidiMessage (int senderCode, const juce::MidiMessage& message) override;

    private:
        TrumilFamilyHeader& owner;
    };

    void build();
    void bindControllers();
    void listen();
    void sliderValueChanged (juce::Slider*) override;
    void buttonClicked (juce::Button*) override;
    /** After every edit and every value of the instrument: the control, then its sync. */
    void controllerChanged (const TrumilFamily::HeaderControl& row, int value, bool fromInstrument);
    const TrumilFamily::HeaderControl* rowOf (TrumilFamily::Control control) const noexcept;
    const TrumilFamily::HeaderControl* rowOf (const juce::String& node) const noexcept;

    const TrumilFamily::TabModel& model;
    DeviceTabLink& link;
    PageSendPath& pagePath;
    const TrumilFamily::PageSlots& pages;
    Views& views;
    std::array<juce::Component*, TrumilFamily::numControls> components;
    InstrumentPath instrumentPath{ *this };
    ControlBinding binding;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TrumilFamilyHeader)
};
