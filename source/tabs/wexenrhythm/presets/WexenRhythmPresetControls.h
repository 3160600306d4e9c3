#pragma once

#include "WexenRhythmPresetListSection.h"
#include "tabs/firstgen/FirstGenLibrarian.h"
#include "ui/widgets/WexenBoxSlider.h"
#include "ui/widgets/WexenTouchPad.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>

struct RhythmLibrarianKind;

/** The librarian page's controls as the user sees them: how they are built, styled and named,
    where the wide and the compact arrangement put them on the drum-machine page grid, and the
    frames drawn behind them. The page owns them, builds its two lists, listens to every control
    and decides what they show; this knows only the page's size, its layout and its kind.
    Message thread only. */
struct WexenRhythmPresetControls
{
    static constexpr juce::uint32 normalColour = 0xff1a1a1a, markColour = 0xff000000, armedColour = 0xfff47b20,
                                  frameColour = 0xff404040;

    juce::Label userTitleLabel, deviceTitleLabel, bankNameLabel, presetNameLabel;
    juce::TextButton nextBankButton{ "+" }, previousBankButton{ "-" }, initButton{ "INIT" }, reloadButton{ "RELOAD" },
        compareButton{ "COMPARE" }, saveMoveButton{ "SAVE/MOVE" }, saveButton{ "SAVE" }, exitButton{ "EXIT" },
        bankToDeviceButton{ "BANK>>" }, bankFromDeviceButton{ "<<BANK" }, renameButton{ "RENAME" },
        userListButton{ "USER LIST" }, deviceListButton{ "WEXEN LIST" };
    WexenTouchPad testPad;
    WexenBoxSlider bankSlider;
    /** The shown local bank and the instrument's entries; the page builds them before build(). */
    std::unique_ptr<WexenRhythmPresetListSection> userList, deviceList;
    juce::Viewport userListViewport, deviceListViewport;

    /** Styles and names every control and adds it to the page, the lists in their viewports;
        save mode's controls start hidden. */
    void build (juce::Component& page, const RhythmLibrarianKind& kind);

    /** Every button the page listens to. */
    std::array<juce::Button*, 14> buttons();
    /** The command buttons as the librarians' shared core tells them apart. */
    FirstGenLibrarian::Controls commandButtons();

    /** Places the controls in the arrangement the tab shows, on a page of that size. */
    void layOut (juce::Rectangle<int> page, bool compact, const RhythmLibrarianKind& kind);
    /** The compact arrangement shows one list at a time: the one its USER / WEXEN toggle picks. */
    void showCompactList();
    static void paintFrames (juce::Graphics& g, juce::Rectangle<int> page, bool compact);

    static void setVisibleAll (std::initializer_list<juce::Component*> components, bool visible);

private:
    void layOutWide (juce::Rectangle<int> page, const RhythmLibrarianKind& kind);
    void layOutCompact (juce::Rectangle<int> page, const RhythmLibrarianKind& kind);
    void sizeLists (const RhythmLibrarianKind& kind);
};
