#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

template <typename Model>
class LibrarianViewOf;

/** What the librarian page's user starts beyond a click on a slot: drops (the grammar of the
    buttons' names: one slot, or a whole bank after a confirmation), the command buttons (CLEAR
    TOOLBOX, CLEAR SLOTS with its marking, SAVE TO, SAVE TO LOCAL, NEW and DELETE LOCAL BANK),
    renames and the answers to the page's alerts. One implementation for the Trumil and the WS2;
    the alert ids and texts, the kinds and their words come from the page's LibrarianModel.

    Everything that changes the toolbox, the local library or the instrument's names waits until
    the transfer queue is idle, so that no command overtakes a move in progress. A local store,
    rename or bank change that cannot be saved leaves the library as it was and is reported.
    Message thread only. */
template <typename Model>
class LibrarianCommandsOf
{
public:
    explicit LibrarianCommandsOf (LibrarianViewOf<Model>& view);

    /** True when the button was one of the command buttons. */
    bool buttonClicked (juce::Button* button);
    /** A toolbox slot was clicked: it counts while a CLEAR SLOTS selection is open. */
    void toolboxSlotClicked (int kind, int slot);
    /** A drop of kind `kind` already found to fit; false when it moves nothing. */
    bool dropped (int kind, const juce::String& source, const juce::String& target);
    void renamed (juce::Component* slotButton, const juce::String& name);
    void alertAnswered (int alertId, int result);

    /** Toolbox slots marked while a CLEAR SLOTS selection is open. */
    int markedSlotCount() const noexcept { return selectedSlotCount; }

private:
    void clearSlots (int kind);
    void endClearSelection (bool clearMarked);
    void addLocalBank (int kind);
    void askToDeleteLocalBank (int kind);
    void deleteLocalBank (int kind);
    void showFailure (const juce::String& message);
    void relayout (int kind, const std::function<void()>& change);

    LibrarianViewOf<Model>& view;
    /** The kind whose DELETE LOCAL BANK asked last. */
    int deleteKind = 0;
    /** Toolbox slots marked while a CLEAR SLOTS selection is open, and the kind it is open for
        (-1: none). */
    int selectedSlotCount = 0;
    int clearSlotsKind = -1;
};
