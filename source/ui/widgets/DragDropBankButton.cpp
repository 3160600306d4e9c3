/*
 * Turns mouse and drag-and-drop events on a bank into a background colour and listener calls. The
 * inner button covers the whole area, so its mouse events arrive here through a mouse listener;
 * the handlers pick currentColour and paint() fills with it behind the button. Menu clicks and
 * drops go to the listeners, long drags to the drag owner. A listener may delete the bank during a
 * call, so those paths check that it still exists before touching it again.
 */
#include "ui/widgets/DragDropBankButton.h"

template <typename Model>
DragDropBankButtonOf<Model>::DragDropBankButtonOf (const juce::String& text, juce::Component* owner)
    : InnerButtonHolder (text),
      dragOwner (owner)
{
    addAndMakeVisible (innerButton);
    innerButton.setTriggeredOnMouseDown (true);
    innerButton.addMouseListener (this, true);
    innerButton.addListener (this);

    // The untoggled inner button is transparent, so the colour filled by paint() shows through it.
    innerButton.setColour (juce::TextButton::buttonColourId, juce::Colours::transparentBlack);
    innerButton.setColour (juce::TextButton::buttonOnColourId, pressedColour);
    innerButton.setColour (juce::TextButton::textColourOnId, juce::Colour (Model::white));
    innerButton.setColour (juce::TextButton::textColourOffId, juce::Colour (Model::white));
}

template <typename Model>
DragDropBankButtonOf<Model>::~DragDropBankButtonOf()
{
    // The inner button belongs to a base class and outlives this destructor's body, so it must not
    // keep pointers to this object.
    innerButton.removeListener (this);
    innerButton.removeMouseListener (this);
}

template <typename Model>
void DragDropBankButtonOf<Model>::addListener (Listener* listener)
{
    listeners.add (listener);
}

template <typename Model>
void DragDropBankButtonOf<Model>::removeListener (Listener* listener)
{
    listeners.remove (listener);
}

template <typename Model>
typename DragDropBankButtonOf<Model>::MenuSource* DragDropBankButtonOf<Model>::menuSource() noexcept
{
    // The two pointers have different types and only one matches MenuSource, so the choice must be
    // made at compile time; a plain if would not compile.
    if constexpr (Model::menuNamesInnerButton)
        return &innerButton;
    else
        return this;
}

template <typename Model>
void DragDropBankButtonOf<Model>::setCurrentColour (juce::Colour colour)
{
    currentColour = colour;
    repaint();
}

//==============================================================================
template <typename Model>
bool DragDropBankButtonOf<Model>::isInterestedInDragSource (const SourceDetails& details)
{
    return librarian::bankAcceptsDrag (getName(), librarian::sourceNameOf (details));
}

template <typename Model>
void DragDropBankButtonOf<Model>::itemDragEnter (const SourceDetails&)
{
    setCurrentColour (dragOverColour);
}

template <typename Model>
void DragDropBankButtonOf<Model>::itemDragExit (const SourceDetails&)
{
    setCurrentColour (normalColour);
}

template <typename Model>
void DragDropBankButtonOf<Model>::itemDropped (const SourceDetails& details)
{
    // The colour is reset before the listeners run, because the button may be gone afterwards; the
    // repaint waits for the check.
    currentColour = normalColour;
    const auto description = details.description.toString();

    // The page may rebuild its banks on a drop, this one with them.
    const juce::Component::BailOutChecker checker (this);
    listeners.callChecked (checker, [&] (Listener& l) { l.bankButtonItemDropped (this, description); });
    if (! checker.shouldBailOut())
        repaint();
}

//==============================================================================
template <typename Model>
void DragDropBankButtonOf<Model>::mouseEnter (const juce::MouseEvent&)
{
    if (isEnabled())
        setCurrentColour (hoverColour);
}

template <typename Model>
void DragDropBankButtonOf<Model>::mouseExit (const juce::MouseEvent&)
{
    if (isEnabled())
        setCurrentColour (normalColour);
}

template <typename Model>
void DragDropBankButtonOf<Model>::mouseDown (const juce::MouseEvent& event)
{
    if (! isEnabled())
        return;

    if (event.mods.isPopupMenu() && menuEnabled)
    {
        // Set before the listeners are called, so the matching mouseUp() knows that this press
        // opened a menu and does not apply the hover colour.
        menuShown = true;
        currentColour = normalColour;
        const juce::Component::BailOutChecker checker (this);
        listeners.callChecked (checker, [this] (Listener& l) { l.bankButtonMenuRequested (menuSource()); });
        if (! checker.shouldBailOut())
            repaint();
        return;
    }

    setCurrentColour (pressedColour);
}

template <typename Model>
void DragDropBankButtonOf<Model>::mouseDrag (const juce::MouseEvent& event)
{
    // A disabled page moves nothing.
    if (! isEnabled() || event.getDistanceFromDragStart() < librarian::dragHandOffDistance)
        return;

    // Each drag event at or past the distance is forwarded, not just the first, so the owner gets
    // repeated calls during one gesture.
    innerButton.setColour (juce::TextButton::buttonColourId, normalColour);
    dragOwner->mouseDrag (event);
}

template <typename Model>
void DragDropBankButtonOf<Model>::mouseUp (const juce::MouseEvent&)
{
    if (! isEnabled())
        return;

    if (menuShown)
    {
        menuShown = false;
        repaint();
        return;
    }
    setCurrentColour (hoverColour);
}

//==============================================================================
template <typename Model>
void DragDropBankButtonOf<Model>::paint (juce::Graphics& g)
{
    // The normal colour goes down first, so a translucent state colour blends with it and not with
    // what lies behind the bank.
    g.fillAll (normalColour);
    g.fillAll (innerButton.getToggleState() ? pressedColour : currentColour);
}

template <typename Model>
void DragDropBankButtonOf<Model>::resized()
{
    innerButton.setBounds (getLocalBounds());
}

// The member definitions are visible only in this source file, so a further model needs its own
// instantiation here, matching the extern declaration in the header, or its users will not link.
template class DragDropBankButtonOf<librarian::TrumilModel>;
template class DragDropBankButtonOf<librarian::Ws2Model>;
