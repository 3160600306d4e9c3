// The LFO panels of the three synth tabs, driven offscreen through a recording tab link: what
// each knob, button and selector sends, how the rate knob folds the clock synchronisation into
// its two halves, and how reported values set the controls without sending anything.

#include <gtest/gtest.h>

#include "support/RecordingTabLink.h"
#include "support/TestSupport.h"
#include "support/sim/SimulatedInstrument.h"
#include "PanelControls.h"
#include "tabs/twinsynth/panels/TwinSynthLfoPanel.h"
#include "ui/tkx/OstralWaveformSlider.h"

namespace korvane::test
{
namespace
{
using LfoDescriptor = TwinSynthLfoPanel::Descriptor;

/** A panel on a recording link with the tab's shared clock-sync set beside it. */
struct LfoFixture
{
    // The panel works on syncBits itself, not on a copy, so syncBits has to be initialised before
    // the panel. The initial bits stand for LFOs that the tab already holds as synchronised.
    explicit LfoFixture (const LfoDescriptor& d, juce::uint32 initialBits = 0) : syncBits (initialBits),
                                                                                 panel (d, link, syncBits)
    {
        panel.setSize (200, 200);
    }

    // Plays the part of the instrument. The 3 is the length of a controller message in bytes, and
    // the channel can be varied because the panel is expected to accept reports on more than
    // channel 1.
    void receive (int controller, int value, int channel = 1)
    {
        panel.handleIncomingMidiMessage (juce::MidiMessage::controllerEvent (channel, controller, value), 3);
    }

    /** Moves the rate knob as the user would and returns what went out. */
    juce::StringArray moveRate (int position)
    {
        // Clearing first means the result, and link.sent afterwards, hold this move alone. A move
        // to the position the knob already has returns an empty list, since the slider then
        // notifies nobody.
        link.clear();
        controls.rateSlider.setValue (position, juce::sendNotificationSync);
        return sent();
    }

    // Reads without clearing, so repeated calls see the same messages until a test clears the
    // link.
    juce::StringArray sent() const
    {
        juce::StringArray hex;
        for (const auto& s : link.sent)
            hex.add (toHex (s.message));
        return hex;
    }

    juce::String rateText() const { return controls.rateSlider.getValueLabel().getText(); }
    juce::String rateCaption() const { return controls.rateSlider.getNameLabel().getText(); }
    int ratePosition() const { return (int) controls.rateSlider.getValue(); }

    RecordingTabLink link;
    // Bit n is set while the LFO whose descriptor has syncBit n is synchronised. LFOs with a
    // negative syncBit leave the set alone.
    juce::uint32 syncBits;
    TwinSynthLfoPanel panel;
    LfoControls controls{ panel };
};

// Builds the expected text of a controller message on channel 1, in the same hex form that sent()
// returns.
juce::String cc (int controller, int value)
{
    return toHex (juce::MidiMessage (0xb0, controller, value));
}

struct Lfo
{
    const char* name;
    const LfoDescriptor* descriptor;
};

const Lfo allLfos[] = {
    { "Zarnel8Lfo1", &TwinSynthLfoPanel::zarnelLfo1 },
    { "Zarnel8Lfo2", &TwinSynthLfoPanel::zarnelLfo2 },
    { "Ostral8Lfo1", &TwinSynthLfoPanel::ostralLfo1 },
    { "Ostral8Lfo2", &TwinSynthLfoPanel::ostralLfo2 },
    { "Ostral8Lfo3", &TwinSynthLfoPanel::ostralLfo3 },
    { "Ostral5Lfo1", &TwinSynthLfoPanel::ostral5Lfo1 },
    { "Ostral5Lfo2", &TwinSynthLfoPanel::ostral5Lfo2 },
};

/** The sync controller's value that reports this LFO synced (or free). */
int syncValue (const LfoDescriptor& d, bool synced)
{
    // A negative syncBit marks an LFO with a sync controller of its own, which reports 127 or 0.
    // The others share one controller and own one bit of its value, so syncBit 1 gives 2. The
    // remaining bits are left clear, which reports the neighbouring LFOs as free.
    if (d.syncBit < 0)
        return synced ? 127 : 0;
    return synced ? (1 << d.syncBit) : 0;
}

//==============================================================================
/** A run of rate positions that show one text: from first up to the next run's first. */
struct TextRun
{
    // Runs must be listed in ascending order and begin at 0, or the search in expectRateTexts
    // picks the wrong one.
    int first;
    const char* text;
};

/** Checks every one of the 256 positions against runs; a null text stands for the free rate
    p - 128 written as a number. */
void expectRateTexts (const LfoDescriptor& d, std::initializer_list<TextRun> runs)
{
    std::vector<TextRun> list (runs);
    for (int p = 0; p < 256; ++p)
    {
        size_t r = 0;
        // Stops at the last run that starts at or before p. For p = 9 on the Zarnel8's LFO 1 the
        // run from 8 qualifies and the one from 16 does not, so "1/32T" is expected.
        while (r + 1 < list.size() && list[r + 1].first <= p)
            ++r;
        // In a free run position 138 reads "10", and 128 reads "0".
        const juce::String expected = list[r].text != nullptr ? juce::String (list[r].text) : juce::String (p - 128);
        EXPECT_EQ (TwinSynthLfoPanel::rateText (d.rateRegions, d.numRateRegions, p), expected) << d.title << " position " << p;
    }
}

// Sixteen divisions of eight positions each fill the synchronised half, 0 to 127. The upper half
// shows plain numbers from 0 to 127.
TEST (LfoRateKnob, everyPositionOfTheZarnel8Lfo1ShowsItsClockDivisionOrFreeRate)
{
    expectRateTexts (TwinSynthLfoPanel::zarnelLfo1,
                     { { 0, "1/64" }, { 8, "1/32T" }, { 16, "1/32" }, { 24, "1/16T" }, { 32, "1/16" }, { 40, "1/8T" }, { 48, "1/8" }, { 56, "1/4T" }, { 64, "1/4" }, { 72, "1/2T" }, { 80, "1/2" }, { 88, "1T" }, { 96, "1 Bar" }, { 104, "2T" }, { 112, "2 Bar" }, { 120, "4 Bar" }, { 128, nullptr } });
}

// Regions here are four positions wide. Ratios fill 0 to 63 and clock divisions 64 to 127. The
// free half shows numbers only up to position 191, which reads "63"; from 192 the ratios return in
// reverse order.
TEST (LfoRateKnob, everyPositionOfTheZarnel8Lfo2ShowsItsRatioDivisionOrFreeRate)
{
    expectRateTexts (TwinSynthLfoPanel::zarnelLfo2,
                     { { 0, "f*2.5" }, { 4, "f*2" }, { 8, "f*1.5" }, { 12, "4f/3" }, { 16, "5f/4" }, { 20, "Root" }, { 24, "3f/4" }, { 28, "f/2" }, { 32, "3f/8" }, { 36, "f/4" }, { 40, "3f/16" }, { 44, "f/8" }, { 48, "f/16" }, { 52, "f/32" }, { 56, "f/64" }, { 60, "f/128" }, { 64, "1/64" }, { 68, "1/32T" }, { 72, "1/32" }, { 76, "1/16T" }, { 80, "1/16" }, { 84, "1/8T" }, { 88, "1/8" }, { 92, "1/4T" }, { 96, "1/4" }, { 100, "1/2T" }, { 104, "1/2" }, { 108, "1T" }, { 112, "1 Bar" }, { 116, "2T" }, { 120, "2 Bar" }, { 124, "4 Bar" }, { 128, nullptr }, { 192, "f/128" }, { 196, "f/64" }, { 200, "f/32" }, { 204, "f/16" }, { 208, "f/8" }, { 212, "3f/16" }, { 216, "f/4" }, { 220, "3f/8" }, { 224, "f/2" }, { 228, "3f/4" }, { 232, "Root" }, { 236, "5f/4" }, { 240, "4f/3" }, { 244, "f*1.5" }, { 248, "f*2" }, { 252, "f*2.5" } });
}

// The first division covers 14 positions and the other nineteen cover 6 each, which adds up to 14
// + 114 = 128.
TEST (LfoRateKnob, everyPositionOfTheOstralLfosShowsItsDivisionOrFreeRate)
{
    for (const auto* d : { &TwinSynthLfoPanel::ostralLfo1, &TwinSynthLfoPanel::ostralLfo3, &TwinSynthLfoPanel::ostral5Lfo2 })
        expectRateTexts (*d, { { 0, "1/64" }, { 14, "1/32T" }, { 20, "1/32" }, { 26, "1/16T" }, { 32, "1/16" }, { 38, "1/8T" }, { 44, "1/16D" }, { 50, "1/8" }, { 56, "1/4T" }, { 62, "1/8D" }, { 68, "1/4" }, { 74, "1/2T" }, { 80, "1/4D" }, { 86, "1/2" }, { 92, "1T" }, { 98, "1/2D" }, { 104, "1 Bar" }, { 110, "2T" }, { 116, "2 bars" }, { 122, "4 Bars" }, { 128, nullptr } });
}

TEST (LfoRateKnob, theZarnel8NamesItsDivisionsAnewFromFirmware24On)
{
    struct Case
    {
        const char* version;
        bool relabelled;
    };
    // Version parts compare as numbers, so "2.10" is newer than "2.4", and a bare "3" is enough.
    // An empty version keeps the old names.
    for (auto c : { Case{ "2.4", true }, Case{ "2.10", true }, Case{ "3", true }, Case{ "2.3", false }, Case{ "", false } })
    {
        // Each version gets new panels, because the new names stay once they have been set and
        // would leak into the next case.
        LfoFixture lfo1 (TwinSynthLfoPanel::zarnelLfo1), lfo2 (TwinSynthLfoPanel::zarnelLfo2);
        lfo1.panel.setVersion (c.version);
        lfo2.panel.setVersion (c.version);
        const auto& names1 = lfo1.controls.rateSlider.getValueNames();
        const auto& names2 = lfo2.controls.rateSlider.getValueNames();

        // Rate value v is knob 127 - v in the synchronised half.
        EXPECT_EQ (names1[127 - 114], c.relabelled ? "1/64" : "1/32T") << c.version;
        EXPECT_EQ (names1[127 - 127], "1/64") << c.version;
        // Position 103 lies in the run from 96 in the old table, "1 Bar". Under the new names it
        // reads "1/2D", as the same position does on the Ostral LFOs.
        EXPECT_EQ (names1[127 - 24], c.relabelled ? "1/2D" : "1 Bar") << c.version;
        EXPECT_EQ (names1[127], "4 Bar") << c.version;
        EXPECT_EQ (names1[121], c.relabelled ? "2 Bar" : "4 Bar") << c.version;
        EXPECT_EQ (names2[125], "4 Bar") << c.version;
        EXPECT_EQ (names2[124], c.relabelled ? "2 Bar" : "4 Bar") << c.version;
        EXPECT_EQ (names2[66], "1/64") << c.version;
        EXPECT_EQ (names2[70], c.relabelled ? "1/64" : "1/32T") << c.version;
        // Position 63 is the last of the ratios, directly below the first clock division at 64.
        EXPECT_EQ (names2[63], "f/128") << c.version << ": the ratio region keeps its names";
        // The free half begins at 128 and shows numbers whichever set of names is in use.
        EXPECT_EQ (names1[128], "0") << c.version;
        EXPECT_TRUE (lfo1.sent().isEmpty());
    }

    // A later, older report does not turn the new names back.
    LfoFixture lfo (TwinSynthLfoPanel::zarnelLfo1);
    lfo.panel.setVersion ("3.1");
    lfo.panel.setVersion ("2.0");
    EXPECT_EQ (lfo.controls.rateSlider.getValueNames()[127 - 24], "1/2D");
}

//==============================================================================
TEST (LfoRateKnob, theZarnel8SendsEachLfosOwnSyncControllerWhenTheKnobCrossesTheMiddle)
{
    for (const auto* d : { &TwinSynthLfoPanel::zarnelLfo1, &TwinSynthLfoPanel::zarnelLfo2 })
    {
        const int sync = d->syncCc, rate = d->rateCc;
        LfoFixture lfo (*d);
        // In the synchronised half the rate sent is 127 minus the position, here 27. The sync
        // controller goes out ahead of the rate.
        EXPECT_EQ (lfo.moveRate (100), juce::StringArray (cc (sync, 127), cc (rate, 27)))
            << d->title << ": the knob starts synchronised but nothing was sent yet";
        EXPECT_EQ (lfo.moveRate (126), juce::StringArray (cc (rate, 1)));
        EXPECT_EQ (lfo.moveRate (127), juce::StringArray (cc (rate, 0)));
        // Positions 127 and 128 both mean rate 0, so the sync message is the only thing that tells
        // the two halves apart.
        EXPECT_EQ (lfo.moveRate (128), juce::StringArray (cc (sync, 0), cc (rate, 0)));
        EXPECT_EQ (lfo.rateCaption(), "Rate");
        EXPECT_EQ (lfo.moveRate (255), juce::StringArray (cc (rate, 127)));
        EXPECT_EQ (lfo.moveRate (127), juce::StringArray (cc (sync, 127), cc (rate, 0)));
        EXPECT_EQ (lfo.syncBits, 0u) << "the Zarnel8 keeps no shared set";
        // Covers the messages of the last move alone, as each move clears the link before it
        // starts.
        for (const auto& s : lfo.link.sent)
            EXPECT_EQ (s.senderCode, d->senderCode);
    }

    LfoFixture lfo2 (TwinSynthLfoPanel::zarnelLfo2);
    struct Case
    {
        int position, value;
        const char *text, *caption;
    };
    // The caption depends on the region, not on the half: 60 is synchronised and 200 is free, yet
    // both are ratios and read "Freq-Div". Their rates are 127 - 60 = 67 and 200 - 128 = 72.
    for (auto c : { Case{ 60, 67, "f/128", "Freq-Div" }, Case{ 200, 72, "f/32", "Freq-Div" }, Case{ 150, 22, "22", "Rate" },
                    Case{ 100, 27, "1/2T", "Clock-Div" } })
    {
        const auto out = lfo2.moveRate (c.position);
        // The rate is the last message of a move whether or not a sync message went before it.
        EXPECT_EQ (out[out.size() - 1], cc (47, c.value)) << c.position;
        EXPECT_EQ (lfo2.rateText(), c.text) << c.position;
        EXPECT_EQ (lfo2.rateCaption(), c.caption) << c.position;
    }
}

TEST (LfoRateKnob, theOstralLfosShareTheirSyncBitsOnController52)
{
    // Ostral8: LFO 2 goes synchronised while LFO 1 and 3 are as the tab holds them.
    LfoFixture lfo2 (TwinSynthLfoPanel::ostralLfo2, 0b101);
    // Puts the knob in the free half first, so that the next move crosses the middle and has to
    // send the sync bits.
    lfo2.moveRate (130);
    // The panel adds its own bit to those the tab holds: 101 with 010 gives 111, so the other two
    // LFOs stay synchronised on the instrument.
    EXPECT_EQ (lfo2.moveRate (100), juce::StringArray (cc (52, 0b111), cc (47, 27)));
    // The shared sync message carries sender code 0, while the rate carries the code of this LFO.
    EXPECT_EQ (lfo2.link.sent[0].senderCode, 0);
    EXPECT_EQ (lfo2.link.sent[1].senderCode, 0x4);
    EXPECT_EQ (lfo2.moveRate (90), juce::StringArray (cc (47, 37)));
    EXPECT_EQ (lfo2.syncBits, 0b111u);

    // Ostral5: LFO 1 moved from 200 to 100 while LFO 2 is synced, then back.
    LfoFixture lfo1 (TwinSynthLfoPanel::ostral5Lfo1, 2);
    // Ending in the free half must leave LFO 2's bit alone, so the set is still 2. Crossing then
    // sends 3, and going back sends 2 again.
    lfo1.moveRate (200);
    EXPECT_EQ (lfo1.syncBits, 2u);
    EXPECT_EQ (lfo1.moveRate (100), juce::StringArray (cc (52, 3), cc (36, 27)));
    EXPECT_EQ (lfo1.rateText(), "1/2D");
    EXPECT_EQ (lfo1.rateCaption(), "Clock-Div");
    EXPECT_EQ (lfo1.moveRate (200), juce::StringArray (cc (52, 2), cc (36, 72)));
    EXPECT_EQ (lfo1.rateText(), "72");
    EXPECT_EQ (lfo1.rateCaption(), "Rate");

    // Two panels on one set: each flips only its own bit.
    juce::uint32 bits = 0;
    RecordingTabLink link;
    // Both panels hold a reference to the same bits, so each one sees what the other has changed.
    // That makes the declaration order matter: bits and link have to outlive both panels.
    TwinSynthLfoPanel a (TwinSynthLfoPanel::ostralLfo1, link, bits), c (TwinSynthLfoPanel::ostralLfo3, link, bits);
    LfoControls (a).rateSlider.setValue (10, juce::sendNotificationSync);
    LfoControls (c).rateSlider.setValue (10, juce::sendNotificationSync);
    LfoControls (a).rateSlider.setValue (140, juce::sendNotificationSync);
    EXPECT_EQ (bits, 4u);
    juce::StringArray syncs;
    // Drops the rate messages and keeps the sync values in the order sent: 1 from the first panel,
    // 1 + 4 = 5 once the second joins, then 4 when the first runs free.
    for (const auto& s : link.sent)
        if (s.message.getControllerNumber() == 52)
            syncs.add (juce::String (s.message.getControllerValue()));
    EXPECT_EQ (syncs, juce::StringArray ("1", "5", "4"));
}

TEST (LfoRateKnob, theEndsOfBothHalvesSendTheirValues)
{
    for (const auto& lfo : allLfos)
    {
        LfoFixture f (*lfo.descriptor);
        const int rate = lfo.descriptor->rateCc;
        struct Case
        {
            int position, value;
        };
        // Leaves any starting position, so that the move to 0 is a change and sends something.
        f.moveRate (10);
        for (auto c : { Case{ 0, 127 }, Case{ 127, 0 }, Case{ 128, 0 }, Case{ 255, 127 } })
        {
            const auto out = f.moveRate (c.position);
            // Has to stop the test, because the next line indexes the last element and an empty
            // list has none.
            ASSERT_FALSE (out.isEmpty());
            EXPECT_EQ (out[out.size() - 1], cc (rate, c.value)) << lfo.name << " " << c.position;
        }
    }
}

//==============================================================================
class EveryLfo : public ::testing::TestWithParam<Lfo>
{
};

// The panel compares a move with the last sync state that was sent or reported, whichever came
// later. If it remembered only what it had sent, a change made on the instrument would lead to a
// missing or a needless sync message.
TEST_P (EveryLfo, aReportedSyncChangeIsWhatTheNextKnobMoveComparesWith)
{
    const auto& d = *GetParam().descriptor;
    LfoFixture lfo (d);
    lfo.moveRate (200); // the user left it running free; the instrument knows
    lfo.link.clear();
    lfo.receive (d.rateCc, 30);
    lfo.receive (d.syncCc, syncValue (d, true));
    EXPECT_TRUE (lfo.panel.isSynced());
    // The reported rate of 30 is placed in the synchronised half, at 127 - 30 = 97.
    EXPECT_EQ (lfo.ratePosition(), 97);
    EXPECT_TRUE (lfo.sent().isEmpty()) << "a report is never echoed";

    EXPECT_EQ (lfo.moveRate (90), juce::StringArray (cc (d.rateCc, 37))) << "the instrument is synced already";
    EXPECT_EQ (lfo.moveRate (150), juce::StringArray (cc (d.syncCc, syncValue (d, false)), cc (d.rateCc, 22)))
        << "back into the free half: the instrument must hear it";

    // The same the other way round.
    lfo.receive (d.syncCc, syncValue (d, true));
    lfo.receive (d.syncCc, syncValue (d, false));
    // The last report was "free", so moving to 160 sends the rate alone, 160 - 128 = 32. The move
    // to 20 crosses the middle and needs two messages.
    EXPECT_EQ (lfo.moveRate (160), juce::StringArray (cc (d.rateCc, 32)));
    EXPECT_EQ (lfo.moveRate (20).size(), 2);
}

// Either report may come first. The panel keeps the rate and the sync state separately and
// recomputes the position from both each time, and each block starts from a new panel so that one
// of them is still unreported.
TEST_P (EveryLfo, reportedRateAndSyncPlaceTheKnobInEitherOrder)
{
    const auto& d = *GetParam().descriptor;
    {
        LfoFixture lfo (d);
        lfo.receive (d.syncCc, syncValue (d, true));
        EXPECT_EQ (lfo.ratePosition(), 127) << "no rate yet: it counts as 0";
        EXPECT_EQ (lfo.rateCaption(), TwinSynthLfoPanel::rateCaption (d.rateRegions, d.numRateRegions, 127));
        lfo.receive (d.syncCc, syncValue (d, false));
        EXPECT_EQ (lfo.ratePosition(), 128);
        EXPECT_EQ (lfo.rateText(), "0");
        EXPECT_EQ (lfo.rateCaption(), "Rate");
    }
    {
        LfoFixture lfo (d);
        // Sent on channel 16 to show that reports are not tied to channel 1.
        lfo.receive (d.rateCc, 10, 16);
        EXPECT_EQ (lfo.ratePosition(), 138) << "a new panel is not synchronised";
        EXPECT_EQ (lfo.rateText(), "10");
        lfo.receive (d.syncCc, syncValue (d, true), 16);
        // Rate 10 stays as it was while the half changes, so the knob goes from 128 + 10 to 127 -
        // 10.
        EXPECT_EQ (lfo.ratePosition(), 117);
        lfo.receive (d.rateCc, 100);
        EXPECT_EQ (lfo.ratePosition(), 27);
    }
    {
        // Only the LFO's own state counts: 64 is not "on" for the Zarnel8, another LFO's bit
        // not for the Ostral LFOs.
        LfoFixture lfo (d);
        lfo.receive (d.syncCc, syncValue (d, true));
        // For syncBit 1 this gives 7 & ~2 = 5: both other bits are set and its own is clear, so
        // the LFO has to read as free.
        lfo.receive (d.syncCc, d.syncBit < 0 ? 64 : (0x7 & ~(1 << d.syncBit)));
        EXPECT_FALSE (lfo.panel.isSynced());
    }
}

TEST_P (EveryLfo, depthShapeAndModeSendTheirValuesAndFollowReports)
{
    const auto& d = *GetParam().descriptor;
    LfoFixture lfo (d);

    // The depth value is the knob plus 63, so the middle of the knob sends 63.
    for (auto [knob, value] : { std::pair{ -63, 0 }, std::pair{ 0, 63 }, std::pair{ 63, 126 } })
    {
        lfo.link.clear();
        lfo.controls.depthSlider.setValue (knob, juce::sendNotificationSync);
        EXPECT_EQ (lfo.sent(), juce::StringArray (cc (d.depthCc, value))) << knob;
    }
    lfo.receive (d.depthCc, 0);
    EXPECT_EQ (lfo.controls.depthSlider.getValue(), -63.0);
    lfo.receive (d.depthCc, 127);
    // The top of the range differs between descriptors, so the limit is taken from there instead
    // of from the offset.
    EXPECT_EQ (lfo.controls.depthSlider.getValue(), (double) d.depthMaximum);

    lfo.link.clear();
    lfo.controls.shapeSlider->setValue (99, juce::sendNotificationSync);
    EXPECT_EQ (lfo.sent(), juce::StringArray (cc (d.shapeCc, 99)));
    lfo.receive (d.shapeCc, 40);
    EXPECT_EQ (lfo.controls.shapeSlider->getValue(), 40.0);
    EXPECT_EQ ((int) lfo.controls.shapeSlider->getPreview().getParameters()[0], 40) << "the preview follows at once";

    // A panel has either a mode box or three radio buttons. Box ids start at 1, hence the
    // subtraction, and -1 means that no button is lit.
    auto selectedMode = [&] {
        if (lfo.controls.modeBox != nullptr)
            return lfo.controls.modeBox->getSelectedId() - 1;
        for (int i = 0; i < 3; ++i)
            if (lfo.controls.modeButtons[(size_t) i]->getToggleState())
                return i;
        return -1;
    };
    // The 128 values are split into three bands that begin at 0, 42 and 84. Ending on 0 leaves
    // mode 0 selected, and the sending checks below start from that state.
    for (auto [value, mode] : { std::pair{ 41, 0 }, std::pair{ 42, 1 }, std::pair{ 83, 1 }, std::pair{ 84, 2 }, std::pair{ 0, 0 } })
    {
        lfo.receive (d.modeCc, value);
        EXPECT_EQ (selectedMode(), mode) << value;
    }

    lfo.link.clear();
    if (lfo.controls.modeBox != nullptr)
    {
        // Going 3, 2, 1 makes every choice a change, since mode 0 (id 1) is selected at this
        // point. Each choice sends the first value of its band.
        lfo.controls.modeBox->setSelectedId (3, juce::sendNotificationSync);
        lfo.controls.modeBox->setSelectedId (2, juce::sendNotificationSync);
        lfo.controls.modeBox->setSelectedId (1, juce::sendNotificationSync);
        EXPECT_EQ (lfo.sent(), juce::StringArray (cc (d.modeCc, 84), cc (d.modeCc, 42), cc (d.modeCc, 0)));
    }
    else
    {
        // The radio group reports the button going off first; the instrument ends at the click.
        lfo.controls.modeButtons[1]->triggerClick();
        pumpFor (10);
        // The 0 comes from the first button going off. The 64 that follows lies in the band from
        // 42 to 83 and so selects the middle mode.
        EXPECT_EQ (lfo.sent(), juce::StringArray (cc (d.modeCc, 0), cc (d.modeCc, 64)));
        lfo.link.clear();
        lfo.controls.modeButtons[1]->triggerClick();
        pumpFor (10);
        // The button is already lit and no other one goes off, so the click sends a single
        // message.
        EXPECT_EQ (lfo.sent(), juce::StringArray (cc (d.modeCc, 64)));
    }
    for (const auto& s : lfo.link.sent)
        EXPECT_EQ (s.senderCode, d.senderCode);
}

TEST_P (EveryLfo, messagesNotForTheLfoChangeNothing)
{
    const auto& d = *GetParam().descriptor;
    LfoFixture lfo (d);
    // Moves the knob off its starting position, so that a message wrongly taken as rate or sync
    // would show.
    lfo.receive (d.rateCc, 50);
    const int position = lfo.ratePosition();

    const juce::uint8 sysExBytes[] = { 0x00, 0x21, 0x07 };
    // The note and the program change reuse the LFO's own controller numbers, so only their type
    // marks them as foreign. The controller in the list is normally 38, but 49 for an LFO whose
    // rate is on 36.
    const juce::MidiMessage others[] = {
        juce::MidiMessage::noteOn (1, d.rateCc, (juce::uint8) 100),
        juce::MidiMessage::programChange (1, d.depthCc),
        juce::MidiMessage::createSysExMessage (sysExBytes, (int) sizeof (sysExBytes)),
        juce::MidiMessage::controllerEvent (1, d.rateCc + 2 == 38 ? 49 : 38, 0),
        juce::MidiMessage::pitchWheel (1, 0),
    };
    for (const auto& m : others)
        lfo.panel.handleIncomingMidiMessage (m, m.getRawDataSize());

    EXPECT_EQ (lfo.ratePosition(), position);
    EXPECT_EQ (lfo.controls.depthSlider.getValue(), 0.0);
    EXPECT_EQ (lfo.controls.shapeSlider->getValue(), 0.0);
    EXPECT_TRUE (lfo.sent().isEmpty());
}

// The names become part of the test names, where GoogleTest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P (Lfos, EveryLfo, ::testing::ValuesIn (allLfos),
                          [] (const auto& info) { return std::string (info.param.name); });
} // namespace
} // namespace korvane::test
