/*
 * Draws a toggling button whose fill, icon and caption take their colours from one row of a state
 * table. The caption is a child label placed by resized, while the icon is painted by the button
 * itself, in an area that depends on whether the label has text. The label therefore also serves
 * as the store of the caption.
 */
#include "ui/widgets/WexenImageTextButton.h"

#include "ui/shell/ControlName.h"
#include "ui/widgets/WidgetDrawing.h"

using namespace korvane::widgets;
using WexenColourIds::family;

namespace
{
// Pressed while on, a page button takes the hover fill with the active hover text colour.
constexpr StateColourTable imageTextButtonColours{ {
    { family (0x01), family (0x05) },
    { family (0x02), family (0x06) },
    { family (0x03), family (0x07) },
    { family (0x03), family (0x07) },
    { family (0x04), family (0x08) },
    { family (0x02), family (0x08) },
} };
// The build stops here if the number of rows and the number of paint states differ.
static_assert (imageTextButtonColours.size() == numPaintStates);
} // namespace

WexenImageTextButton::WexenImageTextButton (const juce::String& caption, const juce::Image& icon)
    : juce::Button ("WexenImageTextButton"),
      image (icon)
{
    prepareChildLabel (*this, label, caption);
    ControlName::give (label, "Caption");
    // Holds until the first paint, which gives the label the colour of the current state.
    label.setColour (juce::Label::textColourId, findColour (family (0x05)));
    setClickingTogglesState (true);
}

void WexenImageTextButton::setCaption (const juce::String& caption)
{
    label.setText (caption, juce::dontSendNotification);
    // Needed for the icon, which moves and changes size when the caption becomes empty or stops
    // being so.
    repaint();
}

void WexenImageTextButton::setImage (const juce::Image& newImage)
{
    image = newImage;
    repaint();
}

void WexenImageTextButton::resized()
{
    const auto w = (double) getWidth(), h = (double) getHeight();
    label.setFont (plainFont (0.15 * h));
    label.setBounds (roundedArea (0.05 * w, 0.7 * h, 0.9 * w, 0.2 * h));
}

void WexenImageTextButton::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    const auto w = (double) getWidth(), h = (double) getHeight();
    const auto& ids = colourIdsFor (imageTextButtonColours, paintStateOf (getToggleState(), highlighted, down));

    g.setColour (findColour (ids.fill));
    // One pixel is left free on each side for the frame drawn last.
    g.fillRect (1, 1, getWidth() - 2, getHeight() - 2);

    const auto textColour = findColour (ids.text);
    g.setColour (textColour);
    // Children paint after their parent, so the label shows this colour in the same pass.
    label.setColour (juce::Label::textColourId, textColour);

    const double p = imageInset;
    // At 100 by 100 with no inset, a captioned icon gets a box 100 wide from 20 to 60, clear of
    // the label at 70; without a caption it gets 60 by 60 in the centre.
    const auto iconArea = label.getText().isNotEmpty()
        ? roundedArea (0.0, 0.2 * h + p, w, 0.4 * h - 2.0 * p)
        : roundedArea (0.2 * w + p, 0.2 * h + p, 0.6 * w - 2.0 * p, 0.6 * h - 2.0 * p);
    drawImageAsMask (g, image, iconArea.toFloat());

    g.setColour (findColour (WexenColourIds::frame));
    g.drawRect (getLocalBounds().toFloat(), 1.0f);
}
