/*
 * Turns a mouse drag that begins on a selected slot into a Replace or Swap of the whole selection.
 * mouseDrag() starts the drag past a threshold and then keeps the hover marks current, while a
 * timer scrolls the list when the pointer nears its edge. released() ends the drag and hands
 * matching source and target lists to the page's transfer. The last pointer position is shared by
 * hovering, scrolling and dropping. A dismissed drag image cancels the drag, and the rest of that
 * press is ignored until releaseCancelled().
 */
#include "TwinSynthPresetDrag.h"

#include "TwinSynthPresetSection.h"

#include <algorithm>
#include <utility>

namespace
{
constexpr int autoScrollMaxSpeed = 10;
const char* const swapRefusedText = "Preset management error:\nCannot swap with selected presets";
} // namespace

TwinSynthPresetDrag::TwinSynthPresetDrag (TwinSynthPresetSection& p) : page (p)
{
}

TwinSynthPresetDrag::~TwinSynthPresetDrag() { stopTimer(); }

void TwinSynthPresetDrag::mouseDrag (const juce::MouseEvent& event)
{
    // Stored before any early return, because the timer and drop() work from this position and get
    // no event of their own.
    lastDragPosition = event.getScreenPosition();
    if (event.source.isTouch() || dragCancelled)
        return;

    page.listViewport.setScrollOnDragMode (juce::Viewport::ScrollOnDragMode::never);

    if (! dragStarted)
    {
        if (event.getDistanceFromDragStart() <= TwinSynthPresetSection::dragThreshold)
            return;
        startFromSelection (event.getMouseDownScreenPosition());
        // The start is refused when the press was not on a selected slot.
        if (! dragStarted)
            return;
    }

    if (pressedButton != nullptr)
        pressedButton->setState (juce::Button::buttonNormal);

    hoverAt (lastDragPosition);
}

void TwinSynthPresetDrag::startFromSelection (juce::Point<int> pressPosition)
{
    const int bank = page.listPane->shownBankNumber();
    juce::Array<ZarnelPresetButton*> dragged;
    // Only slots of the shown bank have a button to take an image from, so selected patches of
    // other banks get none. They still move, since drop() reads the selection itself.
    for (const auto& entry : page.listPane->getSelection())
        if (! entry.isNone() && (page.shownKind != PresetKind::patch || entry.getBank() == bank))
            if (auto* button = page.listPane->slotButton (entry.getSlot()))
                dragged.addIfNotAlreadyThere (button);

    // The press position decides, not the current one: by the time the threshold is passed the
    // pointer may be over another slot.
    pressedButton = page.listPane->slotButtonAt (page.listViewport, page.listViewport.getLocalPoint (nullptr, pressPosition));
    if (pressedButton == nullptr || ! page.listPane->isSelectedInShownBank (pressedButton->getIndex()))
        return;

    // drop() compares this with the kind shown at release, which may have changed during the drag.
    dragKind = page.shownKind;
    dragStarted = true;
    // The images show the slots as selected, not pressed, and let the slots under them show through.
    pressedButton->setState (juce::Button::buttonNormal);
    for (auto* button : dragged)
    {
        auto image = button->createComponentSnapshot (button->getLocalBounds(), true, 1.0f).convertedToFormat (juce::Image::ARGB);
        image.multiplyAllAlphas (0.6f);
        // Each image keeps the pointer where it pressed, as far as the image reaches.
        const auto offset = -button->getLocalPoint (nullptr, pressPosition);
        // The offset runs from the pointer to the image's top left corner: a press 12 pixels right
        // and 5 down inside a button gives (-12, -5).
        page.startDragging (button->getName(), button, juce::ScaledImage (image, 1.0), false, &offset);
    }
}

void TwinSynthPresetDrag::hoverAt (juce::Point<int> screenPosition)
{
    auto* under = page.getComponentAt (page.getLocalPoint (nullptr, screenPosition));
    const int count = page.listPane->getSelection().size();

    if (auto* bank = page.bankButtonOf (under))
    {
        // Also when the bank was hovered in an earlier drag but another one is shown now: the
        // drop on a bank button writes into that button's bank, and the list shows it.
        if (bank->getIndex() != hoveredBank || bank->getIndex() != page.shownBank)
            bank->triggerClick();
        hoveredBank = bank->getIndex();
        // A drop on a bank button fills that bank from its first slot, so the marks start at 0.
        page.listPane->markDropTargets (0, count);
        return;
    }

    if (auto* slotButton = page.listPane->asSlotButton (under))
    {
        // Drag events arrive for every small move; the marks are set again only when the pointer
        // reaches a different slot.
        if (slotButton->getIndex() != hoveredSlot)
            page.listPane->markDropTargets (slotButton->getIndex(), slotButton->getIndex() + count);
        hoveredSlot = slotButton->getIndex();
        return;
    }

    page.listPane->clearDropTargets();
}

void TwinSynthPresetDrag::end()
{
    page.listPane->clearDropTargets();
    dragStarted = false;
    stopTimer();
    page.listViewport.setScrollOnDragMode (juce::Viewport::ScrollOnDragMode::all);
    page.setBankHighlights (false);
}

void TwinSynthPresetDrag::drop()
{
    // Presets of one kind never land in slots of another.
    if (page.shownKind != dragKind)
        return;

    // Stays -1 when the pointer is over neither a slot nor a bank, and then nothing is dropped.
    int first = -1;
    const PresetBank* record = page.listPane->shownRecord();
    if (auto* slotButton = page.listPane->slotButtonAt (page.listViewport, page.listViewport.getLocalPoint (nullptr, lastDragPosition)))
    {
        first = slotButton->getIndex();
    }
    else if (auto* under = page.getComponentAt (page.getLocalPoint (nullptr, lastDragPosition));
             under != nullptr && under->getName().startsWith ("Bank"))
    {
        first = 0;
        // The target bank comes from the button under the pointer, not from the bank the list
        // shows.
        if (auto* bank = page.bankButtonOf (under))
            record = page.listPane->findBank (page.shownKind, bank->getIndex());
    }

    auto& list = *page.listPane;
    if (first < 0 || record == nullptr || list.getSelection().isEmpty())
        return;

    // Sources pair with targets by position, so sorting makes the presets land in preset order,
    // whatever order they were selected in.
    list.sortSelection();
    const auto& selection = list.getSelection();

    // A drop does not run over into the next bank: 4 presets dropped on the second last slot give
    // 2 pairs, and the other 2 presets stay where they are.
    const int end = juce::jmin (first + selection.size(), PresetSlot::slotsPerBank);
    juce::Array<PresetSlot> sources, targets;
    for (int slot = first; slot < end; ++slot)
    {
        targets.add (record->addressOf (slot));
        sources.add (selection[slot - first]);
    }

    auto isSelected = [&] (const PresetSlot& target) {
        for (const auto& entry : selection)
            if (entry.isSamePreset (target))
                return true;
        return false;
    };
    // With slots 3, 4 and 5 selected and dropped on 4, the targets are 4, 5 and 6. Slot 6 is not
    // selected, so this is false and a Replace goes ahead, while a Swap is refused below because 4
    // and 5 are both source and target.
    const bool onlyOntoItself = std::all_of (targets.begin(), targets.end(), isSelected);
    const bool swapping = page.swapButton.getToggleState();

    // A drop that only hits selected slots is ignored silently, except for a Swap on a model with
    // this flag, which goes on to the refusal message.
    if (onlyOntoItself && ! (swapping && page.model.swapCheckBeforeSelfDrop))
        return;

    if (swapping && std::any_of (targets.begin(), targets.end(), isSelected))
    {
        page.showStatus (swapRefusedText);
        return;
    }

    const auto mode = swapping ? PresetTransfer::swap : PresetTransfer::replace;
    // When the transfer refuses, for example because another operation is pending, the selection
    // is kept so the user can drop it again.
    if (! page.transfer->begin (mode, page.shownKind, sources, targets))
        return;

    list.clearSelection();
}

void TwinSynthPresetDrag::started()
{
    startTimer (TwinSynthPresetSection::autoScrollMs);
    page.listViewport.setScrollOnDragMode (juce::Viewport::ScrollOnDragMode::never);
    page.setBankHighlights (true);
}

void TwinSynthPresetDrag::imageDismissed()
{
    // A drag image ends while the pointer is still pressed only when Escape dismissed it.
    if (dragStarted && juce::Desktop::getInstance().getNumDraggingMouseSources() > 0)
    {
        // Clearing dragStarted here makes the later release drop nothing, and dragCancelled stops
        // further moves of the same press from starting a new drag. end() also turns panning back
        // on, so it has to come before the line that turns it off.
        end();
        dragCancelled = true;
        // The press goes on until its release, and the list does not pan under it meanwhile.
        page.listViewport.setScrollOnDragMode (juce::Viewport::ScrollOnDragMode::never);
    }
}

void TwinSynthPresetDrag::releaseCancelled()
{
    // The flag is taken and reset in one step, so without a cancelled drag the scroll mode is not
    // touched.
    if (std::exchange (dragCancelled, false))
        page.listViewport.setScrollOnDragMode (juce::Viewport::ScrollOnDragMode::all);
}

void TwinSynthPresetDrag::released()
{
    if (! dragStarted)
        return;

    // end() leaves the last position and the dragged kind alone, and drop() still needs both.
    end();
    drop();
}

void TwinSynthPresetDrag::timerCallback()
{
    // A pointer held still sends no drag events, so the timer keeps the list moving. Scrolling
    // begins within half a slot's width of an edge, at no more than 10 pixels a tick, and stops
    // once the pointer leaves the list.
    if (page.listViewport.getScreenBounds().contains (lastDragPosition))
    {
        const auto position = page.listViewport.getLocalPoint (nullptr, lastDragPosition);
        page.listViewport.autoScroll (position.x, position.y, page.listPane->getSlotWidth() / 2, autoScrollMaxSpeed);
    }
}
