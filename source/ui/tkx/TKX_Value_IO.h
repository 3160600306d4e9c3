#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_data_structures/juce_data_structures.h>

#include <functional>

/** The bridge between a parameter tree and the instrument.

    Every change of a parameter node's "Value" is reported to onParameterChanged with the node's
    "MessageID" (the owning panel turns it into a Control Change); every incoming Control Change
    is written into the "Value" of the first direct child of the root whose "MessageID" is its
    controller number, without reporting it, so a value from the instrument moves the bound
    controls and is never sent back.

    With an undo manager, each burst of incoming changes to a node (changes less than
    gestureGapMs apart) is counted in the node's "S-GestCount" and starts one undo transaction.

    Message thread only. */
class TKX_Value_IO : public juce::ValueTree::Listener
{
public:
    TKX_Value_IO (juce::ValueTree tree, juce::UndoManager* undoManager);
    ~TKX_Value_IO() override;

    /** Writes an incoming Control Change (any channel) into its parameter node. Other messages,
        messages shorter than three bytes and controller numbers no node carries are ignored; the
        value is taken as its low seven bits. */
    void handleIncomingCc (const juce::MidiMessage& message);

    /** Counts the start of a burst of incoming changes on the node; nothing without an undo
        manager. */
    void countIncomingGesture (juce::ValueTree& node);

    void valueTreePropertyChanged (juce::ValueTree& node, const juce::Identifier& property) override;

    /** Called with (message id, value) for every changed "Value" that did not come in as MIDI. */
    void setOnParameterChanged (std::function<void (int messageId, int value)> callback)
    {
        onParameterChanged = std::move (callback);
    }

    static const juce::Identifier messageIdId, gestureCountId;

protected:
    /** The millisecond counter the bursts are timed by, replaceable so that tests can time them
        on a clock they move themselves. */
    virtual juce::uint32 nowMs() const;

private:
    juce::ValueTree tree;
    juce::UndoManager* undoManager = nullptr;
    juce::Identifier valueId{ "Value" };
    std::function<void (int messageId, int value)> onParameterChanged;
    juce::uint32 gestureGapMs = 333;
    /** Millisecond-counter time of the last incoming Control Change; 0 before the first. */
    juce::uint32 lastIncomingMs = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TKX_Value_IO)
};
