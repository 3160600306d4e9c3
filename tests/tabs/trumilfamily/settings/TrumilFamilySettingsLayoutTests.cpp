// The settings pages of the Trumil and the WS2 built offscreen with a recording tab: the texts a
// layout chooses, where each layout puts the rows, which rows each page shows, and pictures of
// every page in both layouts (build-tests/snapshots/tabs/<model>-settings-<layout>-<page>.png).

#include "tabs/trumilfamily/TrumilFamilyTabTestSupport.h"
#include "tabs/trumilfamily/settings/SettingsPageControls.h"
#include "tabs/trumilfamily/settings/TrumilSettingsSection.h"
#include "tabs/trumilfamily/settings/WexenSynth2SettingsSection.h"
#include "ui/shell/lookandfeel/TrumilLookAndFeel.h"
#include "ui/shell/lookandfeel/WexenSynth2LookAndFeel.h"
#include "ui/widgets/WidgetTestSupport.h"

namespace korvane::test
{
namespace
{
using namespace TrumilFamily;

// Fixture that builds one settings page at a time without a window. The page talks to two
// recorders instead of the processor and device, and takes its arrangement from the compactLayout
// flag of the shared layout helper. A test calls build(), reads positions, texts and visibility
// from the returned page, and may then flip the flag and call resized() to move the same page to
// the other arrangement. A reference from build() ends with the next build(), which destroys the
// page before it.
class SettingsPageLayout : public ::testing::Test
{
protected:
    // The flag lives in a singleton that outlasts the test, so it is put back to wide here;
    // otherwise a compact test would change what the next one in the process starts from. The page
    // lets go of its look and feel before the members are destroyed.
    ~SettingsPageLayout() override
    {
        if (page != nullptr)
            page->setLookAndFeel (nullptr);
        layout().compactLayout = false;
    }

    static WexenAppLayoutHelper& layout() { return *WexenAppLayoutHelper::getInstance(); }

    /** Builds the page under the layout flag, then gives it its size. */
    template <typename Page>
    Page& build (bool compact, int width, int height)
    {
        // The flag has to be set before the page is constructed, because the Trumil page picks its
        // texts in the constructor and does not change them later.
        layout().compactLayout = compact;
        // 120 and 104 are the model codes of the Trumil and the WS2, the same ones the tests pass
        // to makerSysEx.
        link = std::make_unique<RecordingTabLink> (std::is_same_v<Page, TrumilSettingsSection> ? 120 : 104);
        const PageContext context{ { *link, -1, layout(), nullptr },
                                   std::is_same_v<Page, TrumilSettingsSection> ? trumilModel() : ws2Model(),
                                   pageLink };
        // The page being replaced still points at one of the fixture's look and feels, so it is
        // detached before the assignment below destroys it.
        if (page != nullptr)
            page->setLookAndFeel (nullptr);
        auto built = std::make_unique<Page> (context);
        // The reference is taken with its concrete type before ownership moves to the base class
        // pointer. The move does not relocate the object, so the reference stays good until the
        // next build().
        auto& result = *built;
        page = std::move (built);
        // The tab's own style, which the page inherits in the window.
        if (std::is_same_v<Page, TrumilSettingsSection>)
            page->setLookAndFeel (&lookAndFeel);
        else
            page->setLookAndFeel (&ws2LookAndFeel);
        // The size comes last, so the layout runs with the style already in place. JUCE calls
        // resized() only when the size really changes, so a 0 by 0 page gets no such call from
        // here.
        page->setBounds (0, 0, width, height);
        return result;
    }

    // Pixel bounds of a run of square grid cells, one row high, with row and column counted from
    // 0. For example cells (2, 1, 2, 100) is x 100, y 200, width 200, height 100.
    static juce::Rectangle<int> cells (int row, int column, int columnSpan, int cell)
    {
        return { column * cell, row * cell, columnSpan * cell, cell };
    }

    // Draws the page at one pixel per unit, without a window. The test only requires that the file
    // was saved; the image is not compared with a reference here.
    void snapshot (const juce::String& name)
    {
        const auto image = page->createComponentSnapshot (page->getLocalBounds(), true, 1.0f);
        const auto file = snapshotFolder ("tabs").getChildFile (name + ".png");
        EXPECT_TRUE (savePng (image, file)) << file.getFullPathName();
    }

    // Declared first so that JUCE is running before the look and feels and pages are made, and is
    // shut down after they are gone.
    juce::ScopedJuceInitialiser_GUI gui;
    TrumilLookAndFeel lookAndFeel;
    WexenSynth2LookAndFeel ws2LookAndFeel;
    std::unique_ptr<RecordingTabLink> link;
    // Kept across build() calls and never cleared, so an empty list covers everything since the
    // start of the test, not just the latest page.
    RecordingPageLink pageLink;
    // Declared last so that it is destroyed first, while the links and look and feels it uses
    // still exist.
    std::unique_ptr<TrumilFamilySettingsPage> page;
};

juce::StringArray texts (const juce::Array<juce::TextButton*>& buttons)
{
    juce::StringArray result;
    for (auto* b : buttons)
        result.add (b->getButtonText());
    return result;
}
} // namespace

// Builds the page under each flag value and compares its texts, then flips the flag on the
// finished page to show that only the arrangement follows.
TEST_F (SettingsPageLayout, theTrumilsTextsAreChosenOnceByTheLayoutInForceAtConstruction)
{
    struct Case
    {
        // Serves both as the key for getLabel() and as the wide text; the key stays the same in
        // compact, where only the displayed text differs.
        const char* caption;
        const char* compact;
    };
    // The last two rows have the same text in both layouts, which shows that not every caption is
    // shortened.
    const Case cases[] = { { "MIDI CHANNEL", "MIDI CHAN" }, { "DIN MIDI IN FILTERS", "DIN IN FILT" }, { "METRONOME", "SEQ METRO" }, { "CLOCK SOURCE", "CLK SOURCE" }, { "MIDI-IN OCT OFFSET", "OCT OFFSET" }, { "TOUCH SENSITIVITY", "TCH SENS" }, { "MPE MASTER CHAN", "MPE MSTR CH" }, { "MIDI IN OMNI", "MIDI IN OMNI" }, { "ARP/SEQ OUT", "ARP/SEQ OUT" } };
    for (bool compact : { false, true })
    {
        auto& p = build<TrumilSettingsSection> (compact, 900, 900);
        for (const auto& c : cases)
            EXPECT_EQ (p.getLabel (c.caption)->getText(), compact ? c.compact : c.caption);
        EXPECT_EQ (control<juce::Label> (p, "Page Title").getText(), compact ? "PAGE" : "SETTINGS PAGE");
        EXPECT_EQ (control<juce::Label> (p, "Firmware Caption").getText(), compact ? "FW VERSION" : "FIRMWARE VERSION");
        EXPECT_EQ (texts (p.getButtons ("CLOCK SOURCE")).joinIntoString (","),
                   compact ? "INT,EXT,SYNC,AUTO" : "INTERNAL,EXT MIDI,SYNC IN,AUTO");
        EXPECT_EQ (control<juce::Label> (p, "Clock Value").getText(), compact ? "INT" : "INTERNAL");
        EXPECT_EQ (control<juce::Label> (p, "Firmware Version").getText(), "1.0");
        EXPECT_EQ (p.getSlider ("GLOBAL TUNING")->getValueLabel().getText(), "-63");
        // The range starts at "2", not at its lowest value "1": the first slider position stands
        // for 1, so this is position 1.
        EXPECT_EQ (p.getSlider ("PITCHBEND RANGE")->getValueLabel().getText(), "2");
        EXPECT_TRUE (pageLink.sent.empty()) << "building the page sends nothing";

        // A later change of the flag moves the rows, not the texts.
        layout().compactLayout = ! compact;
        // Changing the flag notifies nobody and the bounds stay the same, so the new layout has to
        // be requested by hand.
        p.resized();
        EXPECT_EQ (p.getLabel ("MIDI CHANNEL")->getText(), compact ? "MIDI CHAN" : "MIDI CHANNEL");
        // Only the compact layout has a third page. Its button changing visibility proves the new
        // arrangement was applied, while the label checked above kept its text.
        EXPECT_EQ (settingsPageButton (p, 2).isVisible(), ! compact);
    }
}

// Checks grid positions at sizes that give whole 100-pixel cells (900 / 9 columns, 1400 / 14 or
// 900 / 9 rows), so no rounding is involved, then follows row visibility through page changes and
// layout switches.
TEST_F (SettingsPageLayout, theTrumilsGridsPlaceEveryRowAndItsPagesShowTheirRowsOnly)
{
    // 100-pixel cells: nine columns, nine (compact) or fourteen (wide) rows, no gaps.
    auto& wide = build<TrumilSettingsSection> (false, 900, 1400);
    EXPECT_EQ (wide.getLabel ("MIDI CHANNEL")->getBounds(), cells (2, 0, 1, 100));
    EXPECT_EQ (wide.getSlider ("MIDI CHANNEL")->getBounds(), cells (2, 1, 2, 100));
    EXPECT_EQ (wide.getButtons ("MPE MODE")[1]->getBounds(), cells (2, 5, 1, 100));
    EXPECT_EQ (wide.getLabel ("MPE PB RANGE")->getBounds(), cells (3, 6, 1, 100));
    // The label takes column 0 and the buttons columns 1 to 4, so button 3 is in column 4 and the
    // value label follows in column 5.
    EXPECT_EQ (wide.getButtons ("CLOCK SOURCE")[3]->getBounds(), cells (8, 4, 1, 100));
    EXPECT_EQ (control<juce::Label> (wide, "Clock Value").getBounds(), cells (8, 5, 1, 100));
    EXPECT_EQ (wide.getButtons ("MIDI-IN OCT OFFSET")[1]->getBounds(), cells (13, 2, 1, 100));
    EXPECT_EQ (control<juce::Label> (wide, "Touch Note").getBounds(), cells (2, 5, 4, 100));
    EXPECT_EQ (control<juce::TextButton> (wide, "Firmware Notice").getBounds(), cells (1, 5, 4, 100));
    EXPECT_EQ (settingsMask (wide, 12).getBounds(), cells (8, 1, 4, 100));
    EXPECT_FALSE (settingsPageButton (wide, 2).isVisible());
    // The Trumil page has channel buttons too, but the grid uses the slider for that row.
    // isVisible() reads the component's own flag, so it works although nothing is on screen.
    for (auto* button : wide.getButtons ("MIDI CHANNEL"))
        EXPECT_FALSE (button->isVisible());

    EXPECT_TRUE (wide.getLabel ("MIDI-IN OCT OFFSET")->isVisible());
    EXPECT_FALSE (wide.getLabel ("GLOBAL TUNING")->isVisible());
    // triggerClick() only posts the click, so the message loop must run briefly before the result
    // can be checked.
    settingsPageButton (wide, 1).triggerClick();
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    EXPECT_TRUE (wide.getLabel ("GLOBAL TUNING")->isVisible());
    EXPECT_TRUE (wide.getButtons ("TOUCH SENSITIVITY")[3]->isVisible());
    EXPECT_FALSE (wide.getLabel ("MIDI-IN OCT OFFSET")->isVisible());
    EXPECT_FALSE (control<juce::Label> (wide, "Firmware Version").isVisible());
    EXPECT_TRUE (pageLink.sent.empty());

    // This destroys the wide page, so its reference must not be used from here on.
    auto& compact = build<TrumilSettingsSection> (true, 900, 900);
    // In compact the four touch buttons share columns 1 to 8, two each: button 2 starts at column
    // 1 + 2 x 2 = 5. The two routing buttons take four each, so button 1 also starts at column 5.
    EXPECT_EQ (compact.getButtons ("TOUCH SENSITIVITY")[2]->getBounds(), cells (3, 5, 2, 100));
    EXPECT_EQ (compact.getButtons ("MIDI ROUTING")[1]->getBounds(), cells (6, 5, 4, 100));
    EXPECT_EQ (control<juce::Label> (compact, "Clock Value").getBounds(), cells (8, 5, 4, 100));
    EXPECT_EQ (compact.getSlider ("PITCHBEND RANGE")->getBounds(), cells (5, 1, 8, 100));
    EXPECT_EQ (settingsPageButton (compact, 2).getBounds(), cells (0, 6, 2, 100));
    struct Shown
    {
        int page;
        const char* visible;
        const char* hidden;
    };
    // Each case names one row that belongs to the page and one that belongs to another page.
    // showPage() acts directly, so no message loop is needed between the steps.
    for (const auto& s : { Shown{ 2, "MIDI-IN OCT OFFSET", "MPE MODE" }, Shown{ 1, "ARP/SEQ OUT", "MIDI CHANNEL" },
                           Shown{ 0, "CLOCK SOURCE", "TOUCH SENSITIVITY" } })
    {
        compact.showPage (s.page);
        EXPECT_TRUE (compact.getLabel (s.visible)->isVisible()) << s.visible;
        EXPECT_FALSE (compact.getLabel (s.hidden)->isVisible()) << s.hidden;
    }

    // Going wide on page 3, which the wide layout does not have, comes back to page 1, and its
    // rows only.
    compact.showPage (2);
    // Lights the third page button without a notification, so no further page change is triggered.
    // The check after going wide then shows that the layout switch itself moves the lit state to
    // page 1.
    settingsPageButton (compact, 2).setToggleState (true, juce::dontSendNotification);
    layout().compactLayout = false;
    compact.resized();
    EXPECT_TRUE (settingsPageButton (compact, 0).getToggleState());
    // MPE MODE is on page 1 in the wide layout but on page 2 in compact, so a layout switch must
    // work out row visibility again even when the page number stays the same.
    EXPECT_TRUE (compact.getLabel ("MPE MODE")->isVisible());
    EXPECT_FALSE (compact.getLabel ("GLOBAL TUNING")->isVisible());
    // Back to compact on page 1: the rows of compact page 2 are hidden again.
    layout().compactLayout = true;
    compact.resized();
    EXPECT_FALSE (compact.getLabel ("MPE MODE")->isVisible());
    EXPECT_TRUE (compact.getLabel ("MIDI CHANNEL")->isVisible());

    // The note shows after a touch change, with its row only.
    compact.showPage (2);
    compact.getButtons ("TOUCH SENSITIVITY")[0]->triggerClick();
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    EXPECT_TRUE (control<juce::Label> (compact, "Touch Note").isVisible());
    // The note stands in row 4, directly below the touch buttons in row 3, across the same eight
    // columns.
    EXPECT_EQ (control<juce::Label> (compact, "Touch Note").getBounds(), cells (4, 1, 8, 100));
    compact.showPage (0);
    EXPECT_FALSE (control<juce::Label> (compact, "Touch Note").isVisible());
}

// The WS2 page uses rows of rounded units inside a viewport instead of the square grid. The test
// measures one page in compact, relays it as wide, then tries a size that does not divide evenly
// and an empty one.
TEST_F (SettingsPageLayout, theWs2RowsFollowTheirUnitsInBothArrangements)
{
    // Left and right edge as text. The right edge is exclusive, so neighbours without a gap share
    // a number, as in 55..109 and 109..164.
    auto x = [] (juce::Component* c) { return juce::String (c->getX()) + ".." + juce::String (c->getRight()); };

    // In compact a unit is 600 / 6 = 100 wide and a row 520 / 13 = 40 high. The content has 16
    // such rows, 640 in all, which is taller than the page and therefore scrolls.
    auto& compact = build<WexenSynth2SettingsSection> (true, 600, 520);
    EXPECT_EQ (x (&control<juce::Label> (compact, "Firmware Version")), "100..300");
    EXPECT_EQ (x (&control<juce::TextButton> (compact, "Firmware Notice")), "300..600");
    EXPECT_EQ (compact.getSlider ("MIDI CHANNEL")->getBounds(), juce::Rectangle<int> (100, 120, 500, 40));
    EXPECT_TRUE (compact.getSlider ("MIDI CHANNEL")->isVisible());
    EXPECT_FALSE (compact.getButtons ("MIDI CHANNEL")[0]->isVisible());
    const auto filters = compact.getButtons ("DIN MIDI IN FILTERS");
    // Seven buttons share 500 pixels: each is 71 wide, rounded down, and the last takes the
    // remainder. Button 6 starts at 100 + 6 x 71 = 526 and ends at 600.
    EXPECT_EQ (x (filters[0]), "100..171");
    EXPECT_EQ (x (filters[6]), "526..600");
    EXPECT_EQ (texts (filters).joinIntoString (","), "NOTE,CC,PROG,AFTT,PBD,CLK,SYSX");
    EXPECT_EQ (x (compact.getButtons ("CLOCK SOURCE")[1]), "200..300");
    EXPECT_EQ (x (&control<juce::Label> (compact, "Clock Value")), "500..600");
    EXPECT_EQ (x (compact.getSlider ("GLOBAL TUNE")), "100..300");
    EXPECT_NEAR (compact.getLabel ("GLOBAL TUNE")->getFont().getHeight(), 12.0f, 1e-4f);
    EXPECT_EQ (settingsRows (compact).getBounds(), juce::Rectangle<int> (0, 0, 600, 640));
    EXPECT_FALSE (compact.getLabel ("BREATH")->isVisible()) << "no place in the compact arrangement";
    EXPECT_FALSE (settingsMask (compact, 15).isVisible());

    layout().compactLayout = false;
    compact.resized();
    auto& wide = compact;
    // Row n, counted from 1, starts at n x 520 / 15 rounded: 34.67 gives 35, 69.33 gives 69, and
    // 13 x 34.67 gives 451.
    const int rowTops[] = { 35, 69, 104, 139, 173, 208, 243, 277, 312, 347, 381, 416, 451 };
    EXPECT_EQ (control<juce::Label> (wide, "Firmware Caption").getY(), rowTops[0]);
    EXPECT_EQ (wide.getLabel ("BREATH")->getY(), rowTops[12]);
    EXPECT_EQ (wide.getLabel ("CLOCK SOURCE")->getY(), rowTops[6]);
    const auto channels = wide.getButtons ("MIDI CHANNEL");
    // The caption is 600 / 11 = 54.5, rounded to 55. The 545 pixels left give sixteen buttons of
    // 34, and the last one is 35 wide so that the row ends at 600.
    EXPECT_EQ (x (channels[0]), "55..89");
    EXPECT_EQ (x (channels[15]), "565..600");
    EXPECT_TRUE (channels[15]->isVisible());
    EXPECT_FALSE (wide.getSlider ("MIDI CHANNEL")->isVisible());
    EXPECT_EQ (x (wide.getButtons ("DIN MIDI OUT FILTERS")[6]), "517..600");
    EXPECT_EQ (texts (wide.getButtons ("DIN MIDI OUT FILTERS"))[4], "PITCHB");
    // OMNI rounds each edge on its own (54.5, 109.1 and 163.6 give 55, 109 and 164), while LOCAL
    // on the next line repeats the rounded width of 55. The one-pixel difference is expected.
    EXPECT_EQ (x (wide.getButtons ("MIDI IN OMNI")[0]) + " " + x (wide.getButtons ("MIDI IN OMNI")[1]), "55..109 109..164");
    EXPECT_EQ (x (wide.getButtons ("MIDI LOCAL")[0]) + " " + x (wide.getButtons ("MIDI LOCAL")[1]), "55..110 110..165");
    EXPECT_EQ (x (wide.getButtons ("BREATH")[3]), "220..275");
    EXPECT_TRUE (wide.getButtons ("BREATH")[3]->isVisible());
    // Mask 15 lies behind the four BREATH buttons: 4 x 55 = 220 wide. It was hidden in compact
    // together with that row.
    EXPECT_EQ (settingsMask (wide, 15).getBounds(), juce::Rectangle<int> (55, 451, 220, 34));
    EXPECT_NEAR (wide.getLabel ("BREATH")->getFont().getHeight(), 10.2f, 1e-4f);
    EXPECT_EQ (settingsRows (wide).getBounds(), juce::Rectangle<int> (0, 0, 600, 519));

    // Halves round to the even pixel: 3 x 72.83 is 218.5, and 3 caption widths are 219.
    auto& small = build<WexenSynth2SettingsSection> (true, 437, 389);
    EXPECT_EQ (x (&control<juce::Label> (small, "Firmware Version")), "73..218");
    EXPECT_EQ (x (small.getSlider ("GLOBAL TUNE")), "73..219");
    // A row is 389 / 13 = 29.92 high and its edges are rounded, so heights vary between 30 and 29:
    // the OUT row runs from 179.5 to 209.5, which become 180 and 209.
    EXPECT_EQ (small.getLabel ("DIN MIDI IN FILTERS")->getHeight(), 30);
    EXPECT_EQ (small.getLabel ("DIN MIDI OUT FILTERS")->getBounds().getVerticalRange(), juce::Range<int> (180, 209));
    // 16 x 29.92 is 478.8, and the content height is cut down to 478, not rounded up.
    EXPECT_EQ (settingsRows (small).getHeight(), 478);

    auto& empty = build<WexenSynth2SettingsSection> (false, 0, 0);
    EXPECT_TRUE (empty.getButtons ("MIDI CHANNEL")[15]->getBounds().isEmpty());
    EXPECT_EQ (settingsRows (empty).getHeight(), 0);
}

// Calls compute() directly and expects the same positions as the page tests, then checks built
// pages against it, so that the placing and rounding stay in compute() and the pages only apply
// the result.
TEST_F (SettingsPageLayout, theLayoutIsComputedWithoutAPageAndThePageTakesItAsItIs)
{
    using namespace TrumilFamilySettingsLayout;
    // Finds a row by caption, since layout parts are addressed by row index. It returns -1 for an
    // unknown caption, the same value the calls below pass for parts that belong to no row.
    auto rowIndex = [] (const TrumilFamilySettings::Model& model, const char* caption) {
        for (int r = 0; r < model.numRows; ++r)
            if (juce::String (model.rows[r].caption) == caption)
                return r;
        return -1;
    };

    // The grid's cells without a component in sight.
    const auto& trumil = TrumilFamilySettings::trumil;
    const auto wide = compute (trumil, 900, 1400, false);
    EXPECT_EQ (wide.find (Part::rowSlider, rowIndex (trumil, "MIDI CHANNEL")), cells (2, 1, 2, 100));
    EXPECT_EQ (wide.find (Part::rowButton, rowIndex (trumil, "CLOCK SOURCE"), 3), cells (8, 4, 1, 100));
    EXPECT_EQ (wide.find (Part::mask, -1, 12), cells (8, 1, 4, 100));
    EXPECT_FALSE (wide.find (Part::pageButton, -1, 2).has_value()) << "the wide grid has two pages";
    // The grid does not scroll, so it reports no content height; the WS2 rows below report the
    // height their viewport scrolls.
    EXPECT_EQ (wide.contentHeight, 0);

    const auto& ws2 = TrumilFamilySettings::ws2;
    const auto rows = compute (ws2, 600, 520, true);
    EXPECT_EQ (rows.find (Part::rowSlider, rowIndex (ws2, "MIDI CHANNEL")), juce::Rectangle<int> (100, 120, 500, 40));
    EXPECT_FALSE (rows.find (Part::rowLabel, rowIndex (ws2, "BREATH")).has_value()) << "no place in the compact rows";
    EXPECT_EQ (rows.contentHeight, 640);
    EXPECT_NEAR (rows.fontHeight, 12.0f, 1e-4f);

    // Every part the page shows stands where the layout put it, at any size.
    for (auto [compact, w, h] : { std::tuple{ false, 913, 777 }, { true, 437, 389 } })
    {
        auto& trumilPage = build<TrumilSettingsSection> (compact, w, h);
        const auto grid = compute (trumil, w, h, compact);
        for (int i = 0; i < trumil.numMasks; ++i)
            if (const auto bounds = grid.find (Part::mask, -1, i))
            {
                EXPECT_EQ (settingsMask (trumilPage, i).getBounds(), *bounds) << i;
            }
        EXPECT_EQ (control<juce::TextButton> (trumilPage, "Firmware Notice").getBounds(), grid.find (Part::firmwareNotice));

        // Replaces the Trumil page, so its checks have to be finished before this; the computed
        // grid is a plain value and does not depend on it.
        auto& ws2Page = build<WexenSynth2SettingsSection> (compact, w, h);
        const auto layout = compute (ws2, w, h, compact);
        EXPECT_EQ (ws2Page.getButtons ("CLOCK SOURCE")[1]->getBounds(), layout.find (Part::rowButton, rowIndex (ws2, "CLOCK SOURCE"), 1));
        EXPECT_EQ (control<juce::Label> (ws2Page, "Clock Value").getBounds(), layout.find (Part::clockValue));
        EXPECT_EQ (settingsRows (ws2Page).getHeight(), layout.contentHeight);
    }
}

TEST_F (SettingsPageLayout, everyPageIsDrawnInBothLayouts)
{
    for (bool compact : { false, true })
    {
        const juce::String layoutName = compact ? "compact" : "wide";
        auto& trumil = build<TrumilSettingsSection> (compact, compact ? 540 : 1200, compact ? 620 : 700);
        // The length leaves out the F0 and F7 bytes: four header bytes and two data bytes make 6,
        // and the filter report with four data bytes makes 8. This report selects AUTO, which
        // brings the clock value into the picture.
        trumil.handleIncomingMidiMessage (SimulatedInstrument::makerSysEx (120, { 0x23, 0x03 }), 6);
        // A set bit turns a filter button off, so 05 and 0A leave a mix of lit and unlit buttons
        // to look at.
        trumil.handleIncomingMidiMessage (SimulatedInstrument::makerSysEx (120, { 0x0c, 0x00, 0x05, 0x0a }), 8);
        trumil.showFirmwareVersion ("1.12", "", false);
        for (int p = 0; p < (compact ? 3 : 2); ++p)
        {
            settingsPageButton (trumil, p).triggerClick();
            juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
            // The touch row is on the last page of either layout. Clicking one of its buttons
            // makes the note appear, so the picture includes it.
            if (p == (compact ? 2 : 1))
            {
                trumil.getButtons ("TOUCH SENSITIVITY")[1]->triggerClick();
                juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
            }
            snapshot ("Trumil-settings-" + layoutName + "-page" + juce::String (p + 1));
        }

        auto& ws2 = build<WexenSynth2SettingsSection> (compact, compact ? 540 : 1200, compact ? 620 : 700);
        ws2.handleIncomingMidiMessage (SimulatedInstrument::makerSysEx (104, { 0x23, 0x03 }), 6);
        // 1.3 is below the 1.4 that BREATH needs, so the wide picture shows those buttons
        // disabled.
        ws2.showFirmwareVersion ("1.3", "", false);
        snapshot ("WS2-settings-" + layoutName + "-top");
        if (compact)
        {
            // The full content height is more than the view can scroll; the viewport limits it to
            // the lowest position, so the second picture shows the last rows.
            control<juce::Viewport> (ws2, "Rows").setViewPosition (0, settingsRows (ws2).getHeight());
            snapshot ("WS2-settings-" + layoutName + "-bottom");
        }
    }
}
} // namespace korvane::test
