/*
 * Opens the platform's file choosers and hands their results to a callback. Import and export take
 * title and patterns from a table, while a page's own request brings its title; all of them end in
 * one launch method, which keeps a single chooser alive at a time.
 */
#include "PresetFileDialogs.h"

namespace
{
using Purpose = PresetFileDialogs::Purpose;

// Indexed by Purpose, so a row must stand at its enumerator's position.
constexpr PresetFileDialogs::Use uses[] = {
    { .purpose = Purpose::importPresets, .title = "Import Presets", .patterns = "*.syx" },
    { .purpose = Purpose::exportPresets, .title = "Export Preset", .patterns = "*.syx" },
    // The instruments take both kinds of sample file.
    { .purpose = Purpose::importSamples, .title = "Import Samples", .patterns = "*.wav;*.aif;*.aiff" },
};

/** The platform's dialogs. The chooser stays alive until the next one replaces it, so its
    asynchronous answer always finds it. */
class NativePresetFileDialogs final : public PresetFileDialogs
{
public:
    void chooseImportFiles (const juce::File& startFolder, bool foldersAllowed, Chosen done) override
    {
        auto flags = juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles
            | juce::FileBrowserComponent::canSelectMultipleItems;
        // The answer may then hold folders beside files; PresetFiles::collectImportFiles replaces
        // each by the .syx files in it.
        if (foldersAllowed)
            flags |= juce::FileBrowserComponent::canSelectDirectories;
        launch (useFor (Purpose::importPresets), startFolder, nullptr, flags, std::move (done));
    }

    void chooseExportFolder (const juce::File& startFolder, juce::Component* parent, Chosen done) override
    {
        launch (useFor (Purpose::exportPresets), startFolder, parent,
                juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectDirectories, std::move (done));
    }

    void choose (const Request& request, Chosen done) override
    {
        // The title pointer borrows from the request, which is enough because launch copies the
        // text into the chooser before it returns. The purpose only fills the row; launch does not
        // read it.
        const Use use{ Purpose::exportPresets, request.title.toRawUTF8(), "*.syx" };
        launch (use, request.start, request.parent, flagsFor (request.chooser), std::move (done));
    }

private:
    void launch (const Use& use, const juce::File& startFolder, juce::Component* parent, int flags, Chosen done)
    {
        // Replacing the chooser destroys the previous one, and a dialog still open then never
        // calls its callback.
        chooser = std::make_unique<juce::FileChooser> (use.title, startFolder, use.patterns, true, false, parent);
        // The callback owns done and captures nothing else, so the caller's function object may go
        // once launch returns.
        chooser->launchAsync (flags, [done = std::move (done)] (const juce::FileChooser& finished) {
            done (finished.getResults());
        });
    }

    std::unique_ptr<juce::FileChooser> chooser;
};
} // namespace

const PresetFileDialogs::Use& PresetFileDialogs::useFor (Purpose purpose) noexcept
{
    // This checks the number of rows only; their order has to be kept by hand.
    static_assert (std::size (uses) == 3, "one row per purpose, in its order");
    return uses[(size_t) purpose];
}

int PresetFileDialogs::flagsFor (Chooser chooser) noexcept
{
    using Flags = juce::FileBrowserComponent;
    switch (chooser)
    {
        case Chooser::saveFile: return Flags::saveMode | Flags::warnAboutOverwriting;
        case Chooser::openFile: return Flags::openMode | Flags::canSelectFiles;
        case Chooser::chooseFolder: return Flags::openMode | Flags::canSelectDirectories | Flags::warnAboutOverwriting;
        case Chooser::openFiles: return Flags::openMode | Flags::canSelectFiles | Flags::canSelectMultipleItems;
    }
    // Reached only by a value outside the enum, which is treated as openFile.
    return Flags::openMode | Flags::canSelectFiles;
}

std::unique_ptr<PresetFileDialogs> PresetFileDialogs::createNative() { return std::make_unique<NativePresetFileDialogs>(); }
