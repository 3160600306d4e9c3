#pragma once

#include "tabs/frame/PresetFileDialogs.h"
#include "tabs/frame/PresetFiles.h"
#include "tabs/frame/PresetTypes.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <memory>
#include <vector>

/** One pending write of a preset transfer: the preset's name and own address, where it goes, and
    its messages. */
struct PresetWrite
{
    PresetSlot preset;
    PresetSlot target;
    juce::Array<juce::MidiMessage> data;
};

/** The files of a preset transfer: the choosers and the folder both open in, the export folder
    and each preset's file in it, the import's files (every one read and checked before anything
    is sent), and the recovery folder, where a failed Replace or Swap keeps each preset it could
    not write back. Message thread only. */
class PresetTransferFiles
{
public:
    explicit PresetTransferFiles (const PresetFiles::Rules* rules) : rules (rules) {}

    /** Replaces the platform's file choosers (tests). */
    void setDialogs (std::unique_ptr<PresetFileDialogs> dialogs) { fileDialogs = std::move (dialogs); }
    PresetFileDialogs& dialogs();
    /** The last export folder, or the folder of the last import's first file. */
    juce::File getLastFolder() const { return lastFolder; }

    void setExportFolder (const juce::File& folder) { exportFolder = folder; }
    /** Writes a fetched preset into its file of the export folder: empty when done, else the
        failure, naming the file. */
    juce::String writeExport (const PresetSlot& preset, const juce::Array<juce::MidiMessage>& data);
    /** Whether an export gave a preset a file name other than its own name since the last call. */
    bool takeNamesChanged() { return std::exchange (exportNamesChanged, false); }

    /** The import's files out of what the user chose (folders stand for their files); their count. */
    int takeImportFiles (const juce::Array<juce::File>& chosen);
    int numImportFiles() const noexcept { return importFiles.size(); }
    /** Reads and checks the i-th import file for the i-th target, every one before anything is
        sent: empty when all were accepted, else the failure. */
    juce::String readImport (int kind, const juce::Array<PresetSlot>& targets, std::vector<PresetWrite>& writes) const;

    /** The end of an operation: no import files, no export folder. */
    void clearOperation();

    /** Where the presets of a failed operation are kept: beside the local libraries. */
    static juce::File recoveryFolder();
    /** The file name the export gives a preset: three-digit number, "-", name, ".syx". */
    static juce::String fileNameFor (const PresetSlot& preset);
    /** Saves each preset that was not written back into the recovery folder; the lines of the
        failure alert that name each slot and the file that holds its preset (empty for none). */
    static juce::String saveUnwritten (const std::vector<PresetWrite>& pending, const char* kindCaption);

private:
    const PresetFiles::Rules* const rules;
    std::unique_ptr<PresetFileDialogs> fileDialogs;
    juce::File lastFolder, exportFolder;
    juce::Array<juce::File> importFiles;
    bool exportNamesChanged = false;
};
