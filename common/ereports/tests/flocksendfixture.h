/*
 * Builds a small set of source rows, describes how they map to the central table and reads that
 * table back as text for comparison. lambingReport() is the description a test hands to
 * replacePeriod() or sendMarked(), along with the fixture's organisation and period. SetUp() fills
 * the tables the report joins, and lamb() adds further births during a test. The expected texts in
 * the tests depend on these exact rows, so a changed name, date or key changes them too.
 */
#pragma once
// The small flock the e-report sends' tests send from: the lambings of a period
// from the lambing register PJAG, the dam by ACS, her owner, place and regional
// service, into the central table REQ_EIJAGNJENJA (lambingReport()), with
// another organisation's row of the same period already there.

#include "common/ereports/centralsend.h"

#include "smallherd_dict/dictionary.h"
#include "smallherd_dict/tables/MESTA.h"
#include "smallherd_dict/tables/Ovce.h"
#include "smallherd_dict/tables/PJAG.h"
#include "smallherd_dict/tables/REQ_RAZLOZI.h"
#include "smallherd_dict/tables/REQ_EIJAGNJENJA.h"
#include "smallherd_dict/tables/Sluzbe.h"
#include "smallherd_dict/tables/VLASNICI.h"

#include "enginetest.h"
#include "platform/core/daynumber.h"

namespace ereportstest {

using namespace Qt::StringLiterals;
using namespace common::ereports;

inline CentralReport lambingReport()
{
    CentralReport r;
    r.table = &smallherd::REQ_EIJAGNJENJA::def();
    // These are inner joins, so a lambing whose dam, owner, place or service is missing yields no
    // row. The service is reached through the owner's place.
    r.source = u"{PJAG} j JOIN {Ovce} o ON o.ACS = j.IDM JOIN {VLASNICI} v ON v.SH_VLASNIKA = o.SH_VLASNIKA "
               "JOIN {MESTA} m ON m.SH_MESTA = v.SH_MESTA JOIN {Sluzbe} l ON l.SH_SLUZBE = m.SH_SLUZBE"_s;
    // Both ends count: a birth on 30 June 2025 is sent, one on 1 July is not.
    r.where = u"j.DATUM >= :e_od AND j.DATUM <= :e_do"_s;
    r.sourceTables = {u"PJAG"_s, u"Ovce"_s, u"VLASNICI"_s, u"MESTA"_s, u"Sluzbe"_s};
    // KOD_OZNAKA has to stay last, because the marked send's test swaps columns.last() for a Code
    // column.
    r.columns = {{u"NAZIVOOO"_s, CentralColumn::OrganisationName, {}}, {u"IDOOO"_s, CentralColumn::OrganisationId, {}},
                 {u"ODDATUMA"_s, CentralColumn::From, {}},            {u"DODATUMA"_s, CentralColumn::To, {}},
                 {u"SH_SLUZBE"_s, CentralColumn::Source, u"l.SH_SLUZBE"_s},
                 {u"ACS"_s, CentralColumn::Source, u"j.ACS"_s},   {u"IDM"_s, CentralColumn::Source, u"j.IDM"_s},
                 {u"DATUM_J"_s, CentralColumn::DayAsDate, u"j.DATUM"_s},
                 {u"POL"_s, CentralColumn::Source, u"j.POL"_s},
                 {u"VLASNIK"_s, CentralColumn::SourceCut, u"v.NAZIV"_s},
                 {u"KOD_OZNAKA"_s, CentralColumn::Blank, {}}};
    return r;
}

inline qint32 day(int y, int m, int d)
{
    return core::dayNumber(y, m, d);
}

class FlockEReportTest : public datatest::DatabaseTest
{
protected:
    FlockEReportTest() : DatabaseTest(smallherd::dictionary()) {}

    void SetUp() override
    {
        DatabaseTest::SetUp();
        // Without a session there is nothing to insert into, and the inserts below would
        // dereference null.
        if (!session)
            return;
        // Service, place, owner, ewes and lambs go in this order, so each row refers to keys
        // already present.
        datatest::insertRow<smallherd::Sluzbe>(*session, [](smallherd::Sluzbe &s) { s.SH_SLUZBE = 3; s.NAZIV = u"Novi Sad"_s; });
        datatest::insertRow<smallherd::MESTA>(*session, [](smallherd::MESTA &m) { m.SH_MESTA = u"21000"_s; m.SH_SLUZBE = 3; });
        datatest::insertRow<smallherd::VLASNICI>(*session, [](smallherd::VLASNICI &v) {
            // Longer than the central column's 20 characters and with non-ASCII letters, so the
            // cut shows: "Petrović Đorđe, Sala" remains.
            v.SH_VLASNIKA = u"001"_s; v.SH_MESTA = u"21000"_s; v.NAZIV = u"Petrović Đorđe, Salaš kod Kaća, broj pet"_s;
        });
        for (const char *ewe : {"E1", "E2"})
            datatest::insertRow<smallherd::Ovce>(*session, [&](smallherd::Ovce &o) {
                o.ACS = QString::fromUtf8(ewe); o.SH_VLASNIKA = u"001"_s; o.POL = u"Ž"_s;
            });
        lamb("E1", "L1", day(2025, 2, 10));
        lamb("E2", "L2", day(2025, 3, 5));
        lamb("E2", "L3", day(2025, 7, 1));   // after the period
        datatest::insertRow<smallherd::REQ_RAZLOZI>(*session, [](smallherd::REQ_RAZLOZI &r) { r.SIFRA = u"STAROST"_s; r.RAZLOG = u"Starost"_s; });
        // Another organisation's row of the same period stays as it is.
        datatest::insertRow<smallherd::REQ_EIJAGNJENJA>(*session, [this](smallherd::REQ_EIJAGNJENJA &e) {
            e.NAZIVOOO = u"Druga"_s; e.IDOOO = u"9999"_s; e.ODDATUMA = period.from; e.DODATUMA = period.to; e.ACS = u"X1"_s;
        });
    }

    // The lamb's number also serves as RECNO, so each call needs a new one. The report finds the
    // owner through the dam, not through the SH_VLASNIKA set here.
    void lamb(const char *dam, const char *acs, qint32 born)
    {
        datatest::insertRow<smallherd::PJAG>(*session, [&](smallherd::PJAG &j) {
            j.IDM = QString::fromUtf8(dam); j.ACS = QString::fromUtf8(acs); j.RECNO = j.ACS; j.DATUM = born; j.POL = u"M"_s;
            j.SH_VLASNIKA = u"001"_s; j.BROJ_REGISTRA = ++registered;
        });
    }

    // Sorting by IDOOO puts 1234 before 9999 and keeps the result stable. Dates and the
    // organisation's name are not selected, so a comparison does not notice changes in them.
    QStringList sent()
    {
        return rows(u"SELECT IDOOO, SH_SLUZBE, ACS, IDM, POL, VLASNIK, KOD_OZNAKA FROM {REQ_EIJAGNJENJA} ORDER BY IDOOO, ACS"_s);
    }

    // Raised before use, so SetUp() takes 1 to 3 and a test's next lamb gets 4.
    int registered = 0;
    const Organisation organisation{u"Ovčari"_s, u"1234"_s};
    const Period period{2025, day(2025, 1, 1), day(2025, 6, 30)};
};

} // namespace ereportstest
