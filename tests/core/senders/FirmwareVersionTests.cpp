#include <gtest/gtest.h>
#include "core/updaters/FirmwareVersion.h"

namespace
{
struct VersionCase
{
    const char* latest;
    const char* device;
    bool newer;
};

TEST (FirmwareVersion, comparesWholeNumberComponentsAfterTrimming)
{
    const VersionCase cases[] = {
        { "1.10", "1.9", true }, // not read as decimals: 1.10 is the later release
        { "1.9", "1.10", false },
        { "2.0", "1.9", true },
        { "1.10", "1.10", false },
        { "1.10\r\n", " 1.10 ", false },
        { " 1.11\r", "1.10", true },
        { "2", "2.0", false }, // missing components are 0
        { "2.0.1", "2", true },
        { "1.2.3", "1.2.10", false },
        { "", "1.0", false }, // nothing fetched yet never offers an update
        { "garbage", "0", false },
        { "1.0", "", true }, // an unreadable device version counts as 0
        { "0.0", "", false },
        { "99999999999999.1", "99999999999999.0", true }, // saturates instead of overflowing
    };

    for (const auto& c : cases)
        EXPECT_EQ (FirmwareVersion::isNewer (c.latest, c.device), c.newer)
            << "latest '" << c.latest << "' against device '" << c.device << "'";
}

TEST (FirmwareVersion, cleanedTextLosesSurroundingWhiteSpaceAndLineEnds)
{
    EXPECT_EQ (FirmwareVersion::clean ("1.21\r\n"), "1.21");
    EXPECT_EQ (FirmwareVersion::clean ("\t 3.0 \n"), "3.0");
    EXPECT_FALSE (FirmwareVersion ("\r\n").isValid());
    EXPECT_TRUE (FirmwareVersion ("3b").isValid());
}
} // namespace
