#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>
#include <optional>

/** The one map between the Zarnel8, Ostral8 and Ostral5 NRPN parameters and the program's
    internal parameter numbers (128 to 197, plus the four Control Change numbers 13, 37, 48 and 49
    that the instruments also reach through NRPN 32/12).

    The map is a table of rows; each row names its address (CC 99 parameter MSB, CC 98 parameter
    LSB, the CC 6 data MSB that selects it) and, per model, the uses it serves. The four uses have
    rules of their own, and the instruments rely on each of them as it is:
    - hostBuilder: the host-parameter bridge and the session restore build an NRPN from a host row;
    - patchConversion: the device parsers turn a patch or FX-preset dump value into its NRPN;
    - portWrapperIn: the port wrapper turns the instrument's own NRPN into a host-parameter update;
    - tabSendIn: a tab's send path turns the NRPN a panel sent into a host-parameter update.
    Every function below is a view of the same table. */
namespace NrpnMap
{
enum Use : juce::uint8
{
    hostBuilder = 1,
    patchConversion = 2,
    portWrapperIn = 4,
    tabSendIn = 8
};

/** Where a value of one parameter lands on the instrument: the four data bytes of its NRPN. */
struct Address
{
    int parameterMsb = 0; // CC 99
    int parameterLsb = 0; // CC 98
    int dataMsb = 0; // CC 6
    int dataLsb = 0; // CC 38
};

/** The address of `internalNumber` carrying `value` for a forward use (hostBuilder or
    patchConversion) on a model; nothing when that use has no row for the number on the model.
    Every byte returned is within 0..127. Models other than the three twins take the host
    builder's model-independent rows. */
std::optional<Address> addressFor (Use use, int modelCode, int internalNumber, int value) noexcept;

/** A completed NRPN turned back into a parameter number and the value that parameter takes. */
struct Decoded
{
    int number = 0; // internal number 128..197, or a Control Change number below 128
    int value = 0; // 7 bits
};

/** The parameter of a completed NRPN for a reverse use (portWrapperIn or tabSendIn) on a twin
    model. dataMsb and dataLsb are the value's halves as the port wrapper splits them: a 14-bit
    value gives value / 128 and value % 128, a 7-bit one the value and 0. */
std::optional<Decoded> decode (Use use, int modelCode, int parameterMsb, int parameterLsb, int dataMsb,
                               int dataLsb) noexcept;

/** The same for a detected NRPN. */
std::optional<Decoded> decode (Use use, int modelCode, const juce::MidiRPNMessage& nrpn) noexcept;

/** True when the number has a host-builder address on some model. */
bool hasHostAddress (int internalNumber) noexcept;

/** The order in which a 12-byte NRPN buffer (Control Changes 99, 98, 6, 38, three bytes each)
    goes out: 99, 98, 38, 6, so that the value LSB arrives before the value MSB that completes the
    series. Entry i is the group index of the i-th message on the wire. */
constexpr int wireOrder[4] = { 0, 1, 3, 2 };

/** The layout of an NRPN: the 12-byte buffer of Control Changes 99 (parameter MSB), 98
    (parameter LSB), 6 (value MSB, value >> 7) and 38 (value LSB, value & 0x7f), three bytes each.
    Every data byte is held to 7 bits. The pages, the tab links, the device parsers and the host
    bridge build their NRPNs with it: they name the parameter, the value and the channel.

    The channel is said as the status byte all four controllers carry, 0xB0 to 0xBF (only its
    low nibble is kept), and it is always said: no path has a default for it. Most pages write
    0xB0 and most of the twin synthesizers' panels 0xB1, both of which the port wrapper
    re-channels to the instrument's channel; a path that knows that channel itself turns it into
    the status with controllerStatus. */
std::array<juce::uint8, 12> layOut (int parameterMsb, int parameterLsb, int value, juce::uint8 status) noexcept;

/** The same for an address: its data MSB and LSB are the value's halves. */
std::array<juce::uint8, 12> layOut (const Address& address, juce::uint8 status) noexcept;

/** The status byte of a Control Change on the channel (1 to 16; a channel outside is held to
    that range). */
constexpr juce::uint8 controllerStatus (int channel) noexcept
{
    return (juce::uint8) (0xb0 | ((channel < 1 ? 1 : channel > 16 ? 16
                                                                  : channel)
                                  - 1));
}

/** Calls send (bytes, 3) for each group of a 12-byte buffer in wire order. */
template <typename SendGroup>
void forEachInWireOrder (const juce::uint8* nrpn12, SendGroup&& send)
{
    for (int group : wireOrder)
        send (nrpn12 + 3 * group, 3);
}

/** The line written when a number or an address has no conversion. */
constexpr const char* missingConversionLine = "Missing NRPN conversion - patch data not fully converted";

/** Writes missingConversionLine to standard output, as its own flushed line. */
void reportMissingConversion();
} // namespace NrpnMap

/** The host builder's view, kept under the name the host-parameter bridge uses. */
using NrpnAddress = NrpnMap::Address;
inline std::optional<NrpnAddress> nrpnAddressFor (int internalNumber, int modelCode, int value) noexcept
{
    return NrpnMap::addressFor (NrpnMap::hostBuilder, modelCode, internalNumber, value);
}
inline bool hasNrpnAddress (int internalNumber) noexcept
{
    return NrpnMap::hasHostAddress (internalNumber);
}
