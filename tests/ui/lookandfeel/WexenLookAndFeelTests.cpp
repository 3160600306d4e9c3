/*
 * Checks the WexenLookAndFeel style by its effects: components are painted into images, and the
 * tests read back pixels, colour counts and changed properties. Text editors get the style set on
 * them, since painting is what moves their indents. The window buttons and the scroll bar are
 * reached by calling the style's methods directly.
 */
#include "support/TestSupport.h"
#include "ui/lookandfeel/LookAndFeelGallery.h"

#include "ui/shell/lookandfeel/WexenLookAndFeel.h"

using namespace korvane::test;

TEST (WexenLookAndFeelEditors, everyTextEditorItPaintsGetsIndentsOfTenEvenWhenDisabled)
{
    WexenLookAndFeel lf;

    for (bool enabled : { true, false })
    {
        juce::TextEditor editor;
        // Starts from indents other than 10, so the values read below can only come from the
        // painting.
        editor.setIndents (2, 3);
        editor.setEnabled (enabled);
        editor.setSize (120, 30);
        editor.setLookAndFeel (&lf);
        paintToImage (editor);

        EXPECT_EQ (editor.getLeftIndent(), 10) << "enabled " << enabled;
        EXPECT_EQ (editor.getTopIndent(), 10) << "enabled " << enabled;
        editor.setLookAndFeel (nullptr);
    }
}

TEST (WexenLookAndFeelWindows, makesMinimiseMaximiseAndCloseButtonsAndNoOther)
{
    WexenLookAndFeel lf;

    // These are JUCE's title bar button flags, so 3 (1 + 2) and 5 (1 + 4) below are combinations
    // and must give no button.
    const std::pair<int, const char*> known[] = { { 1, "minimise" }, { 2, "maximise" }, { 4, "close" } };
    for (auto& [type, name] : known)
    {
        std::unique_ptr<juce::Button> button{ lf.createDocumentWindowButton (type) };
        ASSERT_NE (button, nullptr) << type;
        EXPECT_EQ (button->getName(), name);

        // Inside a window the disc takes the window's background; the symbol stands out from it.
        juce::ResizableWindow window ("w", juce::Colour (0xFF202020), false);
        window.setSize (60, 60);
        window.addAndMakeVisible (*button);
        button->setBounds (0, 0, 40, 40);
        button->setToggleState (type == 2, juce::dontSendNotification);
        const auto image = paintToImage (*button);
        // The button is 40 x 40, so (20, 30) lies 10 pixels below its centre.
        EXPECT_EQ (image.getPixelAt (20, 30), juce::Colour (0xFF202020)) << "the disc between symbol and ring";
        EXPECT_GT (countDistinctColours (image), 3) << "no ring or symbol drawn";
        window.removeChildComponent (button.get());
    }

    for (int type : { 0, 3, 5, 8 })
        EXPECT_EQ (std::unique_ptr<juce::Button> (lf.createDocumentWindowButton (type)), nullptr) << type;
}

TEST (WexenLookAndFeelScrollbars, theThumbLightensUnderTheMouseAndTheKeyboardShowsInTheTrack)
{
    WexenLookAndFeel lf;
    juce::ScrollBar bar (false);
    bar.setSize (300, 20);
    bar.setLookAndFeel (&lf);

    juce::Image idle (juce::Image::ARGB, 300, 20, true), hovered (juce::Image::ARGB, 300, 20, true);
    {
        juce::Graphics g (idle);
        // The thumb starts at 100 and is 50 long: x 125 is inside it, x 20 outside.
        lf.drawScrollbar (g, bar, 0, 0, 300, 20, false, 100, 50, false, false);
    }
    {
        juce::Graphics g (hovered);
        lf.drawScrollbar (g, bar, 0, 0, 300, 20, false, 100, 50, true, false);
    }

    EXPECT_NE (idle.getPixelAt (125, 18), hovered.getPixelAt (125, 18)) << "inside the thumb";
    EXPECT_EQ (idle.getPixelAt (20, 18), hovered.getPixelAt (20, 18)) << "outside the thumb";
    // The clip ends at x 90, before the thumb, so its colours come from the track alone.
    EXPECT_GT (countDistinctColours (idle.getClippedImage ({ 0, 0, 90, 20 })), 1) << "no keys drawn in the track";
    bar.setLookAndFeel (nullptr);
}
