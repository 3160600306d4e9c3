#pragma once

#include "LibrarianPage.h"

/** The Trumil's librarian page: 8 patch and 4 sequence banks of 16 on the instrument, a toolbox
    of 16 patches and 16 sequences, and the local patch and sequence banks. */
class TrumilPresetSection : public LibrarianPageOf<librarian::TrumilModel>
{
public:
    explicit TrumilPresetSection (const TrumilFamily::PageContext& pageContext);
};
