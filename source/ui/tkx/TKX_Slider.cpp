#include "TKX_Slider.h"

TKX_Slider::TKX_Slider (juce::ValueTree tree, const juce::StringArray& path, juce::UndoManager* undo)
    : TKX_Component (this, tree, path, undo)
{
    onValueChange = [this] { writeChangedValue(); };
    onDragStart = [this] { countDragStart(); };
}

TKX_Slider::~TKX_Slider()
{
    onValueChange = nullptr;
    onDragStart = nullptr;
}

void TKX_Slider::applyValue (const juce::Value& value) { setValue ((double) value.getValue(), juce::sendNotificationAsync); }

void TKX_Slider::writeChangedValue()
{
    // A value the slider holds because the node holds it (perhaps limited by the range or snapped
    // to the interval) is the tree's own: writing it back would send the instrument's value back
    // to it. A user's change always differs from it, since the slider showed it before the change.
    const auto stored = valueId.isValid() ? boundNode.getProperty (valueId) : juce::var();
    if (! stored.isVoid() && getValue() == juce::NormalisableRange<double> (getMinimum(), getMaximum(), getInterval()).snapToLegalValue ((double) stored))
        return;

    writeValue (juce::Value (getValue()));
}

void TKX_Slider::countDragStart()
{
    if (undoManager != nullptr)
        undoManager->beginNewTransaction();

    if (boundNode.isValid())
        boundNode.setProperty (useCountId, (int) boundNode.getProperty (useCountId, 0) + 1, nullptr);
}
