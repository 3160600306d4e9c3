#pragma once

#include <juce_core/juce_core.h>

/** The WS2 factory patches written into a new local patch library: eight banks of 8. */
namespace ws2Factory
{
constexpr int numPatches = 64;
constexpr int patchSize = 71;

extern const juce::uint8 factoryPatchData[numPatches][patchSize];
extern const char* const factoryPatchNames[numPatches];
} // namespace ws2Factory
