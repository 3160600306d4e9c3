#pragma once

#include "ui/widgets/SampleFolderChooser.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>

namespace korvane::test
{
/** A folder dialog that answers with prepared folders, later on the message thread as the
    platform's does. An empty answer is a cancel; a request with no answer prepared fails the
    test and is cancelled. */
class ScriptedFolderChooser : public SampleFolderChooser
{
public:
    ~ScriptedFolderChooser() override { *alive = false; }

    void answer (const juce::File& folder) { answers.push_back (folder); }

    int requests() const { return opened; }
    juce::Component* lastParent() const { return parent; }

    void chooseFolder (juce::Component* parentComponent, Chosen done) override
    {
        ++opened;
        parent = parentComponent;
        juce::File result;
        if (answers.empty())
            ADD_FAILURE() << "a folder dialog opened that the test did not expect";
        else
        {
            result = answers.front();
            answers.pop_front();
        }
        juce::MessageManager::callAsync ([token = alive, done = std::move (done), result] {
            if (*token)
                done (result);
        });
    }

private:
    std::deque<juce::File> answers;
    int opened = 0;
    juce::Component* parent = nullptr;
    std::shared_ptr<bool> alive = std::make_shared<bool> (true);
};
} // namespace korvane::test
