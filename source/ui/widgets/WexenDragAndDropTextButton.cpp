/*
 * Turns an inner button that fills the component into a sample slot that can be hovered, toggled
 * and dropped on. Mouse and drag callbacks set the current colour, while the setters keep the base
 * colours, the toggle state and the caption. Paint then combines these by priority. Drag callbacks
 * update the slot's own look first and then tell the listeners, passing the index read from the
 * slot text.
 */
#include "ui/widgets/WexenDragAndDropTextButton.h"

WexenDragAndDropTextButton::WexenDragAndDropTextButton (const juce::String& text)
    : InnerButtonHolder (text),
      slotText (text)
{
    addAndMakeVisible (innerButton);
    // The inner button acts on the press, so a selectable slot toggles before the mouse is
    // released.
    innerButton.setTriggeredOnMouseDown (true);
    // The inner button covers the whole slot and receives the mouse itself; listening to it is
    // what brings its enter, exit, down and up events to the handlers below.
    innerButton.addMouseListener (this, true);
    innerButton.addListener (this);
    // Transparent button colours let the fill made in paint show through in both toggle states.
    innerButton.setColour (juce::TextButton::buttonColourId, juce::Colours::transparentBlack);
    innerButton.setColour (juce::TextButton::buttonOnColourId, juce::Colours::transparentBlack);
    innerButton.setColour (juce::TextButton::textColourOnId, juce::Colour (occupiedText));
    innerButton.setColour (juce::TextButton::textColourOffId, juce::Colour (freeText));
}

WexenDragAndDropTextButton::~WexenDragAndDropTextButton()
{
    // The inner button comes from a base class and still exists here, so it must drop its pointers
    // to this object before the object goes.
    innerButton.removeListener (this);
    innerButton.removeMouseListener (this);
}

void WexenDragAndDropTextButton::addListener (Listener* listener) { listeners.add (listener); }

void WexenDragAndDropTextButton::removeListener (Listener* listener) { listeners.remove (listener); }

juce::uint8 WexenDragAndDropTextButton::getSlotIndex() const noexcept
{
    // Only a number of 1 to 256 names a slot; anything else, rather than wrapping round onto a
    // real slot, reports the index no page has.
    const bool isNumber = slotText.isNotEmpty() && slotText.containsOnly ("0123456789") && slotText.length() <= 3;
    const int value = isNumber ? slotText.getIntValue() : 0;
    // "1" gives 0 and "64" gives 63, while "0", "300" and "A1" give 255.
    return value >= 1 && value <= 256 ? (juce::uint8) (value - 1) : (juce::uint8) 255;
}

void WexenDragAndDropTextButton::setCaption (const juce::String& caption)
{
    if (innerButton.getButtonText() != caption)
    {
        innerButton.setButtonText (caption);
        innerButton.repaint();
    }
}

void WexenDragAndDropTextButton::setCurrentColour (juce::Colour colour)
{
    currentColour = colour;
    repaint();
}

void WexenDragAndDropTextButton::setOccupied (bool isOccupied)
{
    occupied = isOccupied;
    // The base colours are stored as well as shown, because later enter, exit and highlight calls
    // return to them.
    normalColour = juce::Colour (occupied ? occupiedNormal : freeNormal);
    hoverColour = juce::Colour (occupied ? occupiedHover : freeHover);
    innerButton.setColour (juce::TextButton::textColourOffId, juce::Colour (occupied ? occupiedText : freeText));
    setCurrentColour (isMouseOver (false) ? hoverColour : normalColour);
}

void WexenDragAndDropTextButton::drawHighlighted (bool highlighted)
{
    setCurrentColour (highlighted ? juce::Colour (pressed) : normalColour);
}

void WexenDragAndDropTextButton::setSelectable (bool shouldBeSelectable)
{
    selectable = shouldBeSelectable;
    // The toggle is cleared here because a slot that no longer toggles on a click could not be
    // switched off by the user, and paint would keep it in the pressed colour.
    if (! selectable && innerButton.getToggleState())
        innerButton.setToggleState (false, juce::dontSendNotification);
    innerButton.setClickingTogglesState (selectable);
    repaint();
}

void WexenDragAndDropTextButton::setPlusShown (bool shouldShowPlus)
{
    plusShown = shouldShowPlus;
    setCaption (plusShown ? "+" : slotText);
    repaint();
}

//==============================================================================
bool WexenDragAndDropTextButton::isInterestedInDragSource (const SourceDetails&)
{
    // A disabled slot (the page is busy) takes nothing; which drags are the page's own is
    // decided where the drop is handled.
    return isEnabled();
}

void WexenDragAndDropTextButton::itemDragEnter (const SourceDetails&)
{
    currentColour = juce::Colour (dragOver);
    setCaption ("+");
    repaint();
    const auto index = getSlotIndex();
    // A listener may delete this slot during the call; the checker then stops the round before the
    // next listener.
    const juce::Component::BailOutChecker checker (this);
    listeners.callChecked (checker, [index] (Listener& l) { l.slotHovered (index, true); });
}

void WexenDragAndDropTextButton::itemDragExit (const SourceDetails&)
{
    currentColour = normalColour;
    setCaption (slotText);
    repaint();
    const auto index = getSlotIndex();
    const juce::Component::BailOutChecker checker (this);
    listeners.callChecked (checker, [index] (Listener& l) { l.slotHovered (index, false); });
}

void WexenDragAndDropTextButton::itemDropped (const SourceDetails& details)
{
    // The drop puts back the number that itemDragEnter replaced with a plus.
    setCaption (slotText);
    const auto index = getSlotIndex();
    // The text and the index are taken before the calls, so the listeners get values that do not
    // depend on this slot surviving.
    const auto description = details.description.toString();
    const juce::Component::BailOutChecker checker (this);
    listeners.callChecked (checker, [&] (Listener& l) { l.itemDroppedOnSlot (index, description); });
    // If a listener deleted the slot, no member may be touched from here on.
    if (checker.shouldBailOut())
        return;

    // Whether the slot now holds a sample is the instrument's to confirm; the page marks it then.
    setCurrentColour (juce::Colour (pressed));
}

//==============================================================================
void WexenDragAndDropTextButton::mouseEnter (const juce::MouseEvent&)
{
    if (isEnabled())
        setCurrentColour (hoverColour);
}

void WexenDragAndDropTextButton::mouseExit (const juce::MouseEvent&)
{
    // Also while disabled, so that no hover look outlives the pointer.
    setCurrentColour (normalColour);
}

void WexenDragAndDropTextButton::mouseDown (const juce::MouseEvent&)
{
    if (isEnabled())
        setCurrentColour (juce::Colour (pressed));
}

void WexenDragAndDropTextButton::mouseUp (const juce::MouseEvent&)
{
    if (isEnabled())
        setCurrentColour (hoverColour);
}

void WexenDragAndDropTextButton::paint (juce::Graphics& g)
{
    // The opaque base comes first because dragOver is translucent: its alpha of 0x40 lays about a
    // quarter of the orange over the base. A toggled slot outranks the plus, and the plus outranks
    // the current colour, so hovering does not show on either.
    g.fillAll (normalColour);
    g.fillAll (innerButton.getToggleState() ? juce::Colour (pressed) : plusShown ? juce::Colour (dragOver)
                                                                                 : currentColour);
}

void WexenDragAndDropTextButton::resized() { innerButton.setBounds (getLocalBounds()); }
