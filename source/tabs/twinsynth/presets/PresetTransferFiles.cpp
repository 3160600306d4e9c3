/*
 * Handles the disk side of a transfer: exported presets, import files and recovery copies. An
 * export goes out one preset at a time through writeExport(), while an import is collected by
 * takeImportFiles() and then turned into a list of writes by readImport(). Errors travel as text,
 * and an empty string means success. The last folder outlives clearOperation(), so the next
 * chooser can open there.
 */
#include "PresetTransferFiles.h"

#include "core/AppPaths.h"
#include "core/NumberText.h"
#include "core/devices/ParserSupport.h"

PresetFileDialogs& PresetTransferFiles::dialogs()
{
    // Created on first use, so choosers given to setDialogs() beforehand are kept.
    if (fileDialogs == nullptr)
        fileDialogs = PresetFileDialogs::createNative();
    return *fileDialogs;
}

juce::String PresetTransferFiles::writeExport (const PresetSlot& preset, const juce::Array<juce::MidiMessage>& data)
{
    bool nameChanged = false;
    const auto file = PresetFiles::exportFileFor (exportFolder, preset, nameChanged);
    if (file == juce::File())
        return "'" + PresetFiles::numberText (preset) + "-" + preset.name
            + ".syx' could not be written: its name gives no file inside the folder.";

    // Once one preset is renamed the flag holds for the whole export, until takeNamesChanged()
    // reads and resets it.
    exportNamesChanged = exportNamesChanged || nameChanged;
    lastFolder = exportFolder;
    // A folder removed since it was chosen fails here too: it is never made again.
    return PresetFiles::writeFile (file, data);
}

int PresetTransferFiles::takeImportFiles (const juce::Array<juce::File>& chosen)
{
    importFiles = PresetFiles::collectImportFiles (chosen);
    if (! importFiles.isEmpty())
        lastFolder = importFiles.getFirst().getParentDirectory();
    return importFiles.size();
}

juce::String PresetTransferFiles::readImport (int kind, const juce::Array<PresetSlot>& targets,
                                              std::vector<PresetWrite>& writes) const
{
    // The shorter list decides: 5 files for 3 targets give 3 writes, and the last 2 files are not
    // read.
    const int n = juce::jmin (targets.size(), importFiles.size());
    writes.clear();
    for (int i = 0; i < n; ++i)
    {
        auto checked = PresetFiles::checkFile (importFiles.getReference (i), kind, *rules);
        if (! checked.isAccepted())
        {
            // One rejected file empties the list, so the caller gets either every write or none.
            writes.clear();
            return checked.error;
        }
        // A preset from a file has no slot of its own in the instrument, hence the none address;
        // only the target is real.
        writes.push_back ({ { checked.name, PresetSlot::none }, targets.getReference (i), std::move (checked.messages) });
    }
    return {};
}

void PresetTransferFiles::clearOperation()
{
    importFiles.clear();
    exportFolder = juce::File();
}

juce::File PresetTransferFiles::recoveryFolder() { return getAppSupportDirectory().getChildFile ("Preset Recovery"); }

juce::String PresetTransferFiles::fileNameFor (const PresetSlot& preset)
{
    bool nameChanged = false;
    const auto file = PresetFiles::exportFileFor (recoveryFolder(), preset, nameChanged);
    // When the name gives no usable file, the number alone names it.
    return file != juce::File() ? file.getFileName()
                                : juce::File::createLegalFileName (PresetFiles::numberText (preset) + ".syx");
}

juce::String PresetTransferFiles::saveUnwritten (const std::vector<PresetWrite>& pending, const char* kindCaption)
{
    if (pending.empty())
        return {};

    const auto folder = recoveryFolder();
    const bool folderReady = folder.createDirectory().wasOk();
    juce::String report ("\nNot written:");

    for (const auto& write : pending)
    {
        auto file = folder.getChildFile (fileNameFor (write.preset));
        // A recovery file from an earlier failure may hold the only copy of a preset, so the new
        // one gets a bracketed number instead of overwriting it.
        if (file.exists())
            file = file.getNonexistentSibling (true);

        // If the folder could not be made, the loop still runs, so each slot is reported as not
        // saved.
        const bool saved = folderReady && PresetFiles::writeFile (file, write.data).isEmpty();

        const auto slotText = juce::String (kindCaption) + " " + toZeroPaddedString (write.target.getOrder(), 3);
        report << "\n"
               << slotText << ": " << (saved ? "saved in " + file.getFullPathName() : "could not be saved");
        ParserSupport::logLine ("[PresetManager] " + slotText + " not written; "
                                + (saved ? "its preset is in " + file.getFullPathName() : "saving its preset failed"));
    }
    return report;
}
