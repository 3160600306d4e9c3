#include "ui/widgets/LibrarianButtonModels.h"

namespace librarian
{
juce::String groupOf (const juce::String& buttonName) { return buttonName.trimCharactersAtEnd (groupNumberDigits); }

juce::String sourceNameOf (const juce::DragAndDropTarget::SourceDetails& details)
{
    return details.sourceComponent != nullptr ? details.sourceComponent->getName() : juce::String();
}

bool bankAcceptsDrag (const juce::String& bankName, const juce::String& sourceName)
{
    return sourceName.contains ("BANK") && groupOf (bankName) != groupOf (sourceName);
}

bool slotAcceptsDrag (const juce::String& slotName, const juce::String& sourceName)
{
    const auto group = groupOf (slotName);
    if (group.isEmpty())
        return false;
    if (sourceName.contains ("BANK") && ! slotName.contains ("TOOLBOX"))
        return false;
    // A bank of the slot's own group ("LOCAL PATCH BANK 2" over "LOCAL PATCH 5") holds the
    // group's name, so this one test refuses both.
    return ! sourceName.contains (group);
}
} // namespace librarian
