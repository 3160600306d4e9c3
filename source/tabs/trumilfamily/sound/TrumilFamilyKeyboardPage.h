#pragma once

#include "TrumilFamilySynthPage.h"
#include "ui/widgets/TrumilBoxSlider.h"
#include "ui/widgets/TrumilRoundRectangleMask.h"
#include "ui/widgets/TrumilTextSlider.h"

namespace TrumilFamily
{
/** What the keyboard page of one model is. */
struct KeyboardPageData
{
    /** SPREAD shows its value as a number below this, the name of a chord from it on (seven
        values a chord, the last one taking what is left). */
    int firstChordValue;
    /** The entries of SPREAD's name list. */
    int numSpreadNames;
    /** MONO, DUO and POLY (CC 9) in a row under the three controls; else the three controls
        take the page's whole height. */
    bool voiceModes;
};

namespace KeyboardPages
{
extern const KeyboardPageData trumil, ws2;
} // namespace KeyboardPages
} // namespace TrumilFamily

/** The keyboard page of the Trumil and WS2 tabs: SPREAD (CC 20, an amount or a chord), GLIDE
    (CC 5, centred) and OCTAVE (CC 40, -2 to 4 as 0 to 108 in steps of 18), and on the Trumil the
    voice mode MONO, DUO or POLY (CC 9 as 0, 63, 127), bound both ways in the page's binding. Arrow
    clicks on SPREAD step by 1 through the amounts and by 7, a chord at a time, through the
    chords. */
class TrumilFamilyKeyboardPage : public TrumilFamilySynthPage
{
public:
    TrumilFamilyKeyboardPage (const TrumilFamily::PageContext& context, const TrumilFamily::KeyboardPageData& data);
    ~TrumilFamilyKeyboardPage() override;

    void resized() override;
    void handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes) override;

    static constexpr int spreadController = 20, glideController = 5, octaveController = 40, voiceModeController = 9;
    static int octaveToWire (int octave) noexcept { return 36 + 18 * octave; }
    /** The octave a reported value stands for, not limited (the box limits it). */
    static int octaveFromWire (int value) noexcept { return value / 18 - 2; }
    /** The voice mode a reported value selects: 0 MONO, 1 DUO, 2 POLY. */
    static int voiceModeOf (int value) noexcept { return value <= 42 ? 0 : (value <= 85 ? 1 : 2); }
    juce::String spreadName (int value) const;

private:
    // The controls are named by their nodes or roles (ControlName), as the tests find them.
    const TrumilFamily::KeyboardPageData& data;
    TrumilTextSlider spreadSlider;
    TrumilBoxSlider glideSlider, octaveSlider;
    juce::TextButton monoButton{ "MONO" }, duoButton{ "DUO" }, polyButton{ "POLY" };
    TrumilRoundRectangleMask topMask, bottomMask;

    void bindControls();
    void followSpread (int value);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TrumilFamilyKeyboardPage)
};

using TrumilKeyboardSection = TrumilFamily::PageOf<TrumilFamilyKeyboardPage, TrumilFamily::KeyboardPages::trumil>;
using WexenSynth2KeyboardSection = TrumilFamily::PageOf<TrumilFamilyKeyboardPage, TrumilFamily::KeyboardPages::ws2>;
