#pragma once

#include "ui/widgets/SampleFolderContents.h"

/** The sample browser's rows on screen: the framework's file list (one row component per visible
    row, drawn by the look-and-feel's file-browser row, the same selection, click, double-click
    and return-key messages to the browser's listeners) over a SampleFolderContents instead of the
    framework's contents list.

    The framework's row drawing takes a DirectoryContentsDisplayComponent, which must name a
    framework contents list: an empty one stands there, never asked to read a folder. */
namespace SampleFileListParts
{
/** The empty framework list the row drawing is handed; built before the bases that name it. */
struct UnreadList
{
    explicit UnreadList (juce::TimeSliceThread& thread) : unread (nullptr, thread) {}
    juce::DirectoryContentsList unread;
};
} // namespace SampleFileListParts

class SampleFileList : private SampleFileListParts::UnreadList,
                       public juce::ListBox,
                       public juce::DirectoryContentsDisplayComponent,
                       private juce::ListBoxModel,
                       private juce::ChangeListener
{
public:
    SampleFileList (SampleFolderContents& contents, juce::TimeSliceThread& thread);
    ~SampleFileList() override;

    int getNumSelectedFiles() const override;
    juce::File getSelectedFile (int index) const override;
    void deselectAllFiles() override;
    void scrollToTop() override;
    /** Selects the file's row alone; a file not (yet) listed is selected once it shows. */
    void setSelectedFile (const juce::File&) override;

    /** The clicks and double-clicks of rows, to the listeners, while the folder exists. */
    void sendClick (const juce::File& file, const juce::MouseEvent& event);
    void sendDoubleClick (const juce::File& file);

private:
    class Row;

    int getNumRows() override;
    juce::String getNameForRow (int rowNumber) override;
    void paintListBoxItem (int, juce::Graphics&, int, int, bool) override {}
    juce::Component* refreshComponentForRow (int row, bool isSelected, juce::Component* existing) override;
    void selectedRowsChanged (int lastRowSelected) override;
    void returnKeyPressed (int currentSelectedRow) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

    SampleFolderContents& contents;
    juce::TimeSliceThread& iconThread;
    juce::File lastDirectory, fileWaitingToBeSelected;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SampleFileList)
};
