#pragma once

#include "SysExHeader.h"

#include <array>

/** What the program knows about each instrument model, one row per model code.

    Code asks the table instead of comparing model codes: a new model is one more row. Every
    lookup is allocation-free and lock-free, so the audio thread may use it too. */
namespace ModelTable
{
enum class Family : juce::uint8
{
    none,
    twinSynth, // Zarnel8, Ostral8, Ostral5
    trumilFamily, // Trumil, WS2
    firstGeneration // Wexen Synth, its sequencer firmware, Wexen Rhythm
};

/** Which firmware updater a version check of the model goes to. */
enum class Updater : juce::uint8
{
    none,
    wexen,
    wexen2,
    trumil
};

/** How the host transport reaches the instrument. */
enum class Transport : juce::uint8
{
    none,
    startStopSysEx, // F0 00 21 07 model 24 start F7
    realtimeStartStop // FA / FC
};

struct ModelInfo
{
    int code;
    /** The instrument's name as its tab shows it. */
    const char* displayName;
    /** The short name the program's own texts use ("Requesting presets from Zarnel..."). */
    const char* shortName;
    Family family;

    //==============================================================================
    // The device link
    bool takesSession;
    bool hasBootLoader;
    /** Device-object name of an instrument that answered from its boot loader, and the name the
        time-out report then gives. */
    const char* bootLoaderObjectName;
    const char* bootLoaderReportName;
    /** The handshake reply's log text: "<index> - ZARNEL8 Discovered <model>". */
    const char* discoveryText;
    /** The log line of an instrument that holds another program's session. */
    const char* refusalLine;
    /** Device-object names by the handshake's variant code 1 to 4; a fixed object name in entry 0
        for models without variants. */
    std::array<const char*, 4> variantNames;
    bool hasVariants;
    /** Writes "Missing NRPN conversion" for NRPNs outside its parameter groups. */
    bool reportsMissingNrpnConversion;

    //==============================================================================
    // Patches and presets
    /** Patch banks on the instrument and patches per bank: the saved patch number is
        bank * patchesPerBank + program. 0 when the model has no banks the program addresses. */
    int patchBanks;
    int patchesPerBank;
    /** The patch map (patch index to Control Change or internal NRPN number) and its size. */
    const juce::uint8* patchMap;
    int patchMapSize;
    /** The patch index of the linked-sequence value, -1 when the model has none. */
    int linkedSequenceIndex;
    /** The session restore selects the patch with CC 0 (bank) before the program change. */
    bool restoreSelectsBank;
    /** The session restore sends the saved sequence after the sound (as CC 0). */
    bool restoreSendsSequenceNumber;
    /** A patch value the session restore's dump carries when no device object has reported the
        patch yet (-1: none). */
    int restoreDefaultPatchIndex;
    int restoreDefaultPatchValue;

    //==============================================================================
    // Host sync
    bool takesTempo;
    Transport transport;
    /** The editor shows the host's transport and tempo on the tab of this model. */
    bool tabFollowsHostTransport;
    bool tabFollowsHostTempo;
    /** The body of the model's command-6 message after its header (up to 4 bytes), 0 for none. */
    std::array<juce::uint8, 4> commandSix;
    int commandSixSize;

    //==============================================================================
    // Firmware
    Updater updaterForCheck;
    Updater updaterForAvailability;

    bool isTwinSynth() const noexcept { return family == Family::twinSynth; }
    bool isTrumilFamily() const noexcept { return family == Family::trumilFamily; }
    bool isFirstGeneration() const noexcept { return family == Family::firstGeneration; }
    /** The patch number the host state keeps for a bank and program. */
    int patchNumber (int bank, int program) const noexcept { return bank * patchesPerBank + program; }
};

/** The row of a model code, or null for a code that is no model. */
const ModelInfo* find (int code) noexcept;

/** The row of a model code; an unknown code gives a row that has no family and does nothing. */
const ModelInfo& get (int code) noexcept;

/** Every row, in model-code order. */
const ModelInfo* begin() noexcept;
const ModelInfo* end() noexcept;
} // namespace ModelTable
