#include "PresetFileDialogs.h"

namespace
{
/** The platform's dialogs. The chooser stays alive until the next one replaces it, so its
    asynchronous answer always finds it. */
class NativePresetFileDialogs final : public PresetFileDialogs
{
public:
    void chooseImportFiles (const juce::File& startFolder, bool foldersAllowed, Chosen done) override
    {
        auto flags = juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles
            | juce::FileBrowserComponent::canSelectMultipleItems;
        if (foldersAllowed)
            flags |= juce::FileBrowserComponent::canSelectDirectories;
        launch ("Import Presets", startFolder, nullptr, flags, std::move (done));
    }

    void chooseExportFolder (const juce::File& startFolder, juce::Component* parent, Chosen done) override
    {
        launch ("Export Preset", startFolder, parent,
                juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectDirectories, std::move (done));
    }

private:
    void launch (const juce::String& title, const juce::File& startFolder, juce::Component* parent, int flags, Chosen done)
    {
        chooser = std::make_unique<juce::FileChooser> (title, startFolder, "*.syx", true, false, parent);
        chooser->launchAsync (flags, [done = std::move (done)] (const juce::FileChooser& finished) {
            done (finished.getResults());
        });
    }

    std::unique_ptr<juce::FileChooser> chooser;
};
} // namespace

std::unique_ptr<PresetFileDialogs> PresetFileDialogs::createNative() { return std::make_unique<NativePresetFileDialogs>(); }
