#pragma once
// The relation rules of a small-ruminant program's organisation tables on
// each engine, the fixture and the tests the two programs share, written once
// over the program's traits P: its engine test (Engine), its dictionary, its
// owners, register, register's second buffer and births (VLASNICI, Animal,
// AnimalAgain, Birth), the rows that keep an owner's code (FAKTURE, FPROMENE,
// KZAPO_N_NS, KZAPO_N) or an animal (KPROIZ, KMLEKO, and what else the
// program's alsoKeeping() names), and the relations it opens besides
// (openMore). An owner's code change is carried into the animals and their
// births, or refused with nothing changed while the owner has invoices,
// postings or commission records; an owner with animals kept; an animal that
// a birth, lactation or test day names kept; the lookups' error texts.

#include "platform/data/tableaccess.h"
#include "platform/data/tablerelations.h"
#include "platform/data/tests/support/dictionarytest.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVariant>

#include <gtest/gtest.h>

#include <functional>

namespace flockdictionarytest {

// A row that names the animal `acs`, which then cannot go: what it is and
// the table the refusal names.
struct KeepingRow
{
    const char *what, *table;
    std::function<void(data::Session &, const QString &acs)> add;
    bool asSire = false;   // deleted through the male's buffer
};

template<class P>
class RelationsCases : public P::Engine
{
protected:
    using VLASNICI = typename P::VLASNICI;
    using Animal = typename P::Animal;
    using AnimalAgain = typename P::AnimalAgain;
    using Birth = typename P::Birth;

    void SetUp() override
    {
        P::Engine::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        data::Session &s = *this->session;
        ASSERT_TRUE(s.relations<VLASNICI>().open());
        ASSERT_TRUE(s.relations<Animal>().open());
        ASSERT_TRUE(s.relations<AnimalAgain>().open());
        P::openMore(s);
    }

    // A birth of `dam` by `sire`, in `owner`'s flock.
    static void insertBirth(data::Session &s, const QString &recno, const QString &owner, const QString &dam,
                            const QString &sire = QString())
    {
        datatest::insertRow<Birth>(s, [&](Birth &p) {
            p.RECNO = recno;
            p.SH_VLASNIKA = owner;
            p.IDM = dam;
            p.IDO = sire;
            p.DATUM = 80100;
        });
    }

    template<class Record>
    qint64 rows(int field, const QString &value)
    {
        return datatest::countRows<Record>(*this->session, {field}, {value});
    }

    void addOwner(const QString &code) { datatest::addOwner<VLASNICI>(*this->session, code); }

    void addAnimal(const QString &acs, const QString &owner = QString())
    {
        datatest::addTattooed<Animal>(*this->session, acs, owner);
    }

    bool readOwner(const QString &code)
    {
        return datatest::fetchRow<VLASNICI>(*this->session, VLASNICI::Key::PO_SHVLASNIKA,
                                            [&](auto &v) { v.SH_VLASNIKA = code; });
    }

    template<class Record>
    bool readAnimal(const QString &acs)
    {
        return datatest::fetchRow<Record>(*this->session, Record::Key::PO_ACS, [&](Record &r) { r.ACS = acs; });
    }

public:
    void ownerCodeChangeIsCarriedIntoTheAnimalsAndTheirBirths()
    {
        using namespace Qt::StringLiterals;
        data::Session &s = *this->session;
        addOwner(u"0001"_s);
        addAnimal(u"RS1001"_s, u"0001"_s);
        addAnimal(u"RS1002"_s, u"0001"_s);
        addAnimal(u"RS2001"_s, u"0002"_s);
        insertBirth(s, u"J1"_s, u"0001"_s, u"RS1001"_s);

        ASSERT_TRUE(readOwner(u"0001"_s));
        s.record<VLASNICI>().SH_VLASNIKA = u"0009"_s;
        const data::Result changed = s.relations<VLASNICI>().update();
        ASSERT_TRUE(changed) << changed.text().toStdString();

        EXPECT_EQ(rows<Animal>(Animal::Field::SH_VLASNIKA, u"0009"_s), 2);
        EXPECT_EQ(rows<Animal>(Animal::Field::SH_VLASNIKA, u"0001"_s), 0);
        EXPECT_EQ(rows<Animal>(Animal::Field::SH_VLASNIKA, u"0002"_s), 1);
        EXPECT_EQ(rows<Birth>(Birth::Field::SH_VLASNIKA, u"0009"_s), 1);

        // An owner whose animals are on record stays.
        ASSERT_TRUE(readOwner(u"0009"_s));
        const data::Result removed = s.relations<VLASNICI>().remove();
        EXPECT_EQ(removed.code(), data::RelationDeleteRefused);
        EXPECT_EQ(removed.error().message().title, u"Referential Integrity Delete Error"_s);
        EXPECT_TRUE(removed.error().message().text.contains(u"Ovce"_s)) << removed.text().toStdString();
        EXPECT_TRUE(removed.text().contains(u"Ovce"_s)) << removed.text().toStdString();
        EXPECT_EQ(rows<VLASNICI>(VLASNICI::Field::SH_VLASNIKA, u"0009"_s), 1);

        // One with nothing on record goes.
        addOwner(u"0099"_s);
        ASSERT_TRUE(readOwner(u"0099"_s));
        EXPECT_TRUE(s.relations<VLASNICI>().remove());
    }

    // Each of an invoice, a ledger posting and the commission records keeps
    // its owner's code: the change is refused naming the table, and its
    // cascade into the animals and the births goes back with it.
    void ownerWithInvoicesPostingsOrCommissionRecordsKeepsItsCodeEverywhere()
    {
        using namespace Qt::StringLiterals;
        using FAKTURE = typename P::FAKTURE;
        using FPROMENE = typename P::FPROMENE;
        using KZAPO_N_NS = typename P::KZAPO_N_NS;
        using KZAPO_N = typename P::KZAPO_N;
        struct OwnerRecord
        {
            const char *what, *table;   // the table as the refusal names it
            std::function<void(data::Session &, const QString &code)> add;
        };
        const QList<OwnerRecord> records{
            {"invoice", "FAKTURE",
             [](data::Session &s, const QString &c) {
                 datatest::insertRow<FAKTURE>(s, [&](FAKTURE &f) {
                     f.BROJ = c.toInt();
                     f.SH_VLASNIKA = c;
                 });
             }},
            {"ledger posting", "FPROMENE",
             [](data::Session &s, const QString &c) {
                 datatest::insertRow<FPROMENE>(s, [&](FPROMENE &f) {
                     f.NALOG = u"N1"_s;
                     f.SH_VLASNIKA = c;
                     f.RECNO = c;
                 });
             }},
            {"commission record", "KZAPO_N_NS",
             [](data::Session &s, const QString &c) {
                 datatest::insertRow<KZAPO_N_NS>(s, [&](KZAPO_N_NS &k) {
                     k.GODINA = 2026;
                     k.SH_VLASNIKA = c;
                 });
             }},
            {"older commission record", "KZAPO_N",
             [](data::Session &s, const QString &c) {
                 datatest::insertRow<KZAPO_N>(s, [&](KZAPO_N &k) {
                     k.GODINA = 2001;
                     k.SH_VLASNIKA = c;
                 });
             }},
        };
        data::Session &s = *this->session;
        int n = 11;
        for (const OwnerRecord &record : records) {
            SCOPED_TRACE(record.what);
            const QString code = u"00"_s + QString::number(n);
            const QString animal = u"RS"_s + QString::number(n++);
            addOwner(code);
            addAnimal(animal, code);
            insertBirth(s, animal, code, animal);
            record.add(s, code);

            ASSERT_TRUE(readOwner(code));
            s.record<VLASNICI>().SH_VLASNIKA = u"0999"_s;
            const data::Result changed = s.relations<VLASNICI>().update();
            ASSERT_EQ(changed.code(), data::RelationUpdateRefused);
            EXPECT_EQ(changed.error().message().title, u"Referential Integrity Update Error"_s);
            EXPECT_TRUE(changed.error().message().text.contains(QString::fromLatin1(record.table)))
                << changed.text().toStdString();
            EXPECT_TRUE(changed.text().contains(QLatin1String(record.table))) << changed.text().toStdString();
            EXPECT_EQ(s.record<VLASNICI>().SH_VLASNIKA, code);
            // The cascade into the animals and the birth went back with the refusal.
            EXPECT_EQ(rows<VLASNICI>(VLASNICI::Field::SH_VLASNIKA, u"0999"_s), 0);
            EXPECT_EQ(rows<Animal>(Animal::Field::SH_VLASNIKA, code), 1);
            EXPECT_EQ(rows<Birth>(Birth::Field::SH_VLASNIKA, code), 1);
            EXPECT_EQ(rows<Animal>(Animal::Field::SH_VLASNIKA, u"0999"_s), 0);
            EXPECT_EQ(rows<Birth>(Birth::Field::SH_VLASNIKA, u"0999"_s), 0);
        }
    }

    // An animal named as a birth's dam or sire, by a lactation, a test day
    // or the rows of the program's alsoKeeping() stays, the refusal naming
    // the table; one that nothing names goes.
    void animalThatARowNamesIsKept()
    {
        using namespace Qt::StringLiterals;
        using KPROIZ = typename P::KPROIZ;
        using KMLEKO = typename P::KMLEKO;
        QList<KeepingRow> cases{
            {"dam of a birth", "PJAG", [](data::Session &s, const QString &a) { insertBirth(s, a, QString(), a); }},
            {"sire of a birth", "PJAG", [](data::Session &s, const QString &a) { insertBirth(s, a, QString(), QString(), a); },
             true},
            {"lactation", "KPROIZ",
             [](data::Session &s, const QString &a) {
                 datatest::insertRow<KPROIZ>(s, [&](KPROIZ &k) { k.ID = a; k.GODINA = 2026; k.RBLAKT = 1; });
             }},
            {"test day", "KMLEKO",
             [](data::Session &s, const QString &a) {
                 datatest::insertRow<KMLEKO>(s, [&](KMLEKO &k) { k.ID = a; k.BCODE = a; });
             }},
        };
        cases << P::alsoKeeping();
        data::Session &s = *this->session;
        int n = 100;
        for (const KeepingRow &c : cases) {
            SCOPED_TRACE(c.what);
            const QString acs = u"RS"_s + QString::number(n++);
            addAnimal(acs);
            c.add(s, acs);
            data::Result removed;
            if (c.asSire) {
                ASSERT_TRUE(readAnimal<AnimalAgain>(acs));
                removed = s.relations<AnimalAgain>().remove();
            } else {
                ASSERT_TRUE(readAnimal<Animal>(acs));
                removed = s.relations<Animal>().remove();
            }
            EXPECT_EQ(removed.code(), data::RelationDeleteRefused);
            EXPECT_TRUE(removed.error().message().text.contains(QString::fromLatin1(c.table))) << removed.text().toStdString();
            EXPECT_EQ(rows<Animal>(Animal::Field::ACS, acs), 1);
        }
        addAnimal(u"RS999"_s);
        ASSERT_TRUE(readAnimal<Animal>(u"RS999"_s));
        EXPECT_TRUE(s.relations<Animal>().remove());
        EXPECT_EQ(rows<Animal>(Animal::Field::ACS, u"RS999"_s), 0);
    }

    // Each looked-up field: blank passes, a value the other table holds passes, any
    // other value fails with error 18 naming the field and the table; every
    // lookup the organisation tables declare is in the list.
    void lookupsNameTheFieldAndTheTable()
    {
        using namespace Qt::StringLiterals;
        addOwner(u"0001"_s);
        addAnimal(u"RS500"_s, u"0001"_s);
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
        const int checked = datatest::expectLookups(*this->session, lookups);
        EXPECT_EQ(checked, datatest::lookupsOn(P::dictionary(), "VezaSQL"));
    }
};

} // namespace flockdictionarytest

// The relations' tests of the program whose traits are `Traits`, as the suite
// `Suite`, on every engine; the program adds its own to the suite after it.
#define FLOCK_RELATIONS_TESTS(Suite, Traits)                                                                          \
    class Suite : public flockdictionarytest::RelationsCases<Traits>                                                  \
    {                                                                                                                 \
    };                                                                                                                \
    TEST_P(Suite, OwnerCodeChangeIsCarriedIntoTheAnimalsAndTheirBirths)                                               \
    {                                                                                                                 \
        ownerCodeChangeIsCarriedIntoTheAnimalsAndTheirBirths();                                                       \
    }                                                                                                                 \
    TEST_P(Suite, OwnerWithInvoicesPostingsOrCommissionRecordsKeepsItsCodeEverywhere)                                 \
    {                                                                                                                 \
        ownerWithInvoicesPostingsOrCommissionRecordsKeepsItsCodeEverywhere();                                         \
    }                                                                                                                 \
    TEST_P(Suite, AnimalThatARowNamesIsKept) { animalThatARowNamesIsKept(); }                                         \
    TEST_P(Suite, LookupsNameTheFieldAndTheTable) { lookupsNameTheFieldAndTheTable(); }                               \
    INSTANTIATE_TEST_SUITE_P(Engines, Suite, HB_ENGINES)
