/*
 * Translates both ways between internal parameter numbers and NRPN addresses through one constant
 * table of rows. Going out, addressFor finds the row for a number and fills in four data bytes,
 * which layOut packs into a 12-byte Control Change buffer. Coming in, decode finds the row whose
 * address ranges match and counts up from that row's first number. Both directions scan from the
 * top and take the first row that fits, so two rows that serve the same use and model column must
 * not overlap.
 */
#include "NrpnMap.h"
#include "core/SysExHeader.h"

#include <array>
#include <cstdio>

namespace NrpnMap
{
namespace
{
// How a row's numbers are spread over its address range; addressFor and decode have to agree on
// each step. With perLsb, number 196 lies one past 195, so its parameter LSB is 9 + 1 = 10.
enum class Step : juce::uint8
{
    none, // one number for the whole row
    perData, // the data MSB counts the numbers up
    perLsb, // the parameter LSB counts the numbers up
    perLsbSeven // seven numbers per parameter LSB, counted on by the data MSB (read only)
};

// How the value is split over CC 6 and CC 38. Only dataLsb leaves CC 6 free to select a parameter,
// so a perData row has to use it: the other two overwrite the data MSB in addressFor.
enum class Value : juce::uint8
{
    dataLsb, // the value travels in CC 38
    fourteenBit, // eight-bit values split over CC 6 and CC 38
    bitSix // bits 0-2 in CC 6, bit 6 as CC 38 = 0 (set) or 127 (clear); read back from CC 38 >= 64
};

// Short names for the Use bits keep the table's columns narrow; a row joins them with | when it
// serves several uses.
constexpr juce::uint8 H = hostBuilder, P = patchConversion, W = portWrapperIn, T = tabSendIn;
// The highest 7-bit value, so a data range of 0 to any accepts every data MSB.
constexpr juce::uint8 any = 127;

// One run of consecutive numbers and the address range it belongs to. The table fills the fields
// by position, so their order must stay the order of its columns.
struct Row
{
    // Both ranges include their ends. decode accepts the whole range, while addressFor starts from
    // the first values: 149 is read with any data MSB but goes out with 0.
    juce::uint8 msb, lsbFirst, lsbLast, dataFirst, dataLast;
    // This run must be as long as the range its step counts over, as 128 to 132 is for data MSB 0
    // to 4. perLsbSeven is the exception, where numberLast cuts the run short.
    juce::uint8 number, numberLast;
    Step step;
    Value value;
    /** Uses on the Zarnel8, the Ostral8, the Ostral5 and any other model. */
    std::array<juce::uint8, 4> uses;
};

// clang-format off
constexpr Row rows[] = {
    // msb lsb..lsb  data..data number..last  step               value               Zarnel8      Ostral8      Ostral5      other
    { 34,  1,   1,   0,   4,   128, 132,  Step::perData,     Value::dataLsb,     { H | P | T, H | P | T, H | P | T, H } },
    { 34,  1,   1,   5,   6,   133, 134,  Step::perData,     Value::dataLsb,     { H | P | T, H | P | T, H | T,     H } },
    { 34,  2,   2,   0,   4,   135, 139,  Step::perData,     Value::dataLsb,     { H | P | T, H | P | T, H | P | T, H } },
    { 34,  2,   2,   5,   6,   140, 141,  Step::perData,     Value::dataLsb,     { H | P | T, H | P | T, H | T,     H } },
    { 34,  3,   3,   0,   6,   142, 148,  Step::perData,     Value::dataLsb,     { H | P | T, H | P | T, H | T,     H } },
    // The port wrapper reads the three FX groups as one run of 21 numbers.
    { 34,  1,   3,   0,   20,  128, 148,  Step::perLsbSeven, Value::dataLsb,     { W,         W,         W,         0 } },
    { 34,  0,   0,   0,   any, 149, 149,  Step::none,        Value::dataLsb,     { H | P | W | T, H | P | W | T, H | P | W | T, H } },
    { 36,  0,   0,   0,   any, 151, 151,  Step::none,        Value::dataLsb,     { H | P | W | T, H | P | W | T, H | P | W | T, H } },
    { 36,  2,   2,   0,   any, 152, 152,  Step::none,        Value::dataLsb,     { H | P | W | T, H | P | W | T, H | P | W | T, H } },
    { 36,  1,   1,   0,   1,   153, 154,  Step::perData,     Value::dataLsb,     { H | P | W | T, H | P | W | T, H | P | W | T, H } },
    { 36,  3,   3,   0,   any, 182, 182,  Step::none,        Value::dataLsb,     { H | P | W | T, H | P | W | T, H | P | W | T, H } },
    { 36,  7,   7,   0,   any, 189, 189,  Step::none,        Value::dataLsb,     { H | P | W | T, H | P | W | T, H | P | W | T, H } },
    // Source depths: the Zarnel8 and Ostral5 depth panels number the sources from 3, the
    // Ostral8's from 4; every path of a model reads them as its panel sends them. The Zarnel8
    // numbers each joystick axis minus before plus (X- 7, X+ 8, Y- 9, Y+ 10).
    { 32,  12,  12,  3,   6,   155, 158,  Step::perData,     Value::dataLsb,     { H | P | W | T, 0, 0, 0 } },
    { 32,  12,  12,  7,   7,   160, 160,  Step::none,        Value::dataLsb,     { H | P | W | T, 0, 0, 0 } },
    { 32,  12,  12,  8,   8,   159, 159,  Step::none,        Value::dataLsb,     { H | P | W | T, 0, 0, 0 } },
    { 32,  12,  12,  9,   9,   162, 162,  Step::none,        Value::dataLsb,     { H | P | W | T, 0, 0, 0 } },
    { 32,  12,  12,  10,  10,  161, 161,  Step::none,        Value::dataLsb,     { H | P | W | T, 0, 0, 0 } },
    { 32,  12,  12,  3,   10,  155, 162,  Step::perData,     Value::dataLsb,     { 0, 0, H | P | W | T, 0 } },
    { 32,  12,  12,  4,   11,  155, 162,  Step::perData,     Value::dataLsb,     { 0, H | P | W | T, 0, 0 } },
    // The first depth entries are plain Control Change parameters.
    { 32,  12,  12,  0,   0,   37,  37,   Step::none,        Value::dataLsb,     { W, W | T, W | T, 0 } },
    { 32,  12,  12,  1,   1,   48,  48,   Step::none,        Value::dataLsb,     { W, W | T, W | T, 0 } },
    { 32,  12,  12,  2,   2,   49,  49,   Step::none,        Value::dataLsb,     { W, 0, 0, 0 } },
    { 32,  12,  12,  2,   2,   13,  13,   Step::none,        Value::dataLsb,     { 0, W | T, W | T, 0 } },
    { 32,  12,  12,  3,   3,   49,  49,   Step::none,        Value::dataLsb,     { 0, W | T, 0, 0 } },
    { 32,  13,  13,  0,   3,   163, 166,  Step::perData,     Value::dataLsb,     { H | P | W | T, H | P | W | T, H | P | W | T, H } },
    { 33,  4,   7,   0,   any, 167, 170,  Step::perLsb,      Value::fourteenBit, { H | P | W | T, H | P | W | T, H | P | W | T, H } },
    { 36,  4,   4,   0,   any, 183, 183,  Step::none,        Value::dataLsb,     { H | P, H, H, H } },
    { 36,  8,   8,   0,   any, 194, 194,  Step::none,        Value::dataLsb,     { H | P | W | T, H, H, H } },
    { 36,  9,   11,  0,   any, 195, 197,  Step::perLsb,      Value::dataLsb,     { H | P | W | T, H | P | W | T, H | W, H } },
    { 35,  0,   127, 0,   any, 171, 171,  Step::none,        Value::dataLsb,     { W | T, 0, 0, 0 } },
    { 35,  0,   0,   0,   any, 171, 171,  Step::none,        Value::dataLsb,     { 0, P | W | T, P | W | T, 0 } },
    { 35,  2,   127, 0,   any, 171, 171,  Step::none,        Value::dataLsb,     { 0, W | T, W | T, 0 } },
    { 35,  1,   1,   0,   3,   185, 188,  Step::perData,     Value::dataLsb,     { 0, P | W | T, P | W | T, 0 } },
    { 36,  5,   5,   0,   any, 179, 179,  Step::none,        Value::dataLsb,     { W | T, P | W | T, P | W | T, 0 } },
    { 36,  6,   6,   0,   any, 176, 176,  Step::none,        Value::dataLsb,     { W | T, P | W | T, P | W | T, 0 } },
    { 32,  0,   0,   0,   any, 177, 177,  Step::none,        Value::bitSix,      { W | T, P | W | T, P | W | T, 0 } },
};
// clang-format on

static_assert (std::size (rows) == 36, "every row of the map is listed once");

// Turns a model code into an index into Row::uses. The subtraction relies on the three twins
// having consecutive codes in the order of the table's columns.
constexpr int modelColumn (int modelCode) noexcept
{
    // Zarnel8, Ostral8, Ostral5; every other model shares the last column.
    return modelCode >= DeviceModel::zarnel8 && modelCode <= DeviceModel::ostral5 ? modelCode - DeviceModel::zarnel8 : 3;
}

// The same number can stand in several rows, and this test picks the one that applies: 157 has
// data MSB 6 on the Ostral8 but 5 on the Ostral5.
bool serves (const Row& row, Use use, int modelCode) noexcept
{
    return (row.uses[(size_t) modelColumn (modelCode)] & use) != 0;
}
} // namespace

std::optional<Address> addressFor (Use use, int modelCode, int n, int value) noexcept
{
    for (const auto& row : rows)
    {
        // A perLsbSeven row must not be used for sending, because the code below has no case for
        // it and would give all 21 numbers the same address.
        if (row.step == Step::perLsbSeven || ! serves (row, use, modelCode) || n < row.number || n > row.numberLast)
            continue;

        const int offset = n - row.number;
        Address address;
        address.parameterMsb = row.msb;
        address.parameterLsb = row.step == Step::perLsb ? row.lsbFirst + offset : row.lsbFirst;
        address.dataMsb = row.step == Step::perData ? row.dataFirst + offset : row.dataFirst;
        address.dataLsb = value & 0x7f;

        // Keeps eight bits of the value and moves the top one to CC 6: 200 becomes data MSB 1 and
        // data LSB 72.
        if (row.value == Value::fourteenBit)
            address.dataMsb = (value & 0xff) >> 7;
        else if (row.value == Value::bitSix)
        {
            // Bits 3 to 5 are not sent: 69 (0x45) becomes data MSB 5 and data LSB 0, while 5
            // becomes 5 and 127.
            address.dataMsb = value & 7;
            address.dataLsb = (value & 0x40) != 0 ? 0 : 127;
        }

        return address;
    }

    return std::nullopt;
}

std::optional<Decoded> decode (Use use, int modelCode, int msb, int lsb, int d, int e) noexcept
{
    // The last column holds nothing but host-builder uses, so a reverse use has no row to find
    // there.
    if (modelColumn (modelCode) > 2)
        return std::nullopt;

    for (const auto& row : rows)
    {
        if (! serves (row, use, modelCode) || msb != row.msb || lsb < row.lsbFirst || lsb > row.lsbLast
            || d < row.dataFirst || d > row.dataLast)
            continue;

        // For the port wrapper, 34/2 with data MSB 3 gives 128 + 7 * 1 + 3 = 138, the same number
        // the tabs get from their own row as 135 + 3.
        int number = row.number;
        switch (row.step)
        {
            case Step::none: break;
            case Step::perData: number += d - row.dataFirst; break;
            case Step::perLsb: number += lsb - row.lsbFirst; break;
            case Step::perLsbSeven: number += 7 * (lsb - row.lsbFirst) + d - row.dataFirst; break;
        }
        // Only perLsbSeven can run past its last number, since it accepts data MSB 0 to 20 for
        // each LSB: 34/3 with data MSB 10 would give 152, which belongs to another parameter.
        if (number > row.numberLast)
            continue;

        // Outside bitSix the value is CC 38 alone. Adding and setting bit 6 differ only when d
        // already has that bit: d = 70 with e = 100 gives 134, masked to 6, for the port wrapper,
        // but 70 for the tabs.
        int value = e;
        if (row.value == Value::bitSix)
        {
            // The port wrapper adds bit 6, the tabs' send paths set it.
            value = use == portWrapperIn ? d + (e >= 64 ? 64 : 0) : d | (e >= 64 ? 64 : 0);
        }

        return Decoded{ number, value & 0x7f };
    }

    return std::nullopt;
}

std::optional<Decoded> decode (Use use, int modelCode, const juce::MidiRPNMessage& nrpn) noexcept
{
    if (! nrpn.isNRPN)
        return std::nullopt;

    // A 7-bit message carries CC 6 only, so its value becomes the data MSB and the LSB counts as
    // 0. A dataLsb row then selects its parameter correctly but yields the value 0.
    const int d = nrpn.is14BitValue ? nrpn.value / 128 : nrpn.value;
    const int e = nrpn.is14BitValue ? nrpn.value % 128 : 0;
    return decode (use, modelCode, nrpn.parameterNumber >> 7, nrpn.parameterNumber & 0x7f, d, e);
}

bool hasHostAddress (int internalNumber) noexcept
{
    // One model is enough as long as it is a twin: the three twin columns list the same
    // host-builder numbers, and the last column adds none. The value 0 has no influence on whether
    // a row is found.
    return addressFor (hostBuilder, 24, internalNumber, 0).has_value();
}

std::array<juce::uint8, 12> layOut (int parameterMsb, int parameterLsb, int value, juce::uint8 status) noexcept
{
    const auto byte = [] (int v) { return (juce::uint8) (v & 0x7f); };
    // Only the channel nibble of the caller's status survives, so 0x01 and 0xB1 both give 0xB1.
    status = (juce::uint8) (0xb0 | (status & 0x0f));
    // The groups are stored as 99, 98, 6, 38, which is not the sending order; forEachInWireOrder
    // swaps the last two. A value of 200 is stored as 1 and 72.
    return { status, 99, byte (parameterMsb), status, 98, byte (parameterLsb),
             status, 6, byte (value >> 7), status, 38, byte (value) };
}

std::array<juce::uint8, 12> layOut (const Address& address, juce::uint8 status) noexcept
{
    // Each half is masked before they are joined, so an oversized LSB cannot spill into the MSB.
    // Data 2 and 64 join to 320, which the other overload splits back into 2 and 64.
    return layOut (address.parameterMsb, address.parameterLsb, ((address.dataMsb & 0x7f) << 7) | (address.dataLsb & 0x7f),
                   status);
}

void reportMissingConversion()
{
    std::fputs (missingConversionLine, stdout);
    std::fputs ("\n", stdout);
    // Flushing makes the line appear at once even when standard output is buffered, as it is when
    // redirected to a file or pipe.
    std::fflush (stdout);
}
} // namespace NrpnMap
