/*
 * Wraps a bare floor component in an editor window and keeps the plug-in's state as XML with one
 * attribute per parameter. Saving and restoring build the attribute name from the parameter's ID
 * in the same way, so both must change together. Values are stored normalised, from 0 to 1.
 */
#include "FloorProcessor.h"
#include "FloorEditor.h"

#if KORVANE_FLOOR_TEXT
#include <FloorFont.h>
#endif

namespace
{
/** The floor window as the wrapper hosts it. */
class FloorPluginEditor : public juce::AudioProcessorEditor
{
public:
    explicit FloorPluginEditor (juce::AudioProcessor& processor) : juce::AudioProcessorEditor (processor)
    {
        addAndMakeVisible (content);
        // The content has already sized itself; setSize then calls resized, which fits it to the
        // window.
        setSize (content.getWidth(), content.getHeight());
    }

    void resized() override { content.setBounds (getLocalBounds()); }

private:
#if KORVANE_FLOOR_TEXT
    TextFloorEditor content{ FloorFont::PlayBold_ttf, (size_t) FloorFont::PlayBold_ttfSize };
#else
    FloorEditor content;
#endif
};
} // namespace

FloorProcessor::FloorProcessor()
    : juce::AudioProcessor (BusesProperties()
                                .withInput ("Input", juce::AudioChannelSet::stereo(), false)
                                .withOutput ("Output", juce::AudioChannelSet::stereo(), false))
{
    for (int i = 0; i < parameterCount; ++i)
        addParameter (new juce::AudioParameterFloat (juce::ParameterID{ juce::String (i), 1 }, "Parameter " + juce::String (i),
                                                     juce::NormalisableRange<float> (0.0f, 127.0f, 1.0f), 0.0f));
}

juce::AudioProcessorEditor* FloorProcessor::createEditor() { return new FloorPluginEditor (*this); }

void FloorProcessor::getStateInformation (juce::MemoryBlock& destination)
{
    juce::XmlElement xml ("FLOOR");
    // The "p" is needed because an XML name cannot start with a digit; parameter 5 at 127 is
    // stored as p5 = 1.
    for (auto* parameter : getParameters())
        if (auto* withId = dynamic_cast<juce::AudioProcessorParameterWithID*> (parameter))
            xml.setAttribute ("p" + withId->paramID, parameter->getValue());
    copyXmlToBinary (xml, destination);
}

void FloorProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    const auto xml = getXmlFromBinary (data, sizeInBytes);
    // Data that does not decode leaves the parameters as they were.
    if (xml == nullptr)
        return;
    // A missing attribute falls back to the parameter's current value.
    for (auto* parameter : getParameters())
        if (auto* withId = dynamic_cast<juce::AudioProcessorParameterWithID*> (parameter))
            parameter->setValueNotifyingHost ((float) xml->getDoubleAttribute ("p" + withId->paramID, parameter->getValue()));
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter() { return new FloorProcessor(); }
