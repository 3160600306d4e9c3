// The oscillator, filter and LFO pages of the Trumil and the WS2 as data.

#include "TrumilFamilySoundPageModels.h"
#include "tabs/trumilfamily/common/TrumilFamilyModel.h"
#include "TrumilFamilySynthPage.h"

namespace TrumilFamily
{
namespace
{
using P = OscPageModel::Part;
constexpr Share zero{ 0, 1 }, quarter{ 1, 4 }, third{ 1, 3 }, half{ 1, 2 }, twoThirds{ 2, 3 }, threeQuarters{ 3, 4 },
    whole{ 1, 1 };
constexpr int bottom = Cell::toBottom;

// The Trumil: MIX on top, the two waves, then FM, FINE and DETUNE (RING is placed apart).
constexpr Cell trumilOscCells[] = {
    { .part = P::mixBar, .left = zero, .right = whole, .top = 0, .bottom = 2 },
    { .part = P::mixLabel, .left = zero, .right = whole, .top = 0, .bottom = 2 },
    { .part = P::wave1, .left = zero, .right = half, .top = 2, .bottom = 8 },
    { .part = P::wave2, .left = half, .right = whole, .top = 2, .bottom = 8 },
    { .part = P::modBox, .left = zero, .right = third, .top = 8, .bottom = bottom },
    { .part = P::fineBox, .left = third, .right = twoThirds, .top = 8, .bottom = bottom },
    { .part = P::detune, .left = twoThirds, .right = whole, .top = 8, .bottom = bottom },
};
constexpr CellLayout trumilOscLayout{ 12.0f, trumilOscCells };

// The WS2 wide: the MIX bar, the banks over their waves, the boxes, OSC-MODE along the bottom.
constexpr Cell ws2OscWideCells[] = {
    { .part = P::mixBar, .left = zero, .right = whole, .top = 0, .bottom = 2 },
    { .part = P::mixLabel, .left = zero, .right = whole, .top = 0, .bottom = 2 },
    { .part = P::bank1, .left = zero, .right = half, .top = 2, .bottom = 4 },
    { .part = P::bank2, .left = half, .right = whole, .top = 2, .bottom = 4 },
    { .part = P::wave1, .left = zero, .right = half, .top = 4, .bottom = 10 },
    { .part = P::wave2, .left = half, .right = whole, .top = 4, .bottom = 10 },
    { .part = P::modBox, .left = zero, .right = third, .top = 10, .bottom = 14 },
    { .part = P::fineBox, .left = third, .right = twoThirds, .top = 10, .bottom = 14 },
    { .part = P::detune, .left = twoThirds, .right = whole, .top = 10, .bottom = 14 },
    { .part = P::oscMode, .left = zero, .right = whole, .top = 14, .bottom = bottom },
};
constexpr CellLayout ws2OscWideLayout{ 16.0f, ws2OscWideCells };

// The WS2 compact: MIX as a box beside the others; the hidden bar keeps OSC-MODE's place.
constexpr Cell ws2OscCompactCells[] = {
    { .part = P::bank1, .left = zero, .right = quarter, .top = 0, .bottom = 2 },
    { .part = P::oscMode, .left = quarter, .right = threeQuarters, .top = 0, .bottom = 2 },
    { .part = P::mixBar, .left = quarter, .right = threeQuarters, .top = 0, .bottom = 2, .shown = false },
    { .part = P::bank2, .left = threeQuarters, .right = whole, .top = 0, .bottom = 2 },
    { .part = P::wave1, .left = zero, .right = half, .top = 2, .bottom = 8 },
    { .part = P::wave2, .left = half, .right = whole, .top = 2, .bottom = 8 },
    { .part = P::mixBox, .left = zero, .right = quarter, .top = 8, .bottom = bottom },
    { .part = P::modBox, .left = quarter, .right = half, .top = 8, .bottom = bottom },
    { .part = P::fineBox, .left = half, .right = threeQuarters, .top = 8, .bottom = bottom },
    { .part = P::detune, .left = threeQuarters, .right = whole, .top = 8, .bottom = bottom },
};
constexpr CellLayout ws2OscCompactLayout{ 12.0f, ws2OscCompactCells };

constexpr const char* waveNames[] = { "SINE", "TRI", "SAW", "SQUARE" };
// The first value of each wave's run; the fifth run is oscillator 1's PW or oscillator 2's NOISE.
constexpr int waveStarts[] = { 0, 22, 43, 64, 86 };

constexpr const char* clockDivisions[] = { "4BAR", "2BAR", "2T", "1BAR", "1T", "1/2", "1/2T", "1/4",
                                           "1/4T", "1/8", "1/8T", "1/16", "1/16T", "1/32", "1/32T", "1/64" };
constexpr const char* frequencyRatios[] = { "f/128", "f/64", "f/32", "f/16", "f/8", "3f/16", "f/4", "3f/8",
                                            "f/2", "3f/4", "Root", "5f/4", "4f/3", "f*1.5", "f*2", "f*2.5" };
static_assert (std::size (clockDivisions) == 16 && std::size (frequencyRatios) == 16);
} // namespace

juce::Rectangle<int> placeCell (const Cell& cell, float unitsPerHeight, int width, int height) noexcept
{
    const float unit = (float) height / unitsPerHeight;
    const auto column = [width] (Share s) { return TrumilFamilySynthPage::nint ((float) width * (float) s.num / (float) s.den); };
    const auto row = [unit, height] (int units) { return units == Cell::toBottom ? height : TrumilFamilySynthPage::nint (unit * (float) units); };

    const int x = column (cell.left), y = row (cell.top);
    return { x, y, juce::jmax (0, column (cell.right) - x), juce::jmax (0, row (cell.bottom) - y) };
}

//==============================================================================
const OscPageModel trumilOscPage{
    .senderCode = Sender::osc,
    .modName = "FM",
    .waveBanks = false,
    .oscModeSelector = false,
    .ringSwitch = true,
    .sysExLine = "[WexenSynthOscSection] Got Sysex.",
    .normalLayout = &trumilOscLayout,
    .compactLayout = &trumilOscLayout,
};

const OscPageModel ws2OscPage{
    .senderCode = Sender::osc,
    .modName = "OSCMOD",
    .waveBanks = true,
    .oscModeSelector = true,
    .ringSwitch = false,
    .sysExLine = nullptr,
    .normalLayout = &ws2OscWideLayout,
    .compactLayout = &ws2OscCompactLayout,
};

const char* waveName (int oscillator, int value) noexcept
{
    if (value >= waveStarts[4])
        return oscillator == 1 ? "PW" : "NOISE";
    for (int i = 3; i > 0; --i)
        if (value >= waveStarts[i])
            return waveNames[i];
    return waveNames[0];
}

const std::array<const char*, numWaveBanks + 1> waveBankNames{ "1 - VA", "2 - QEX BANK1", "3 - MATH",
                                                               "4 - POLYGON", "5 - KORVANE 1", "6 - FORMANT",
                                                               "7 - QEX BANK2", "8 - KORVANE 2", "MOD-SINE/NOISE" };

const std::array<const char*, 16> oscModeNames{
    "1 - PHASE MOD", "2 - WINDOW SYNC", "3 - RING MODULATION", "4 - TRI WAVEFOLD", "5 - DE-REZ",
    "6 - RISE OVER RUN", "7 - GLITCH SINE WS", "8 - WINDOW AMP SYNC", "9 - FREQ MODULATION", "10 - HARD SYNC",
    "11 - MIN MODULATION", "12 - SIN WAVEFOLD", "13 - BITCRUSH", "14 - SCRUNCH PHASE", "15 - LO-FI PHASE",
    "16 - VOCAL SYNC"
};

int bankToController (int oscillator, int bank) noexcept
{
    if (oscillator == 2 && bank >= numWaveBanks)
        return 127;
    return juce::jlimit (0, 112, bank * 16);
}

int bankFromController (int oscillator, int value) noexcept
{
    if (oscillator == 2 && value >= 127)
        return numWaveBanks;
    return juce::jlimit (0, numWaveBanks - 1, value / 16);
}

int fineToController (int fine) noexcept
{
    return juce::jlimit (0, 127, (int) ((float) (fine + 100) * 127.0f / 200.0f));
}

int fineFromController (int value) noexcept
{
    // The largest position sent at or below the value: every position reads back as itself. The
    // nearest integer to v x 200 / 127 - 100 gives the same everywhere but on the four values the
    // page itself sends for -78, -26, -4 and 48, which it would show one step lower.
    int position = -100;
    for (int fine = -100; fine <= 100; fine += 2)
        if (fineToController (fine) <= value)
            position = fine;
    return position;
}

//==============================================================================
const FilterPageModel trumilFilterPage{
    .senderCode = Sender::filter,
    .lineColour = 0xfff47b20,
    .fillColour = 0x30f47b20,
    .cutoffAlias = Cc::filterCutoff,
};

const FilterPageModel ws2FilterPage{
    .senderCode = Sender::filter,
    .lineColour = 0xff1b8ccc,
    .fillColour = 0x301b8ccc,
    .cutoffAlias = -1,
};

//==============================================================================
const LfoPageModel trumilLfo1Page{
    .title = "LFO1",
    .senderCode = Sender::lfo1,
    .rateController = 36,
    .shapeController = 39,
    .modeController = 56,
    .depthController = 37,
    .mode = LfoPageModel::Mode::slider,
    .ratioBand = false,
    .namesAfterFirstValue = false,
};

const LfoPageModel trumilLfo2Page{
    .title = "LFO2",
    .senderCode = Sender::lfo2,
    .rateController = 47,
    .shapeController = 50,
    .modeController = 57,
    .depthController = 48,
    .mode = LfoPageModel::Mode::slider,
    .ratioBand = true,
    .namesAfterFirstValue = false,
};

// The WS2 has its depths on the modulation page; 37 and 48 are its oscillator banks.
const LfoPageModel ws2Lfo1Page{
    .title = "LFO1",
    .senderCode = Sender::lfo1,
    .rateController = 36,
    .shapeController = 39,
    .modeController = 56,
    .depthController = -1,
    .mode = LfoPageModel::Mode::buttons,
    .ratioBand = false,
    .namesAfterFirstValue = true,
};

const LfoPageModel ws2Lfo2Page{
    .title = "LFO2",
    .senderCode = Sender::lfo2,
    .rateController = 47,
    .shapeController = 50,
    .modeController = 57,
    .depthController = -1,
    .mode = LfoPageModel::Mode::buttons,
    .ratioBand = true,
    .namesAfterFirstValue = false,
};

juce::String rateName (const LfoPageModel& model, bool clockSync, int value)
{
    value = juce::jlimit (0, 127, value);
    if (model.ratioBand && value >= ratioBandStart)
        return frequencyRatios[(value - ratioBandStart) / 4];
    if (clockSync)
        return clockDivisions[value / (model.ratioBand ? 4 : 8)];
    return juce::String (value);
}

const char* rateCaption (const LfoPageModel& model, bool clockSync, int value) noexcept
{
    if (model.ratioBand && value >= ratioBandStart)
        return "FREQ DIV";
    return clockSync ? "CLOCK DIV" : "RATE";
}

int modeFromController (int value) noexcept { return value < 42 ? 0 : (value < 84 ? 1 : 2); }
} // namespace TrumilFamily
