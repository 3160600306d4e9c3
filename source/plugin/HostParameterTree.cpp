/*
 * Keeps host parameters in step with the value tree they are saved as, without touching the tree
 * on every change. One adapter per parameter catches a change on the thread that made it, stores
 * the value on the parameter's own range, calls the listeners and marks itself for flushing.
 * Reading the state writes marked values into the tree and returns a copy; restoring goes the
 * other way, from the tree's children to the parameters. One lock guards the tree, and another in
 * each adapter guards its listeners. The processor owns the parameters and must outlive this
 * object.
 */
#include "HostParameterTree.h"

namespace
{
const juce::Identifier paramType{ "PARAM" }, idProperty{ "id" }, valueProperty{ "value" };
} // namespace

//==============================================================================
HostParameter::HostParameter (const juce::ParameterID& parameterId, const juce::String& parameterName,
                              juce::NormalisableRange<float> valueRange, float defaultValue,
                              const juce::AudioParameterFloatAttributes& attributes, bool isDiscreteParameter,
                              bool isBooleanParameter)
    : juce::AudioParameterFloat (parameterId, parameterName, valueRange, defaultValue, attributes),
      unsnappedDefault (valueRange.convertTo0to1 (defaultValue)),
      discrete (isDiscreteParameter),
      boolean (isBooleanParameter)
{
}

void HostParameter::valueChanged (float newValue)
{
    // The framework calls this on every set, including those that repeat the value, so repeats
    // stop here.
    if (lastValue == newValue)
        return;

    lastValue = newValue;
    if (onValueChanged != nullptr)
        onValueChanged();
}

//==============================================================================
/** Follows one parameter: its value on its own range, its listeners and its child of the tree. */
class HostParameterTree::Adapter : private juce::AudioProcessorParameter::Listener
{
public:
    explicit Adapter (HostParameter& p)
        : parameter (p),
          // The value before any change is the default as the row gives it, not snapped.
          value (p.getNormalisableRange().convertFrom0to1 (p.getDefaultValue()))
    {
        // One change can arrive twice, through the callback when the value is set and through the
        // listener when the host is notified; the second arrival finds the value already stored
        // and returns. The callback is needed because a plain setValue does not notify listeners.
        parameter.addListener (this);
        parameter.setValueCallback ([this] { parameterValueChanged (0, 0.0f); });
    }

    ~Adapter() override
    {
        parameter.setValueCallback (nullptr);
        parameter.removeListener (this);
    }

    void addListener (HostParameterTree::Listener* l)
    {
        const juce::ScopedLock lock (listenerLock);
        listeners.add (l);
    }

    void removeListener (HostParameterTree::Listener* l)
    {
        const juce::ScopedLock lock (listenerLock);
        listeners.remove (l);
    }

    // Unlike the starting value, this one is snapped: on a range of 0 to 10 in steps of 1, a
    // default of 2.5 starts as 2.5 but is 3 here.
    float defaultOnRange() const { return parameter.convertFrom0to1 (parameter.getDefaultValue()); }

    void setValueOnRange (float newValue)
    {
        if (newValue != value)
            parameter.setValueNotifyingHost (parameter.convertTo0to1 (newValue));
    }

    /** Writes a changed value into the tree; true when it had changed. */
    bool flushToTree()
    {
        // The flag is cleared before the value is read, and a change stores its value before
        // raising the flag, so a change arriving meanwhile is written now or stays flagged for the
        // next flush.
        bool expected = true;
        if (! needsFlush.compare_exchange_strong (expected, false))
            return false;

        if (auto* stored = tree.getPropertyPointer (valueProperty))
        {
            // A tree restored from XML holds text, which the cast parses; a number that already
            // matches keeps its stored form.
            if ((float) *stored != value)
                tree.setProperty (valueProperty, value.load(), nullptr);
        }
        else
        {
            tree.setProperty (valueProperty, value.load(), nullptr);
        }
        return true;
    }

    HostParameter& parameter;
    std::atomic<float> value;
    juce::ValueTree tree;

private:
    void parameterValueChanged (int, float) override
    {
        // The arguments are ignored because the value callback passes dummies. AudioParameterFloat
        // makes getValue private, hence the cast to the base.
        const auto newValue = parameter.convertFrom0to1 (static_cast<juce::AudioProcessorParameter&> (parameter).getValue());
        if (newValue == value && ! listenersNeedCalling)
            return;

        // Stored before the listeners are called, so one that reads the raw value sees the new
        // number.
        value = newValue;
        {
            // Held during the calls, so a removal from another thread waits until they have
            // finished.
            const juce::ScopedLock lock (listenerLock);
            listeners.call ([this] (HostParameterTree::Listener& l) { l.parameterChanged (parameter.paramID, value); });
        }
        listenersNeedCalling = false;
        needsFlush = true;
    }

    void parameterGestureChanged (int, bool) override {}

    juce::CriticalSection listenerLock;
    juce::ListenerList<HostParameterTree::Listener> listeners;
    std::atomic<bool> needsFlush{ true }, listenersNeedCalling{ true };
};

//==============================================================================
HostParameterTree::HostParameterTree (juce::AudioProcessor& processor, const juce::Identifier& type,
                                      std::vector<std::unique_ptr<HostParameter>> parameters)
    : stateType (type),
      state (type)
{
    for (auto& parameter : parameters)
    {
        auto adapter = std::make_unique<Adapter> (*parameter);
        byId.emplace (parameter->paramID, adapter.get());
        adapters.push_back (std::move (adapter));
        processor.addParameter (parameter.release());
    }

    // Only the saved order changes: the processor keeps the given one, and the pointers in byId
    // stay valid because just the unique_ptrs move.
    std::sort (adapters.begin(), adapters.end(),
               [] (const auto& a, const auto& b) { return a->parameter.paramID < b->parameter.paramID; });
}

HostParameterTree::~HostParameterTree() = default;

HostParameterTree::Adapter* HostParameterTree::find (juce::StringRef parameterId) const noexcept
{
    const auto it = byId.find (juce::String (parameterId));
    return it != byId.end() ? it->second : nullptr;
}

juce::RangedAudioParameter* HostParameterTree::getParameter (juce::StringRef parameterId) const noexcept
{
    auto* adapter = find (parameterId);
    return adapter != nullptr ? &adapter->parameter : nullptr;
}

std::atomic<float>* HostParameterTree::getRawParameterValue (juce::StringRef parameterId) const noexcept
{
    auto* adapter = find (parameterId);
    return adapter != nullptr ? &adapter->value : nullptr;
}

void HostParameterTree::addParameterListener (juce::StringRef parameterId, Listener* listener)
{
    if (auto* adapter = find (parameterId))
        adapter->addListener (listener);
}

void HostParameterTree::removeParameterListener (juce::StringRef parameterId, Listener* listener)
{
    if (auto* adapter = find (parameterId))
        adapter->removeListener (listener);
}

//==============================================================================
void HostParameterTree::connectTree()
{
    // Runs with treeLock held. Dropping the old links lets the last loop recognise a parameter
    // that the new state lacks.
    for (auto& adapter : adapters)
        adapter->tree = {};

    // Every child names its parameter; a later child of the same parameter wins.
    for (auto child : state)
    {
        // A child whose ID is unknown sets nothing but stays in the state, so it is saved again.
        if (auto* adapter = find (child.getProperty (idProperty).toString()))
        {
            adapter->tree = child;
            adapter->setValueOnRange (child.getProperty (valueProperty, adapter->defaultOnRange()));
        }
    }

    for (auto& adapter : adapters)
    {
        if (! adapter->tree.isValid())
        {
            // The adapters are sorted, so children added to an empty tree come out in ID order.
            adapter->tree = juce::ValueTree (paramType);
            adapter->tree.setProperty (idProperty, adapter->parameter.paramID, nullptr);
            state.appendChild (adapter->tree, nullptr);
        }
    }

    treeBuilt = true;
    flushValues();
}

void HostParameterTree::flushValues()
{
    for (auto& adapter : adapters)
        adapter->flushToTree();
}

juce::ValueTree HostParameterTree::copyState()
{
    const juce::ScopedLock lock (treeLock);
    if (! treeBuilt)
        connectTree();
    flushValues();
    // A deep copy, so later flushes do not alter what the caller holds.
    return state.createCopy();
}

void HostParameterTree::replaceState (const juce::ValueTree& newState)
{
    const juce::ScopedLock lock (treeLock);
    // Assigning a ValueTree shares its node, so children that connectTree appends also appear in
    // the caller's tree.
    state = newState;
    connectTree();
}
