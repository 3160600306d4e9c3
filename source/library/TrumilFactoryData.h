#pragma once

#include <juce_core/juce_core.h>

/** The Trumil factory patches written into a new local patch library: six banks of 16. */
namespace trumilFactory
{
constexpr int numPatches = 96;
constexpr int patchSize = 81;

extern const juce::uint8 factoryPatchData[numPatches][patchSize];
extern const char* const factoryPatchNames[numPatches];
} // namespace trumilFactory
