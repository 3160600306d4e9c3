#pragma once

#include "LibrarianTransferQueue.h"

#include <juce_events/juce_events.h>

template <typename Model>
class LibrarianViewOf;

/** The three places a librarian item lives in while the page is open: the toolbox (held only by
    the page, lost when it closes), the local library and the instrument's slot names. The
    transfer queue reads and writes items through it; the page's commands and clicks ask it for
    the local banks.

    The local library is shared by every plug-in instance, so this follows its change broadcasts
    and brings the local list, selectors, buttons and names back into line after each change;
    nothing is read past the banks and entries the library holds. Message thread only. */
template <typename Model>
class LibrarianPlacesOf : public LibrarianTransferQueue::Places,
                          private juce::ChangeListener
{
public:
    LibrarianPlacesOf (LibrarianViewOf<Model>& view, const TrumilFamily::PageContext& context);
    ~LibrarianPlacesOf() override;

    /** Resets every toolbox slot of the chosen kinds, slot 0 first. */
    void initialiseToolbox (bool patches, bool sequences);
    /** One toolbox slot back to the fresh item of each chosen kind, in the empty look. */
    void initialiseToolboxSlot (int slot, bool patch, bool sequence);

    juce::XmlElement* localDocument (int kind) const;
    /** Local banks of a kind in the library (0 without a library). */
    int localBankCount (int kind) const;
    /** The local list, selectors and buttons brought into line with the library's banks. */
    void syncLocalBanks (int kind);
    /** The local slots show the names of the local bank selected. */
    void refreshLocalNames (bool sequence);

    bool readItem (TransferJob& job) override;
    bool writeItem (const TransferJob& job) override;
    void deviceSlotNamed (int kind, int bank, int slot, const juce::String& name) override;
    void setTabEnabled (bool enabled) override;
    void showFailure (const juce::String& message) override;

    /** The alert shown when a transfer fails. */
    static constexpr int transferFailedAlert = 10;

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

    LibrarianViewOf<Model>& view;
    const TrumilFamily::PageContext context;
    const TrumilFamily::LibrarianModel& librarianModel;
};
