#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

/** What makes the oscillator, filter and LFO pages of the Trumil and the WS2 (TrumilFamilyOscPage,
    TrumilFamilyFilterPage, TrumilFamilyLfoPage) one model's pages: controllers, texts, value
    names, conversions and where each control goes. The pages are the behaviour; each model's
    page is one of the rows below, and its class (TrumilOscSection, WexenSynth2Lfo2Section...) only
    names its row. */
namespace TrumilFamily
{
/** The Control Changes of these pages, as the instrument has them. */
namespace Cc
{
constexpr int wave1 = 16, wave2 = 17, mix = 18, oscMod = 19, detune = 30, fine = 31, bank1 = 37, oscMode = 41,
              bank2 = 48, ring = 53, morph = 33, cutoff = 34, resonance = 35, filterCutoff = 74;
} // namespace Cc

//==============================================================================
/** A share of the page's width as a fraction, so that the page rounds W * num / den as written. */
struct Share
{
    int num, den;
};

/** A control's rectangle: columns as shares of the width, rows as whole units of the height
    (units of height / unitsPerHeight), toBottom reaching the page's bottom edge. Every edge is the
    nearest pixel, halves to even (TrumilFamilySynthPage::nint). */
struct Cell
{
    static constexpr int toBottom = -1;

    int part;
    Share left, right;
    int top, bottom;
    bool shown = true;
};

/** The placement of one layout of a page; a part it does not name is hidden. */
struct CellLayout
{
    float unitsPerHeight;
    const Cell* cells;
    int count;

    template <size_t n>
    constexpr CellLayout (float units, const Cell (&array)[n]) noexcept : unitsPerHeight (units),
                                                                          cells (array),
                                                                          count ((int) n)
    {
    }
};

/** The rectangle of a cell in a page of this size. */
juce::Rectangle<int> placeCell (const Cell& cell, float unitsPerHeight, int width, int height) noexcept;

//==============================================================================
/** The oscillator page. */
struct OscPageModel
{
    enum Part
    {
        mixBar,
        mixLabel,
        mixBox,
        wave1,
        wave2,
        modBox,
        fineBox,
        detune,
        bank1,
        bank2,
        oscMode,
        numParts
    };

    int senderCode;
    /** The oscillator modulation box: "FM" or "OSCMOD" (CC 19). */
    const char* modName;
    /** The WS2's wave banks: a bank selector per oscillator (CC 37, 48) whose bank is the
        picture set of its wave slider; else the Trumil's fixed sets 0 and 1. */
    bool waveBanks;
    /** The WS2's OSC-MODE selector (CC 41, mode x 8). */
    bool oscModeSelector;
    /** The Trumil's RING switch (CC 53), a square in the middle of the waveform row. */
    bool ringSwitch;
    /** The line a SysEx of the maker writes (and changes nothing); null: ignored silently. */
    const char* sysExLine;
    const CellLayout* normalLayout;
    const CellLayout* compactLayout;
};

extern const OscPageModel trumilOscPage, ws2OscPage;

/** The names of the 128 wave positions of oscillator 1 or 2 (SINE to PW or NOISE). */
const char* waveName (int oscillator, int value) noexcept;

/** The WS2's wave banks and the oscillator 2 bank beyond them. */
constexpr int numWaveBanks = 8;
extern const std::array<const char*, numWaveBanks + 1> waveBankNames;
extern const std::array<const char*, 16> oscModeNames;
/** The bank selectors' controller values: bank x 16, the last of oscillator 2 as 127. */
int bankToController (int oscillator, int bank) noexcept;
int bankFromController (int oscillator, int value) noexcept;

/** FINE on the pages: -100 to 100 in steps of 2, sent as (F + 100) x 127 / 200 truncated and read
    back as the largest position sent at or below the value, so that each position the page sends
    reads back as itself. The host parameter converts on 126 instead
    (korvane::converters::fineTuneToRaw): its +50 goes out as 94, which the page shows as 48. */
int fineToController (int fine) noexcept;
int fineFromController (int value) noexcept;

//==============================================================================
/** The filter page: three boxes under the response graph. */
struct FilterPageModel
{
    int senderCode;
    juce::uint32 lineColour, fillColour;
    /** A second controller that also sets CUTOFF (the Trumil's 74); -1 for none. */
    int cutoffAlias;
};

extern const FilterPageModel trumilFilterPage, ws2FilterPage;

//==============================================================================
/** An LFO page: RATE and SHAPE on the left, the depth and the mode on the right. */
struct LfoPageModel
{
    enum class Mode : juce::uint8
    {
        /** A text slider of RTRG, FREE, SNGL sent as mode x 43. */
        slider,
        /** RETRIG, FREE and SNGL buttons sent as 0, 64 and 127, each on its click. */
        buttons
    };

    const char* title;
    int senderCode;
    int rateController, shapeController, modeController;
    /** DEPTH (-63 to 63, sent + 63); -1: the page has none. */
    int depthController;
    Mode mode;
    /** LFO2: values 64 to 127 are the frequency ratios under "FREQ DIV", whatever the sync. */
    bool ratioBand;
    /** The rate names are written only after the first value is shown, which therefore shows
        no name until the next value or sync switch arrives. */
    bool namesAfterFirstValue;
};

extern const LfoPageModel trumilLfo1Page, trumilLfo2Page, ws2Lfo1Page, ws2Lfo2Page;

/** The name of a rate value; the caption of the rate for that value. */
juce::String rateName (const LfoPageModel& model, bool clockSync, int value);
const char* rateCaption (const LfoPageModel& model, bool clockSync, int value) noexcept;
/** The first value of the frequency-ratio band. */
constexpr int ratioBandStart = 64;

/** MODE on the slider: 0 below 42, 1 from 42 to 83, 2 from 84; sent as mode x 43. */
int modeFromController (int value) noexcept;
constexpr int modeButtonValues[] = { 0, 64, 127 };
} // namespace TrumilFamily
