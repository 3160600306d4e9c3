/*
 * Hands the WS2's librarian to the shared page base, which runs the page.
 */
#include "WexenSynth2PresetSection.h"

WexenSynth2PresetSection::WexenSynth2PresetSection (const TrumilFamily::PageContext& pageContext)
    : LibrarianPageOf (pageContext, TrumilFamily::ws2Librarian())
{
}
