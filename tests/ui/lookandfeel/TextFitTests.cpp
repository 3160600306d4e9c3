// The text-fit finder that the tab suites rely on: an empty list from it must mean the texts fit,
// so each kind of misfit it looks for is shown to it once, beside texts that fit.

#include "support/TextFit.h"

#include <gtest/gtest.h>

namespace korvane::test
{
namespace
{
/** A panel with one label and, where asked, a picture the panel paints beside it, in a window. */
class Panel : public juce::Component
{
public:
    Panel (const juce::String& text, int labelWidth, juce::Rectangle<float> picture) : shape (picture)
    {
        label.setText (text, juce::dontSendNotification);
        label.setFont (juce::Font (15.0f));
        label.setMinimumHorizontalScale (1.0f);
        label.setBorderSize ({});
        label.setBounds (0, 0, labelWidth, 20);
        addAndMakeVisible (label);
        setBounds (0, 0, 400, 40);
    }

    void paint (juce::Graphics& g) override
    {
        if (! shape.isEmpty())
        {
            juce::Path path;
            path.addRectangle (shape);
            g.fillPath (path);
        }
    }

    juce::Label label;
    juce::Rectangle<float> shape;
};

struct Window : public juce::Component
{
    Window (const juce::String& text, int labelWidth, juce::Rectangle<float> picture = {})
        : panel (text, labelWidth, picture)
    {
        addAndMakeVisible (panel);
        setBounds (0, 0, 400, 40);
    }

    Panel panel;
};

struct Case
{
    const char* name;
    const char* text;
    int labelWidth;
    juce::Rectangle<float> picture;
    const char* expected; // the reason listed, or empty when the text fits
};

TEST (TextFit, listsEachTextThatCannotBeReadWholeAndNoOther)
{
    // Where the label's centred line of text has its baseline.
    const auto baseline = (20.0f - 15.0f) / 2.0f + juce::Font (15.0f).getAscent();
    const Case cases[] = {
        { "fits its label", "Width", 200, {}, "" },
        { "too wide for its label", "Algorithm1 Algorithm2", 30, {}, "cut short" },
        { "an arrow across the text", "Expo", 200, { 2.0f, 0.0f, 4.0f, 20.0f }, "drawn over a picture or shape" },
        { "a plate under the whole text", "Expo", 200, { 0.0f, 0.0f, 200.0f, 20.0f }, "" },
        { "an underline under the baseline", "Heavy", 200, { 0.0f, baseline + 1.0f, 200.0f, 1.5f }, "" },
        { "a rule through the letters", "Heavy", 200, { 0.0f, baseline - 5.0f, 200.0f, 1.5f }, "drawn over a picture or shape" },
    };

    for (const auto& c : cases)
    {
        Window window (c.text, c.labelWidth, c.picture);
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
} // namespace
} // namespace korvane::test
