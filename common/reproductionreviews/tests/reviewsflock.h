/*
 * Describes a sheep flock to the review code by role and fills a test database with it.
 * flockTables() says which table and column plays each role, and the ReviewsOverTheFlock fixture
 * writes rows into those same tables. SetUp() lays down offices, places and owners first; a test
 * then adds animals with ewe() and their lambs with lambing(). Rows are tied together by plain
 * codes, so an owner or ewe passed to a helper has to match a code that another row carries. Days
 * are handled as day numbers throughout.
 */
#pragma once
// The small flock the reproduction reviews' tests run over (ReviewsOverTheFlock):
// the sheep of Ovce with their lambings one row per lamb, their services, the
// owners, places and regional services, through the flock's review tables.

#include "common/reproductionreviews/reviewstatements.h"
#include "enginetest.h"
#include "smallherd_dict/dictionary.h"
#include "smallherd_dict/tables/MESTA.h"
#include "smallherd_dict/tables/Ovce.h"
#include "smallherd_dict/tables/PJAG.h"
#include "smallherd_dict/tables/REP_GODOBR.h"
#include "smallherd_dict/tables/REP_PRIPUST.h"
#include "smallherd_dict/tables/REP_PSPLOD.h"
#include "smallherd_dict/tables/Sluzbe.h"
#include "smallherd_dict/tables/VLASNICI.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"

namespace reviewstest {

namespace rv = common::reviews;
using namespace smallherd;

// Designated initialisers need the members in their declared order, and a member not named here
// keeps its default. Nearly all the strings are table or column names, but male and culled are
// stored values: "M" in POL and "I" in STATUS, the same ones lambing() and ewe() write. Changing
// one side without the other would make the counts miss those rows.
inline rv::ReviewTables flockTables()
{
    rv::ReviewTables t;
    t.animals = {.table = QStringLiteral("Ovce"), .identifier = QStringLiteral("ACS"), .dam = QStringLiteral("M_ID"),
                 .birth = QStringLiteral("DATUM"), .sire = QStringLiteral("O_ID"), .owner = QStringLiteral("SH_VLASNIKA"),
                 .breed = QStringLiteral("RASA"), .status = QStringLiteral("STATUS"), .cullingDay = QStringLiteral("DATUMIZL"),
                 .herdBook = QStringLiteral("HB"), .herdBookPart = QStringLiteral("DEO"), .culled = QStringLiteral("I")};
    // Lambs of one lambing share IDM and DATUM, so RECNO is what tells their rows apart.
    t.births = {.table = QStringLiteral("PJAG"), .dam = QStringLiteral("IDM"), .day = QStringLiteral("DATUM"),
                .sex = QStringLiteral("POL"), .breed = QStringLiteral("RASA"), .bull = QStringLiteral("IDO"),
                .rowId = QStringLiteral("RECNO"), .male = QStringLiteral("M")};
    t.services = {.table = QStringLiteral("REP_PRIPUST"), .animal = QStringLiteral("IDM"), .bull = QStringLiteral("IDO"),
                  .day = QStringLiteral("DATUM_P"), .checkDay = QStringLiteral("DATUM_K"), .finding = QStringLiteral("NALAZ"),
                  .person = QStringLiteral("LICE")};
    // SH_MESTA here meets the code of places, and SH_SLUZBE there meets the code of offices; this
    // chain leads from an animal's owner to a regional service.
    t.owners = {.table = QStringLiteral("VLASNICI"), .code = QStringLiteral("SH_VLASNIKA"), .name = QStringLiteral("NAZIV"),
                .place = QStringLiteral("SH_MESTA"), .holding = QStringLiteral("HID")};
    t.places = {.table = QStringLiteral("MESTA"), .code = QStringLiteral("SH_MESTA"), .name = QStringLiteral("NAZIV"),
                .office = QStringLiteral("SH_SLUZBE")};
    t.offices = {.table = QStringLiteral("Sluzbe"), .code = QStringLiteral("SH_SLUZBE"), .name = QStringLiteral("NAZIV"),
                 .seat = QStringLiteral("MESTO")};
    t.openings = {.table = QStringLiteral("REP_PSPLOD"), .year = QStringLiteral("GODINA"),
                  .office = QStringLiteral("SH_SLUZBE"), .breed = QStringLiteral("RASA"), .count = QStringLiteral("UKUPNO")};
    // The flock's work table REP_GODOBR keeps the review's figures under the cattle names.
    t.fertility = {.breed = QStringLiteral("RASA"), .office = QStringLiteral("SH_SLUZBE"),
                   .openingCows = QStringLiteral("KRAVAPRE"), .firstCalvers = QStringLiteral("KRAVEULAZ"),
                   .cowsLeft = QStringLiteral("KRAVAPOSLE"), .cows = QStringLiteral("BROJKRAVA"),
                   .males = QStringLiteral("TELADIM"), .females = QStringLiteral("TELADIZ"),
                   .calvesPercent = QStringLiteral("TELADIPROC"), .abortions = QStringLiteral("POBACILO"),
                   .abortionsPercent = QStringLiteral("POBACILOPROC"), .stillborn = QStringLiteral("MRTVO"),
                   .stillbornPercent = QStringLiteral("MRTVOPROC"), .twins = QStringLiteral("OTELILO2"),
                   .triplets = QStringLiteral("OTELILO3"), .secondCalvings = QStringLiteral("DVATELENJA"),
                   .calved = QStringLiteral("OTELJENO"), .calvedPercent = QStringLiteral("OTELJENOPROC"),
                   .notCalved = QStringLiteral("NIJEOTELJENO"), .notCalvedPercent = QStringLiteral("NIJEOTELJENOPROC")};
    return t;
}

inline qint32 dayOf(int y, int m, int d) { return core::dayNumber(y, m, d); }

// Tests use it through TEST_P, so each test body runs once per engine parameter, with the helpers
// writing through the session of that run.
class ReviewsOverTheFlock : public datatest::DatabaseTest
{
protected:
    ReviewsOverTheFlock() : DatabaseTest(smallherd::dictionary()) {}

    void SetUp() override
    {
        DatabaseTest::SetUp();
        // The base set-up can end without a session, and the inserts below dereference it.
        if (!session)
            return;
        // Two separate chains let a test tell the services apart: V1 lives in 19000, which belongs
        // to office 3, and V2 in 18000, which belongs to office 4. An ewe of V2 is therefore
        // counted under office 4.
        for (const auto &[office, place, owner] : {std::tuple{3, "19000", "V1"}, std::tuple{4, "18000", "V2"}}) {
            datatest::insertRow<Sluzbe>(*session, [&](Sluzbe &s) { s.SH_SLUZBE = office; });
            datatest::insertRow<MESTA>(*session, [&](MESTA &m) {
                m.SH_MESTA = QString::fromLatin1(place);
                m.SH_SLUZBE = office;
            });
            datatest::insertRow<VLASNICI>(*session, [&](VLASNICI &v) {
                v.SH_VLASNIKA = QString::fromLatin1(owner);
                v.SH_MESTA = QString::fromLatin1(place);
            });
        }
    }

    // The culled argument is a day number, and 0 means still in the flock. Any other value sets
    // both STATUS "I" and DATUMIZL, so the two columns agree.
    void ewe(const char *id, const char *owner = "V1", const char *breed = "PRAMENKA", qint32 culled = 0)
    {
        datatest::insertRow<Ovce>(*session, [&](Ovce &o) {
            o.ACS = QString::fromLatin1(id);
            o.SH_VLASNIKA = QString::fromLatin1(owner);
            o.RASA = QString::fromLatin1(breed);
            o.POL = QStringLiteral("Ž");
            o.STATUS = culled ? QStringLiteral("I") : QString();
            o.DATUMIZL = culled;
        });
    }
    // The lambs of one lambing, each of the sex its letter gives.
    void lambing(const char *ewe, qint32 day, const char *sexes, const char *breed = "PRAMENKA", const char *ram = "")
    {
        // One row is written per letter: "MMZ" gives three rows, two male and one female, and an
        // empty string gives none. The breed goes into the lamb's own row and is not read from the
        // ewe, so a ewe of another breed needs it passed here too.
        for (const char *sex = sexes; *sex; ++sex) {
            datatest::insertRow<PJAG>(*session, [&](PJAG &p) {
                // The position in the string makes the id unique within a lambing: "MZ" ends in -0
                // and -1. A second call for the same ewe and day would repeat the ids.
                p.RECNO = QStringLiteral("%1-%2-%3").arg(QLatin1String(ewe)).arg(day).arg(sex - sexes);
                p.IDM = QString::fromLatin1(ewe);
                p.DATUM = day;
                // Any letter other than M becomes "Ž", so callers can write a plain ASCII Z.
                p.POL = *sex == 'M' ? QStringLiteral("M") : QStringLiteral("Ž");
                p.RASA = QString::fromLatin1(breed);
                p.IDO = QString::fromLatin1(ram);
            });
        }
    }
};

} // namespace reviewstest
