/*
 * Joins the row blocks of the instrument models into one table in host order and answers lookups
 * into it. The first lookup builds a compact index, which in turn builds the table; both are
 * function-local statics, so concurrent first calls wait for a single build and later calls only
 * read. A lookup goes from an ID, or a message kind and number, to a slot and then to a row
 * pointer, which stays valid while the program runs. Values are converted by the row's own
 * function pointer or, when it is null, by a default.
 */
#include "HostParameterTable.h"
#include "HostParameterRows.h"
#include "ConverterSupport.h"

int HostParameterInfo::toRaw (float hostValue) const noexcept
{
    return hostToRaw != nullptr ? hostToRaw (hostValue) : korvane::converters::truncateToInt (hostValue);
}

float HostParameterInfo::toHost (int rawValue) const noexcept
{
    return rawToHost != nullptr ? rawToHost (rawValue) : (float) rawValue;
}

namespace
{
std::array<HostParameterInfo, hostParameterCount> buildHostParameterTable()
{
    std::array<HostParameterInfo, hostParameterCount> table;
    // This order fixes each row's host index; swapping two blocks would renumber the parameters.
    const HostParameterRowBlock blocks[] = {
        trumilHostParameterRows(), ws2HostParameterRows(),
        zarnel8SoundHostParameterRows(), zarnel8VoiceHostParameterRows(),
        ostral8SoundHostParameterRows(), ostral8VoiceHostParameterRows(),
        ostral5HostParameterRows()
    };

    size_t slot = 0;

    for (const auto& block : blocks)
    {
        // Surplus rows are dropped, and slots left over keep enabled = false, which makes the
        // index skip them.
        for (int i = 0; i < block.count && slot < table.size(); ++i, ++slot)
        {
            const auto& row = block.rows[i];
            auto& info = table[slot];
            info.enabled = true;
            info.parameterId = juce::String (row.code);
            info.name = juce::String (row.name);
            info.modelCode = row.modelCode;
            info.minimum = row.minimum;
            info.maximum = row.maximum;
            info.step = row.step;
            info.discrete = row.discrete;
            info.boolean = row.boolean;
            info.defaultValue = row.defaultValue;
            info.kind = row.kind;
            info.number = row.number;
            info.valueToText = row.valueToText;
            info.textToValue = row.textToValue;
            info.hostToRaw = row.hostToRaw;
            info.rawToHost = row.rawToHost;
            info.automatable = true;
        }
    }

    // A block that gained or lost a row would shift every later host index.
    jassert (slot == table.size());
    return table;
}
} // namespace

const std::array<HostParameterInfo, hostParameterCount>& hostParameterTable()
{
    static const auto table = buildHostParameterTable();
    return table;
}

namespace
{
/** Lookups the audio thread can afford: a parameter ID (a decimal text) or a model's
    (kind, number) pair to the first enabled slot that has it, built once from the table. */
struct HostParameterIndex
{
    static constexpr int maxId = 2300;
    // The position in this list is the first index of slotByNumber, so a further model also needs
    // the array size and the loop limit in modelIndex raised.
    static constexpr int models[] = { 120, 104, 24, 25, 26 };

    // Entries are table slots, with -1 for no row; the 515 slots fit easily in 16 bits.
    std::array<juce::int16, maxId> slotById;
    std::array<std::array<std::array<juce::int16, 256>, 2>, 5> slotByNumber;

    static int modelIndex (int modelCode) noexcept
    {
        for (int i = 0; i < 5; ++i)
            if (models[i] == modelCode)
                return i;
        return -1;
    }

    static int kindIndex (int kind) noexcept
    {
        return kind == HostParameterInfo::controlChange ? 0 : kind == HostParameterInfo::nrpn ? 1
                                                                                              : -1;
    }

    HostParameterIndex()
    {
        slotById.fill (-1);
        for (auto& model : slotByNumber)
            for (auto& kind : model)
                kind.fill (-1);

        const auto& table = hostParameterTable();
        for (int slot = (int) table.size(); --slot >= 0;) // backwards, so the first slot wins
        {
            const auto& row = table[(size_t) slot];
            if (! row.enabled)
                continue;
            const int id = row.parameterId.getIntValue();
            // Comparing with the number written back admits only the canonical text: "07" reads as
            // 7 but differs from "7", so it gets no entry.
            if (id >= 0 && id < maxId && row.parameterId == juce::String (id))
                slotById[(size_t) id] = (juce::int16) slot;
            const int m = modelIndex (row.modelCode), k = kindIndex (row.kind);
            // A row left out here can still be found by its ID.
            if (m >= 0 && k >= 0 && row.number >= 0 && row.number < 256)
                slotByNumber[(size_t) m][(size_t) k][(size_t) row.number] = (juce::int16) slot;
        }
    }

    static const HostParameterIndex& get()
    {
        // The first call fills the index and, if needed, builds the table with its strings; later
        // calls return the finished object.
        static const HostParameterIndex index;
        return index;
    }
};

const HostParameterInfo* rowAt (int slot) noexcept
{
    return slot >= 0 ? &hostParameterTable()[(size_t) slot] : nullptr;
}
} // namespace

const HostParameterInfo* findHostParameter (const juce::String& parameterId, int modelCode) noexcept
{
    // IDs are plain decimal texts; anything else ("07", "1e3", "12abc") names no row.
    const auto text = parameterId.getCharPointer();
    if (text.isEmpty() || ! parameterId.containsOnly ("0123456789") || (parameterId.length() > 1 && text[0] == '0')
        || parameterId.length() > 4)
        return nullptr;

    // At most four digits are left, so the result is at most 9999 and cannot overflow.
    const int id = parameterId.getIntValue();
    if (id >= HostParameterIndex::maxId)
        return nullptr;

    const auto* row = rowAt (HostParameterIndex::get().slotById[(size_t) id]);
    // The ID index is shared by the models, so a row that belongs to another model is refused
    // here.
    return row != nullptr && row->modelCode == modelCode ? row : nullptr;
}

const HostParameterInfo* findHostParameter (int modelCode, int kind, int number) noexcept
{
    const int m = HostParameterIndex::modelIndex (modelCode), k = HostParameterIndex::kindIndex (kind);
    if (m < 0 || k < 0 || number < 0 || number >= 256)
        return nullptr;
    // An unused number holds -1, which rowAt turns into nullptr.
    return rowAt (HostParameterIndex::get().slotByNumber[(size_t) m][(size_t) k][(size_t) number]);
}
