#pragma once

#include "LibrarianPage.h"

/** The WS2's librarian page: 8 banks of 8 patches on the instrument, a toolbox of 8 patches and
    the local patch banks. */
class WexenSynth2PresetSection : public LibrarianPageOf<librarian::Ws2Model>
{
public:
    explicit WexenSynth2PresetSection (const TrumilFamily::PageContext& pageContext);
};
