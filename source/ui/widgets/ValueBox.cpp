/*
 * Lays out and paints a value box and turns releases into steps. resized rebuilds the click zones,
 * the typed-entry area and the fonts from the current size and mode, and mouseUp tests the release
 * against those zones. Derived classes supply the caption layout and the face, which is painted
 * over the fill. A change of valueOnly or textHeightFactor takes full effect only after another
 * resized call.
 */
#include "ui/widgets/ValueBox.h"

#include "ui/tkx/ControlLook.h"
#include "ui/widgets/WidgetDrawing.h"

namespace
{
ValueEntrySlider<BoxSlider>::EntryRules entryRulesOf (bool editorPopupMenu)
{
    ValueEntrySlider<BoxSlider>::EntryRules rules;
    rules.limitTypingBelowMinimum = false;
    rules.limitLabelOnReturn = false;
    rules.editorPopupMenu = editorPopupMenu;
    rules.useTextFromValueFunction = false;
    return rules;
}
} // namespace

ValueBox::ValueBox (const Style& style)
    : ValueEntrySlider<BoxSlider> (entryRulesOf (style.editorPopupMenu)),
      textHeightFactor (style.textHeightFactor),
      releaseToSlider (style.releaseToSlider)
{
    altClickResets = style.altResets;
    // The value font depends on the height, so resized applies it again once the box has a size.
    applyValueFont();
}

bool ValueBox::setValueAndText (double value, juce::NotificationType notification)
{
    return setValueShowingText (value, notification);
}

void ValueBox::resetByAltClick() { setValueAndText (0.0, juce::sendNotification); }

void ValueBox::applyValueFont()
{
    const auto font = korvane::widgets::plainFont (getHeight() * textHeightFactor);
    valueLabel->setFont (font);
    valueEditor->setFont (font);
}

void ValueBox::mouseUp (const juce::MouseEvent& e)
{
    // An Alt-click that reset the value must not step it as well. The flag is cleared right after
    // this test, before either way out, so that the next click can step again.
    if (isEnabled() && activeState == 0.0 && ! pressWasReset)
        tkx::stepByHalves (*this, leftHalf, rightHalf, { (float) e.x, (float) e.y }, 1.0);

    pressWasReset = false;
    if (releaseToSlider)
    {
        ValueEntrySlider<BoxSlider>::mouseUp (e);
        return;
    }

    // Without the hand-over to the slider, the box itself ends the pressed state and repaints in
    // its normal colours.
    activeState = 0.0;
    repaint();
}

void ValueBox::resized()
{
    const int w = getWidth(), h = getHeight();
    for (auto* path : { &rightHalf, &leftHalf, &editArea, &hitArea })
        path->clear();
    hitArea.addRectangle (0.0f, 0.0f, (float) w, (float) h);
    applyValueFont();

    const float halfWidth = (float) w * 0.5f;
    if (valueOnly)
    {
        nameLabel->setVisible (false);
        valueLabel->setBounds (0, 0, w, h);
        valueEditor->setBounds (0, 0, w, h);
        leftHalf.addRectangle (0.0f, 0.0f, halfWidth, (float) h);
        rightHalf.addRectangle (halfWidth, 0.0f, halfWidth, (float) h);
        // Leaving here keeps editArea empty, so no point of the box opens typed entry.
        return;
    }

    nameLabel->setVisible (true);
    layOutWithCaption (w, h);
    // At a height of 100 the step zones cover 0 to 30 and typed entry 30 to 100, so a click on the
    // digits does not step.
    const float band = (float) h * 0.3f;
    leftHalf.addRectangle (0.0f, 0.0f, halfWidth, band);
    rightHalf.addRectangle (halfWidth, 0.0f, halfWidth, band);
    editArea.addRectangle (0.0f, band, (float) w, (float) h * 0.7f);
}

void ValueBox::paint (juce::Graphics& g)
{
    auto ids = tkx::stateColourIds (hoverState == 1.0, activeState == 1.0);
    // An open editor keeps the box in its active colours, whatever the hover and press states say.
    if (valueEditor->isVisible())
        ids = { controlBackgroundActiveColourId, controlTextActiveColourId };

    const auto text = tkx::lookAndFeelColour (*this, ids.text);
    g.setColour (tkx::lookAndFeelColour (*this, ids.fill));
    g.fillRect (1, 1, getWidth() - 2, getHeight() - 2);

    valueLabel->setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);
    valueLabel->setColour (juce::Label::textColourId, text);
    paintFace (g, text);
}
