// The Trumil and WS2 rows of the tab model: routing, the header's own controllers, SysEx routes,
// mirrors, what each tab builds and in which order.

#include "TrumilFamilyModel.h"
#include "TrumilFamilyLayout.h"
#include "TrumilFamilyMessages.h"
#include "core/SysExHeader.h"
#include "ui/widgets/LibrarianButtonModels.h"

namespace TrumilFamily
{
namespace
{
using C = Control;
using P = PageSlot;

// Controllers that no run names carry no page. Both models route these alike.
constexpr ControllerRun sharedRuns[] = {
    { .first = 16, .last = 19, .mask = Sender::osc },
    { .first = 30, .last = 31, .mask = Sender::osc },
    { .first = 53, .last = 53, .mask = Sender::osc },
    { .first = 36, .last = 36, .mask = Sender::lfo1 },
    { .first = 39, .last = 39, .mask = Sender::lfo1 },
    { .first = 56, .last = 56, .mask = Sender::lfo1 },
    { .first = 47, .last = 47, .mask = Sender::lfo2 },
    { .first = 50, .last = 50, .mask = Sender::lfo2 },
    { .first = 57, .last = 57, .mask = Sender::lfo2 },
    { .first = 33, .last = 35, .mask = Sender::filter },
    { .first = 74, .last = 74, .mask = Sender::filter },
    { .first = 5, .last = 5, .mask = Sender::keyboard },
    { .first = 9, .last = 9, .mask = Sender::keyboard },
    { .first = 20, .last = 20, .mask = Sender::keyboard },
    { .first = 40, .last = 40, .mask = Sender::keyboard },
    { .first = 64, .last = 64, .mask = Sender::keyboard },
    { .first = 22, .last = 25, .mask = Sender::feg },
    { .first = 32, .last = 32, .mask = Sender::feg },
    { .first = 26, .last = 29, .mask = Sender::aeg },
    { .first = 51, .last = 51, .mask = Sender::aeg },
    { .first = 12, .last = 15, .mask = Sender::fx },
    { .first = 21, .last = 21, .mask = Sender::live },
    { .first = 58, .last = 61, .mask = Sender::live },
    { .first = 67, .last = 72, .mask = Sender::live },
    { .first = 76, .last = 77, .mask = Sender::live },
    { .first = 43, .last = 46, .mask = Sender::meg },
    { .first = 49, .last = 49, .mask = Sender::meg },
    { .first = 62, .last = 63, .mask = Sender::mod },
    { .first = 65, .last = 66, .mask = Sender::mod },
    { .first = 88, .last = 96, .mask = Sender::mod },
    { .first = 101, .last = 116, .mask = Sender::mod },
    { .first = 124, .last = 125, .mask = Sender::settings },
    { .first = 84, .last = 87, .mask = envelopesBit },
};

// The Trumil's LFO depths (37, 48) belong to its LFO pages.
constexpr ControllerRun trumilRuns[] = {
    { .first = 37, .last = 37, .mask = Sender::lfo1 },
    { .first = 48, .last = 48, .mask = Sender::lfo2 },
};

// The WS2's LFO depths (37, 48) and 41 belong to its oscillator page.
constexpr ControllerRun ws2Runs[] = {
    { .first = 37, .last = 37, .mask = Sender::osc },
    { .first = 41, .last = 41, .mask = Sender::osc },
    { .first = 48, .last = 48, .mask = Sender::osc },
};

/** The routing of the shared runs and a model's own. */
template <size_t numOwn>
constexpr std::array<juce::uint32, 128> routingWith (const ControllerRun (&own)[numOwn]) noexcept
{
    // The own table arrives as a reference to an array, so its length is deduced and a row can be
    // added to a model without touching this function.
    auto routing = makeRouting (sharedRuns);
    const auto extra = makeRouting (own);
    // The index is the controller number, 0 to 127. OR-ing keeps the shared pages of a controller
    // and adds the model's own; a plain assignment would wipe every shared route that the model's
    // table leaves out. For example, 37 is in no shared run, so it ends as lfo1 for the Trumil and
    // osc for the WS2, while 36 stays lfo1 in both.
    for (size_t c = 0; c < routing.size(); ++c)
        routing[c] |= extra[c];
    return routing;
}

// The header's own controllers: the sliders go past the pages' path, the toggles through it.
constexpr HeaderControl volume{
    .node = "Volume", .control = C::volumeSlider, .controller = 7, .toController = sevenBits, .fromController = sevenBits, .pastPagePath = true
};
// Leaves pastPagePath unset, so a click is sent like a page's edit and gets that path's storing
// and live page copy. The syncs field names the follower that has to switch with the button; no
// routing run names 52, 54 or 55, so the pages don't learn of these three through the masks.
constexpr HeaderControl lfo1Sync{ .node = "Lfo1Sync", .control = C::lfo1SyncButton, .controller = 52, .toController = toggleValue, .fromController = toggleFromValue, .syncs = SyncFollower::lfo1 };
constexpr HeaderControl lfo2Sync{ .node = "Lfo2Sync", .control = C::lfo2SyncButton, .controller = 54, .toController = toggleValue, .fromController = toggleFromValue, .syncs = SyncFollower::lfo2 };
constexpr HeaderControl delaySync{ .node = "DelaySync", .control = C::delaySyncButton, .controller = 55, .toController = toggleValue, .fromController = toggleFromValue, .syncs = SyncFollower::delay };
// Reads received values with anyValueOn, where the other switches use toggleFromValue, so the two
// aren't interchangeable here. Controller 58 also lies in the shared run 58 to 61, which routes it
// to the live page.
constexpr HeaderControl arp{ .node = "Arp", .control = C::arpButton, .controller = 58, .toController = toggleValue, .fromController = anyValueOn };
// Controller 64 is shared with the keyboard page through the routing, so the button and that page
// both show the same state.
constexpr HeaderControl sustain{
    .node = "Sustain", .control = C::sustainButton, .controller = 64, .toController = toggleValue, .fromController = toggleFromValue
};

// Each slider row pairs two conversions, entry to controller value and back. They have to stay
// inverse to each other, or a value the instrument reports would select a different entry from the
// one that sends it. Controllers 59 to 61 are also in the live page's shared run.
constexpr HeaderControl trumilHeader[] = {
    volume,
    lfo1Sync,
    lfo2Sync,
    delaySync,
    arp,
    { .node = "ArpOctave", .control = C::arpOctaveSlider, .controller = 59, .toController = arpOctaveValue, .fromController = arpOctaveEntry, .withLive = true, .pastPagePath = true },
    { .node = "ArpDirection", .control = C::arpDirectionSlider, .controller = 60, .toController = arpDirectionValue, .fromController = arpDirectionEntry, .withLive = true, .pastPagePath = true },
    { .node = "ArpDivision", .control = C::arpDivisionSlider, .controller = 61, .toController = arpDivisionValue, .fromController = arpDivisionEntry, .withLive = true, .pastPagePath = true },
    sustain,
};

// The arpeggiator sliders of the Trumil are absent, and scale and note take their place.
// Controllers 73 and 79 appear in no routing run, so these rows are what ties them to the tab. The
// note slider passes its value as plain seven bits, while the scale slider converts between entry
// and value.
constexpr HeaderControl ws2Header[] = {
    volume,
    lfo1Sync,
    lfo2Sync,
    delaySync,
    arp,
    sustain,
    { .node = "Scale", .control = C::scaleSlider, .controller = 73, .toController = scaleValue, .fromController = scaleEntry, .withLive = true, .pastPagePath = true },
    { .node = "Note", .control = C::noteSlider, .controller = 79, .toController = sevenBits, .fromController = sevenBits, .withLive = true, .pastPagePath = true },
};

// Whatever no row names goes to the settings page; every SysEx then reaches the librarian.
constexpr SysExRoute trumilSysEx[] = {
    { .command = 0x03, .argument = -1, .action = SysExAction::patchName },
    { .command = 0x11, .argument = -1, .action = SysExAction::sequenceName },
    { .command = 0x19, .argument = 1, .action = SysExAction::rebindTabs },
    { .command = 0x24, .argument = -1, .action = SysExAction::live },
};

// An argument of -1 stands for any argument. Command 0x24 is split by it: argument 1 is the scale
// list, and any other goes to the librarian only. The specific row stands above the general one;
// keep that order, since a lookup that takes the first match would otherwise never reach the scale
// list. The live page's command is 0x25 here, where the Trumil has 0x24.
constexpr SysExRoute ws2SysEx[] = {
    { .command = 0x03, .argument = -1, .action = SysExAction::patchName },
    { .command = 0x19, .argument = 1, .action = SysExAction::rebindTabs },
    { .command = 0x1a, .argument = -1, .action = SysExAction::programReport },
    { .command = 0x24, .argument = 1, .action = SysExAction::scaleList },
    { .command = 0x24, .argument = -1, .action = SysExAction::librarianOnly },
    { .command = 0x25, .argument = -1, .action = SysExAction::live },
};

// The LFO depths can be edited on two pages, so 37 and 48 are mirrored both ways: LFO 1 sends 37
// and the modulation page follows, and the reverse. The pairs don't bounce because a page sets its
// controls without notification. Controller 49 goes one way only, from the modulation page to the
// modulation envelope.
constexpr Mirror trumilMirrors[] = {
    { .sender = Sender::lfo1, .controller = 37, .to = P::mod },
    { .sender = Sender::lfo2, .controller = 48, .to = P::mod },
    { .sender = Sender::mod, .controller = 37, .to = P::lfo1 },
    { .sender = Sender::mod, .controller = 48, .to = P::lfo2 },
    { .sender = Sender::mod, .controller = 49, .to = P::meg },
};

// No rows for 37 and 48: on this model they are routed to the oscillator page, not to the LFO
// pages.
constexpr Mirror ws2Mirrors[] = {
    { .sender = Sender::mod, .controller = 49, .to = P::meg },
};

// The compact page lists pick these up by index, 0 to 9. A page added here doesn't reach those
// lists by itself, and removing one makes the last index a compile error.
constexpr Item synthesisPages[] = {
    page (P::osc),
    page (P::filter),
    page (P::feg),
    page (P::aeg),
    page (P::meg),
    page (P::lfo1),
    page (P::lfo2),
    page (P::fx),
    page (P::mod),
    page (P::keyboard),
};

// The order matters beyond building: JUCE puts a sibling added later in front of the earlier ones.
// Masks 0 to 2 come after the controls of the synthesis pages but before the live, librarian and
// settings pages, and masks 3 to 9 come last. Moving an entry can change what covers what and what
// takes the clicks.
constexpr Item trumilOrder[] = {
    page (P::osc),
    page (P::filter),
    page (P::feg),
    page (P::aeg),
    page (P::meg),
    page (P::lfo1),
    page (P::lfo2),
    page (P::fx),
    page (P::mod),
    page (P::keyboard),
    control (C::assignButton),
    control (C::muteButton),
    control (C::depthsButton),
    control (C::arpDivisionSlider),
    control (C::arpDirectionSlider),
    control (C::arpOctaveSlider),
    control (C::syncLabel),
    control (C::lfo1SyncButton),
    control (C::lfo2SyncButton),
    control (C::delaySyncButton),
    mask (0),
    mask (1),
    mask (2),
    page (P::live),
    page (P::librarian),
    page (P::settings),
    control (C::volumeSlider),
    control (C::volumeLabel),
    control (C::arpButton),
    control (C::sustainButton),
    control (C::editorButton),
    control (C::controllerButton),
    control (C::sequencerButton),
    control (C::settingsButton),
    control (C::patchNameButton),
    control (C::patchNumberLabel),
    control (C::patchNameLabel),
    control (C::sequenceNameButton),
    control (C::sequenceNumberLabel),
    control (C::sequenceNameLabel),
    control (C::clearSequenceButton),
    control (C::sequenceDownButton),
    control (C::sequenceUpButton),
    control (C::initButton),
    control (C::randomButton),
    control (C::exitButton),
    control (C::patchDownButton),
    control (C::patchUpButton),
    control (C::saveButton),
    control (C::patchModeButton),
    control (C::sequenceModeButton),
    pageButton (0),
    pageButton (1),
    pageButton (2),
    pageButton (3),
    pageButton (4),
    pageButton (5),
    pageButton (6),
    pageButton (7),
    pageButton (8),
    mask (3),
    mask (4),
    mask (5),
    mask (6),
    mask (7),
    mask (8),
    mask (9),
};

// Follows the Trumil's sequence of pages, masks and page buttons, without the sequence and mode
// controls and the arpeggiator sliders, and with the note and scale sliders and the program
// button. A control that is missing here isn't part of the WS2 tab, so the other WS2 tables should
// name only controls from this list.
constexpr Item ws2Order[] = {
    page (P::osc),
    page (P::filter),
    page (P::feg),
    page (P::aeg),
    page (P::meg),
    page (P::lfo1),
    page (P::lfo2),
    page (P::fx),
    page (P::mod),
    page (P::keyboard),
    control (C::assignButton),
    control (C::muteButton),
    control (C::depthsButton),
    control (C::syncLabel),
    control (C::lfo1SyncButton),
    control (C::lfo2SyncButton),
    control (C::delaySyncButton),
    control (C::noteSlider),
    control (C::scaleSlider),
    mask (0),
    mask (1),
    mask (2),
    page (P::live),
    page (P::librarian),
    page (P::settings),
    control (C::volumeSlider),
    control (C::volumeLabel),
    control (C::arpButton),
    control (C::sustainButton),
    control (C::programButton),
    control (C::editorButton),
    control (C::controllerButton),
    control (C::settingsButton),
    control (C::patchNameButton),
    control (C::patchNumberLabel),
    control (C::patchNameLabel),
    control (C::initButton),
    control (C::randomButton),
    control (C::exitButton),
    control (C::patchDownButton),
    control (C::patchUpButton),
    control (C::saveButton),
    pageButton (0),
    pageButton (1),
    pageButton (2),
    pageButton (3),
    pageButton (4),
    pageButton (5),
    pageButton (6),
    pageButton (7),
    pageButton (8),
    mask (3),
    mask (4),
    mask (5),
    mask (6),
    mask (7),
    mask (8),
    mask (9),
};

// Every entry also stands in trumilOrder: these controls are built with the rest and only start
// out hidden. The sequence name, clear and step controls wait here while their patch counterparts
// are visible from the start.
constexpr Control trumilHidden[] = {
    C::sequenceNameButton,
    C::sequenceNumberLabel,
    C::sequenceNameLabel,
    C::clearSequenceButton,
    C::sequenceDownButton,
    C::sequenceUpButton,
    C::exitButton,
};
// One entry is enough, because ws2Order builds no sequence controls that would need hiding.
constexpr Control ws2Hidden[] = { C::exitButton };

// The compact layout's nine page groups.
constexpr Item oscGroup[] = { page (P::osc) };
// The single-page groups serve both models. The keyboard, LFO and modulation groups carry header
// controls that differ, so each model has its own.
constexpr Item filterGroup[] = { page (P::filter) };
constexpr Item fegGroup[] = { page (P::feg) };
constexpr Item aegGroup[] = { page (P::aeg) };
constexpr Item megGroup[] = { page (P::meg) };
constexpr Item fxGroup[] = { page (P::fx) };

// Mask 2 belongs to this group and to the LFO group, so it can't be treated as the property of one
// page group.
constexpr Item trumilKeyboardGroup[] = {
    page (P::keyboard),
    control (C::arpButton),
    control (C::sustainButton),
    control (C::arpDivisionSlider),
    control (C::arpDirectionSlider),
    control (C::arpOctaveSlider),
    mask (9),
    mask (2),
};
// Both LFO pages share one group, which is how ten synthesis pages fit in nine groups. The delay
// switch comes along with the sync row, although its follower is the effects page.
constexpr Item trumilLfoGroup[] = {
    page (P::lfo1),
    page (P::lfo2),
    control (C::syncLabel),
    control (C::lfo1SyncButton),
    control (C::lfo2SyncButton),
    control (C::delaySyncButton),
    mask (2),
};
constexpr Item trumilModGroup[] = {
    page (P::mod),
    control (C::assignButton),
    control (C::muteButton),
    control (C::depthsButton),
    mask (0),
};
// The union of all the Trumil's groups, plus mask 1, which no group lists. Whatever is added to a
// group has to be added here too, so that the set still covers everything a change of group can
// affect.
constexpr Item trumilPageItems[] = {
    synthesisPages[0],
    synthesisPages[1],
    synthesisPages[2],
    synthesisPages[3],
    synthesisPages[4],
    synthesisPages[5],
    synthesisPages[6],
    synthesisPages[7],
    synthesisPages[8],
    synthesisPages[9],
    control (C::assignButton),
    control (C::muteButton),
    control (C::depthsButton),
    control (C::syncLabel),
    control (C::lfo1SyncButton),
    control (C::lfo2SyncButton),
    control (C::delaySyncButton),
    mask (0),
    mask (1),
    mask (2),
    mask (9),
    control (C::arpButton),
    control (C::sustainButton),
    control (C::arpDivisionSlider),
    control (C::arpDirectionSlider),
    control (C::arpOctaveSlider),
};

constexpr Item ws2KeyboardGroup[] = {
    page (P::keyboard),
    control (C::arpButton),
    control (C::sustainButton),
    control (C::programButton),
    control (C::noteSlider),
    control (C::scaleSlider),
    mask (9),
    mask (2),
};
// Mask 0 goes with the LFO pages here, while on the Trumil it goes with the modulation page and
// the LFO group has mask 2. The mask numbers therefore can't be copied from one model's groups to
// the other's.
constexpr Item ws2LfoGroup[] = {
    page (P::lfo1),
    page (P::lfo2),
    control (C::syncLabel),
    control (C::lfo1SyncButton),
    control (C::lfo2SyncButton),
    control (C::delaySyncButton),
    mask (0),
};
constexpr Item ws2ModGroup[] = {
    page (P::mod),
    control (C::assignButton),
    control (C::muteButton),
    control (C::depthsButton),
};
constexpr Item ws2PageItems[] = {
    synthesisPages[0],
    synthesisPages[1],
    synthesisPages[2],
    synthesisPages[3],
    synthesisPages[4],
    synthesisPages[5],
    synthesisPages[6],
    synthesisPages[7],
    synthesisPages[8],
    synthesisPages[9],
    control (C::assignButton),
    control (C::muteButton),
    control (C::depthsButton),
    control (C::syncLabel),
    control (C::lfo1SyncButton),
    control (C::lfo2SyncButton),
    control (C::delaySyncButton),
    control (C::noteSlider),
    control (C::scaleSlider),
    mask (0),
    mask (1),
    mask (2),
    mask (9),
};

/** Every printable 7-bit character: what the WS2 takes in a name. */
constexpr const char* printableAscii =
    " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~";

// Fills a model field by field and returns it by value. The tables it refers to are at namespace
// scope and last as long as the program, so a reference the model keeps to them can't dangle.
TabModel makeTrumil()
{
    TabModel m;
    m.modelCode = DeviceModel::trumil;
    m.name = "TRUMIL";
    m.updateAlertName = "Trumil";
    // Only the address is taken, so it doesn't matter that the array is defined further down.
    m.controllerRouting = &trumilControllerRouting;
    m.headerControls = trumilHeader;
    m.sysExRoutes = trumilSysEx;
    m.transportToLive = false;
    m.mirrors = trumilMirrors;
    // A set of sender bits, one for each sender with rows in trumilMirrors. Keep the two in step:
    // what these pages send ends at the mirrors, so a controller 64 from them doesn't move the
    // header's sustain button.
    m.sendersEndingAtMirrors = Sender::lfo1 | Sender::lfo2 | Sender::mod;
    // 128 patches at 16 to a bank make 8 banks. Three digits are needed for the highest numbers,
    // and the initial name shows the same width.
    m.patches = { .count = 128,
                  .perBank = 16,
                  .digits = 3,
                  .saveCommand = 0x08,
                  .namesCommand = 0x07,
                  .initialName = "Init Patch 000",
                  .defaultNames = { "Init Patch", "User Patch" } };
    m.hasSequences = true;
    // 64 sequences at 16 to a bank make 4 banks, and two digits are enough for every number.
    // Saving and asking for names use commands of their own, apart from the patches' 0x08 and
    // 0x07.
    m.sequences = { .count = 64,
                    .perBank = 16,
                    .digits = 2,
                    .saveCommand = 0x13,
                    .namesCommand = 0x12,
                    .initialName = "MEGA SEQUENCE",
                    .defaultNames = { "Init Seq", "User Seq" } };
    m.nameCharacters = librarian::allowedNameCharacters;
    m.creationOrder = trumilOrder;
    m.builtHidden = trumilHidden;
    m.liveButtonText = "CONTROLLER";
    m.liveHasSequencer = true;
    m.slidersNeedDevice = true;
    m.arpButtonsFollowLive = false;
    // Read as a JUCE colour, the leading FF is the alpha. Leaving it out would make the colour
    // fully transparent.
    m.numberColour = 0xFFF47B20;
    m.logoResource = "trumilLogo_svg";
    m.logoBandTop = 31.5f;
    // The position in this list is the group's index, and it isn't the slot order: the keyboard
    // group is 1, right after the oscillator, and the effects are last at 8. Nine groups match the
    // nine page buttons, 0 to 8.
    m.compactPages = { oscGroup, trumilKeyboardGroup, filterGroup, fegGroup, aegGroup,
                       megGroup, trumilLfoGroup, trumilModGroup, fxGroup };
    m.compactPageItems = trumilPageItems;
    m.normalLayout = &trumilNormalLayout;
    m.portraitLayout = &trumilPortraitLayout;
    m.landscapeLayout = &trumilLandscapeLayout;
    return m;
}

TabModel makeWs2()
{
    TabModel m;
    m.modelCode = DeviceModel::ws2;
    m.name = "WS2";
    m.controllerRouting = &ws2ControllerRouting;
    m.headerControls = ws2Header;
    m.sysExRoutes = ws2SysEx;
    // MIDI start and stop go to this model's live page; the Trumil turns this off.
    m.transportToLive = true;
    m.mirrors = ws2Mirrors;
    // Only the modulation page has a mirror row on this model, so the LFO pages' controllers take
    // the full path.
    m.sendersEndingAtMirrors = Sender::mod;
    // 64 patches at 8 to a bank again make 8 banks, so the bank count equals the Trumil's but the
    // bank size doesn't. Numbers keep three digits, although two would hold them.
    m.patches = { .count = 64,
                  .perBank = 8,
                  .digits = 3,
                  .saveCommand = 0x08,
                  .namesCommand = 0x07,
                  .initialName = "Init Patch 000",
                  .defaultNames = { "Init Patch", "User Patch" } };
    // Goes together with ws2Order, which has no sequence controls, and ws2SysEx, which has no
    // sequence name row. Turning it on would need both of these and the sequence fields filled in.
    m.hasSequences = false;
    // 95 characters, from space (0x20) to tilde (0x7E).
    m.nameCharacters = printableAscii;
    m.creationOrder = ws2Order;
    m.builtHidden = ws2Hidden;
    m.liveButtonText = "LIVE";
    m.arpButtonsFollowLive = true;
    m.numberColour = 0xFF1B8CCC;
    m.logoResource = "ws2Title_svg";
    m.logoBandTop = 29.5f;
    m.compactPages = { oscGroup, ws2KeyboardGroup, filterGroup, fegGroup, aegGroup,
                       megGroup, ws2LfoGroup, ws2ModGroup, fxGroup };
    m.compactPageItems = ws2PageItems;
    m.normalLayout = &ws2NormalLayout;
    m.portraitLayout = &ws2PortraitLayout;
    m.landscapeLayout = &ws2LandscapeLayout;
    return m;
}
} // namespace

// Entry 48 shows the difference between the two arrays: lfo2 here, osc in the WS2's.
const std::array<juce::uint32, 128> trumilControllerRouting = routingWith (trumilRuns);
const std::array<juce::uint32, 128> ws2ControllerRouting = routingWith (ws2Runs);

const TabModel& trumilModel()
{
    // Built on the first call and kept until the program ends, so every caller gets the same
    // object and may hold the reference. The language makes this first initialisation happen once,
    // even with several threads, and it doesn't depend on the order in which other source files
    // set up their globals.
    static const TabModel model = makeTrumil();
    return model;
}

const TabModel& ws2Model()
{
    // Separate from the Trumil's, so a model is built only when its own function is first called.
    static const TabModel model = makeWs2();
    return model;
}
} // namespace TrumilFamily
