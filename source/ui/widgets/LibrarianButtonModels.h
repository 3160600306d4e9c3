#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <type_traits>

/** How the Trumil and WS2 librarians' drag-and-drop buttons differ: one implementation
    (DragDropBankButtonOf, DragDropPresetButtonOf) is configured by one of these rows.

    The buttons never start a drag and never act on a drop themselves. The librarian page names
    every button ("TRUMIL PATCH 4", "LOCAL SEQ BANK 2"), starts each drag from a forwarded mouse
    drag with the pressed component's name as its description, and the drop targets decide by
    those names which drags they take, so that names are the whole contract between the two. */
namespace librarian
{
/** What both twins share. */
struct CommonLook
{
    static constexpr juce::uint32 bankNormal = 0xFF666666, bankHover = 0xFF474747;
    static constexpr juce::uint32 slotNormal = 0xFF373737, slotHover = 0xFF2A2A2A;
    static constexpr juce::uint32 white = 0xFFFFFFFF;
};

/** A drag is handed to the page from this distance from the press point on. */
constexpr int dragHandOffDistance = 31;

/** What a slot name may hold: printable ASCII without " $ % / \ ^ ` and |, at most 16 characters. */
constexpr int maxNameLength = 16;
inline constexpr char allowedNameCharacters[] =
    " !#&'()*+,-.0123456789:;<=>?@ABDCEFGHIJKLMNOPQRSTUVWXYZ[]_abcdefghijklmnopqrstuvwxyz{}~";
static_assert (sizeof (allowedNameCharacters) - 1 == 87);

/** The digits a button name ends in; taken off, what is left is the button's group. */
inline constexpr char groupNumberDigits[] = "1234567890";

struct TrumilModel : CommonLook
{
    static constexpr juce::uint32 accent = 0xFFF47B20, dragOver = 0x40F47B20;
    /** The number of digits slot numbers are padded to is the page's to choose. */
    static constexpr bool fixedNumberDigits = false;
    /** Menu requests name the bank or slot button itself. */
    static constexpr bool menuNamesInnerButton = false;
};

struct Ws2Model : CommonLook
{
    static constexpr juce::uint32 accent = 0xFF1B8CCC, dragOver = 0x401B8CCC;
    /** Slot numbers always show three digits. */
    static constexpr bool fixedNumberDigits = true;
    /** Menu requests name the inner button: the WS2 page tells its banks apart by those. */
    static constexpr bool menuNamesInnerButton = true;
};

/** A button name without its trailing number: "LOCAL PATCH BANK 12" is of group "LOCAL PATCH BANK ". */
juce::String groupOf (const juce::String& buttonName);

/** The name of the component a drag came from; empty when it is gone. */
juce::String sourceNameOf (const juce::DragAndDropTarget::SourceDetails& details);

/** A bank takes whole banks only, and none of its own group. */
bool bankAcceptsDrag (const juce::String& bankName, const juce::String& sourceName);

/** A slot takes slots and banks of other groups, a whole bank only when it is a toolbox slot;
    a slot the page left unnamed takes nothing. */
bool slotAcceptsDrag (const juce::String& slotName, const juce::String& sourceName);

/** The type a menu request names: the button itself, or its inner juce::Button. */
template <typename Model, typename Button>
using MenuSourceOf = std::conditional_t<Model::menuNamesInnerButton, juce::Button, Button>;
} // namespace librarian
