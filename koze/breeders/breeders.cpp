/*
 * Declares the goats' breeders list as data for the engine shared with other flocks: words, tables
 * and profile are gathered in one setup, and both the fill and the procedures' registration hand
 * that setup on. The work table's name is supplied by a callback given to the table source, so it
 * is set for whichever session the engine passes.
 */
#include "breeders.h"

#include "koze/dictionary/sessiontables.h"
#include "koze_dict/dictionary.h"
#include "koze/dictionary/kozetables.h"

#include "families/flock/breeders/flockbreederslist.h"

using namespace Qt::StringLiterals;

namespace koze {

namespace {

namespace br = common::breeders;
using Tables = flock::breeders::FlockBreedersTables<QSpisak, VLASNICI, Asist, MESTA, Trezor, Sluzbe, METODE>;

void nameBreedersTable(data::Session &session)
{
    koze::nameWorkTable(session, names::QspisakName, u"#zzz_spisodg"_s);
}

// The goats' counts: UKIZVOD holds the goats on the extracts, the three
// with-book counts and the "RB" numbers together.
br::FlockBreedersProfile breedersProfile()
{
    br::FlockBreedersProfile p = flock::breeders::flockBreedersProfileOf<QSpisak, Ovce, VLASNICI>();
    p.extractsCounted = true;
    return p;
}

} // namespace

const br::FlockBreedersSetup &breedersSetup()
{
    // Built on the first call and kept until the program ends, so the references handed out stay
    // valid and each caller sees the same setup.
    static const br::FlockBreedersSetup setup{
        .words = {.females = u"KOZE"_s, .males = u"JARCEVI"_s, .young = u"SILJEZAD"_s, .yield = u"MLEKO"_s,
                  .femalesPrinted = u"KOZE"_s, .malesPrinted = u"JARČEVI"_s, .youngPrinted = u"ŠILJEŽAD"_s,
                  .yieldPrinted = u"Mleko"_s, .xmlRoot = u"spisak_odgajivaca_koze"_s, .xmlFemales = u"koze"_s,
                  .xmlMales = u"jarcevi"_s, .xmlPath = u"c:\\tolvenk\\xml\\spisak_odgajivaca_koze.XML"_s,
                  .wideFiguresWhole = true, .averageWeights = true, .ownerCodeNumbers = true},
        .source = Tables::source(&nameBreedersTable),
        .profile = breedersProfile()};
    return setup;
}

br::FillOutcome fillBreeders(data::Session &session, const QString &breed)
{
    return br::fillFlockBreeders(session, breedersSetup(), breed);
}

void registerBreedersProcedures(ui::ProcedureRegistry &registry)
{
    flock::breeders::registerFlockBreedersProcedures<Tables>(registry, breedersSetup());
}

} // namespace koze
