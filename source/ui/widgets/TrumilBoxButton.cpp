#include "ui/widgets/TrumilBoxButton.h"

#include "ui/widgets/WidgetDrawing.h"

using namespace korvane::widgets;

TrumilBoxButton::TrumilBoxButton (const juce::String& off, const juce::String& on)
    : juce::Button ("TrumilBoxButton"),
      offText (off),
      onText (on)
{
    const auto textColour = findColour (WexenColourIds::family (0x05));

    prepareChildLabel (*this, titleLabel, "CutOff");
    titleLabel.setColour (juce::Label::textColourId, textColour);

    prepareChildLabel (*this, stateLabel, offText);
    stateLabel.setFont (plainFont (0.25 * getHeight()));
    stateLabel.setColour (juce::Label::textColourId, textColour);

    setClickingTogglesState (true);
}

void TrumilBoxButton::setTitle (const juce::String& title)
{
    titleLabel.setText (title, juce::dontSendNotification);
}

void TrumilBoxButton::resized()
{
    const auto w = getWidth(), h = getHeight();

    titleLabel.setFont (plainFont (0.15 * h));
    titleLabel.setBounds (roundedArea (0.05 * w, 0.07 * h, 0.9 * w, 0.2 * h));

    stateLabel.setFont (plainFont (stateTextHeightFactor * h));
    const int m = juce::roundToInt (0.13 * w), t = juce::roundToInt (0.3 * h);
    stateLabel.setBounds (m, t, juce::jmax (w - 2 * m, 0), juce::jmax (m + juce::jmax (h - 2 * m, 0) - t, 0));
}

void TrumilBoxButton::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    const auto w = getWidth(), h = getHeight();
    const auto state = paintStateOf (getToggleState(), highlighted, down);
    const bool onLook = showsOnLook (state);
    const auto& look = onLook ? trumilOnLook : trumilOffLook;

    stateLabel.setText (onLook ? onText : offText, juce::dontSendNotification);

    g.setColour (findColour (trumilButtonFillIds[(size_t) indexOf (state)]));
    g.fillRect (0, 0, w, h);

    // The ring fills the area under the title as far as it allows, however small the button.
    const int m = (int) (0.13 * w), t = (int) (0.3 * h);
    const int aw = juce::jmax (w - 2 * m, 0);
    const int ah = juce::jmax (m + juce::jmax (h - 2 * m, 0) - t, 0);
    g.setColour (findColour (look.ringColourId));
    strokeTrumilRing (g, (float) (m + aw / 2), (float) (t + ah / 2), (float) juce::jmin (ah, aw) * 0.5f);

    g.setColour (findColour (WexenColourIds::frame));
    g.drawRect (getLocalBounds().toFloat(), 2.0f);

    titleLabel.setColour (juce::Label::textColourId, findColour (WexenColourIds::family (0x07)));
    stateLabel.setColour (juce::Label::textColourId, findColour (look.textColourId));
}
