#pragma once

/** What differs between the preset pages of the three twin synthesizers: which kinds the
    instrument stores and where the page puts its buttons. The bank count and the model's short
    name come from the model table. */
struct PresetPageModel
{
    int modelCode;
    bool hasFxPresets;
    /** Rows (0 to 4) of the wide layout: the first patch bank button, and the caption that
        stands for the one bank of the sequence and FX kinds. */
    int firstBankRow;
    int captionRow;
    /** In Swap mode, a drop of the selection onto itself is refused with the swap error (true)
        rather than ignored like any other drop onto itself. */
    bool swapCheckBeforeSelfDrop;
};

namespace TwinSynthPresetModels
{
extern const PresetPageModel zarnel8, ostral8, ostral5;
}
