// The text-fit finder that the tab suites rely on: an empty list from it must mean the texts fit,
// so each kind of misfit it looks for is shown to it once, beside texts that fit.

#include "support/TextFit.h"

#include <gtest/gtest.h>

namespace korvane::test
{
namespace
{
/** A panel with one label and, where asked, a shape the panel paints beside it, in a window. */
class Panel : public juce::Component
{
public:
    Panel (const juce::String& text, int labelWidth, const juce::Path& picture, int labelHeight) : shape (picture)
    {
        label.setText (text, juce::dontSendNotification);
        label.setFont (juce::Font (15.0f));
        label.setMinimumHorizontalScale (1.0f);
        label.setBorderSize ({});
        label.setBounds (0, 0, labelWidth, labelHeight);
        addAndMakeVisible (label);
        setBounds (0, 0, 400, 40);
    }

    void paint (juce::Graphics& g) override { g.fillPath (shape); }

    juce::Label label;
    juce::Path shape;
};

/** The framework's own style, whatever style another test left as the default: it cuts a text
    too long for its label short. */
struct Window : public juce::Component
{
    Window (const juce::String& text, int labelWidth, const juce::Path& picture = {}, int labelHeight = 20)
        : panel (text, labelWidth, picture, labelHeight)
    {
        setLookAndFeel (&style);
        addAndMakeVisible (panel);
        setBounds (0, 0, 400, 40);
    }

    ~Window() override { setLookAndFeel (nullptr); }

    juce::LookAndFeel_V4 style;
    Panel panel;
};

struct Case
{
    const char* name;
    const char* text;
    int labelWidth;
    juce::Path picture;
    const char* expected; // the reason listed, or empty when the text fits
    int labelHeight = 20; // 40 holds two lines
};

juce::Path box (float x, float y, float w, float h)
{
    juce::Path p;
    p.addRectangle (x, y, w, h);
    return p;
}

/** A stroked circle around (cx, 10), 2 pixels thick, from one angle to another (a whole ring by
    default), as a knob draws its ring and value arc. */
juce::Path ring (float cx, float radius, float from = 0.0f, float to = juce::MathConstants<float>::twoPi)
{
    juce::Path arc;
    arc.addCentredArc (cx, 10.0f, radius, radius, 0.0f, from, to, true);
    juce::Path stroked;
    juce::PathStrokeType (2.0f).createStrokedPath (stroked, arc);
    return stroked;
}

TEST (TextFit, listsEachTextThatCannotBeReadWholeAndNoOther)
{
    // Where the label's centred line of text has its baseline.
    const auto baseline = (20.0f - 15.0f) / 2.0f + juce::Font (15.0f).getAscent();
    // "27" lies at x 1 to 15, y 5 to 15: the rings are centred on it.
    const auto half = juce::MathConstants<float>::halfPi;
    const Case cases[] = {
        { "fits its label", "Width", 200, {}, "" },
        { "too wide for its label", "Algorithm1 Algorithm2", 30, {}, "cut short" },
        { "two words on two lines", "Ring Mod", 40, {}, "", 40 },
        { "a word broken over two lines", "Oscillators on", 60, {}, "a word broken over two lines", 40 },
        { "an arrow across the text", "Expo", 200, box (2.0f, 0.0f, 4.0f, 20.0f), "drawn over a picture or shape" },
        { "a plate under the whole text", "Expo", 200, box (0.0f, 0.0f, 200.0f, 20.0f), "" },
        { "a plate under part of the text", "Expo", 200, box (0.0f, 0.0f, 12.0f, 20.0f), "drawn over a picture or shape" },
        { "an underline under the baseline", "Heavy", 200, box (0.0f, baseline + 1.0f, 200.0f, 1.5f), "" },
        { "a rule through the letters", "Heavy", 200, box (0.0f, baseline - 5.0f, 200.0f, 1.5f), "drawn over a picture or shape" },
        { "a value inside its knob ring", "27", 200, ring (8.0f, 13.0f), "" },
        { "a value running over its knob ring", "27", 200, ring (8.0f, 6.0f), "drawn over a picture or shape" },
        { "a value beside its arc, inside the arc's corner", "27", 200, ring (8.0f, 13.0f, -half, 0.0f), "" },
    };

    for (const auto& c : cases)
    {
        Window window (c.text, c.labelWidth, c.picture, c.labelHeight);
        const auto misfits = findTextMisfits (window);
        if (juce::String (c.expected).isEmpty())
            EXPECT_TRUE (misfits.isEmpty()) << c.name << ": " << misfits.joinIntoString ("; ");
        else
        {
            ASSERT_EQ (misfits.size(), 1) << c.name << ": " << misfits.joinIntoString ("; ");
            EXPECT_TRUE (misfits[0].contains ("': " + juce::String (c.expected))) << c.name << ": " << misfits[0];
            EXPECT_TRUE (misfits[0].contains ("'" + juce::String (c.text) + "'")) << c.name;
        }
    }
}

/** A panel that draws a picture as large as itself, as a mask, under its label. */
struct PicturePanel : public juce::Component
{
    explicit PicturePanel (juce::Rectangle<float> mark) : picture (juce::Image::ARGB, 400, 40, true)
    {
        juce::Graphics (picture).fillRect (mark);
        label.setText ("Expo", juce::dontSendNotification);
        label.setFont (juce::Font (15.0f));
        label.setBorderSize ({});
        label.setBounds (0, 0, 200, 20);
        addAndMakeVisible (label);
        setBounds (0, 0, 400, 40);
    }

    void paint (juce::Graphics& g) override { g.drawImageAt (picture, 0, 0, true); }

    juce::Image picture;
    juce::Label label;
};

TEST (TextFit, readsAPictureAsLargeAsItsComponentByItsOpaqueParts)
{
    // "Expo" lies at x 0 to 30: a mark of the picture through it is in its way, one beside it not.
    for (const auto& [mark, expected] : { std::pair{ juce::Rectangle<float> (10.0f, 0.0f, 4.0f, 20.0f), true },
                                          std::pair{ juce::Rectangle<float> (100.0f, 0.0f, 4.0f, 20.0f), false } })
    {
        Window window ("", 0);
        PicturePanel panel (mark);
        window.addAndMakeVisible (panel);
        const auto misfits = findTextMisfits (window);
        EXPECT_EQ (misfits.size(), expected ? 1 : 0) << mark.toString() << ": " << misfits.joinIntoString ("; ");
        if (expected && misfits.size() == 1)
        {
            EXPECT_TRUE (misfits[0].contains ("'Expo': drawn over a picture or shape")) << misfits[0];
        }
    }
}

TEST (TextFit, readsThePromptABoxShowsWhileNothingIsChosen)
{
    for (const auto& [width, expected] : { std::pair{ 300, "" }, std::pair{ 90, "cut short" } })
    {
        Window window ("", 0);
        juce::ComboBox box;
        box.addItem ("Sine", 1);
        box.setTextWhenNothingSelected ("SELECT SOURCE");
        box.setBounds (0, 0, width, 24);
        window.addAndMakeVisible (box);

        const auto misfits = findTextMisfits (window);
        if (juce::String (expected).isEmpty())
            EXPECT_TRUE (misfits.isEmpty()) << width << ": " << misfits.joinIntoString ("; ");
        else
            EXPECT_EQ (misfits.joinIntoString ("; "), "juce::ComboBox 'SELECT SOURCE': cut short");
    }
}
} // namespace
} // namespace korvane::test
