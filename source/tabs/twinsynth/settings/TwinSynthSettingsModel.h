#pragma once

#include "tabs/frame/SettingsRows.h"

#include <juce_core/juce_core.h>

/** The settings pages of the Zarnel8, Ostral8 and Ostral5 as data: one row per setting (caption,
    kind, texts, start value, the message it sends, the reports and the dump byte that set it,
    where the two layouts show it), one table per model. TwinSynthSettingsPage is the behaviour. */
namespace TwinSynthSettings
{
enum class Kind : juce::uint8
{
    textSlider,
    toggle
};

/** The value texts of a text slider: the given names, or the numbers first, first + 1, ... */
struct Texts
{
    const char* const* names;
    int count;
    int first = 0;
};

// The row vocabulary the settings pages of every family share.
using Send = SettingsRows::Send;
using Read = SettingsRows::Read;
using Effect = SettingsRows::Effect;

/** Where the compact layout shows a control. */
namespace Category
{
constexpr int version = 0, clock = 1, keyboard = 2, global = 3, mpe = 4, joystick = 5, output = 6, polychain = 7,
              autoLoad = 8;
constexpr int count = 9;
constexpr int midiView = 9;
constexpr int none = -1;
} // namespace Category

/** A cell of a LayoutGrid: row, column, column span, row span (a row span of 0: not placed). */
struct Cell
{
    int row = 0, column = 0, columnSpan = 0, rowSpan = 0;
};

struct Row
{
    const char* caption;
    Kind kind;
    Texts texts; // text sliders only
    int start; // -1: the slider keeps the widget's own start
    Send send;
    int command;
    int subCommand; // Send::subCommandValue only
    int reportCommand; // -1: no single report
    Read report;
    int dumpByte; // -1: not in the settings dump
    Read dump;
    Effect effect;
    /** Disabled on the instrument variant that has no keyboard of its own. */
    bool keyboardControl;
    int page; // 1 or 2 of the wide layout, 0: neither
    int category;
    Cell wide, compact;
};

struct Model
{
    int modelCode;
    const Row* rows;
    int numRows;
    /** The sender codes of the page's messages and of its NRPN. */
    int senderCode, nrpnSenderCode;
    /** The look-and-feel colour of the wide layout's column frames. */
    int frameColourId;
    /** The background and outline of the caption labels (transparent on most models). */
    juce::uint32 labelBackgroundArgb;
    /** The page buttons join at their inner edges. */
    bool connectedPageButtons;
};

extern const Model zarnel8, ostral8, ostral5;

/** The variant code of the instrument model without a keyboard of its own. */
constexpr int keyboardlessVariant = 2;
/** The firmware from which the Zarnel8 offers "Master" as clock source. */
constexpr const char* masterClockVersion = "2.4";

/** The message-kind texts of the filter buttons, bit i of a filter mask. */
extern const char* const filterTexts[8];
/** The compact category chooser's items (ids 1 to 9). */
extern const char* const categoryNames[Category::count];
} // namespace TwinSynthSettings
