/*
 * Draws a two-state button from two labels and a filled box. resized() divides the height into a
 * box row and a caption row and rebuilds the path that hitTest() reads, so the clickable area
 * follows the layout. paintButton() chooses the look from the toggle and mouse state and refreshes
 * the state word and both labels' colours on each repaint.
 */
#include "ZarnelToggleButton.h"

#include "ControlLook.h"
#include "ui/shell/ControlName.h"
#include "ZarnelButtonLooks.h"

ZarnelToggleButton::ZarnelToggleButton (const juce::String& captionText, const juce::String& off, const juce::String& on)
    : juce::Button ("ZarnelToggleButton"),
      caption (captionText),
      offText (off),
      onText (on)
{
    setButtonText (captionText);

    for (auto* label : { &captionLabel, &stateLabel })
    {
        addAndMakeVisible (*label);
        label->setFont (juce::Font (0.25f * (float) getHeight()));
        tkx::setUpLabel (*label, tkx::colourOf (*this, controlTextColourId), juce::Justification::centred);
        label->setEditable (false, false, false);
        label->setMinimumHorizontalScale (0.2f);
    }

    ControlName::give (captionLabel, "Caption");
    ControlName::give (stateLabel, "State");
    captionLabel.setText (caption, juce::dontSendNotification);
    stateLabel.setText (offText, juce::dontSendNotification);
    setClickingTogglesState (true);
}

// With rowRatio 2 a height of 60 gives 60 / 2 * 1 = 30 pixels.
int ZarnelToggleButton::boxRowHeight() const { return juce::roundToInt (getHeight() / rowRatio * (rowRatio - 1.0)); }

bool ZarnelToggleButton::hitTest (int x, int y) { return hitPath.contains ((float) x, (float) y); }

void ZarnelToggleButton::resized()
{
    const int w = getWidth(), h = getHeight();
    const int row = boxRowHeight();

    captionLabel.setVisible (true);
    hitPath.clear();
    hitPath.addRectangle (0.0f, 0.0f, (float) w, (float) row);

    // Both labels take the font the look and feel gives the caption, so they match.
    const auto font = getLookAndFeel().getLabelFont (captionLabel);
    stateLabel.setFont (font);
    captionLabel.setFont (font);
    stateLabel.setBounds (0, 0, w, row);
    captionLabel.setBounds (0, row, w, juce::jmax (h - row, 0));
}

void ZarnelToggleButton::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    const auto& look = tkx::buttonStateLook (getToggleState(), highlighted, down);

    // Child labels paint after this method, so the word set here shows in the same repaint.
    stateLabel.setText (look.showsOnText ? onText : offText, juce::dontSendNotification);
    stateLabel.setColour (juce::Label::textColourId, tkx::colourOf (*this, controlTextColourId));
    captionLabel.setColour (juce::Label::textColourId, tkx::colourOf (*this, controlLabelTextColourId));

    const int w = getWidth();
    // The box is inset by 2 pixels: a 30-pixel row gives a height of 26, and a row under 4 gives
    // 0, not a negative size.
    const int boxHeight = juce::jmax (boxRowHeight(), 4) - 4;
    const int boxWidth = juce::jmax (w - 4, 0);

    g.setColour (tkx::colourOf (*this, look.boxFillId));
    g.fillRect (2, 2, boxWidth, boxHeight);
    tkx::paintUnderline (g, *this, w, underlineWidthFactor, (float) (2 + boxHeight));
}
