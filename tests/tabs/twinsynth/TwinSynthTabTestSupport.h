#pragma once

#include "core/devices/TwinSynthDevice.h"
#include "support/FindControl.h"
#include "support/ModelTabFixture.h"
#include "support/RecordingTabLink.h"
#include "tabs/ostral5/Ostral5Section.h"
#include "tabs/ostral8/OstralSection.h"
#include "tabs/zarnel8/ZarnelSection.h"

#include <functional>
#include <memory>

namespace korvane::test
{
/** One line per call a panel of the frame received, in order, across every panel of a tab:
    "osc B0 03 40", "mod slots on", "preset name 0 Pad 1 7", "sequencer view 1". */
struct PanelLog
{
    juce::StringArray lines;
    void add (const juce::String& line) { lines.add (line); }
    void clear() { lines.clear(); }
};

/** A panel that writes every call of the frame into a log under its slot's short name. In the
    sequencer slot it is also the sequencer page. */
class RecordingPanel : public TwinSynthPanel,
                       public SequencerInterface::InputListener
{
public:
    RecordingPanel() = default;

    void handleIncomingMidiMessage (const juce::MidiMessage& m, int numBytes) override
    {
        add (toHex (m) + (m.isSysEx() ? " (" + juce::String (numBytes) + ")" : juce::String()));
    }
    void setVersion (const juce::String& version) override { add ("version " + version); }
    void setCurrentFirmwareVersion (const juce::String& version, bool updateRecommended) override
    {
        add ("firmware " + version + (updateRecommended ? " update" : ""));
    }
    void setAutoLoadEnabled (bool enabled) override { add (juce::String ("auto load ") + (enabled ? "on" : "off")); }
    void setView (int view) override
    {
        viewValue = view;
        add ("view " + juce::String (view));
    }
    void resized() override
    {
        unitSeenAtLastLayout = WexenAppLayoutHelper::getInstance()->sectionUnit;
        if (viewValue >= 0)
            add ("laid out in view " + juce::String (viewValue));
    }
    void setAllSlotButtonsOn() override { add ("slots on"); }
    void releaseHeldButtons() override { add ("buttons off"); }
    void fxPresetLoaded (const juce::String& name, int bank, int slot) override
    {
        add ("fx preset " + name + " " + juce::String (bank) + " " + juce::String (slot));
    }
    void selectCurrentBank() override { add ("current bank"); }
    void setPresetName (int kind, const juce::String& name, int bank, int slot) override
    {
        add ("name " + juce::String (kind) + " " + name + " " + juce::String (bank) + " " + juce::String (slot));
    }
    void markFxPresetLoaded() override { add ("fx preset marked"); }
    WexenAlertWindowComponent* getShownBusyAlert() override { return busyAlert.getComponent(); }

    void noteDataReceived (const juce::Array<juce::uint8>& data) override { add ("notes " + juce::String (data.size())); }
    void sequenceDataReceived (const juce::Array<juce::uint8>& data) override
    {
        add ("settings " + juce::String (data.size()));
    }
    void handleIncomingMessage (const juce::MidiMessage& m) override { add (toHex (m)); }
    void nrpnReceived (const juce::MidiRPNMessage& rpn) override
    {
        add ("nrpn " + juce::String (rpn.parameterNumber >> 7) + "/" + juce::String (rpn.parameterNumber & 0x7f) + " "
             + juce::String (rpn.value));
    }
    void setViewMode (int mode) override { add ("view mode " + juce::String (mode)); }
    void sequencePresetLoaded (const juce::String& name, int bank, int slot) override
    {
        add ("loaded " + name + " " + juce::String (bank) + " " + juce::String (slot));
    }
    void toggleStateChanged (bool state) override { add (juce::String ("record ") + (state ? "true" : "false")); }

    static std::unique_ptr<TwinSynthPanel> make (const TwinSynth::PanelContext&) { return std::make_unique<RecordingPanel>(); }

    juce::String name;
    PanelLog* log = nullptr;
    int viewValue = -1;
    /** The layout service's unit when the panel last laid itself out. */
    float unitSeenAtLastLayout = -1.0f;
    juce::Component::SafePointer<WexenAlertWindowComponent> busyAlert;

private:
    void add (const juce::String& line)
    {
        if (log != nullptr)
            log->add (name + " " + line);
    }
};

/** The header strip's controls of a twin tab, found by the names the strip gives them. */
struct TwinHeaderControls
{
    explicit TwinHeaderControls (TwinSynthTab& tab)
        : volumeSlider (control<juce::Slider> (tab, "Volume")),
          patchGainSlider (control<juce::Slider> (tab, "PatchGain")),
          tempoSlider (control<juce::Slider> (tab, "Tempo")),
          volumeLabel (control<juce::Label> (tab, "Volume")),
          patchGainLabel (control<juce::Label> (tab, "PatchGain")),
          tempoLabel (control<juce::Label> (tab, "Tempo")),
          presetNumberLabel (control<juce::Label> (tab, "Patch Number")),
          presetNameLabel (control<juce::Label> (tab, "Patch Name")),
          linkedSeqSlider (control<ZarnelTextSlider> (tab, "LinkedSequence")),
          playButton (button (tab, "Play")),
          recordButton (button (tab, "Record")),
          tapButton (button (tab, "Tap")),
          presetNameButton (button (tab, "Patch Name")),
          initButton (button (tab, "Init")),
          randButton (button (tab, "Rand")),
          exitButton (button (tab, "Exit")),
          minusButton (button (tab, "-")),
          plusButton (button (tab, "+")),
          saveButton (button (tab, "Save"))
    {
        for (size_t i = 0; i < pageButtons.size(); ++i)
            pageButtons[i] = &button (tab, tab.getModel().widePages[i].text);
    }

    static juce::TextButton& button (TwinSynthTab& tab, const juce::String& name) { return control<juce::TextButton> (tab, name); }

    juce::Slider &volumeSlider, &patchGainSlider, &tempoSlider;
    juce::Label &volumeLabel, &patchGainLabel, &tempoLabel, &presetNumberLabel, &presetNameLabel;
    ZarnelTextSlider& linkedSeqSlider;
    juce::TextButton &playButton, &recordButton, &tapButton, &presetNameButton, &initButton, &randButton, &exitButton,
        &minusButton, &plusButton, &saveButton;
    /** The six page buttons of the wide layout, in page order. */
    std::array<juce::TextButton*, 6> pageButtons{};
};

/** The compact menu's entry i and its close button. */
inline WexenImageTextButton& menuButton (TwinSynthTab& tab, int i)
{
    return control<WexenImageTextButton> (tab, tab.getPageMenuNames()[i]);
}
inline WexenImageTextButton& closePageButton (TwinSynthTab& tab) { return control<WexenImageTextButton> (tab, "Close Page"); }

/** Short names of the slots, as the log writes them. */
inline const char* shortName (TwinSynth::PanelSlot slot)
{
    constexpr const char* names[] = { "osc", "filter", "feg", "aeg", "meg", "lfo1", "lfo2", "lfo3", "mod",
                                      "keyboard", "depth", "joystick", "fx", "live", "sequencer", "preset", "settings" };
    return names[(size_t) slot];
}

/** A model's tab with a recording panel in every slot the model has a panel in. */
struct RecordingTab
{
    RecordingTab (KorvanePluginAudioProcessorEditor& editor, WexenManager&, const TwinSynth::TabModel& real)
        : model (real)
    {
        for (int i = 0; i < TwinSynth::numPanelSlots; ++i)
        {
            const auto make = (*real.panels)[(size_t) i].make;
            table[(size_t) i] = { (TwinSynth::PanelSlot) i, make != nullptr ? &RecordingPanel::make : nullptr };
        }
        model.panels = &table;

        auto recordingLink = std::make_unique<RecordingTabLink> (real.modelCode);
        link = recordingLink.get();
        tab = std::make_unique<TwinSynthTab> (editor, std::move (recordingLink), model);

        for (int i = 0; i < TwinSynth::numPanelSlots; ++i)
            if (auto* recording = panel ((TwinSynth::PanelSlot) i))
            {
                recording->name = shortName ((TwinSynth::PanelSlot) i);
                recording->log = &log;
            }

        // The sequencer page registers itself with the tab's queue.
        tab->getSequencerInterface().setInputListener (panel (TwinSynth::PanelSlot::sequencer));
    }

    RecordingPanel* panel (TwinSynth::PanelSlot slot) const { return dynamic_cast<RecordingPanel*> (tab->getPanel (slot)); }

    /** Hands the message to the tab as its inbox would. */
    void receive (const juce::MidiMessage& m, int numBytes = -1)
    {
        tab->handleIncomingMidiMessage (m, numBytes < 0 ? m.getRawDataSize() : numBytes);
    }

    TwinSynth::PanelTable table{};
    TwinSynth::TabModel model;
    PanelLog log;
    RecordingTabLink* link = nullptr;
    std::unique_ptr<TwinSynthTab> tab;
};

/** The three models, for suites run over every twin tab. */
struct TwinModel
{
    int code;
    const char* name;
    const TwinSynth::TabModel& (*model)();
};

/** The window and, beside it, a model's tab with a recording panel in every slot, on a
    recording link without an instrument. */
class RecordingTabTest : public EditorFixture, public ::testing::WithParamInterface<TwinModel>
{
protected:
    ~RecordingTabTest() override { WexenAppLayoutHelper::getInstance()->compactLayout = false; }

    void SetUp() override
    {
        openEditor();
        tab = std::make_unique<RecordingTab> (*editor, *processor, GetParam().model());
    }

    int model() const { return GetParam().code; }
    /** The link's device object, made on the first call. */
    TwinSynthDevice& deviceObject() { return tab->link->makeTwinSynthDevice(); }

    std::unique_ptr<RecordingTab> tab;
};

/** The window with a twin synthesizer's tab, for suites that reach its panels. */
class TwinTabEditorFixture : public ModelTabFixture
{
protected:
    /** The tab's panel in the slot, as the given class. */
    template <typename Panel>
    Panel& panel (TwinSynth::PanelSlot slot)
    {
        auto* p = dynamic_cast<Panel*> (tab->getPanel (slot));
        EXPECT_NE (p, nullptr) << TwinSynth::slotTitle (slot);
        return *p;
    }

    TwinSynthTab* tab = nullptr;
};

inline const TwinModel twinModels[] = {
    { 24, "Zarnel8", &ZarnelSection::model },
    { 25, "Ostral8", &OstralSection::model },
    { 26, "Ostral5", &Ostral5Section::model },
};

inline void PrintTo (const TwinModel& m, std::ostream* out) { *out << m.name; }

/** An NRPN series as the instrument sends it: 99, 98, (38), 6. */
inline juce::Array<juce::MidiMessage> nrpnSeries (int msb, int lsb, int valueMsb, int valueLsb, bool withLsb = true,
                                                  int channel = 1)
{
    juce::Array<juce::MidiMessage> series{ juce::MidiMessage::controllerEvent (channel, 99, msb),
                                           juce::MidiMessage::controllerEvent (channel, 98, lsb) };
    if (withLsb)
        series.add (juce::MidiMessage::controllerEvent (channel, 38, valueLsb));
    series.add (juce::MidiMessage::controllerEvent (channel, 6, valueMsb));
    return series;
}
} // namespace korvane::test
