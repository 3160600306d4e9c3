#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>
#include <optional>

/** The sample page's conversation with the drum machine about its 64 sample slots: the commands
    it sends (delete slots, delete all, optimise, the slot press) and the replies it takes, and the
    texts of every alert the page shows about them.

    A reply is read only once it has proved itself: the maker header with model 102, a command the
    page knows, and the whole length its case reads, ending in F7. Anything else is no reply. */
namespace SampleSlotMessages
{
constexpr int numSlots = 64;
constexpr int slotPressController = 117;
constexpr int allSlots = 0x7f;
/** The optimisation runs over 240 blocks of sample memory; 240 is also a full memory level. */
constexpr int memoryBlocks = 240;

enum class ReplyKind
{
    slotReport, ///< 18
    optimiseProgress, ///< 19 02: block, slot
    optimiseComplete, ///< 19 03
    deleteConfirmed, ///< 1B 02: slot (0x7F all)
    uploadAccepted, ///< 64 02
    uploadReceived, ///< 64 05
    uploadFailed ///< 64 06: reason
};

struct Reply
{
    ReplyKind kind;
    /** The optimisation's block (8 bits: byte 7 * 128 + byte 8), else 0. */
    int block = 0;
    /** The slot of an optimisation step or a delete (0 to 127), else 0. */
    int slot = 0;
    /** An upload failure's reason code. */
    int reason = 0;
};

/** The reply a message is, or nothing for a message that is not a whole reply of the drum
    machine about its sample slots. */
std::optional<Reply> parseReply (const juce::MidiMessage& message);

/** F0 00 21 07 66 1B 01, the slots in the order given, F7. */
juce::MidiMessage deleteSlots (const juce::Array<int>& slots);
/** F0 00 21 07 66 1B 01 7F F7. */
juce::MidiMessage deleteAllSlots();
/** F0 00 21 07 66 19 01 F7. */
juce::MidiMessage optimiseMemory();
/** Control Change 117 with the slot, on channel 1 (the tab puts the instrument's channel in). */
juce::MidiMessage slotPressed (int slot);

//==============================================================================
/** The page's alerts by their ids. */
enum AlertId
{
    insufficientMemory = 0,
    optimisationNeeded = 1,
    optimisationComplete = 2,
    confirmOptimise = 3,
    overwriteSlot = 4,
    clearAllSlots = 5,
    transferError = 6,
    invalidFile = 7,
    overwriteSlots = 8,
    timedOut = 9
};

struct AlertText
{
    AlertId id;
    const char* title;
    const char* message;
    const char* buttons[3];
    /** Only a button closes it, not a click beside it. */
    bool notDismissable;
};

/** Every alert's fixed texts; the two overwrite questions carry slot numbers and a file name
    that the page puts into their messages. */
inline constexpr std::array<AlertText, 10> alerts{ {
    { .id = insufficientMemory, .title = "Insufficient Memory", .message = "There isn't enough free space for this sample.\nYou must delete slots to make space for more samples.", .buttons = { "OK", "", "" }, .notDismissable = false },
    { .id = optimisationNeeded, .title = "Optimisation Needed", .message = "Sample memory optimisation required to upload this sample.\n", .buttons = { "Cancel", "Optimise", "" }, .notDismissable = true },
    { .id = optimisationComplete, .title = "Optimisation Complete!", .message = "The free space on your Rhythm is now optimised.", .buttons = { "OK", "", "" }, .notDismissable = true },
    { .id = confirmOptimise, .title = "Sample Memory Optimise", .message = "This will optimise the free space in Rhythm's sample memory.\nOperation may take around 1 minute.", .buttons = { "Cancel", "OK", "" }, .notDismissable = true },
    { .id = overwriteSlot, .title = "Overwrite Slot", .message = "", .buttons = { "No", "Yes", "Yes To All" }, .notDismissable = true },
    { .id = clearAllSlots, .title = "Clear All Slots", .message = "Are you sure you want to clear all 64 sample slots?\nSample data will be permanently deleted.", .buttons = { "Cancel", "OK", "" }, .notDismissable = true },
    { .id = transferError, .title = "Transfer Error", .message = "Mismatch between file size sent, and received.\n", .buttons = { "OK", "", "" }, .notDismissable = true },
    { .id = invalidFile, .title = "Invalid File", .message = "One or more files are not suitable for upload, please try again.", .buttons = { "OK", "", "" }, .notDismissable = false },
    { .id = overwriteSlots, .title = "Overwrite Slots", .message = "", .buttons = { "Cancel", "OK", "" }, .notDismissable = true },
    { .id = timedOut, .title = "Sample Slots", .message = "Operation timed out", .buttons = { "OK", "", "" }, .notDismissable = false },
} };

const AlertText& alertFor (AlertId id) noexcept;

/** "Are you sure you want to overwrite slot 12 with\n"kick.wav" ?" (slot as the user counts). */
juce::String overwriteSlotMessage (int slotNumber, const juce::String& fileName);
/** "This will overwrite slots:\n3 - 5\n Do you wish to continue?" */
juce::String overwriteSlotsMessage (int firstSlotNumber, int lastSlotNumber);
} // namespace SampleSlotMessages
