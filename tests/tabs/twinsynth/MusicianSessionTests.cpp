// A session as a musician has it, once per synth tab, through the real processor and window
// against the simulated instrument: connect, see the instrument's sound on every panel, play with
// one control of each panel, let the host automate a parameter, save the project and open it
// again in a new plug-in instance, which finds the instrument and brings back the saved patch.

#include "TwinSynthTabTestSupport.h"
#include "tabs/twinsynth/panels/PanelControls.h"
#include "core/ModelTable.h"
#include "core/devices/PatchMaps.h"
#include "core/devices/TwinSynthDevice.h"
#include "parameters/HostParameterTable.h"
#include "parameters/NrpnMap.h"
#include "support/PresetStripParts.h"
#include "support/sim/InstrumentDumps.h"
#include "tabs/ostral5/Ostral5FxSection.h"
#include "tabs/twinsynth/panels/TreeFilterPanel.h"
#include "tabs/twinsynth/panels/TwinFxSection.h"
#include "tabs/twinsynth/panels/TwinOscPanel.h"
#include "tabs/twinsynth/panels/TwinSynthDepthPanel.h"
#include "tabs/twinsynth/panels/TwinSynthEnvelopePanel.h"
#include "tabs/twinsynth/panels/TwinSynthJoystickPanel.h"
#include "tabs/twinsynth/panels/TwinSynthKeyboardPanel.h"
#include "tabs/twinsynth/panels/TwinSynthLfoPanel.h"
#include "tabs/twinsynth/panels/TwinSynthLivePanel.h"
#include "tabs/twinsynth/panels/TwinSynthModPanel.h"
#include "tabs/twinsynth/TwinSynthPlaceholderPanel.h"
#include "tabs/twinsynth/presets/TwinSynthPresetSection.h"
#include "tabs/twinsynth/panels/TwinSynthSequencerPage.h"
#include "tabs/twinsynth/settings/TwinSynthSettingsPage.h"
#include "tabs/zarnel8/ZarnelFilterSection.h"
#include "tabs/zarnel8/ZarnelOscSection.h"

#include <vector>

namespace korvane::test
{
namespace
{
using S = TwinSynth::PanelSlot;
constexpr int sessionChannel = 4; // every panel builds on channel 1; the instrument hears B3

/** What of a model the session needs to know before the instrument is connected: the panels
    whose controllers it fills with values of its own, and a firmware that shows everything. */
struct SessionModel
{
    TwinModel twin;
    std::vector<const TwinSynth::EnvelopeSpec*> envelopes; // amp, filter, modulation
    std::vector<const TwinSynthLfoPanel::Descriptor*> lfos;
    const TwinSynth::DepthSpec* depth;
    const TwinSynth::JoystickSpec* joystick;
    int firmwareMajor, firmwareMinor;
};

void PrintTo (const SessionModel& m, std::ostream* out) { *out << m.twin.name; }

namespace E = TwinSynth::Envelopes;
const SessionModel sessionModels[] = {
    { twinModels[0], { &E::zarnelAeg, &E::zarnelFeg, &E::zarnelMeg }, { &TwinSynthLfoPanel::zarnelLfo1, &TwinSynthLfoPanel::zarnelLfo2 }, &TwinSynth::Depths::zarnel, &TwinSynth::Joysticks::zarnel, 3, 1 },
    { twinModels[1], { &E::ostralAeg, &E::ostralFeg, &E::ostralMeg }, { &TwinSynthLfoPanel::ostralLfo1, &TwinSynthLfoPanel::ostralLfo2, &TwinSynthLfoPanel::ostralLfo3 }, &TwinSynth::Depths::ostral, &TwinSynth::Joysticks::ostral, 2, 0 },
    { twinModels[2], { &E::ostral5Aeg, &E::ostral5Feg, &E::ostral5Meg }, { &TwinSynthLfoPanel::ostral5Lfo1, &TwinSynthLfoPanel::ostral5Lfo2 }, &TwinSynth::Depths::ostral5, &TwinSynth::Joysticks::ostral5, 2, 0 },
};

constexpr S lfoSlots[] = { S::lfo1, S::lfo2, S::lfo3 };
constexpr S envelopeSlots[] = { S::aeg, S::feg, S::meg };

class MusicianSession : public TwinTabEditorFixture, public ::testing::WithParamInterface<SessionModel>
{
protected:
    ~MusicianSession() override { WexenAppLayoutHelper::getInstance()->compactLayout = false; }

    const SessionModel& m() const { return GetParam(); }
    int model() const { return m().twin.code; }

    //==============================================================================
    /** The instrument's sound, with a value of the session's own in each panel's representative
        control. */
    void buildContent()
    {
        content = InstrumentContent::makeRealistic (model(), 7);
        content.channel = sessionChannel;
        content.useAlternateChannel = false;
        content.firmwareMajor = m().firmwareMajor;
        content.firmwareMinor = m().firmwareMinor;
        content.bank = 1;
        content.program = 42;
        content.patchName = "Glass Pad";
        content.sequenceNumber = 9;
        content.sequenceName = "Night Drive";
        content.sequenceSettings.clearQuick();
        content.sequenceSettings.insertMultiple (0, 0, 532);
        content.sequenceSettings.set (527, 1); // "Realtime"
        // Delay mode, then each slot's type and six values: slot 2 a stereo delay. The Ostral5
        // shows the first slot's second value on its chorus.
        content.fxValues = { 2, 12, 10, 20, 30, 40, 50, 60, 8, 1, 2, 3, 4, 5, 6, 0, 7, 7, 7, 7, 7, 7 };

        setPatchValue (14, 66); // oscillator 1 coarse step 25
        setPatchValue (34, 100);
        setPatchValue (58, 127); // the arpeggiator on
        setPatchValue (61, 3);
        setPatchValue (100, 4); // matrix slot 1: source 4
        for (size_t i = 0; i < m().envelopes.size(); ++i)
            setPatchValue (m().envelopes[i]->stageControllers[0], 90 + (int) i);
        for (size_t i = 0; i < m().lfos.size(); ++i)
            setPatchValue (m().lfos[i]->depthCc, 100 + (int) i);
        setNrpn (32, 12, m().depth->sourceNumbers[TwinSynth::velocity], 80);
        setNrpn (36, 1, 0, m().joystick->pitchBendSwitch ? 127 : 3);
        // No linked sequence: the restore ends with the sound.
        content.patchValues.set (ModelTable::get (model()).linkedSequenceIndex, 127);
    }

    /** Sets the patch value whose map entry is this controller or internal number. */
    void setPatchValue (int number, int value)
    {
        const auto* map = PatchMaps::patchMap (model());
        for (int i = 0; i < PatchMaps::patchMapSize (model()); ++i)
            if (map[i] == number)
            {
                content.patchValues.set (i, (juce::uint8) value);
                return;
            }
        ADD_FAILURE() << "no patch value carries " << number;
    }

    /** Sets the patch value that reaches the instrument's panels as this NRPN and data MSB. */
    void setNrpn (int msb, int lsb, int dataMsb, int value)
    {
        const auto* map = PatchMaps::patchMap (model());
        for (int i = 0; i < PatchMaps::patchMapSize (model()); ++i)
            if (map[i] >= 128)
                if (auto a = NrpnMap::addressFor (NrpnMap::patchConversion, model(), map[i], value))
                    if (a->parameterMsb == msb && a->parameterLsb == lsb && a->dataMsb == dataMsb)
                    {
                        content.patchValues.set (i, (juce::uint8) value);
                        return;
                    }
        ADD_FAILURE() << "no patch value carries NRPN " << msb << "/" << lsb << " " << dataMsb;
    }

    //==============================================================================
    void connect()
    {
        buildContent();
        synth = &addInstrument ("Synth", model());
        synth->setChannel (sessionChannel);
        synth->setDeviceData (content.fullSet());
        // The SysEx the session's edits and the restore send beyond what the instrument answers:
        // the restored sound and a setting.
        for (int command : { 0x02, 0x1a })
            synth->onCommand (command, -1, [] (const juce::MidiMessage&) {});
        openEditor();
        editor->setSize (1200, 800);
        ASSERT_TRUE (choosePort ("Synth"));
        ASSERT_TRUE (waitFor ([&] { return device() != nullptr && device()->getTwinSynthDevice() != nullptr
                                        && device()->midiChannel == sessionChannel; }));
        tab = tabAs<TwinSynthTab>();
        ASSERT_NE (tab, nullptr);
        editor->resized();
        ASSERT_TRUE (waitFor ([&] { return cutoff().getValue() == 100.0
                                        && PresetStripParts (control<PresetEditor> (sequencer(), "Sequence Preset")).nameLabel.getText() == content.sequenceName; }));
        settle (150);
    }

    juce::Slider& cutoff() { return control<juce::Slider> (panel<TreeFilterPanel> (S::filter), TreeFilterPanel::cutoffNode); }
    juce::Slider& tune()
    {
        return control<ZarnelDetuneSlider> (*tab->getPanel (S::osc), "Tune1");
    }
    SequencerSubTab& sequencer() { return control<SequencerSubTab> (panel<TwinSynthSequencerPage> (S::sequencer), "Sequencer"); }

    /** What the instrument heard since it was last cleared: channel messages whole, SysEx as the
        bytes after the model byte. */
    juce::StringArray heard()
    {
        juce::StringArray hex;
        for (const auto& m : synth->received())
            hex.add (m.isSysEx() ? "SysEx " + toHex (m).substring (15).dropLastCharacters (3) : toHex (m));
        return hex;
    }
    juce::StringArray heardAfter (int count)
    {
        waitFor ([&] { return heard().size() >= count; });
        settle (60); // nothing more follows
        return heard();
    }
    static juce::String onChannel (int controller, int value)
    {
        return toHex (juce::MidiMessage::controllerEvent (sessionChannel, controller, value));
    }
    static juce::StringArray nrpnOnChannel (int msb, int lsb, int dataMsb, int dataLsb)
    {
        return { onChannel (99, msb), onChannel (98, lsb), onChannel (38, dataLsb), onChannel (6, dataMsb) };
    }

    InstrumentContent content;
    /** What the instrument holds once the project is closed. */
    InstrumentContent instrumentNow;
    SimulatedInstrument* synth = nullptr;
};

TEST_P (MusicianSession, theDumpShowsOnEveryPanelEditsReachTheInstrumentAndTheSavedProjectComesBack)
{
    connect();
    const bool hasLfo3 = m().lfos.size() == 3;

    // Every slot the model has holds its panel, not a placeholder.
    for (int i = 0; i < TwinSynth::numPanelSlots; ++i)
        if ((S) i != S::lfo3 || hasLfo3)
        {
            EXPECT_EQ (dynamic_cast<TwinSynthPlaceholderPanel*> (tab->getPanel ((S) i)), nullptr) << TwinSynth::slotTitle ((S) i);
        }

    //==============================================================================
    // The instrument's sound, FX, sequence, settings and patch, one control per panel.
    {
        SCOPED_TRACE ("the full dump");
        EXPECT_EQ (tune().getValue(), 25.0);
        EXPECT_EQ (cutoff().getValue(), 100.0);
        for (size_t i = 0; i < m().envelopes.size(); ++i)
            EXPECT_EQ ((int) EnvelopeControls (panel<TwinSynthEnvelopePanel> (envelopeSlots[i])).attackKnob.getValue(), 90 + (int) i) << i;
        for (size_t i = 0; i < m().lfos.size(); ++i)
            EXPECT_EQ ((int) control<ZarnelRotarySlider> (panel<TwinSynthLfoPanel> (lfoSlots[i]), "Depth").getValue(), 100 + (int) i - 63) << i;
        EXPECT_EQ (control<juce::ComboBox> (panel<TwinSynthModPanel> (S::mod), "Source1").getSelectedId(), 5);
        EXPECT_TRUE (panel<TwinSynthKeyboardPanel> (S::keyboard).arpIsOn());
        EXPECT_EQ ((int) depthKnob (panel<TwinSynthDepthPanel> (S::depth), TwinSynth::velocity).getValue(), 80 - 63);
        auto& joystick = panel<TwinSynthJoystickPanel> (S::joystick);
        const JoystickControls stick (joystick);
        if (joystick.getSpec().pitchBendSwitch)
        {
            EXPECT_TRUE (stick.pitchBendButton->getToggleState());
        }
        else
        {
            EXPECT_EQ ((int) stick.patchModeSlider->getValue(), 3);
        }
        if (model() == 26)
        {
            EXPECT_EQ ((int) control<ZarnelRotarySlider> (panel<Ostral5FxSection> (S::fx), "ChorusRate").getValue(), 20);
        }
        else
        {
            EXPECT_EQ ((int) control<ZarnelRotarySlider> (panel<TwinFxSection> (S::fx), "Fx1F").getValue(), 60);
        }
        EXPECT_EQ ((int) control<ZarnelTextSlider> (panel<TwinSynthLivePanel> (S::live), "Division").getValue(), 3);
        EXPECT_EQ (PresetStripParts (control<PresetEditor> (sequencer(), "Sequence Preset")).numberButton.getButtonText(), "009");
        auto& presets = panel<TwinSynthPresetSection> (S::preset);
        EXPECT_EQ (presets.getList().getLoadedPreset (PresetKind::patch).number, PresetSlot::makeNumber (content.bank, content.program));
        EXPECT_EQ ((int) control<ZarnelTextSlider> (panel<TwinSynthSettingsPage> (S::settings), "Channel").getValue(), sessionChannel - 1);
        EXPECT_EQ (processor->loadedPatch, ModelTable::get (model()).patchNumber (content.bank, content.program));
        juce::StringArray echoed;
        for (const auto& line : heard())
            if (! line.startsWith ("SysEx"))
                echoed.add (line);
        EXPECT_TRUE (echoed.isEmpty()) << "nothing the instrument reported goes back: " << echoed.joinIntoString (" | ");
    }

    //==============================================================================
    // One control of every panel, as the user moves it; each is heard on the instrument's channel.
    struct Edit
    {
        juce::String panel;
        std::function<void()> move;
        juce::StringArray heard;
    };
    std::vector<Edit> edits;
    edits.push_back ({ "osc", [&] { tune().setValue (30, juce::sendNotificationSync); }, { onChannel (14, 0x4f) } });
    edits.push_back ({ "filter", [&] { cutoff().setValue (77, juce::sendNotificationSync); }, { onChannel (34, 77) } });
    for (size_t i = 0; i < m().envelopes.size(); ++i)
        edits.push_back ({ TwinSynth::slotTitle (envelopeSlots[i]), [&, i] { EnvelopeControls (panel<TwinSynthEnvelopePanel> (envelopeSlots[i])).decayKnob.setValue (100, juce::sendNotificationSync); }, { onChannel (m().envelopes[i]->stageControllers[1], 100) } });
    for (size_t i = 0; i < m().lfos.size(); ++i)
        edits.push_back ({ TwinSynth::slotTitle (lfoSlots[i]), [&, i] { control<ZarnelRotarySlider> (panel<TwinSynthLfoPanel> (lfoSlots[i]), "Depth").setValue (20, juce::sendNotificationSync); }, { onChannel (m().lfos[i]->depthCc, 83) } });
    edits.push_back ({ "mod", [&] { control<juce::ComboBox> (panel<TwinSynthModPanel> (S::mod), "Source2").setSelectedId (2, juce::sendNotificationSync); }, { onChannel (101, 1) } });
    edits.push_back ({ "keyboard", [&] {
                          auto& k = panel<TwinSynthKeyboardPanel> (S::keyboard);
                          const KeyboardControls keys (k);
                          (k.getSpec().arpAsToggleBox ? static_cast<juce::Button&> (*keys.arpToggle) : *keys.arpButton).triggerClick();
                      },
                       { onChannel (58, 0) } });
    {
        const int source = m().depth->sourceNumbers[TwinSynth::velocity];
        edits.push_back ({ "depth", [&] { depthKnob (panel<TwinSynthDepthPanel> (S::depth), TwinSynth::velocity).setValue (-10, juce::sendNotificationSync); },
                           nrpnOnChannel (32, 12, source, 53) });
    }
    edits.push_back ({ "joystick", [&] { JoystickControls (panel<TwinSynthJoystickPanel> (S::joystick)).xSlider.setValue (-20, juce::sendNotificationSync); }, { onChannel (117, 20) } });
    if (model() == 26)
        edits.push_back ({ "fx", [&] { control<ZarnelRotarySlider> (panel<Ostral5FxSection> (S::fx), "ChorusFeedback").setValue (50, juce::sendNotificationSync); }, nrpnOnChannel (34, 1, 3, 50) });
    else
        edits.push_back ({ "fx", [&] { control<ZarnelRotarySlider> (panel<TwinFxSection> (S::fx), "Fx2D").setValue (5, juce::sendNotificationSync); }, nrpnOnChannel (34, 2, 4, 5) });
    edits.push_back ({ "live", [&] { control<juce::Slider> (panel<TwinSynthLivePanel> (S::live), "Mod Wheel").setValue (100, juce::sendNotificationSync); }, { onChannel (1, 100) } });
    edits.push_back ({ "sequencer", [&] { control<juce::Button> (sequencer(), "Step Seq").triggerClick(); }, nrpnOnChannel (35, 1, 3, 1) });
    edits.push_back ({ "preset", [&] {
                          waitFor ([&] { return ! device()->getTwinSynthDevice()->presetRequestPending; });
                          control<ZarnelButton> (panel<TwinSynthPresetSection> (S::preset), "Bank 2").triggerClick();
                      },
                       { "SysEx 07 02" } });
    edits.push_back ({ "settings", [&] { control<ZarnelToggleButton> (panel<TwinSynthSettingsPage> (S::settings), "Metro").triggerClick(); }, { "SysEx 1A 01" } });

    for (const auto& edit : edits)
    {
        SCOPED_TRACE (edit.panel);
        synth->clearReceived();
        edit.move();
        EXPECT_EQ (heardAfter (edit.heard.size()).joinIntoString (" | "), edit.heard.joinIntoString (" | "));
    }

    //==============================================================================
    // The host automates the cutoff: the instrument hears it and the knob on the tab follows.
    const auto* cutoffRow = findHostParameter (model(), HostParameterInfo::controlChange, 34);
    ASSERT_NE (cutoffRow, nullptr);
    auto* hostParameter = processor->getHostParameters().getParameter (cutoffRow->parameterId);
    ASSERT_NE (hostParameter, nullptr);
    synth->clearReceived();
    hostParameter->setValueNotifyingHost (hostParameter->convertTo0to1 (42.0f));
    const int automated = cutoffRow->toRaw (42.0f);
    EXPECT_EQ (heardAfter (1).joinIntoString (" | "), onChannel (34, automated));
    EXPECT_TRUE (waitFor ([&] { return (int) cutoff().getValue() == automated; })) << cutoff().getValue();

    //==============================================================================
    // The host saves the project and closes the plug-in; the instrument moves on to another patch.
    juce::MemoryBlock project;
    processor->getStateInformation (project);
    editor = nullptr;
    processor = nullptr;
    pumpFor (50);
    instrumentNow = content;
    instrumentNow.bank = 0;
    instrumentNow.program = 7;
    synth->setDeviceData (instrumentNow.fullSet());
    // A selected patch is reported as the instrument reports its patches, its dump then its name;
    // a sound dump sent to it becomes its patch.
    synth->onProgramChange ([this] (int bank, int program) {
        instrumentNow.bank = bank;
        instrumentNow.program = program;
        synth->setDeviceData (instrumentNow.fullSet());
        synth->send (instrumentNow.patchDump());
        synth->send (instrumentNow.patchReport());
    });
    synth->onCommand (0x02, -1, [this] (const juce::MidiMessage& dump) {
        for (int i = 0; i < PatchMaps::twinSynthPatchSize && 8 + i < dump.getRawDataSize() - 1; ++i)
            instrumentNow.patchValues.set (i, dump.getRawData()[8 + i]);
        synth->setDeviceData (instrumentNow.fullSet());
    });
    synth->clearReceived();

    // A new plug-in opens the project: it finds the instrument by itself, selects the saved patch
    // on the instrument's channel and sends the automated sound back.
    makeProcessor();
    processor->setStateInformation (project.getData(), (int) project.getSize());
    ASSERT_TRUE (waitFor ([&] { return processor->restoreState.load() == (int) WexenManager::restoreDone; }, 6000))
        << "restore step " << processor->restoreState.load();
    settle (100);
    ASSERT_FALSE (processor->connectedDeviceModels.isEmpty());
    EXPECT_EQ (processor->connectedDeviceModels.getFirst(), model());
    EXPECT_EQ (synth->heldSession(), 126);

    const auto afterRestore = heard();
    const int select = afterRestore.indexOf (onChannel (0, content.bank));
    EXPECT_GE (select, 0) << afterRestore.joinIntoString (" | ");
    EXPECT_EQ (afterRestore[select + 1], toHex (juce::MidiMessage::programChange (sessionChannel, content.program))) << afterRestore.joinIntoString (" | ");

    // Kept while `sound` points into it.
    const auto received = synth->received();
    const juce::MidiMessage* sound = nullptr;
    for (const auto& message : received)
        if (message.isSysEx() && message.getRawDataSize() == 137 && message.getRawData()[5] == 0x02)
            sound = &message;
    ASSERT_NE (sound, nullptr) << afterRestore.joinIntoString (" | ");
    const auto* map = PatchMaps::patchMap (model());
    for (int i = 0; i < PatchMaps::twinSynthPatchSize; ++i)
        if (map[i] == 34)
        {
            EXPECT_EQ ((int) sound->getRawData()[8 + i], automated) << "the automated cutoff";
        }

    // The new window shows the instrument's tab again, on the saved patch with the automated cutoff.
    openEditor();
    editor->setSize (1200, 800);
    ASSERT_TRUE (waitForSettledTab());
    tab = tabAs<TwinSynthTab>();
    ASSERT_NE (tab, nullptr);
    editor->resized();
    const auto saved = PresetSlot::makeNumber (content.bank, content.program);
    EXPECT_TRUE (waitFor ([&] { return panel<TwinSynthPresetSection> (S::preset).getList().getLoadedPreset (PresetKind::patch).number == saved; }));
    EXPECT_TRUE (waitFor ([&] { return (int) cutoff().getValue() == automated; })) << cutoff().getValue();
    EXPECT_EQ (processor->loadedPatch, ModelTable::get (model()).patchNumber (content.bank, content.program));
}

INSTANTIATE_TEST_SUITE_P (TwinModels, MusicianSession, ::testing::ValuesIn (sessionModels),
                          [] (const auto& info) { return std::string (info.param.twin.name); });
} // namespace
} // namespace korvane::test
