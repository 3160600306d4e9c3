#include "parameters/NrpnAddresses.h"

#include <gtest/gtest.h>

namespace
{
struct Case
{
    int number, model, value, cc99, cc98, cc6, cc38;
};

const Case addressed[] = {
    { 128, 24, 12, 34, 1, 0, 12 }, // FX slot 1 type
    { 129, 24, 100, 34, 1, 1, 100 },
    { 134, 25, 5, 34, 1, 6, 5 },
    { 135, 26, 2, 34, 2, 0, 2 }, // the Ostral5 delay type shares slot 2's group
    { 141, 24, 7, 34, 2, 6, 7 },
    { 148, 25, 127, 34, 3, 6, 127 },
    { 149, 24, 127, 34, 0, 0, 127 },
    { 151, 24, 9, 36, 0, 0, 9 },
    { 152, 25, 9, 36, 2, 0, 9 },
    { 153, 26, 5, 36, 1, 0, 5 },
    { 154, 24, 127, 36, 1, 1, 127 },
    { 155, 24, 64, 32, 12, 3, 64 }, // source depths sit one lower on the Zarnel8
    { 162, 24, 64, 32, 12, 10, 64 },
    { 155, 25, 64, 32, 12, 4, 64 },
    { 162, 25, 64, 32, 12, 11, 64 },
    { 157, 26, 1, 32, 12, 6, 1 },
    { 163, 24, 63, 32, 13, 0, 63 },
    { 166, 26, 0, 32, 13, 3, 0 },
    { 167, 24, 200, 33, 4, 1, 72 }, // eight-bit values split over both data bytes
    { 170, 24, 127, 33, 7, 0, 127 },
    { 182, 26, 127, 36, 3, 0, 127 },
    { 183, 24, 1, 36, 4, 0, 1 },
    { 189, 25, 36, 36, 7, 0, 36 },
    { 194, 24, 1, 36, 8, 0, 1 },
    { 197, 25, 2, 36, 11, 0, 2 },
    { 129, 24, 0x1ff, 34, 1, 1, 127 }, // only the value's low bits travel
    { 129, 24, -1, 34, 1, 1, 127 },
};

TEST (NrpnAddresses, internalNumbersLandOnTheirInstrumentAddresses)
{
    for (const auto& c : addressed)
    {
        const auto address = nrpnAddressFor (c.number, c.model, c.value);
        ASSERT_TRUE (address.has_value()) << c.number;
        EXPECT_EQ (address->parameterMsb, c.cc99) << c.number << " model " << c.model;
        EXPECT_EQ (address->parameterLsb, c.cc98) << c.number << " model " << c.model;
        EXPECT_EQ (address->dataMsb, c.cc6) << c.number << " model " << c.model;
        EXPECT_EQ (address->dataLsb, c.cc38) << c.number << " model " << c.model;
    }
}

TEST (NrpnAddresses, numbersWithoutAnAddressGiveNone)
{
    for (int number : { -1, 0, 6, 127, 150, 171, 181, 184, 188, 190, 193, 198, 1000 })
    {
        EXPECT_FALSE (nrpnAddressFor (number, 24, 0).has_value()) << number;
        EXPECT_FALSE (hasNrpnAddress (number)) << number;
    }

    // The source depths exist only on the Zarnel8, Ostral8 and Ostral5.
    EXPECT_FALSE (nrpnAddressFor (155, 120, 0).has_value());
    EXPECT_FALSE (nrpnAddressFor (155, 0, 0).has_value());
    EXPECT_TRUE (hasNrpnAddress (155));
}
} // namespace
