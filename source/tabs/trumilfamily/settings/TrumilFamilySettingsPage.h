#pragma once

#include "tabs/trumilfamily/common/TrumilFamilyPage.h"
#include "TrumilFamilySettingsLayout.h"
#include "TrumilFamilySettingsModel.h"
#include "ui/widgets/TrumilRoundRectangleMask.h"
#include "ui/widgets/TrumilTextSlider.h"

#include <memory>
#include <vector>

/** The settings page of the Trumil and WS2 tabs, built from its model's table of settings
    (TrumilFamilySettings::Model): a caption and its text buttons or TrumilTextSlider per row,
    the firmware row, and rounded masks over the controls.

    Only a user's change sends, one message per change (two for USB THRU), through the tab's send
    path. Every control is set without notification, at construction and from the instrument's
    reports, which are read only as far as their own bytes go (SettingsRows::holdsBytes). A
    change of the MIDI channel or the MPE settings goes into the port wrapper and the device
    object at once, so that the next channel message uses it; the instrument's reports of them
    are kept there by the device object's parser. Omni (Control Changes 124 on, 125 off, both
    ways) goes into the device object's omni flag.

    Where everything goes is TrumilFamilySettingsLayout's. The Trumil's rows lie on a grid,
    split into pages that the PAGE buttons switch (three in the compact layout, two in the wide
    one); its captions are chosen once, at construction. The WS2's rows lie in a viewport in rows
    measured in units of the page, taller than the page in the compact arrangement, which
    scrolls. */
class TrumilFamilySettingsPage : public TrumilFamilyPage,
                                 public TrumilFamilyPage::FirmwareDisplay,
                                 private juce::Slider::Listener,
                                 private juce::Button::Listener
{
public:
    TrumilFamilySettingsPage (const TrumilFamily::PageContext& context, const TrumilFamilySettings::Model& model);
    ~TrumilFamilySettingsPage() override;

    void handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes) override;
    /** "v" and the version in the firmware row and the status line (both not after a failed
        query); the gated row follows every report. */
    void showFirmwareVersion (const juce::String& currentVersion, const juce::String& latestVersion,
                              bool updateAvailable) override;

    void paint (juce::Graphics&) override;
    void resized() override;

    /** Shows the rows of page 0, 1 or 2 of the layout in force (the paged arrangement). */
    void showPage (int pageIndex);

    //==============================================================================
    /** The row with this caption, its label, its buttons and its slider (null or empty when the
        row has none). */
    const TrumilFamilySettings::Row* getRow (const juce::String& caption) const;
    juce::Label* getLabel (const juce::String& caption) const;
    juce::Array<juce::TextButton*> getButtons (const juce::String& caption) const;
    TrumilTextSlider* getSlider (const juce::String& caption) const;

private:
    const TrumilFamilySettings::Model& model;

    // Named for the tests: "Firmware Notice", "Firmware Version" (the value), "Firmware Caption",
    // "Page Title", "PAGE 1" to "PAGE 3", "Clock Value", "Touch Note", "Mask 0" onwards and the
    // WS2's "Rows" viewport.
    juce::TextButton firmwareNoticeButton{ TrumilFamilySettings::firmwareNotice };
    juce::Label firmwareVersionValueLabel, firmwareVersionLabel;
    juce::Label pageTitleLabel;
    juce::OwnedArray<juce::TextButton> pageButtons;
    juce::Label clockSourceValueLabel;
    juce::Label touchSensitivityNoteLabel;
    juce::OwnedArray<TrumilRoundRectangleMask> rowMasks;
    /** The WS2's: every control is a child of the content, which the viewport scrolls. */
    juce::Viewport viewport;
    juce::Component contentComponent;

    struct Control
    {
        const TrumilFamilySettings::Row* row = nullptr;
        std::unique_ptr<juce::Label> label;
        std::unique_ptr<TrumilTextSlider> slider;
        juce::OwnedArray<juce::TextButton> buttons;
    };

    void sliderValueChanged (juce::Slider*) override;
    void buttonClicked (juce::Button*) override;

    void build (Control& control, bool compact);
    void buildSlider (Control& control);
    void buildButtons (Control& control);
    void styleRowLabel (juce::Label& label, const juce::String& text);
    void styleValueLabel (juce::Label& label, const juce::String& text);

    // Outgoing
    void userChanged (const Control& control, int index, bool on);
    void send (const Control& control, int index, bool on);
    void applyEffect (const Control& control, int value);
    void lightChoice (const Control& control, int index);

    // Incoming
    void handleSysEx (const juce::uint8* data, int size);
    void setFromReport (const Control& control, const juce::uint8* data);
    void setOmni (bool on);
    void showClockText (int source);

    // Views
    void updateClockLabel();
    void updateTouchNote();
    bool rowShown (TrumilFamilySettings::Effect wanted) const;
    /** The scrolling rows: which rows, and which of the channel row's controls, the arrangement
        shows, and their texts. */
    void showRowsOf (bool compact);
    /** The paged grid: a change of layout shows the page in view again by the new layout's rows. */
    void showPageAfterLayout (bool compact);
    juce::Component* componentOf (const TrumilFamilySettingsLayout::Placed& placed);

    const Control* find (const juce::Component* component, int& index) const;
    const Control* find (TrumilFamilySettings::Effect wanted) const;
    juce::Component& host() noexcept;

    TrumilFamilyPageLink& tab;
    DeviceTabLink& link;
    WexenAppLayoutHelper& layoutHelper;
    std::vector<std::unique_ptr<Control>> controls;
    /** A touch change was sent: the note shows with its row. */
    bool touchNoteWanted = false;
    /** The layout of the last grid (1 compact, 0 wide, -1 none yet). */
    int laidOutCompact = -1;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TrumilFamilySettingsPage)
};
