#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <map>
#include <memory>
#include <vector>

/** One host parameter: a float parameter on the row's range whose default stays as the row gives
    it (not snapped to the grid), with the row's discrete and boolean flags. */
class HostParameter : public juce::AudioParameterFloat
{
public:
    HostParameter (const juce::ParameterID& parameterId, const juce::String& name, juce::NormalisableRange<float> range,
                   float defaultValue, const juce::AudioParameterFloatAttributes& attributes, bool isDiscreteParameter,
                   bool isBooleanParameter);

    float getDefaultValue() const override { return unsnappedDefault; }
    int getNumSteps() const override { return juce::RangedAudioParameter::getNumSteps(); }
    bool isDiscrete() const override { return discrete; }
    bool isBoolean() const override { return boolean; }

    /** Called on the thread that set the value, whenever it changed; null for none. */
    void setValueCallback (std::function<void()> callback) { onValueChanged = std::move (callback); }

private:
    std::function<void()> onValueChanged;

    void valueChanged (float newValue) override;

    const float unsnappedDefault;
    const bool discrete, boolean;
    float lastValue = -1.0f;
};

/** The processor's host parameters and their saved form.

    It keeps the saved form of the framework's value-tree state, so projects saved by earlier
    versions load as they did and later ones save the same: a tree of the given type with one
    "PARAM" child (its "id" and "value") per parameter, in the order of the IDs' text, keeping
    whatever else a restored tree carried. Unlike the framework's state it runs no timer to copy
    the values into that tree: an inserted plug-in without an instrument then starts no thread.
    The values are copied when the state is read, and the tree is only built when a state is
    first read or restored.

    A listener hears of a parameter's change on the thread that made it, and only when the value
    changed (the first change of each parameter always). */
class HostParameterTree
{
public:
    using Listener = juce::AudioProcessorValueTreeState::Listener;

    /** Adds every parameter to the processor, in the given order. */
    HostParameterTree (juce::AudioProcessor& processor, const juce::Identifier& stateType,
                       std::vector<std::unique_ptr<HostParameter>> parameters);
    ~HostParameterTree();

    juce::RangedAudioParameter* getParameter (juce::StringRef parameterId) const noexcept;
    /** The parameter's value on its own range, readable from any thread. */
    std::atomic<float>* getRawParameterValue (juce::StringRef parameterId) const noexcept;

    void addParameterListener (juce::StringRef parameterId, Listener* listener);
    void removeParameterListener (juce::StringRef parameterId, Listener* listener);

    /** A copy of the saved form with every current value in it. */
    juce::ValueTree copyState();
    /** Takes a saved form over: every "PARAM" child sets its parameter (its "value", or the
        default when it has none); a parameter without one keeps its value. */
    void replaceState (const juce::ValueTree& newState);

    const juce::Identifier& getStateType() const noexcept { return stateType; }

private:
    class Adapter;

    Adapter* find (juce::StringRef parameterId) const noexcept;
    void connectTree();
    void flushValues();

    const juce::Identifier stateType;
    juce::CriticalSection treeLock;
    juce::ValueTree state;
    bool treeBuilt = false;
    std::vector<std::unique_ptr<Adapter>> adapters; // in the order of the IDs' text
    std::map<juce::String, Adapter*> byId;

    JUCE_DECLARE_NON_COPYABLE (HostParameterTree)
};
