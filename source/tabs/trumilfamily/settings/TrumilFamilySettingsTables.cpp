// The settings of the Trumil and the WS2, one row each, in the order the pages build them, with
// where each layout shows them.

#include "TrumilFamilySettingsModel.h"
#include "core/SysExHeader.h"

namespace TrumilFamilySettings
{
namespace
{
// Button texts double as index tables: a text's position is the index that changeMessages gets, so
// reordering one of these arrays changes what its buttons send.
constexpr const char* offOn[] = { "OFF", "ON" };
constexpr const char* masterChannels[] = { "1", "16" };
constexpr const char* routes[] = { "DIN THRU", "USB THRU" };
constexpr const char* touchLevels[] = { "MIN", "LOW", "HIGH", "MAX" };
constexpr const char* breathTargets[] = { "OFF", "MOD", "AFTT", "EXPR" };
// Runs parallel to trumilFilterBits: the button at position 2, PROG, stands for the bit at
// position 2 of that table.
constexpr const char* trumilFilters[] = { "NOTE", "CC", "PROG", "AFTT", "PBD", "TRNS", "CLK", "SYSX" };
constexpr const char* ws2Filters[] = { "NOTES", "CC", "PROGRAM", "AFTT", "PITCHB", "CLOCK", "SYSEX" };
// Shorter texts for the same seven buttons, so the order has to stay that of ws2Filters.
constexpr const char* ws2CompactFilters[] = { "NOTE", "CC", "PROG", "AFTT", "PBD", "CLK", "SYSX" };
constexpr const char* clockSources[] = { "INTERNAL", "EXT MIDI", "SYNC IN", "AUTO" };
constexpr const char* compactClockSources[] = { "INT", "EXT", "SYNC", "AUTO" };
// Channel 1 to 16 as hidden radio buttons; the slider stands for them.
constexpr const char* channels[] = { "1", "2", "3", "4", "5", "6", "7", "8",
                                     "9", "10", "11", "12", "13", "14", "15", "16" };

// Bit number of a DIN filter button, looked up by button index. On the WS2 the index and the bit
// part ways after PITCHB: CLOCK is button 5 but bit 6.
constexpr juce::uint8 trumilFilterBits[] = { 0, 1, 2, 3, 4, 5, 6, 7 };
// The WS2 has no button for bit 5 (transport).
constexpr juce::uint8 ws2FilterBits[] = { 0, 1, 2, 3, 4, 6, 7 };

// Filters and routing are set with one command number and reported under another (0x0d against
// 0x0c, 0x0f against 0x0e). Channel and clock source use the same number in both directions.
constexpr int channelCommand = 0x0a, filterCommand = 0x0d, filterReport = 0x0c, routingCommand = 0x0f,
              routingReport = 0x0e, clockCommand = 0x23;

/** A Trumil grid place: grid row, label column, first control column, columns per control,
    page, mask. */
constexpr GridPlace at (int gridRow, int labelColumn, int first, int span, int page, int mask, int extraSpan = 0)
{
    // A place with an extraSpan above 0 also takes the mask after its own, so the next number must
    // be left free for it.
    GridPlace p;
    p.gridRow = gridRow;
    p.labelColumn = labelColumn;
    p.firstColumn = first;
    p.span = span;
    p.page = page;
    p.mask = mask;
    p.extraSpan = extraSpan;
    return p;
}

/** A WS2 unit place: row, how its edges are measured, the edges, its masks. */
template <size_t n>
constexpr UnitPlace in (int row, Unit unit, const int (&edges)[n], int mask, int maskedControls, int extraMask = -1)
{
    UnitPlace p;
    p.row = row;
    p.unit = unit;
    // The edges are the borders between cells, so n of them bound n - 1 cells. In a constexpr row,
    // more edges than the place can hold stop the build instead of writing past the array.
    for (size_t i = 0; i < n; ++i)
        p.edges[i] = edges[i];
    p.numEdges = (int) n;
    p.mask = mask;
    p.maskedControls = maskedControls;
    p.extraMask = extraMask;
    return p;
}

constexpr int W = -1; // the right edge
constexpr int wholeRow[] = { 1, W };

/** An off/on pair of the Trumil: sends its index when turned on; a report of 0 is OFF, any other
    value ON. */
constexpr Row trumilPair (const char* caption, const char* compact, int group, int command)
{
    // The row comes back by value, so the tables can chain a start value, an effect and its grid
    // places onto it. One command serves both ways: METRONOME turned ON sends 0x1a with 1, and a
    // report of 0x1a with 5 would still show ON.
    return Row::make (caption, compact)
        .radio (offOn, group)
        .sends (Send::value, command)
        .reads (command, Read::onIfNotZero);
}

/** An off/on pair of the WS2: starts OFF; a report lights the button of its index. */
constexpr Row ws2Pair (const char* caption, int group, int command, int row, int mask)
{
    // Three edges bound the two buttons, which matches the 2 masked controls given below. The wide
    // and the compact layout share this one place.
    constexpr int pair[] = { 1, 2, 3 };
    return Row::make (caption, caption)
        .radio (offOn, group)
        .starts (0)
        .sends (Send::value, command)
        .reads (command, Read::value)
        .units (in (row, Unit::captions, pair, mask, 2), in (row, Unit::captions, pair, mask, 2));
}

/** A DIN filter row: each button sends its own bit for this direction (0 in, 1 out); the report
    of the direction sets the whole row. */
template <size_t n>
constexpr Row filterRow (const char* caption, const char* compact, const char* const (&texts)[n], int direction)
{
    // The direction travels as the sub-command. Switching PROG off in the Trumil's input row sends
    // 0x0d, 0, 2, 1: command, direction, bit, and 1 for blocked.
    return Row::make (caption, compact)
        .buttons (Kind::toggles, texts)
        .sends (Send::filterBit, filterCommand, direction)
        .reads (filterReport, Read::filterNibbles);
}

// Within one layout a mask number belongs to a single row. In the wide layout the rows take 2 to
// 20, with CLOCK SOURCE holding both 12 and 13 because of its extra span; mask 1 is the firmware
// row's. A new row needs a free number in both layouts, and the row and mask counts in the
// assertion below have to follow.
constexpr Row trumilRows[] = {
    Row::make ("MIDI CHANNEL", "MIDI CHAN")
        .buttons (Kind::channel, channels, 1)
        .starts (0)
        .sends (Send::value, channelCommand)
        .onEveryReport()
        .reads (channelCommand, Read::value)
        .means (Effect::midiChannel)
        .grid (at (2, 0, 1, 2, 1, 2), at (2, 0, 1, 8, 1, 2)),
    Row::make ("MIDI IN OMNI", "MIDI IN OMNI")
        .radio (offOn, 2)
        .starts (0)
        .sends (Send::omniController, 0)
        .means (Effect::omni)
        .grid (at (3, 0, 1, 1, 1, 5), at (3, 0, 1, 4, 1, 3)),
    filterRow ("DIN MIDI IN FILTERS", "DIN IN FILT", trumilFilters, 0).grid (at (4, 0, 1, 1, 1, 8), at (4, 0, 1, 1, 1, 4)),
    filterRow ("DIN MIDI OUT FILTERS", "DIN OUT FILT", trumilFilters, 1).grid (at (5, 0, 1, 1, 1, 9), at (5, 0, 1, 1, 1, 5)),
    Row::make ("MIDI ROUTING", "MIDI ROUTING")
        .buttons (Kind::toggles, routes)
        .sends (Send::routing, routingCommand)
        .reads (routingReport, Read::routingBits)
        .grid (at (6, 0, 1, 1, 1, 10), at (6, 0, 1, 4, 1, 6)),
    trumilPair ("METRONOME", "SEQ METRO", 3, 0x1a).starts (0).grid (at (7, 0, 1, 1, 1, 11), at (7, 0, 1, 4, 1, 7)),
    Row::make ("CLOCK SOURCE", "CLK SOURCE")
        .buttons (Kind::choice, clockSources)
        .sends (Send::value, clockCommand)
        .reads (clockCommand, Read::value)
        .means (Effect::clockSource)
        .grid (at (8, 0, 1, 1, 1, 12, 1), at (8, 0, 1, 1, 1, 8, 4)),
    Row::make ("PITCHBEND RANGE", "PB RANGE")
        .slider (12, 1)
        .starts (1)
        .sends (Send::valuePlusOne, 0x22)
        .reads (0x22, Read::valueMinusOne)
        .grid (at (9, 0, 1, 2, 1, 14), at (5, 0, 1, 8, 2, 14)),
    trumilPair ("SEQ TRANSPORT", "SEQ TRANSP", 5, 0x21).grid (at (10, 0, 1, 1, 1, 15), at (6, 0, 1, 4, 2, 15)),
    trumilPair ("LOCAL", "LOCAL", 6, 0x25).grid (at (11, 0, 1, 1, 1, 16), at (7, 0, 1, 4, 2, 16)),
    trumilPair ("ARP/SEQ OUT", "ARP/SEQ OUT", 7, 0x26).grid (at (12, 0, 1, 1, 1, 17), at (8, 0, 1, 4, 2, 17)),
    trumilPair ("MPE MODE", "MPE MODE", 8, 0x27).means (Effect::mpe).grid (at (2, 3, 4, 1, 1, 3), at (1, 0, 1, 4, 2, 10)),
    Row::make ("MPE MASTER CHAN", "MPE MSTR CH")
        .radio (masterChannels, 9)
        .sends (Send::value, 0x28)
        .reads (0x28, Read::onIfNotZero)
        .means (Effect::mpeMasterChannel)
        .grid (at (2, 6, 7, 1, 1, 4), at (2, 0, 1, 4, 2, 11)),
    Row::make ("MPE NUM CHANS", "MPE NUM CH")
        .slider (15, 1)
        .starts (0)
        .sends (Send::valuePlusOne, 0x2a)
        .reads (0x2a, Read::valueMinusOne)
        .grid (at (3, 3, 4, 2, 1, 6), at (3, 0, 1, 8, 2, 12)),
    Row::make ("MPE PB RANGE", "MPE PB RANGE")
        .slider (97, 0)
        .starts (0)
        .sends (Send::value, 0x29)
        .reads (0x29, Read::value)
        .grid (at (3, 6, 7, 2, 1, 7), at (4, 0, 1, 8, 2, 13)),
    trumilPair ("MIDI-IN OCT OFFSET", "OCT OFFSET", 10, 0x2b).grid (at (13, 0, 1, 1, 1, 18), at (1, 0, 1, 4, 3, 18)),
    Row::make ("GLOBAL TUNING", "TUNING")
        .slider (128, -63)
        .starts (0)
        .sends (Send::value, 0x2c)
        .reads (0x2c, Read::value)
        .grid (at (1, 0, 1, 2, 2, 19), at (2, 0, 1, 8, 3, 19)),
    Row::make ("TOUCH SENSITIVITY", "TCH SENS")
        .radio (touchLevels, 11)
        .sends (Send::subCommandReversed, 0x2e, 0)
        .onEveryReport()
        .reads (0x2d, Read::touchLevels)
        .means (Effect::touchNote)
        .grid (at (2, 0, 1, 1, 2, 20), at (3, 0, 1, 2, 3, 20)),
};

// Six edges make five cells: one for each of the four clock sources and one more, for which the
// CLOCK SOURCE row names the extra mask 8. The compact version differs in its last edge, which
// runs to the right border.
constexpr int ws2Clock[] = { 1, 2, 3, 4, 5, W }, ws2WideClock[] = { 1, 2, 3, 4, 5, 6 };
// Two buttons in either case: the compact edges 1, 3, 5 make them two columns wide, the wide ones
// 1, 2, 3 a single column.
constexpr int ws2Twin[] = { 1, 3, 5 }, ws2WideTwin[] = { 1, 2, 3 };
constexpr int ws2Range[] = { 1, 3 }, ws2WideRange[] = { 1, 2 };
constexpr int ws2Breath[] = { 1, 2, 3, 4, 5 };

// Command numbers from 0x26 up do not mean the same as on the Trumil: 0x26 is MIDI LOCAL here but
// ARP/SEQ OUT there, and 0x28 is MIDI IN OCTAVE here but MPE MASTER CHAN there. Rows must not be
// copied between the tables without checking their command. BREATH is given an empty place for the
// compact layout.
constexpr Row ws2Rows[] = {
    Row::make ("MIDI CHANNEL", "MIDI CHANNEL")
        .buttons (Kind::channel, channels, 1)
        .starts (0)
        .sends (Send::value, channelCommand)
        .onEveryReport()
        .reads (channelCommand, Read::value)
        .means (Effect::midiChannel)
        .units (in (1, Unit::split, wholeRow, 2, 16), in (1, Unit::columns, wholeRow, 2, 1)),
    Row::make ("MIDI IN OMNI", "MIDI IN OMNI")
        .radio (offOn, 2)
        .starts (0)
        .sends (Send::omniController, 0)
        .means (Effect::omni)
        .units (in (2, Unit::columns, ws2WideTwin, 3, 2), in (2, Unit::columns, ws2Twin, 3, 2)),
    Row::make ("MIDI ROUTING", "MIDI ROUTING")
        .buttons (Kind::toggles, routes)
        .sends (Send::routing, routingCommand)
        .reads (routingReport, Read::routingBits)
        .units (in (5, Unit::columns, ws2WideTwin, 6, 2), in (5, Unit::columns, ws2Twin, 6, 2)),
    filterRow ("DIN MIDI IN FILTERS", "DIN MIDI IN FILTERS", ws2Filters, 0).compactButtonTexts (ws2CompactFilters).units (in (3, Unit::split, wholeRow, 4, 7), in (3, Unit::split, wholeRow, 4, 7)),
    filterRow ("DIN MIDI OUT FILTERS", "DIN MIDI OUT FILTERS", ws2Filters, 1).compactButtonTexts (ws2CompactFilters).units (in (4, Unit::split, wholeRow, 5, 7), in (4, Unit::split, wholeRow, 5, 7)),
    Row::make ("CLOCK SOURCE", "CLOCK SOURCE")
        .buttons (Kind::choice, clockSources)
        .sends (Send::value, clockCommand)
        .reads (clockCommand, Read::value)
        .means (Effect::clockSource)
        .units (in (6, Unit::columns, ws2WideClock, 9, 4, 8), in (6, Unit::columns, ws2Clock, 9, 4, 8)),
    Row::make ("PITCHBEND RANGE", "PITCHBEND RANGE")
        .slider (12, 1)
        .starts (1)
        .sends (Send::valuePlusOne, 0x22)
        .reads (0x22, Read::valueMinusOne)
        .units (in (7, Unit::columns, ws2WideRange, 10, 1), in (7, Unit::columns, ws2Range, 10, 1)),
    ws2Pair ("MIDI LOCAL", 4, 0x26, 8, 11),
    ws2Pair ("ARP OUTPUT", 5, 0x27, 9, 12),
    ws2Pair ("MIDI IN OCTAVE", 6, 0x28, 10, 13),
    Row::make ("GLOBAL TUNE", "GLOBAL TUNE")
        .slider (128, -63)
        .starts (1)
        .sends (Send::value, 0x29)
        .reads (0x29, Read::value)
        .units (in (11, Unit::captions, ws2WideRange, 14, 1), in (11, Unit::captions, ws2Range, 14, 1)),
    Row::make ("BREATH", "BREATH")
        .radio (breathTargets, 7)
        .starts (0)
        .sends (Send::value, 0x2a)
        .reads (0x2a, Read::value)
        .units (in (12, Unit::captions, ws2Breath, 15, 4), UnitPlace{}),
};

constexpr int firmwareEdges[] = { 1, 3, W }, wideFirmwareEdges[] = { 1, 6, W };

// Runs at compile time, so a mask number too large for its model breaks the build rather than
// indexing past the masks at run time. It checks the upper bound alone: a negative number, such as
// the default extra mask of -1, passes. Two rows sharing a mask are not noticed either.
constexpr bool masksInRange (const Row* rows, int n, int numMasks)
{
    // A grid place with an extra span needs two masks. The Trumil's CLOCK SOURCE at 12 also needs
    // 13, so 13 has to be below the limit too.
    for (int i = 0; i < n; ++i)
        for (const auto& p : { rows[i].gridWide, rows[i].gridCompact })
            if (p.mask >= numMasks || (p.extraSpan > 0 && p.mask + 1 >= numMasks))
                return false;
    // Unit places name their second mask outright, so it is compared directly instead of being
    // derived from the first.
    for (int i = 0; i < n; ++i)
        for (const auto& p : { rows[i].unitsWide, rows[i].unitsCompact })
            if (p.mask >= numMasks || p.extraMask >= numMasks)
                return false;
    return true;
}
// The limits 21 and 16 are repeated as numMasks in makeTrumil and makeWs2. Change both spots
// together, or the check covers a different range from the one the page is given.
static_assert (std::size (trumilRows) == 18 && masksInRange (trumilRows, 18, 21));
static_assert (std::size (ws2Rows) == 12 && masksInRange (ws2Rows, 12, 16));

// The tables it hands over have static storage, so the model can refer to them for the whole run.
Model makeTrumil()
{
    Model m;
    m.modelCode = DeviceModel::trumil;
    m.rows = trumilRows;
    m.numRows = (int) std::size (trumilRows);
    m.arrangement = Arrangement::pagedGrid;
    m.omniFlag = OmniFlag::trumilOmniOff;
    m.midiFilterBits = trumilFilterBits;
    m.numFilterButtons = (int) std::size (trumilFilterBits);
    m.clockTexts = clockSources;
    m.compactClockTexts = compactClockSources;
    m.clockTextFollowsLayout = true;
    m.touchNote = "*TOUCH SENSITIVITY CHANGES ARE APPLIED AFTER REBOOTING YOUR TRUMIL";
    m.numMasks = 21;
    m.titleCaption = "SETTINGS PAGE";
    m.compactTitleCaption = "PAGE";
    m.firmwareCaption = "FIRMWARE VERSION";
    m.compactFirmwareCaption = "FW VERSION";
    // Row 1 of page 1, the same in both layouts. The settings rows of page 1 therefore start at
    // row 2, while pages 2 and 3 use row 1 themselves.
    m.firmwareGridWide = m.firmwareGridCompact = at (1, 0, 1, 4, 1, 1);
    return m;
}

Model makeWs2()
{
    Model m;
    m.modelCode = DeviceModel::ws2;
    m.rows = ws2Rows;
    m.numRows = (int) std::size (ws2Rows);
    m.arrangement = Arrangement::scrollingRows;
    m.omniFlag = OmniFlag::settingsFlag;
    m.midiFilterBits = ws2FilterBits;
    m.numFilterButtons = (int) std::size (ws2FilterBits);
    // Both layouts get the long texts here, unlike the Trumil, which has a short set for the
    // compact one.
    m.clockTexts = m.compactClockTexts = clockSources;
    // Refers to the row by its caption text, so this string and the caption in ws2Rows have to
    // stay equal.
    m.gatedCaption = "BREATH";
    m.gatedFromVersion = "1.4";
    m.numMasks = 16;
    // The value box, then the notice with a mask of its own.
    m.firmwareUnitsWide = in (0, Unit::columns, wideFirmwareEdges, 0, 1, 1);
    // Edges 1, 3 and the right border make two cells, with mask 0 for the first and mask 1 for the
    // second. That is why the masks of ws2Rows begin at 2.
    m.firmwareUnitsCompact = in (0, Unit::columns, firmwareEdges, 0, 1, 1);
    return m;
}
} // namespace

// Filled by a function call during static initialisation, so another file's static objects cannot
// count on finding these models ready.
const Model trumil = makeTrumil();
const Model ws2 = makeWs2();

// Turns one change of a row's control into the messages to send, in sending order. The index is
// the zero-based button or slider position; the on state matters just for routing, USB thru and
// filter bits. Kinds without a message here give an empty array, so a caller has to accept none,
// one or two messages.
juce::Array<juce::MidiMessage> changeMessages (const Model& model, const Row& row, int index, bool on)
{
    juce::Array<juce::MidiMessage> messages;
    auto settings = [&] (std::initializer_list<int> bytes) { messages.add (SettingsRows::settingsMessage (model.modelCode, bytes)); };
    const int state = on ? 1 : 0;
    switch (row.send)
    {
        case Send::none: break;
        case Send::value: settings ({ row.command, index }); break;
        // Counterpart of Read::valueMinusOne: PITCHBEND RANGE at index 1 goes out as 2, and a
        // report of 2 leads back to index 1. Changing one side alone would shift the setting by
        // one.
        case Send::valuePlusOne: settings ({ row.command, index + 1 }); break;
        case Send::subCommandValue: settings ({ row.command, row.subCommand, index }); break;
        // Counts from the far end of the row: of the four touch levels, MIN at index 0 is sent as
        // 3 and MAX at index 3 as 0.
        case Send::subCommandReversed: settings ({ row.command, row.subCommand, row.count - 1 - index }); break;
        case Send::routing:
            // DIN THRU is a single target, number 0. USB THRU, index 1, falls through to the pair
            // below, so switching it on sends 0x0f, 1, 1 and then 0x0f, 2, 1.
            if (index == 0)
            {
                settings ({ row.command, 0, state });
                break;
            }
            [[fallthrough]];
        case Send::usbThru:
            settings ({ row.command, 1, state });
            settings ({ row.command, 2, state });
            break;
        // The index must lie within the model's filter table, which is read without a bounds
        // check. WS2 button 5, CLOCK, in the input row gives 0x0d, 0, 6, 0 when lit.
        case Send::filterBit:
            // A lit button lets its kind of message through: its bit is clear.
            settings ({ row.command, row.subCommand, model.midiFilterBits[index], on ? 0 : 1 });
            break;
        case Send::omniController:
            // A plain controller message on MIDI channel 1 with value 0, not SysEx; the row's
            // command is not used. Index 0 is OFF, any other index ON.
            messages.add (juce::MidiMessage::controllerEvent (1, index != 0 ? omniOnController : omniOffController, 0));
            break;
        case Send::audioInNrpn: break;
    }
    return messages;
}
} // namespace TrumilFamilySettings
