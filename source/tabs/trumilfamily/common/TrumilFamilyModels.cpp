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
    { 16, 19, Sender::osc },
    { 30, 31, Sender::osc },
    { 53, 53, Sender::osc },
    { 36, 36, Sender::lfo1 },
    { 39, 39, Sender::lfo1 },
    { 56, 56, Sender::lfo1 },
    { 47, 47, Sender::lfo2 },
    { 50, 50, Sender::lfo2 },
    { 57, 57, Sender::lfo2 },
    { 33, 35, Sender::filter },
    { 74, 74, Sender::filter },
    { 5, 5, Sender::keyboard },
    { 9, 9, Sender::keyboard },
    { 20, 20, Sender::keyboard },
    { 40, 40, Sender::keyboard },
    { 64, 64, Sender::keyboard },
    { 22, 25, Sender::feg },
    { 32, 32, Sender::feg },
    { 26, 29, Sender::aeg },
    { 51, 51, Sender::aeg },
    { 12, 15, Sender::fx },
    { 21, 21, Sender::live },
    { 58, 61, Sender::live },
    { 67, 72, Sender::live },
    { 76, 77, Sender::live },
    { 43, 46, Sender::meg },
    { 49, 49, Sender::meg },
    { 62, 63, Sender::mod },
    { 65, 66, Sender::mod },
    { 88, 96, Sender::mod },
    { 101, 116, Sender::mod },
    { 124, 125, Sender::settings },
    { 84, 87, envelopesBit },
};

// The Trumil's LFO depths (37, 48) belong to its LFO pages.
constexpr ControllerRun trumilRuns[] = {
    { 37, 37, Sender::lfo1 },
    { 48, 48, Sender::lfo2 },
};

// The WS2's LFO depths (37, 48) and 41 belong to its oscillator page.
constexpr ControllerRun ws2Runs[] = {
    { 37, 37, Sender::osc },
    { 41, 41, Sender::osc },
    { 48, 48, Sender::osc },
};

/** The routing of the shared runs and a model's own. */
template <size_t numOwn>
constexpr std::array<juce::uint32, 128> routingWith (const ControllerRun (&own)[numOwn]) noexcept
{
    auto routing = makeRouting (sharedRuns);
    const auto extra = makeRouting (own);
    for (size_t c = 0; c < routing.size(); ++c)
        routing[c] |= extra[c];
    return routing;
}

// The header's own controllers: the sliders go past the pages' path, the toggles through it.
constexpr HeaderControl volume{
    .node = "Volume", .control = C::volumeSlider, .controller = 7, .toController = sevenBits, .fromController = sevenBits, .pastPagePath = true
};
constexpr HeaderControl lfo1Sync{ .node = "Lfo1Sync", .control = C::lfo1SyncButton, .controller = 52, .toController = toggleValue, .fromController = toggleFromValue, .syncs = SyncFollower::lfo1 };
constexpr HeaderControl lfo2Sync{ .node = "Lfo2Sync", .control = C::lfo2SyncButton, .controller = 54, .toController = toggleValue, .fromController = toggleFromValue, .syncs = SyncFollower::lfo2 };
constexpr HeaderControl delaySync{ .node = "DelaySync", .control = C::delaySyncButton, .controller = 55, .toController = toggleValue, .fromController = toggleFromValue, .syncs = SyncFollower::delay };
constexpr HeaderControl arp{ .node = "Arp", .control = C::arpButton, .controller = 58, .toController = toggleValue, .fromController = anyValueOn };
constexpr HeaderControl sustain{
    .node = "Sustain", .control = C::sustainButton, .controller = 64, .toController = toggleValue, .fromController = toggleFromValue
};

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
    { 0x03, -1, SysExAction::patchName },
    { 0x11, -1, SysExAction::sequenceName },
    { 0x19, 1, SysExAction::rebindTabs },
    { 0x24, -1, SysExAction::live },
};

constexpr SysExRoute ws2SysEx[] = {
    { 0x03, -1, SysExAction::patchName },
    { 0x19, 1, SysExAction::rebindTabs },
    { 0x1a, -1, SysExAction::programReport },
    { 0x24, 1, SysExAction::scaleList },
    { 0x24, -1, SysExAction::librarianOnly },
    { 0x25, -1, SysExAction::live },
};

constexpr Mirror trumilMirrors[] = {
    { Sender::lfo1, 37, P::mod },
    { Sender::lfo2, 48, P::mod },
    { Sender::mod, 37, P::lfo1 },
    { Sender::mod, 48, P::lfo2 },
    { Sender::mod, 49, P::meg },
};

constexpr Mirror ws2Mirrors[] = {
    { Sender::mod, 49, P::meg },
};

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

constexpr Control trumilHidden[] = {
    C::sequenceNameButton,
    C::sequenceNumberLabel,
    C::sequenceNameLabel,
    C::clearSequenceButton,
    C::sequenceDownButton,
    C::sequenceUpButton,
    C::exitButton,
};
constexpr Control ws2Hidden[] = { C::exitButton };

// The compact layout's nine page groups.
constexpr Item oscGroup[] = { page (P::osc) };
constexpr Item filterGroup[] = { page (P::filter) };
constexpr Item fegGroup[] = { page (P::feg) };
constexpr Item aegGroup[] = { page (P::aeg) };
constexpr Item megGroup[] = { page (P::meg) };
constexpr Item fxGroup[] = { page (P::fx) };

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

TabModel makeTrumil()
{
    TabModel m;
    m.modelCode = DeviceModel::trumil;
    m.name = "TRUMIL";
    m.updateAlertName = "Trumil";
    m.controllerRouting = &trumilControllerRouting;
    m.headerControls = trumilHeader;
    m.sysExRoutes = trumilSysEx;
    m.transportToLive = false;
    m.mirrors = trumilMirrors;
    m.sendersEndingAtMirrors = Sender::lfo1 | Sender::lfo2 | Sender::mod;
    m.patches = { .count = 128,
                  .perBank = 16,
                  .digits = 3,
                  .saveCommand = 0x08,
                  .namesCommand = 0x07,
                  .initialName = "Init Patch 000",
                  .defaultNames = { "Init Patch", "User Patch" } };
    m.hasSequences = true;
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
    m.numberColour = 0xFFF47B20;
    m.logoResource = "trumilLogo_svg";
    m.logoBandTop = 31.5f;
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
    m.transportToLive = true;
    m.mirrors = ws2Mirrors;
    m.sendersEndingAtMirrors = Sender::mod;
    m.patches = { .count = 64,
                  .perBank = 8,
                  .digits = 3,
                  .saveCommand = 0x08,
                  .namesCommand = 0x07,
                  .initialName = "Init Patch 000",
                  .defaultNames = { "Init Patch", "User Patch" } };
    m.hasSequences = false;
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

const std::array<juce::uint32, 128> trumilControllerRouting = routingWith (trumilRuns);
const std::array<juce::uint32, 128> ws2ControllerRouting = routingWith (ws2Runs);

const TabModel& trumilModel()
{
    static const TabModel model = makeTrumil();
    return model;
}

const TabModel& ws2Model()
{
    static const TabModel model = makeWs2();
    return model;
}
} // namespace TrumilFamily
