/*
 * Pins the exact wording of the confirmation question asked before presets are replaced, swapped,
 * exported or imported, and the rule for when a list of slots counts as contiguous. Slot lists are
 * built from plain numbers by two small helpers, laid out in case tables and run through
 * PresetPrompt together with the rules PresetFiles gives for each model. The texts are compared
 * whole, so a changed comma, space or leading zero fails. The tests keep no state between them and
 * may run in any order.
 */
#include "tabs/twinsynth/presets/PresetPrompt.h"

#include <gtest/gtest.h>

namespace
{
using Slots = juce::Array<PresetSlot>;

/** Slots by their shown numbers (bank * 100 + slot); -1 stands for an entry no instrument
    reported. */
Slots slots (std::initializer_list<int> numbers)
{
    Slots list;
    // Integer division splits the number: 105 becomes bank 1, slot 5, and 7 becomes bank 0, slot
    // 7. A negative number adds a default-constructed PresetSlot, whose bank and slot read 255 in
    // the questions below.
    for (const int n : numbers)
        list.add (n < 0 ? PresetSlot{} : PresetSlot{ "Name", n / 100, n % 100 });
    return list;
}

// Both ends are included, and a run carries on into the next bank after slot 99: run (199, 201)
// holds 1-99, 2-0 and 2-1. A start above the end gives an empty list.
Slots run (int from, int to)
{
    Slots list;
    for (int n = from; n <= to; ++n)
        list.add ({ "Name", n / 100, n % 100 });
    return list;
}

constexpr int zarnel8 = 24, ostral8 = 25, ostral5 = 26;
using PresetPrompt::exportPresets;
using PresetPrompt::importPresets;
using PresetPrompt::replace;
using PresetPrompt::swap;

TEST (PresetPrompt, theQuestionNamesTheOperationTheKindAndThePresetsAsEachModelWritesThem)
{
    struct Case
    {
        std::vector<int> models;
        PresetPrompt::Operation operation;
        int kind;
        Slots sources, targets;
        // Only the import cases set this; the other operations pass 0.
        int files;
        const char* question; // after "Are you sure you want to "
    };
    // A case is split by model where the wording differs or, for FX presets, is checked on the two
    // 8-voice codes only.
    const std::vector<int> all{ zarnel8, ostral8, ostral5 }, twins8{ zarnel8, ostral8 }, only5{ ostral5 };
    // Five entries are already enough to shorten a list: the first four are written, then "..."
    // and the last. Four entries are still written out in full, joined by "and".
    const auto scatteredSeven = slots ({ 105, 107, 109, 111, 113, 115, 130 });
    const auto scatteredFive = slots ({ 101, 103, 105, 107, 109 });

    // Import wording depends on both counts. Five targets with two files give "101, 103... 109",
    // the first two and then the last target, while three targets with two files give just "103
    // and 107". The noun follows the targets, so three targets and one file still read "patches
    // 105". For an unreported entry, 25755 is 255 * 100 + 255, and 255255 is the bank and slot
    // written side by side.
    const Case cases[] = {
        // replace: the targets, as a range once there are several
        { all, replace, PresetKind::patch, slots ({ 200 }), slots ({ 105 }), 0, "replace patch 105?" },
        { all, replace, PresetKind::patch, run (200, 203), run (104, 107), 0, "replace patches 104 to 107?" },
        { twins8, replace, PresetKind::fxPreset, slots ({ 3, 9 }), slots ({ 1, 2 }), 0, "replace fx presets 001 to 002?" },

        // swap: the presets moved, then " with " and the slots they go to
        { all, swap, PresetKind::patch, run (105, 106), run (210, 211), 0, "swap patches 105 to 106 with patches 210 to 211?" },
        { all, swap, PresetKind::sequence, run (1, 3), run (10, 12), 0, "swap sequences 001 to 003 with sequences 010 to 012?" },
        { all, swap, PresetKind::patch, slots ({ 105, 109 }), run (120, 121), 0, "swap patches 105 and 109 with patches 120 to 121?" },
        { all, swap, PresetKind::patch, slots ({ 7 }), slots ({ 240 }), 0, "swap patch 007 with patch 240?" },
        { all, swap, PresetKind::sequence, slots ({ 1, 3, 5, 7, 9, 11, 13 }), run (20, 26), 0, "swap sequences 001, 003, 005, 007... 013 with sequences 020 to 026?" },
        { all, swap, PresetKind::patch, slots ({ 105 }), {}, 0, "swap patch ?" },

        // export: the presets taken, a range when they are contiguous, else a shortened list
        { all, exportPresets, PresetKind::patch, run (105, 110), {}, 0, "export patches 105 to 110?" },
        { all, exportPresets, PresetKind::patch, run (100, 199), {}, 0, "export patches 100 to 199?" },
        { all, exportPresets, PresetKind::patch, run (199, 201), {}, 0, "export patches 199 to 201?" },
        { all, exportPresets, PresetKind::sequence, slots ({ 42 }), {}, 0, "export sequence 042?" },
        { all, exportPresets, PresetKind::patch, slots ({ 101, 105 }), {}, 0, "export patches 101 and 105?" },
        { all, exportPresets, PresetKind::patch, slots ({ 105, 107, 120 }), {}, 0, "export patches 105, 107 and 120?" },
        { all, exportPresets, PresetKind::patch, slots ({ 101, 103, 105, 107 }), {}, 0, "export patches 101, 103, 105 and 107?" },
        { all, exportPresets, PresetKind::patch, scatteredFive, {}, 0, "export patches 101, 103, 105, 107... 109?" },
        { all, exportPresets, PresetKind::patch, scatteredSeven, {}, 0, "export patches 105, 107, 109, 111... 130?" },
        { all, exportPresets, PresetKind::patch, slots ({ 110, 105 }), {}, 0, "export patches 110 and 105?" },

        // import: as many as files and targets pair up, the range running to the last target
        { twins8, importPresets, PresetKind::fxPreset, slots ({ 7 }), slots ({ 7 }), 1, "overwrite fx preset 007?" },
        { all, importPresets, PresetKind::patch, {}, run (100, 199), 3, "overwrite patches 100 to 199?" },
        { all, importPresets, PresetKind::patch, {}, run (100, 109), 3, "overwrite patches 100 to 109?" },
        { all, importPresets, PresetKind::patch, {}, slots ({ 105, 107, 109 }), 1, "overwrite patches 105?" },
        { all, importPresets, PresetKind::patch, {}, slots ({ 105 }), 4, "overwrite patch 105?" },
        { all, importPresets, PresetKind::patch, {}, slots ({ 103, 107 }), 2, "overwrite patches 103 and 107?" },
        { all, importPresets, PresetKind::patch, {}, slots ({ 103, 107, 120 }), 2, "overwrite patches 103 and 107?" },
        { all, importPresets, PresetKind::patch, {}, slots ({ 101, 103, 105, 107, 109 }), 2, "overwrite patches 101, 103... 109?" },
        { all, importPresets, PresetKind::patch, {}, slots ({ 101, 103, 105, 107, 109 }), 5, "overwrite patches 101, 103, 105, 107... 109?" },
        { all, importPresets, PresetKind::patch, {}, slots ({ 101, 103, 105, 107, 109, 111 }), 5, "overwrite patches 101, 103, 105, 107... 111?" },
        { all, importPresets, PresetKind::sequence, {}, slots ({ 1, 3, 5, 7, 9, 11, 13 }), 20, "overwrite sequences 001, 003, 005, 007... 013?" },

        // an entry no instrument reported: bank and slot 255, written in the form each model's list uses
        { twins8, exportPresets, PresetKind::patch, slots ({ 105, -1 }), {}, 0, "export patches 105 and 25755?" },
        { only5, exportPresets, PresetKind::patch, slots ({ 105, -1 }), {}, 0, "export patches 105 and 255255?" },
        { twins8, replace, PresetKind::patch, slots ({ 1 }), slots ({ -1 }), 0, "replace patch 25755?" },
        { only5, replace, PresetKind::patch, slots ({ 1 }), slots ({ -1 }), 0, "replace patch 255255?" },
        { all, importPresets, PresetKind::patch, {}, slots ({ -1 }), 1, "overwrite patch 25755?" },
    };

    for (const auto& c : cases)
        for (const int model : c.models)
        {
            const auto* rules = PresetFiles::rulesFor (model);
            // The rules are dereferenced on the next line, so a null result must end the test
            // here.
            ASSERT_NE (rules, nullptr);
            EXPECT_EQ (PresetPrompt::confirmationText (*rules, c.operation, c.kind, c.sources, c.targets, c.files), juce::String ("Are you sure you want to ") + c.question)
                << "model " << model;
        }
}

TEST (PresetPrompt, anOperationOrKindOutsideTheTablesGivesNoQuestion)
{
    const auto& rules = *PresetFiles::rulesFor (ostral8);
    // The slots and the kind are ones a replace accepts, so the empty text can only come from the
    // operation.
    EXPECT_EQ (PresetPrompt::confirmationText (rules, (PresetPrompt::Operation) 4, PresetKind::patch, slots ({ 1 }), slots ({ 2 }), 0), "");
    EXPECT_EQ (PresetPrompt::confirmationText (rules, replace, 3, slots ({ 1 }), slots ({ 2 }), 0), "");
    // A negative kind needs a lower bound check of its own; testing only for kinds that are too
    // large would let it through.
    EXPECT_EQ (PresetPrompt::confirmationText (rules, replace, -1, slots ({ 1 }), slots ({ 2 }), 0), "");
}

TEST (PresetPrompt, aListIsContiguousWhenEachEntryFollowsTheFirstAcrossBankBoundariesToo)
{
    struct Case
    {
        Slots list;
        bool contiguous;
    };
    // A list with fewer than two entries has nothing to break the run and counts as contiguous.
    // Falling and repeated numbers do not, nor do two unreported entries, since the second has the
    // same 255/255 address as the first instead of the next one.
    const Case cases[] = {
        { {}, true },
        { slots ({ 105 }), true },
        { run (105, 110), true },
        { run (198, 202), true },
        { slots ({ 105, 107 }), false },
        { slots ({ 106, 105 }), false },
        { slots ({ 105, 105 }), false },
        { slots ({ -1, -1 }), false },
    };
    for (const auto& c : cases)
        EXPECT_EQ (PresetPrompt::isContiguous (c.list), c.contiguous) << c.list.size();
}
} // namespace
