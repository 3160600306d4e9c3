#pragma once

#include "tabs/frame/PresetFileDialogs.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>

namespace korvane::test
{
/** File choosers that answer with prepared results, later on the message thread as the platform's
    do. Each dialog takes the next prepared answer; an empty answer is a cancel. A dialog opened
    with no answer prepared fails the test and is cancelled. */
class ScriptedPresetFileDialogs : public PresetFileDialogs
{
public:
    /** One dialog as it was opened. */
    struct Opened
    {
        juce::String title;
        juce::File startFolder;
        bool foldersAllowed = false;
        juce::Component* parent = nullptr;
        Chooser chooser = Chooser::openFiles;
    };

    ~ScriptedPresetFileDialogs() override { *alive = false; }

    void answer (juce::Array<juce::File> results) { answers.push_back (std::move (results)); }
    void cancel() { answers.emplace_back(); }

    const std::vector<Opened>& opened() const { return dialogs; }

    void chooseImportFiles (const juce::File& startFolder, bool foldersAllowed, Chosen done) override
    {
        dialogs.push_back ({ "Import Presets", startFolder, foldersAllowed, nullptr, Chooser::openFiles });
        reply (std::move (done));
    }

    void chooseExportFolder (const juce::File& startFolder, juce::Component* parent, Chosen done) override
    {
        dialogs.push_back ({ "Export Preset", startFolder, true, parent, Chooser::chooseFolder });
        reply (std::move (done));
    }

    void choose (const Request& request, Chosen done) override
    {
        dialogs.push_back ({ request.title, request.start, request.chooser == Chooser::chooseFolder, request.parent, request.chooser });
        reply (std::move (done));
    }

private:
    void reply (Chosen done)
    {
        juce::Array<juce::File> results;
        if (answers.empty())
            ADD_FAILURE() << "a file dialog opened that the test did not expect";
        else
        {
            results = answers.front();
            answers.pop_front();
        }
        juce::MessageManager::callAsync ([token = alive, done = std::move (done), results] {
            if (*token)
                done (results);
        });
    }

    std::deque<juce::Array<juce::File>> answers;
    std::vector<Opened> dialogs;
    std::shared_ptr<bool> alive = std::make_shared<bool> (true);
};
} // namespace korvane::test
