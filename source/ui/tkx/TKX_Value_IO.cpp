/*
 * Passes parameter values both ways between a tree of nodes and MIDI. Incoming values are written
 * with this object left out of the notification, so the tree's other listeners hear them but the
 * outgoing callback does not. Values changed elsewhere reach that callback through the listener
 * registered in the constructor.
 */
#include "TKX_Value_IO.h"

const juce::Identifier TKX_Value_IO::messageIdId{ "MessageID" };
const juce::Identifier TKX_Value_IO::gestureCountId{ "S-GestCount" };

TKX_Value_IO::TKX_Value_IO (juce::ValueTree treeToUse, juce::UndoManager* undo) : tree (treeToUse),
                                                                                  undoManager (undo)
{
    tree.addListener (this);
}

TKX_Value_IO::~TKX_Value_IO() { tree.removeListener (this); }

void TKX_Value_IO::handleIncomingCc (const juce::MidiMessage& message)
{
    const auto* bytes = message.getRawData();

    if (message.getRawDataSize() < 3 || (bytes[0] & 0xF0) != 0xB0)
        return;

    const juce::var controller ((int) bytes[1]);
    const int value = bytes[2] & 0x7F;

    for (auto child : tree)
    {
        if (child.getProperty (messageIdId) == controller)
        {
            // Counting comes first because it may begin a new undo transaction, which the value
            // write below then belongs to.
            countIncomingGesture (child);
            child.setPropertyExcludingListener (this, valueId, value, undoManager);
            return;
        }
    }
}

void TKX_Value_IO::countIncomingGesture (juce::ValueTree& node)
{
    if (undoManager == nullptr)
        return;

    const auto now = nowMs();

    // The gap runs from the latest change, not the burst's first: changes at 1000, 1300 and 1600
    // ms form one burst.
    if (now > lastIncomingMs + gestureGapMs)
    {
        node.setPropertyExcludingListener (this, gestureCountId, (int) node.getProperty (gestureCountId, 0) + 1, nullptr);
        undoManager->beginNewTransaction();
    }

    lastIncomingMs = now;
}

juce::uint32 TKX_Value_IO::nowMs() const { return juce::Time::getMillisecondCounter(); }

void TKX_Value_IO::valueTreePropertyChanged (juce::ValueTree& node, const juce::Identifier& property)
{
    if (property != valueId || onParameterChanged == nullptr)
        return;

    onParameterChanged ((int) node.getProperty (messageIdId, 0), (int) node.getProperty (valueId, 0));
}
