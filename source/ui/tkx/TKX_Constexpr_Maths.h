#pragma once

/** Compile-time versions of the few functions the kit's constant tables are built from, so the
    tables can be constexpr arrays whose telling rows are checked by static_assert. Accurate to
    about 1e-12 over the ranges the tables use; not meant for run-time code. */
namespace tkx::cmath
{
constexpr double pi = 3.14159265358979323846;
constexpr double ln2 = 0.69314718055994530942;

constexpr double abs (double x) { return x < 0.0 ? -x : x; }

constexpr double floor (double x)
{
    const auto i = (double) (long long) x;
    return i > x ? i - 1.0 : i;
}

/** Rounds half away from zero. */
constexpr double round (double x) { return x < 0.0 ? -floor (-x + 0.5) : floor (x + 0.5); }

constexpr double roundToDecimals (double x, int decimals)
{
    double scale = 1.0;
    for (int i = 0; i < decimals; ++i)
        scale *= 10.0;
    return round (x * scale) / scale;
}

constexpr double sin (double x)
{
    x -= 2.0 * pi * round (x / (2.0 * pi)); // into -pi..pi
    double term = x, sum = x;
    for (int n = 1; n < 20; ++n)
    {
        term *= -x * x / ((2.0 * n) * (2.0 * n + 1.0));
        sum += term;
    }
    return sum;
}

constexpr double cos (double x) { return sin (x + 0.5 * pi); }
constexpr double tan (double x) { return sin (x) / cos (x); }

constexpr double exp (double x)
{
    const double k = round (x / ln2);
    const double r = x - k * ln2;
    double term = 1.0, sum = 1.0;
    for (int n = 1; n < 25; ++n)
    {
        term *= r / n;
        sum += term;
    }
    for (int i = 0; i < (int) abs (k); ++i)
        sum = k > 0 ? sum * 2.0 : sum * 0.5;
    return sum;
}

/** Natural logarithm of a positive number. */
constexpr double log (double x)
{
    int exponent = 0;
    while (x >= 2.0)
    {
        x *= 0.5;
        ++exponent;
    }
    while (x < 1.0)
    {
        x *= 2.0;
        --exponent;
    }
    const double z = (x - 1.0) / (x + 1.0);
    double term = z, sum = 0.0;
    for (int n = 1; n < 80; n += 2)
    {
        sum += term / n;
        term *= z * z;
    }
    return 2.0 * sum + exponent * ln2;
}

constexpr double pow (double base, double exponent) { return exp (exponent * log (base)); }
constexpr double exp2 (double x) { return exp (x * ln2); }
} // namespace tkx::cmath
