#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

/** The file choosers of the librarian pages. They are asynchronous: the answer arrives later on
    the message thread, with no results when the user cancelled. Tests put a scripted one in place
    of the platform's dialogs. Each use has its own title and file patterns (a row of `uses`). */
class PresetFileDialogs
{
public:
    virtual ~PresetFileDialogs() = default;

    enum class Purpose
    {
        importPresets,
        exportPresets,
        importSamples
    };

    /** What a chooser of one purpose shows: its title, and the files it lists (patterns
        separated by ';'; a folder chooser lists folders only). */
    struct Use
    {
        Purpose purpose;
        const char* title;
        const char* patterns;
    };

    static const Use& useFor (Purpose purpose) noexcept;

    using Chosen = std::function<void (const juce::Array<juce::File>&)>;

    /** "Import Presets": several .syx files, and folders too when foldersAllowed. */
    virtual void chooseImportFiles (const juce::File& startFolder, bool foldersAllowed, Chosen done) = 0;
    /** "Export Preset": one folder. */
    virtual void chooseExportFolder (const juce::File& startFolder, juce::Component* parent, Chosen done) = 0;

    /** The four choosers of a page that moves one preset a file: save one file (warning before
        it replaces one), open one file, choose one folder (warning before its files are
        replaced), open one or more files. Every one lists "*.syx". */
    enum class Chooser
    {
        saveFile,
        openFile,
        chooseFolder,
        openFiles
    };

    /** One chooser as it opens: its title, the file or folder it starts at (none: the system's
        default), and the component it belongs to. */
    struct Request
    {
        juce::String title;
        juce::File start;
        Chooser chooser;
        juce::Component* parent = nullptr;
    };

    /** The FileBrowserComponent flags of a chooser. */
    static int flagsFor (Chooser chooser) noexcept;

    virtual void choose (const Request& request, Chosen done) = 0;

    /** The platform's own dialogs. */
    static std::unique_ptr<PresetFileDialogs> createNative();
};
