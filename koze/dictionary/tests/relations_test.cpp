// The goats' relation rules on each engine: an owner's code change carried into
// the goats and their kiddings, or refused with nothing changed while the owner
// has invoices, postings or commission records; an owner with goats kept; a
// goat kept while a kidding, lactation or test day names it, while its yearly
// production rows neither keep it nor go without it; the lookups' error texts.

#include "kozeenginetest.h"

#include "koze_dict/tables/AOVCE.h"
#include "koze_dict/tables/FAKTURE.h"
#include "koze_dict/tables/FPROMENE.h"
#include "koze_dict/tables/KMLEKO.h"
#include "koze_dict/tables/KPROIZ.h"
#include "koze_dict/tables/KZAPO_N.h"
#include "koze_dict/tables/KZAPO_N_NS.h"
#include "koze_dict/tables/OPROIZ.h"
#include "koze_dict/tables/Ovce.h"
#include "koze_dict/tables/PJAG.h"
#include "koze_dict/tables/VLASNICI.h"

#include "platform/data/tableaccess.h"
#include "platform/data/tablerelations.h"

#include <functional>

using namespace Qt::StringLiterals;

using data::Result;

namespace {

// A kid of `dam` by `sire`, in `owner`'s herd.
void insertKid(data::Session &s, const QString &recno, const QString &owner, const QString &dam,
               const QString &sire = QString())
{
    datatest::insertRow<koze::PJAG>(s, [&](koze::PJAG &p) {
        p.RECNO = recno;
        p.SH_VLASNIKA = owner;
        p.IDM = dam;
        p.IDO = sire;
        p.DATUM = 80100;
    });
}

void insertProduction(data::Session &s, const QString &acs)
{
    datatest::insertRow<koze::OPROIZ>(s, [&](koze::OPROIZ &p) {
        p.ACS = acs;
        p.GODINA = 2026;
    });
}

class KozeRelations : public kozetest::EngineTest
{
protected:
    template<class Record>
    qint64 rows(int field, const QString &value)
    {
        return datatest::countRows<Record>(*session, {field}, {value});
    }

    void addOwner(const QString &code) { datatest::addOwner<koze::VLASNICI>(*session, code); }

    void addGoat(const QString &acs, const QString &owner = QString())
    {
        datatest::addTattooed<koze::Ovce>(*session, acs, owner);
    }

    bool readOwner(const QString &code)
    {
        return datatest::fetchRow<koze::VLASNICI>(*session, koze::VLASNICI::Key::PO_SHVLASNIKA,
                                                 [&](auto &v) { v.SH_VLASNIKA = code; });
    }

    template<class Record>
    bool readGoat(const QString &acs)
    {
        return datatest::fetchRow<Record>(*session, Record::Key::PO_ACS, [&](Record &r) { r.ACS = acs; });
    }

    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(session->relations<koze::VLASNICI>().open());
        ASSERT_TRUE(session->relations<koze::Ovce>().open());
        ASSERT_TRUE(session->relations<koze::AOVCE>().open());
        ASSERT_TRUE(session->relations<koze::OPROIZ>().open());
    }
};

TEST_P(KozeRelations, OwnerCodeChangeIsCarriedIntoTheGoatsAndTheirKiddings)
{
    addOwner(u"0001"_s);
    addGoat(u"RS1001"_s, u"0001"_s);
    addGoat(u"RS1002"_s, u"0001"_s);
    addGoat(u"RS2001"_s, u"0002"_s);
    insertKid(*session, u"J1"_s, u"0001"_s, u"RS1001"_s);

    ASSERT_TRUE(readOwner(u"0001"_s));
    session->record<koze::VLASNICI>().SH_VLASNIKA = u"0009"_s;
    const Result changed = session->relations<koze::VLASNICI>().update();
    ASSERT_TRUE(changed) << changed.text().toStdString();

    EXPECT_EQ(rows<koze::Ovce>(koze::Ovce::Field::SH_VLASNIKA, u"0009"_s), 2);
    EXPECT_EQ(rows<koze::Ovce>(koze::Ovce::Field::SH_VLASNIKA, u"0001"_s), 0);
    EXPECT_EQ(rows<koze::Ovce>(koze::Ovce::Field::SH_VLASNIKA, u"0002"_s), 1);
    EXPECT_EQ(rows<koze::PJAG>(koze::PJAG::Field::SH_VLASNIKA, u"0009"_s), 1);

    // An owner whose goats are on record stays.
    ASSERT_TRUE(readOwner(u"0009"_s));
    const Result removed = session->relations<koze::VLASNICI>().remove();
    EXPECT_EQ(removed.code(), data::RelationDeleteRefused);
    EXPECT_EQ(removed.error().message().title, u"Referential Integrity Delete Error"_s);
    EXPECT_TRUE(removed.error().message().text.contains(u"Ovce"_s)) << removed.text().toStdString();
    EXPECT_EQ(rows<koze::VLASNICI>(koze::VLASNICI::Field::SH_VLASNIKA, u"0009"_s), 1);

    // One with nothing on record goes.
    addOwner(u"0099"_s);
    ASSERT_TRUE(readOwner(u"0099"_s));
    EXPECT_TRUE(session->relations<koze::VLASNICI>().remove());
}

// What keeps an owner's code, written for owner `code`.
struct OwnerRecord
{
    const char *table;       // as the refusal names it
    std::function<void(data::Session &, const QString &code)> add;
};

TEST_P(KozeRelations, OwnerWithInvoicesPostingsOrCommissionRecordsKeepsItsCodeEverywhere)
{
    const QList<OwnerRecord> records{
        {"FAKTURE",
         [](data::Session &s, const QString &c) {
             datatest::insertRow<koze::FAKTURE>(s, [&](koze::FAKTURE &f) {
                 f.BROJ = c.toInt();
                 f.SH_VLASNIKA = c;
             });
         }},
        {"FPROMENE",
         [](data::Session &s, const QString &c) {
             datatest::insertRow<koze::FPROMENE>(s, [&](koze::FPROMENE &f) {
                 f.NALOG = u"N1"_s;
                 f.SH_VLASNIKA = c;
                 f.RECNO = c;
             });
         }},
        {"KZAPO_N_NS",
         [](data::Session &s, const QString &c) {
             datatest::insertRow<koze::KZAPO_N_NS>(s, [&](koze::KZAPO_N_NS &k) {
                 k.GODINA = 2026;
                 k.SH_VLASNIKA = c;
             });
         }},
        {"KZAPO_N",
         [](data::Session &s, const QString &c) {
             datatest::insertRow<koze::KZAPO_N>(s, [&](koze::KZAPO_N &k) {
                 k.GODINA = 2001;
                 k.SH_VLASNIKA = c;
             });
         }},
    };
    int n = 11;
    for (const OwnerRecord &record : records) {
        SCOPED_TRACE(record.table);
        const QString code = u"00"_s + QString::number(n);
        const QString goat = u"RS"_s + QString::number(n++);
        addOwner(code);
        addGoat(goat, code);
        insertKid(*session, goat, code, goat);
        record.add(*session, code);

        ASSERT_TRUE(readOwner(code));
        session->record<koze::VLASNICI>().SH_VLASNIKA = u"0999"_s;
        const Result changed = session->relations<koze::VLASNICI>().update();
        ASSERT_EQ(changed.code(), data::RelationUpdateRefused);
        EXPECT_EQ(changed.error().message().title, u"Referential Integrity Update Error"_s);
        EXPECT_TRUE(changed.error().message().text.contains(QString::fromLatin1(record.table)))
            << changed.text().toStdString();
        EXPECT_EQ(session->record<koze::VLASNICI>().SH_VLASNIKA, code);
        // The cascade into the goats and the kidding went back with the refusal.
        EXPECT_EQ(rows<koze::VLASNICI>(koze::VLASNICI::Field::SH_VLASNIKA, u"0999"_s), 0);
        EXPECT_EQ(rows<koze::Ovce>(koze::Ovce::Field::SH_VLASNIKA, code), 1);
        EXPECT_EQ(rows<koze::PJAG>(koze::PJAG::Field::SH_VLASNIKA, code), 1);
        EXPECT_EQ(rows<koze::Ovce>(koze::Ovce::Field::SH_VLASNIKA, u"0999"_s), 0);
        EXPECT_EQ(rows<koze::PJAG>(koze::PJAG::Field::SH_VLASNIKA, u"0999"_s), 0);
    }
}

TEST_P(KozeRelations, GoatThatAKiddingLactationOrTestDayNamesIsKept)
{
    struct Named
    {
        const char *what, *table;
        std::function<void(data::Session &, const QString &acs)> add;
        bool asSire;         // deleted through the buck's buffer
    };
    const QList<Named> cases{
        {"dam of a kid", "PJAG", [](data::Session &s, const QString &a) { insertKid(s, a, QString(), a); }, false},
        {"sire of a kid", "PJAG", [](data::Session &s, const QString &a) { insertKid(s, a, QString(), QString(), a); },
         true},
        {"lactation", "KPROIZ", [](data::Session &s, const QString &a) {
             datatest::insertRow<koze::KPROIZ>(s, [&](koze::KPROIZ &k) { k.ID = a; k.GODINA = 2026; k.RBLAKT = 1; });
         }, false},
        {"test day", "KMLEKO", [](data::Session &s, const QString &a) {
             datatest::insertRow<koze::KMLEKO>(s, [&](koze::KMLEKO &k) { k.ID = a; k.BCODE = a; });
         }, false},
    };
    int n = 100;
    for (const Named &c : cases) {
        SCOPED_TRACE(c.what);
        const QString acs = u"RS"_s + QString::number(n++);
        addGoat(acs);
        c.add(*session, acs);
        Result removed;
        if (c.asSire) {
            ASSERT_TRUE(readGoat<koze::AOVCE>(acs));
            removed = session->relations<koze::AOVCE>().remove();
        } else {
            ASSERT_TRUE(readGoat<koze::Ovce>(acs));
            removed = session->relations<koze::Ovce>().remove();
        }
        EXPECT_EQ(removed.code(), data::RelationDeleteRefused);
        EXPECT_TRUE(removed.error().message().text.contains(QString::fromLatin1(c.table))) << removed.text().toStdString();
        EXPECT_EQ(rows<koze::Ovce>(koze::Ovce::Field::ACS, acs), 1);
    }
}

// The production rows declare their tie to the goat: the goat goes with its
// production rows left, while a production row neither goes nor changes its
// goat while the goat is in the register.
TEST_P(KozeRelations, ProductionRowsFollowTheGoatNotTheOtherWayRound)
{
    addGoat(u"RS500"_s);
    insertProduction(*session, u"RS500"_s);
    session->record<koze::OPROIZ>().ACS = u"RS500"_s;
    ASSERT_TRUE(session->access<koze::OPROIZ>().first(koze::OPROIZ::Key::PO_ACS, 1));
    const Result kept = session->relations<koze::OPROIZ>().remove();
    EXPECT_EQ(kept.code(), data::RelationDeleteRefused);
    EXPECT_TRUE(kept.error().message().text.contains(u"Ovce"_s)) << kept.text().toStdString();
    session->record<koze::OPROIZ>().ACS = u"RS501"_s;
    EXPECT_EQ(session->relations<koze::OPROIZ>().update().code(), data::RelationUpdateRefused);
    EXPECT_EQ(session->record<koze::OPROIZ>().ACS, u"RS500"_s);
    EXPECT_EQ(rows<koze::OPROIZ>(koze::OPROIZ::Field::ACS, u"RS500"_s), 1);

    ASSERT_TRUE(readGoat<koze::Ovce>(u"RS500"_s));
    const Result removed = session->relations<koze::Ovce>().remove();
    ASSERT_TRUE(removed) << removed.text().toStdString();
    EXPECT_EQ(rows<koze::Ovce>(koze::Ovce::Field::ACS, u"RS500"_s), 0);
    EXPECT_EQ(rows<koze::OPROIZ>(koze::OPROIZ::Field::ACS, u"RS500"_s), 1);

    // With the goat gone its production row may go.
    session->record<koze::OPROIZ>().ACS = u"RS500"_s;
    ASSERT_TRUE(session->access<koze::OPROIZ>().first(koze::OPROIZ::Key::PO_ACS, 1));
    EXPECT_TRUE(session->relations<koze::OPROIZ>().remove());
}

// Each looked-up field: blank passes, a value the other table holds passes, any
// other value fails with error 18 naming the field and the table.
TEST_P(KozeRelations, LookupsNameTheFieldAndTheTable)
{
    addOwner(u"0001"_s);
    addGoat(u"RS500"_s, u"0001"_s);
    const QList<datatest::LookupCase> lookups{
        {"Ovce", "SH_VLASNIKA", u"0001"_s, u"9999"_s, "The value of OVC:Sh_Vlasnika must be found in the VLASNICI file."},
        {"Ovce", "RASA", QVariant(), u"Nepoznata"_s, "The value of OVC:RASA must be found in the Rase file."},
        {"Ovce", "ODGAJIVAC", u"0001"_s, u"9999"_s, "The value of OVC:Odgajivac must be found in the AVLASNICI file."},
        {"SPARN", "ID", u"RS500"_s, u"RS404"_s, "The value of SNO:ID must be found in the Ovce file."},
        {"PJAG", "SH_VLASNIKA", u"0001"_s, u"9999"_s, "The value of PJA:Sh_Vlasnika must be found in the VLASNICI file."},
        {"KZAPO_N_NS", "SH_VLASNIKA", u"0001"_s, u"9999"_s,
         "The value of KNONS:Sh_Vlasnika must be found in the VLASNICI file."},
        {"VLASNICI", "SH_MESTA", QVariant(), u"21000"_s, "The value of VLA:Sh_Mesta must be found in the MESTA file."},
        {"VLASNICI", "SH_UGOVORA", QVariant(), u"U1"_s, "The value of VLA:Sh_Ugovora must be found in the Ugovori file."},
        {"VLASNICI", "SHASIST", QVariant(), 7, "The value of VLA:ShAsist must be found in the Asist file."},
        {"MESTA", "SH_SLUZBE", QVariant(), 3, "The value of MES:Sh_Sluzbe must be found in the Sluzbe file."},
        {"MESTA", "SHTREZORA", QVariant(), 4, "The value of MES:ShTrezora must be found in the Trezor file."},
    };
    const int checked = datatest::expectLookups(*session, lookups);
    // Every lookup of the organisation's tables is in the list; the registry's
    // holdings carry theirs from the shared declaration.
    EXPECT_EQ(checked, datatest::lookupsOn(koze::dictionary(), "VezaSQL"));
}

INSTANTIATE_TEST_SUITE_P(Engines, KozeRelations, HB_ENGINES);

} // namespace
