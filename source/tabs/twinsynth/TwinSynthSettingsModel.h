#pragma once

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

/** What a user's change sends: F0 00 21 07 model command ... F7 unless said otherwise. */
enum class Send : juce::uint8
{
    none,
    value, // command, value
    valuePlusOne, // command, value + 1
    subCommandValue, // command, sub-command, value
    usbThru, // command, 1, value, then a second message command, 2, value
    omniController, // Control Change 124 (on) or 125 (off), value 0
    audioInNrpn // NRPN 34/0, value LSB 0 (on) or 127 (off)
};

/** How a single report (byte 6 = v) or a dump byte sets the control. */
enum class Read : juce::uint8
{
    none,
    value,
    valueMinusOne,
    onIfOne,
    onIfNotZero,
    onIfBit0, // the thru report: the DIN thru flag
    onIfBit1Or2 // the thru report: either USB thru flag
};

/** What else a change means for the port and the device object, and for the other controls. */
enum class Effect : juce::uint8
{
    none,
    midiChannel, // port and object channel := value + 1
    mpeMasterChannel, // port alternate channel and object copy := 1 or 16
    mpeChannels, // object's MPE channel count := value + 1
    mpe, // port alternate-channel flag and object copy := state; "Polychain Master" locked while on
    polychainMaster, // "MPE" locked while on
    omni, // object's omni flag := state
    clockSource, // its top entry depends on the firmware
    autoLoad // enabled by the firmware
};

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
