/*
 * Turns button clicks, drops, renames and alert answers on the librarian page into transfer jobs,
 * edits of the local library document and name messages to the instrument. A save button composes
 * the names of a source and a target bank, and a drop is read back out of such names, so both
 * travel as text. Whole-bank moves, slot clearing and bank deletion take two steps: one call shows
 * an alert, and alertAnswered later finds the pending request through the alert id and the stored
 * state. Edits of local banks change the XML in memory first, save it, then rebuild the page
 * around the result.
 */
#include "LibrarianCommands.h"

#include "LibrarianPlaces.h"
#include "LibrarianTransferQueue.h"
#include "LibrarianView.h"
#include "tabs/trumilfamily/common/TrumilFamilyMessages.h"
#include "tabs/trumilfamily/common/TrumilFamilyPageLink.h"
#include "core/NumberText.h"
#include "library/LibraryFile.h"
#include "library/LocalLibraries.h"
#include "ui/shell/DeviceTabLink.h"

#include <iostream>

using namespace TrumilFamily;

namespace
{
/** The number a name or description carries: all its digits, in order (0 without any). */
int numberIn (const juce::String& text)
{
    // The digits are joined before conversion, so a text with two separate numbers gives one:
    // "BANK 1 SLOT 2" would read as 12. Names handed to dropped must therefore carry a single
    // number.
    return text.retainCharacters ("1234567890").getIntValue();
}

void logFlushed (const juce::String& line)
{
    // std::endl flushes after the line, so that it is out even if the program stops right
    // afterwards.
    std::cerr << line << std::endl;
}
} // namespace

// Only the reference is kept, and the work handed to whenIdle captures this object, so both the
// view and this object must still exist when that work runs.
template <typename Model>
LibrarianCommandsOf<Model>::LibrarianCommandsOf (LibrarianViewOf<Model>& pageView)
    : view (pageView)
{
}

//==============================================================================
template <typename Model>
bool LibrarianCommandsOf<Model>::buttonClicked (juce::Button* button)
{
    using Action = TrumilFamily::LibrarianLayout::Action;
    const auto& model = view.getLibrarianModel();
    // Each kind has its own set of action buttons, so the clicked pointer is compared kind by
    // kind. A kind without a match goes on to the next through the final continue, and the return
    // after the chain is reached only when a branch has acted.
    for (int k = 0; k < model.numKinds; ++k)
    {
        auto& kind = view.kind (k);
        const juce::String word (model.kind (k).word);
        auto is = [&] (Action a) { return button == kind.actions[(int) a]; };
        // The selector's value goes into the name unchanged and is read back as an index from 0:
        // value 1 gives "BANK 1", which dropped takes as index 1 and shows to the user as bank 2.
        auto bankValue = [&] (Action a) { return juce::String ((int) kind.selector (a).getValue()); };

        if (is (Action::clearToolbox))
            view.getTransfers().whenIdle ([this, k] { view.getPlaces().initialiseToolbox (k == 0, k == 1); });
        else if (is (Action::clearSlots))
            clearSlots (k);
        else if (is (Action::newLocalBank))
            addLocalBank (k);
        else if (is (Action::deleteLocalBank))
            askToDeleteLocalBank (k);
        else if (is (Action::saveToLocal))
            view.handleItemDropped ("TOOLBOX " + word + " BANK 0", "LOCAL " + word + " BANK " + bankValue (Action::localSelector));
        else if (is (Action::saveTo))
            view.handleItemDropped ("TOOLBOX " + word + " BANK 0",
                                    juce::String (model.deviceWord) + " " + word + " BANK " + bankValue (Action::deviceSelector));
        else
            continue;
        return true;
    }
    return false;
}

//==============================================================================
template <typename Model>
bool LibrarianCommandsOf<Model>::dropped (int kindIndex, const juce::String& source, const juce::String& target)
{
    // A source name with "BANK" in it means a whole bank, any other a single slot. A single slot
    // is queued at once, while a bank is split into one job per slot and held until the user has
    // answered.
    const auto& model = view.getLibrarianModel();
    const auto& row = model.kind (kindIndex);
    auto& k = view.kind (kindIndex);
    const int sourcePlace = TransferJob::placeOf (source, model.deviceWord);
    const int targetPlace = TransferJob::placeOf (target, model.deviceWord);
    const bool bank = source.contains ("BANK");
    const bool ontoToolbox = targetPlace == (int) TransferPlace::toolbox;
    // These two numbers are slot indexes for a single slot and bank indexes for a whole bank, so
    // they are range-checked separately in each branch below.
    const int s = numberIn (source), t = numberIn (target);

    auto bankOf = [&] (int place) {
        return place == (int) TransferPlace::device ? k.deviceBank : place == (int) TransferPlace::local ? k.localBank
                                                                                                         : 0;
    };
    auto banksAt = [&] (int place) {
        return place == (int) TransferPlace::device ? row.deviceBanks
            : place == (int) TransferPlace::local   ? view.getPlaces().localBankCount (kindIndex)
                                                    : 1;
    };

    // This job is the pattern for both cases: it is queued itself for a single slot, and copied
    // once per slot for a bank.
    auto job = std::make_unique<TransferJob>();
    job->sourceKind = sourcePlace;
    job->targetKind = targetPlace;
    job->contentType = row.contentType;

    if (! bank)
    {
        // One slot onto one slot: a bank button is no slot of the bank shown.
        if (target.contains ("BANK") || ! juce::isPositiveAndBelow (s, model.slotsPerBank)
            || ! juce::isPositiveAndBelow (t, model.slotsPerBank))
            return false;
        // A slot's name carries no bank, so the banks come from what the page shows at the moment
        // of the drop. The toolbox has one bank, index 0.
        job->sourceBank = bankOf (sourcePlace);
        job->targetBank = bankOf (targetPlace);
        job->sourceSlot = s;
        job->targetSlot = t;
        view.getTransfers().add (std::move (job));
        return true;
    }

    // A whole bank: onto another bank, or onto any toolbox slot (the whole toolbox).
    const int targetBank = ontoToolbox ? 0 : t;
    // With a toolbox target the number in its name is a slot and is ignored, so bank 2 dropped on
    // toolbox slot 5 still fills the toolbox from slot 0. Elsewhere the target must be a bank
    // button, and both bank indexes must exist.
    if ((! ontoToolbox && ! target.contains ("BANK")) || ! juce::isPositiveAndBelow (s, banksAt (sourcePlace))
        || ! juce::isPositiveAndBelow (targetBank, banksAt (targetPlace)))
        return false;

    // The list is complete before the queue sees it, so the bank is confirmed or refused as a
    // whole.
    std::vector<std::unique_ptr<TransferJob>> jobs;
    for (int slot = 0; slot < model.slotsPerBank; ++slot)
    {
        auto copy = std::make_unique<TransferJob> (*job);
        copy->sourceBank = s;
        copy->targetBank = targetBank;
        // Slots keep their position: slot 5 of the source bank lands in slot 5 of the target bank.
        copy->sourceSlot = copy->targetSlot = slot;
        jobs.push_back (std::move (copy));
    }

    const juce::String place = source.contains ("LOCAL") ? juce::String ("this device")
        : source.contains (model.deviceWord)             ? juce::String (model.deviceSourceText)
        : source.contains ("TOOLBOX")                    ? juce::String ("TOOLBOX")
                                                         : juce::String();
    // The toolbox has no bank number to show. Saving it to local bank index 1 asks about
    // overwriting "Local bank 2 with Bank from TOOLBOX", while device bank index 2 as the source
    // would read "Bank 3 from" and the device's text.
    const juce::String sourceNumber = sourcePlace == (int) TransferPlace::toolbox ? juce::String() : juce::String (s + 1) + " ";
    const juce::String tail = "from " + place + "." + "\n Do you wish to continue?";

    // The alert id is how alertAnswered recognises the reply, so each target place must keep the
    // id that is tested there.
    int alertId = model.toolboxOverwriteAlert;
    juce::String title = "Overwrite Bank", message;
    if (ontoToolbox)
    {
        title = "Overwrite Slots";
        message = "This will overwrite Toolbox with \nBank " + juce::String (s + 1) + " " + tail;
    }
    else if (targetPlace == (int) TransferPlace::local)
    {
        alertId = model.localOverwriteAlert;
        message = "This will overwrite Local bank " + juce::String (t + 1) + " with \nBank " + sourceNumber + tail;
    }
    else
    {
        alertId = model.deviceOverwriteAlert;
        message = "This will overwrite synth bank " + juce::String (t + 1) + " with \nBank " + sourceNumber + tail;
    }

    // The bank waits behind whatever runs; its question is asked now.
    auto* alert = view.getContext().link.showAlert (&view.alertListener(), alertId, title, message, "Cancel", "OK", {}, true, true, false, nullptr);
    // The jobs now belong to the queue. alertAnswered releases or drops them through confirm, so
    // nothing here has to remember the bank.
    view.getTransfers().addHeldBank (std::move (jobs), alert);
    return true;
}

//==============================================================================
template <typename Model>
void LibrarianCommandsOf<Model>::clearSlots (int kindIndex)
{
    using Action = TrumilFamily::LibrarianLayout::Action;
    // The CLEAR SLOTS button works in two clicks. The first opens a selection and makes the
    // toolbox slots markable; the second asks for confirmation if slots are marked, or just closes
    // the selection if none are.
    auto& k = view.kind (kindIndex);
    if (clearSlotsKind != kindIndex)
    {
        // Opening one kind's selection ends the other's.
        if (clearSlotsKind >= 0)
            endClearSelection (false);
        // The kind is set only after the other selection has been ended, because endClearSelection
        // works on clearSlotsKind and resets it to -1.
        clearSlotsKind = kindIndex;
        selectedSlotCount = 0;
        k.button (Action::clearSlots).setToggleState (true, juce::dontSendNotification);
        for (auto* slot : k.toolboxSlots)
            slot->setSelectable (true);
        return;
    }
    // With nothing marked there is nothing to confirm, so the second click acts as a cancel.
    if (selectedSlotCount < 1)
        return endClearSelection (false);

    const auto& row = view.getLibrarianModel().kind (kindIndex);
    // The selection stays open while the question is up. alertAnswered ends it with either answer.
    view.getContext().link.showAlert (&view.alertListener(), row.clearSlotsAlert, row.clearSlotsTitle,
                                      "Are you sure you want to clear " + juce::String (selectedSlotCount) + " toolbox "
                                          + row.itemText + " slots?",
                                      "Cancel", "Clear", {}, true, true, false, nullptr);
}

// Recounts the marks on each click instead of adding or subtracting one, so the count cannot drift
// from the buttons. Clicks on the kind without an open selection are ignored.
template <typename Model>
void LibrarianCommandsOf<Model>::toolboxSlotClicked (int kindIndex, int)
{
    if (clearSlotsKind != kindIndex)
        return;
    // The marked slots of the open selection, whatever order the clicks came in.
    int marked = 0;
    for (auto* slot : view.kind (kindIndex).toolboxSlots)
        marked += slot->getToggleState() ? 1 : 0;
    selectedSlotCount = marked;
}

// Closes the open selection and returns its buttons to normal, then clears the marked slots if
// asked to. Without an open selection it does nothing, so a second call is harmless.
template <typename Model>
void LibrarianCommandsOf<Model>::endClearSelection (bool clearMarked)
{
    using Action = TrumilFamily::LibrarianLayout::Action;
    // Kept in a local because clearSlotsKind is reset below, before the clearing that needs the
    // kind may run.
    const int kindIndex = clearSlotsKind;
    if (kindIndex < 0)
        return;
    auto& k = view.kind (kindIndex);
    juce::Array<int> marked;
    for (int i = 0; i < k.toolboxSlots.size(); ++i)
    {
        // The mark has to be read before the toggle is switched off, since the button state is the
        // only record of which slots were chosen.
        if (k.toolboxSlots[i]->getToggleState())
            marked.add (i);
        k.toolboxSlots[i]->setToggleState (false, juce::dontSendNotification);
        k.toolboxSlots[i]->setSelectable (false);
    }
    k.button (Action::clearSlots).setToggleState (false, juce::dontSendNotification);
    // The state is reset before any clearing starts, so a new selection can be opened while this
    // one still waits for the queue.
    clearSlotsKind = -1;
    selectedSlotCount = 0;

    if (clearMarked)
        view.getTransfers().whenIdle ([this, kindIndex, marked] {
            // The marks were copied into the closure, so later clicks on the slots do not change
            // what is cleared.
            for (int slot : marked)
                view.getPlaces().initialiseToolboxSlot (slot, kindIndex == 0, kindIndex == 1);
        });
}

//==============================================================================
template <typename Model>
void LibrarianCommandsOf<Model>::relayout (int kindIndex, const std::function<void()>& change)
{
    // Runs a change to the local banks and brings the page into line with it: bank buttons first,
    // then names, then layout. The scroll position is read before and restored last, because
    // laying the page out again may move it. These steps follow a refused save as well, as the
    // change reports its failure itself and returns normally.
    auto& viewport = view.kind (kindIndex).localBankViewport;
    const auto position = viewport.getViewPosition();
    change();
    view.getPlaces().syncLocalBanks (kindIndex);
    view.refreshLocalNames (kindIndex == 1);
    view.getComponent().resized();
    viewport.setViewPosition (position);
}

template <typename Model>
void LibrarianCommandsOf<Model>::addLocalBank (int kindIndex)
{
    // The document and the bank limit are looked up when the work runs, not at the click. Several
    // clicks made during a transfer are thus each checked against the count the previous one left,
    // and cannot pass the limit.
    view.getTransfers().whenIdle ([this, kindIndex] {
        auto* doc = view.getPlaces().localDocument (kindIndex);
        auto* libraries = view.getContext().libraries;
        const auto& model = view.getLibrarianModel();
        const auto& row = model.kind (kindIndex);
        if (doc == nullptr || libraries == nullptr || view.getPlaces().localBankCount (kindIndex) >= row.localBankLimit)
            return;

        // The count before the addition is the new bank's index: with three banks present, the new
        // one becomes "bank_3" and "BANK 3". This relies on existing banks being numbered from 0
        // without gaps, which deleteLocalBank maintains.
        const int n = doc->getNumChildElements();
        auto* bank = doc->createNewChildElement ("bank_" + juce::String (n));
        bank->setAttribute ("name", "BANK " + juce::String (n));
        // One initial record is fetched and encoded into each slot of the new bank, so the slots
        // differ only in tag and name.
        const auto item = model.newBankItem (*libraries, kindIndex);
        const juce::String prefix = kindIndex == 0 ? "Init Patch " : "Init Seq ";
        for (int i = 0; i < model.slotsPerBank; ++i)
        {
            auto* entry = bank->createNewChildElement (juce::String (row.itemText) + "_" + juce::String (i));
            entry->setAttribute ("name", prefix + toZeroPaddedString (i, 3));
            // The record's attribute has the same name as the item text that begins the entry's
            // tag, so both follow from the kind's row.
            entry->setAttribute (row.itemText, library::encodeRecord (item, row.itemSize));
        }

        // A save the file refuses takes the bank out again (and `bank` with it).
        relayout (kindIndex, [&] {
            if (! model.saveLocal (*libraries, kindIndex))
                showFailure ("The new local bank could not be saved.");
        });
    });
}

template <typename Model>
void LibrarianCommandsOf<Model>::askToDeleteLocalBank (int kindIndex)
{
    const auto& row = view.getLibrarianModel().kind (kindIndex);
    // Remembered so that alertAnswered can match the reply to the kind that asked.
    deleteKind = kindIndex;
    view.getContext().link.showAlert (&view.alertListener(), row.deleteBankAlert, row.deleteBankTitle,
                                      "Are you sure you want to delete bank " + juce::String (view.kind (kindIndex).localBank + 1)
                                          + "?\nAll " + row.itemText + " data in this bank will be permanently deleted. ",
                                      "Cancel", "Delete", {}, true, true, false, nullptr);
}

// Removes the bank the page shows, once the queue is idle. With fewer than two banks it does
// nothing, so one local bank is always left.
template <typename Model>
void LibrarianCommandsOf<Model>::deleteLocalBank (int kindIndex)
{
    view.getTransfers().whenIdle ([this, kindIndex] {
        auto* doc = view.getPlaces().localDocument (kindIndex);
        auto* libraries = view.getContext().libraries;
        auto& k = view.kind (kindIndex);
        if (doc == nullptr || libraries == nullptr || view.getPlaces().localBankCount (kindIndex) < 2)
            return;

        // Should the file refuse the change, the save puts the bank back.
        doc->removeChildElement (library::child (doc, k.localBank), true);
        // Closes the gap in the numbering: removing bank 1 from 0, 1, 2, 3 leaves 0, 2, 3, which
        // become 0, 1, 2. Without this the next added bank, named by the count of 3, would be a
        // second "bank_3".
        int i = 0;
        for (auto* bank : doc->getChildIterator())
        {
            bank->setTagName ("bank_" + juce::String (i));
            bank->setAttribute ("name", "BANK " + juce::String (i));
            ++i;
        }

        relayout (kindIndex, [&] {
            if (! view.getLibrarianModel().saveLocal (*libraries, kindIndex))
            {
                showFailure ("The local bank could not be deleted: the library could not be saved.");
                return;
            }
            // Moves only after a successful save and before relayout rebuilds the banks, so the
            // index stays valid: deleting the last of four, index 3, shows index 2. At index 0 it
            // stays, and the bank that moved up is shown.
            if (k.localBank > 0)
                --k.localBank;
        });
    });
}

//==============================================================================
template <typename Model>
void LibrarianCommandsOf<Model>::renamed (juce::Component* button, const juce::String& newName)
{
    logFlushed ("preset label changed");
    const auto& model = view.getLibrarianModel();
    // The renamed component is found by comparing pointers with the slots of each kind. A local
    // slot is renamed in the library document, a device slot by a message to the instrument; a
    // component that is neither changes nothing.
    for (int kindIndex = 0; kindIndex < model.numKinds; ++kindIndex)
    {
        auto& k = view.kind (kindIndex);
        const auto& row = model.kind (kindIndex);
        for (int slot = 0; slot < model.slotsPerBank; ++slot)
        {
            if (button == k.localSlots[slot])
            {
                auto* entry = library::child (library::child (view.getPlaces().localDocument (kindIndex), k.localBank), slot);
                if (entry == nullptr || view.getContext().libraries == nullptr)
                    return;
                // Copied out now, because a refused save replaces the entry it would otherwise be
                // read from, and the button has to show the old name again.
                const auto previous = entry->getStringAttribute ("name");
                entry->setAttribute ("name", newName);
                // A refused save puts the library back as stored, `entry` with it.
                if (! model.saveLocal (*view.getContext().libraries, kindIndex))
                {
                    k.localSlots[slot]->setPresetName (previous);
                    return showFailure ("The new name could not be saved.");
                }
                logFlushed ((kindIndex == 0 ? "Patch name: " : "Sequence name: ") + newName + " saved to file!");
                view.showPlayingName (kindIndex, newName);
                return;
            }
            if (button == k.deviceSlots[slot])
            {
                // The bank is fixed at the time of the rename, as the user may show another one
                // before the message is sent.
                const int bank = k.deviceBank;
                // The same converted name goes into the page's list, the playing name and the
                // message, so the three agree.
                const auto name = saveName (newName, view.getContext().model.nameCharacters);
                k.deviceNames.getReference (bank).set (slot, name);
                view.showPlayingName (kindIndex, name);
                // A rename waits for the transfer in progress: its acknowledgement is the queue's.
                view.getTransfers().whenIdle ([this, row, bank, slot, name] {
                    // The last byte numbers the slot across banks: with 16 slots per bank, bank 2
                    // slot 5 would be 2 * 16 + 5 = 37. It travels as a MIDI data byte, so it has
                    // to stay below 128.
                    juce::Array<juce::uint8> body{ 0x00, 0x21, 0x07, (juce::uint8) view.getLibrarianModel().modelCode,
                                                   (juce::uint8) row.nameWriteCommand, 0x01,
                                                   (juce::uint8) (bank * view.getLibrarianModel().slotsPerBank + slot) };
                    // SysEx data bytes have seven bits, so the top bit is cut off: a character
                    // 0xE9 would be sent as 0x69.
                    for (auto c : name)
                        body.add ((juce::uint8) (c & 0x7f));
                    view.getContext().tab.sendMidiMessage (Sender::librarian,
                                                           juce::MidiMessage::createSysExMessage (body.getRawDataPointer(), body.size()));
                });
                return;
            }
        }
    }
}

//==============================================================================
template <typename Model>
void LibrarianCommandsOf<Model>::alertAnswered (int alertId, int result)
{
    logFlushed ("Alert Window " + juce::String (alertId) + " - Result: " + juce::String (result));
    const auto& model = view.getLibrarianModel();

    const bool overwrite = alertId == model.toolboxOverwriteAlert || alertId == model.localOverwriteAlert
        || alertId == model.deviceOverwriteAlert;
    // Confirms or drops the held bank, whether dropped or a bank import to the device put it
    // there. Result 2 is the second button, the one that agrees; anything else counts as a
    // refusal.
    if (overwrite && view.getTransfers().hasHeldBank())
        return view.getTransfers().confirm (result == 2);

    for (int k = 0; k < model.numKinds; ++k)
    {
        const auto& row = model.kind (k);
        // The id alone is not enough: the selection must still be open for this kind, so a reply
        // that comes after it was closed has no effect. Cancel also closes the selection and
        // discards the marks.
        if (alertId == row.clearSlotsAlert && clearSlotsKind == k)
            return endClearSelection (result == 2);
        if (alertId == row.deleteBankAlert && deleteKind == k)
        {
            if (result == 2)
                deleteLocalBank (k);
            return;
        }
    }
}

// Reports a failed save with a single OK button. It changes no state, so callers restore what they
// must themselves.
template <typename Model>
void LibrarianCommandsOf<Model>::showFailure (const juce::String& message)
{
    view.getContext().link.showAlert (&view.alertListener(), LibrarianPlacesOf<Model>::transferFailedAlert, "Library Error", message, "OK", {},
                                      {}, true, true, false, nullptr);
}

// The member templates are defined in this source file, so each model the page is built for needs
// an instantiation here, or linking fails.
template class LibrarianCommandsOf<librarian::TrumilModel>;
template class LibrarianCommandsOf<librarian::Ws2Model>;
