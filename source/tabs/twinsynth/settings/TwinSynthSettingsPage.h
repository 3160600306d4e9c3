#pragma once

#include "tabs/twinsynth/panels/TwinSynthPanel.h"
#include "TwinSynthSettingsModel.h"
#include "ui/tkx/ZarnelButton.h"
#include "ui/tkx/ZarnelTextSlider.h"
#include "ui/tkx/ZarnelToggleButton.h"

#include <memory>
#include <vector>

class DeviceTabLink;
class WexenAppLayoutHelper;

/** The settings page of the Zarnel8, Ostral8 and Ostral5 tabs, built from its model's table of
    settings (TwinSynthSettings::Model).

    Only a user's change sends: every control is filled without notification, at construction
    and from the instrument's reports and settings dump, which are length-checked before a byte
    is read. A change of the MIDI channel or the MPE settings also goes into the port wrapper and
    the device object at once, so that the next channel message uses it; the instrument's own
    reports of them are kept there by the device object's parser.

    The wide layout shows one of two pages of column groups, switched by "Page 1" and "Page 2";
    the compact layout shows the MIDI view (view 0) or the Settings view (view 1) with one of nine
    categories, as the tab's compact page asks through setView. */
class TwinSynthSettingsPage : public TwinSynthPanel,
                              private juce::Slider::Listener,
                              private juce::Button::Listener,
                              private juce::ComboBox::Listener
{
public:
    TwinSynthSettingsPage (DeviceTabLink& link, int deviceIndex, const TwinSynthSettings::Model& model);
    ~TwinSynthSettingsPage() override;

    void handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes) override;
    void handleIncomingNrpn (const juce::MidiRPNMessage& nrpn) override;
    /** Shows the version; on the Zarnel8 also offers "Master" as clock source from 2.4 and
        enables "Auto Load" when either of the first two fields is above 2. */
    void setVersion (const juce::String& version) override;
    void setAutoLoadEnabled (bool enabled) override;
    void setView (int view) override;

    void paint (juce::Graphics&) override;
    void resized() override;

    /** Page 0 or 1 of the wide layout (another page hides both); also re-reads the variant. */
    void setPage (int page);

    /** The row of the setting with this caption, or null. */
    const TwinSynthSettings::Row* getRow (const juce::String& caption) const;
    const TwinSynthSettings::Model& getModel() const noexcept { return model; }

private:
    const TwinSynthSettings::Model& model;

    juce::Label titleLabel;
    juce::ComboBox categoryBox;
    juce::Label firmwareNote, versionLabel, firmwareLabel;
    ZarnelButton pageButton1{ "Page 1" }, pageButton2{ "Page 2" };
    juce::OwnedArray<ZarnelButton> dinInFilterButtons, dinOutFilterButtons;
    juce::Label dinInLabel, dinOutLabel;

    /** 0 the MIDI view, 1 the Settings view. */
    int compactView = 0;
    int compactCategory = 0;
    juce::String currentVersion{ "1.0" };

    struct Control
    {
        const TwinSynthSettings::Row* row;
        std::unique_ptr<ZarnelTextSlider> slider;
        std::unique_ptr<ZarnelToggleButton> toggle;
        juce::Component* component() const;
    };

    void sliderValueChanged (juce::Slider*) override;
    void buttonClicked (juce::Button*) override;
    void comboBoxChanged (juce::ComboBox*) override;

    void buildSlider (Control& control);
    void buildToggle (Control& control);
    void styleLabel (juce::Label& label, const juce::String& text, bool captionColour);

    void userChanged (const Control& control, int value);
    void sendSettings (std::initializer_list<int> bytes);
    void sendOmni (bool on);
    void sendAudioInFx (bool on);
    void applyEffect (const Control& control, int value);

    void handleSysEx (const juce::uint8* data, int size);
    void handleDump (const juce::uint8* data, int size);
    void handleController (const juce::MidiMessage& message);
    void setFromReport (const Control& control, TwinSynthSettings::Read read, int byte);
    void setFilterRow (juce::OwnedArray<ZarnelButton>& row, int highNibble, int lowNibble);
    void setOmni (bool on);

    /** A layout's grid, the cells of the two filter columns and which cell of a row it uses. */
    struct Grid
    {
        int rows, columns, gap;
        int firstFilterRow, filterRowStep, inColumn, outColumn, filterColumnSpan, filterRowSpan;
        TwinSynthSettings::Cell TwinSynthSettings::Row::*cellOf;
    };

    void layOutWide();
    void layOutCompact();
    void placeAll (const Grid& grid, std::initializer_list<std::pair<juce::Component*, TwinSynthSettings::Cell>> fixed);
    std::vector<juce::Component*> firstPageExtras();

    const Control* find (const juce::Component* component) const;
    const Control* find (TwinSynthSettings::Effect effect) const;
    void setEnabledOf (TwinSynthSettings::Effect effect, bool enabled);
    bool variantIsKeyboardless() const;

    DeviceTabLink& link;
    int deviceIndex;
    WexenAppLayoutHelper& layoutHelper;
    std::vector<Control> controls;
    /** The last byte the settings dump is read to. */
    int lastDumpByte = 15;
    bool wasCompact = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TwinSynthSettingsPage)
};

using ZarnelSettingsSection = TwinSynthPanelOf<TwinSynthSettingsPage, TwinSynthSettings::zarnel8>;
using OstralSettingsSection = TwinSynthPanelOf<TwinSynthSettingsPage, TwinSynthSettings::ostral8>;
using Ostral5SettingsSection = TwinSynthPanelOf<TwinSynthSettingsPage, TwinSynthSettings::ostral5>;
