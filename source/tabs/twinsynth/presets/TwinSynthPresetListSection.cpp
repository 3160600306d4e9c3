/*
 * Turns presses on a grid of slot buttons into selecting, loading and renaming presets, and files
 * the instrument's name reports into bank records. A press arrives through buttonStateChanged and
 * goes to handleSlotPress, which uses the click state and the timer to choose between selecting,
 * loadPreset and the name editor. Name reports either fill a record while a list is requested or
 * move the loaded mark. Highlights are derived state: after the selection, the loaded preset or
 * the shown bank changes, refreshSelectionHighlight has to run, and it ends by refreshing the
 * loaded mark.
 */
#include "TwinSynthPresetListSection.h"

#include "TwinSynthPresetSection.h"
#include "core/SysExHeader.h"
#include "ui/shell/ControlName.h"
#include "core/devices/TwinSynthDevice.h"
#include "ui/shell/DeviceTabLink.h"
#include "ui/shell/WexenAppLayoutHelper.h"

namespace
{
constexpr int outlineColourId = 0x21070009;
constexpr int backgroundColourId = 0x21070010;
constexpr int renameHighlightColourId = 0x1000202;
constexpr int shiftFlag = juce::ModifierKeys::shiftModifier, commandFlag = juce::ModifierKeys::commandModifier;
// Index of the first name byte in a name report; the bytes at 5, 6 and 7 are read as its kind,
// bank and slot.
constexpr int nameStart = 9;
constexpr int maxNameLength = 16;
constexpr int loadFxPreset = 0x30;
} // namespace

// The owner's link, model and patch bank count are read here, so they must be usable before the
// section is constructed. A slot's button sits at the slot's own index in slotButtons, which
// slotButton and resized rely on.
TwinSynthPresetListSection::TwinSynthPresetListSection (TwinSynthPresetSection& owner) : page (owner)
{
    const auto highlight = owner.getLink().getLayoutService().ostralLookAndFeel.findColour (0x21070003);
    for (int i = 0; i < PresetSlot::slotsPerBank; ++i)
    {
        auto* button = slotButtons.add (new ZarnelPresetButton (i, {}));
        button->setName ("Preset");
        ControlName::give (*button, "Slot " + juce::String (i));
        button->setTriggeredOnMouseDown (true);
        button->setNameColour (renameHighlightColourId, highlight);
        button->addListener (this);
        button->setLabelListener (&page);
        // The page opens the drop-down menu and drags presets from the slot buttons.
        button->addMouseListener (&page, true);
        addAndMakeVisible (button);
    }

    for (int b = 0; b < page.getNumPatchBanks(); ++b)
        banks.add (new PresetBank (PresetKind::patch, b));
    // The sequence kind gets a single record, and so does the FX kind where the model has one.
    // Without an FX record, findBank returns null and handleNameMessage drops FX reports.
    banks.add (new PresetBank (PresetKind::sequence, 0));
    if (page.getModel().hasFxPresets)
        banks.add (new PresetBank (PresetKind::fxPreset, 0));
}

TwinSynthPresetListSection::~TwinSynthPresetListSection() { stopTimer(); }

// The records are added in the constructor and stay until the section is destroyed, so a returned
// pointer remains valid that long.
PresetBank* TwinSynthPresetListSection::findBank (int kind, int bank) const
{
    for (auto* record : banks)
        if (record->kind == kind && (kind != PresetKind::patch || record->bank == bank))
            return record;
    return nullptr;
}

PresetBank* TwinSynthPresetListSection::shownRecord() const { return findBank (page.getShownKind(), page.getShownBank()); }

int TwinSynthPresetListSection::shownBankNumber() const
{
    const auto* record = shownRecord();
    return record != nullptr ? record->bank : page.getShownBank();
}

bool TwinSynthPresetListSection::isSelectedInShownBank (int slot) const
{
    // The entry carries no name, so the match depends on isSamePreset identifying a preset by its
    // position.
    const PresetSlot entry{ {}, shownBankNumber(), slot };
    return juce::isPositiveAndBelow (slot, PresetSlot::slotsPerBank) && contains (selection, entry);
}

// Climbs from the component to its parents, so a child inside a slot button, such as its label,
// resolves to that button. The climb stops at this section, and a preset button that is not one of
// its slots gives null.
ZarnelPresetButton* TwinSynthPresetListSection::asSlotButton (juce::Component* component) const
{
    for (auto* c = component; c != nullptr && c != this; c = c->getParentComponent())
        if (auto* button = dynamic_cast<ZarnelPresetButton*> (c))
            return slotButtons.contains (button) ? button : nullptr;
    return nullptr;
}

ZarnelPresetButton* TwinSynthPresetListSection::slotButtonAt (juce::Component& area, juce::Point<int> localPoint) const
{
    return asSlotButton (area.getComponentAt (localPoint));
}

bool TwinSynthPresetListSection::isPopupMenuClick (const juce::ModifierKeys& mods)
{
    return mods.isRightButtonDown() || (mods.isCtrlDown() && ! mods.isCommandDown());
}

bool TwinSynthPresetListSection::isPopupMenuPressDown()
{
    // A slot button reports its press before the page sees the mouse event, so the press is
    // read from the pointer that makes it.
    for (auto& source : juce::Desktop::getInstance().getMouseSources())
        if (source.isDragging() && isPopupMenuClick (source.getCurrentModifiers()))
            return true;
    return false;
}

// Callers may pass a slot outside the grid, such as one from a preset that stands for none, and
// get null instead of a bad index.
ZarnelPresetButton* TwinSynthPresetListSection::slotButton (int slot) const
{
    return juce::isPositiveAndBelow (slot, slotButtons.size()) ? slotButtons[slot] : nullptr;
}

void TwinSynthPresetListSection::clearSelection()
{
    selection.clearQuick();
    refreshSelectionHighlight();
}

void TwinSynthPresetListSection::sortSelection() { sortByOrder (selection); }

void TwinSynthPresetListSection::renameSelected (int number, const juce::String& name)
{
    for (auto& entry : selection)
        if (entry.number == number)
            entry.name = name;
}

void TwinSynthPresetListSection::showName (int slot, const juce::String& name)
{
    if (auto* button = slotButton (slot))
        button->showPresetName (name);
}

const PresetSlot& TwinSynthPresetListSection::getLoadedPreset (int kind) const noexcept
{
    if (kind == PresetKind::sequence)
        return loadedSequence;
    return kind == PresetKind::fxPreset ? loadedFxPreset : loadedPatch;
}

// Only the bank part changes. The slot stays the same, so the refresh still finds the button that
// carries the old mark and clears it.
void TwinSynthPresetListSection::moveLoadedFxPreset (int bank)
{
    loadedFxPreset.number = PresetSlot::makeNumber (bank, loadedFxPreset.getSlot());
    refreshLoadedPresetHighlight();
}

bool TwinSynthPresetListSection::contains (const juce::Array<PresetSlot>& list, const PresetSlot& entry)
{
    for (const auto& e : list)
        if (e.isSamePreset (entry))
            return true;
    return false;
}

//==============================================================================
void TwinSynthPresetListSection::showBank()
{
    const auto* record = shownRecord();
    if (record == nullptr)
        return;

    // The number counts through the banks: with 100 slots per bank, slot 5 of bank 2 becomes 205.
    // Toggle states and the loaded mark are left alone here; refreshSelectionHighlight brings them
    // up to date.
    for (int i = 0; i < slotButtons.size(); ++i)
    {
        auto* button = slotButtons[i];
        button->showPresetName (record->slots[(size_t) i].name);
        button->setPresetNumber (i + PresetSlot::slotsPerBank * record->bank);
    }
}

void TwinSynthPresetListSection::refreshSelectionHighlight()
{
    // highlightedSlots remembers which buttons were switched on last time. They are switched off
    // by slot alone, which also works when another bank has been shown since. Without
    // notification, the toggles do not call back into buttonStateChanged.
    for (const auto& entry : highlightedSlots)
        if (auto* button = slotButton (entry.getSlot()))
            button->setToggleState (false, juce::dontSendNotification);
    highlightedSlots.clearQuick();

    const int bank = shownBankNumber();
    for (const auto& entry : selection)
        if (! entry.isNone() && entry.getBank() == bank)
            if (auto* button = slotButton (entry.getSlot()))
            {
                highlightedSlots.add (entry);
                button->setToggleState (true, juce::dontSendNotification);
            }

    refreshLoadedPresetHighlight();
}

// Clears the slots of all three kinds, because the mark on the buttons may belong to a kind that
// was shown before the current one.
void TwinSynthPresetListSection::clearLoadedMarks()
{
    for (const auto* loaded : { &loadedPatch, &loadedSequence, &loadedFxPreset })
        if (auto* button = slotButton (loaded->getSlot()))
        {
            button->setLoadedHighlight (false);
            button->repaint();
        }
}

void TwinSynthPresetListSection::refreshLoadedPresetHighlight()
{
    clearLoadedMarks();

    const PresetSlot* loaded = nullptr;
    int bank = -1;
    switch (page.getShownKind())
    {
        case PresetKind::patch:
            loaded = &loadedPatch;
            bank = page.getShownBank();
            break;
        case PresetKind::sequence: loaded = &loadedSequence; break;
        case PresetKind::fxPreset: loaded = &loadedFxPreset; break;
        default: return;
    }
    // The sequence and FX kinds take the bank number from their own record. If there is no record,
    // bank stays at -1.
    if (bank < 0)
        if (const auto* record = findBank (page.getShownKind(), 0))
            bank = record->bank;

    // A bank byte of 255 (none loaded) never matches a record.
    if (loaded->isNone() || loaded->getBank() != bank)
        return;

    if (auto* button = slotButton (loaded->getSlot()))
    {
        button->setLoadedHighlight (true);
        button->repaint();
    }
}

void TwinSynthPresetListSection::setLoadedPreset (const PresetSlot& slot, int kind)
{
    // The old mark must go before the slot is overwritten. If the loaded patch moves from slot 4
    // to slot 9, a later clear looks at slot 9 and would leave slot 4 marked.
    clearLoadedMarks();

    if (kind == PresetKind::patch)
        loadedPatch = slot;
    else if (kind == PresetKind::sequence)
        loadedSequence = slot;
    else if (kind == PresetKind::fxPreset)
        loadedFxPreset = slot;

    refreshSelectionHighlight();
}

void TwinSynthPresetListSection::handleNameMessage (const juce::MidiMessage& message, int numBytes)
{
    // The device link hands name reports on with a length that stops short of the name's end,
    // so the name is read from the message itself, up to its closing F7.
    juce::ignoreUnused (numBytes);
    const auto* data = message.getRawData();
    const int size = message.getRawDataSize();
    // At least ten bytes are needed, which also covers the reads at 5 to 7. A message of exactly
    // ten has its F7 at index 9 and gives an empty name.
    if (size < nameStart + 1 || data[0] != 0xf0 || data[size - 1] != 0xf7)
        return;

    const int kind = data[5] == 0x31 ? PresetKind::fxPreset : data[5] == 0x11 ? PresetKind::sequence
                                                                              : PresetKind::patch;
    const int bank = data[6], slot = data[7];

    // The one bank of the sequence and FX kinds is bank 0; anything else is not a slot of ours.
    if ((kind != PresetKind::patch && bank != 0) || ! juce::isPositiveAndBelow (slot, PresetSlot::slotsPerBank))
        return;

    auto* record = findBank (kind, bank);
    auto* object = page.deviceObject();
    if (record == nullptr || object == nullptr)
        return;

    juce::String name;
    // Zero bytes and bytes above 127 are skipped, and the limit of 16 counts the characters kept,
    // not the bytes read.
    for (int i = nameStart; i < size - 1 && name.length() < maxNameLength; ++i)
        if (data[i] >= 1 && data[i] <= 127)
            name += (juce::juce_wchar) data[i];

    // The same report has two meanings. While a name list is requested it fills a record and is
    // reported to the page as progress; otherwise it names the preset the instrument has loaded.
    if (object->presetRequestPending)
    {
        record->slots[(size_t) slot] = { name, bank, slot };
        if (record == shownRecord())
            if (auto* button = slotButton (slot))
            {
                button->showPresetName (name);
                button->setPresetNumber (slot + PresetSlot::slotsPerBank * record->bank);
            }

        // The last slot's report stands for the end of the list, so namesLoaded is set by that
        // report and not by counting the names received.
        if (slot == PresetSlot::slotsPerBank - 1)
            record->namesLoaded = true;
        page.nameListProgress (*record, slot);
        return;
    }

    // Reports that arrive during a transfer must not move the loaded mark.
    if (object->transferInProgress)
        return;

    setLoadedPreset ({ name, bank, slot }, kind);
}

//==============================================================================
void TwinSynthPresetListSection::buttonStateChanged (juce::Button* button)
{
    // A press is the step from over to down. Other changes, such as down to over on release, just
    // update lastButtonState, which is shared by the slot buttons.
    const auto state = button->getState();
    if (state == juce::Button::buttonDown && lastButtonState == juce::Button::buttonOver)
        handleSlotPress (button);
    lastButtonState = state;
}

void TwinSynthPresetListSection::handleSlotPress (juce::Button* pressed)
{
    auto* button = dynamic_cast<ZarnelPresetButton*> (pressed);
    if (button == nullptr || ! slotButtons.contains (button) || isPopupMenuPressDown())
        return;

    const int slot = button->getIndex();
    const auto name = button->getPresetName();

    // A second press on the same slot is settled before any selection logic. A press 100 ms after
    // the first finds state 1 and loads; one after 300 ms finds state 2 and renames. Ending the
    // click before the editor opens stops the timer and makes the next press a new click.
    if (slot == clickedSlot && clickState == 2)
    {
        endClick();
        button->editName();
        return;
    }

    if (slot == clickedSlot && clickState == 1)
    {
        loadPreset (slot, name);
        return;
    }

    clickedSlot = slot;
    const int bank = shownBankNumber();
    const PresetSlot entry{ name, bank, slot };

    if ((modifiers & shiftFlag) != 0)
    {
        if (selection.isEmpty())
            selection.add (loadedPatch);

        // The range runs from the entry added last to the pressed slot, leaving out the anchor,
        // which is already selected. With the anchor at 20, a press on 23 adds 21 to 23 and a
        // press on 17 adds 17 to 19. An anchor in another bank adds nothing, since the names come
        // from the shown buttons.
        const auto anchor = selection.getLast();
        if (! anchor.isNone() && anchor.getBank() == bank && anchor.getSlot() != slot)
        {
            const int from = slot > anchor.getSlot() ? anchor.getSlot() + 1 : slot;
            const int to = slot > anchor.getSlot() ? slot : anchor.getSlot() - 1;
            for (int k = from; k <= to; ++k)
            {
                const PresetSlot added{ slotButtons[k]->getPresetName(), bank, k };
                if (! contains (selection, added))
                    selection.add (added);
            }
        }
    }
    else if ((modifiers & commandFlag) != 0)
    {
        bool removed = false;
        // Pressing a selected slot with the command key removes it, and pressing an unselected one
        // adds it. The loop runs backwards so that a removal does not shift entries still to be
        // checked.
        for (int i = selection.size(); --i >= 0;)
            if (selection.getReference (i).isSamePreset (entry))
            {
                selection.remove (i);
                removed = true;
            }
        if (! removed)
            selection.add (entry);
    }
    else
    {
        // A press on a selected slot keeps a multiple selection, so that it can be dragged.
        if (! contains (selection, entry))
        {
            selection.clearQuick();
            selection.add (entry);
        }
        // Only a plain press opens the window for a second press; shift and command presses leave
        // clickState as it is.
        clickState = 1;
        startTimer (clickIntervalMs);
    }

    refreshSelectionHighlight();
}

void TwinSynthPresetListSection::loadPreset (int slot, const juce::String& name)
{
    auto& link = page.getLink();
    const int bank = shownBankNumber();
    const int kind = page.getShownKind();

    if (kind == PresetKind::patch)
    {
        // The send path puts the instrument's channel into both messages.
        link.send (TwinSynthPresetSection::senderCode, juce::MidiMessage::controllerEvent (1, 0, bank & 0x7f));
        // The bank select has to go out first, because a program change picks from the bank
        // selected before it.
        link.send (TwinSynthPresetSection::senderCode, juce::MidiMessage::programChange (1, slot & 0x7f));

        if (page.patchLoaded)
            page.patchLoaded (name, bank, slot);
        page.setPresetName (PresetKind::patch, name, bank, slot);
    }
    else if (kind == PresetKind::sequence)
    {
        // Bank and slot share one 14-bit value, with the bank in the upper seven bits: bank 1,
        // slot 5 gives 133, and in bank 0 the value is the slot itself.
        link.sendNrpn (35, 0, ((bank & 0x7f) << 7) | (slot & 0x7f), TwinSynthPresetSection::senderCode, 0xb0);
    }
    else
    {
        juce::Array<juce::uint8> bytes;
        writeSysExHeader (bytes, page.getModel().modelCode);
        bytes.add ((juce::uint8) loadFxPreset);
        bytes.add ((juce::uint8) (slot & 0x7f));
        // createSysExMessage puts F0 and F7 around the bytes, so no closing byte is added above.
        link.send (TwinSynthPresetSection::senderCode,
                   juce::MidiMessage::createSysExMessage (bytes.getRawDataPointer(), bytes.size()));
    }

    selection.clearQuick();
    refreshSelectionHighlight();
    // Marks the preset at once, without waiting for a name report from the instrument.
    setLoadedPreset ({ name, bank, slot }, kind);
    endClick();
}

void TwinSynthPresetListSection::endClick()
{
    clickState = 0;
    timerTicks = 0;
    clickedSlot = -1;
    stopTimer();
}

void TwinSynthPresetListSection::timerCallback() { clickTimerBeat(); }

void TwinSynthPresetListSection::clickTimerBeat()
{
    if (clickState == 0)
        return;

    // timerTicks counts the beats since endClick last reset it. The beat that finds it at 0 moves
    // from the load window to the rename window, and the next one ends the click.
    if (timerTicks++ == 0)
        clickState = 2;
    else
        endClick();
}

void TwinSynthPresetListSection::clearDropTargets()
{
    for (int slot : dropTargetSlots)
        if (auto* button = slotButton (slot))
        {
            // Both flags are reset, because a slot in the list may have been marked either as a
            // target or as refused.
            button->setDropTargetMarked (false);
            button->setDropTargetAllowed (true);
            button->repaint();
        }
    dropTargetSlots.clearQuick();
}

void TwinSynthPresetListSection::markDropTargets (int first, int end)
{
    clearDropTargets();

    const bool swapping = page.isSwapping();
    // The range is cut to the grid, so a drop reaching past an edge marks just the slots that
    // exist: 98 up to 103 marks 98 and 99.
    for (int slot = juce::jmax (first, 0); slot < juce::jmin (end, PresetSlot::slotsPerBank); ++slot)
    {
        auto* button = slotButtons[slot];
        if (swapping && isSelectedInShownBank (slot))
            button->setDropTargetAllowed (false);
        else
            button->setDropTargetMarked (true);
        button->repaint();
        dropTargetSlots.add (slot);
    }
}

// handleSlotPress receives a button and no mouse event, so it reads the modifier keys from the
// flags kept here.
void TwinSynthPresetListSection::modifierKeysChanged (const juce::ModifierKeys& keys) { modifiers = keys.getRawFlags(); }

//==============================================================================
void TwinSynthPresetListSection::resized()
{
    const float w = (float) getWidth(), h = (float) getHeight();
    columnAreas.clearQuick();
    slotAreas.clearQuick();

    for (int c = 0; c < 10; ++c)
    {
        // Both edges are rounded, not the width, so neighbouring columns meet without gaps and the
        // last one ends at the full width. At a width of 104, the first column spans 0 to 10 and
        // the second 10 to 21.
        const int left = juce::roundToInt (w / 10.0f * (float) c), right = juce::roundToInt (w / 10.0f * (float) (c + 1));
        columnAreas.add ({ left, 0, right - left, getHeight() });
        for (int r = 0; r < 10; ++r)
        {
            const int top = juce::roundToInt (h / 10.0f * (float) r), bottom = juce::roundToInt (h / 10.0f * (float) (r + 1));
            // Areas are added column by column, so slots run downwards first: slot 23 lies in
            // column 2, row 3, counting from 0.
            slotAreas.add ({ left, top, right - left, bottom - top });
        }
    }

    // The temporary label serves only to ask the look and feel for its label font. Slots use nine
    // tenths of that height, cut to a whole number: 15 becomes 13.
    juce::Label plain;
    const int fontHeight = (int) (getLookAndFeel().getLabelFont (plain).getHeight() * 0.9f);
    for (int i = 0; i < slotButtons.size(); ++i)
    {
        slotButtons[i]->setFontHeight (fontHeight);
        slotButtons[i]->setBounds (slotAreas[i]);
    }
    // Rounding can make columns differ by a pixel; the first column's width stands for them all.
    slotWidth = slotAreas.isEmpty() ? 0 : slotAreas.getReference (0).getWidth();
}

void TwinSynthPresetListSection::paint (juce::Graphics& g)
{
    g.fillAll (findColour (backgroundColourId));
    g.setColour (findColour (outlineColourId));
    // Only the column outlines are drawn here; the slot buttons are child components and paint on
    // top.
    for (const auto& area : columnAreas)
        g.drawRect (area, 1);
}
