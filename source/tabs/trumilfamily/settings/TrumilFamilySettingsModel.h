#pragma once

#include "tabs/frame/SettingsRows.h"

#include <array>

/** The settings pages of the Trumil and the WS2 as data: one row per setting (captions, kind,
    texts, start, the message it sends, the report that sets it, what else it means, where each
    layout shows it), one table per model. TrumilFamilySettingsPage is the behaviour.

    The Trumil lays its rows out on a LayoutGrid in pages (GridPlace); the WS2 in rows of a
    scrolling view measured in units of the width (UnitPlace). */
namespace TrumilFamilySettings
{
using SettingsRows::Effect;
using SettingsRows::Read;
using SettingsRows::Send;

enum class Kind : juce::uint8
{
    slider, // a TrumilTextSlider; the value is the position
    radio, // text buttons in a radio group; the value is the index of the one turned on
    choice, // text buttons the page lights itself; every click sends its index
    toggles, // text buttons each on or off by itself
    channel // sixteen radio buttons and a slider standing for them; either sends the channel
};

/** The grid layout of a row: its controls start at firstColumn, each span columns wide; the
    row's mask covers them (and the value label beside them has mask + 1). */
struct GridPlace
{
    int gridRow = -1; // -1: not in this layout
    int labelColumn = 0;
    int firstColumn = 1;
    int span = 1;
    int page = 0; // 1 to 3
    int mask = -1;
    /** The columns of the value label after the controls (the clock source's). */
    int extraSpan = 0;
};

/** How the edges of a unit row are measured. */
enum class Unit : juce::uint8
{
    columns, // X(k): k columns of the width
    captions, // k caption widths (k * X(1), which can differ from X(k) by a pixel)
    split // the width after the caption split evenly among the controls
};

/** The unit layout of a row: control i spans edges[i] to edges[i + 1] (-1: the right edge). The
    mask covers the first maskedControls controls; extraMask the one after them. */
struct UnitPlace
{
    int row = -1; // -1: not placed in this arrangement
    Unit unit = Unit::columns;
    std::array<int, 6> edges{};
    int numEdges = 0;
    int mask = -1;
    int maskedControls = 0;
    int extraMask = -1;
};

/** One setting. Tables fill it by name through the builders below:
        Row::make ("METRONOME", "SEQ METRO").radio (offOn, 3).sends (Send::value, 0x1a)
            .reads (0x1a, Read::onIfNotZero).starts (0) */
struct Row
{
    const char* caption = "";
    /** The Trumil's caption in the compact layout (chosen at construction). */
    const char* compactCaption = "";
    Kind kind = Kind::radio;
    /** The buttons' texts; for a slider its value names (null: the numbers from firstNumber). */
    const char* const* texts = nullptr;
    int count = 0;
    int firstNumber = 0;
    /** A slider's start value; the button turned on at construction (-1: none). */
    int start = -1;
    int radioGroup = 0;
    Send send = Send::none;
    int command = 0;
    int subCommand = 0;
    /** A radio row sends for the button its group turns off too (the old value goes first). */
    bool sendsEveryReport = false;
    int reportCommand = -1; // -1: never reported by SysEx
    Read report = Read::none;
    Effect effect = Effect::none;
    GridPlace gridWide, gridCompact;
    UnitPlace unitsWide, unitsCompact;
    /** The buttons' texts in the compact arrangement when they change with it (the WS2's
        filters), else null. */
    const char* const* compactTexts = nullptr;

    constexpr const GridPlace& gridOf (bool compact) const noexcept { return compact ? gridCompact : gridWide; }
    constexpr const UnitPlace& unitsOf (bool compact) const noexcept { return compact ? unitsCompact : unitsWide; }

    static constexpr Row make (const char* caption, const char* compactCaption)
    {
        Row r;
        r.caption = caption;
        r.compactCaption = compactCaption;
        return r;
    }
    template <size_t n>
    constexpr Row buttons (Kind k, const char* const (&list)[n], int group = 0) const
    {
        Row r = *this;
        r.kind = k;
        r.texts = list;
        r.count = (int) n;
        r.radioGroup = group;
        return r;
    }
    template <size_t n>
    constexpr Row radio (const char* const (&list)[n], int group) const
    {
        return buttons (Kind::radio, list, group);
    }
    constexpr Row slider (int numValues, int first) const
    {
        Row r = *this;
        r.kind = Kind::slider;
        r.count = numValues;
        r.firstNumber = first;
        return r;
    }
    constexpr Row starts (int value) const
    {
        Row r = *this;
        r.start = value;
        return r;
    }
    constexpr Row sends (Send s, int cmd, int sub = 0) const
    {
        Row r = *this;
        r.send = s;
        r.command = cmd;
        r.subCommand = sub;
        return r;
    }
    constexpr Row onEveryReport() const
    {
        Row r = *this;
        r.sendsEveryReport = true;
        return r;
    }
    constexpr Row reads (int cmd, Read read) const
    {
        Row r = *this;
        r.reportCommand = cmd;
        r.report = read;
        return r;
    }
    constexpr Row means (Effect e) const
    {
        Row r = *this;
        r.effect = e;
        return r;
    }
    constexpr Row grid (GridPlace wide, GridPlace compact) const
    {
        Row r = *this;
        r.gridWide = wide;
        r.gridCompact = compact;
        return r;
    }
    constexpr Row units (UnitPlace wide, UnitPlace compact) const
    {
        Row r = *this;
        r.unitsWide = wide;
        r.unitsCompact = compact;
        return r;
    }
    template <size_t n>
    constexpr Row compactButtonTexts (const char* const (&list)[n]) const
    {
        Row r = *this;
        r.compactTexts = list;
        return r;
    }
};

/** The object flag the omni row writes. */
enum class OmniFlag : juce::uint8
{
    trumilOmniOff, // TrumilState::omniOff, true while omni is on
    settingsFlag // WexenSynth2State::settingsFlag
};

enum class Arrangement : juce::uint8
{
    pagedGrid, // the Trumil's: 9 x 9 (compact, three pages) or 14 x 9 (wide, two pages)
    scrollingRows // the WS2's: 26ths or 30ths of the height in a viewport
};

struct Model
{
    int modelCode = 0;
    const Row* rows = nullptr;
    int numRows = 0;
    Arrangement arrangement = Arrangement::pagedGrid;
    OmniFlag omniFlag = OmniFlag::settingsFlag;
    /** The bit of the filter mask each filter button stands for. */
    const juce::uint8* midiFilterBits = nullptr;
    int numFilterButtons = 0;
    /** The clock-source buttons' and value label's texts, and the compact ones the Trumil
        chooses at construction. */
    const char* const* clockTexts = nullptr;
    const char* const* compactClockTexts = nullptr;
    /** A clock text report uses the compact texts while the compact layout is in force. */
    bool clockTextFollowsLayout = false;
    /** The note shown once TOUCH SENSITIVITY has been changed (null: none). */
    const char* touchNote = nullptr;
    /** The row the firmware disables on old versions, and the first version it works with
        (null: none). */
    const char* gatedCaption = nullptr;
    const char* gatedFromVersion = nullptr;
    int numMasks = 0;
    /** The title row's caption, wide and compact (null: no title row and no PAGE buttons). */
    const char* titleCaption = nullptr;
    const char* compactTitleCaption = nullptr;
    const char* firmwareCaption = "FIRMWARE VERSION";
    const char* compactFirmwareCaption = "FIRMWARE VERSION";
    /** Where the firmware row's value label and notice go. */
    GridPlace firmwareGridWide, firmwareGridCompact;
    UnitPlace firmwareUnitsWide, firmwareUnitsCompact;
};

/** The messages a user's change of a row sends, in order: for its button `index` turned on or
    off, or its slider at `index` (none for a row that sends nothing). Omni goes as Control
    Change 124 (on) or 125 (off) on channel 1: the port puts the instrument's channel in. */
juce::Array<juce::MidiMessage> changeMessages (const Model& model, const Row& row, int index, bool on);

/** Omni on and off, sent and reported as these Control Changes. */
constexpr int omniOnController = 124, omniOffController = 125;

/** The report that sets the text of the clock-source value label (0 to 2). */
constexpr int clockTextReport = 0x16;

extern const Model trumil, ws2;

constexpr const char* firmwareNotice = "PLEASE USE KORVANEAPP FOR FIRMWARE UPDATING";
constexpr int senderCode = 0x2000;
} // namespace TrumilFamilySettings
