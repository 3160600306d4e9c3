#pragma once

/** Controller tables shared by the local libraries and the tabs that read them. */
namespace libraryTables
{
/** The Wexen Synth patch: value i of a patch belongs to this Control Change number. The order is
    the instrument's own (CC 86 sits between 33 and 42). */
constexpr int numSynthPatchValues = 32;
constexpr int synthPatchControllers[numSynthPatchValues] = {
    16, 18, 30, 20, 36, 37, 35, 34, 12, 19, 31, 13, 39, 38, 14, 15,
    17, 26, 29, 22, 25, 32, 27, 28, 23, 24, 40, 41, 5, 33, 86, 42
};

/** The values of a placeholder ("INIT") Wexen Synth patch, in the order above. */
constexpr int synthInitPatchValues[numSynthPatchValues] = {
    0, 0, 65, 0, 0, 0, 0, 127, 0, 0, 63, 0, 0, 0, 0, 0,
    0, 2, 1, 3, 2, 0, 0, 127, 0, 127, 66, 0, 0, 0, 0, 0
};

/** Wexen Rhythm kits: a voice's own five values (level, tune, pan, cutoff, reso) each have a
    controller of their own per voice, voice 0's below and voice i's i higher; values 5 to 18 are
    rhythmSharedControllers, the same for every voice (the instrument's voice select says whose). */
constexpr int numRhythmVoices = 8;
constexpr int numRhythmVoiceValues = 19;
constexpr int numRhythmOwnValues = 5;
constexpr int rhythmVoiceFirstControllers[numRhythmOwnValues] = { 9, 17, 25, 44, 52 };
constexpr int rhythmSharedControllers[14] = { 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83 };

/** The controller of own value `column` (0 to 4) of voice i (0 to 7). */
constexpr int rhythmVoiceController (int voice, int column)
{
    return rhythmVoiceFirstControllers[column] + voice;
}

/** The Control Change number of value k (0 to 18) of voice i (0 to 7). */
constexpr int rhythmKitController (int voice, int k)
{
    return k < numRhythmOwnValues ? rhythmVoiceController (voice, k) : rhythmSharedControllers[k - numRhythmOwnValues];
}
} // namespace libraryTables
