#pragma once

/** The four file items of the librarian's slot and bank menus ("Export Patch", "Import Patch",
    "Export Patch Bank", "Import Patches"). The page only routes a chosen item, with the place,
    kind, bank and slot of the button whose menu it was, to its onFileAction; what a file item
    does is the patch files' own. */
enum class LibrarianFileAction
{
    exportSlot,
    importSlot,
    exportBank,
    importBank
};
