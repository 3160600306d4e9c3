/*
 * Ties a control to one tree property in both directions. Construction resolves the node and
 * queues a first refresh, later tree changes arrive through the listener callback, and edits leave
 * through writeValue.
 */
#include "TKX_Component.h"

const juce::Identifier TKX_Component::versionId{ "Version" };
const juce::Identifier TKX_Component::useCountId{ "A-UseCount" };

TKX_Component::TKX_Component (juce::Component* ownerToUse, juce::ValueTree tree, const juce::StringArray& path,
                              juce::UndoManager* undo)
    : undoManager (undo),
      owner (ownerToUse),
      rootTree (tree)
{
    const bool usablePath = ! path.isEmpty() && ! path.contains ({});

    if (usablePath)
    {
        auto node = rootTree;
        for (const auto& element : path)
            node = node.getOrCreateChildWithName (juce::Identifier (element), nullptr);

        valueId = juce::Identifier (path[path.size() - 1]);
        // The property sits on the last element's parent, so a one-element path binds the root
        // itself.
        boundNode = node.getParent();
    }

    boundNode.addListener (this);
    // Deferred because applyValue is pure virtual here and the derived object is not yet built.
    triggerAsyncUpdate();
}

TKX_Component::~TKX_Component()
{
    boundNode.removeListener (this);
    cancelPendingUpdate();
}

void TKX_Component::writeValue (const juce::Value& value)
{
    const auto newValue = value.getValue();

    if (! boundNode.isValid() || valueId.isNull() || boundNode.getProperty (valueId) == newValue)
        return;

    // Skipping this listener keeps an edit from coming straight back through applyValue.
    boundNode.setPropertyExcludingListener (this, valueId, newValue, undoManager);
}

void TKX_Component::valueTreePropertyChanged (juce::ValueTree& node, const juce::Identifier& property)
{
    if (valueId.isValid() && property == valueId)
        applyValue (juce::Value (node.getProperty (property)));
}

void TKX_Component::handleAsyncUpdate()
{
    applyValue (juce::Value (valueId.isValid() ? boundNode.getProperty (valueId) : juce::var()));

    if (owner != nullptr)
    {
        // A missing version counts as 0; node 2 under root 1 disables the owner.
        const int nodeVersion = boundNode.getProperty (versionId, 0);
        const int rootVersion = rootTree.getProperty (versionId, 0);
        owner->setEnabled (nodeVersion <= rootVersion);
    }
}
