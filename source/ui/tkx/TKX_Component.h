#pragma once

#include <juce_data_structures/juce_data_structures.h>
#include <juce_gui_basics/juce_gui_basics.h>

/** The binding half of a control kept in a parameter tree.

    A panel keeps the sound parameters it shows in one juce::ValueTree (one child per parameter,
    each carrying "MessageID" and "Value"); controls, pictures and the MIDI bridge (TKX_Value_IO)
    are bound to that tree instead of to each other. A component finds or creates its node from a
    path of node types, shows the node's value through applyValue, writes the control's value back
    with writeValue, and enables its owner only while the node's "Version" is not above the root's.

    A path names nodes from the root downwards; its last element names the property. Every element,
    the last one too, is looked up among the current node's children and appended when missing, so
    ("Cutoff", "Value") binds the property "Value" of the child "Cutoff" and leaves an empty child
    "Value" under it. An empty path or an empty element leaves the component unbound (it shows and
    writes nothing), as does an invalid root.

    Message thread only. */
class TKX_Component : public juce::ValueTree::Listener,
                      public juce::AsyncUpdater
{
public:
    TKX_Component (juce::Component* owner, juce::ValueTree tree, const juce::StringArray& path,
                   juce::UndoManager* undoManager);
    ~TKX_Component() override;

    /** Writes the value into the bound node, unless the node already holds an equal value. Every
        listener of the node and its ancestors hears of it except this component. */
    void writeValue (const juce::Value& value);

    /** Shows the value in the control. */
    virtual void applyValue (const juce::Value& value) = 0;

    void valueTreePropertyChanged (juce::ValueTree& node, const juce::Identifier& property) override;
    /** Shows the node's current value and sets the owner's enabled state from the two versions. */
    void handleAsyncUpdate() override;

    /** The node bound to (invalid when unbound) and the property shown from it. */
    const juce::ValueTree& getBoundNode() const noexcept { return boundNode; }
    const juce::Identifier& getValueId() const noexcept { return valueId; }

    static const juce::Identifier versionId;

protected:
    juce::ValueTree boundNode;
    juce::UndoManager* undoManager = nullptr;
    juce::Identifier valueId;
    static const juce::Identifier useCountId;

private:
    /** The control to enable or disable; may be null. */
    juce::Component* owner = nullptr;
    /** The tree given at construction; its "Version" is the reference. */
    juce::ValueTree rootTree;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TKX_Component)
};
