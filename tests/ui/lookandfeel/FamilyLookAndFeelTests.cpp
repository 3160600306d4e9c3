/*
 * Checks the look-and-feel families against their palettes and typefaces, and paints them to show
 * that drawing completes. The parameterised tests run once for each entry of
 * allLookAndFeelFamilies(), in a fixture that installs the global style as default before it makes
 * the family. The gallery exercises painting through real controls, while paintEveryElement calls
 * drawing functions directly. The default look-and-feel and the typeface cache belong to the whole
 * process, so a test that changes them has to put them back. The last test is not parameterised
 * and compares the families' pictures pair by pair.
 */
#include "support/ScopedDefaultLookAndFeel.h"
#include "support/TestSupport.h"
#include "ui/lookandfeel/LookAndFeelGallery.h"

#include "ui/shell/lookandfeel/FamilyPalettes.h"
#include "ui/shell/lookandfeel/FlatFamilyLookAndFeel.h"
#include "ui/shell/lookandfeel/TrumilFamilyLookAndFeel.h"
#include "ui/shell/WexenGlobalLookAndFeel.h"

#include <map>

using namespace korvane::test;
namespace lnf = korvane::lookandfeel;

namespace
{
// Members are destroyed in reverse order: the family first, then the scoped default, then the
// global style it refers to. Keep globalAsDefault below global for that reason.
class FamilyLookAndFeelTest : public ::testing::TestWithParam<LookAndFeelFamily>
{
protected:
    ScopedDefaultTextScale textScale;
    WexenGlobalLookAndFeel global;
    // Painted as the plug-in window paints: its own style is the default. The framework keeps the
    // glyphs of a drawn text for the process, so a text painted here under another default would
    // come back in a later test's picture in another face.
    ScopedDefaultLookAndFeel globalAsDefault{ global };
    std::unique_ptr<juce::LookAndFeel> lookAndFeel = GetParam().create();
};

// GoogleTest needs these suffixes to be unique and made of letters, digits or underscores, which
// limits what a family may be called.
std::string familyName (const ::testing::TestParamInfo<LookAndFeelFamily>& info) { return info.param.name; }

// Picks the expected palette by family name. A name that matches no branch ends at the Ostral
// palette, so a new family with its own colours needs a branch here.
lnf::Palette paletteOf (const std::string& name)
{
    if (name == "Wexen") return lnf::wexenPalette();
    if (name == "WexenRhythm") return lnf::wexenRhythmPalette();
    if (name == "Trumil" || name == "WexenSynth2") return lnf::trumilFamilyPalette();
    // Searching backwards from position 0 can only match at the start, so this is a prefix test:
    // it takes both "Zarnel" and "ZarnelLive".
    if (name.rfind ("Zarnel", 0) == 0) return lnf::zarnelPalette();
    return lnf::ostralPalette();
}

/** Paints each drawing operation that some family overrides, outside of any control, so that
    a family that draws one of them wrongly fails here rather than in a tab. */
void paintEveryElement (juce::LookAndFeel& lf, TempHome& home)
{
    // All calls paint over this one canvas and nothing reads it back. Apart from the ideal height
    // and the go-up button, the check is simply that each call returns.
    juce::Image image (juce::Image::ARGB, 480, 240, true);
    juce::Graphics g (image);

    lf.drawPopupMenuBackground (g, 200, 120);
    const juce::Rectangle<int> item (0, 0, 200, 22);
    auto tick = std::make_unique<juce::DrawablePath>();
    tick->setPath (lf.getTickShape (10.0f));

    // The four items cover a separator, a highlighted item with tick, submenu arrow and shortcut,
    // an inactive item with an icon, and a 3 by 2 pixel item with its own text colour, where
    // margins exceed the space available.
    lf.drawPopupMenuItem (g, item, true, true, false, false, false, {}, {}, nullptr, nullptr);
    lf.drawPopupMenuItem (g, item, false, true, true, true, true, "Highlighted", "Cmd+S", nullptr, nullptr);
    lf.drawPopupMenuItem (g, item, false, false, false, false, false, "Inactive", {}, tick.get(), nullptr);
    const juce::Colour red (0xFFFF0000);
    lf.drawPopupMenuItem (g, { 0, 0, 3, 2 }, false, true, false, true, true, "Tiny", "X", nullptr, &red);
    // The height is an output that starts at 0, so the check below passes only if the family
    // really writes it.
    int idealWidth = 80, idealHeight = 0;
    lf.getIdealPopupMenuItemSize ("Item", false, 20, idealWidth, idealHeight);
    EXPECT_GT (idealHeight, 0);

    lf.getCrossShape (10.0f);
    lf.drawTreeviewPlusMinusBox (g, { 0.0f, 0.0f, 12.0f, 12.0f }, juce::Colours::white, true, true);
    lf.drawStretchableLayoutResizerBar (g, 8, 100, true, true, false);

    juce::MenuBarComponent menuBar;
    lf.drawMenuBarBackground (g, 200, 24, false, menuBar);

    juce::TableHeaderComponent header;
    header.addColumn ("Name", 1, 100);
    header.addColumn ("Size", 2, 80);
    header.setSize (180, 20);
    lf.drawTableHeaderBackground (g, header);

    // These are the DocumentWindow button flags for minimise, maximise and close. They are bits,
    // hence 4 and not 3. A family may return no button, which is skipped.
    for (int type : { 1, 2, 4 })
        if (std::unique_ptr<juce::Button> windowButton{ lf.createDocumentWindowButton (type) })
        {
            windowButton->setSize (24, 24);
            windowButton->setLookAndFeel (&lf);
            windowButton->paintEntireComponent (g, true);
            windowButton->setLookAndFeel (nullptr);
        }

    // The list component needs a contents list, and that needs a thread. The thread is not started
    // here, because the rows are drawn from the arguments alone.
    juce::TimeSliceThread thread ("file list");
    juce::DirectoryContentsList contents (nullptr, thread);
    juce::FileListComponent list (contents);
    list.setLookAndFeel (&lf);
    const auto file = home.home().getChildFile ("a.wav");
    // The rows cover a selected file with size and date, an unselected folder without them, and a
    // row only 8 pixels high.
    lf.drawFileBrowserRow (g, 480, 24, file, "a.wav", nullptr, "1 KB", "today", false, true, 0, list);
    lf.drawFileBrowserRow (g, 480, 24, file, "folder", nullptr, {}, {}, true, false, 1, list);
    lf.drawFileBrowserRow (g, 480, 8, file, "tiny", nullptr, {}, {}, false, false, 2, list);
    list.setLookAndFeel (nullptr);

    std::unique_ptr<juce::Button> up{ lf.createFileBrowserGoUpButton() };
    // A failed ASSERT returns from this helper only: the tab check is skipped, but the calling
    // test goes on and still detaches its gallery.
    ASSERT_NE (up, nullptr);
    up->setSize (30, 20);
    up->paintEntireComponent (g, true);

    juce::TabbedButtonBar tabs (juce::TabbedButtonBar::TabsAtTop);
    tabs.setLookAndFeel (&lf);
    // Index -1 appends. The first tab added becomes the current one, so both a front and a back
    // tab get painted.
    tabs.addTab ("One", juce::Colours::grey, -1);
    tabs.addTab ("Two", juce::Colours::grey, -1);
    tabs.setBounds (0, 0, 200, 24);
    tabs.paintEntireComponent (g, true);
    tabs.setLookAndFeel (nullptr);
}
} // namespace

TEST_P (FamilyLookAndFeelTest, setsEveryColourOfItsTableWithTheLastEntryWinning)
{
    const auto palette = paletteOf (GetParam().name);
    juce::Colour accent;

    // Only the Trumil family classes have an accent. For the others it stays the default colour
    // when entries are resolved.
    if (auto* trumilFamily = dynamic_cast<TrumilFamilyLookAndFeel*> (lookAndFeel.get()))
        accent = trumilFamily->getAccent();

    std::map<int, juce::Colour> expected;

    // Assigning through the map lets a later entry replace an earlier one with the same id, so a
    // colour listed twice is expected in its last value.
    for (auto& entry : palette)
        expected[entry.colourId] = lnf::resolve (entry, accent);

    for (auto& [id, colour] : expected)
        EXPECT_EQ (lookAndFeel->findColour (id), colour) << std::hex << "colour id 0x" << id;

    // The gap between 0x21070009 and 0x21070010 is left to the framework in every family.
    for (int id = 0x2107000A; id <= 0x2107000F; ++id)
        EXPECT_FALSE (lookAndFeel->isColourSpecified (id)) << std::hex << id;
}

TEST_P (FamilyLookAndFeelTest, givesEveryFontNameItsOneFamilyTypeface)
{
    // Typeface pointers are compared below, so the other names, sizes and styles must yield the
    // very same object, not just an equal face.
    const auto face = lookAndFeel->getTypefaceForFont (juce::Font ("TrumilFont", 15.0f, juce::Font::plain));
    ASSERT_NE (face, nullptr);

    for (auto& font : { juce::Font ("ZarnelFont", 12.0f, juce::Font::plain),
                        juce::Font ("WexenFont", 30.0f, juce::Font::bold),
                        juce::Font (juce::Font::getDefaultSansSerifFontName(), 9.0f, juce::Font::italic) })
        EXPECT_EQ (lookAndFeel->getTypefaceForFont (font), face) << font.getTypefaceName();
}

TEST_P (FamilyLookAndFeelTest, paintsEveryControlAndElementWithoutFault)
{
    TempHome home;
    LookAndFeelGallery gallery;
    gallery.setLookAndFeel (lookAndFeel.get());

    // Degenerate sizes must draw less, never fail.
    juce::Slider tinyKnob (juce::Slider::RotaryHorizontalVerticalDrag, juce::Slider::NoTextBox);
    juce::TextButton tinyButton ("x");
    juce::ComboBox tinyCombo;
    juce::ScrollBar tinyScroll (false);
    // The gallery does not own these. They take their style from it as their parent, and being
    // declared after it they are destroyed first, which removes them from it.
    for (juce::Component* c : std::initializer_list<juce::Component*>{ &tinyKnob, &tinyButton, &tinyCombo, &tinyScroll })
    {
        gallery.addAndMakeVisible (c);
        c->setBounds (0, 0, 1, 1);
    }

    const auto image = paintToImage (gallery);
    EXPECT_GT (countDistinctColours (image), 8) << "the gallery painted (almost) nothing";

    // The second pass takes the disabled drawing paths. Its picture is dropped, as only completion
    // matters.
    gallery.editor.setEnabled (false);
    gallery.knob.setEnabled (false);
    gallery.button.setEnabled (false);
    paintToImage (gallery);

    paintEveryElement (*lookAndFeel, home);
    gallery.setLookAndFeel (nullptr);
}

TEST_P (FamilyLookAndFeelTest, leavesAGallerySnapshotForReview)
{
    // As in the plug-in window, the application-wide look-and-feel is the default and so
    // decides the face behind every font name.
    WexenGlobalLookAndFeel global;
    // Here the previous default is the fixture's own global style. It has to be restored before
    // the local one goes out of scope, and the cache is cleared on both switches so that no face
    // found under one default serves the other.
    auto& previous = juce::LookAndFeel::getDefaultLookAndFeel();
    juce::LookAndFeel::setDefaultLookAndFeel (&global);
    juce::Typeface::clearTypefaceCache();

    LookAndFeelGallery gallery;
    gallery.setLookAndFeel (lookAndFeel.get());
    const auto image = paintToImage (gallery);
    gallery.setLookAndFeel (nullptr);

    juce::LookAndFeel::setDefaultLookAndFeel (&previous);
    juce::Typeface::clearTypefaceCache();

    const auto file = testArtifactFolder().getChildFile (juce::String ("lookandfeel-") + GetParam().name + ".png");
    // FileOutputStream appends to an existing file, so without this the new picture would land
    // behind the old one.
    file.deleteFile();
    juce::FileOutputStream out (file);
    ASSERT_TRUE (out.openedOk()) << file.getFullPathName();
    ASSERT_TRUE (juce::PNGImageFormat().writeImageToStream (image, out));
}

INSTANTIATE_TEST_SUITE_P (AllFamilies, FamilyLookAndFeelTest, ::testing::ValuesIn (allLookAndFeelFamilies()),
                          familyName);

TEST (FamilyLookAndFeelStyles, theSixFamiliesDrawTheSameGalleryDifferently)
{
    ScopedDefaultTextScale textScale;
    std::vector<juce::Image> snapshots;

    for (auto& family : allLookAndFeelFamilies())
    {
        // Leaves out the three live-section styles, so six pictures and 15 pairs remain.
        if (juce::String (family.name).endsWith ("Live"))
            continue;

        auto lf = family.create();
        LookAndFeelGallery gallery;
        gallery.setLookAndFeel (lf.get());
        snapshots.push_back (paintToImage (gallery));
        gallery.setLookAndFeel (nullptr);
    }

    // Compares every second pixel in both directions and needs more than 2 % of those to differ.
    // For the 420 by 300 gallery that is 31500 samples and a threshold of 126000 / 200 = 630. Both
    // pictures must be the same size.
    auto differs = [] (const juce::Image& a, const juce::Image& b) {
        int different = 0;
        for (int y = 0; y < a.getHeight(); y += 2)
            for (int x = 0; x < a.getWidth(); x += 2)
                different += a.getPixelAt (x, y) != b.getPixelAt (x, y) ? 1 : 0;
        return different > a.getWidth() * a.getHeight() / 200;
    };

    for (size_t i = 0; i < snapshots.size(); ++i)
        for (size_t j = i + 1; j < snapshots.size(); ++j)
            EXPECT_TRUE (differs (snapshots[i], snapshots[j])) << "families " << i << " and " << j;
}
