#pragma once

#include <juce_core/juce_core.h>

#include "core/NumberText.h"

#include <array>
#include <optional>

/** The records the librarian pages keep of the instrument's preset memory. A slot knows its own
    address (bank in the low byte of its number, slot in the high byte), so a selection or a
    transfer queue can hold presets of several banks and every message built from an entry
    addresses the slot the entry came from. How many slots a bank holds is the model's. */
namespace PresetKind
{
constexpr int patch = 0, sequence = 1, fxPreset = 2;
}

/** One preset: its name and its address on the instrument. */
struct PresetSlot
{
    static constexpr juce::uint16 none = 0xffff;
    /** The slots of a twin synthesizer's bank, the most any model's bank holds: the size of a
        bank record, and the numbering getOrder gives. */
    static constexpr int slotsPerBank = 100;

    /** The slots a bank of the model holds: 100 on the twins, 16 on the Trumil, 8 on the WS2 (the
        model table's patches per bank, at most slotsPerBank); 0 for a model without banks. */
    static int slotsPerBankOf (int modelCode) noexcept;

    PresetSlot() = default;
    PresetSlot (const juce::String& presetName, juce::uint16 presetNumber) : name (presetName),
                                                                             number (presetNumber) {}
    PresetSlot (const juce::String& presetName, int bank, int slot) : name (presetName),
                                                                      number (makeNumber (bank, slot)) {}

    static constexpr juce::uint16 makeNumber (int bank, int slot) noexcept
    {
        return (juce::uint16) ((bank & 0xff) | ((slot & 0xff) << 8));
    }

    int getBank() const noexcept { return number & 0xff; }
    int getSlot() const noexcept { return number >> 8; }
    bool isNone() const noexcept { return number == none; }
    /** bank * 100 + slot: the number the slot buttons show and the order of sorted lists. */
    int getOrder() const noexcept { return getBank() * slotsPerBank + getSlot(); }

    /** Two entries are one preset when both address bytes match; an entry that no instrument
        reported (none) is never the same as another. */
    bool isSamePreset (const PresetSlot& other) const noexcept { return ! isNone() && number == other.number; }

    juce::String name{ "Blank" };
    juce::uint16 number = none;
};

/** The names of one bank of one kind, as far as the instrument has reported them. */
struct PresetBank
{
    PresetBank (int presetKind, int bankNumber) : kind (presetKind),
                                                  bank (bankNumber) {}

    /** The address of slot i of this bank, whatever the slot has been told so far. */
    PresetSlot addressOf (int slot) const { return { slots[(size_t) slot].name, bank, slot }; }

    int kind;
    int bank;
    bool namesLoaded = false;
    std::array<PresetSlot, PresetSlot::slotsPerBank> slots{};

    JUCE_DECLARE_NON_COPYABLE (PresetBank)
};

/** Sorts the list by bank * 100 + slot, lowest first, keeping the order of equal entries. */
void sortByOrder (juce::Array<PresetSlot>& list);
