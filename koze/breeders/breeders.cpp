#include "breeders.h"

#include "koze/dictionary/sessiontables.h"
#include "koze_dict/dictionary.h"
#include "koze_dict/tables/Asist.h"
#include "koze_dict/tables/MESTA.h"
#include "koze_dict/tables/METODE.h"
#include "koze_dict/tables/Ovce.h"
#include "koze_dict/tables/QSpisak.h"
#include "koze_dict/tables/Sluzbe.h"
#include "koze_dict/tables/Trezor.h"
#include "koze_dict/tables/VLASNICI.h"

#include "common/breeders/flockbreederslist.h"

using namespace Qt::StringLiterals;

namespace koze {

namespace {

namespace br = common::breeders;
using Tables = br::FlockBreedersTables<QSpisak, VLASNICI, Asist, MESTA, Trezor, Sluzbe, METODE>;

void nameBreedersTable(data::Session &session)
{
    koze::nameWorkTable(session, names::QspisakName, u"#zzz_spisodg"_s);
}

// The goats' counts: UKIZVOD holds the goats on the extracts, the three
// with-book counts and the "RB" numbers together.
br::FlockBreedersProfile profile()
{
    using br::column;
    using Q = QSpisak::F;
    using O = Ovce::F;
    br::FlockBreedersProfile p;
    p.work = {.table = QString::fromLatin1(QSpisak::def().label), .serial = column(Q::RBR), .owner = column(Q::SH_VLASNIKA),
              .malesWithBook = column(Q::KSAHB), .malesWithoutBook = column(Q::KBEZHB),
              .femalesWithBook = column(Q::JSAHB), .femalesWithoutBook = column(Q::JBEZHB),
              .youngWithBook = column(Q::SSAHB), .youngWithoutBook = column(Q::SBEZHB), .total = column(Q::UKUPNO),
              .withRegister = column(Q::SARB), .onExtracts = column(Q::UKIZVOD), .birthWeight = column(Q::TEZINAR),
              .weaningWeight = column(Q::TEZINAZ), .wool = column(Q::PROSEKVUNAMLEKO)};
    p.animals = {.table = QString::fromLatin1(Ovce::def().label), .owner = column(O::SH_VLASNIKA), .sex = column(O::POL),
                 .breed = column(O::RASA), .herdBook = column(O::HB), .culled = column(O::DATUMIZL),
                 .young = column(O::SILJEZE), .birthWeight = column(O::TEZINAJAG),
                 .weaningWeight = column(O::TEZINAZALUC), .wool = column(O::VUNA)};
    p.owners = {.table = QString::fromLatin1(VLASNICI::def().label), .code = column(VLASNICI::F::SH_VLASNIKA),
                .inactive = column(VLASNICI::F::NEAKTIVAN)};
    p.male = u"M"_s;
    p.registerPrefix = u"RB"_s;
    p.zeroColumns = {column(Q::MASAM), column(Q::MASAZ), column(Q::MASAS), column(Q::UKVUNAMLEKO), column(Q::UKJ),
                     column(Q::BROJJ), column(Q::UK_STRIZENO), column(Q::MMKG), column(Q::PROTKG), column(Q::MMPROC),
                     column(Q::PROTPROC), column(Q::UK_MUZENO)};
    p.extractsCounted = true;
    return p;
}

} // namespace

const br::FlockBreedersSetup &breedersSetup()
{
    static const br::FlockBreedersSetup setup{
        .words = {.females = u"KOZE"_s, .males = u"JARCEVI"_s, .young = u"SILJEZAD"_s, .yield = u"MLEKO"_s,
                  .femalesPrinted = u"KOZE"_s, .malesPrinted = u"JARČEVI"_s, .youngPrinted = u"ŠILJEŽAD"_s,
                  .yieldPrinted = u"Mleko"_s, .xmlRoot = u"spisak_odgajivaca_koze"_s, .xmlFemales = u"koze"_s,
                  .xmlMales = u"jarcevi"_s, .xmlPath = u"c:\\tolvenk\\xml\\spisak_odgajivaca_koze.XML"_s,
                  .wideFiguresWhole = true, .averageWeights = true},
        .source = Tables::source(&nameBreedersTable),
        .profile = profile()};
    return setup;
}

br::FillOutcome fillBreeders(data::Session &session, const QString &breed)
{
    return br::fillFlockBreeders(session, breedersSetup(), breed);
}

void registerBreedersProcedures(ui::ProcedureRegistry &registry)
{
    br::registerFlockBreedersProcedures<Tables>(registry, breedersSetup());
}

} // namespace koze
