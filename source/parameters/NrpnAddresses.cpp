/*
 * Resolves an internal number through a chain of range checks, where a number's offset in its
 * range usually becomes a data or parameter byte. Numbers in the gaps, such as 150, fall through
 * to the empty result.
 */
#include "NrpnAddresses.h"

std::optional<NrpnAddress> nrpnAddressFor (int n, int modelCode, int value) noexcept
{
    const int v = value & 0xff;
    const int lsb = v & 0x7f;

    auto address = [lsb] (int msb99, int lsb98, int data6) { return std::optional<NrpnAddress> ({ msb99, lsb98, data6, lsb }); };

    if (n >= 128 && n <= 134) return address (34, 1, n - 128);
    if (n >= 135 && n <= 141) return address (34, 2, n - 135);
    if (n >= 142 && n <= 148) return address (34, 3, n - 142);
    if (n == 149) return address (34, 0, 0);
    if (n == 151) return address (36, 0, 0);
    if (n == 152) return address (36, 2, 0);
    if (n == 153) return address (36, 1, 0);
    if (n == 154) return address (36, 1, 1);

    if (n >= 155 && n <= 162)
    {
        if (modelCode == 24) return address (32, 12, n - 152);
        if (modelCode == 25 || modelCode == 26) return address (32, 12, n - 151);
        return std::nullopt;
    }

    if (n >= 163 && n <= 166) return address (32, 13, n - 163);
    // Value 200 splits into 1 and 72, since 1 * 128 + 72 = 200; the parameter LSB runs from 4 to
    // 7.
    if (n >= 167 && n <= 170) return NrpnAddress{ 33, n - 163, v >> 7, lsb };
    if (n == 182) return address (36, 3, 0);
    if (n == 183) return address (36, 4, 0);
    if (n == 189) return address (36, 7, 0);
    if (n >= 194 && n <= 197) return address (36, n - 186, 0);

    return std::nullopt;
}

bool hasNrpnAddress (int internalNumber) noexcept
{
    // Only 155..162 depend on the model, and model 24 has addresses there, so asking for it alone
    // is enough.
    return nrpnAddressFor (internalNumber, 24, 0).has_value();
}
