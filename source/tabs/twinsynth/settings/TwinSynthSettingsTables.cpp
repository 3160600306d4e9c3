// The settings of the Zarnel8, Ostral8 and Ostral5, one row each, in the order the pages build
// them.

#include "TwinSynthSettingsModel.h"
#include "core/SysExHeader.h"

namespace TwinSynthSettings
{
// The order is part of the protocol: a text's index is the filter number sent and the bit read
// from the mask, so "PitchB" is number 4 and bit 4.
const char* const filterTexts[8] = { "Notes", "CC", "Prog", "AftT", "PitchB", "Trans", "Clock", "Sysex" };
// The order has to match the Category constants, because the box turns its selected item straight
// into an index that is compared with each row's category.
const char* const categoryNames[Category::count] = { "Version", "Clock", "Keyboard", "Global", "MPE",
                                                     "Joystick", "Output", "Polychain", "Auto Load" };

namespace
{
namespace C = Category;

// The count comes from the array itself, so adding a text to a list also widens the range of the
// slider built from it.
template <size_t n>
constexpr Texts names (const char* const (&list)[n])
{
    return { list, (int) n };
}
// A null list makes textOf write numbers: numbers (10, 1) gives "1" to "10" for the values 0 to 9.
constexpr Texts numbers (int count, int first) { return { nullptr, count, first }; }

// The slider's value is the position in the list and not the channel, so "16" goes out as 1.
constexpr const char* masterChannels[] = { "1", "16" };
// "Master" has to stay last: setVersion hides it by lowering the slider's maximum from 4 to 3.
constexpr const char* clockSources[] = { "Internal", "MIDI", "Sync", "Auto", "Master" };
constexpr const char* preRolls[] = { "Off", "1 Bar", "2 Bar" };
constexpr const char* veloCurves[] = { "V. Light", "Light", "Normal", "Heavy", "V. Heavy", "Fixed" };
constexpr const char* zarnelAftertouchCurves[] = { "V. Light", "Light", "Normal", "Heavy", "V. Heavy",
                                                   "V. Light 2", "Light 2", "Normal 2", "Heavy 2", "V. Heavy 2",
                                                   "V. Light 3", "Light 3", "Normal 3", "Heavy 3", "V. Heavy 3" };
constexpr const char* ostralAftertouchCurves[] = { "Light", "Normal", "Heavy" };
constexpr const char* expressionTypes[] = { "TRS 1", "TRS 2", "TRS 3", "RTS 1", "RTS 2", "RTS 3" };
constexpr const char* pageSwitches[] = { "Regular (All)", "Regular (Panel)", "Regular (MIDI)", "Smart (All)",
                                         "Smart (Panel)", "Smart (MIDI)", "Off" };
constexpr const char* screensaverTimes[] = { "10 seconds", "30 seconds", "1 minute", "2 minutes",
                                             "5 minutes", "10 minutes", "15 minutes" };
constexpr const char* arpSeqOutputs[] = { "Off", "Arp", "Seq", "Both" };
constexpr const char* headphoneLevels[] = { "Low", "Normal", "High" };
constexpr const char* gainBoosts[] = { "Off", "Normal", "Saturate" };
constexpr const char* ostral5GainBoosts[] = { "Off", "Normal" };
constexpr const char* zCurves[] = { "Light 1", "Light 2", "Med 1", "Med 2", "Heavy 1", "Heavy 2" };
constexpr const char* touchModes[] = { "PitchB+Mod", "Mod", "Dyn PB+M", "Dyn Mod", "Classic XY" };

constexpr Texts channelTexts = numbers (16, 1), byteTexts = numbers (128, 0);

/** A slider sends "command, value" and is set by the report with the same command. */
constexpr Row slider (const char* caption, Texts texts, int start, int command, int page, int category, Cell wide,
                      Cell compact)
{
    // The command is given twice, for sending and for the report. The -1 stands for no dump byte;
    // dumped fills it in for settings that the dump holds.
    return { caption, Kind::textSlider, texts, start, Send::value, command, 0, command, Read::value, -1,
             Read::none, Effect::none, false, page, category, wide, compact };
}

/** A toggle sends "command, state" and is on when the report with the same command is not 0. */
constexpr Row toggle (const char* caption, int command, int page, int category, Cell wide, Cell compact)
{
    return { caption, Kind::toggle, {}, -1, Send::value, command, 0, command, Read::onIfNotZero, -1, Read::none, Effect::none, false, page, category, wide, compact };
}

// Copies the row and adds where the dump holds it and how to read it. The default reading suits
// sliders; toggles pass their own.
constexpr Row dumped (Row r, int byte, Read read = Read::value)
{
    r.dumpByte = byte;
    r.dump = read;
    return r;
}
// Narrows the report only and leaves the dump's reading as it is. For Metro, a reported 2
// therefore means off, while a 2 in the dump means on.
constexpr Row onIfOne (Row r)
{
    r.report = Read::onIfOne;
    return r;
}
constexpr Row withEffect (Row r, Effect effect)
{
    r.effect = effect;
    return r;
}
// Marks a control that setPage disables when the connected variant has no keyboard.
constexpr Row keyboardControl (Row r)
{
    r.keyboardControl = true;
    return r;
}
// This must wrap dumped and not be wrapped by it, because dumped would set the dump reading back
// to Read::value and the slider would show one channel too many.
constexpr Row countsFromOne (Row r) // the instrument counts MPE channels from 1
{
    r.send = Send::valuePlusOne;
    r.report = Read::valueMinusOne;
    r.dump = Read::valueMinusOne;
    return r;
}
// Replaces the way of sending but not the command. A sub-command left out is set to 0.
constexpr Row sends (Row r, Send send, int subCommand = 0)
{
    r.send = send;
    r.subCommand = subCommand;
    return r;
}
// For settings whose report carries another command than the one that sets them; the command that
// is sent stays as it was.
constexpr Row reportedBy (Row r, int command, Read read)
{
    r.reportCommand = command;
    r.report = read;
    return r;
}
// The -1 matches no command byte, so the row is passed over when a report comes in. Rows built
// with command 0 need this, or a report with command 0 would set them.
constexpr Row unreported (Row r) { return reportedBy (r, -1, Read::none); }

// A thru report packs the states into one byte, and each sub-command has the bit of its own
// number: a value of 1 means DIN Thru on and USB Thru off.
constexpr int thruCommand = 0x0f, thruReport = 0x0e;

// The compact stacks: a category's controls at rows 10, 15, 20, 25 and 30; the MIDI view's
// left column.
constexpr Cell stack (int row) { return { row, 1, 14, 4 }; }
// Six columns wide instead of fourteen, which leaves room for the two filter columns that the
// compact grid starts at columns 8 and 12.
constexpr Cell midiColumn (int row) { return { row, 1, 6, 4 }; }

// The controls that the Zarnel8 and the Ostral8 share, with every cell the same.
constexpr Row channel = withEffect (dumped (slider ("Channel", channelTexts, 0, 0x0a, 1, C::midiView, { 2, 26, 20, 18 },
                                                    midiColumn (5)),
                                            6),
                                    Effect::midiChannel);
// Sends 0x0f, 0 and the state. It has no dump byte, so only the thru report fills it.
constexpr Row dinThru = reportedBy (sends (toggle ("DIN Thru", thruCommand, 1, C::midiView, { 20, 26, 10, 18 },
                                                   midiColumn (10)),
                                           Send::subCommandValue, 0),
                                    thruReport, Read::onIfBit0);
// Sending writes sub-commands 1 and 2 together, and the report counts as on when either of their
// bits is set.
constexpr Row usbThru = dumped (reportedBy (sends (toggle ("USB Thru", thruCommand, 1, C::midiView, { 20, 36, 10, 18 },
                                                           midiColumn (15)),
                                                   Send::usbThru),
                                            thruReport, Read::onIfBit1Or2),
                                12, Read::onIfNotZero);
// The command of 0 is a filler: Send::omniController sends a MIDI controller and does not read it.
// The state comes back through that controller or through the dump.
constexpr Row omni = withEffect (dumped (unreported (sends (toggle ("Omni", 0, 1, C::midiView, { 38, 26, 10, 18 },
                                                                    midiColumn (20)),
                                                            Send::omniController)),
                                         7, Read::onIfNotZero),
                                 Effect::omni);
// It has neither a report nor a dump byte, so after construction only an incoming NRPN or the user
// changes it.
constexpr Row audioInFx = unreported (sends (toggle ("Audio In > Fx", 0, 1, C::midiView, { 38, 36, 10, 18 },
                                                     midiColumn (25)),
                                             Send::audioInNrpn));
constexpr Row inOctOffset = dumped (toggle ("In Oct Offset", 0x3f, 1, C::midiView, { 56, 26, 20, 18 }, midiColumn (30)),
                                    42, Read::onIfNotZero);
constexpr Row metro = dumped (onIfOne (toggle ("Metro", 0x1a, 1, C::clock, { 20, 74, 10, 18 }, stack (15))), 20,
                              Read::onIfNotZero);
constexpr Row transport = dumped (onIfOne (toggle ("Transport", 0x21, 1, C::clock, { 20, 84, 10, 18 }, stack (20))), 21,
                                  Read::onIfNotZero);
// The start of -1 leaves the value unset at construction; the report or the dump supplies it.
constexpr Row preRoll = dumped (slider ("Pre Roll", names (preRolls), -1, 0x3a, 1, C::clock, { 38, 74, 20, 18 }, stack (25)),
                                28);
constexpr Row arpSeqOut = dumped (slider ("Arp/Seq Out", names (arpSeqOutputs), 0, 0x3b, 1, C::clock, { 56, 74, 20, 18 },
                                          stack (30)),
                                  40);
// The values 0 to 127 show as -63 to 64, so the untuned "0" is value 63. The instrument is sent
// the value and not the number shown.
constexpr Row globalTuning = dumped (slider ("Global Tuning", numbers (128, -63), -1, 0x3c, 1, C::keyboard,
                                             { 2, 98, 20, 18 }, stack (10)),
                                     41);
// Starts at index 2, "Normal".
constexpr Row veloCurve = keyboardControl (dumped (slider ("Velo Curve", names (veloCurves), 2, 0x2a, 1, C::keyboard,
                                                           { 38, 98, 20, 18 }, stack (20)),
                                                   33));
constexpr Row midiLocal = keyboardControl (dumped (onIfOne (toggle ("MIDI Local", 0x2f, 1, C::keyboard,
                                                                    { 56, 98, 10, 18 }, stack (25))),
                                                   38, Read::onIfNotZero));
constexpr Row exprType = dumped (slider ("Expr Type", names (expressionTypes), 0, 0x34, 1, C::keyboard,
                                         { 56, 108, 10, 18 }, stack (30)),
                                 39);
constexpr Row ledBrightness = dumped (slider ("LED Brightness", byteTexts, 100, 0x27, 1, C::global, { 2, 122, 20, 18 },
                                              stack (10)),
                                      32);
// Starts at index 9, which shows as "10", the brightest step.
constexpr Row lcdBrightness = dumped (slider ("LCD Brightness", numbers (10, 1), 9, 0x26, 1, C::global,
                                              { 20, 122, 20, 18 }, stack (15)),
                                      29);
constexpr Row pageSwitch = dumped (slider ("Page Switch", names (pageSwitches), 0, 0x28, 1, C::global, { 38, 122, 20, 18 },
                                           stack (20)),
                                   30);
// Starts at index 2, "1 minute".
constexpr Row screensaver = dumped (slider ("Screensaver Time", names (screensaverTimes), 2, 0x29, 1, C::global,
                                            { 56, 122, 20, 18 }, stack (25)),
                                    31);
constexpr Row mpe = withEffect (dumped (toggle ("MPE", 0x25, 2, C::mpe, { 2, 2, 10, 18 }, stack (10)), 24,
                                        Read::onIfNotZero),
                                Effect::mpe);
// 97 texts give the values 0 to 96, and here value and text are the same number.
constexpr Row mpePitchBend = dumped (slider ("MPE PitchB", numbers (97, 0), 12, 0x37, 2, C::mpe, { 2, 12, 10, 18 },
                                             stack (15)),
                                     25);
// The effect passes the choice on to the port and the device object, which need the channel that
// the index stands for.
constexpr Row mpeMasterChannel = withEffect (dumped (slider ("MPE Master Channel", names (masterChannels), 0, 0x38, 2,
                                                             C::mpe, { 20, 2, 20, 18 }, stack (20)),
                                                     26),
                                             Effect::mpeMasterChannel);
// Starts at index 1, shown as "2". Choosing it sends 2, and a 2 in the report or the dump selects
// index 1 again.
constexpr Row mpeChannels = withEffect (countsFromOne (dumped (slider ("MPE Channels", numbers (15, 1), 1, 0x46, 2, C::mpe,
                                                                       { 38, 2, 20, 18 }, stack (25)),
                                                               48)),
                                        Effect::mpeChannels);
// The joystick calibration: a byte each, sent, reported and dumped in command order.
constexpr Row calibration (const char* caption, int command, Cell wide, Cell compact)
{
    // The dump byte follows from the command: 0x41 is read from byte 43 and 0x45 from byte 47.
    // This holds only while the commands and the dump keep the same order without gaps.
    return dumped (slider (caption, byteTexts, -1, command, 2, C::joystick, wide, compact), command - 0x41 + 43);
}
// In the compact view the X and Y pairs stand side by side, at columns 1 and 9 of rows 10 and 15,
// which leaves the stack free from row 20 on.
constexpr Row xPlusCal = calibration ("X+ Cal", 0x41, { 2, 36, 10, 18 }, { 10, 1, 6, 4 });
constexpr Row xMinusCal = calibration ("X- Cal", 0x42, { 2, 26, 10, 18 }, { 10, 9, 6, 4 });
constexpr Row yPlusCal = calibration ("Y+ Cal", 0x43, { 20, 36, 10, 18 }, { 15, 1, 6, 4 });
constexpr Row yMinusCal = calibration ("Y- Cal", 0x44, { 20, 26, 10, 18 }, { 15, 9, 6, 4 });
constexpr Row centreCal = calibration ("Centre Calibration", 0x45, { 38, 26, 20, 18 }, stack (20));
constexpr Row pbendOut = dumped (onIfOne (toggle ("Pbend Out", 0x2d, 2, C::joystick, { 56, 26, 10, 18 }, stack (25))),
                                 37, Read::onIfNotZero);
constexpr Row modWheelOut = dumped (onIfOne (toggle ("ModW Out", 0x36, 2, C::joystick, { 56, 36, 10, 18 }, stack (30))),
                                    36, Read::onIfNotZero);
constexpr Row headphoneLevel = dumped (slider ("Headphone Level", names (headphoneLevels), 0, 0x48, 2, C::output,
                                               { 2, 50, 20, 18 }, stack (10)),
                                       50);
constexpr Row gainBoost = dumped (slider ("Gain Boost", names (gainBoosts), 0, 0x47, 2, C::output, { 20, 50, 20, 18 },
                                          stack (15)),
                                  49);
// It has no dump byte, so its own report is what fills it. The effect locks the MPE toggle while
// this one is on.
constexpr Row polychainMaster = withEffect (toggle ("Polychain Master", 0x19, 2, C::polychain, { 2, 74, 20, 18 },
                                                    stack (10)),
                                            Effect::polychainMaster);
constexpr Row autoLoad = dumped (toggle ("Auto Load", 0x49, 2, C::autoLoad, { 2, 98, 20, 18 }, stack (10)), 51,
                                 Read::onIfNotZero);
// Carries no effect here; a table whose clock choices depend on the version adds it to its own
// copy.
constexpr Row clockSource = dumped (slider ("Clock Source", names (clockSources), 0, 0x23, 1, C::clock, { 2, 74, 20, 18 },
                                            stack (10)),
                                    22);

// The models have lists of different lengths, 15 and 3 texts. The start index 2 has to exist in
// whichever list is passed, and it is the last one of the shorter.
constexpr Row aftertouchCurve (Texts texts)
{
    return keyboardControl (dumped (slider ("AftT Curve", texts, 2, 0x2b, 1, C::keyboard, { 20, 98, 20, 18 }, stack (15)),
                                    34));
}

// The order decides in which sequence the controls are built, not where they appear; that comes
// from each row's cells. Only this table adds the clockSource and autoLoad effects, so
// setVersion's range change and setAutoLoadEnabled act on this model alone.
constexpr Row zarnel8Rows[] = {
    mpe,
    mpeMasterChannel,
    mpeChannels,
    mpePitchBend,
    channel,
    omni,
    dinThru,
    usbThru,
    audioInFx,
    xPlusCal,
    xMinusCal,
    yPlusCal,
    yMinusCal,
    centreCal,
    withEffect (clockSource, Effect::clockSource),
    metro,
    transport,
    preRoll,
    globalTuning,
    veloCurve,
    aftertouchCurve (names (zarnelAftertouchCurves)),
    pbendOut,
    modWheelOut,
    midiLocal,
    exprType,
    ledBrightness,
    lcdBrightness,
    pageSwitch,
    screensaver,
    inOctOffset,
    arpSeqOut,
    headphoneLevel,
    gainBoost,
    polychainMaster,
    withEffect (autoLoad, Effect::autoLoad),
};

// Uses the shared clock and Auto Load rows without an effect, so the clock slider keeps all five
// choices whatever the version.
constexpr Row ostral8Rows[] = {
    channel,
    dinThru,
    usbThru,
    omni,
    audioInFx,
    inOctOffset,
    clockSource,
    metro,
    transport,
    preRoll,
    arpSeqOut,
    globalTuning,
    aftertouchCurve (names (ostralAftertouchCurves)),
    veloCurve,
    midiLocal,
    exprType,
    ledBrightness,
    lcdBrightness,
    pageSwitch,
    screensaver,
    mpe,
    mpePitchBend,
    mpeMasterChannel,
    mpeChannels,
    xPlusCal,
    xMinusCal,
    yPlusCal,
    yMinusCal,
    centreCal,
    pbendOut,
    modWheelOut,
    headphoneLevel,
    gainBoost,
    polychainMaster,
    autoLoad,
};

// The Ostral5 moves some cells: its second page has the touch controls where the others have
// the joystick calibration, and its compact joystick view shows them above the two outputs.
constexpr Row at (Row r, Cell wide, Cell compact)
{
    // Replaces both cells, so a control that moves in only one layout has to be given its old cell
    // for the other.
    r.wide = wide;
    r.compact = compact;
    return r;
}
constexpr Row withTexts (Row r, Texts texts)
{
    // The slider's range is taken from the number of texts, so a shorter list also removes the
    // values beyond it. The start index is kept and must still fit.
    r.texts = texts;
    return r;
}

// Cells are reused where a shared row is absent. Omni takes the full width because Audio In > Fx
// is not here, and Velo Curve shrinks to 10 columns so that Z Curve fits beside it at column 108.
// In the compact stack, Z Curve takes the place of Expr Type.
constexpr Row ostral5Rows[] = {
    channel,
    at (omni, { 38, 26, 20, 18 }, midiColumn (20)),
    dinThru,
    usbThru,
    mpe,
    mpeMasterChannel,
    mpeChannels,
    mpePitchBend,
    clockSource,
    metro,
    transport,
    preRoll,
    // Built and set by the dump, but neither placed nor sent: the instrument takes no message for it.
    dumped (unreported (sends (toggle ("Sync Config", 0, 0, C::none, {}, {}), Send::none)), 35, Read::onIfNotZero),
    globalTuning,
    at (veloCurve, { 38, 98, 10, 18 }, stack (20)),
    aftertouchCurve (names (ostralAftertouchCurves)),
    at (pbendOut, { 2, 26, 10, 18 }, stack (25)),
    at (modWheelOut, { 2, 36, 10, 18 }, stack (30)),
    midiLocal,
    ledBrightness,
    lcdBrightness,
    pageSwitch,
    screensaver,
    inOctOffset,
    arpSeqOut,
    headphoneLevel,
    withTexts (gainBoost, names (ostral5GainBoosts)),
    polychainMaster,
    autoLoad,
    // The dump has no byte for the Z curve: only its own report sets it.
    slider ("Z Curve", names (zCurves), 2, 0x51, 1, C::keyboard, { 38, 108, 10, 18 }, stack (30)),
    dumped (slider ("Touch Mode", names (touchModes), 0, 0x4e, 2, C::joystick, { 38, 26, 20, 18 }, stack (10)), 39),
    dumped (toggle ("Z Locking", 0x4d, 2, C::joystick, { 20, 36, 10, 18 }, stack (15)), 56, Read::onIfNotZero),
    dumped (onIfOne (toggle ("Z (Expr) Out", 0x50, 2, C::joystick, { 20, 26, 10, 18 }, stack (20))), 52,
            Read::onIfNotZero),
};

constexpr juce::uint32 transparent = 0x00000000, ostral5LabelBackground = 0xcff58306;
constexpr int zarnelFrameColour = 0x21070019, ostralFrameColour = 0x21070009;
} // namespace

// The row count is taken from the array, so a row added to the table is built without any change
// here.
const Model zarnel8{ .modelCode = DeviceModel::zarnel8,
                     .rows = zarnel8Rows,
                     .numRows = (int) std::size (zarnel8Rows),
                     .senderCode = 0x2000,
                     .nrpnSenderCode = 0x2000,
                     .frameColourId = zarnelFrameColour,
                     .labelBackgroundArgb = transparent,
                     .connectedPageButtons = false };
// nrpnSenderCode goes out with the Audio In > Fx NRPN, and here it differs from the senderCode
// used for the other messages.
const Model ostral8{ .modelCode = DeviceModel::ostral8,
                     .rows = ostral8Rows,
                     .numRows = (int) std::size (ostral8Rows),
                     .senderCode = 0x2000,
                     .nrpnSenderCode = 0x80,
                     .frameColourId = ostralFrameColour,
                     .labelBackgroundArgb = transparent,
                     .connectedPageButtons = true };
// The only model with a label colour of its own; the other two use transparent labels that let the
// page's background through.
const Model ostral5{ .modelCode = DeviceModel::ostral5,
                     .rows = ostral5Rows,
                     .numRows = (int) std::size (ostral5Rows),
                     .senderCode = 0x2000,
                     .nrpnSenderCode = 0x2000,
                     .frameColourId = ostralFrameColour,
                     .labelBackgroundArgb = ostral5LabelBackground,
                     .connectedPageButtons = true };
} // namespace TwinSynthSettings
