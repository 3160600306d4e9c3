/*
 * Shows a controller value as a detune step, looking its number and interval word up in a table
 * and painting them on a flat box. The constructor expands the table into one name per value. A
 * reported change lays the value label out again, refreshes the texts and marks the control
 * active, while setValueAndText only sets the value and shows the texts. The colours follow the
 * hover and active states at each paint.
 */
#include "ui/widgets/WexenDetuneSlider.h"

#include "ui/tkx/ControlLook.h"
#include "ui/widgets/WidgetDrawing.h"

#include <array>

using namespace korvane::widgets;

namespace
{
struct DetuneRow
{
    const char* value;
    const char* interval;
};

// One row per four controller values.
constexpr std::array<DetuneRow, 32> detuneRows{ {
    { "-4", "OCT" },
    { "-3", "MIN3" },
    { "-3", "MAJ3" },
    { "-3", "5TH" },
    { "-3", "OCT" },
    { "-2", "MIN3" },
    { "-2", "MAJ3" },
    { "-2", "5TH" },
    { "-2", "OCT" },
    { "-1", "MIN3" },
    { "-1", "MAJ3" },
    { "-1", "5TH" },
    { "-1", "OCT" },
    { "-MIN3", "" },
    { "-MAJ3", "" },
    { "-5TH", "" },
    { "0", "" },
    { "MIN3", "" },
    { "MAJ3", "" },
    { "5TH", "" },
    { "1", "OCT" },
    { "1", "MIN3" },
    { "1", "MAJ3" },
    { "1", "5TH" },
    { "2", "OCT" },
    { "2", "MIN3" },
    { "2", "MAJ3" },
    { "2", "5TH" },
    { "3", "OCT" },
    { "3", "MIN3" },
    { "3", "MAJ3" },
    { "3", "5TH" },
} };
} // namespace

WexenDetuneSlider::WexenDetuneSlider()
{
    altClickResets = false;

    for (auto* label : { valueLabel.get(), intervalLabel.get(), nameLabel.get() })
        label->setColour (juce::Label::textColourId, palette.text);

    for (int value = 0; value < 128; ++value)
    {
        // Integer division gives four neighbouring values the same row: 64 to 67 give row 16, "0",
        // and 68 gives row 17, "MIN3". The table's 32 rows cover exactly the 128 values of this
        // loop.
        const auto& row = detuneRows[(size_t) value / 4];
        valueNames.add (row.value);
        intervalNames.add (row.interval);
    }
}

void WexenDetuneSlider::setValueAndText (double value)
{
    juce::Slider::setValue (value, juce::dontSendNotification);
    showStepTexts();
}

void WexenDetuneSlider::layOutValueLabel()
{
    const int w = getWidth(), h = getHeight();
    const double v = getValue();
    // These ranges are rows 13 to 15 (52 to 63) and 17 to 19 (68 to 79), whose value text is a
    // word such as "-MAJ3". They must move with the table. At height 50 such a word gets a font of
    // 12.5 instead of 20.
    const bool wordAlone = (v > 51.0 && v < 64.0) || (v > 67.0 && v < 80.0);

    valueLabel->setFont (plainFont ((wordAlone ? 0.25 : 0.4) * h));
    valueLabel->setBounds (roundedArea (0.1 * w, (hasIntervalText() ? 0.3 : 0.4) * h, 0.8 * w, 0.5 * h));
}

void WexenDetuneSlider::sliderValueChanged (juce::Slider*)
{
    activeState = 1.0;
    layOutValueLabel();
    showStepTexts();
    repaint();
}

void WexenDetuneSlider::resized()
{
    const int w = getWidth(), h = getHeight();
    layOutValueLabel();

    nameLabel->setFont (plainFont (0.12 * h));
    nameLabel->setBounds (roundedArea (0.05 * w, 0.1 * h, 0.9 * w, 0.2 * h));
    intervalLabel->setFont (plainFont (0.15 * h));
    intervalLabel->setBounds (roundedArea (0.1 * w, 0.7 * h, 0.8 * w, 0.25 * h));

    layOutClickZones();
}

// A step of 4 is one table row, so each click within the range reaches a new text.
void WexenDetuneSlider::mouseUp (const juce::MouseEvent& e) { stepOnRelease (e, clickStep); }

void WexenDetuneSlider::paint (juce::Graphics& g)
{
    auto body = palette.body, text = palette.text;
    if (hoverState == 1.0)
    {
        // The active colours need the hover state as well; without it the idle pair stays, even
        // after a change.
        body = activeState == 1.0 ? palette.bodyActive : palette.bodyHover;
        text = activeState == 1.0 ? palette.textActive : palette.textHover;
    }

    g.setColour (body);
    g.fillRect (1, 1, getWidth() - 2, getHeight() - 2);

    valueLabel->setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);
    for (auto* label : { valueLabel.get(), intervalLabel.get(), nameLabel.get() })
        label->setColour (juce::Label::textColourId, text);

    g.setColour (palette.outline);
    g.drawRect (0, 0, getWidth(), getHeight(), 1);
}
