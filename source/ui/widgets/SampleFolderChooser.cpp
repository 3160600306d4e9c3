#include "ui/widgets/SampleFolderChooser.h"

namespace
{
/** The platform's dialog. The chooser lives until the next request replaces it or the browser
    that owns this goes, so an answer never finds it gone. */
class NativeSampleFolderChooser final : public SampleFolderChooser
{
public:
    void chooseFolder (juce::Component* parent, Chosen done) override
    {
        chooser = std::make_unique<juce::FileChooser> ("Open File", juce::File ("~/"), "*.wav", true, false, parent);
        chooser->launchAsync (juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectDirectories,
                              [done = std::move (done)] (const juce::FileChooser& finished) { done (finished.getResult()); });
    }

private:
    std::unique_ptr<juce::FileChooser> chooser;
};
} // namespace

std::unique_ptr<SampleFolderChooser> SampleFolderChooser::createNative() { return std::make_unique<NativeSampleFolderChooser>(); }
