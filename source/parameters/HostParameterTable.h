#pragma once

#include <juce_core/juce_core.h>
#include <array>

/** One instrument parameter that the host sees. Rows hold their converters as plain function
    pointers so the table stays data; an empty slot falls back to the defaults. */
struct HostParameterInfo
{
    using ValueToText = juce::String (*) (float);
    using TextToValue = float (*) (const juce::String&);
    using HostToRaw   = int (*) (float);
    using RawToHost   = float (*) (int);

    bool enabled = false;
    juce::String parameterId;
    juce::String name;
    int modelCode = 0;
    int minimum = 0, maximum = 127, step = 1;
    bool discrete = false, boolean = false;
    int defaultValue = 0;
    int kind = 176;   // 176 Control Change, 99 NRPN
    int number = 0;   // controller number, or internal NRPN number 128..197
    ValueToText valueToText = nullptr;
    TextToValue textToValue = nullptr;
    HostToRaw hostToRaw = nullptr;
    RawToHost rawToHost = nullptr;
    bool automatable = true;
};

constexpr int hostParameterCount = 515;

/** The process-wide table, built on first use so no static initialiser depends on another. */
const std::array<HostParameterInfo, hostParameterCount>& hostParameterTable();
