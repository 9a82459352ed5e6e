/*
 * Binds Koze's tables to the roles the shared extract code works with. One struct of aliases is
 * given to two templates, which build the extract profile and the table set; each result is a
 * static made on the first call and then returned by reference.
 */
#include "extractprofile.h"

#include "families/flock/extracts/flockprofile.h"

#include "koze_dict/tables/EIZVODO.h"
#include "koze_dict/tables/HIDOVI.h"
#include "koze_dict/tables/IZVNAL.h"
#include "koze_dict/tables/IZVODI_OVERENI.h"
#include "koze_dict/tables/IZVSTAV.h"
#include "koze_dict/tables/MESTA.h"
#include "koze_dict/tables/PJAG.h"
#include "koze_dict/tables/Rase.h"
#include "koze_dict/tables/Ovce.h"
#include "koze_dict/tables/Sluzbe.h"
#include "koze_dict/tables/VLASNICI.h"

namespace koze::extracts {

namespace {

// The goat register keeps the flock's layout under Koze's own tables (K_OVCE,
// K_IZVNAL, K_IZVSTAV, K_IZVODI_OVERENI and the central EIZVODO_K).
struct GoatTables
{
    using Animals = Ovce;
    using Births = PJAG;
    using Breeds = Rase;
    using Owners = VLASNICI;
    using Places = MESTA;
    using Offices = Sluzbe;
    using Holdings = HIDOVI;
    using OrderHead = IZVNAL;
    using OrderLines = IZVSTAV;
    using Sent = EIZVODO;
    using Certified = IZVODI_OVERENI;
};

} // namespace

// The template finds the tables by the alias names in GoatTables, so those names must stay as they
// are even if a table behind one changes.
const common::extracts::ExtractProfile &extractProfile()
{
    static const common::extracts::ExtractProfile profile =
        common::extracts::flockExtractProfile<GoatTables>(QStringLiteral("M"));
    return profile;
}

// Built apart from the profile but from the same aliases and the same "M"; change these in both
// functions together.
const common::extracts::FlockExtractTables &flockTables()
{
    static const common::extracts::FlockExtractTables tables =
        common::extracts::flockExtractTables<GoatTables>(QStringLiteral("M"));
    return tables;
}

} // namespace koze::extracts
