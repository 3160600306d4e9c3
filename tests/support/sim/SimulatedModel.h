#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <memory>

namespace korvane::test
{
class SimulatedInstrument;

/** What a model's simulated instrument keeps of its own (its preset memory, its patch): owned
    by the instrument, reached with SimulatedInstrument::modelState<T>(). */
class SimulatedModelState
{
public:
    virtual ~SimulatedModelState() = default;
};

/** How one model's simulated instrument differs from the protocol every instrument shares (the
    handshake, the session, the device-data request; SimulatedInstrument).

    Adding a model: write tests/support/sim/Simulated<Model>.cpp with the model's rows and one
    SimulatedModelRegistration each (see SimulatedTwinSynth.cpp); no other file is edited. Its
    install() registers the model's answers (names, dumps, memory) on the instrument with
    onCommand, onNrpn and onProgramChange, and returns what it keeps. A model with no row
    behaves as a second-generation instrument with the shared default dumps. */
struct SimulatedModel
{
    int modelCode;
    /** Replies to the handshake without a session byte and takes no session message and no
        device-data request (the Wexen Synth, the Wexen Rhythm). */
    bool firstGeneration = false;
    /** Answers the handshake from its boot loader (01 7D) when the test asks for it. */
    bool hasBootLoader = false;
    /** The answer to the device-data request on a channel (1 to 16); null: the shared default
        (firmware 1.5, channel, a patch of 128 values, settings 2E of 33 bytes). */
    juce::Array<juce::MidiMessage> (*deviceData) (int channel) = nullptr;
    /** Called once as an instrument of the model is built; null: nothing of its own. */
    std::unique_ptr<SimulatedModelState> (*install) (SimulatedInstrument& instrument) = nullptr;
};

/** The row of a first-generation model with nothing else of its own. */
inline SimulatedModel firstGenerationModel (int modelCode)
{
    SimulatedModel model{ modelCode };
    model.firstGeneration = true;
    return model;
}

/** Registers a model's row while the program starts: one static object per model. */
struct SimulatedModelRegistration
{
    explicit SimulatedModelRegistration (const SimulatedModel& model);
};

/** The registered row of a model; null for a model without one. */
const SimulatedModel* findSimulatedModel (int modelCode);
} // namespace korvane::test
