/*
 * Hands the Trumil's librarian to the shared page base, which runs the page.
 */
#include "TrumilPresetSection.h"

TrumilPresetSection::TrumilPresetSection (const TrumilFamily::PageContext& pageContext)
    : LibrarianPageOf (pageContext, TrumilFamily::trumilLibrarian())
{
}
