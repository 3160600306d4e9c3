/*
 * Builds the confirmation question from the operation, the kind and the slot lists. The text
 * function picks verb, noun and ending, then describes the slots as a single entry, a range or a
 * shortened list, depending on their count and on whether they form an unbroken run. A Form
 * function turns one slot into text, either as a plain number or in the item form the model's
 * rules ask for.
 */
#include "PresetPrompt.h"

namespace PresetPrompt
{
namespace
{
using Form = juce::String (*) (const PresetSlot&);

struct Noun
{
    const char* singular;
    const char* pluralEnding;
};

// Indexed by kind, so the order must stay patch, sequence, FX preset.
constexpr Noun nouns[] = { { "patch", "es" }, { "sequence", "s" }, { "fx preset", "s" } };
// Indexed by Operation and therefore in the order of that enum; an import asks to overwrite.
constexpr const char* verbs[] = { "replace ", "swap ", "export ", "overwrite " };
constexpr int mostNamed = 4;

juce::String first (const juce::Array<PresetSlot>& list, Form form)
{
    return list.isEmpty() ? juce::String() : form (list.getReference (0));
}

juce::String range (const juce::Array<PresetSlot>& list, Form form)
{
    // Reads both ends without a check; the callers here have made sure that the list has entries.
    return form (list.getReference (0)) + " to " + form (list.getLast());
}

/** The first itemCount entries, four at most; a list that stands for more than four presets
    (tailCount) also names tailEntry after "... ". */
juce::String shortenedList (const juce::Array<PresetSlot>& list, int itemCount, int tailCount, const PresetSlot& tailEntry, Form form)
{
    const int named = juce::jmin (itemCount, mostNamed, list.size());
    juce::String text;
    for (int i = 0; i < named; ++i)
    {
        if (i > 0)
            text << (i == named - 1 ? " and " : ", ");
        text << form (list.getReference (i));
    }
    if (tailCount > mostNamed)
        text = text.replace (" and ", ", ") + "... " + form (tailEntry);
    return text;
}
} // namespace

juce::String confirmationText (const PresetFiles::Rules& rules, Operation operation, int kind, const juce::Array<PresetSlot>& sources, const juce::Array<PresetSlot>& targets, int numFiles)
{
    if (! juce::isPositiveAndBelow ((int) operation, (int) std::size (verbs)) || ! juce::isPositiveAndBelow (kind, (int) std::size (nouns)))
        return {};

    const Form number = PresetFiles::numberText;
    const Form item = rules.promptItemForms ? PresetFiles::itemText : PresetFiles::numberText;
    const int nS = sources.size(), nT = targets.size();
    // An export has no targets, so its sources decide between singular and plural.
    const bool plural = (operation == exportPresets ? nS : nT) > 1;
    const auto kindWord = juce::String (nouns[kind].singular) + (plural ? nouns[kind].pluralEnding : "");

    juce::String presets;
    switch (operation)
    {
        case replace:
            if (nT > 0)
                presets = plural ? range (targets, item) : first (targets, item);
            break;
        case swap:
            if (nT > 0)
            {
                if (! isContiguous (sources))
                    presets = shortenedList (sources, nT, nT, sources.getLast(), item);
                else if (plural && nS > 0)
                    presets = range (sources, number);
                else
                    presets = first (sources, number);
                presets << " with " << kindWord << " " << (plural ? range (targets, number) : first (targets, number));
            }
            break;
        case exportPresets:
            if (! isContiguous (sources))
                presets = shortenedList (sources, nS, nS, sources.getLast(), item);
            else
                presets = plural ? range (sources, number) : first (sources, item);
            break;
        case importPresets:
        {
            // The smaller count decides: five slots and three files give 3.
            const int m = juce::jmin (nT, numFiles);
            if (m == 1)
                presets = first (targets, number);
            else if (m > 1)
                presets = isContiguous (targets) ? range (targets, number) : shortenedList (targets, m, nT, targets.getLast(), item);
            break;
        }
    }
    return "Are you sure you want to " + juce::String (verbs[operation]) + kindWord + " " + presets + "?";
}

// A list of none or one passes. The run must ascend: slots 5, 4, 3 of one bank fail at the second
// entry, where 6 is expected.
bool isContiguous (const juce::Array<PresetSlot>& list)
{
    for (int i = 1; i < list.size(); ++i)
        if (list.getReference (i).getOrder() != list.getReference (0).getOrder() + i)
            return false;
    return true;
}
} // namespace PresetPrompt
