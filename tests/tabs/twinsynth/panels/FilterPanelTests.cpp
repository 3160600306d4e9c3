// The filter panels of the Zarnel8, Ostral8 and Ostral5, each on a recording tab link: the bytes
// of every control, the instrument's values shown without an echo, the firmware gates, and the
// picture's mouse edits.

#include "support/RecordingTabLink.h"
#include "tabs/twinsynth/NamedControls.h"
#include "support/SyntheticMouse.h"
#include "support/TestSupport.h"
#include "support/sim/SimulatedInstrument.h"
#include "tabs/ostral5/Ostral5FilterSection.h"
#include "tabs/ostral8/OstralFilterSection.h"
#include "tabs/zarnel8/ZarnelFilterSection.h"
#include "ui/shell/WexenAppLayoutHelper.h"
#include "ui/tkx/OstralRotarySlider.h"
#include "ui/tkx/OstralTextSlider.h"
#include "ui/tkx/TKX_Filter_Drawer.h"

#include <gtest/gtest.h>

namespace korvane::test
{
namespace
{
namespace F = FilterPanelModel;

/** One model's filter panel, seen through its roles, whatever its widgets. */
struct FilterUnderTest
{
    // Builds the section for the model code and looks up its controls once, so the tests can
    // address them by role. Codes other than 24 and 25 get the Ostral5 section.
    explicit FilterUnderTest (int model) : link (model)
    {
        std::unique_ptr<TreeFilterPanel> t;
        if (model == 24)
            t = std::make_unique<ZarnelFilterSection> (link, 0);
        else if (model == 25)
            t = std::make_unique<OstralFilterSection> (link, 0);
        else
            t = std::make_unique<Ostral5FilterSection> (link, 0);
        // The raw pointers are taken while the section still has its tree type. Moving the
        // unique_ptr below hands over ownership without moving the object, so they stay valid as
        // long as the panel does.
        tree = t.get();
        // Null for the two Ostral models; the tests use this as the switch for checks on the
        // Zarnel8's graph.
        zarnel = dynamic_cast<ZarnelFilterSection*> (tree);
        // Each control is named by its node; a model without the scaling has none.
        using T = TreeFilterPanel;
        for (auto [r, node] : { std::pair{ F::cutoff, T::cutoffNode }, { F::resonance, T::resonanceNode }, { F::morph, T::morphNode }, { F::type, T::typeNode }, { F::scaling, T::scalingNode } })
            roles[(size_t) r] = findOptionalControl<juce::Slider> (*t, node);
        picture = &control<juce::Component> (*t, "Filter Graph");
        if (zarnel != nullptr)
            graph = &control<ZarnelFilterGraph> (*zarnel, "Filter Graph");
        panel = std::move (t);
        // Gives the controls real bounds, which the layout and mouse tests measure against.
        panel->setSize (400, 400);
        panel->resized();
    }

    juce::Slider* role (F::Role r) const { return roles[(size_t) r]; }
    int value (F::Role r) const { return (int) role (r)->getValue(); }

    // The models use two unrelated text slider classes, so both are tried. Valid only for roles
    // held by a text slider, as type and scaling are here; a plain knob would fail both casts.
    juce::String shownText (F::Role r) const
    {
        if (auto* s = dynamic_cast<ZarnelTextSlider*> (role (r)))
            return s->getValueLabel().getText();
        return dynamic_cast<OstralTextSlider*> (role (r))->getValueLabel().getText();
    }

    /** The instrument's message as the tab hands it over, then the bound controls' async updates. */
    void receive (const juce::MidiMessage& m)
    {
        // Passes the message's true length, since the panel takes it as a separate argument.
        panel->handleIncomingMidiMessage (m, m.getRawDataSize());
        pumpFor (20);
    }

    // Prints the sender code in decimal and the bytes without spaces, as in "8: B02264". It leaves
    // the record as it is, so a test that wants the next messages alone has to clear the link
    // first.
    juce::StringArray sent() const
    {
        juce::StringArray hex;
        for (const auto& s : link.sent)
            hex.add (juce::String (s.senderCode) + ": " + toHex (s.message).removeCharacters (" "));
        return hex;
    }

    // Declared before the panel, which is built with it, and therefore destroyed after it.
    RecordingTabLink link;
    std::unique_ptr<TwinSynthPanel> panel;
    ZarnelFilterSection* zarnel = nullptr;
    TreeFilterPanel* tree = nullptr;
    std::array<juce::Slider*, F::numRoles> roles{};
    juce::Component* picture = nullptr;
    /** The Zarnel8's own graph. */
    ZarnelFilterGraph* graph = nullptr;
};

struct FilterModel
{
    int code;
    const char* name;
    bool hasScaling;
    // The status byte of the scaling's NRPN: channel 2 on the Zarnel8, channel 1 on the Ostral8,
    // and empty where there is no scaling to send.
    const char* nrpnStatus;
};
const FilterModel filterModels[] = { { 24, "Zarnel8", true, "B1" }, { 25, "Ostral8", true, "B0" }, { 26, "Ostral5", false, "" } };

class FilterPanelTest : public ::testing::TestWithParam<FilterModel>
{
protected:
    // The layout flag belongs to a shared helper and outlives the test. Resetting it here also
    // covers a test that ends early; otherwise the next panel would be built in the compact
    // layout.
    ~FilterPanelTest() override { WexenAppLayoutHelper::getInstance()->compactLayout = false; }
    FilterUnderTest f{ GetParam().code };
};
} // namespace

TEST_P (FilterPanelTest, everyControlSendsItsOwnMessageUnderTheFiltersSenderCode)
{
    struct Case
    {
        F::Role role;
        int value;
        juce::StringArray bytes;
    };
    const juce::String st = GetParam().nrpnStatus;
    // The middle byte is the controller: 22 is 34 for cutoff, 23 is 35 for resonance, 21 is 33 for
    // morph and 2A is 42 for type. The last byte is the value, so 100 appears as 64.
    std::vector<Case> cases{
        { F::cutoff, 100, { "8: B02264" } },
        { F::resonance, 5, { "8: B02305" } },
        { F::morph, 127, { "8: B0217F" } },
        { F::type, 3, { "8: B02A03" } },
    };
    // Scaling has no plain controller to send. It goes out as NRPN 36/11 (24, 0B) with the value
    // in controller 38 and a zero in controller 6. The order is part of the check.
    if (GetParam().hasScaling)
        cases.push_back ({ F::scaling, 2, { "8: " + st + "6324", "8: " + st + "620B", "8: " + st + "2602", "8: " + st + "0600" } });

    for (const auto& c : cases)
    {
        // Drops what the previous control sent, so the comparison sees one control's messages.
        f.link.clear();
        f.role (c.role)->setValue (c.value, juce::sendNotificationSync);
        pumpFor (5);
        EXPECT_EQ (f.sent(), c.bytes) << "role " << (int) c.role;
    }
}

TEST_P (FilterPanelTest, theInstrumentsValuesSetTheControlsOnAnyChannelAndNothingGoesBack)
{
    // Channels 7, 1 and 16 stand for the whole range.
    f.receive (juce::MidiMessage::controllerEvent (7, 34, 100));
    f.receive (juce::MidiMessage::controllerEvent (1, 35, 5));
    f.receive (juce::MidiMessage::controllerEvent (16, 33, 64));
    f.receive (juce::MidiMessage::controllerEvent (1, 42, 2));
    // 197 doesn't fit a seven-bit controller number, so this message is put together from raw
    // bytes instead of with controllerEvent.
    if (GetParam().hasScaling)
        f.receive (juce::MidiMessage (0xb0, 197, 1));

    // None of these is the panel's.
    f.receive (juce::MidiMessage::noteOn (1, 34, (juce::uint8) 99));
    f.receive (juce::MidiMessage::controllerEvent (1, 7, 90));
    // 36 is the neighbour of the bound controllers 33 to 35, which catches a range that reaches
    // one too far.
    f.receive (juce::MidiMessage::controllerEvent (1, 36, 90));
    f.receive (SimulatedInstrument::makerSysEx (GetParam().code, { 0x02, 34, 1 }));

    // Had the note 34 or the SysEx been read as the cutoff, this would be 99 or 1.
    EXPECT_EQ (f.value (F::cutoff), 100);
    EXPECT_EQ (f.value (F::resonance), 5);
    EXPECT_EQ (f.value (F::morph), 64);
    EXPECT_EQ (f.value (F::type), 2);
    EXPECT_EQ (f.shownText (F::type), GetParam().code == 24 ? "Classic" : "Balanced HP");
    if (GetParam().hasScaling)
    {
        EXPECT_EQ (f.shownText (F::scaling), "Relative");
    }
    EXPECT_TRUE (f.link.sent.empty()) << f.sent().joinIntoString (" | ");

    if (f.zarnel != nullptr)
    {
        // The graph draws from the knobs' new values; a value the knob holds already changes nothing.
        EXPECT_EQ (f.graph->getCutoff(), 100);
        EXPECT_EQ (f.graph->getResonance(), 5);
        EXPECT_EQ (f.graph->getMorph(), 64);
        // Plants a cutoff of -1 in the graph alone, while the knob stays at 100. The repeated 100
        // is no change for the knob, so the graph isn't refreshed and the -1 survives as proof.
        f.graph->setValues (-1, 5, 64);
        f.receive (juce::MidiMessage::controllerEvent (1, 34, 100));
        EXPECT_EQ (f.graph->getCutoff(), -1);
    }
}

TEST_P (FilterPanelTest, aFreshPanelShowsTheFirstTypeAndOffersTheOldFirmwaresFourTypes)
{
    EXPECT_EQ (f.value (F::type), 0);
    // Types count from 0, so a maximum of 3 means four types.
    EXPECT_EQ (f.role (F::type)->getMaximum(), 3.0);
    EXPECT_EQ (f.shownText (F::type), GetParam().code == 24 ? "Standard" : "Reso LP");
    if (GetParam().hasScaling)
    {
        // Before a version is set the scaling selector is visible, although the types are already
        // limited to four. A version below the gate, or an empty one, hides it.
        EXPECT_TRUE (f.role (F::scaling)->isVisible());
        EXPECT_EQ (f.shownText (F::scaling), "Legacy");
    }
    EXPECT_TRUE (f.link.sent.empty());
}

TEST_P (FilterPanelTest, aTypeAboveTheRangeIsShownClampedSentNeverAndShownAgainOnceTheFirmwareAllowsIt)
{
    const int code = GetParam().code;
    // Each value lies above 3, the top of the range a new panel offers.
    const int wanted = code == 24 ? 6 : code == 25 ? 27
                                                   : 5;
    f.receive (juce::MidiMessage::controllerEvent (1, 42, wanted));
    // The slider shows its top, but the panel has to remember the wanted type, which the version
    // change below brings back.
    EXPECT_EQ (f.value (F::type), 3);
    EXPECT_TRUE (f.link.sent.empty()) << f.sent().joinIntoString (" | ");

    if (code == 26)
        return; // every Ostral5 firmware offers four types

    // Picks a version just above and one just below the model's gate.
    const juce::String newer = code == 24 ? "3.1" : "2.0", older = code == 24 ? "2.9" : "1.9";
    f.panel->setVersion (newer);
    pumpFor (20);
    EXPECT_EQ (f.value (F::type), wanted);
    EXPECT_EQ (f.shownText (F::type), "Ladder Phaser");

    f.panel->setVersion (older);
    pumpFor (20);
    // Going back to old firmware limits the display again without forgetting the wanted type: the
    // next step up restores it, with no new message from the instrument.
    EXPECT_EQ (f.value (F::type), 3);
    EXPECT_EQ (f.shownText (F::type), code == 24 ? "Classic Notch" : "Balanced Phase");

    f.panel->setVersion (newer);
    pumpFor (20);
    EXPECT_EQ (f.value (F::type), wanted);
    // Covers the whole sequence. Sending the limited value would overwrite the type that the
    // instrument really has.
    EXPECT_TRUE (f.link.sent.empty()) << f.sent().joinIntoString (" | ");

    if (f.zarnel != nullptr)
    {
        // Type 6 shares curve 3, so the graph's number isn't the type's number.
        EXPECT_EQ (f.graph->getFilterType(), 3) << "Ladder Phaser's curve";
    }
}

TEST_P (FilterPanelTest, theFirmwareGatesOpenTypesAndScalingAtTheirVersions)
{
    struct Case
    {
        const char* version;
        int numTypes;
        bool scaling;
    };
    std::vector<Case> cases;
    // Two separate gates: the types open at 3 and the scaling at 3.1, so "3.0.5" has eight types
    // and no scaling. An empty version counts as old.
    if (GetParam().code == 24)
        cases = { { "2.9", 4, false }, { "3", 8, false }, { "3.0.5", 8, false }, { "3.1", 8, true }, { "3.10", 8, true }, { "", 4, false } };
    else if (GetParam().code == 25)
        cases = { { "1.9", 4, false }, { "2", 31, true }, { "2.0.1", 31, true }, { "10.0", 31, true }, { "Error: timeout", 4, false } };
    else
        cases = { { "0.1", 4, false }, { "9.9", 4, false } };

    for (const auto& c : cases)
    {
        f.panel->setVersion (c.version);
        // The maximum is the last index, so one more gives the number of types.
        EXPECT_EQ ((int) f.role (F::type)->getMaximum() + 1, c.numTypes) << c.version;
        if (GetParam().hasScaling)
        {
            EXPECT_EQ (f.role (F::scaling)->isVisible(), c.scaling) << c.version;
        }
    }
    EXPECT_TRUE (f.link.sent.empty());
}

TEST_P (FilterPanelTest, theWideLayoutGivesTheCutoffTheScalingSelectorsRoomWhenItIsHidden)
{
    if (! GetParam().hasScaling)
        return;

    const auto& model = GetParam().code == 24 ? F::zarnel8 : F::ostral8;
    // Above the gates of both models, so the scaling selector takes part in the layout.
    f.panel->setVersion ("9.9");
    const auto withScaling = f.role (F::cutoff)->getBounds();
    EXPECT_FALSE (f.role (F::scaling)->getBounds().isEmpty());

    // On the Zarnel8 this version keeps the eight types and drops only the scaling.
    f.panel->setVersion (GetParam().code == 24 ? "3.0.5" : "1.9");
    const auto without = f.role (F::cutoff)->getBounds();
    // The cutoff knob grows and also starts higher, so the freed rows lie above it.
    EXPECT_GT (without.getHeight(), withScaling.getHeight());
    EXPECT_LT (without.getY(), withScaling.getY());
    EXPECT_EQ (model.wideWithoutScaling[F::cutoff].rowSpan, 22);

    // The compact grid has no cell for it: it is out of sight, not on top of the knobs.
    f.panel->setVersion ("9.9");
    WexenAppLayoutHelper::getInstance()->compactLayout = true;
    // Lays the panel out again so that the changed flag takes effect.
    f.panel->resized();
    EXPECT_TRUE (f.role (F::scaling)->isVisible());
    // The selector is still visible as far as its flag goes; empty bounds are what keep it off the
    // screen.
    EXPECT_TRUE (f.role (F::scaling)->getBounds().isEmpty());
}

TEST_P (FilterPanelTest, theCompactTitleReadsFilterAndKeepsItInTheWideLayout)
{
    auto& title = control<juce::Label> (*f.panel, "Title");
    // The wide layout of a new panel, before the compact one has run.
    EXPECT_EQ (title.getText(), "Filt");
    WexenAppLayoutHelper::getInstance()->compactLayout = true;
    f.panel->resized();
    EXPECT_EQ (title.getText(), "Filter");
    WexenAppLayoutHelper::getInstance()->compactLayout = false;
    f.panel->resized();
    // Only the Zarnel8 goes back to the short title; the Ostral models keep the text that the
    // compact layout set.
    EXPECT_EQ (title.getText(), GetParam().code == 24 ? "Filt" : "Filter");
}

INSTANTIATE_TEST_SUITE_P (Models, FilterPanelTest, ::testing::ValuesIn (filterModels),
                          [] (const auto& info) { return std::string (info.param.name); });

//==============================================================================
TEST (ZarnelFilterPanel, eachTypeDrawsItsCurveAndTheGraphsWheelSendsTheMorph)
{
    FilterUnderTest f (24);
    // Opens all eight types; without it the slider would stop at type 3.
    f.panel->setVersion ("3.1");
    for (int type = 0; type < 8; ++type)
    {
        f.role (F::type)->setValue (type, juce::sendNotificationSync);
        // The table maps a type to a curve, and several types may share one: type 5 draws curve 4
        // and type 7 draws curve 5, as checked below.
        EXPECT_EQ (f.graph->getFilterType(), F::zarnelCurveKinds[type]) << type;
    }
    EXPECT_EQ (F::zarnelCurveKinds[5], 4);
    EXPECT_EQ (F::zarnelCurveKinds[7], 5);

    // Removes the type messages of the loop, so that the wheel's message stands alone.
    f.link.clear();
    SyntheticMouse (*f.graph).wheel (20.0f, 20.0f, 0.0f, 0.5f);
    pumpFor (20);
    EXPECT_EQ (f.sent(), (juce::StringArray{ "8: B02101" }));
}

TEST (ZarnelFilterPanel, aDiagonalDragOnTheGraphSendsCutoffThenResonanceWithTheFiltersSenderCode)
{
    FilterUnderTest f (24);
    auto& graph = *f.graph;
    // Fixes the size, because the coordinates below are mapped to values by the graph's area.
    graph.setBounds (0, 0, 260, 100);

    SyntheticMouse mouse (graph);
    mouse.press (2.0f, 60.0f);
    EXPECT_TRUE (f.link.sent.empty()) << "the press maps onto the values the knobs hold";
    // From the press at value 0 on both axes, 129 pixels to the right make a cutoff of 64 and 32
    // pixels up a resonance of 64, both 40 in hex.
    mouse.drag (131.0f, 28.0f);
    mouse.release();
    pumpFor (20);

    EXPECT_EQ (f.sent(), (juce::StringArray{ "8: B02240", "8: B02340" }));
    EXPECT_EQ (f.value (F::cutoff), 64);
    EXPECT_EQ (f.value (F::resonance), 64);
    EXPECT_EQ (control<ZarnelRotarySlider> (*f.zarnel, "Cutoff").getValueLabel().getText(), "64");
    EXPECT_EQ (graph.getCutoff(), 64);
    EXPECT_EQ (graph.getResonance(), 64);

    // Only what changes goes out: here the resonance alone.
    f.link.clear();
    // The x is unchanged, so the cutoff stays at 64, while y 60 takes the resonance back to 0.
    mouse.press (131.0f, 60.0f);
    mouse.release();
    pumpFor (20);
    EXPECT_EQ (f.sent(), (juce::StringArray{ "8: B02300" }));
}

TEST (OstralFilterPanel, theThirdKnobIsADriveForTheLadderTypes)
{
    FilterUnderTest f (25);
    // Opens the full list of types; below this version 5 and 6 would both be limited to 3.
    f.panel->setVersion ("2.0");
    // Held by reference, so each check reads the label's current text.
    auto& label = control<OstralRotarySlider> (*f.panel, "Morph").getNameLabel();
    EXPECT_EQ (label.getText(), "Morph");

    f.role (F::type)->setValue (6, juce::sendNotificationSync);
    EXPECT_EQ (label.getText(), "Drive");
    f.role (F::type)->setValue (5, juce::sendNotificationSync);
    EXPECT_EQ (label.getText(), "Morph");
    // Changing the caption must not send the morph value: the record holds the two type messages
    // and nothing more.
    EXPECT_EQ (f.sent(), (juce::StringArray{ "8: B02A06", "8: B02A05" }));

    f.link.clear();
    // The same caption change reached from the instrument's side, this time with nothing sent.
    f.receive (juce::MidiMessage::controllerEvent (1, 42, 27));
    EXPECT_EQ (label.getText(), "Drive");
    EXPECT_TRUE (f.link.sent.empty());
}

TEST (Ostral5FilterPanel, aClickOnTheDrawerSendsCutoffAndResonanceOnceAndTheTypeSetsItsShape)
{
    FilterUnderTest f (26);
    // A cast to a reference throws if the picture is another class, so the test can't go on with a
    // null drawer.
    auto& drawer = dynamic_cast<TKX_Filter_Drawer&> (*f.picture);
    EXPECT_EQ (drawer.getPoints().size(), 3);

    SyntheticMouse mouse (drawer);
    // The top left corner is cutoff 0 and resonance 127, and both values are new to the knobs, so
    // both go out, cutoff first.
    mouse.click (0.0f, 0.0f);
    pumpFor (20);
    EXPECT_EQ (f.sent(), (juce::StringArray{ "8: B02200", "8: B0237F" }));
    EXPECT_EQ (f.value (F::cutoff), 0);
    EXPECT_EQ (f.value (F::resonance), 127);

    f.link.clear();
    // The knobs already hold these values, so the same click again must stay silent.
    mouse.click (0.0f, 0.0f);
    pumpFor (20);
    EXPECT_TRUE (f.link.sent.empty()) << f.sent().joinIntoString (" | ");

    // One pixel above the height is the last row inside the drawer, where the resonance reaches 0.
    mouse.click (0.0f, (float) drawer.getHeight() - 1.0f);
    pumpFor (20);
    EXPECT_EQ (f.value (F::resonance), 0);

    // Pairs of type and number of points in the drawn shape. Type 0 comes last to show that the
    // shape shrinks back from five points to three.
    for (auto [type, points] : { std::pair{ 1, 3 }, { 2, 4 }, { 3, 5 }, { 0, 3 } })
    {
        f.receive (juce::MidiMessage::controllerEvent (1, 42, type));
        EXPECT_EQ (drawer.getPoints().size(), points) << type;
    }
}
} // namespace korvane::test
