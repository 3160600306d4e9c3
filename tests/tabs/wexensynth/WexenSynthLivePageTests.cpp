// The Wexen Synth live page in the real window against the simulated instrument: the keyboard
// and sustain, the wheels, the destination, the knob pages and the wave selection, the envelope
// presets, the LEDs, the instrument's view command and the three layouts.

#include "WexenSynthLibrarianTestSupport.h"
#include "core/devices/WexenSynthRecord.h"
#include "support/FindControl.h"

namespace korvane::test
{
namespace
{
// Fixture for the live page. The accessors look controls up by name on every call instead of
// keeping references, and the tests compare two sides: what a control shows, and the hex bytes the
// simulated instrument got. takeReceived() empties its list as it reads, so each check covers only
// what was sent since the one before.
class WexenLivePageTest : public WexenLibrarianFixture
{
protected:
    WexenSynthLiveSection& live() const { return tab->page<WexenSynthPageSlot::live>(); }

    juce::TextButton& button (const juce::String& name) const { return control<juce::TextButton> (live(), name); }
    // Knobs are found by their first-page name even while PAGE2 shows, because one control serves
    // both pages.
    WexenLivePageSlider& knob (const juce::String& name) const { return control<WexenLivePageSlider> (live(), name); }
    juce::MidiKeyboardComponent& keys() const { return control<juce::MidiKeyboardComponent> (live(), "KEYS"); }
    WexenViewport& keysViewport() const { return control<WexenViewport> (live(), "KEYS VIEWPORT"); }
    juce::Slider& modWheel() const { return control<juce::Slider> (live(), "MODW"); }
    juce::Slider& pitchBendWheel() const { return control<juce::Slider> (live(), "PITCHB"); }
    WexenTextSlider& modDest() const { return control<WexenTextSlider> (live(), "MW-DEST"); }
    WexenPresetLeds& leds() const { return control<WexenPresetLeds> (live(), "PRESET LEDS"); }
    WexenSynthEnvelopeSection& envelopes (const char* name) const { return control<WexenSynthEnvelopeSection> (live(), name); }
    // The search starts from the named envelope section, since AEG and FEG each hold boxes with
    // the same names, such as ATTACK and DECAY.
    WexenBoxSlider& envelopeBox (const char* page, const char* box) const
    {
        return control<WexenBoxSlider> (envelopes (page), box);
    }

    void showLive()
    {
        // The page is opened through the tab's own button, and whatever opening it sent is then
        // thrown away, so a test's first takeReceived() holds only its own traffic. A failed
        // ASSERT_TRUE leaves just this helper, not the calling test.
        clickButton (control<juce::Button> (*tab, "LIVE"));
        ASSERT_TRUE (live().isVisible());
        takeReceived();
    }

    /** The page alone at this size, as the tab would lay it out. */
    void layOut (int width, int height)
    {
        // setBounds() calls resized() only when the size changes. The explicit call makes the
        // layout run again at an unchanged size too, for instance after the compact setting has
        // changed.
        live().setBounds (0, 0, width, height);
        live().resized();
    }
};
} // namespace

TEST_F (WexenLivePageTest, theKeyboardPlaysOnTheInstrumentsChannelAndSustainOffReleasesItsKeys)
{
    showLive();
    live().getKeyboardState().noteOn (1, 60, 0.5f);
    live().getKeyboardState().noteOff (1, 60, 0.5f);
    // Velocity 0.5 becomes 0x40 (0.5 * 127 rounded to 64). The note-off goes out with velocity 0
    // although 0.5 was passed in.
    EXPECT_EQ (takeReceived(), juce::StringArray ({ "90 3C 40", "80 3C 00" }));

    clickButton (button ("SUSTAIN"));
    live().getKeyboardState().noteOn (1, 64, 1.0f);
    clickButton (button ("SUSTAIN"));
    EXPECT_FALSE (live().getKeyboardState().isNoteOn (1, 64)) << "sustain off lets the held keys go";
    // 0x40 stands for controller 64 in the B0 messages and for note 64 in the 90 and 80 messages.
    // The order matters: the pedal goes up before the key it held is released.
    EXPECT_EQ (takeReceived(), juce::StringArray ({ "B0 40 7F", "90 40 7F", "B0 40 00", "80 40 00" }));

    // Reported by the instrument: shown, not sent back.
    fromInstrument ({ cc (64, 1) });
    // A value of 1 is already enough to show the pedal as down.
    EXPECT_TRUE (button ("SUSTAIN").getToggleState());
    EXPECT_TRUE (takeReceived().isEmpty());
}

TEST_F (WexenLivePageTest, theWheelsAndTheDestinationGoStraightToTheInstrumentAndWhatComesInIsOnlyShown)
{
    showLive();
    // The wheel counts from -8192 with 0 as its centre, while the message counts from 0. So 4096
    // is sent as 12288 (0x3000, bytes 00 60) and the centre as 8192 (bytes 00 40).
    userSets (modWheel(), 100);
    userSets (pitchBendWheel(), 4096);
    // The release springs back to the centre.
    pitchBendWheel().setValue (0, juce::sendNotificationSync);
    // Destinations lie sixteen controller values apart: choice 5 goes out as 80 (0x50), and the 48
    // received further down selects choice 3, RATE.
    userSets (modDest(), 5);
    EXPECT_EQ (takeReceived(), juce::StringArray ({ "B0 01 64", "E0 00 60", "E0 00 40", "B0 2A 50" }));
    EXPECT_EQ (record().editValues, (std::array<juce::uint16, 32>{})) << "no patch controller was sent";

    fromInstrument ({ cc (1, 33), cc (42, 48), juce::MidiMessage::pitchWheel (1, 0x3000) });
    pumpFor (30);
    EXPECT_EQ ((int) modWheel().getValue(), 33);
    EXPECT_EQ ((int) pitchBendWheel().getValue(), 0x3000 - 8192);
    EXPECT_EQ (modDest().getValueNames()[(int) modDest().getValue()], "RATE");
    EXPECT_TRUE (takeReceived().isEmpty()) << "nothing received is sent back";
}

TEST_F (WexenLivePageTest, theKnobsSendTheirPagesControllerAndTheMixChoosesTheWave)
{
    showLive();
    // Each case names the page, an index into knobTable, the value set and the exact message
    // expected. Knobs 0 and 7 show that the page picks the controller: knob 7 sends 0x22 on PAGE1
    // and 0x0F on PAGE2.
    struct Case
    {
        bool page2;
        int knob;
        int value;
        const char* sent;
    };
    for (const auto& c : { Case{ false, 7, 90, "B0 22 5A" }, Case{ false, 4, 20, "B0 1E 14" }, Case{ true, 7, 30, "B0 0F 1E" },
                           Case{ true, 0, 40, "B0 0C 28" }, Case{ true, 2, 2, "B0 27 02" } })
    {
        clickButton (button (c.page2 ? "PAGE2" : "PAGE1"));
        userSets (knob (WexenSynthLiveSection::knobTable[(size_t) c.knob].firstName), c.value);
        EXPECT_EQ (takeReceived(), juce::StringArray (c.sent)) << c.sent;
    }
    // The other pages follow the knob.
    deliverInbox();
    EXPECT_EQ ((int) control<WexenBoxSlider> (tab->page<WexenSynthPageSlot::filter>(), "Cutoff").getValue(), 90);

    clickButton (button ("PAGE1"));
    // Both waves get a value first, 55 for wave 2 (controller 17) and 11 for wave 1 (controller
    // 16), so the number on the shared knob tells which of them it stands for.
    fromInstrument ({ cc (17, 55), cc (16, 11) });
    // 64 is the lowest mix tried that selects wave 2; the 63 received later goes back to wave 1.
    // The knob then changes its label, its value and the controller it sends.
    userSets (knob ("MIX"), 64);
    EXPECT_TRUE (live().isWave2Selected());
    EXPECT_EQ (knob ("WAVE1").getNameLabel().getText(), "WAVE 2");
    EXPECT_EQ ((int) knob ("WAVE1").getValue(), 55);
    takeReceived();
    userSets (knob ("WAVE1"), 3);
    EXPECT_EQ (takeReceived(), juce::StringArray ("B0 11 03"));

    // Wave 1 while wave 2 is chosen is only kept.
    fromInstrument ({ cc (16, 40) });
    // The knob still shows the 3 just set for wave 2. The 40 comes up only once the mix returns to
    // wave 1.
    EXPECT_EQ ((int) knob ("WAVE1").getValue(), 3);
    fromInstrument ({ cc (18, 63) });
    EXPECT_EQ (knob ("WAVE1").getNameLabel().getText(), "WAVE 1");
    EXPECT_EQ ((int) knob ("WAVE1").getValue(), 40);

    // A second-page value arriving while the first page shows appears on PAGE2.
    fromInstrument ({ cc (12, 100) });
    EXPECT_EQ ((int) knob ("WAVE1").getValue(), 40);
    clickButton (button ("PAGE2"));
    EXPECT_EQ ((int) knob ("WAVE1").getValue(), 100);
    EXPECT_TRUE (takeReceived().isEmpty());
}

TEST_F (WexenLivePageTest, anEnvelopePresetSendsItsNineValuesInOrderAndBothEnvelopePairsFollow)
{
    showLive();
    clickButton (button ("EG PRESETS"));
    EXPECT_TRUE (envelopes ("AEG").isVisible());
    EXPECT_FALSE (knob ("WAVE1").isVisible());

    clickButton (button ("EG 2"));
    // Controllers 26 to 29 carry the AEG values, 22 to 25 the FEG values, and controller 32 comes
    // last. AEG attack is therefore 0x49, or 73, and its release 2. The comparison is of whole
    // lists, so a changed order fails as well.
    const juce::StringArray expected{ "B0 1A 49", "B0 1B 00", "B0 1C 7F", "B0 1D 02", "B0 16 7F",
                                      "B0 17 7F", "B0 18 00", "B0 19 7F", "B0 20 00" };
    EXPECT_EQ (takeReceived(), expected);
    // The embedded boxes follow at once. The separate envelope pages are read only after
    // deliverInbox().
    EXPECT_EQ ((int) envelopeBox ("AEG", "ATTACK").getValue(), 73);
    EXPECT_EQ ((int) envelopeBox ("FEG", "ATTACK").getValue(), 127);
    deliverInbox();
    EXPECT_EQ ((int) control<WexenBoxSlider> (tab->page<WexenSynthPageSlot::aeg>(), "ATTACK").getValue(), 73);
    EXPECT_EQ ((int) control<WexenBoxSlider> (tab->page<WexenSynthPageSlot::aeg>(), "RELEASE").getValue(), 2);
    EXPECT_EQ ((int) control<WexenBoxSlider> (tab->page<WexenSynthPageSlot::feg>(), "DECAY").getValue(), 127);
    EXPECT_EQ (recorded (26), 73);

    // What another page sends reaches the embedded pair too.
    fromInstrument ({ cc (27, 9) });
    EXPECT_EQ ((int) envelopeBox ("AEG", "DECAY").getValue(), 9);
}

TEST_F (WexenLivePageTest, theLedsShowTheLoadedPatchAndThePatchButtonsStepTheLibrarian)
{
    showLive();
    struct Case
    {
        int patch;
        int mask;
    };
    for (auto c : { Case{ 5, 5 }, Case{ 0, 0 }, Case{ 11, 11 } })
    {
        // presetSelected() changes just the LEDs here, and the mask equals the patch number: 11
        // lights bits 0, 1 and 3.
        live().presetSelected (c.patch);
        EXPECT_EQ (leds().getLedMask(), c.mask);
    }

    clickButton (button ("PRESET +"));
    // The step starts from the librarian's loaded patch and not from the 11 last shown on the
    // LEDs, which is why the result is 1.
    EXPECT_EQ (tab->page<WexenSynthPageSlot::librarian>().getLoadedPatch(), 1);
    EXPECT_EQ (leds().getLedMask(), 1);
    EXPECT_EQ (without (takeReceived(), "F0 00 21 07 64 07"), juce::StringArray ("C0 01", makerHex ({ 0x06, 0x06, 0x20 })));
    // Two steps down from 1 pass 0 and wrap round to 15.
    clickButton (button ("PRESET -"));
    clickButton (button ("PRESET -"));
    EXPECT_EQ (tab->page<WexenSynthPageSlot::librarian>().getLoadedPatch(), 15);
}

TEST_F (WexenLivePageTest, commandFourChoosesTheViewAndOtherSysExChangesNothing)
{
    showLive();
    // PAGE2 is chosen first so that the rejected messages, one with view 5 and one with no view
    // byte, would be noticed if they fell back to PAGE1.
    fromInstrument ({ maker ({ 0x04, 0x01 }) });
    EXPECT_TRUE (button ("PAGE2").getToggleState());
    EXPECT_TRUE (knob ("WAVE1").isSecondShown());
    for (auto m : { maker ({ 0x04, 0x05 }), maker ({ 0x04 }) })
    {
        fromInstrument ({ m });
        EXPECT_TRUE (button ("PAGE2").getToggleState());
    }
    fromInstrument ({ maker ({ 0x04, 0x00 }) });
    EXPECT_TRUE (button ("PAGE1").getToggleState());

    // A wide layout returns to PAGE1 from any view.
    clickButton (button ("EG PRESETS"));
    live().resized();
    EXPECT_TRUE (button ("PAGE1").getToggleState());
    EXPECT_FALSE (envelopes ("AEG").isVisible());

    clickButton (control<juce::Button> (live(), "EDITOR"));
    EXPECT_FALSE (live().isVisible());
    EXPECT_TRUE (tab->page<WexenSynthPageSlot::filter>().isVisible());
}

TEST_F (WexenLivePageTest, theThreeLayoutsPlaceTheControlsAtTheirSizes)
{
    showLive();
    layOut (1100, 580);
    EXPECT_EQ (knob ("WAVE1").getBounds(), juce::Rectangle<int> (300, 40, 200, 140));
    EXPECT_EQ (knob ("DETUNE").getBounds(), juce::Rectangle<int> (300, 180, 200, 140));
    EXPECT_EQ (leds().getBounds(), juce::Rectangle<int> (675, 155, 50, 50));
    EXPECT_EQ (button ("OCT 3").getBounds(), juce::Rectangle<int> (50, 280, 50, 40));
    EXPECT_EQ (button ("OCT 2").getX(), 100);
    EXPECT_EQ (button ("OCT 1").getX(), 150);
    EXPECT_EQ (keysViewport().getBounds(), juce::Rectangle<int> (0, 320, 1100, 260));
    // Three octaves have 21 white keys, and 1100 / 21 gives 52 in whole pixels. The 128 notes
    // include 75 white keys, hence the width of 3900.
    EXPECT_EQ (keys().getKeyWidth(), 52.0f);
    EXPECT_EQ (keys().getWidth(), 3900);
    EXPECT_EQ (keysViewport().getScrollBarThickness(), 40);

    // The same key stays at the left edge when the key width changes.
    keysViewport().setViewPosition (52 * 30, 0);
    clickButton (button ("OCT 2"));
    EXPECT_EQ (keysViewport().getViewPositionX(), 30 * (1100 / 14));

    layOut (605, 1013);
    EXPECT_EQ (button ("PRESET +").getBounds(), juce::Rectangle<int> (525, 425, 80, 100));
    EXPECT_EQ (keysViewport().getBounds(), juce::Rectangle<int> (0, 625, 605, 388));
    EXPECT_EQ (leds().getBounds(), juce::Rectangle<int> (263, 188, 75, 75));
    EXPECT_EQ (modWheel().getSliderStyle(), juce::Slider::LinearBar);

    // The compact setting has to be in place before layOut(), which reads it while placing the
    // controls.
    const CompactLayout compact (true);
    clickButton (button ("OCT 1"));
    layOut (800, 400);
    EXPECT_EQ (keysViewport().getBounds(), juce::Rectangle<int> (114, 114, 686, 286));
    // One octave is seven white keys, and the 686 left beside the wheels gives 98 for each. The
    // wheels share the other 114, 57 apiece.
    EXPECT_EQ (keys().getKeyWidth(), 98.0f);
    EXPECT_EQ (leds().getBounds(), juce::Rectangle<int> (358, 187, 85, 85));
    EXPECT_EQ (pitchBendWheel().getBounds().getWidth(), 57);
    EXPECT_EQ (pitchBendWheel().getY(), 114);
    EXPECT_EQ (modWheel().getX(), 57);
    EXPECT_TRUE (button ("KEYBOARD").getToggleState()) << "a compact layout shows the keyboard view";
    EXPECT_TRUE (button ("KEYBOARD").isVisible());
    EXPECT_FALSE (knob ("WAVE1").isVisible());
    EXPECT_TRUE (control<WexenImageTextButton> (live(), "EDITOR").getCaption().isEmpty());
}
} // namespace korvane::test
