// The filter and oscillator panels in the real Zarnel8, Ostral8 and Ostral5 tabs, through the real
// window, processor and device manager, against the simulated instruments: the instrument's full
// dump fills the panels without an echo, its firmware report gates them, and an edit reaches the
// instrument on its channel.

#include "PanelControls.h"
#include "tabs/twinsynth/TwinSynthTabTestSupport.h"
#include "core/devices/PatchMaps.h"
#include "support/SyntheticMouse.h"
#include "support/sim/InstrumentDumps.h"
#include "tabs/twinsynth/panels/TreeFilterPanel.h"
#include "tabs/twinsynth/panels/TwinOscPanel.h"
#include "tabs/zarnel8/ZarnelOscSection.h"
#include "tabs/zarnel8/ZarnelFilterSection.h"
#include "ui/tkx/TKX_Filter_Drawer.h"
#include "ui/widgets/WidgetTestSupport.h"

namespace korvane::test
{
namespace
{
using S = TwinSynth::PanelSlot;
// Channels count from 1 here and from 0 in the status byte, so channel 5 gives 0xB0 + 4 = B4. An
// edit still sent on channel 1 would show as B0 in the byte checks below.
constexpr int channel = 5; // the panels build on channel 1; the instrument hears B4

/** The patch value that travels as this controller or internal number. */
int patchIndexOf (int model, int number)
{
    // The map is searched from the front, so the first index holding the number wins. A number
    // that the map lacks gives -1, which setPatchValue catches before it writes.
    const auto* map = PatchMaps::patchMap (model);
    for (int i = 0; i < PatchMaps::patchMapSize (model); ++i)
        if (map[i] == number)
            return i;
    return -1;
}

struct Firmware
{
    int newerMajor, newerMinor, olderMajor, olderMinor;
};

class OscFilterPanelsEndToEnd : public EditorFixture, public ::testing::WithParamInterface<TwinModel>
{
protected:
    // The compact flag sits in a singleton that outlives the test. Clearing it here keeps the
    // picture test's compact mode from leaking into later tests, even when an assertion ends a
    // test early.
    ~OscFilterPanelsEndToEnd() override { WexenAppLayoutHelper::getInstance()->compactLayout = false; }

    int model() const { return GetParam().code; }
    // Each pair lies on both sides of the model's gate: 2.5 turns on the Zarnel8's legacy wave
    // bank, and 1.9 hides the Ostral8's free run switch. The Ostral5 shares the Ostral8's numbers.
    Firmware firmware() const { return model() == 24 ? Firmware{ 3, 1, 2, 5 } : Firmware{ 2, 0, 1, 9 }; }

    /** The type the instrument's patch holds: one past the old firmware's four where there is a gate. */
    int patchType() const { return model() == 24 ? 6 : model() == 25 ? 27
                                                                     : 2; }

    void setPatchValue (int number, int value)
    {
        // A failed ASSERT leaves only this function, so connect() carries on with the failure
        // recorded and the patch unchanged.
        const int index = patchIndexOf (model(), number);
        ASSERT_GE (index, 0) << number;
        content.patchValues.set (index, (juce::uint8) value);
    }

    /** Connects the instrument with a patch that holds the values the tests look for, and
        whatever more the test sets. */
    void connect (const std::function<void()>& morePatchValues = {})
    {
        content = InstrumentContent::makeRealistic (model(), 3);
        content.channel = channel;
        content.useAlternateChannel = false;
        content.firmwareMajor = firmware().newerMajor;
        content.firmwareMinor = firmware().newerMinor;
        setPatchValue (34, 100);
        setPatchValue (35, 20);
        setPatchValue (42, patchType());
        // The test's own values go in after the defaults and so can replace them, as the picture
        // test does with 35. They must leave 34 and 42 alone, because the last wait below looks
        // for those two.
        if (morePatchValues)
            morePatchValues();

        synth = &addInstrument ("Synth", model());
        synth->setChannel (channel);
        // The dump is built from content at this call, so patch values have to be set before it.
        synth->setDeviceData (content.fullSet());
        openEditor();
        editor->setSize (1200, 800);
        ASSERT_TRUE (choosePort ("Synth"));
        // The tab is looked up only once the device manager has the instrument and has taken over
        // channel 5; before that, an edit could leave on another channel.
        ASSERT_TRUE (pumpUntil ([&] {
            ports.flushInput();
            return device() != nullptr && device()->getTwinSynthDevice() != nullptr && device()->midiChannel == channel;
        }));
        tab = tabAs<TwinSynthTab>();
        ASSERT_NE (tab, nullptr);
        editor->resized();
        // Cutoff 100 together with the patch's type shows that the dump has reached the panel. The
        // extra settling time gives a late echo the chance to arrive, so that the tests can catch
        // it.
        ASSERT_TRUE (waitFor ([&] { return cutoff().getValue() == 100.0 && type().getValue() == patchType(); }));
        settle (60);
    }

    bool waitFor (const std::function<bool()>& condition, int timeoutMs = 3000)
    {
        // Input from the simulated ports is flushed before each look at the condition; the result
        // is false when the time runs out.
        return pumpUntil ([&] { ports.flushInput(); return condition(); }, timeoutMs);
    }

    // Both lookups go through tab, so they work only after connect() has succeeded.
    juce::Slider& cutoff() { return control<juce::Slider> (*tab->getPanel (S::filter), TreeFilterPanel::cutoffNode); }
    juce::Slider& type() { return control<juce::Slider> (*tab->getPanel (S::filter), TreeFilterPanel::typeNode); }

    /** What the instrument received on the given controllers. */
    juce::StringArray received (std::initializer_list<int> controllers)
    {
        // The bytes are kept in order of arrival and with their status byte. The channel is not
        // filtered, so a message on the wrong channel fails the comparison instead of vanishing.
        juce::StringArray hex;
        for (const auto& m : synth->received())
            if (m.isController() && std::find (controllers.begin(), controllers.end(), m.getControllerNumber()) != controllers.end())
                hex.add (toHex (m).removeCharacters (" "));
        return hex;
    }

    void reportFirmware (int major, int minor)
    {
        content.firmwareMajor = major;
        content.firmwareMinor = minor;
        synth->send (content.firmwareReport());
        // The condition is never true, so this simply pumps messages for the full 150 ms while the
        // report is delivered and acted on.
        waitFor ([] { return false; }, 150);
    }

    InstrumentContent content;
    // Both pointers are null until connect() sets them, and the objects belong to others.
    SimulatedInstrument* synth = nullptr;
    TwinSynthTab* tab = nullptr;
};
} // namespace

TEST_P (OscFilterPanelsEndToEnd, theDumpFillsTheFilterAndTheFirmwareReportGatesItWithoutAnEcho)
{
    connect();
    EXPECT_EQ (dynamic_cast<juce::Slider&> (cutoff()).getValue(), 100.0);
    // Types count from 0, so the number of types is the slider's maximum plus one.
    EXPECT_EQ ((int) type().getMaximum() + 1, model() == 24 ? 8 : model() == 25 ? 31
                                                                                : 4);

    reportFirmware (firmware().olderMajor, firmware().olderMinor);
    EXPECT_EQ (type().getMaximum(), 3.0);
    // The shorter range cuts the Zarnel8's 6 and the Ostral8's 27 to 3, while the Ostral5's 2
    // already fits and stays.
    EXPECT_EQ (type().getValue(), model() == 26 ? 2.0 : 3.0);

    reportFirmware (firmware().newerMajor, firmware().newerMinor);
    EXPECT_TRUE (waitFor ([&] { return type().getValue() == patchType(); })) << "the instrument's type again";
    // Nothing was cleared since the connection, so this covers the dump, the cut to 3 and the
    // return to the full range. 98 and 99 are included because they select an NRPN.
    EXPECT_TRUE (received ({ 33, 34, 35, 42, 98, 99 }).isEmpty()) << received ({ 33, 34, 35, 42, 98, 99 }).joinIntoString (" ");
}

TEST_P (OscFilterPanelsEndToEnd, aFilterEditReachesTheInstrumentOnItsChannel)
{
    connect();
    synth->clearReceived();
    cutoff().setValue (77, juce::sendNotificationSync);
    EXPECT_TRUE (waitFor ([&] { return received ({ 34 }).size() == 1; }));
    // 0x22 is controller 34 and 0x4D is 77.
    EXPECT_EQ (received ({ 34 }).joinIntoString (" "), (juce::StringArray{ "B4224D" }.joinIntoString (" ")));

    if (model() == 26)
    {
        // The drawer edits cutoff and resonance by mouse.
        auto& drawer = control<TKX_Filter_Drawer> (*tab->getPanel (S::filter), "Filter Graph");
        // A hidden or empty drawer could not take the click, so this fails first with a clearer
        // cause.
        ASSERT_TRUE (drawer.isVisible() && ! drawer.getBounds().isEmpty());
        synth->clearReceived();
        SyntheticMouse (drawer).click (0.0f, 0.0f);
        EXPECT_TRUE (waitFor ([&] { return received ({ 34, 35 }).size() == 2; }));
        // The top left corner means cutoff 0 and resonance 127. Both differ from the 77 and 20
        // held before, so one click yields two messages.
        EXPECT_EQ ((received ({ 34, 35 }).joinIntoString (" ")), (juce::StringArray{ "B42200", "B4237F" }.joinIntoString (" ")));
    }
}

TEST_P (OscFilterPanelsEndToEnd, theDumpFillsTheOscillatorsAndTheirEditsReachTheInstrument)
{
    connect ([&] {
        setPatchValue (14, 66); // coarse step 25
        setPatchValue (62, 8);
        setPatchValue (16, 90);
    });
    auto* panel = tab->getPanel (S::osc);
    auto* zarnel = dynamic_cast<ZarnelOscSection*> (panel);
    auto* twin = dynamic_cast<TwinOscPanel*> (panel);
    ASSERT_TRUE (zarnel != nullptr || twin != nullptr);
    juce::Slider& tune = control<ZarnelDetuneSlider> (*panel, "Tune1");
    juce::Slider& wave = control<ZarnelTextSlider> (*panel, "Wave1");
    // The two panels use different slider classes under this name. The cast to the common base
    // gives both branches one type, without which the conditional would not compile.
    juce::Slider& shape = zarnel != nullptr ? (juce::Slider&) control<ZarnelWaveformSlider> (*panel, "ShapeA1")
                                            : control<ZarnelRotarySlider> (*panel, "ShapeA1");
    EXPECT_TRUE (waitFor ([&] { return tune.getValue() == 25.0 && wave.getValue() == 8.0 && shape.getValue() == 90.0; }));
    EXPECT_TRUE (received ({ 14, 16, 62, 98, 99 }).isEmpty()) << "nothing goes back";

    synth->clearReceived();
    tune.setValue (30, juce::sendNotificationSync);
    EXPECT_TRUE (waitFor ([&] { return received ({ 14 }).size() == 1; }));
    // Step 30 travels as 79, which is 0x4F, on controller 14, which is 0x0E.
    EXPECT_EQ (received ({ 14 }).joinIntoString (" "), (juce::StringArray{ "B40E4F" }.joinIntoString (" ")));

    synth->clearReceived();
    // The dump may have switched free run on already: the click switches it over.
    const juce::String freeRun = zarnel != nullptr && control<ZarnelLedButton> (*zarnel, "FreeRun").getToggleState() ? "B42600" : "B42601";
    if (zarnel != nullptr)
        control<ZarnelLedButton> (*zarnel, "FreeRun").triggerClick();
    else
        control<ZarnelRotarySlider> (*twin, "Drift").setValue (100, juce::sendNotificationSync);
    // An NRPN takes four messages: 99 and 98 choose the parameter, here 36 with 9 or 0, then 38
    // carries the low seven bits and 6 the high ones. Drift 100 is therefore 0x64 followed by 0.
    const juce::StringArray nrpn = zarnel != nullptr ? juce::StringArray{ "B46324", "B46209", freeRun, "B40600" }
                                                     : juce::StringArray{ "B46324", "B46200", "B42664", "B40600" };
    EXPECT_TRUE (waitFor ([&] { return received ({ 6, 38, 98, 99 }).size() == 4; }));
    EXPECT_EQ (received ({ 6, 38, 98, 99 }).joinIntoString (" "), nrpn.joinIntoString (" "));

    // An older firmware: the Zarnel8's banks narrow, the Ostral8's free run goes.
    reportFirmware (firmware().olderMajor, firmware().olderMinor);
    if (zarnel != nullptr)
    {
        EXPECT_TRUE (zarnel->hasLegacyWaveBank());
        EXPECT_EQ (control<ZarnelTextSlider> (*zarnel, "Wave1").getMaximum(), 23.0);
    }
    // The Ostral5 has no such button, so the lookup gives null there and the check is skipped.
    if (auto* free = twin != nullptr ? findOptionalControl<ZarnelLedButton> (*twin, "FreeRun") : nullptr)
    {
        EXPECT_FALSE (free->isVisible());
    }
}

TEST_P (OscFilterPanelsEndToEnd, thePanelsPicturesShowTheDumpsValues)
{
    // Values that give every picture a shape of its own: a ladder or notch type, a high cutoff
    // with some resonance, PWM-like waves with their shapes half way.
    connect ([&] {
        setPatchValue (35, 90);
        setPatchValue (33, 40);
        setPatchValue (62, 5);
        setPatchValue (63, 8);
        setPatchValue (16, 64);
        setPatchValue (17, 100);
    });
    settle (100);

    const auto folder = snapshotFolder ("tabs");
    // Layout is redone and given time to paint before the snapshot. Only the saving is checked,
    // and the model's name in the file name keeps the models from overwriting each other.
    auto save = [&] (const juce::String& name) {
        editor->resized();
        settle (60);
        const auto image = editor->createComponentSnapshot (editor->getLocalBounds(), true, 1.0f);
        EXPECT_TRUE (savePng (image, folder.getChildFile (juce::String (GetParam().name) + "-values-" + name + ".png")));
    };
    save ("wide");

    auto& service = *WexenAppLayoutHelper::getInstance();
    editor->setSize (540, 960);
    // The flag alone is not relied on to lay the editor out again; save() calls resized() after it
    // is set.
    service.compactLayout = true;
    tab->showCompactPage (0);
    save ("compact-Osc");
    tab->showCompactPage (1);
    save ("compact-Filter");
}

INSTANTIATE_TEST_SUITE_P (Models, OscFilterPanelsEndToEnd, ::testing::ValuesIn (twinModels),
                          [] (const auto& info) { return std::string (info.param.name); });
} // namespace korvane::test
