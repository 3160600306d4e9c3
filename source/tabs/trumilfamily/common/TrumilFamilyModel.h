#pragma once

#include "tabs/frame/TabRouting.h"

#include <juce_core/juce_core.h>

#include <array>

/** The data that makes one tab serve the Trumil and the WS2: which pages the tab has, which of
    them each incoming controller and SysEx reaches, what the send path mirrors to whom, which
    header controls exist and in which order they are built, and where everything goes in the
    three layouts. The tab (TrumilFamilyTab) is the behaviour; a model is one TabModel. Code asks
    the model; it never compares a model code. */
namespace TrumilFamily
{
/** The thirteen pages, in the order the tab builds them. */
enum class PageSlot : juce::uint8
{
    osc,
    filter,
    feg,
    aeg,
    meg,
    lfo1,
    lfo2,
    fx,
    mod,
    keyboard,
    live,
    librarian,
    settings
};
constexpr int numPageSlots = 13;
constexpr int numSynthesisPages = 10;

/** The name a placeholder shows for a slot. */
const char* slotTitle (PageSlot slot) noexcept;

/** Who hands a message to the send path. The same bits make up the routing masks. */
namespace Sender
{
constexpr int osc = 0x1, lfo1 = 0x2, lfo2 = 0x4, filter = 0x8, keyboard = 0x10, feg = 0x20, aeg = 0x40, fx = 0x80,
              librarian = 0x100, live = 0x200, meg = 0x400, mod = 0x800, header = 0x1000, settings = 0x2000;
}

/** The sender code of a page. */
int senderOf (PageSlot slot) noexcept;

//==============================================================================
/** The bit of a routing mask that stands for the three envelope pages together. */
constexpr juce::uint32 envelopesBit = 0x4000;

using TabRouting::ControllerRun;
using TabRouting::makeRouting;
/** The pages that one bit of a controller's mask stands for, served in order. */
using RouteBit = TabRouting::RouteBit<PageSlot, 3>;

/** The order in which the bits of a mask are served (lowest first) and whom each reaches; the
    same on both models. A routed controller reaches the live page first, then these. */
extern const std::array<RouteBit, 14> routeBits;

//==============================================================================
/** What the tab does with a SysEx of the instrument, by its command (and first argument). */
enum class SysExAction : juce::uint8
{
    patchName,
    sequenceName,
    rebindTabs,
    programReport,
    scaleList,
    live,
    librarianOnly,
    settings
};

struct SysExRoute
{
    int command;
    /** The byte 6 it needs (-1: any). */
    int argument;
    SysExAction action;
};

/** A Control Change one page sends that another page shows as well. */
struct Mirror
{
    int sender;
    int controller;
    PageSlot to;
};

//==============================================================================
/** Every component the header may own. A model builds those its creation order names. */
enum class Control : juce::uint8
{
    assignButton,
    muteButton,
    depthsButton,
    arpDivisionSlider,
    arpDirectionSlider,
    arpOctaveSlider,
    noteSlider,
    scaleSlider,
    syncLabel,
    lfo1SyncButton,
    lfo2SyncButton,
    delaySyncButton,
    volumeSlider,
    volumeLabel,
    arpButton,
    sustainButton,
    programButton,
    editorButton,
    controllerButton, // the live view (controller mode on the Trumil)
    sequencerButton,
    settingsButton,
    patchNameButton,
    patchNumberLabel,
    patchNameLabel,
    sequenceNameButton,
    sequenceNumberLabel,
    sequenceNameLabel,
    clearSequenceButton,
    sequenceDownButton,
    sequenceUpButton,
    initButton,
    randomButton,
    exitButton,
    patchDownButton,
    patchUpButton,
    saveButton,
    patchModeButton,
    sequenceModeButton
};
constexpr int numControls = 38;

/** The pages whose clock sync a header toggle switches with it. */
enum class SyncFollower : juce::uint8
{
    none,
    lfo1, // LFO 1's rate (ClockSync)
    lfo2, // LFO 2's rate (ClockSync)
    delay // the effects page's delay time (DelaySync)
};

/** A header control bound to one Control Change: an edit sends it, and the instrument's value
    of it (or a page's sustain) shows on the control. */
struct HeaderControl
{
    /** The control's node in the header's binding. */
    const char* node = "";
    Control control{};
    int controller = 0;
    /** The value sent for what the control shows: a slider's entry, or a toggle's 1 or 0. */
    int (*toController) (int shown) noexcept = nullptr;
    /** What the control shows for a value of the instrument: an entry, or a toggle on for
        anything but 0. */
    int (*fromController) (int value) noexcept = nullptr;
    /** The live page is handed the controller too: after the header for a value of the
        instrument, before the instrument for an edit. */
    bool withLive = false;
    /** An edit goes to the instrument on its channel, past the pages' send path (the sliders);
        else it goes through that path (the toggles). */
    bool pastPagePath = false;
    SyncFollower syncs = SyncFollower::none;
};

/** One child of the tab: a page, a header control, a page button of the compact layout or a
    mask, by index. */
struct Item
{
    enum class Kind : juce::uint8
    {
        page,
        control,
        pageButton,
        mask
    };

    Kind kind;
    int index;

    constexpr bool operator== (const Item& other) const noexcept { return kind == other.kind && index == other.index; }
};

constexpr Item page (PageSlot slot) noexcept { return { Item::Kind::page, (int) slot }; }
constexpr Item control (Control c) noexcept { return { Item::Kind::control, (int) c }; }
constexpr Item pageButton (int i) noexcept { return { Item::Kind::pageButton, i }; }
constexpr Item mask (int i) noexcept { return { Item::Kind::mask, i }; }

constexpr int numPageButtons = 9;
constexpr int numMasks = 10;

/** A run of a table, so that a model can point at arrays of any length. */
template <typename T>
struct Rows
{
    const T* rows = nullptr;
    int count = 0;

    template <size_t n>
    constexpr Rows (const T (&array)[n]) noexcept : rows (array),
                                                    count ((int) n)
    {
    }
    constexpr Rows() noexcept = default;

    const T* begin() const noexcept { return rows; }
    const T* end() const noexcept { return rows + count; }
};

struct LayoutTable;

//==============================================================================
/** A half of the header: the patches, or the Trumil's sequences. */
struct NumberHalf
{
    /** The numbers 0 to count - 1, bank * perBank + slot. */
    int count;
    int perBank;
    /** The number label's digits. */
    int digits;
    /** The save command (F0 00 21 07 model command 41 number name F7). */
    int saveCommand;
    /** The bank-names request command (F0 00 21 07 model command bank F7). */
    int namesCommand;
    /** The name a new tab shows. */
    const char* initialName;
    /** Names save mode renumbers after the target ("Init Patch 041" to "Init Patch 042"). */
    const char* defaultNames[2];
};

/** Everything that differs between the Trumil and the WS2 tabs. */
struct TabModel
{
    int modelCode = 0;
    /** "TRUMIL", "WS2": for diagnostics. */
    const char* name = "";
    /** The instrument an out-of-date firmware alert names (null: the tab shows none). */
    const char* updateAlertName = nullptr;

    // Incoming
    const std::array<juce::uint32, 128>* controllerRouting = nullptr;
    /** The controllers the header shows instead of the routing masks (6, 38 and 98 to 101 are
        the NRPNs' and RPNs', never the header's). */
    Rows<HeaderControl> headerControls;
    Rows<SysExRoute> sysExRoutes;
    /** The live page is handed MIDI start and stop. */
    bool transportToLive = false;

    // Send path
    Rows<Mirror> mirrors;
    /** Senders whose Control Changes end after their mirrors (no sustain follows them). */
    int sendersEndingAtMirrors = 0;

    // Header
    NumberHalf patches{};
    /** The sequence half, on a model that has one (Trumil). */
    bool hasSequences = false;
    NumberHalf sequences{};
    /** The characters a saved name keeps. */
    const char* nameCharacters = "";
    /** The children of the tab in the order they are built (pages, controls, masks, page
        buttons); every child lies above those before it. */
    Rows<Item> creationOrder;
    /** The controls hidden when the tab is built. */
    Rows<Control> builtHidden;
    const char* liveButtonText = "";
    /** The live page has a controller and a sequencer mode (CONTROLLER and SEQUENCER); else one
        view (LIVE). */
    bool liveHasSequencer = false;
    /** The volume and arpeggiator sliders do nothing without an instrument; else the live page
        and the host parameters follow them all the same. */
    bool slidersNeedDevice = false;
    /** The arpeggiator, sustain (and program) buttons show in the compact page area only with the
        live view (else on their page). */
    bool arpButtonsFollowLive = false;
    juce::uint32 numberColour = 0;
    const char* logoResource = "";
    /** The logo's band starts at this many 34ths of the height, or where the pages end when
        they reach lower. */
    float logoBandTop = 31.5f;

    // Compact pages: what each of the nine page buttons shows.
    std::array<Rows<Item>, numPageButtons> compactPages{};
    /** What a page switch hides first. */
    Rows<Item> compactPageItems;

    // Layouts
    const LayoutTable* normalLayout = nullptr;
    const LayoutTable* portraitLayout = nullptr;
    const LayoutTable* landscapeLayout = nullptr;

    /** The header's row of a controller; null for a routed one. */
    const HeaderControl* findHeaderControl (int controller) const noexcept;
    /** The route of a SysEx command with its first argument (-1 when the message has none). */
    SysExAction routeSysEx (int command, int argument) const noexcept;
    bool builds (Control c) const noexcept;
};

const TabModel& trumilModel();
const TabModel& ws2Model();

/** The routing of each model, for the invariant tests. */
extern const std::array<juce::uint32, 128> trumilControllerRouting;
extern const std::array<juce::uint32, 128> ws2ControllerRouting;
} // namespace TrumilFamily
