#include "ui/widgets/SampleFileList.h"

namespace juce
{
/** The framework's icon of a file (empty where the platform gives none). */
Image juce_createIconForFile (const File& file);
} // namespace juce

/** One visible row, drawn and clicked as the framework's file list draws and clicks its rows. */
class SampleFileList::Row : public juce::Component,
                            private juce::TimeSliceClient,
                            private juce::AsyncUpdater
{
public:
    Row (SampleFileList& list, juce::TimeSliceThread& t) : owner (list),
                                                           thread (t) {}
    ~Row() override { thread.removeTimeSliceClient (this); }

    void paint (juce::Graphics& g) override
    {
        getLookAndFeel().drawFileBrowserRow (g, getWidth(), getHeight(), file, file.getFileName(), &icon, fileSize, modTime,
                                             isDirectory, highlighted, index, owner);
    }

    void mouseDown (const juce::MouseEvent& e) override
    {
        owner.selectRowsBasedOnModifierKeys (index, e.mods, true);
        owner.sendClick (file, e);
    }

    void mouseDoubleClick (const juce::MouseEvent&) override { owner.sendDoubleClick (file); }

    void update (const juce::File& folder, const SampleFolderContents::Row* row, int newIndex, bool nowHighlighted)
    {
        thread.removeTimeSliceClient (this);

        if (nowHighlighted != highlighted || newIndex != index)
        {
            index = newIndex;
            highlighted = nowHighlighted;
            repaint();
        }

        juce::File newFile;
        juce::String newFileSize, newModTime;
        if (row != nullptr)
        {
            newFile = folder.getChildFile (row->filename);
            newFileSize = juce::File::descriptionOfSizeInBytes (row->fileSize);
            newModTime = row->modificationTime.formatted ("%d %b '%y %H:%M");
        }

        if (newFile != file || fileSize != newFileSize || modTime != newModTime)
        {
            file = newFile;
            fileSize = newFileSize;
            modTime = newModTime;
            icon = juce::Image();
            isDirectory = row != nullptr && row->isDirectory;
            repaint();
        }

        if (file != juce::File() && icon.isNull() && ! isDirectory)
        {
            updateIcon (true);
            if (! icon.isValid())
                thread.addTimeSliceClient (this);
        }
    }

private:
    int useTimeSlice() override
    {
        updateIcon (false);
        return -1;
    }

    void handleAsyncUpdate() override { repaint(); }

    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override
    {
        return createIgnoredAccessibilityHandler (*this);
    }

    void updateIcon (bool onlyIfCached)
    {
        if (! icon.isNull())
            return;

        const auto hashCode = (file.getFullPathName() + "_iconCacheSalt").hashCode();
        auto image = juce::ImageCache::getFromHashCode (hashCode);
        if (image.isNull() && ! onlyIfCached)
        {
            image = juce::juce_createIconForFile (file);
            if (image.isValid())
                juce::ImageCache::addImageToCache (image, hashCode);
        }
        if (image.isValid())
        {
            icon = image;
            triggerAsyncUpdate();
        }
    }

    SampleFileList& owner;
    juce::TimeSliceThread& thread;
    juce::File file;
    juce::String fileSize, modTime;
    juce::Image icon;
    int index = 0;
    bool highlighted = false, isDirectory = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Row)
};

//==============================================================================
SampleFileList::SampleFileList (SampleFolderContents& c, juce::TimeSliceThread& thread)
    : SampleFileListParts::UnreadList (thread),
      juce::ListBox ({}, nullptr),
      juce::DirectoryContentsDisplayComponent (unread),
      contents (c),
      iconThread (thread),
      lastDirectory (c.getDirectory())
{
    // The model base is built only after the list box: it is handed over once it exists.
    setModel (this);
    setTitle ("Files");
    contents.addChangeListener (this);
}

SampleFileList::~SampleFileList() { contents.removeChangeListener (this); }

int SampleFileList::getNumSelectedFiles() const { return getNumSelectedRows(); }

juce::File SampleFileList::getSelectedFile (int index) const { return contents.getFile (getSelectedRow (index)); }

void SampleFileList::deselectAllFiles() { deselectAllRows(); }

void SampleFileList::scrollToTop() { getVerticalScrollBar().setCurrentRangeStart (0); }

void SampleFileList::setSelectedFile (const juce::File& f)
{
    if (! contents.isStillLoading())
    {
        for (int i = contents.getNumFiles(); --i >= 0;)
        {
            if (contents.getFile (i) == f)
            {
                fileWaitingToBeSelected = juce::File();
                updateContent();
                selectRow (i);
                return;
            }
        }
    }

    deselectAllRows();
    fileWaitingToBeSelected = f;
}

void SampleFileList::sendClick (const juce::File& file, const juce::MouseEvent& event)
{
    if (! contents.getDirectory().exists())
        return;
    const juce::Component::BailOutChecker checker (this);
    listeners.callChecked (checker, [&] (juce::FileBrowserListener& l) { l.fileClicked (file, event); });
}

void SampleFileList::sendDoubleClick (const juce::File& file)
{
    if (! contents.getDirectory().exists())
        return;
    const juce::Component::BailOutChecker checker (this);
    listeners.callChecked (checker, [&] (juce::FileBrowserListener& l) { l.fileDoubleClicked (file); });
}

//==============================================================================
int SampleFileList::getNumRows() { return contents.getNumFiles(); }

juce::String SampleFileList::getNameForRow (int rowNumber) { return contents.getFile (rowNumber).getFileName(); }

juce::Component* SampleFileList::refreshComponentForRow (int row, bool isSelected, juce::Component* existing)
{
    auto* component = dynamic_cast<Row*> (existing);
    if (component == nullptr)
    {
        delete existing;
        component = new Row (*this, iconThread);
    }

    SampleFolderContents::Row info;
    component->update (contents.getDirectory(), contents.getRow (row, info) ? &info : nullptr, row, isSelected);
    return component;
}

void SampleFileList::selectedRowsChanged (int) { sendSelectionChangeMessage(); }

void SampleFileList::returnKeyPressed (int currentSelectedRow) { sendDoubleClick (contents.getFile (currentSelectedRow)); }

void SampleFileList::changeListenerCallback (juce::ChangeBroadcaster*)
{
    updateContent();

    if (lastDirectory != contents.getDirectory())
    {
        fileWaitingToBeSelected = juce::File();
        lastDirectory = contents.getDirectory();
        deselectAllRows();
    }

    if (fileWaitingToBeSelected != juce::File())
        setSelectedFile (fileWaitingToBeSelected);
}
