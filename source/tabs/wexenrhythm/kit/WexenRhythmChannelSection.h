#pragma once

#include "WexenRhythmChannelControls.h"
#include "tabs/wexenrhythm/common/WexenRhythmPageLink.h"

class WexenRhythmMixerSection;

/** The sound panel of one drum voice: sample and bank, level and pan, filter, filter and
    amplitude envelopes, and the pitch stage with its three tune modes.

    Every edit goes to the instrument at once through the tab's send path (sender voice) as a
    Control Change: the voice's own controllers (level, tune, pan, cutoff, reso) carry the voice,
    70 to 82 address the voice the instrument has selected. While the mixer links all voices an
    edit is shown on the seven other panels through the mixer (forwardToChannel) and stored for
    them; what the instrument reports sets the controls without sending anything back. Linked, a
    box of a voice's own value sends the last voice's controller, the filter graph this voice's.

    The compact layout shows one of six pages at a time (page buttons), the wide one all of them.
    Message thread only. */
class WexenRhythmChannelSection : public TabPanel,
                                  public juce::Slider::Listener,
                                  public juce::Button::Listener
{
public:
    static constexpr int numPages = 6, numBanks = 8, samplesPerBank = 8, numSamples = 64;
    static constexpr int sampleController = 70, tuneModeController = 82, voiceSelectController = 95;
    static constexpr int firstAuditionNote = 36, auditionVelocity = 127;

    enum Page
    {
        samplePage,
        mixerPage,
        filterPage,
        fegPage,
        aegPage,
        pitchPage
    };

    /** How a control's value becomes its controller's data byte and back. */
    enum class Scale
    {
        plain, ///< value as it is
        tune, ///< 2 × value + 63 (SPEED, SHIFT) or 7 × value (STRETCH)
        centred ///< value + 63: pan and the two envelope depths
    };

    /** Which picture follows a control set from a message. */
    enum class Refresh
    {
        none,
        pad,
        filter,
        pitchEnvelope,
        filterEnvelope,
        ampEnvelope
    };

    /** One controlled value of the panel: its box (and bar), its controller (a column of the
        voice's own controllers, or a fixed number), its scaling and its picture, and the names
        its box and bar are known by (ControlName). */
    struct ControlRow
    {
        std::unique_ptr<WexenBoxSlider> WexenRhythmChannelControls::*box;
        std::unique_ptr<juce::Slider> WexenRhythmChannelControls::*bar = nullptr;
        int voiceColumn = -1; ///< -1: the fixed controller below
        int controller = 0;
        Scale scale = Scale::plain;
        Refresh refresh = Refresh::none;
        const char* name;
        const char* barName = nullptr;
    };

    WexenRhythmChannelSection (WexenRhythmPageLink& link, WexenRhythmMixerSection& mixer, int voiceIndex);
    ~WexenRhythmChannelSection() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void sliderValueChanged (juce::Slider*) override;
    void buttonClicked (juce::Button*) override;
    void handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes) override;

    /** Sets the PITCH page up for mode 0 SPEED, 1 STRETCH or 2 SHIFT and stores it; other values
        are only stored. */
    void setPitchMode (int mode);
    /** Shows or hides the controls of one page; pages outside 0..5 do nothing. */
    void setPageVisible (int page, bool visible);

    /** The controller a row sends for this voice. */
    int controllerOf (const ControlRow& row) const noexcept;
    /** The TUNE value shown for a data byte in the current mode buttons' state. */
    double tuneValueOf (int data) const noexcept;

    bool isLinked() const noexcept { return allVoicesLinked; }
    /** Linking all voices: an edit is shown on and stored for the seven other panels too. */
    void setLinked (bool linked) noexcept { allVoicesLinked = linked; }
    int getSelectedBank() const noexcept { return selectedBank; }
    int getSelectedSample() const noexcept { return selectedSample; }
    int getCurrentPage() const noexcept { return currentPage; }

    /** Shows TRIGGER (one setting for every voice) without telling anybody. */
    void showTrigger (bool on);

    static const ControlRow controlRows[];
    static const int numControlRows;

private:
    WexenRhythmPageLink& rhythmTab;
    WexenRhythmMixerSection& mixerSection;
    const int voiceIndex;

    bool allVoicesLinked = false;
    int selectedBank = 0;
    int selectedSample = 0;
    int currentPage = 0;
    int pitchMode = 2;
    int tuneRawValue = 0;

    WexenRhythmChannelControls controls;

    juce::Array<juce::Component*> pageControls (int page) const;
    juce::Array<juce::Component*> pitchControls() const;

    const ControlRow* rowOf (const juce::Slider* slider) const noexcept;
    void sendEdit (const ControlRow& row, double value);
    /** A value the filter graph set: this voice's own controller, mirrored while linked. */
    void sendGraphEdit (WexenFilterGraph::Value value, int data);
    /** Shows a voice's own value (a column of the per-voice controllers) on the other panels and
        stores it for every voice but `unstoredVoice`. */
    void mirrorOwnValue (int column, int data, int unstoredVoice);
    void setFromMessage (const ControlRow& row, int data);
    void refresh (Refresh what);
    void showTune();

    void chooseBank (int bank);
    void chooseSample (int button);
    void showSample (int sample);
    void applyModeButton (juce::TextButton* button);
    void showModeFromData (int data);
    void sendTuneMode (int data);
    void pressQuickButton (int index);
    void showPage (int page);
    bool isCompact() const { return rhythmTab.isCompactLayout(); }
    /** Whether a page's controls show in the current layout (all of them in the wide one). */
    bool currentPageShows (int page) const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenRhythmChannelSection)
};
