#pragma once

#include "tabs/trumilfamily/common/TrumilFamilyModel.h"

#include <juce_core/juce_core.h>

#include <array>

/** The data of the Trumil and WS2 live pages: the parameters a live knob can take, the Trumil's
    lane destinations, the WS2's scales, the tempo pair, and where every part of the pages goes in
    the wide (11 x 30) and compact (8 x 14) arrangements. */
namespace TrumilFamily
{
/** How a live knob shows and sends its parameter. */
enum class LiveKind : juce::uint8
{
    plain, // 0 to 127, sent as it is
    centred, // -63 to 63, sent as value + 63
    toggle // an OFF/ON button: 127 or 0, on from 64
};

struct LiveParameter
{
    const char* name;
    int controller;
    LiveKind kind;
};

/** The destinations a Trumil lane can move: the controller of each, by selector index. */
struct LaneDestination
{
    const char* name;
    int controller;
};

struct Scale
{
    const char* name;
    std::array<juce::uint8, 8> offsets;
};

extern const LiveParameter trumilLiveParameters[43];
extern const LiveParameter ws2LiveParameters[40];
extern const LaneDestination laneDestinations[42];
extern const Scale ws2Scales[29];

/** The lane destination index of a controller; 0 ("-") for one no destination moves. */
int laneDestinationOf (int controller) noexcept;

/** The note name of a note number: "C-1" for 0, "C4" for 60, "G9" for 127. */
juce::String noteName (int note);

//==============================================================================
/** The tempo as CC 76 (coarse) and CC 77 (fine) carry it, and back. */
struct TempoPair
{
    int coarse, fine;
};
TempoPair tempoControllers (int bpm) noexcept;
int tempoFromControllers (int coarse, int fine) noexcept;

//==============================================================================
/** Every part of the two live pages that an arrangement places; an index picks one of a row. */
enum class LivePart : juce::uint8
{
    span,
    play,
    record,
    swing, // the swing bar and its label
    tap,
    tempo,
    pitchBend,
    modWheel,
    transpose,
    chord,
    setChord,
    rate,
    laneButton,
    clearNote,
    mute,
    hold,
    loop,
    direction,
    note,
    octave,
    laneEnable, // every lane's, in one cell
    laneRecord,
    laneDestination,
    laneClear,
    bars, // the four bar buttons share the cell
    division,
    knobSelector,
    knobValue, // the value box and the OFF/ON switch
    laneGraph, // every lane's
    keyboard,
    mask,
    scale,
    rootNote,
    scaleSlot,
    noteSlider
};

/** A part's cell in units of the arrangement: columns (x, width) and rows (y, height). Every
    edge is rounded to the nearest pixel, halves to even. */
struct LivePlace
{
    LivePart part;
    int index;
    float x, y, w, h;
};

struct LiveArrangement
{
    int columns, rows;
    Rows<LivePlace> places;
};

extern const LiveArrangement trumilLiveWide, trumilLiveCompact, ws2LiveWide, ws2LiveCompact;

//==============================================================================
/** What differs between the two live pages' shared parts. */
struct LiveModel
{
    int modelCode;
    Rows<LiveParameter> parameters;
    /** A value box's change is written to the error stream as a line. */
    bool logsKnobValues;
    /** At the end of a knob's drag, every knob on its parameter takes its value. */
    bool mirrorsKnobsAtDragEnd;
    const LiveArrangement* wide;
    const LiveArrangement* compact;
    /** The compact keyboard's scroll bar: a share of the page height (0: two rows). */
    float compactScrollBarShare;
};

extern const LiveModel trumilLive, ws2Live;
} // namespace TrumilFamily
