/*
 * Paints a toggling box and keeps its two child labels in step with it. The constructor prepares
 * the labels, resized gives them fonts and bounds in proportion to the button, and paintButton
 * picks colours and the state word anew from the current paint state. The word shown is therefore
 * a result of painting, not a stored state.
 */
#include "ui/widgets/WexenBoxButton.h"

#include "ui/widgets/WidgetDrawing.h"

using namespace korvane::widgets;

WexenBoxButton::WexenBoxButton (const juce::String& on, const juce::String& off)
    : juce::Button ("WexenBoxButton"),
      onText (on),
      offText (off)
{
    const auto textColour = findColour (WexenColourIds::family (0x05));

    prepareChildLabel (*this, stateLabel, offText);
    // The button has no size yet, so this height is provisional; resized sets the font from the
    // real one.
    stateLabel.setFont (plainFont (0.4 * getHeight()));
    stateLabel.setColour (juce::Label::textColourId, textColour);

    prepareChildLabel (*this, titleLabel, "CutOff");
    titleLabel.setColour (juce::Label::textColourId, textColour);

    setClickingTogglesState (true);
}

void WexenBoxButton::resized()
{
    const auto w = (double) getWidth(), h = (double) getHeight();

    // At a height of 50 the title gets a 6-pixel font and the state word, by its factor of 0.3, a
    // 15-pixel one.
    titleLabel.setFont (plainFont (0.12 * h));
    titleLabel.setBounds (roundedArea (0.05 * w, 0.1 * h, 0.9 * w, 0.2 * h));
    stateLabel.setFont (plainFont (stateTextHeightFactor * h));
    stateLabel.setBounds (roundedArea (0.1 * w, 0.4 * h, 0.8 * w, 0.5 * h));
}

void WexenBoxButton::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    const auto state = paintStateOf (getToggleState(), highlighted, down);
    const auto& ids = colourIdsFor (wexenButtonColours, state);

    stateLabel.setText (showsOnLook (state) ? onText : offText, juce::dontSendNotification);

    g.setColour (findColour (ids.fill));
    g.fillRect (0, 0, getWidth(), getHeight());
    g.setColour (findColour (WexenColourIds::frame));
    g.drawRect (getLocalBounds().toFloat(), 1.0f);

    const auto textColour = findColour (ids.text);
    titleLabel.setColour (juce::Label::textColourId, textColour);
    stateLabel.setColour (juce::Label::textColourId, textColour);
}
