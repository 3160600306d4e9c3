/*
 * Turns the mouse, drag and label events of one slot into calls to its listeners, the drag owner
 * or the inner button. A press sets clickPending, and the release sends the click unless a long
 * drag or an exit has cleared the flag. fillColour is what the slot returns to, currentColour
 * follows the pointer and drags, and paint shows the pressed colour while the inner button is
 * toggled. Renaming runs from mouseDoubleClick, which saves the shown name, to labelTextChanged,
 * which takes the new text or restores the saved one.
 */
#include "ui/widgets/DragDropPresetButton.h"

#include "core/NumberText.h"
#include "ui/shell/WexenAppLayoutHelper.h"
#include "ui/widgets/WidgetDrawing.h"

template <typename Model>
DragDropPresetButtonOf<Model>::DragDropPresetButtonOf (int number, const juce::String& name, juce::Component* owner)
    : slotNumber (number),
      presetName (name),
      dragOwner (owner),
      layoutHelper (WexenAppLayoutHelper::getInstance())
{
    addAndMakeVisible (innerButton);
    innerButton.addMouseListener (this, true);
    innerButton.addListener (this);
    for (auto id : { juce::TextButton::buttonColourId, juce::TextButton::buttonOnColourId,
                     juce::TextButton::textColourOnId, juce::TextButton::textColourOffId })
        innerButton.setColour (id, juce::Colours::transparentBlack);
    // The slot takes every press itself, so that its gestures come first; the inner button only
    // holds the toggle state and sends the clicks the slot triggers.
    innerButton.setInterceptsMouseClicks (false, false);

    korvane::widgets::prepareChildLabel (*this, numberLabel, toZeroPaddedString (slotNumber, 3));
    ControlName::give (numberLabel, "Number");
    ControlName::give (nameLabel, "Name");
    numberLabel.setFont (juce::Font (8.0f, juce::Font::plain));
    numberLabel.setColour (juce::Label::textColourId, pressedColour);

    korvane::widgets::prepareChildLabel (*this, nameLabel, presetName);
    nameLabel.setFont (juce::Font (8.0f, juce::Font::plain));
    nameLabel.setJustificationType (juce::Justification::centredLeft);
    nameLabel.addListener (this);
}

template <typename Model>
DragDropPresetButtonOf<Model>::~DragDropPresetButtonOf()
{
    nameLabel.removeListener (this);
    innerButton.removeListener (this);
    innerButton.removeMouseListener (this);
}

template <typename Model>
void DragDropPresetButtonOf<Model>::addListener (Listener* listener)
{
    listeners.add (listener);
}

template <typename Model>
void DragDropPresetButtonOf<Model>::removeListener (Listener* listener)
{
    listeners.remove (listener);
}

template <typename Model>
typename DragDropPresetButtonOf<Model>::MenuSource* DragDropPresetButtonOf<Model>::menuSource() noexcept
{
    if constexpr (Model::menuNamesInnerButton)
        return &innerButton;
    else
        return this;
}

template <typename Model>
void DragDropPresetButtonOf<Model>::showSlotNumber (int number, int minimumDigits)
{
    slotNumber = number;
    numberLabel.setText (toZeroPaddedString (number, minimumDigits), juce::dontSendNotification);
}

template <typename Model>
void DragDropPresetButtonOf<Model>::setSelectable (bool shouldBeSelectable)
{
    selectable = shouldBeSelectable;
    if (! selectable && innerButton.getToggleState())
        innerButton.setToggleState (false, juce::dontSendNotification);
    innerButton.setClickingTogglesState (selectable);
    repaint();
}

template <typename Model>
void DragDropPresetButtonOf<Model>::setPresetName (const juce::String& name)
{
    presetName = name;
    // Label::setText would close an open editor and throw away what is typed, so during an edit
    // only savedName changes. An accepted edit then overwrites presetName; a refused one shows the
    // name given here.
    if (nameLabel.isBeingEdited())
        savedName = name;
    else
        nameLabel.setText (name, juce::dontSendNotification);
}

template <typename Model>
void DragDropPresetButtonOf<Model>::setEmpty (bool shouldBeEmpty)
{
    empty = shouldBeEmpty;
    fillColour = empty ? emptyColour : normalColour;
    numberLabel.setVisible (! empty);
    nameLabel.setVisible (! empty);
    // isMouseOver (true) counts the child components too, so the pointer over the number or the
    // name still gives the hover colour.
    setCurrentColour (isMouseOver (true) ? hoverColour : fillColour);
}

template <typename Model>
void DragDropPresetButtonOf<Model>::setCurrentColour (juce::Colour colour)
{
    currentColour = colour;
    repaint();
}

//==============================================================================
template <typename Model>
bool DragDropPresetButtonOf<Model>::isInterestedInDragSource (const SourceDetails& details)
{
    // The answer rests on the slot's component name, not on presetName, so renaming a preset does
    // not change which drags the slot takes.
    return librarian::slotAcceptsDrag (getName(), librarian::sourceNameOf (details));
}

template <typename Model>
void DragDropPresetButtonOf<Model>::itemDragEnter (const SourceDetails&)
{
    setCurrentColour (dragOverColour);
}

template <typename Model>
void DragDropPresetButtonOf<Model>::itemDragExit (const SourceDetails&)
{
    setCurrentColour (fillColour);
}

template <typename Model>
void DragDropPresetButtonOf<Model>::itemDropped (const SourceDetails& details)
{
    // The drag-over colour goes before the listeners run, because a listener may delete the slot;
    // the checker then ends the calls and skips the repaint.
    currentColour = fillColour;
    const auto description = details.description.toString();

    const juce::Component::BailOutChecker checker (this);
    listeners.callChecked (checker, [&] (Listener& l) { l.presetButtonItemDropped (this, description); });
    if (! checker.shouldBailOut())
        repaint();
}

template <typename Model>
void DragDropPresetButtonOf<Model>::labelTextChanged (juce::Label* label)
{
    if (label != &nameLabel)
        return;

    // An edit that ends after the page disabled the slot changes nothing.
    if (! isEnabled())
    {
        nameLabel.setText (savedName, juce::dontSendNotification);
        return;
    }

    // The cut comes before the check, so a name that is only too long is shortened and kept, not
    // refused. None of these setText calls notifies, which keeps this method from calling itself.
    nameLabel.setText (nameLabel.getText().substring (0, librarian::maxNameLength), juce::dontSendNotification);
    const auto text = nameLabel.getText();
    // The first character that is not allowed ends the initial section: one in fourth place gives
    // length 3, less than the whole text, and the edit is refused.
    if (text.isEmpty() || text.initialSectionContainingOnly (librarian::allowedNameCharacters).length() < text.length())
    {
        nameLabel.setText (savedName, juce::dontSendNotification);
        return;
    }

    presetName = text;
    const juce::Component::BailOutChecker checker (this);
    listeners.callChecked (checker, [this] (Listener& l) { l.presetButtonRenamed (this, presetName); });
}

//==============================================================================
template <typename Model>
void DragDropPresetButtonOf<Model>::mouseEnter (const juce::MouseEvent&)
{
    if (isEnabled())
        currentColour = hoverColour;
    repaint();
}

template <typename Model>
void DragDropPresetButtonOf<Model>::mouseExit (const juce::MouseEvent&)
{
    if (isEnabled())
    {
        currentColour = fillColour;
        // An exit drops the press, so a release that follows it sends no click.
        clickPending = false;
    }
    repaint();
}

template <typename Model>
void DragDropPresetButtonOf<Model>::mouseDown (const juce::MouseEvent& event)
{
    if (! isEnabled())
        return;

    if (event.mods.isPopupMenu() && menuEnabled)
    {
        // menuShown is set before the listeners run, since one may delete the slot, and tells
        // mouseUp to leave the resting colour in place. This path does not set clickPending, so a
        // menu press asks for no click.
        menuShown = true;
        setCurrentColour (fillColour);
        const juce::Component::BailOutChecker checker (this);
        listeners.callChecked (checker, [this] (Listener& l) { l.presetButtonMenuRequested (menuSource(), slotNumber, presetName); });
        return;
    }

    setCurrentColour (pressedColour);
    clickPending = true;
}

template <typename Model>
void DragDropPresetButtonOf<Model>::mouseDrag (const juce::MouseEvent& event)
{
    // A disabled page moves nothing.
    if (! isEnabled() || event.getDistanceFromDragStart() < librarian::dragHandOffDistance)
        return;

    // Each drag event past the threshold gets here, not just the first, so the owner receives a
    // stream of calls for one gesture. The colour given to the inner button lasts until mouseUp
    // makes it transparent again, and the cleared flag lets the release end the drag without a
    // click.
    innerButton.setColour (juce::TextButton::buttonColourId, fillColour);
    clickPending = false;
    dragOwner->mouseDrag (event);
}

template <typename Model>
void DragDropPresetButtonOf<Model>::mouseUp (const juce::MouseEvent&)
{
    if (! isEnabled())
        return;

    if (menuShown)
        menuShown = false;
    else
        currentColour = hoverColour;

    innerButton.setColour (juce::TextButton::buttonColourId, juce::Colours::transparentBlack);
    innerButton.setColour (juce::TextButton::buttonOnColourId, juce::Colours::transparentBlack);
    repaint();

    // triggerClick posts the click as a message, so the page's listeners run after this method has
    // returned, with clickPending already cleared.
    if (clickPending)
        innerButton.triggerClick();
    clickPending = false;
}

template <typename Model>
void DragDropPresetButtonOf<Model>::mouseDoubleClick (const juce::MouseEvent&)
{
    // Listeners hear the double click even when renaming is off or the slot is disabled; only
    // opening the editor needs both.
    const juce::Component::BailOutChecker checker (this);
    listeners.callChecked (checker, [this] (Listener& l) { l.presetButtonDoubleClicked (&innerButton); });
    if (checker.shouldBailOut())
        return;

    if (renameEnabled && isEnabled())
    {
        savedName = nameLabel.getText();
        nameLabel.showEditor();
        // The second release of a double click is no click.
        clickPending = false;
    }
}

//==============================================================================
template <typename Model>
void DragDropPresetButtonOf<Model>::paint (juce::Graphics& g)
{
    g.fillAll (fillColour);
    g.fillAll (innerButton.getToggleState() ? pressedColour : currentColour);
}

template <typename Model>
void DragDropPresetButtonOf<Model>::resized()
{
    const int w = getWidth(), h = getHeight();
    const int q = w / 4;
    numberLabel.setBounds (0, 0, q, h);
    nameLabel.setBounds (q, 0, juce::jmax (w - q, 0), h);
    innerButton.setBounds (nameLabel.getBounds());

    // The layout mode is read anew at each resize, so a changed mode shows here only after the
    // next one. At height 40 the font is asked for at 12 when compact and at 16 otherwise.
    const bool compact = layoutHelper->compactLayout;
    const auto font = korvane::widgets::plainFont ((compact ? 0.3 : 0.4) * h);
    numberLabel.setFont (font);
    nameLabel.setFont (font);

    const int side = juce::roundToInt ((compact ? 4.0f : 8.0f) * layoutHelper->sectionSpacing);
    nameLabel.setBorderSize (juce::BorderSize<int> (0, side, 0, side));
}

// The method bodies above are in this file alone, so a further model needs its own instantiation
// here; without one, its uses would fail to link.
template class DragDropPresetButtonOf<librarian::TrumilModel>;
template class DragDropPresetButtonOf<librarian::Ws2Model>;
