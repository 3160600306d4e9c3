/*
 * Stacks a pattern librarian, a kit librarian and a sample-slot page, and shows them by three
 * radio buttons. The children are made once and kept, so changing page only changes visibility,
 * and hidden pages still receive MIDI and layout. Incoming messages are shared out by command or
 * status byte, not by which page is showing. resized() depends on the tab's arrangement, which
 * also decides whether the title and captions appear.
 */
#include "WexenRhythmPresetPageSection.h"
#include "tabs/wexenrhythm/common/RhythmMessages.h"
#include "tabs/wexenrhythm/common/RhythmUnits.h"
#include "tabs/wexenrhythm/samples/WexenRhythmFileSection.h"
#include "ui/shell/ControlName.h"
#include "ui/shell/EmbeddedResources.h"

namespace
{
// SysEx commands that concern kits; handleIncomingMidiMessage() gives any other command to the
// pattern librarian.
constexpr int kitTransfer = 0x0d, kitName = 0x0e, kitStore = 0x12;

/** The sample-slot page in its place under SAMPLES. */
std::unique_ptr<WexenRhythmPage> makeSampleSlotPage (WexenRhythmPageLink& link)
{
    return std::make_unique<WexenRhythmFileSection> (link);
}
} // namespace

WexenRhythmPresetPageSection::WexenRhythmPresetPageSection (WexenRhythmPageLink& pageLink) : tab (pageLink)
{
    setName ("WexenRhythmPresetPageSection");

    // The second argument is the preset type: 0 for patterns, 1 for kits.
    patternLibrarian = std::make_unique<WexenRhythmPresetSection> (tab, 0);
    kitLibrarian = std::make_unique<WexenRhythmPresetSection> (tab, 1);
    sampleSlotPage = makeSampleSlotPage (tab);
    for (juce::Component* child : { static_cast<juce::Component*> (patternLibrarian.get()),
                                    static_cast<juce::Component*> (kitLibrarian.get()),
                                    static_cast<juce::Component*> (sampleSlotPage.get()) })
        addAndMakeVisible (*child);
    kitLibrarian->setVisible (false);
    sampleSlotPage->setVisible (false);

    // Loaded before the loop, which passes each image to its button's constructor.
    patternsImage = embeddedImage ("patternIcon_png");
    kitsImage = embeddedImage ("kitIcon_png");
    samplesImage = embeddedImage ("fileIcon_png");

    for (auto [button, caption, image] : { std::tuple{ &patternsButton, "PATTERNS", &patternsImage },
                                           { &kitsButton, "KITS", &kitsImage },
                                           { &samplesButton, "SAMPLES", &samplesImage } })
    {
        *button = std::make_unique<WexenImageTextButton> (caption, *image);
        // JUCE keeps a radio group within one parent, so group 4 links just these three siblings.
        addAndMakeVisible (**button);
        (*button)->setClickingTogglesState (true);
        (*button)->setRadioGroupId (4);
        (*button)->addListener (this);
        (*button)->setImageInset (3.0f);
        ControlName::give (**button, caption);
    }
    // Matches the visibility set above; without a notification buttonClicked() does not run.
    patternsButton->setToggleState (true, juce::dontSendNotification);

    titleLabel.setText ("PRESET MANAGER", juce::dontSendNotification);
    titleLabel.setFont (juce::Font (8.0f, juce::Font::plain));
    titleLabel.setJustificationType (juce::Justification::centred);
    titleLabel.setEditable (false);
    addAndMakeVisible (titleLabel);
    ControlName::give (titleLabel, "PRESET MANAGER");

    // The librarians cover the page; clicks beside the buttons reach them.
    setInterceptsMouseClicks (false, true);
}

// Destroys the buttons first, while the images and pages they work with still exist; the other
// members go after this body.
WexenRhythmPresetPageSection::~WexenRhythmPresetPageSection()
{
    patternsButton = nullptr;
    kitsButton = nullptr;
    samplesButton = nullptr;
}

void WexenRhythmPresetPageSection::buttonClicked (juce::Button* button)
{
    // The radio group also reports the button it switches off, and that call must not change the
    // page.
    if (! button->getToggleState())
        return;
    if (button == patternsButton.get())
    {
        patternLibrarian->setVisible (true);
        kitLibrarian->setVisible (false);
        sampleSlotPage->setVisible (false);
    }
    else if (button == kitsButton.get() || button == samplesButton.get())
    {
        // The kit librarian stays visible under SAMPLES too, because the sample page covers only
        // the area below the button row and the rest of the page still has to be drawn.
        patternLibrarian->setVisible (false);
        kitLibrarian->setVisible (true);
        sampleSlotPage->setVisible (button == samplesButton.get());
    }
}

// SysEx goes to one librarian and also to the sample page: command 0x0e reaches the kit librarian,
// 0x0f the pattern librarian. Of the other messages, bank select (controller 0), start (0xfa) and
// stop (0xfc) go to patterns and program change to kits; the rest are dropped.
void WexenRhythmPresetPageSection::handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes)
{
    if (message.isSysEx())
    {
        const int command = RhythmMessages::commandOf (message);
        const bool kit = command == kitTransfer || command == kitName || command == kitStore;
        (kit ? kitLibrarian : patternLibrarian)->handleIncomingMidiMessage (message, numBytes);
        sampleSlotPage->handleIncomingMidiMessage (message, numBytes);
        return;
    }

    const auto* d = message.getRawData();
    const int size = message.getRawDataSize();
    if (message.isController() && message.getControllerNumber() == 0)
        patternLibrarian->handleIncomingMidiMessage (message, numBytes);
    else if (message.isProgramChange())
        kitLibrarian->handleIncomingMidiMessage (message, numBytes);
    else if (size == 1 && (d[0] == 0xfa || d[0] == 0xfc))
        patternLibrarian->handleIncomingMidiMessage (message, numBytes);
}

// Refreshes the hidden librarian as well, since buttonClicked() shows it later without a refresh.
void WexenRhythmPresetPageSection::pageButtonClicked()
{
    patternLibrarian->refresh();
    kitLibrarian->refresh();
}

// Toggle states are not touched, so the current page stays selected while the buttons are
// disabled.
void WexenRhythmPresetPageSection::setNavigationEnabled (bool enabled)
{
    for (auto* b : { patternsButton.get(), kitsButton.get(), samplesButton.get() })
        b->setEnabled (enabled);
}

void WexenRhythmPresetPageSection::resized()
{
    const int w = getWidth(), h = getHeight();
    patternLibrarian->setBounds (getLocalBounds());
    kitLibrarian->setBounds (getLocalBounds());

    if (tab.isCompactLayout())
    {
        titleLabel.setVisible (false);
        for (auto* b : { patternsButton.get(), kitsButton.get(), samplesButton.get() })
            b->setCaption ({});
        // The compact page is 28 units high. At 560 pixels a unit is 20, so the buttons run from
        // 80 to 120 and the sample page from there to 520.
        const float u = (float) h / 28.0f;
        const int top = juce::roundToInt (4.0f * u), bottom = juce::roundToInt (6.0f * u);
        const int third = w / 3;
        samplesButton->setBounds (0, top, third, bottom - top);
        patternsButton->setBounds (third, top, third, bottom - top);
        // The last button takes the remainder of the division: a width of 320 gives 106, 106 and
        // 108.
        kitsButton->setBounds (2 * third, top, w - 2 * third, bottom - top);
        sampleSlotPage->setBounds (0, bottom, w, juce::jmax (0, juce::roundToInt (26.0f * u) - bottom));
        return;
    }

    // Brings back the title and captions that the compact branch removed.
    titleLabel.setVisible (true);
    samplesButton->setCaption ("SAMPLES");
    patternsButton->setCaption ("PATTERNS");
    kitsButton->setCaption ("KITS");

    // Here the height counts 66 units and the left eleventh of the width stays free. A page of
    // 1100 by 660 has x0 at 100, the title from 80 to 100 and the buttons from 100 to 170.
    const float u = (float) h / 66.0f;
    const int x0 = juce::roundToInt ((float) w / 11.0f), inner = juce::jmax (0, w - x0);
    const int titleTop = juce::roundToInt (8.0f * u), rowTop = juce::roundToInt (10.0f * u),
              rowBottom = juce::roundToInt (17.0f * u);
    titleLabel.setBounds (x0, titleTop, inner, rowTop - titleTop);
    titleLabel.setFont (juce::Font ((float) titleLabel.getHeight() * 0.5f, juce::Font::plain));
    const int third = inner / 3;
    samplesButton->setBounds (x0, rowTop, third, rowBottom - rowTop);
    patternsButton->setBounds (x0 + third, rowTop, third, rowBottom - rowTop);
    kitsButton->setBounds (x0 + 2 * third, rowTop, inner - 2 * third, rowBottom - rowTop);
    // The sample page takes all that is left below the buttons; jmax keeps the height from going
    // negative.
    sampleSlotPage->setBounds (x0, rowBottom, inner, juce::jmax (0, h - rowBottom));
}
