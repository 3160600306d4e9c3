// The Trumil and the WS2 as simulated instruments: their dumps (patches of 81 and 71 values, two
// settings bytes). Their memory and answers join here with their tabs.
#include "SimulatedInstrument.h"
#include "SimulatedModel.h"

namespace korvane::test
{
namespace
{
SimulatedInstrument::DumpShape shape (int patchValues, int settingsCommand)
{
    SimulatedInstrument::DumpShape s;
    s.patchValues = patchValues;
    s.settingsCommand = settingsCommand;
    s.settingsLength = 2;
    return s;
}

juce::Array<juce::MidiMessage> trumilData (int channel) { return SimulatedInstrument::makeDeviceData (120, channel, shape (81, 26)); }
juce::Array<juce::MidiMessage> ws2Data (int channel) { return SimulatedInstrument::makeDeviceData (104, channel, shape (71, 34)); }

SimulatedModel withData (int modelCode, decltype (SimulatedModel::deviceData) data)
{
    SimulatedModel model{ modelCode };
    model.deviceData = data;
    return model;
}

const SimulatedModelRegistration trumil{ withData (120, trumilData) };
const SimulatedModelRegistration ws2{ withData (104, ws2Data) };
} // namespace
} // namespace korvane::test
