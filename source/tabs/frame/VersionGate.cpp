/*
 * Compares dotted version texts number by number. isAtLeast walks both texts in step through two
 * FieldReaders, and these, like readMajorMinor, take their numbers from readNumber, so every path
 * parses digits and limits large values alike.
 */
#include "VersionGate.h"

#include <limits>

namespace VersionGate
{
int readNumber (juce::String::CharPointerType p)
{
    while (p.isWhitespace())
        ++p;

    bool negative = false;
    if (*p == '-' || *p == '+')
    {
        negative = *p == '-';
        ++p;
    }

    // One above the int maximum, so that the lowest int can still be reached after negation.
    // Capping at every digit also keeps the 64-bit product from overflowing.
    constexpr juce::int64 limit = (juce::int64) std::numeric_limits<int>::max() + 1;
    juce::int64 value = 0;
    while (p.isDigit())
    {
        value = juce::jmin (limit, value * 10 + (*p - '0'));
        ++p;
    }

    if (negative)
        return (int) juce::jmax ((juce::int64) std::numeric_limits<int>::min(), -value);
    return (int) juce::jmin ((juce::int64) std::numeric_limits<int>::max(), value);
}

namespace
{
/** Walks a version text field by field; a field ends at a "." (consumed) or at the end. */
struct FieldReader
{
    explicit FieldReader (const juce::String& t) : text (t),
                                                   position (text.getCharPointer()) {}

    bool exhausted() const { return position.isEmpty(); }

    /** The next field's number, or 0 when the text is exhausted. */
    int next()
    {
        if (exhausted())
            return 0;

        const int number = readNumber (position);
        // Skips what readNumber left of the field: "2b.3" gives 2, then 3.
        while (! position.isEmpty() && *position != '.')
            ++position;
        if (! position.isEmpty())
            ++position; // the dot belongs to no field
        return number;
    }

    // Keeps the characters alive that position points into, and must be declared first because
    // position is initialised from it.
    juce::String text;
    juce::String::CharPointerType position;
};
} // namespace

bool isAtLeast (const juce::String& version, const juce::String& minimum)
{
    FieldReader a (version), b (minimum);

    for (;;)
    {
        // Reached only while all fields so far were equal. "3" against "3.0" compares 3 with 3,
        // then 0 with 0, and ends here; "2.10" against "2.9" is decided at 10 and 9.
        if (a.exhausted() && b.exhausted())
            return true;

        const int left = a.next();
        const int right = b.next();
        if (left != right)
            return left > right;
    }
}

MajorMinor readMajorMinor (const juce::String& version)
{
    const int dot = version.indexOfChar ('.');
    if (dot < 0)
        return { readNumber (version), 0 };
    // Reading the second part stops at a further dot, so "1.10.3" gives 1 and 10.
    return { readNumber (version.substring (0, dot)), readNumber (version.substring (dot + 1)) };
}
} // namespace VersionGate

void checkMinimumVersion (const juce::String& version, const juce::String& minimum,
                          const std::function<void (bool)>& callback)
{
    const bool atLeast = VersionGate::isAtLeast (version, minimum);
    if (callback)
        callback (atLeast);
}
