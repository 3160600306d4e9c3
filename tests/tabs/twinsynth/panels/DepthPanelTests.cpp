// The modulation-depth panels of the Zarnel8, Ostral8 and Ostral5: one NRPN, 32/12, whose data
// MSB names the source on each model's own numbering.

#include "PanelControls.h"
#include "SoundPanelTestSupport.h"
#include "tabs/twinsynth/TwinSynthTabTestSupport.h"
#include "parameters/HostParameterTable.h"
#include "parameters/NrpnMap.h"
#include "tabs/twinsynth/panels/TwinSynthDepthPanel.h"
#include "support/PanelFeed.h"

namespace korvane::test
{
namespace
{
using namespace TwinSynth;

// One row per model. The spec is a pointer to a table that lives elsewhere, so a row owns nothing.
// The name is used twice: as the suffix of the test names and, through its first and last
// characters, as the prefix of the host parameter names.
struct DepthCase
{
    const char* name;
    const DepthSpec* spec;
    int model;
    /** The knob captions by source number 3 to 11 ("" where the model has none). */
    std::array<const char*, 9> captionBySource;
};

// A caption's place in the array is its source number minus 3, so Velo at index 1 is source 4 on
// the Zarnel8, and at index 2 it is source 5 on the Ostral8. The order of X+ and X- differs
// between models too, so a row can't be copied from its neighbour.
const DepthCase depthCases[] = {
    { "Zarnel8", &Depths::zarnel, 24, { "Note", "Velo", "Expr", "AftT", "X-", "X+", "Y-", "Y+", "" } },
    { "Ostral8", &Depths::ostral, 25, { "", "Note", "Velo", "Expr", "AftT", "X+", "X-", "Y+", "Y-" } },
    { "Ostral5", &Depths::ostral5, 26, { "Note", "Velo", "Z", "AftT", "X+", "X-", "Y+", "Y-", "" } },
};

// GoogleTest finds this by argument-dependent lookup and prints the model's name when a case
// fails, so it has to stay in the namespace of DepthCase.
void PrintTo (const DepthCase& c, std::ostream* out) { *out << c.name; }

class DepthPanelTest : public ::testing::TestWithParam<DepthCase>
{
protected:
    // Searches by the text the user sees, so a knob bound to the wrong source is caught by its
    // caption. Null when no knob carries the caption.
    ZarnelRotarySlider* knobCaptioned (const juce::String& caption)
    {
        for (auto& k : depthKnobs (panel))
            if (k.getNameLabel().getText() == caption)
                return &k;
        return nullptr;
    }

    // The value MSB is the source number and the value LSB the depth byte. With withLsb false the
    // series has no depth byte, as from a sender that uses seven-bit values.
    void receive (int valueMsb, int valueLsb, bool withLsb = true, int channel = 1)
    {
        for (const auto& m : nrpnSeries (32, 12, valueMsb, valueLsb, withLsb, channel))
            feed (panel, m);
    }

    // Takes a snapshot of the knobs as text, so that one comparison before and after covers the
    // whole panel.
    juce::StringArray depthsShown()
    {
        juce::StringArray values;
        for (auto& k : depthKnobs (panel))
            values.add (juce::String ((int) k.getValue()));
        return values;
    }

    // The link is declared before the panel because the panel's constructor takes it; members are
    // built in this order and destroyed in reverse.
    RecordingTabLink link{ GetParam().model };
    TwinSynthDepthPanel panel{ link, 0, *GetParam().spec };
    PanelFeed feed;
};

TEST_P (DepthPanelTest, eachKnobSendsItsSourceNumberAndTheDepthOffsetBy63)
{
    const auto& captions = GetParam().captionBySource;
    for (int source = 3; source <= 11; ++source)
    {
        auto* k = knobCaptioned (captions[(size_t) source - 3]);
        // An empty caption means the model has no such source: 11 on the Zarnel8 and Ostral5, 3 on
        // the Ostral8.
        if (*captions[(size_t) source - 3] == 0)
            continue;
        ASSERT_NE (k, nullptr) << captions[(size_t) source - 3];

        const auto sourceHex = juce::String::toHexString (source).paddedLeft ('0', 2).toUpperCase();
        k->setValue (-63, juce::sendNotificationSync);
        // The order matters as much as the bytes: NRPN MSB 32 (20), NRPN LSB 12 (0C), the depth in
        // controller 38, and last the source in controller 6, which completes the series. Depth
        // -63 plus 63 gives byte 00.
        EXPECT_EQ (takeSent (link), lines ({ "8000: B1 63 20", "8000: B1 62 0C", "8000: B1 26 00", "8000: B1 06 " + sourceHex }));
        k->setValue (GetParam().spec->maximum, juce::sendNotificationSync);
        // Entry 2 is the depth byte. A maximum of 64 goes out as 64 + 63 = 127 (7F); the other
        // expected byte, 7E, is 126 and stands for a maximum of 63.
        EXPECT_EQ (takeSent (link)[2], GetParam().spec->maximum == 64 ? "8000: B1 26 7F" : "8000: B1 26 7E");
    }
}

TEST_P (DepthPanelTest, anInstrumentNrpnSetsTheKnobOfTheSourceItNamesWithoutSending)
{
    const auto& captions = GetParam().captionBySource;
    for (int source = 3; source <= 11; ++source)
    {
        if (*captions[(size_t) source - 3] == 0)
            continue;
        receive (source, 70, true, 1 + source); // any channel
        // 70 - 63 = 7. The channel runs from 4 to 12 over the loop, which shows that the panel
        // doesn't filter by it.
        EXPECT_EQ ((int) knobCaptioned (captions[(size_t) source - 3])->getValue(), 7) << source;
    }

    // The top byte lands on the knob's top, 0 on its bottom.
    receive (GetParam().spec->sourceNumbers[velocity], 127);
    // 127 - 63 is 64, so a knob whose maximum is 63 has to limit the value to its own top.
    EXPECT_EQ ((int) depthKnob (panel, velocity).getValue(), GetParam().spec->maximum);
    receive (GetParam().spec->sourceNumbers[velocity], 0);
    EXPECT_EQ ((int) depthKnob (panel, velocity).getValue(), -63);
    EXPECT_TRUE (link.sent.empty());
}

TEST_P (DepthPanelTest, sourcesOfNoKnobSevenBitValuesAndLoneControllersChangeNothing)
{
    const auto before = depthsShown();
    // 2 and 12 lie just outside the source numbers 3 to 11.
    receive (2, 100);
    receive (12, 100);
    receive (GetParam().spec->sourceNumbers[note], 100, false); // no value LSB
    feed (panel, cc (38, 100));
    feed (panel, juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100));
    EXPECT_EQ (depthsShown(), before);

    // A value LSB after a completed series is kept for the next value MSB.
    receive (GetParam().spec->sourceNumbers[note], 70);
    // Nothing moves yet: the knob stays at 70 - 63 = 7 until controller 6 arrives.
    feed (panel, cc (38, 73));
    EXPECT_EQ ((int) depthKnob (panel, note).getValue(), 7);
    // The NRPN number is still selected, so this lone value MSB pairs with the stored 73 and gives
    // 73 - 63 = 10.
    feed (panel, cc (6, GetParam().spec->sourceNumbers[note]));
    EXPECT_EQ ((int) depthKnob (panel, note).getValue(), 10);
    EXPECT_TRUE (link.sent.empty());
}

TEST_P (DepthPanelTest, theWideArrangementReadsVeloAftTNoteExprThenXPlusXMinusYPlusYMinus)
{
    panel.setBounds (0, 0, 800, 100);
    juce::Array<ZarnelRotarySlider*> byX;
    for (auto& k : depthKnobs (panel))
        byX.add (&k);
    // Sorting by x makes the check read the order on screen, not the order in which the knobs are
    // stored.
    std::sort (byX.begin(), byX.end(), [] (auto* a, auto* b) { return a->getX() < b->getX(); });
    juce::StringArray order;
    for (auto* k : byX)
        order.add (k->getNameLabel().getText());
    EXPECT_EQ (order.joinIntoString (" "), juce::String ("Velo AftT Note ") + GetParam().spec->expressionCaption + " X+ X- Y+ Y-");
}

TEST_P (DepthPanelTest, everySourceTheUserTurnsIsTheHostsParameterOfThatSourceAndComesBackToItsKnob)
{
    // Gives "Z8", "O8" and "O5", the prefixes of the host's parameter names.
    const auto prefix = juce::String::charToString (GetParam().name[0]) + juce::String (GetParam().name).getLastCharacters (1);
    for (auto& knob : depthKnobs (panel))
    {
        const auto caption = knob.getNameLabel().getText();
        knob.setValue (20, juce::sendNotificationSync);
        // A fatal check, because the next line reads entries 2 and 3 of the record.
        ASSERT_EQ (link.sent.size(), 4u) << caption;
        // Entry 3 carries the source and entry 2 the depth byte, here 20 + 63 = 83.
        const int source = link.sent[3].message.getControllerValue(), depth = link.sent[2].message.getControllerValue();
        link.sent.clear();

        // The tab's send path moves the host parameter named after the knob's source ...
        const auto decoded = NrpnMap::decode (NrpnMap::tabSendIn, GetParam().model, 32, 12, source, depth);
        ASSERT_TRUE (decoded.has_value()) << caption;
        const auto* row = findHostParameter (GetParam().model, HostParameterInfo::nrpn, decoded->number);
        ASSERT_NE (row, nullptr) << caption;
        // For the Velo knob of the Zarnel8 this is "Z8 Mod Velo Depth".
        EXPECT_EQ (row->name, prefix + " Mod " + caption + " Depth");

        // ... which the host and a patch dump address by the same source, and the instrument's
        // echo of it moves again.
        for (auto use : { NrpnMap::hostBuilder, NrpnMap::patchConversion })
        {
            const auto address = NrpnMap::addressFor (use, GetParam().model, decoded->number, depth);
            ASSERT_TRUE (address.has_value()) << caption;
            EXPECT_EQ (address->dataMsb, source) << caption;
        }
        const auto echo = NrpnMap::decode (NrpnMap::portWrapperIn, GetParam().model, 32, 12, source, depth);
        ASSERT_TRUE (echo.has_value()) << caption;
        EXPECT_EQ (echo->number, decoded->number) << caption;

        // Moved away silently, so that the 20 read below can come only from the received series,
        // and the final check of an empty record still holds.
        knob.setValue (0, juce::dontSendNotification);
        receive (source, depth);
        EXPECT_EQ ((int) knob.getValue(), 20) << caption;
    }
    EXPECT_TRUE (link.sent.empty());
}

INSTANTIATE_TEST_SUITE_P (AllModels, DepthPanelTest, ::testing::ValuesIn (depthCases),
                          [] (const auto& info) { return std::string (info.param.name); });

TEST (DepthPanelLayout, theZarnelWideKnobsShareTheStripUnderTheTitle)
{
    RecordingTabLink link (24);
    TwinSynthDepthPanel panel (link, 0, Depths::zarnel);
    panel.setBounds (0, 0, 800, 100);
    EXPECT_EQ (control<juce::Label> (panel, "Title").getBounds(), juce::Rectangle<int> (0, 0, 800, 25));
    // Eight knobs share 800 pixels at 100 each, and the 25 pixel title leaves 75 of the height.
    // Checking the first and the last knob pins both ends of the strip.
    EXPECT_EQ (depthKnob (panel, velocity).getBounds(), juce::Rectangle<int> (0, 25, 100, 75));
    EXPECT_EQ (depthKnob (panel, yMinus).getBounds(), juce::Rectangle<int> (700, 25, 100, 75));
}
} // namespace
} // namespace korvane::test
