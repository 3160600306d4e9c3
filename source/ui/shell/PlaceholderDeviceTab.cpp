#include "PlaceholderDeviceTab.h"
#include "WexenAppLayoutHelper.h"
#include "FamilyStyles.h"
#include "core/ModelTable.h"

/** The page itself: the family's background, the instrument's name and its firmware, kept
    clear of the editor's header. */
class PlaceholderDeviceTab::Frame : public juce::Component
{
public:
    explicit Frame (int model) : fontName (FamilyStyles::fontName (model))
    {
        setName ("PlaceholderDeviceTab");
        for (auto* label : { &title, &detail })
        {
            label->setJustificationType (juce::Justification::centred);
            label->setInterceptsMouseClicks (false, false);
            label->setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);
            label->setColour (juce::Label::outlineColourId, juce::Colours::transparentBlack);
            addAndMakeVisible (*label);
        }
    }

    void paint (juce::Graphics& g) override
    {
        g.fillAll (findColour (juce::ResizableWindow::backgroundColourId));
    }

    void resized() override
    {
        auto area = getLocalBounds();
        area.removeFromTop (juce::jmin (area.getHeight(), WexenAppLayoutHelper::getInstance()->headerHeight));
        const int line = juce::jmax (1, area.getHeight() / 10);
        auto middle = area.withSizeKeepingCentre (area.getWidth(), 3 * line);
        title.setBounds (middle.removeFromTop (2 * line));
        detail.setBounds (middle);
        title.setFont (juce::Font (fontName, (float) line * 1.2f, juce::Font::plain));
        detail.setFont (juce::Font (fontName, (float) line * 0.5f, juce::Font::plain));
    }

    juce::Label title, detail;
    juce::String fontName;
};

//==============================================================================
PlaceholderDeviceTab::PlaceholderDeviceTab (KorvanePluginAudioProcessorEditor& owner, int model,
                                            const juce::String& deviceName, const juce::String& firmwareVersion,
                                            std::unique_ptr<DeviceTabLink> tabLink)
    : DeviceUiTab (owner, std::move (tabLink)),
      portName (deviceName),
      familyLookAndFeel (FamilyStyles::makeOwnLookAndFeel (model)),
      frame (std::make_unique<Frame> (model))
{
    modelCode = model;
    content = frame.get();

    frame->setLookAndFeel (familyLookAndFeel != nullptr ? familyLookAndFeel.get() : FamilyStyles::sharedLookAndFeel (model));

    frame->title.setText (getInstrumentName (model), juce::dontSendNotification);
    showFirmwareVersion (firmwareVersion, {}, false);
}

PlaceholderDeviceTab::~PlaceholderDeviceTab()
{
    // The frame may still be a child of the editor; it leaves with the tab.
    if (auto* parent = frame->getParentComponent())
        parent->removeChildComponent (frame.get());
    frame->setLookAndFeel (nullptr);
}

juce::String PlaceholderDeviceTab::getInstrumentName (int model)
{
    return ModelTable::get (model).displayName;
}

juce::String PlaceholderDeviceTab::getTitleText() const
{
    return frame->title.getText();
}

juce::String PlaceholderDeviceTab::getFirmwareText() const
{
    return frame->detail.getText();
}

void PlaceholderDeviceTab::showFirmwareVersion (const juce::String& currentVersion, const juce::String&, bool)
{
    juce::String text = portName;
    if (currentVersion.isNotEmpty())
        text << (text.isEmpty() ? "" : " - ") << "FIRMWARE " << currentVersion;
    frame->detail.setText (text, juce::dontSendNotification);
}

void PlaceholderDeviceTab::handleIncomingMidiMessage (const juce::MidiMessage& message, int)
{
    if (received.size() >= maxKeptMessages)
    {
        // Copied into a fresh list rather than shifted down: the framework's move assignment of
        // a message leaks the one it overwrites.
        juce::Array<juce::MidiMessage> kept;
        for (int i = received.size() - maxKeptMessages + 1; i < received.size(); ++i)
            kept.add (received.getReference (i));
        received.swapWith (kept);
    }
    received.add (message);
}

void PlaceholderDeviceTab::setDevice (juce::WeakReference<MidiDevice>) {}

void PlaceholderDeviceTab::sendMidiMessage (int senderCode, const juce::MidiMessage& message)
{
    if (auto* tabLink = getLink())
        tabLink->send (senderCode, message);
}
