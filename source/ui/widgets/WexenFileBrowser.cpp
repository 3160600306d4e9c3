/*
 * Shows one folder at a time in a list filled on a background thread, and turns presses on that
 * list into chosen files, folder changes, a multi-select mode or a prepared drag. Once the browser
 * is built, folder changes go through setRoot, which updates the list, the path box and the up
 * button and then tells the listeners. A selection change rebuilds chosenFiles, which the drag
 * description is later made from. The mouse handlers mostly record positions and start or stop
 * timers; timerCallback decides whether a press has become a drag or a long press. Rows selected
 * at the last release stay in rememberedRows, so that a multi-select drag can restore them.
 */
#include "ui/widgets/WexenFileBrowser.h"

#include "core/AppPaths.h"
#include "core/DeviceLog.h"
#include "ui/shell/ControlName.h"
#include "ui/shell/EmbeddedResources.h"
#include "ui/shell/WexenAppLayoutHelper.h"

#include <atomic>

namespace
{
juce::Image upArrowPicture() { return embeddedImage ("upArrow_png"); }

/** Each browser marks its drags with its own number, so a drop can tell its drags apart from
    another browser's (another plug-in instance's page) and from any other drag. */
juce::String nextDragMark()
{
    static std::atomic<int> browsers{ 0 };
    // The atomic increment gives browsers created at the same moment different numbers; the first
    // one gets "WexenFileBrowser drag 1".
    return "WexenFileBrowser drag " + juce::String (++browsers);
}

/** Whether the folder is the chosen folder or lies inside it, by the folders themselves rather
    than their texts ("Samples Old" is not inside "Samples"). */
bool isWithin (const juce::File& folder, const juce::File& top)
{
    // An empty top contains nothing, so without a usable top folder the answer is false for
    // whatever folder is asked about.
    return top != juce::File() && (folder == top || folder.isAChildOf (top));
}
} // namespace

WexenFileBrowser::WexenFileBrowser (const juce::FileFilter* filter, std::unique_ptr<SampleFolderChooser> folderChooser,
                                    const juce::File& directoryFileLocation)
    : juce::FileFilter ({}),
      goUpButton (upArrowPicture()),
      isApplicationActive ([] { return juce::Process::isForegroundProcess(); }),
      fileFilter (filter),
      chooser (std::move (folderChooser)),
      directoryFile (directoryFileLocation),
      dragMark (nextDragMark()),
      layoutHelper (WexenAppLayoutHelper::getInstance()),
      currentRoot (juce::File::getSpecialLocation (juce::File::userHomeDirectory))
{
    // The display is built on the contents list, so the list must exist first; the destructor
    // takes the two down in the reverse order.
    fileList = std::make_unique<SampleFolderContents> (this, thread);
    fileList->setDirectory (currentRoot);

    display = std::make_unique<SampleFileList> (*fileList, thread);
    display->setOutlineThickness (1);
    display->setRowHeight (rowHeight);
    display->setMultipleSelectionEnabled (true);
    display->setRowSelectedOnMouseDown (false);
    display->addListener (this);
    // The true also brings in events from the components nested in the list, such as its rows and
    // scroll bar. That is why mouseDown has to sort out where a press landed and convert its
    // position.
    display->addMouseListener (this, true);
    addAndMakeVisible (*display);

    // The framework's path and file-name boxes stay without a size: the folder button and the
    // chosen files stand for them. The name box is not for typing into.
    addAndMakeVisible (currentPathBox);
    currentPathBox.addListener (this);
    addAndMakeVisible (filenameBox);
    filenameBox.setMultiLine (false);
    filenameBox.setReadOnly (true);
    filenameBox.addListener (this);

    goUpButton.setImageInset (5.0f);
    goUpButton.setTooltip ("Go up to parent directory");
    ControlName::give (goUpButton, "Up");
    goUpButton.addListener (this);
    addAndMakeVisible (goUpButton);

    folderButton.setComponentID ("Folder");
    folderButton.addListener (this);
    addAndMakeVisible (folderButton);

    multiSelectFrame.setColour (juce::Label::outlineColourId, juce::Colour (frameColour));
    multiSelectFrame.setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);
    // The frame lies over the whole list, so it has to let clicks through to the rows.
    multiSelectFrame.setInterceptsMouseClicks (false, false);
    addChildComponent (multiSelectFrame);

    // The folder equals currentRoot here, so this only fills the path box and sets the up button;
    // nothing is logged, stored or sent to listeners.
    setRoot (currentRoot);

    // Without a directory file the home folder shows and no folder is chosen yet.
    if (const auto folders = directoryFile.read())
    {
        // A directory file that can be read counts as a chosen folder even when its top folder
        // entry is empty. In that case isWithin refuses each parent, and the up button leaves the
        // shown folder as it is.
        topLevelDirectorySet = true;
        topLevelDirectory = folders->topLevelDir.isNotEmpty() ? juce::File (folders->topLevelDir) : juce::File();
        setRoot (folders->lastUsedDir.isNotEmpty() ? juce::File (folders->lastUsedDir) : juce::File());
    }

    thread.startThread (juce::Thread::Priority::low);
    startTimer (refreshTimer, refreshIntervalMs);
}

WexenFileBrowser::~WexenFileBrowser()
{
    // The timers stop first because their callbacks use the display and the contents list. The
    // display goes before the contents it was built on, and the thread is stopped, with up to 10
    // seconds to finish, once both objects that were given it are gone.
    stopTimer (refreshTimer);
    stopTimer (dragWatchTimer);
    stopTimer (longPressTimer);
    display->removeMouseListener (this);
    display->removeListener (this);
    display.reset();
    fileList.reset();
    thread.stopThread (10000);
}

juce::File WexenFileBrowser::defaultDirectoryFile() { return getAppSupportFile (".rhythmFileBrowserDirectory.xml"); }

void WexenFileBrowser::addListener (juce::FileBrowserListener* listener) { listeners.add (listener); }

void WexenFileBrowser::removeListener (juce::FileBrowserListener* listener) { listeners.remove (listener); }

//==============================================================================
void WexenFileBrowser::setRoot (const juce::File& folder)
{
    // Must be worked out before currentRoot is overwritten, because the notification at the end
    // depends on it as well.
    const bool changed = folder != currentRoot;

    if (changed)
    {
        logLine (folder.getFullPathName());
        display->scrollToTop();
        directoryFile.rememberShownFolder (folder.getFullPathName());
    }

    currentRoot = folder;
    fileList->setDirectory (currentRoot);

    auto rootName = currentRoot.getFullPathName();
    if (rootName.isEmpty())
        rootName = juce::File::getSeparatorString();
    currentPathBox.setText (rootName, juce::dontSendNotification);

    const auto parent = currentRoot.getParentDirectory();
    // At a file-system root getParentDirectory returns the root itself, so the second test
    // switches the button off there. The button's state ignores the chosen top folder; goUp
    // applies that limit.
    goUpButton.setEnabled (parent.isDirectory() && parent != currentRoot);

    if (changed)
    {
        // Listeners are called last, when the list, path box and button already match the new
        // folder. The checker ends the round if a listener deletes the browser.
        const juce::Component::BailOutChecker checker (this);
        listeners.callChecked (checker, [this] (juce::FileBrowserListener& l) { l.browserRootChanged (currentRoot); });
    }
}

void WexenFileBrowser::refresh() { fileList->refresh(); }

bool WexenFileBrowser::isStillLoading() const { return fileList->isStillLoading(); }

void WexenFileBrowser::clearChosenFiles()
{
    // Emptied by hand because selectionChanged keeps the old choice when no suitable file is
    // selected, so deselecting the rows alone would leave it in place.
    chosenFiles.clear();
    display->deselectAllFiles();
}

void WexenFileBrowser::getRoots (juce::StringArray& rootNames, juce::StringArray& rootPaths)
{
    const std::pair<const char*, juce::File::SpecialLocationType> places[] = {
        { "Home folder", juce::File::userHomeDirectory },
        { "Documents", juce::File::userDocumentsDirectory },
        { "Music", juce::File::userMusicDirectory },
        { "Pictures", juce::File::userPicturesDirectory },
        { "Desktop", juce::File::userDesktopDirectory },
    };
    for (const auto& [name, location] : places)
    {
        rootNames.add (name);
        rootPaths.add (juce::File::getSpecialLocation (location).getFullPathName());
    }

    // Each step adds one entry to both arrays, the separator included, so an index means the same
    // place in both.
    rootNames.add ({});
    rootPaths.add ({});

    juce::Array<juce::File> roots;
    juce::File::findFileSystemRoots (roots);
    for (const auto& root : roots)
    {
        rootNames.add (root.getFullPathName());
        rootPaths.add (root.getFullPathName());
    }
}

juce::String WexenFileBrowser::getActionVerb() const
{
    // The flags are fixed at open mode with file selection, so the answer here is "Open".
    const bool saveMode = (flags & juce::FileBrowserComponent::saveMode) != 0;
    const bool directories = (flags & juce::FileBrowserComponent::canSelectDirectories) != 0;
    return saveMode ? (directories ? "Choose" : "Save") : "Open";
}

//==============================================================================
void WexenFileBrowser::buttonClicked (juce::Button* button)
{
    if (button == &goUpButton)
        goUp();
    else if (button == &folderButton)
        chooseSampleFolder();
}

void WexenFileBrowser::goUp()
{
    if (! topLevelDirectorySet)
        return;

    const auto parent = currentRoot.getParentDirectory();
    // The top folder itself is allowed. With "Samples" as top and "Samples/Kicks" shown, one step
    // up shows "Samples"; a second step would leave it and is refused.
    if (isWithin (parent, topLevelDirectory))
    {
        clearChosenFiles();
        setRoot (parent);
    }
    // Remembered rows are positions in a listing and mean nothing in another folder, so they must
    // not survive a folder change.
    rememberedRows.clear();
}

void WexenFileBrowser::chooseSampleFolder()
{
    if (chooser == nullptr)
        return;

    // The safe pointer becomes null if the browser is deleted before the answer arrives, so the
    // callback must test it before touching a member.
    chooser->chooseFolder (this, [safe = juce::Component::SafePointer<WexenFileBrowser> (this)] (const juce::File& folder) {
        if (safe == nullptr)
            return;

        // An empty answer or a folder that no longer exists leaves both the top folder and the
        // shown folder unchanged; the list is rescanned in either case.
        if (folder.getFullPathName().isNotEmpty() && folder.exists())
        {
            safe->topLevelDirectory = folder;
            safe->topLevelDirectorySet = true;
            safe->setRoot (folder);
            safe->directoryFile.rememberChosenFolder (folder.getFullPathName());
        }
        safe->refresh();
    });
    refresh();
}

//==============================================================================
void WexenFileBrowser::textEditorTextChanged (juce::TextEditor&)
{
    const juce::Component::BailOutChecker checker (this);
    listeners.callChecked (checker, [] (juce::FileBrowserListener& l) { l.selectionChanged(); });
}

void WexenFileBrowser::textEditorReturnKeyPressed (juce::TextEditor&)
{
    // Return acts like a double click on the first chosen file, and does nothing while no file is
    // chosen.
    if (! chosenFiles.isEmpty())
        fileDoubleClicked (chosenFiles.getFirst());
}

void WexenFileBrowser::textEditorFocusLost (juce::TextEditor&) { selectionChanged(); }

void WexenFileBrowser::selectionChanged()
{
    juce::StringArray newFilenames;
    bool resetChosenFiles = true;

    for (int i = 0; i < display->getNumSelectedFiles(); ++i)
    {
        const auto f = display->getSelectedFile (i);
        if (! f.isDirectory() && f.exists() && isFileSuitable (f))
        {
            // The old choice is dropped only when the first suitable file turns up. With kick.wav
            // chosen, selecting just a folder keeps kick.wav; selecting that folder and a suitable
            // snare.wav leaves snare.wav alone.
            if (resetChosenFiles)
            {
                chosenFiles.clear();
                resetChosenFiles = false;
            }
            chosenFiles.add (f);
            newFilenames.add (f.getRelativePathFrom (currentRoot));
        }
    }

    // Set without a change message, so textEditorTextChanged does not run and listeners hear of
    // the selection once, from the call below.
    if (newFilenames.size() > 0)
        filenameBox.setText (newFilenames.joinIntoString (", "), false);

    const juce::Component::BailOutChecker checker (this);
    listeners.callChecked (checker, [] (juce::FileBrowserListener& l) { l.selectionChanged(); });
}

void WexenFileBrowser::fileClicked (const juce::File& file, const juce::MouseEvent& event)
{
    const juce::Component::BailOutChecker checker (this);
    listeners.callChecked (checker, [&] (juce::FileBrowserListener& l) { l.fileClicked (file, event); });
}

void WexenFileBrowser::fileDoubleClicked (const juce::File& file)
{
    // Opening a folder is not passed on as a double click; listeners learn of it through
    // browserRootChanged, which setRoot sends. The chosen files are kept.
    if (file.isDirectory())
    {
        setRoot (file);
        rememberedRows.clear();
        return;
    }

    const juce::Component::BailOutChecker checker (this);
    listeners.callChecked (checker, [&] (juce::FileBrowserListener& l) { l.fileDoubleClicked (file); });
}

void WexenFileBrowser::browserRootChanged (const juce::File&) { rememberedRows.clear(); }

bool WexenFileBrowser::isFileSuitable (const juce::File& file) const
{
    // The browser passes itself to the contents list as the filter, and getDraggedFiles asks here
    // too, so a file meets the same rule when listed and when dropped. A null fileFilter admits
    // each file.
    return (flags & canSelectFiles) != 0 && (fileFilter == nullptr || fileFilter->isFileSuitable (file));
}

//==============================================================================
void WexenFileBrowser::setMultiSelectMode (bool on)
{
    rememberedRows.clear();
    multiSelectMode = on;
    display->setClickingTogglesRowSelection (on);
    // Timers repeat until stopped. Without this, a press held for 3 seconds would switch the mode
    // on and then off again.
    stopTimer (longPressTimer);
    multiSelectFrame.setVisible (on);

    // The chosen files follow the list's rows, so the first of them is the first selected file.
    if (! on && chosenFiles.size() >= 2)
        display->setSelectedFile (chosenFiles.getFirst());
}

void WexenFileBrowser::timerCallback (int timerID)
{
    switch (timerID)
    {
        case refreshTimer:
        {
            const bool active = isApplicationActive != nullptr && isApplicationActive();
            // Only the change from inactive to active rescans. wasApplicationActive starts as
            // true, so an application already in front at the first tick causes no extra scan.
            if (active != wasApplicationActive)
            {
                wasApplicationActive = active;
                if (active)
                    refresh();
            }
            break;
        }
        case dragWatchTimer:
            // Each axis is measured by itself: 30 pixels right and 30 down is still a press, while
            // 31 in either direction is a drag. prepareDrag stops this timer, so one press
            // prepares at most one drag.
            if (std::abs (dragPosition.x - pressPosition.x) > dragDistance || std::abs (dragPosition.y - pressPosition.y) > dragDistance)
                prepareDrag();
            break;
        case longPressTimer:
            setMultiSelectMode (! multiSelectMode);
            break;
        default: break;
    }
}

void WexenFileBrowser::prepareDrag()
{
    juce::SparseSet<int> rows;
    if (multiSelectMode && ! rememberedRows.isEmpty())
    {
        // The press itself toggled the row under it; the drag carries the selection the user
        // had made before it.
        rows = rememberedRows;
        // Sent with a notification so that chosenFiles can follow the restored rows before
        // selectionHoldsChosenFile and the drag description read it.
        display->setSelectedRows (rows, juce::sendNotification);
    }
    else
    {
        rows = display->getSelectedRows();
    }

    int x = 0, y = 0;
    dragImage = display->createSnapshotOfRows (rows, x, y);
    dragReady = selectionHoldsChosenFile();
    // From here on the press is a drag: it must neither take a second picture nor go on to toggle
    // the multi-select mode.
    stopTimer (dragWatchTimer);
    stopTimer (longPressTimer);
}

bool WexenFileBrowser::selectionHoldsChosenFile() const
{
    // A selection of folders alone keeps the files chosen before it, which are not what the
    // user pressed on.
    for (int i = 0; i < display->getNumSelectedFiles(); ++i)
        if (chosenFiles.contains (display->getSelectedFile (i)))
            return true;
    return false;
}

juce::String WexenFileBrowser::createDragDescription() const
{
    juce::StringArray lines (dragMark);
    for (const auto& f : chosenFiles)
        lines.add (f.getFullPathName());
    return lines.joinIntoString ("\n");
}

juce::Array<juce::File> WexenFileBrowser::getDraggedFiles (const juce::String& dragDescription) const
{
    const auto lines = juce::StringArray::fromLines (dragDescription);
    juce::Array<juce::File> files;
    // The first line must equal this browser's mark exactly, and a mark without any path after it
    // names no files.
    if (lines.size() < 2 || lines[0] != dragMark)
        return files;

    // Lines are judged one by one, so a file deleted since the drag began, a folder or a relative
    // path is left out while the remaining files are still returned.
    for (int i = 1; i < lines.size(); ++i)
        if (juce::File::isAbsolutePath (lines[i]))
            if (const juce::File f (lines[i]); f.existsAsFile() && isFileSuitable (f))
                files.add (f);
    return files;
}

//==============================================================================
void WexenFileBrowser::mouseDown (const juce::MouseEvent& event)
{
    auto* pressed = event.eventComponent;
    // Scrolling must not start a drag or a long press, so presses on the scroll bar or its parts
    // end here. Presses outside the list are ignored as well.
    auto& scrollBar = display->getVerticalScrollBar();
    if (pressed == nullptr || pressed == &scrollBar || scrollBar.isParentOf (pressed))
        return;
    if (pressed != display.get() && ! display->isParentOf (pressed))
        return;

    // The event's position is relative to whichever nested component was pressed, while the row
    // lookup needs list coordinates.
    const auto inList = event.getEventRelativeTo (display.get()).getPosition();
    if (display->getRowContainingPosition (inList.x, inList.y) < 0)
    {
        // A press beside the rows lets go of the choice.
        rememberedRows.clear();
        chosenFiles.clear();
        display->deselectAllRows();
        stopTimer (dragWatchTimer);
        // A long press beside the rows can still toggle the multi-select mode, but no drag is
        // watched for since there is no row to carry.
        startTimer (longPressTimer, longPressMs);
        return;
    }

    startTimer (dragWatchTimer, dragWatchIntervalMs);
    // Both points start equal, so the distance is 0 until mouseDrag moves one of them; a position
    // left from an earlier press would otherwise look like a drag. Screen coordinates keep the two
    // comparable when the list scrolls.
    pressPosition = dragPosition = event.getScreenPosition();
    startTimer (longPressTimer, longPressMs);
}

// Only records the position; the watch timer compares it every 50 ms, so a quick move released
// before the next tick prepares no drag.
void WexenFileBrowser::mouseDrag (const juce::MouseEvent& event) { dragPosition = event.getScreenPosition(); }

void WexenFileBrowser::mouseUp (const juce::MouseEvent&)
{
    dragReady = false;
    stopTimer (dragWatchTimer);
    stopTimer (longPressTimer);
    // Kept for the next press, when it stands for the selection made before that press.
    rememberedRows = display->getSelectedRows();
}

void WexenFileBrowser::resized()
{
    const int w = getWidth(), h = getHeight();
    // A browser 400 wide and 550 high gets a 50-pixel button row, or 110 in the compact layout,
    // with the list filling the rest. The up button is 50 wide, and the folder button takes the
    // remaining 350, so rounding leaves no gap.
    const int t = juce::jmin (layoutHelper->compactLayout ? h / 5 : h / 11, h);

    goUpButton.setBounds (0, 0, w / 8, t);
    folderButton.setBounds (w / 8, 0, w - w / 8, t);
    display->setBounds (0, t, w, h - t);
    multiSelectFrame.setBounds (display->getBounds());
}
