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
    const HostParameterRowBlock blocks[] = {
        trumilHostParameterRows(),        ws2HostParameterRows(),
        zarnel8SoundHostParameterRows(),  zarnel8VoiceHostParameterRows(),
        ostral8SoundHostParameterRows(),  ostral8VoiceHostParameterRows(),
        ostral5HostParameterRows()
    };

    size_t slot = 0;

    for (const auto& block : blocks)
    {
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

const HostParameterInfo* findHostParameter (const juce::String& parameterId, int modelCode) noexcept
{
    for (const auto& row : hostParameterTable())
        if (row.enabled && row.modelCode == modelCode && row.parameterId == parameterId)
            return &row;

    return nullptr;
}

const HostParameterInfo* findHostParameter (int modelCode, int kind, int number) noexcept
{
    for (const auto& row : hostParameterTable())
        if (row.enabled && row.modelCode == modelCode && row.kind == kind && row.number == number)
            return &row;

    return nullptr;
}
