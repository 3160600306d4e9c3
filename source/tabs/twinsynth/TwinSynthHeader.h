#pragma once

#include "TwinSynthTabModel.h"
#include "tabs/frame/ControlBinding.h"
#include "tabs/frame/TapTempo.h"
#include "ui/tkx/ZarnelTextSlider.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>

class DeviceTabLink;
class PageSendPath;

/** The header strip of a twin-synthesizer tab: patch number and name with the name button under
    it, "-" and "+", Init, Rand, Save and Exit, Play, Record, the tempo bar with its label and Tap,
    the linked sequence, patch gain and volume bars with their labels, and the six page buttons of
    the wide layout.

    The controls are the tab's own children (the tab places them); this class builds, styles and
    shows them and does what they do. The levels, Record, the tempo and the linked sequence are
    bound to the model's header rows: what the user sets goes out through the tab link with sender
    code 0, and what the instrument reports comes back through receive() without a send. The
    patch strip steps the instrument's patch and, in save mode, stores it under a slot and a name
    of the user's; Init, Rand and Play send the maker's SysEx. The page buttons are the tab's: it
    hears their clicks. */
class TwinSynthHeader : private juce::Slider::Listener,
                        private juce::Button::Listener,
                        private juce::Label::Listener,
                        private juce::MouseListener
{
    // Declared first: the controls below are built from them.
    const TwinSynth::TabModel& model;
    DeviceTabLink& link;

public:
    TwinSynthHeader (const TwinSynth::TabModel& model, DeviceTabLink& link);
    ~TwinSynthHeader() override;

    /** Adds every control to the tab in its construction order (the Exit button hidden, the
        Modulation page button on); the page buttons report to `pageButtons`. The tab has its
        look-and-feel already: the colours come from it. */
    void addTo (juce::Component& tab, juce::Button::Listener& pageButtons);

    /** The header's components of a part of the layouts (two where a label lies over its
        control); none for a part that is not the header's. */
    juce::Array<juce::Component*> getComponents (TwinSynth::Part part, int index) const;

    /** The header labels' font height and the name label's side border, at every layout. */
    void setLabelFonts (float height, int nameBorder);

    /** A double click at a position of the tempo bar's size opens the tempo label's editor. The
        strip hears the bar's own; the tab hands on those on itself. */
    void mouseDoubleClick (const juce::MouseEvent& event) override;

    //==============================================================================
    // What the instrument reports; nothing is sent back.

    /** One of the header's Control Changes (volume, Record, the tempo, patch gain): true when the
        header took it, and then it is nobody else's. */
    bool receive (const juce::MidiMessage& controller);
    /** The linked sequence's NRPN, its value in the low seven bits. */
    void receiveNrpn (const juce::MidiRPNMessage& nrpn);
    /** Start (true) or Stop from the instrument: the Play button follows. */
    void showTransport (bool playing);
    /** The instrument's loaded patch: its number and, unless a name is being typed, its name. */
    void showReportedPatch (const juce::String& name, int bank, int program);
    /** A patch the preset page loaded: its number and name, at once. */
    void showLoadedPatch (const juce::String& name, int bank, int slot);
    /** The tempo (coarse and fine controller values) and the volume of the settings dump. */
    void showTempoAndVolume (int coarse, int fine, int volume);

    /** The instrument reported the Record switch; the tab hands it to its sequencer page. */
    std::function<void (bool recording)> onRecordReported;
    /** Save mode began (true) or ended; the preset page takes no edits meanwhile. */
    std::function<void (bool saving)> onSaveModeChanged;

    //==============================================================================
    bool isInSaveMode() const noexcept { return saveMode; }
    /** The name a store would write: the typed one, or the instrument's. */
    const juce::String& getPendingPatchName() const noexcept { return pendingPatchName; }
    /** The last coarse tempo value, from the instrument or sent. */
    int getTempoCoarse() const;
    TapTempo& getTapTempo() noexcept { return tapTempo; }

    /** The page (0 to 5) of one of the six page buttons of the wide layout; -1 for another
        button. */
    int pageOf (const juce::Button* button) const noexcept;
    /** The page buttons show in the wide layout only. */
    void setPageButtonsVisible (bool visible);

    static constexpr juce::uint32 mutedColour = 0xCFFF473A;

private:
    juce::Slider volumeSlider, patchGainSlider, tempoSlider;
    juce::Label volumeLabel, patchGainLabel, tempoLabel, presetNumberLabel, presetNameLabel;
    ZarnelTextSlider linkedSeqSlider;
    juce::TextButton playButton{ "Play" }, recordButton{ "Record" }, tapButton{ "Tap" };
    juce::TextButton presetManagerButton, modulationButton, fxButton, sequencerButton, keyboardButton, settingsButton;
    juce::TextButton presetNameButton, initButton{ "Init" }, randButton{ "Rand" }, exitButton{ "Exit" };
    juce::TextButton minusButton{ "-" }, plusButton{ "+" }, saveButton{ "Save" };

    /** The six page buttons of the wide layout, in page order. */
    const std::array<juce::TextButton*, 6> pageButtons{ &presetManagerButton, &modulationButton, &fxButton,
                                                        &sequencerButton, &keyboardButton, &settingsButton };

    void buildControls();
    void bindControls();
    void applyStyle (juce::Component& tab);

    void sliderValueChanged (juce::Slider*) override;
    void buttonClicked (juce::Button*) override;
    void labelTextChanged (juce::Label*) override;
    void editorShown (juce::Label*, juce::TextEditor&) override;
    void editorHidden (juce::Label*, juce::TextEditor&) override;

    /** The volume bar and its label ("Muted" in the warning colour at 0): every volume shown. */
    void showVolume (int volume);
    /** The tempo bar and its label ("121 bpm"). */
    void showTempo (int bpm);
    void showPresetNumber (int bank, int program);
    void sendTempo (int bpm);

    void stepPatch (int direction);
    void enterSaveMode();
    void storePatch();
    void exitSaveMode();
    void endSaveModeControls();
    void moveSaveSlot (int direction);
    int patchBanks() const;

    /** The levels go out only while an instrument is connected; the other controls always. */
    std::unique_ptr<PageSendPath> levelPath, controlPath;
    ControlBinding levels, controls;
    TapTempo tapTempo;

    /** Save mode of the patch strip: the slot a store writes and the name it writes. They keep
        their last values after save mode ends; entering it sets them afresh. */
    bool saveMode = false;
    int saveBank = 0, saveProgram = 0;
    juce::String pendingPatchName;
    /** The loaded patch's name as the instrument last reported it while the user was typing a
        name: it shows once that edit ends without a typed name of its own. */
    std::optional<juce::String> reportedNameWhileEditing;
    juce::String nameAtEditStart;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TwinSynthHeader)
};
