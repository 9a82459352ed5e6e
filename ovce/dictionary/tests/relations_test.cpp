// The organisation tables' relation rules on each engine: an owner's code
// change carried into the sheep and their lambings, or refused with nothing
// changed while the owner has postings, invoices or commission records; a
// sheep that anything names kept; and the field lookups' error texts.

#include "ovceenginetest.h"

#include "ovce_dict/tables/AOVCE.h"
#include "ovce_dict/tables/FAKTURE.h"
#include "ovce_dict/tables/FPROMENE.h"
#include "ovce_dict/tables/KMLEKO.h"
#include "ovce_dict/tables/KPROIZ.h"
#include "ovce_dict/tables/KZAPO_N.h"
#include "ovce_dict/tables/KZAPO_N_NS.h"
#include "ovce_dict/tables/OPROIZ.h"
#include "ovce_dict/tables/Asist.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/PJAG.h"
#include "ovce_dict/tables/SPARN.h"
#include "ovce_dict/tables/VLASNICI.h"

#include "platform/data/tableaccess.h"
#include "platform/data/tablerelations.h"

#include <functional>

using data::Result;

namespace {

// A lamb of `dam` by `sire`, in `owner`'s flock.
void insertLamb(data::Session &s, const QString &recno, const QString &owner, const QString &dam,
                const QString &sire = QString())
{
    datatest::insertRow<ovce::PJAG>(s, [&](ovce::PJAG &p) {
        p.RECNO = recno;
        p.SH_VLASNIKA = owner;
        p.IDM = dam;
        p.IDO = sire;
        p.DATUM = 80100;
    });
}

class OvceRelations : public ovcetest::EngineTest
{
protected:
    template<class Record>
    qint64 rows(int field, const QString &value)
    {
        qint64 n = -1;
        EXPECT_TRUE(session->access<Record>().count({field}, {value}, &n));
        return n;
    }

    void addOwner(const QString &code)
    {
        datatest::insertRow<ovce::VLASNICI>(*session, [&](ovce::VLASNICI &v) {
            v.SH_VLASNIKA = code;
            v.IME = QStringLiteral("Vlasnik ") + code;
        });
    }

    void addSheep(const QString &acs, const QString &owner = QString())
    {
        datatest::insertRow<ovce::Ovce>(*session, [&](ovce::Ovce &o) {
            o.ACS = acs;
            o.TETOVIR = acs.right(4);
            o.SH_VLASNIKA = owner;
        });
    }

    void addLamb(const QString &recno, const QString &owner, const QString &dam)
    {
        insertLamb(*session, recno, owner, dam);
    }

    bool readOwner(const QString &code)
    {
        session->record<ovce::VLASNICI>().SH_VLASNIKA = code;
        return bool(session->access<ovce::VLASNICI>().fetch(ovce::VLASNICI::Key::PO_SHVLASNIKA));
    }

    template<class Record>
    bool readSheep(const QString &acs)
    {
        session->record<Record>().ACS = acs;
        return bool(session->access<Record>().fetch(Record::Key::PO_ACS));
    }

    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(session->relations<ovce::VLASNICI>().open());
        ASSERT_TRUE(session->relations<ovce::Ovce>().open());
        ASSERT_TRUE(session->relations<ovce::AOVCE>().open());
    }
};

TEST_P(OvceRelations, OwnerCodeChangeIsCarriedIntoTheSheepAndTheirLambings)
{
    addOwner(QStringLiteral("0001"));
    addSheep(QStringLiteral("RS1001"), QStringLiteral("0001"));
    addSheep(QStringLiteral("RS1002"), QStringLiteral("0001"));
    addSheep(QStringLiteral("RS2001"), QStringLiteral("0002"));
    addLamb(QStringLiteral("L1"), QStringLiteral("0001"), QStringLiteral("RS1001"));

    ASSERT_TRUE(readOwner(QStringLiteral("0001")));
    session->record<ovce::VLASNICI>().SH_VLASNIKA = QStringLiteral("0009");
    const Result changed = session->relations<ovce::VLASNICI>().update();
    ASSERT_TRUE(changed) << changed.text().toStdString();

    EXPECT_EQ(rows<ovce::Ovce>(ovce::Ovce::Field::SH_VLASNIKA, QStringLiteral("0009")), 2);
    EXPECT_EQ(rows<ovce::Ovce>(ovce::Ovce::Field::SH_VLASNIKA, QStringLiteral("0001")), 0);
    EXPECT_EQ(rows<ovce::Ovce>(ovce::Ovce::Field::SH_VLASNIKA, QStringLiteral("0002")), 1);
    EXPECT_EQ(rows<ovce::PJAG>(ovce::PJAG::Field::SH_VLASNIKA, QStringLiteral("0009")), 1);

    // An owner whose sheep are on record stays.
    ASSERT_TRUE(readOwner(QStringLiteral("0009")));
    const Result removed = session->relations<ovce::VLASNICI>().remove();
    EXPECT_EQ(removed.code(), data::RelationDeleteRefused);
    EXPECT_TRUE(removed.text().contains(QLatin1String("Ovce"))) << removed.text().toStdString();
    EXPECT_EQ(rows<ovce::VLASNICI>(ovce::VLASNICI::Field::SH_VLASNIKA, QStringLiteral("0009")), 1);

    // One with nothing on record goes.
    addOwner(QStringLiteral("0099"));
    ASSERT_TRUE(readOwner(QStringLiteral("0099")));
    EXPECT_TRUE(session->relations<ovce::VLASNICI>().remove());
}

// An assistant's new code reaches the owners in his care; one with owners stays.
TEST_P(OvceRelations, AssistantCodeChangeReachesHisOwners)
{
    ASSERT_TRUE(session->relations<ovce::Asist>().open());
    datatest::insertRow<ovce::Asist>(*session, [](ovce::Asist &a) {
        a.SHASIST = 3;
        a.NAZIV = QStringLiteral("Asistent 3");
    });
    addOwner(QStringLiteral("0001"));
    ASSERT_TRUE(readOwner(QStringLiteral("0001")));
    session->record<ovce::VLASNICI>().SHASIST = 3;
    ASSERT_TRUE(session->access<ovce::VLASNICI>().update());

    session->record<ovce::Asist>().SHASIST = 3;
    ASSERT_TRUE(session->access<ovce::Asist>().fetch(ovce::Asist::Key::Po_ShAsist));
    session->record<ovce::Asist>().SHASIST = 7;
    const Result changed = session->relations<ovce::Asist>().update();
    ASSERT_TRUE(changed) << changed.text().toStdString();
    EXPECT_EQ(rows<ovce::VLASNICI>(ovce::VLASNICI::Field::SHASIST, QStringLiteral("7")), 1);

    const Result removed = session->relations<ovce::Asist>().remove();
    EXPECT_EQ(removed.code(), data::RelationDeleteRefused);
    EXPECT_EQ(rows<ovce::Asist>(ovce::Asist::Field::SHASIST, QStringLiteral("7")), 1);
}

// What keeps an owner's code, written for owner `code`.
struct OwnerRecord
{
    const char *what;
    const char *table;       // as the refusal names it
    std::function<void(data::Session &, const QString &code)> add;
};

TEST_P(OvceRelations, OwnerWithPostingsInvoicesOrCommissionRecordsKeepsItsCodeEverywhere)
{
    const QList<OwnerRecord> records{
        {"ledger posting", "FPROMENE",
         [](data::Session &s, const QString &c) {
             datatest::insertRow<ovce::FPROMENE>(s, [&](ovce::FPROMENE &f) {
                 f.NALOG = QStringLiteral("N1");
                 f.SH_VLASNIKA = c;
                 f.RECNO = c;
             });
         }},
        {"invoice", "FAKTURE",
         [](data::Session &s, const QString &c) {
             datatest::insertRow<ovce::FAKTURE>(s, [&](ovce::FAKTURE &f) {
                 f.BROJ = c.toInt();
                 f.SH_VLASNIKA = c;
             });
         }},
        {"commission record", "KZAPO_N_NS",
         [](data::Session &s, const QString &c) {
             datatest::insertRow<ovce::KZAPO_N_NS>(s, [&](ovce::KZAPO_N_NS &k) {
                 k.GODINA = 2026;
                 k.SH_VLASNIKA = c;
             });
         }},
        {"older commission record", "KZAPO_N",
         [](data::Session &s, const QString &c) {
             datatest::insertRow<ovce::KZAPO_N>(s, [&](ovce::KZAPO_N &k) {
                 k.GODINA = 2001;
                 k.SH_VLASNIKA = c;
             });
         }},
    };
    int n = 11;
    for (const OwnerRecord &record : records) {
        SCOPED_TRACE(record.what);
        const QString code = QStringLiteral("00") + QString::number(n);
        const QString sheep = QStringLiteral("RS") + QString::number(n++);
        addOwner(code);
        addSheep(sheep, code);
        addLamb(sheep, code, sheep);
        record.add(*session, code);

        ASSERT_TRUE(readOwner(code));
        session->record<ovce::VLASNICI>().SH_VLASNIKA = QStringLiteral("0999");
        const Result changed = session->relations<ovce::VLASNICI>().update();
        ASSERT_EQ(changed.code(), data::RelationUpdateRefused);
        EXPECT_TRUE(changed.text().contains(QLatin1String(record.table))) << changed.text().toStdString();
        EXPECT_EQ(session->record<ovce::VLASNICI>().SH_VLASNIKA, code);
        // The cascade into the sheep and the lambing went back with the refusal.
        EXPECT_EQ(rows<ovce::VLASNICI>(ovce::VLASNICI::Field::SH_VLASNIKA, QStringLiteral("0999")), 0);
        EXPECT_EQ(rows<ovce::Ovce>(ovce::Ovce::Field::SH_VLASNIKA, code), 1);
        EXPECT_EQ(rows<ovce::PJAG>(ovce::PJAG::Field::SH_VLASNIKA, code), 1);
        EXPECT_EQ(rows<ovce::Ovce>(ovce::Ovce::Field::SH_VLASNIKA, QStringLiteral("0999")), 0);
        EXPECT_EQ(rows<ovce::PJAG>(ovce::PJAG::Field::SH_VLASNIKA, QStringLiteral("0999")), 0);
    }
}

TEST_P(OvceRelations, SheepThatAnyRowNamesIsKept)
{
    struct Named
    {
        const char *what;
        std::function<void(data::Session &, const QString &acs)> add;
        bool asSire;         // deleted through the ram's buffer
    };
    const QList<Named> cases{
        {"dam of a lamb", [](data::Session &s, const QString &a) { insertLamb(s, a, QString(), a); }, false},
        {"sire of a lamb", [](data::Session &s, const QString &a) { insertLamb(s, a, QString(), QString(), a); }, true},
        {"yearly production", [](data::Session &s, const QString &a) {
             datatest::insertRow<ovce::OPROIZ>(s, [&](ovce::OPROIZ &p) { p.ACS = a; p.GODINA = 2026; });
         }, false},
        {"lactation", [](data::Session &s, const QString &a) {
             datatest::insertRow<ovce::KPROIZ>(s, [&](ovce::KPROIZ &k) { k.ID = a; k.GODINA = 2026; k.RBLAKT = 1; });
         }, false},
        {"test day", [](data::Session &s, const QString &a) {
             datatest::insertRow<ovce::KMLEKO>(s, [&](ovce::KMLEKO &k) { k.ID = a; k.BCODE = a; });
         }, false},
    };
    int n = 100;
    for (const Named &c : cases) {
        SCOPED_TRACE(c.what);
        const QString acs = QStringLiteral("RS") + QString::number(n++);
        addSheep(acs);
        c.add(*session, acs);
        Result removed;
        if (c.asSire) {
            ASSERT_TRUE(readSheep<ovce::AOVCE>(acs));
            removed = session->relations<ovce::AOVCE>().remove();
        } else {
            ASSERT_TRUE(readSheep<ovce::Ovce>(acs));
            removed = session->relations<ovce::Ovce>().remove();
        }
        EXPECT_EQ(removed.code(), data::RelationDeleteRefused);
        EXPECT_EQ(rows<ovce::Ovce>(ovce::Ovce::Field::ACS, acs), 1);
    }
    addSheep(QStringLiteral("RS999"));
    ASSERT_TRUE(readSheep<ovce::Ovce>(QStringLiteral("RS999")));
    EXPECT_TRUE(session->relations<ovce::Ovce>().remove());
    EXPECT_EQ(rows<ovce::Ovce>(ovce::Ovce::Field::ACS, QStringLiteral("RS999")), 0);
}

// Each looked-up field: blank passes, a value the other table holds passes, any
// other value fails with error 18 naming the field and the table.
TEST_P(OvceRelations, LookupsNameTheFieldAndTheTable)
{
    addOwner(QStringLiteral("0001"));
    addSheep(QStringLiteral("RS500"), QStringLiteral("0001"));
    struct Lookup
    {
        const char *table;
        const char *field;
        QVariant held;       // a value the other table has
        QVariant missing;
        const char *text;
    };
    const QList<Lookup> lookups{
        {"Ovce", "SH_VLASNIKA", QStringLiteral("0001"), QStringLiteral("9999"),
         "The value of OVC:Sh_Vlasnika must be found in the VLASNICI file."},
        {"Ovce", "RASA", QVariant(), QStringLiteral("Nepoznata"),
         "The value of OVC:RASA must be found in the Rase file."},
        {"Ovce", "ODGAJIVAC", QStringLiteral("0001"), QStringLiteral("9999"),
         "The value of OVC:Odgajivac must be found in the AVLASNICI file."},
        {"SPARN", "ID", QStringLiteral("RS500"), QStringLiteral("RS404"),
         "The value of SNO:ID must be found in the Ovce file."},
        {"PJAG", "SH_VLASNIKA", QStringLiteral("0001"), QStringLiteral("9999"),
         "The value of PJA:Sh_Vlasnika must be found in the VLASNICI file."},
        {"KZAPO_N_NS", "SH_VLASNIKA", QStringLiteral("0001"), QStringLiteral("9999"),
         "The value of KNONS:Sh_Vlasnika must be found in the VLASNICI file."},
        {"VLASNICI", "SH_MESTA", QVariant(), QStringLiteral("21000"),
         "The value of VLA:Sh_Mesta must be found in the MESTA file."},
        {"VLASNICI", "SH_UGOVORA", QVariant(), QStringLiteral("U1"),
         "The value of VLA:Sh_Ugovora must be found in the Ugovori file."},
        {"VLASNICI", "SHASIST", QVariant(), 7, "The value of VLA:ShAsist must be found in the Asist file."},
        {"MESTA", "SH_SLUZBE", QVariant(), 3, "The value of MES:Sh_Sluzbe must be found in the Sluzbe file."},
        {"MESTA", "SHTREZORA", QVariant(), 4, "The value of MES:ShTrezora must be found in the Trezor file."},
    };
    int checked = 0;
    for (const Lookup &l : lookups) {
        SCOPED_TRACE(std::string(l.table) + " " + l.field);
        const data::TableDef &t = *ovce::dictionary().table(l.table);
        const int field = t.fieldIndex(l.field);
        ASSERT_GE(field, 0);
        data::TableAccess &a = session->access(t);
        ASSERT_TRUE(a.open());
        a.clearBuffer();
        EXPECT_TRUE(a.checkField(field)) << "a blank value passes";
        if (l.held.isValid()) {
            ASSERT_TRUE(a.setSqlValue(field, l.held));
            EXPECT_TRUE(a.checkField(field));
        }
        ASSERT_TRUE(a.setSqlValue(field, l.missing));
        const Result r = a.checkField(field);
        ASSERT_EQ(r.code(), data::InvalidFieldValue);
        EXPECT_EQ(r.error().message().title, QStringLiteral("Field contents error"));
        EXPECT_EQ(r.error().message().text.toStdString(), l.text);
        ++checked;
    }
    // Every lookup the organisation tables declare is in the list.
    int declared = 0;
    const data::Dictionary &d = ovce::dictionary();
    for (int i = 0; i < d.tableCount; ++i)
        if (qstrcmp(d.tables[i]->connection, "VezaSQL") == 0)
            declared += d.tables[i]->lookupCount;
    EXPECT_EQ(checked, declared);
}

INSTANTIATE_TEST_SUITE_P(Engines, OvceRelations, HB_ENGINES);

} // namespace
