#include "TwinSynthHeader.h"
#include "ui/shell/lookandfeel/FamilyPalettes.h"

namespace
{
using WexenColourIds::family;
using B = juce::Button;

constexpr int left = B::ConnectedOnLeft, right = B::ConnectedOnRight, bottom = B::ConnectedOnBottom;
constexpr juce::uint32 stripFrame = 0xff505050, stripShadow = 0xff343332, barTrack = 0x10f5e7dd;

void setUpOverlayLabel (juce::Label& label, const juce::String& text)
{
    label.setText (text, juce::dontSendNotification);
    label.setJustificationType (juce::Justification::centred);
    label.setEditable (false, false, false);
    label.setInterceptsMouseClicks (false, false);
    label.setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);
    label.setColour (juce::Label::outlineColourId, juce::Colours::transparentBlack);
}

void setUpBar (juce::Slider& slider, double minimum, double maximum, double value)
{
    slider.setSliderStyle (juce::Slider::LinearBar);
    slider.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
    slider.setRange (minimum, maximum, 1.0);
    slider.setValue (value, juce::dontSendNotification);
}

juce::Colour lookAndFeelColour (juce::Component& tab, int id)
{
    return tab.getLookAndFeel().findColour (id);
}
} // namespace

TwinSynthHeader::TwinSynthHeader (const TwinSynth::TabModel& m) : model (m)
{
    setUpBar (volumeSlider, 0.0, 127.0, 100.0);
    setUpBar (patchGainSlider, 0.0, 127.0, 64.0);
    setUpBar (tempoSlider, 40.0, 295.0, 120.0);
    setUpOverlayLabel (volumeLabel, "Volume");
    setUpOverlayLabel (patchGainLabel, "Patch Gain");
    setUpOverlayLabel (tempoLabel, "120 bpm");

    linkedSeqSlider.nameLabel.setText ("Linked Seq", juce::dontSendNotification);
    linkedSeqSlider.setRange (0.0, 100.0, 1.0);
    linkedSeqSlider.setValueName (0, "SeqLink: Off");
    for (int n = 1; n <= 100; ++n)
        linkedSeqSlider.setValueName (n, "SeqLink: " + juce::String (model.linkedSequenceFromZero ? n - 1 : n));
    linkedSeqSlider.setValueOnly (true);
    linkedSeqSlider.setValue (0.0, juce::dontSendNotification);

    presetNumberLabel.setText ("000", juce::dontSendNotification);
    presetNumberLabel.setJustificationType (juce::Justification::centred);
    presetNumberLabel.setEditable (false, false, false);

    presetNameLabel.setText ("Init Patch 000", juce::dontSendNotification);
    presetNameLabel.setJustificationType (juce::Justification (model.nameLabelJustification));
    presetNameLabel.setEditable (false, false, false);
    presetNameLabel.setInterceptsMouseClicks (false, false);

    // Outside save mode the name button lets clicks through to what lies beneath.
    presetNameButton.setInterceptsMouseClicks (false, true);

    for (auto* b : { &playButton, &recordButton, &randButton, &saveButton })
        b->setClickingTogglesState (true);

    for (size_t i = 0; i < pageButtons.size(); ++i)
    {
        auto& b = *pageButtons[i];
        b.setButtonText (model.widePages[i].text);
        b.setRadioGroupId (3);
        b.setClickingTogglesState (true);
        b.setConnectedEdges (i == 0 ? right | bottom : (i == 5 ? left | bottom : left | right | bottom));
    }
    modulationButton.setToggleState (true, juce::dontSendNotification);

    for (auto* b : { &minusButton, &plusButton })
        b->setRepeatSpeed (500, 200, -1);

    playButton.setConnectedEdges (right);
    tapButton.setConnectedEdges (left);
    saveButton.setConnectedEdges (left);
    for (auto* b : { &recordButton, &presetNameButton, &initButton, &randButton, &exitButton, &minusButton, &plusButton })
        b->setConnectedEdges (left | right);
}

void TwinSynthHeader::addTo (juce::Component& tab, juce::Slider::Listener& sliders, juce::Button::Listener& buttons,
                             juce::Label::Listener& labels)
{
    applyStyle (tab);

    for (auto* s : { &volumeSlider, static_cast<juce::Slider*> (&linkedSeqSlider), &patchGainSlider, &tempoSlider })
        s->addListener (&sliders);
    tempoSlider.addMouseListener (&tab, false);
    tempoLabel.addListener (&labels);
    presetNameLabel.addListener (&labels);

    juce::Component* inOrder[] = { &volumeSlider, &volumeLabel, &linkedSeqSlider, &patchGainSlider, &patchGainLabel,
                                   &tempoSlider, &tempoLabel, &playButton, &recordButton, &tapButton,
                                   &presetManagerButton, &modulationButton, &fxButton, &sequencerButton,
                                   &keyboardButton, &settingsButton, &presetNameButton, &presetNumberLabel,
                                   &presetNameLabel, &initButton, &randButton, &exitButton, &minusButton,
                                   &plusButton, &saveButton };
    for (auto* c : inOrder)
    {
        c->setVisible (c != &exitButton);
        tab.addChildComponent (c);
        if (auto* b = dynamic_cast<juce::Button*> (c))
            b->addListener (&buttons);
    }
}

void TwinSynthHeader::applyStyle (juce::Component& tab)
{
    const auto buttonColour = lookAndFeelColour (tab, juce::TextButton::buttonColourId);
    const auto onColour = lookAndFeelColour (tab, juce::TextButton::buttonOnColourId);

    if (model.headerStyle == TwinSynth::HeaderStyle::zarnel)
    {
        for (auto* s : { &volumeSlider, &patchGainSlider, &tempoSlider })
            s->setColour (juce::Slider::backgroundColourId, onColour);

        // The toggling buttons and Tap swap the two colours; the others take the on colour.
        for (auto* b : { &playButton, &recordButton, &tapButton, &randButton, &saveButton })
        {
            b->setColour (juce::TextButton::buttonColourId, onColour);
            b->setColour (juce::TextButton::buttonOnColourId, buttonColour);
        }
        for (auto* b : { &presetNameButton, &initButton, &exitButton, &minusButton, &plusButton })
            b->setColour (juce::TextButton::buttonColourId, onColour);

        presetNumberLabel.setColour (juce::Label::backgroundColourId, onColour);
        presetNumberLabel.setColour (juce::Label::textColourId, lookAndFeelColour (tab, family (0x05)));
        presetNameLabel.setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);
        for (auto* l : { &presetNumberLabel, &presetNameLabel })
            l->setColour (juce::Label::outlineColourId, lookAndFeelColour (tab, family (0x09)));
        return;
    }

    const auto controlBackground = lookAndFeelColour (tab, family (0x03));
    const auto tabColour = tab.findColour (family (0x01), false);

    for (auto* s : { &volumeSlider, &patchGainSlider, &tempoSlider })
    {
        s->setColour (juce::Slider::backgroundColourId, controlBackground);
        s->setColour (family (0x09), juce::Colour (stripFrame));
        s->setColour (juce::Slider::trackColourId, juce::Colour (barTrack));
        s->setColour (family (0x01), tabColour);
    }

    linkedSeqSlider.setBackgroundColour (controlBackground);
    linkedSeqSlider.setColour (family (0x09), juce::Colour (stripFrame));

    for (auto* l : { &presetNumberLabel, &presetNameLabel })
    {
        l->setColour (juce::Label::backgroundColourId, controlBackground);
        l->setColour (juce::Label::outlineColourId, juce::Colour (stripFrame));
    }

    for (auto* b : { &playButton, &recordButton, &tapButton, &initButton, &randButton, &exitButton, &minusButton,
                     &plusButton, &saveButton, &presetNameButton })
    {
        b->setColour (juce::TextButton::buttonColourId, controlBackground);
        b->setColour (family (0x09), juce::Colour (stripFrame));
        if (b != &presetNameButton)
            b->setColour (family (0x02), juce::Colour (stripShadow));
    }

    for (auto* b : { &playButton, &recordButton, &tapButton, &randButton, &saveButton })
        b->setColour (juce::TextButton::buttonOnColourId, buttonColour);
}

void TwinSynthHeader::setLabelFonts (float height, int nameBorder)
{
    const juce::Font font (juce::jlimit (0.1f, 10000.0f, height));
    for (auto* l : { &presetNumberLabel, &presetNameLabel, &tempoLabel, &patchGainLabel, &volumeLabel })
        l->setFont (font);
    presetNameLabel.setBorderSize ({ 0, nameBorder, 0, nameBorder });
}

void TwinSynthHeader::updateVolumeLabel (bool muted)
{
    volumeLabel.setText (muted ? "Muted" : "Volume", juce::dontSendNotification);
    volumeLabel.setColour (juce::Label::textColourId, muted ? juce::Colour (mutedColour) : volumeLabel.getLookAndFeel().findColour (juce::Label::textColourId));
}

void TwinSynthHeader::showVolume (int value)
{
    updateVolumeLabel (value == 0);
    volumeSlider.setValue (value, juce::dontSendNotification);
}

void TwinSynthHeader::showTempo (int bpm)
{
    tempoSlider.setValue (bpm, juce::dontSendNotification);
    tempoLabel.setText (juce::String (bpm) + " bpm", juce::dontSendNotification);
}

void TwinSynthHeader::showPresetNumber (int bank, int program)
{
    presetNumberLabel.setText (juce::String (bank * 100 + program).paddedLeft ('0', 3), juce::dontSendNotification);
}

void TwinSynthHeader::showLinkedSequence (int value)
{
    linkedSeqSlider.setValue (value > 99 ? 0.0 : value + 1.0, juce::dontSendNotification);
}
