// The reproduction engines over the small flock: the ewes keyed on ACS, the
// lambing register one row per lamb, the services of REP_PRIPUST. A service
// the lambings name is added or marked in the flock's own table, and the
// kinship input reads the ewe and her dam through the profile.

#include "families/cattle/reproduction/inseminationchecks.h"
#include "families/cattle/reproduction/kinshipinput.h"

#include "enginetest.h"
#include "smallherd_dict/dictionary.h"
#include "smallherd_dict/tables/AOVCE.h"
#include "smallherd_dict/tables/Ovce.h"
#include "smallherd_dict/tables/PJAG.h"
#include "smallherd_dict/tables/REP_PRIPUST.h"

#include "platform/data/session.h"
#include "platform/data/tableaccess.h"

namespace {

using smallherd::AOVCE;
using smallherd::Ovce;
using smallherd::PJAG;
using smallherd::REP_PRIPUST;

cattle::ReproductionProfile flockReproductionProfile()
{
    return {.animals = {.table = &Ovce::def(), .dams = &AOVCE::def(), .identifierKey = Ovce::Key::PO_ACS,
                        .identifier = Ovce::F::ACS, .dam = Ovce::F::M_ID, .sire = Ovce::F::O_ID},
            .services = {.table = &REP_PRIPUST::def(), .animal = REP_PRIPUST::F::IDM, .bull = REP_PRIPUST::F::IDO,
                         .day = REP_PRIPUST::F::DATUM_P, .checkDay = REP_PRIPUST::F::DATUM_K,
                         .finding = REP_PRIPUST::F::NALAZ, .person = REP_PRIPUST::F::LICE},
            .births = {.table = &PJAG::def(), .dam = PJAG::F::IDM, .bull = PJAG::F::IDO, .serviceDay = PJAG::F::DATUM_O,
                       .day = PJAG::F::DATUM}};
}

class ReproductionOverTheFlock : public datatest::DatabaseTest
{
protected:
    ReproductionOverTheFlock() : DatabaseTest(smallherd::dictionary()) {}

    // A lamb of `ewe` by `ram`, of the service on `served`, born on `born`.
    void lamb(const char *lamb, const char *ewe, const char *ram, qint32 served, qint32 born)
    {
        datatest::insertRow<PJAG>(*session, [&](PJAG &p) {
            p.RECNO = QString::fromLatin1(lamb);
            p.ACS = QString::fromLatin1(lamb);
            p.IDM = QString::fromLatin1(ewe);
            p.IDO = QString::fromLatin1(ram);
            p.DATUM_O = served;
            p.DATUM = born;
        });
    }
    void service(const char *ewe, const char *ram, qint32 day, const char *finding)
    {
        datatest::insertRow<REP_PRIPUST>(*session, [&](REP_PRIPUST &s) {
            s.IDM = QString::fromLatin1(ewe);
            s.IDO = QString::fromLatin1(ram);
            s.DATUM_P = day;
            s.NALAZ = QString::fromLatin1(finding);
        });
    }
    void sheep(const char *id, const char *dam, const char *sire)
    {
        datatest::insertRow<Ovce>(*session, [&](Ovce &o) {
            o.ACS = QString::fromLatin1(id);
            o.M_ID = QString::fromLatin1(dam);
            o.O_ID = QString::fromLatin1(sire);
        });
    }
    QStringList services()
    {
        EXPECT_TRUE(session->access<REP_PRIPUST>().open());
        return rows(QStringLiteral("SELECT IDM, IDO, DATUM_P, COALESCE(DATUM_K, 0), NALAZ, LICE FROM {REP_PRIPUST} ORDER BY IDM, DATUM_P"));
    }
};

// Twins of one service make one service; a service entered by hand with an
// empty finding is marked, one with a finding kept; a lambing without a
// service day, or not yet born, names none. A second run changes nothing.
TEST_P(ReproductionOverTheFlock, ServicesFollowTheLambings)
{
    lamb("L1", "E1", "R1", 100, 250);
    lamb("L2", "E1", "R1", 100, 250);
    service("E2", "R2", 200, "");
    lamb("L3", "E2", "R2", 200, 350);
    service("E3", "R2", 300, "-");
    lamb("L4", "E3", "R2", 300, 450);
    lamb("L5", "E4", "R1", 0, 460);
    lamb("L6", "E5", "R1", 500, 1);
    const cattle::ReproductionProfile profile = flockReproductionProfile();
    const cattle::InseminationCheckCount added = cattle::addMissingInseminations(*session, profile);
    ASSERT_TRUE(added.result) << added.result.text().toStdString();
    EXPECT_EQ(added.rows, 1);
    const cattle::InseminationCheckCount marked = cattle::markPositiveChecks(*session, profile);
    ASSERT_TRUE(marked.result) << marked.result.text().toStdString();
    EXPECT_EQ(marked.rows, 1);
    const QStringList expected{QStringLiteral("E1|R1|100|0|+|#"), QStringLiteral("E2|R2|200|0|+|"),
                               QStringLiteral("E3|R2|300|0|-|")};
    EXPECT_EQ(services(), expected);
    EXPECT_EQ(cattle::addMissingInseminations(*session, profile).rows, 0);
    EXPECT_EQ(cattle::markPositiveChecks(*session, profile).rows, 0);
    EXPECT_EQ(services(), expected);
}

// Two rams named on one day: one service of the lower ram where the program
// asks for one per day; otherwise the two rows collide on the key and the
// step fails as a whole.
TEST_P(ReproductionOverTheFlock, TwoRamsOnOneDay)
{
    lamb("L1", "E1", "R3", 100, 250);
    lamb("L2", "E1", "R1", 100, 250);
    cattle::ReproductionProfile profile = flockReproductionProfile();
    EXPECT_FALSE(cattle::addMissingInseminations(*session, profile).result);
    EXPECT_TRUE(services().isEmpty());
    profile.oneBullPerDay = true;
    const cattle::InseminationCheckCount added = cattle::addMissingInseminations(*session, profile);
    ASSERT_TRUE(added.result) << added.result.text().toStdString();
    EXPECT_EQ(services(), QStringList{QStringLiteral("E1|R1|100|0|+|#")});
}

// A role the checks need and the profile leaves unfilled is refused by name;
// the roles a program does not keep (the check day, who served) are left out.
TEST_P(ReproductionOverTheFlock, UnfilledRoles)
{
    lamb("L1", "E1", "R1", 100, 250);
    cattle::ReproductionProfile profile = flockReproductionProfile();
    profile.births.serviceDay = -1;
    const cattle::InseminationCheckCount refused = cattle::addMissingInseminations(*session, profile);
    EXPECT_FALSE(refused.result);
    EXPECT_TRUE(refused.result.text().contains(QStringLiteral("serviceDay"))) << refused.result.text().toStdString();
    profile = flockReproductionProfile();
    profile.services.table = nullptr;
    EXPECT_FALSE(cattle::markPositiveChecks(*session, profile).result);
    EXPECT_TRUE(services().isEmpty());

    profile = flockReproductionProfile();
    profile.services.checkDay = -1;
    profile.services.person = -1;
    ASSERT_TRUE(cattle::addMissingInseminations(*session, profile).result);
    EXPECT_EQ(services(), QStringList{QStringLiteral("E1|R1|100|0|+|")});
}

// The ram against the ewe's sire and against her dam's sire, the dam read
// through the alias when its buffer holds another sheep (or none at all), as
// the caller left it when it holds her dam.
TEST_P(ReproductionOverTheFlock, KinshipReadsTheEweAndHerDam)
{
    sheep("D1", "", "R2");
    sheep("E1", "D1", "R1");
    sheep("E2", "", "R1");
    const cattle::ReproductionAnimals animals = flockReproductionProfile().animals;
    data::TableAccess &ewes = session->access<Ovce>();
    ASSERT_TRUE(ewes.open());
    const struct
    {
        const char *ewe, *damInBuffer, *ram;
        QStringList warnings;
    } cases[] = {
        {"E1", "E2", "R2", {QStringLiteral("Bik je isti kao kod babe !")}},
        {"E1", "", "R1", {QStringLiteral("Bik je isti kao kod majke !")}},
        {"E1", "D1", "R3", {}},
        // The dam's buffer as the caller left it (not read again).
        {"E1", "D1", "R1", {QStringLiteral("Bik je isti kao kod majke !"), QStringLiteral("Bik je isti kao kod babe !")}},
        {"E2", "E1", "R1", {QStringLiteral("Bik je isti kao kod majke !")}},
    };
    for (const auto &c : cases) {
        session->record<AOVCE>() = AOVCE();
        session->record<AOVCE>().ACS = QString::fromLatin1(c.damInBuffer);
        session->record<AOVCE>().O_ID = QStringLiteral("R1");
        session->record<Ovce>() = Ovce();
        session->record<Ovce>().ACS = QString::fromLatin1(c.ewe);
        ASSERT_TRUE(ewes.fetch(Ovce::Key::PO_ACS)) << c.ewe;
        const cattle::KinshipInput input = cattle::kinshipInputOf(*session, animals, QString::fromLatin1(c.ram));
        EXPECT_EQ(cattle::kinshipWarnings(input), c.warnings) << c.ewe << ' ' << c.ram;
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, ReproductionOverTheFlock, HB_ENGINES);

} // namespace
