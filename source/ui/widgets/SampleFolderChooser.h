#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

/** The sample browser's request for a sample folder. It is asynchronous: the answer arrives
    later on the message thread, an empty file when the user cancelled. Tests put a scripted one
    in place of the platform's dialog. */
class SampleFolderChooser
{
public:
    virtual ~SampleFolderChooser() = default;

    using Chosen = std::function<void (const juce::File& folder)>;

    /** "Open File", starting in the home folder, for one folder; parent may be null. */
    virtual void chooseFolder (juce::Component* parent, Chosen done) = 0;

    /** The platform's own dialog. */
    static std::unique_ptr<SampleFolderChooser> createNative();
};
