#pragma once

#include <optional>

/** Where an internal NRPN number (128..197) of the Zarnel8, Ostral8 and Ostral5 lands on the
    instrument: the NRPN parameter number (CC 99 MSB, CC 98 LSB) and the data entry (CC 6 MSB,
    CC 38 LSB) for one value. The one address table of the whole program: the host-parameter
    bridge, the state restore and the device objects all build their NRPNs from it. */
struct NrpnAddress
{
    int parameterMsb = 0; // CC 99
    int parameterLsb = 0; // CC 98
    int dataMsb = 0; // CC 6
    int dataLsb = 0; // CC 38
};

/** The address of `internalNumber` carrying `value` (its low eight bits; 167..170 split them
    over both data bytes, every other number sends the low seven bits as CC 38). The model code
    decides 155..162, whose data MSB is number - 152 on the Zarnel8 (24) and number - 151 on the
    Ostral8 (25) and Ostral5 (26). Returns nothing for a number without an address, and for
    155..162 with a model that has none of them. Every byte returned is within 0..127. */
std::optional<NrpnAddress> nrpnAddressFor (int internalNumber, int modelCode, int value) noexcept;

/** True when the number has an address on some model. */
bool hasNrpnAddress (int internalNumber) noexcept;
