// Koze's tables on each engine: every table with a fixed name created in a
// fresh database and opened again unchanged, the goats in show order with their
// classes kept, the work tables the session's own whatever their names, and the
// goats' and the sheep program's tables on one database: the settings rows,
// letters and contract types shared, the owners and animals apart.

#include "kozeenginetest.h"

#include "families/flock/tests/dictionary/flockbesidesteps.h"
#include "families/flock/tests/dictionary/flockshowordercases.h"

#include "koze_dict/tables/AINC.h"
#include "koze_dict/tables/KTMPX.h"
#include "koze/dictionary/kozetables.h"
#include "koze_dict/tables/PISMA.h"
#include "koze_dict/tables/Paramet.h"

#include "sheep_dict/dictionary.h"
#include "sheep_dict/tables/Ovce.h"
#include "sheep_dict/tables/PISMA.h"
#include "sheep_dict/tables/Paramet.h"
#include "sheep_dict/tables/Ugovori.h"
#include "sheep_dict/tables/VLASNICI.h"

#include "platform/data/connection.h"
#include "platform/data/tableaccess.h"

#include <QtCore/QSet>

using namespace Qt::StringLiterals;

using data::Result;

namespace {

class KozeSchema : public kozetest::EngineTest
{
protected:
    // Every SQL table with a fixed name: the organisation's, the central
    // database's, the registry's and the version tables.
    static QList<const data::TableDef *> sqlTables() { return fixedTables(data::TableKind::Sql); }

    template<class Record> static qint64 count(data::Session &s) { return datatest::countRows<Record>(s); }
};

TEST_P(KozeSchema, CreatesEveryFixedTableAndReopensItUnchanged)
{
    const QList<const data::TableDef *> tables = sqlTables() + fixedTables(data::TableKind::LocalFile);
    // 116 less the 12 second handles, the 20 work tables, the scratch file and the export file.
    EXPECT_EQ(tables.size(), 82);
    const datatest::Catalogue created = expectCreatedAndReopened(tables);
    EXPECT_EQ(created.size(), sqlTables().size());
    EXPECT_EQ(created.value(u"Ovce"_s).size(), 309);
}

// The show order reads an owner's goats by sex descending, then by birth date;
// goats of one owner with one tattoo number are both kept, in the order of their
// identifiers; a fourth show class of three characters is kept whole.
TEST_P(KozeSchema, GoatsComeInShowOrderAndByTattooAndIdentifier)
{
    using koze::Ovce;
    flockdictionarytest::addShowAnimals<Ovce>(*session,
                                              {{"RS4", "12", "M", 80050}, {"RS2", "12", "Ž", 80300},
                                               {"RS1", "12", "M", 80200}, {"RS3", "11", "Ž", 80100}},
                                              [](Ovce &o) { o.MLEKAKG = 640; });
    const auto read = [&](int key) {
        return flockdictionarytest::ownersAnimalsBy<Ovce>(*session, key, [](const Ovce &o) {
            EXPECT_EQ(o.MLEKAKG, 640) << o.ACS.toStdString();
        });
    };
    EXPECT_EQ(read(Ovce::Key::PO_SMOTRI), (QStringList{u"RS3"_s, u"RS2"_s, u"RS4"_s, u"RS1"_s}));
    EXPECT_EQ(read(Ovce::Key::PO_VL_TET), (QStringList{u"RS3"_s, u"RS1"_s, u"RS2"_s, u"RS4"_s}));
    EXPECT_EQ(rows(u"SELECT KL4 FROM %1 WHERE ACS = 'RS1'"_s.arg(session->access<Ovce>().sqlName())), QStringList{u"III"_s});
}

// A work table is a temporary table of the session that names it, whether or
// not the procedure's name carries the temporary mark: a second workstation
// with the same names sees none of the first one's rows.
TEST_P(KozeSchema, WorkTablesAreTheSessionsOwnWhateverTheirNames)
{
    auto other = newSession();
    ASSERT_TRUE(other->connect());
    for (data::Session *s : {session.get(), other.get()}) {
        koze::nameWorkTable(*s, koze::names::AincName, u"zzz_ainc"_s);
        koze::nameWorkTable(*s, koze::names::TsqlvarName, u"zzz_potomstvo"_s);
        koze::nameWorkTable(*s, koze::names::KtmpxName, u"tmpkkk0042.tbl"_s);
    }
    EXPECT_EQ(session->nameOf(koze::AINC::def()), u"#zzz_ainc"_s);
    EXPECT_EQ(session->nameOf(koze::KTMPX::def()), u"#tmpkkk0042.tbl"_s);
    ASSERT_TRUE(datatest::insertRow<koze::AINC>(*session, [](koze::AINC &a) { a.REC_ID = u"RS100"_s; }));
    ASSERT_TRUE(datatest::insertRow<koze::TSQLVAR>(*session, [](koze::TSQLVAR &t) { t.REC_ID = u"RS100"_s; }));
    ASSERT_TRUE(datatest::insertRow<koze::KTMPX>(*session, [](koze::KTMPX &k) { k.ID = u"RS100"_s; }));
    for (data::TableAccess *a : {&other->access<koze::AINC>(), &other->access<koze::TSQLVAR>(),
                                 &other->access<koze::KTMPX>()}) {
        ASSERT_TRUE(a->open());
        qint64 n = -1;
        ASSERT_TRUE(a->count({}, {}, &n));
        EXPECT_EQ(n, 0) << a->sqlName().toStdString();
    }
    EXPECT_EQ(count<koze::AINC>(*session), 1);
    EXPECT_EQ(count<koze::KTMPX>(*session), 1);
    // A name the procedure already marks keeps its mark once.
    koze::nameWorkTable(*session, koze::names::T1Name, u"#zzz_vacs"_s);
    EXPECT_EQ(session->name(koze::names::T1Name), u"#zzz_vacs"_s);
}

INSTANTIATE_TEST_SUITE_P(Engines, KozeSchema, HB_ENGINES);

// Koze and Ovce on one organisation database: the settings rows, letter
// templates and contract types are one table for both; the owners and the
// animals are each program's own.
class KozeBesideOvce : public datatest::BesideTest<kozetest::EngineTest>
{
protected:
    KozeBesideOvce() : BesideTest(sheep::dictionary()) {}

    std::unique_ptr<data::Session> &sheep = beside;   // the sheep program's session
};

TEST_P(KozeBesideOvce, ShareSettingsLettersAndContractsAndKeepTheirOwnersApart)
{
    datatest::insertRow<sheep::Paramet>(*sheep, [](sheep::Paramet &p) {
        p.RB = 2;
        p.PODACI = u"Zadruga"_s;
    });
    datatest::insertRow<sheep::PISMA>(*sheep, [](sheep::PISMA &p) {
        p.NAZIVPISMA = u"Poziv"_s;
        p.TEKST = u"Poštovani,"_s;
    });
    datatest::insertRow<koze::Ugovori>(*session, [](koze::Ugovori &u) {
        u.SH_UGOVORA = u"U1"_s;
        u.NAZIVUGOVORA = u"Kontrola"_s;
    });

    ASSERT_NO_FATAL_FAILURE(flockdictionarytest::expectSettingsRow<koze::Paramet>(*session, 2, u"Zadruga"_s));

    data::TableAccess &letters = session->access<koze::PISMA>();
    ASSERT_TRUE(letters.open());
    session->record<koze::PISMA>().NAZIVPISMA = u"Poziv"_s;
    ASSERT_TRUE(letters.fetch(koze::PISMA::Key::Po_Nazivu));
    EXPECT_EQ(session->record<koze::PISMA>().TEKST, u"Poštovani,"_s);

    data::TableAccess &contracts = sheep->access<sheep::Ugovori>();
    ASSERT_TRUE(contracts.open());
    sheep->record<sheep::Ugovori>().SH_UGOVORA = u"U1"_s;
    ASSERT_TRUE(contracts.fetch(sheep::Ugovori::Key::Po_ShUgovora));
    EXPECT_EQ(sheep->record<sheep::Ugovori>().NAZIVUGOVORA, u"Kontrola"_s);

    // Owner 0001 of the sheep program is no owner of the goats' program, which
    // has an owner 0001 of its own; the same for the animals.
    datatest::insertRow<sheep::VLASNICI>(*sheep, [](sheep::VLASNICI &v) {
        v.SH_VLASNIKA = u"0001"_s;
        v.IME = u"Ovčar"_s;
    });
    datatest::insertRow<sheep::Ovce>(*sheep, [](sheep::Ovce &o) { o.ACS = u"RS1"_s; });
    ASSERT_NO_FATAL_FAILURE(flockdictionarytest::expectOwnersOfItsOwn<koze::VLASNICI>(*session, u"Kozar"_s));
    EXPECT_TRUE(datatest::insertRow<koze::Ovce>(*session, [](koze::Ovce &o) { o.ACS = u"RS1"_s; }));
    sheep->record<sheep::VLASNICI>().SH_VLASNIKA = u"0001"_s;
    ASSERT_TRUE(sheep->access<sheep::VLASNICI>().fetch(sheep::VLASNICI::Key::PO_SHVLASNIKA));
    EXPECT_EQ(sheep->record<sheep::VLASNICI>().IME, u"Ovčar"_s);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM %1"_s.arg(sheep->access<sheep::Ovce>().sqlName())), QStringList{u"1"_s});
}

INSTANTIATE_TEST_SUITE_P(Engines, KozeBesideOvce, HB_ENGINES);

} // namespace
