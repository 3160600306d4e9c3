#pragma once

#include <juce_core/juce_core.h>
#include <array>

/** One instrument parameter that the host sees. Rows hold their converters as plain function
    pointers so the table stays data; an empty slot falls back to the defaults: the standard
    number text, the standard leading-integer reading, truncation toward zero, and the raw value
    itself. */
struct HostParameterInfo
{
    using ValueToText = juce::String (*) (float);
    using TextToValue = float (*) (const juce::String&);
    using HostToRaw = int (*) (float);
    using RawToHost = float (*) (int);

    static constexpr int controlChange = 176;
    static constexpr int nrpn = 99;

    bool enabled = false;
    juce::String parameterId; // stored in every saved project: never changes
    juce::String name;
    int modelCode = 0; // 120 Trumil, 104 WS2, 24 Zarnel8, 25 Ostral8, 26 Ostral5
    int minimum = 0, maximum = 127, step = 1; // host units
    bool discrete = false, boolean = false;
    int defaultValue = 0;
    int kind = controlChange; // 176 Control Change, 99 NRPN
    int number = 0; // controller number, or internal NRPN number 128..197
    ValueToText valueToText = nullptr;
    TextToValue textToValue = nullptr;
    HostToRaw hostToRaw = nullptr;
    RawToHost rawToHost = nullptr;
    bool automatable = true;

    /** The raw value sent to the instrument for a host value (truncation when the row has no
        converter). Safe for any float the host may hand over. */
    int toRaw (float hostValue) const noexcept;

    /** The host value for a raw value received from the instrument (the raw value itself when the
        row has no converter). The parameter still snaps and limits it to the row's range. */
    float toHost (int rawValue) const noexcept;
};

constexpr int hostParameterCount = 515;

/** The process-wide table, in host order, built on first use so no static initialiser depends on
    another; afterwards it is immutable and may be read from any thread without a lock. */
const std::array<HostParameterInfo, hostParameterCount>& hostParameterTable();

/** The first enabled row of a model whose parameter ID is `parameterId`, or nullptr. */
const HostParameterInfo* findHostParameter (const juce::String& parameterId, int modelCode) noexcept;

/** The first enabled row of a model carried by this message kind and number, or nullptr. */
const HostParameterInfo* findHostParameter (int modelCode, int kind, int number) noexcept;
