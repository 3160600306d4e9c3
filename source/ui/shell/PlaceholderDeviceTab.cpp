#include "PlaceholderDeviceTab.h"
#include "WexenAppLayoutHelper.h"
#include "lookandfeel/WexenLookAndFeel.h"
#include "lookandfeel/WexenRhythmLookAndFeel.h"

namespace
{
/** The Wexen Synth and Wexen Rhythm tabs own their style; the other families share the one the
    layout service keeps. */
std::unique_ptr<juce::LookAndFeel> makeOwnLookAndFeel (int modelCode)
{
    switch (modelCode)
    {
        case 100: return std::make_unique<WexenLookAndFeel>();
        case 102: return std::make_unique<WexenRhythmLookAndFeel>();
        default: return {};
    }
}

juce::LookAndFeel* sharedLookAndFeel (int modelCode)
{
    auto* service = WexenAppLayoutHelper::getInstance();
    switch (modelCode)
    {
        case 24: return &service->zarnelLookAndFeel;
        case 25:
        case 26: return &service->ostralLookAndFeel;
        case 104: return &service->wexenSynth2LookAndFeel;
        case 120: return &service->trumilLookAndFeel;
        default: return nullptr;
    }
}

const char* familyFontName (int modelCode)
{
    switch (modelCode)
    {
        case 24: return "ZarnelFont";
        case 25: return "OstralFont";
        case 26: return "Ostral5Font";
        case 104:
        case 120: return "TrumilFont";
        default: return "WexenFont";
    }
}
} // namespace

/** The page itself: the family's background, the instrument's name and its firmware, kept
    clear of the editor's header. */
class PlaceholderDeviceTab::Frame : public juce::Component
{
public:
    explicit Frame (int model) : fontName (familyFontName (model))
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
                                            const juce::String& deviceName, const juce::String& firmwareVersion)
    : DeviceUiTab (owner),
      portName (deviceName),
      familyLookAndFeel (makeOwnLookAndFeel (model)),
      frame (std::make_unique<Frame> (model))
{
    modelCode = model;
    content = frame.get();

    frame->setLookAndFeel (familyLookAndFeel != nullptr ? familyLookAndFeel.get() : sharedLookAndFeel (model));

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
    switch (model)
    {
        case 24: return "ZARNEL8";
        case 25: return "OSTRAL8";
        case 26: return "OSTRAL5";
        case 100: return "WEXENsynth";
        case 102: return "WEXENrhythm";
        case 104: return "WEXENsynth 2.0";
        case 120: return "TRUMILsynth";
        default: return "UNKNOWN DEVICE";
    }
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
        received.removeRange (0, received.size() - maxKeptMessages + 1);
    received.add (message);
}

void PlaceholderDeviceTab::setDevice (juce::WeakReference<MidiDevice>) {}
