/*
 * Shows a slider's value as a name from a list and lets clicks on its halves step through that
 * list. A value change goes through sliderValueChanged, which looks up the name and sets
 * activeState to 1. That state doubles as the press's memory: mouseDown clears it, and mouseUp
 * steps only if it is still 0. resized must have run before the first click, since it builds the
 * halves that mouseUp tests.
 */
#include "ValueNameSlider.h"

#include "ControlLook.h"
#include "ui/shell/ControlName.h"

template <class SliderBase>
void ValueNameSlider<SliderBase>::buildChildren()
{
    const auto idleText = tkx::colourOf (*this, controlTextColourId);

    for (auto* label : { &nameLabel, &valueLabel })
    {
        this->addAndMakeVisible (*label);
        tkx::setUpLabel (*label, idleText, juce::Justification::centred);
        label->setEditable (false, false, false);
    }

    ControlName::give (nameLabel, "Caption");
    ControlName::give (valueLabel, "Value");
    nameLabel.setText ("CutOff", juce::dontSendNotification);
    // The list is still empty here, so the row starts with the plain number; the first
    // showValueName replaces it.
    valueLabel.setText (juce::String (this->getValue(), 0), juce::dontSendNotification);
}

template <class SliderBase>
int ValueNameSlider<SliderBase>::valueRowHeight() const
{
    // A height of 80 with a ratio of 4 gives 80 / 4 * 3 = 60 for the value row and leaves 20 for
    // the name.
    return juce::roundToInt (this->getHeight() / rowRatio * (rowRatio - 1.0));
}

template <class SliderBase>
void ValueNameSlider<SliderBase>::showValueName()
{
    const double value = this->getValue();
    // A value of 1.6 shows entry 2 when rounded and entry 1 when truncated.
    const int index = truncateToEntry ? (int) value : juce::roundToInt (value);
    valueLabel.setText (tkx::valueNameAt (valueNames, index), juce::dontSendNotification);
}

template <class SliderBase>
void ValueNameSlider<SliderBase>::setToZero (juce::NotificationType notification)
{
    SliderBase::setValue (0.0, notification);
    // Done here because no listener call can be counted on: there is none without a notification,
    // nor when the value was 0 already.
    showValueName();
}

template <class SliderBase>
void ValueNameSlider<SliderBase>::sliderValueChanged (juce::Slider*)
{
    activeState = 1.0;
    showValueName();
    this->repaint();
}

template <class SliderBase>
void ValueNameSlider<SliderBase>::setCaption (const juce::String& text)
{
    nameLabel.setText (text, juce::dontSendNotification);
}

template <class SliderBase>
void ValueNameSlider<SliderBase>::setValueNames (const juce::StringArray& names)
{
    valueNames = names;
    this->repaint();
}

template <class SliderBase>
void ValueNameSlider<SliderBase>::addValueName (const juce::String& text)
{
    valueNames.add (text);
    this->repaint();
}

template <class SliderBase>
void ValueNameSlider<SliderBase>::setValueName (int index, const juce::String& text)
{
    if (index < 0)
        return;

    // Past the end the index itself is lost: in a list of three, index 7 becomes entry 3 and is
    // shown at value 3. Fill the list in order.
    valueNames.set (index, text);
    this->repaint();
}

template <class SliderBase>
void ValueNameSlider<SliderBase>::setTextColour (juce::Colour colour)
{
    customTextColour = colour;
    useCustomTextColour = true;
    this->repaint();
}

template <class SliderBase>
void ValueNameSlider<SliderBase>::setBackgroundColour (juce::Colour colour)
{
    customBackgroundColour = colour;
    useCustomBackgroundColour = true;
    this->repaint();
}

template <class SliderBase>
void ValueNameSlider<SliderBase>::setValueOnly (bool shouldShowValueOnly)
{
    valueOnly = shouldShowValueOnly;
    resized();
}

template <class SliderBase>
void ValueNameSlider<SliderBase>::setUnderlineVisible (bool shouldBeVisible)
{
    underlineVisible = shouldBeVisible;
    this->repaint();
}

template <class SliderBase>
void ValueNameSlider<SliderBase>::mouseDown (const juce::MouseEvent& e)
{
    this->pressWasReset = this->altClickResets && e.mods.isAltDown() && this->isEnabled();
    if (this->pressWasReset)
        resetByAltClick();

    // Cleared before the base class sees the press, so that a change made by the press itself
    // counts as one and mouseUp adds no step.
    activeState = 0.0;

    if (this->isEnabled())
    {
        SliderBase::mouseDown (e);
        this->repaint();
    }
}

template <class SliderBase>
void ValueNameSlider<SliderBase>::mouseUp (const juce::MouseEvent& e)
{
    if (! this->isEnabled())
    {
        activeState = 0.0;
        return;
    }

    // A state of 0 means no value change was reported since the press, so this was a click and not
    // a drag. pressWasReset is tested as well because an Alt-click at value 0 changes nothing and
    // would otherwise pass for a plain click.
    if (activeState == 0.0 && ! this->pressWasReset)
        tkx::stepByHalves (*this, leftHalf, rightHalf, { (float) e.x, (float) e.y }, clickStep);

    this->pressWasReset = false;
    SliderBase::mouseUp (e);
    this->repaint();
    // repaint only marks the area for later, so a paint that follows this call sees the cleared
    // state.
    activeState = 0.0;
}

template <class SliderBase>
void ValueNameSlider<SliderBase>::paint (juce::Graphics& g)
{
    const auto ids = tkx::stateColourIds (this->isEnabled() && hoverState == 1.0, activeState == 1.0);
    const auto fill = useCustomBackgroundColour ? customBackgroundColour : tkx::colourOf (*this, ids.fill);
    const auto text = useCustomTextColour ? customTextColour : tkx::colourOf (*this, ids.text);

    valueLabel.setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);
    valueLabel.setColour (juce::Label::textColourId, text);
    nameLabel.setColour (juce::Label::textColourId, tkx::colourOf (*this, controlLabelTextColourId));

    const int width = this->getWidth();
    const int rowHeight = valueOnly ? this->getHeight() : valueRowHeight();
    // At 100 by 50 with a ratio of 2 the row is 25 high and the box 96 by 21, so the underline is
    // placed at its bottom edge, 23.
    const auto box = juce::Rectangle<int> (width, rowHeight).reduced (2);

    g.setColour (fill);
    g.fillRect (box);

    if (underlineVisible)
        tkx::paintUnderline (g, *this, width, underlineWidthFactor, (float) box.getBottom());
}

template <class SliderBase>
void ValueNameSlider<SliderBase>::resized()
{
    const int w = this->getWidth(), h = this->getHeight();
    const auto font = tkx::labelFont (*this, valueLabel);
    hitArea.clear();

    if (valueOnly)
    {
        nameLabel.setVisible (false);
        hitArea.addRectangle (0.0f, 0.0f, (float) w, (float) h);
        valueLabel.setFont (font);
        valueLabel.setBounds (0, 0, w, h);
    }
    else
    {
        const int split = valueRowHeight();
        nameLabel.setVisible (true);
        hitArea.addRectangle (0.0f, 0.0f, (float) w, (float) split);
        valueLabel.setFont (font);
        nameLabel.setFont (font);
        valueLabel.setBounds (0, 0, w, split);
        nameLabel.setBounds (0, split, w, juce::jmax (h - split, 0));
    }

    // The click halves span the full height, name row included, while hitArea above covers the
    // value row alone. Halving as float lets them meet without a gap: a width of 101 splits at
    // 50.5.
    const float half = (float) w * 0.5f;
    leftHalf.clear();
    leftHalf.addRectangle (0.0f, 0.0f, half, (float) h);
    rightHalf.clear();
    rightHalf.addRectangle (half, 0.0f, half, (float) h);
}

template class ValueNameSlider<juce::Slider>;
template class ValueNameSlider<TKX_Slider>;
