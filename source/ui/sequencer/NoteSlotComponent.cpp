/*
 * Holds the state of one note at one step and paints it. The switching and marking methods change
 * fields and ask for a repaint; paint derives the picture from those fields and the palette. Only
 * switchOn, switchOff and reportVelocity speak to the listener, so after setVelocities the caller
 * reports the change itself if it should be known.
 */
#include "NoteSlotComponent.h"

NoteSlotComponent::Palette NoteSlotComponent::Palette::from (const juce::LookAndFeel& lookAndFeel)
{
    Palette p;
    p.outline = lookAndFeel.findColour (outlineColourId);
    p.noteLow = lookAndFeel.findColour (noteLowColourId);
    p.noteHigh = lookAndFeel.findColour (noteHighColourId);
    p.emptyBlackKey = lookAndFeel.findColour (emptyBlackKeyColourId);
    p.emptyWhiteKey = lookAndFeel.findColour (emptyWhiteKeyColourId);
    p.dropFrame = lookAndFeel.findColour (dropFrameColourId);
    p.highlightWhiteKey = lookAndFeel.findColour (highlightWhiteKeyColourId);
    p.highlightBlackKey = lookAndFeel.findColour (highlightBlackKeyColourId);
    p.remove = lookAndFeel.findColour (removeColourId);
    p.inactive = lookAndFeel.findColour (inactiveColourId);
    return p;
}

// Bit n of 0xAB5 is set when the key n semitones above C is white: note 60 tests bit 0, which is
// set, and note 61 tests bit 1, which is clear. A negative note could make the shift count
// negative, so notes have to start at 0.
NoteSlotComponent::NoteSlotComponent (int step, int note)
    : stepIndex (step),
      noteNumber (note),
      isWhiteKey (((0xAB5 >> (note % 12)) & 1) != 0)
{
    // The slot paints inside its bounds only; skipping the clip matters with 8192 of them.
    setPaintingIsUnclipped (true);
}

void NoteSlotComponent::setMark (Mark mark, bool value)
{
    auto& flag = marks[(size_t) mark];
    if (flag != value)
    {
        flag = value;
        repaint();
    }
}

void NoteSlotComponent::clearPreviewMarks()
{
    // The active mark also stays, since it belongs to the sequence length and not to a gesture.
    for (auto mark : { dropTarget, pendingRemove, selected, highlighted, pendingAdd })
        marks[(size_t) mark] = false;
    repaint();
}

void NoteSlotComponent::switchOn (int newVoice, Listener* caller)
{
    // Written before the listener is told, so that it reads the new voice and state from the slot.
    voice = newVoice;
    isOn = true;
    marks[(size_t) pendingAdd] = false;
    if (listener != nullptr && listener != caller)
        listener->noteSlotChanged (this);
    repaint();
}

void NoteSlotComponent::switchOff (Listener* caller)
{
    isOn = false;
    if (listener != nullptr && listener != caller)
        listener->noteSlotChanged (this);
    repaint();
    // Must come after the call: the listener can still read voice 3 from a slot being switched
    // off, and only then does it become -1.
    voice = -1;
}

void NoteSlotComponent::reportVelocity()
{
    if (listener != nullptr)
        listener->noteSlotVelocityChanged (this);
}

void NoteSlotComponent::setVelocities (int newVelocity)
{
    // Both are compared, because a preview may have moved only the shown one: with velocity 100
    // shown as 60, setting 100 still has to repaint.
    if (velocity != newVelocity || displayVelocity != newVelocity)
    {
        velocity = displayVelocity = newVelocity;
        repaint();
    }
}

void NoteSlotComponent::setDisplayVelocity (int newDisplayVelocity)
{
    if (displayVelocity != newDisplayVelocity)
    {
        displayVelocity = newDisplayVelocity;
        repaint();
    }
}

void NoteSlotComponent::paint (juce::Graphics& g)
{
    const Palette own = palette == nullptr ? Palette::from (getLookAndFeel()) : Palette();
    const Palette& p = palette == nullptr ? own : *palette;

    const bool isActive = hasMark (active), isHighlighted = hasMark (highlighted), isPendingAdd = hasMark (pendingAdd);
    const bool isPendingRemove = hasMark (pendingRemove), isWarning = hasMark (warning), isSelected = hasMark (selected);
    const bool isDropTarget = hasMark (dropTarget);
    auto dim = [isActive, &p] (juce::Colour c) { return isActive ? c : c.interpolatedWith (p.inactive, 0.5f); };

    const float w = (float) getWidth(), h = (float) getHeight();
    const float iw = juce::jmax (w - 0.6f, 0.0f), ih = juce::jmax (h - 0.6f, 0.0f);

    // The 0.6-pixel outline, of which the fill below covers the inner half: the palette's
    // colours are opaque, so filling the whole slot first draws the same pixels in one step.
    g.setColour (dim (p.outline));
    g.fillRect (0.0f, 0.0f, w, h);

    const auto velocityColour = p.noteLow.interpolatedWith (p.noteHigh, (float) displayVelocity / 127.0f);
    const bool addPreview = isHighlighted && ! isOn && isPendingAdd;

    juce::Colour fill = isOn ? velocityColour : (isWhiteKey ? p.emptyWhiteKey : p.emptyBlackKey);
    if (isHighlighted && ! isOn)
        fill = addPreview ? velocityColour : (isWhiteKey ? p.highlightWhiteKey : p.highlightBlackKey);
    // Tested last, so removal and warning override both the velocity colour and the highlight.
    if (isPendingRemove || isWarning)
        fill = p.remove;

    g.setColour (dim (fill));
    g.fillRect (0.3f, 0.3f, iw, ih);

    if (isSelected || addPreview)
    {
        const float mx = 0.05f * w, my = 0.35f * h;
        // At least a tenth of the room is filled, so velocity 0 still shows a bar: in 17.4 pixels
        // of room, 0 gives 1.74 and 127 gives 17.4.
        const float barWidth = juce::jmax ((0.1f + 0.9f * (float) displayVelocity / 127.0f) * juce::jmax (iw - 2.0f * mx, 0.0f), 0.0f);
        g.setColour (p.outline);
        g.fillRect (mx + 0.3f, my + 0.3f, barWidth, juce::jmax (ih - 2.0f * my, 0.0f));
    }

    if (isDropTarget && ! isWarning)
    {
        g.setColour (dim (p.dropFrame));
        g.drawRect (juce::Rectangle<float> (0.3f, 0.3f, iw, ih), 1.5f);
    }
}
