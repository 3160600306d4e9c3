// The Zarnel8, Ostral8 and Ostral5 as simulated instruments: the shared dumps, named preset banks
// with the transfer protocol (SimulatedPresetMemory), and the Ostral8's and Ostral5's boot loader.
#include "SimulatedInstrument.h"
#include "SimulatedModel.h"
#include "SimulatedPresetMemory.h"

namespace korvane::test
{
namespace
{
template <int patchBanks, bool hasFxPresets>
std::unique_ptr<SimulatedModelState> installPresetMemory (SimulatedInstrument& instrument)
{
    return std::make_unique<SimulatedPresetMemory> (instrument, patchBanks, hasFxPresets);
}

SimulatedModel twin (int modelCode, bool hasBootLoader, decltype (SimulatedModel::install) install)
{
    SimulatedModel model{ modelCode };
    model.hasBootLoader = hasBootLoader;
    model.install = install;
    return model;
}

const SimulatedModelRegistration zarnel8{ twin (24, false, installPresetMemory<5, true>) };
const SimulatedModelRegistration ostral8{ twin (25, true, installPresetMemory<5, true>) };
const SimulatedModelRegistration ostral5{ twin (26, true, installPresetMemory<3, false>) };
} // namespace
} // namespace korvane::test
