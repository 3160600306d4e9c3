#pragma once

/** The four file items of the librarian's slot and bank menus. */
enum class LibrarianFileAction
{
    exportSlot,
    importSlot,
    exportBank,
    importBank
};
