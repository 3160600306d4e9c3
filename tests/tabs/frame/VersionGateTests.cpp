#include "tabs/frame/VersionGate.h"

#include <gtest/gtest.h>

TEST (VersionGate, versionsCompareFieldByFieldAsNumbers)
{
    struct Case
    {
        const char* version;
        const char* minimum;
        bool atLeast;
    };
    const Case cases[] = {
        { "3.1", "3.1", true },
        { "3.0", "3.1", false },
        { "2.10", "2.9", true }, // numbers, not text
        { "2.9", "2.10", false },
        { "3", "3.0", true }, // missing trailing fields count as 0, both ways
        { "3.0", "3", true },
        { "3.0.1", "3", true },
        { "3..1", "3.0.1", true }, // an empty field between two dots reads 0
        { ".5", "0.5", true }, // a leading dot starts with an empty field
        { "2.", "2.0", true }, // a trailing dot adds no field
        { "", "0", true },
        { "", "0.1", false },
        { "4beta", "4.0", true }, // digits up to the first other character
        { "v3.1", "1.0", false }, // a field without leading digits reads 0
        { " 2.4", "2.4", true }, // leading white space is skipped
        { "-1.0", "0", false }, // a sign is read
        { "99999999999999999999.0", "3.1", true }, // saturates instead of overflowing
        { "3.99999999999999999999", "3.5", true },
    };

    for (const auto& c : cases)
    {
        int calls = 0;
        bool result = ! c.atLeast;
        checkMinimumVersion (c.version, c.minimum, [&] (bool r) {
            ++calls;
            result = r;
        });
        EXPECT_EQ (calls, 1) << c.version << " vs " << c.minimum;
        EXPECT_EQ (result, c.atLeast) << c.version << " vs " << c.minimum;
    }

    checkMinimumVersion ("1.0", "2.0", {}); // an empty callback is not called
}

TEST (VersionGate, numbersAreReadBoundedAndTheFirstTwoFieldsApart)
{
    EXPECT_EQ (VersionGate::readNumber ("  42x"), 42);
    EXPECT_EQ (VersionGate::readNumber ("+7"), 7);
    EXPECT_EQ (VersionGate::readNumber ("x7"), 0);
    EXPECT_EQ (VersionGate::readNumber ("-99999999999999999999"), std::numeric_limits<int>::min());
    EXPECT_EQ (VersionGate::readNumber ("99999999999999999999"), std::numeric_limits<int>::max());

    struct Case
    {
        const char* text;
        int major, minor;
    };
    for (const auto& c : { Case{ "1.3", 1, 3 }, Case{ "2.10", 2, 10 }, Case{ "3", 3, 0 }, Case{ ".4", 0, 4 }, Case{ "", 0, 0 } })
    {
        const auto fields = VersionGate::readMajorMinor (c.text);
        EXPECT_EQ (fields.major, c.major) << c.text;
        EXPECT_EQ (fields.minor, c.minor) << c.text;
    }
}
