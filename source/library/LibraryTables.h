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

/** Wexen Rhythm kits: voice i stores values 0 to 4 under rhythmVoiceControllers[i] and values
    5 to 18 under rhythmSharedControllers, the same for every voice. */
constexpr int numRhythmVoices = 8;
constexpr int numRhythmVoiceValues = 19;
constexpr int rhythmVoiceControllers[numRhythmVoices][5] = {
    { 9, 17, 25, 44, 52 }, { 10, 18, 26, 45, 53 }, { 11, 19, 27, 46, 54 }, { 12, 20, 28, 47, 55 }, { 13, 21, 29, 48, 56 }, { 14, 22, 30, 49, 57 }, { 15, 23, 31, 50, 58 }, { 16, 24, 32, 51, 59 }
};
constexpr int rhythmSharedControllers[14] = { 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83 };

/** The Control Change number of value k (0 to 18) of voice i (0 to 7). */
constexpr int rhythmKitController (int voice, int k)
{
    return k < 5 ? rhythmVoiceControllers[voice][k] : rhythmSharedControllers[k - 5];
}
} // namespace libraryTables
