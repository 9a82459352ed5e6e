// The registry engines over animals other than the cows: identifier change
// and register numbers read and write only the tables and fields its profile
// names, and the transfer code round-trips.

#include "common/registry/animalidchange.h"
#include "common/registry/registernumber.h"
#include "common/registry/transfercode.h"
#include "enginetest.h"
#include "stado_dict/dictionary.h"
#include "stado_dict/stado.h"

#include "platform/data/tableaccess.h"

namespace {

common::AnimalProfile stadoProfile()
{
    using Z = stado::ZIVOTINJE;
    common::AnimalProfile s;
    s.dictionary = &stado::dictionary();
    s.animals = &Z::def();
    s.animalsAgain = &stado::DrugeZivotinje::def();
    s.identifierKey = Z::Key::Po_Oznaci;
    s.identifier = Z::Field::OZNAKA;
    s.shortIdentifier = Z::Field::KRATKA;
    s.dam = Z::Field::MAJKA;
    s.sire = Z::Field::OTAC;
    s.birth = Z::Field::ROJENA;
    s.status = Z::Field::STATUS;
    s.owner = Z::Field::VLASNIK;
    s.place = Z::Field::MESTO;
    s.registerNumber = Z::Field::BROJ;
    s.retags = &stado::PREOZNAKE::def();
    s.retagOld = stado::PREOZNAKE::Field::STARA;
    s.retagNew = stado::PREOZNAKE::Field::NOVA;
    s.retagDate = stado::PREOZNAKE::Field::DAN;
    return s;
}

class RegistryEngines : public datatest::DatabaseTest
{
protected:
    RegistryEngines() : DatabaseTest(stado::dictionary()) {}

    void addAnimal(const char *id, const char *dam, int number = 0)
    {
        auto &a = session->record<stado::ZIVOTINJE>();
        a = stado::ZIVOTINJE();
        a.OZNAKA = QString::fromLatin1(id);
        a.MAJKA = QString::fromLatin1(dam);
        a.VLASNIK = QStringLiteral("00001");
        if (number) {
            a.BROJ = number;
            ASSERT_TRUE(session->access<stado::ZIVOTINJE>().insert());
        } else {
            ASSERT_TRUE(common::RegisterNumber::insertAnimal(*session, profile));
        }
    }

    common::AnimalProfile profile = stadoProfile();
};

TEST_P(RegistryEngines, RenameMovesTheIdentifierItsRelationsAndTheDamReferences)
{
    ASSERT_TRUE(session->access<stado::ZIVOTINJE>().open());
    addAnimal("SR100200", "");
    addAnimal("SR100201", "SR100200");
    ASSERT_TRUE(session->access<stado::MERENJA>().open());
    session->record<stado::MERENJA>().OZNAKA = QStringLiteral("SR100200");
    session->record<stado::MERENJA>().DATUM = 80000;
    ASSERT_TRUE(session->access<stado::MERENJA>().insert());
    session->record<stado::ZIVOTINJE>().OZNAKA = QStringLiteral("kept in the buffer");

    const auto r = common::AnimalIdChange::rename(*session, profile, QStringLiteral("sr100200"),
                                                  QStringLiteral("SR777888"), 90000);
    EXPECT_EQ(r.outcome, common::AnimalIdChange::Outcome::Renamed) << r.message.toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT OZNAKA, KRATKA, BROJ FROM {ZIVOTINJE} ORDER BY BROJ")),
              QStringList({QStringLiteral("SR777888|7888|1"), QStringLiteral("SR100201||2")}));
    EXPECT_EQ(rows(QStringLiteral("SELECT MAJKA FROM {ZIVOTINJE} WHERE BROJ = 2")), QStringList({QStringLiteral("SR777888")}));
    EXPECT_EQ(rows(QStringLiteral("SELECT OZNAKA FROM {MERENJA}")), QStringList({QStringLiteral("SR777888")}));
    auto &retag = session->record<stado::PREOZNAKE>();
    retag.STARA = QStringLiteral("SR100200");
    ASSERT_TRUE(session->access<stado::PREOZNAKE>().fetch(stado::PREOZNAKE::Key::Po_Staroj));
    EXPECT_EQ(retag.NOVA, QStringLiteral("SR777888"));
    EXPECT_EQ(retag.DAN, 90000);
    EXPECT_EQ(session->record<stado::ZIVOTINJE>().OZNAKA, QStringLiteral("kept in the buffer"));

    // A taken identifier and a missing one change nothing.
    EXPECT_EQ(common::AnimalIdChange::rename(*session, profile, QStringLiteral("SR777888"), QStringLiteral("SR100201"), 90001).outcome,
              common::AnimalIdChange::Outcome::NewExists);
    EXPECT_EQ(common::AnimalIdChange::rename(*session, profile, QStringLiteral("SR000000"), QStringLiteral("SR000001"), 90001).outcome,
              common::AnimalIdChange::Outcome::OldMissing);
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM {PREOZNAKE}")), QStringList({QStringLiteral("1")}));
}

TEST_P(RegistryEngines, RegisterNumbersFollowTheLargestInRange)
{
    ASSERT_TRUE(session->access<stado::ZIVOTINJE>().open());
    int next = 0;
    ASSERT_TRUE(common::RegisterNumber::peek(*session, profile, &next));
    EXPECT_EQ(next, 1);
    addAnimal("A1", "", 41);
    addAnimal("A2", "", common::RegisterNumber::Highest + 5);   // outside the range: not counted
    addAnimal("A3", "");
    EXPECT_EQ(session->record<stado::ZIVOTINJE>().BROJ, 42);
    ASSERT_TRUE(common::RegisterNumber::peek(*session, profile, &next));
    EXPECT_EQ(next, 43);

    // A refused insert (the identifier is taken) leaves the number as it was.
    auto &a = session->record<stado::ZIVOTINJE>();
    a.OZNAKA = QStringLiteral("A1");
    a.BROJ = 7;
    EXPECT_FALSE(common::RegisterNumber::insertAnimal(*session, profile));
    EXPECT_EQ(a.BROJ, 7);
}

INSTANTIATE_TEST_SUITE_P(Engines, RegistryEngines, HB_ENGINES);

TEST(TransferCode, ShownCodeGivesTheCodeBackAndCatchesTypingErrors)
{
    for (const char *code : {"001000042", "123456789", "999000001"}) {
        const QString shown = common::issuedCode(QString::fromLatin1(code));
        ASSERT_EQ(shown.size(), 11);
        EXPECT_EQ(common::transferCodeOf(shown), QString::fromLatin1(code));
        EXPECT_TRUE(common::issuedCodeChecks(shown));
        QString typo = shown;
        typo[1] = typo[1] == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
        EXPECT_FALSE(common::issuedCodeChecks(typo)) << code;
    }
    EXPECT_EQ(common::issuingOrganisation(QStringLiteral("123456789")), 123);
    EXPECT_EQ(common::issuingOrganisation(QStringLiteral("ab")), -1);
}

} // namespace
