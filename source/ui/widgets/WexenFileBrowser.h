#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "ui/widgets/BrowserDirectoryFile.h"
#include "ui/widgets/SampleFileList.h"
#include "ui/widgets/SampleFolderChooser.h"
#include "ui/widgets/WexenImageButton.h"

#include <functional>
#include <memory>

class WexenAppLayoutHelper;

/** The file list of the drum machine's sample page, built as the framework's file browser is
    (a contents list filled on a background thread, a flat list display, chosen files, listener
    calls; the list and its display are SampleFolderContents and SampleFileList, which read a
    folder in one pass) with what the sample page needs besides:

    - the user picks a sample folder once ("SELECT SAMPLE FOLDER"); the browser then never goes
      up above it, and remembers it and the folder shown last in its directory file;
    - a press held 1500 ms without moving toggles a multi-select mode, in which plain clicks add
      and remove rows;
    - a press on a row that moves more than 30 pixels prepares a drag (dragReady, dragImage) that
      the sample page starts; the drag's description marks it as this browser's, so a drop can
      tell it from any other drag and check its files again.

    Everything runs on the message thread but the folder scan. */
class WexenFileBrowser : public juce::Component,
                         public juce::FileBrowserListener,
                         public juce::TextEditor::Listener,
                         public juce::Button::Listener,
                         public juce::ComboBox::Listener,
                         public juce::FileFilter,
                         public juce::MultiTimer
{
public:
    enum TimerIds
    {
        /** Rescans when the application becomes the active one again. */
        refreshTimer = 0,
        /** Watches a held row press for the distance that makes it a drag. */
        dragWatchTimer = 1,
        /** A held press toggles the multi-select mode. */
        longPressTimer = 2
    };

    static constexpr int refreshIntervalMs = 2000, dragWatchIntervalMs = 50, longPressMs = 1500;
    /** A held press becomes a drag once the pointer is further than this from the press point. */
    static constexpr int dragDistance = 30;
    static constexpr int rowHeight = 30;

    /** The filter is not owned and must outlive the browser; the chooser asks for the sample
        folder (without one the folder button does nothing). The directory file is the
        application's unless another is given. */
    WexenFileBrowser (const juce::FileFilter* fileFilter,
                      std::unique_ptr<SampleFolderChooser> folderChooser = SampleFolderChooser::createNative(),
                      const juce::File& directoryFile = defaultDirectoryFile());
    ~WexenFileBrowser() override;

    /** ".rhythmFileBrowserDirectory.xml" in the application-support folder. */
    static juce::File defaultDirectoryFile();

    /** Appends the listener unless it is listed already. */
    void addListener (juce::FileBrowserListener* listener);
    void removeListener (juce::FileBrowserListener* listener);

    /** Shows the folder. A folder other than the one shown is written to standard error and
        into the directory file as the folder shown last. */
    void setRoot (const juce::File& folder);
    const juce::File& getRoot() const noexcept { return currentRoot; }

    /** Enters or leaves the multi-select mode; leaving it keeps only the first chosen file. */
    void setMultiSelectMode (bool on);
    bool isMultiSelectMode() const noexcept { return multiSelectMode; }

    /** No file chosen, no row selected. */
    void clearChosenFiles();
    const juce::Array<juce::File>& getChosenFiles() const noexcept { return chosenFiles; }
    int getNumSelectedFiles() const noexcept { return chosenFiles.size(); }
    juce::File getSelectedFile (int index) const noexcept { return chosenFiles[index]; }

    bool isTopLevelDirectorySet() const noexcept { return topLevelDirectorySet; }
    const juce::File& getTopLevelDirectory() const noexcept { return topLevelDirectory; }

    /** Rescans the folder shown. */
    void refresh();
    /** True while the background thread is still reading the folder shown. */
    bool isStillLoading() const;

    /** What a drag of the chosen files carries: this browser's mark on the first line, then the
        full path of each chosen file, one a line. */
    juce::String createDragDescription() const;
    /** The files named by a description this browser made, each admitted again by its file
        check (a file may have changed since the drag began); none for any other description. */
    juce::Array<juce::File> getDraggedFiles (const juce::String& dragDescription) const;

    /** The names and paths of the places the path box offers: the home folder and the user's
        folders, a separator (empty), then the system's roots. */
    virtual void getRoots (juce::StringArray& rootNames, juce::StringArray& rootPaths);

    virtual juce::String getActionVerb() const;
    void buttonClicked (juce::Button* button) override;
    void comboBoxChanged (juce::ComboBox*) override {}
    void textEditorTextChanged (juce::TextEditor&) override;
    void textEditorReturnKeyPressed (juce::TextEditor&) override;
    void textEditorEscapeKeyPressed (juce::TextEditor&) override {}
    void textEditorFocusLost (juce::TextEditor&) override;
    void selectionChanged() override;
    void fileClicked (const juce::File& file, const juce::MouseEvent& event) override;
    void fileDoubleClicked (const juce::File& file) override;
    void browserRootChanged (const juce::File& newRoot) override;
    bool isFileSuitable (const juce::File& file) const override;
    bool isDirectorySuitable (const juce::File&) const override { return true; }
    void timerCallback (int timerID) override;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    bool keyPressed (const juce::KeyPress&) override { return false; }
    void resized() override;

    SampleFileList& getDisplay() noexcept { return *display; }

    /** The folder button ("SELECT SAMPLE FOLDER", component ID "Folder"). */
    const juce::TextButton& getFolderButton() const noexcept { return folderButton; }
    /** The orange frame over the list while the multi-select mode is on. */
    const juce::Label& getMultiSelectFrame() const noexcept { return multiSelectFrame; }

    /** Replaces how the browser tells whether this application is the one the user works in
        (the refresh timer rescans when it becomes so again); by default the framework's answer. */
    void setApplicationActiveCheck (std::function<bool()> check) { isApplicationActive = std::move (check); }

    // What the sample page reads of a drag the browser prepared, and clears when it will not
    // start it.
    /** Set while a row press has moved far enough to be a drag, until the release. */
    bool isDragReady() const noexcept { return dragReady; }
    void setDragReady (bool ready) noexcept { dragReady = ready; }
    /** The picture of the rows a drag would carry. */
    const juce::ScaledImage& getDragImage() const noexcept { return dragImage; }

    /** The up button (named "Up"); the page tells its presses from the list's. */
    const WexenImageButton& getGoUpButton() const noexcept { return goUpButton; }

    static constexpr juce::uint32 frameColour = 0xFFF47B20;

private:
    bool dragReady = false;
    juce::ScaledImage dragImage;
    WexenImageButton goUpButton;
    juce::TextButton folderButton{ "SELECT SAMPLE FOLDER" };
    juce::Label multiSelectFrame;
    std::function<bool()> isApplicationActive;

    enum Flags
    {
        openMode = juce::FileBrowserComponent::openMode,
        canSelectFiles = juce::FileBrowserComponent::canSelectFiles
    };

    void chooseSampleFolder();
    void goUp();
    void prepareDrag();
    /** Whether a file of the list's selection is among the chosen files. */
    bool selectionHoldsChosenFile() const;

    const int flags = openMode | canSelectFiles;
    const juce::FileFilter* const fileFilter;
    const std::unique_ptr<SampleFolderChooser> chooser;
    BrowserDirectoryFile directoryFile;
    const juce::String dragMark;
    WexenAppLayoutHelper* const layoutHelper;

    juce::File currentRoot;
    juce::File topLevelDirectory;
    bool topLevelDirectorySet = false;
    bool multiSelectMode = false;
    bool wasApplicationActive = true;
    juce::Array<juce::File> chosenFiles;
    juce::SparseSet<int> rememberedRows;
    juce::Point<int> pressPosition, dragPosition;

    juce::TimeSliceThread thread{ "Juce FileBrowser" };
    std::unique_ptr<SampleFolderContents> fileList;
    std::unique_ptr<SampleFileList> display;
    juce::ComboBox currentPathBox{ "path" };
    juce::TextEditor filenameBox;
    juce::ListenerList<juce::FileBrowserListener> listeners;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenFileBrowser)
};
