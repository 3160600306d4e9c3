#pragma once

#include "TKX_Component.h"

/** A juce::Slider bound to one property of a parameter tree.

    A change of the slider's value is written into the bound node after the slider's listeners
    have heard of it (at once for a gesture, on delivery for an asynchronous notification); a
    value written into the node by anyone else moves the slider with an asynchronous notification.
    A value that came from the tree is never written back, not even when the slider's range or
    interval changed it: the slider shows the limited value and the node keeps what it was given,
    so a value from the instrument is never echoed to it. Each drag start counts "A-UseCount" on
    the node (and begins an undo transaction when there is an undo manager).

    Range, style and look are the subclasses'. */
class TKX_Slider : public juce::Slider,
                   public TKX_Component
{
public:
    TKX_Slider (juce::ValueTree tree, const juce::StringArray& path, juce::UndoManager* undoManager);
    ~TKX_Slider() override;

    /** Sets the slider with juce::sendNotificationAsync. */
    void applyValue (const juce::Value& value) override;

private:
    void writeChangedValue();
    void countDragStart();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TKX_Slider)
};
