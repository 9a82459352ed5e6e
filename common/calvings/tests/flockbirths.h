#pragma once
// The small flock the calvings' tests run over (FlockBirthsTest): sheep keyed
// on ACS, one lambing-register row per lamb, the lambs' young-stock rows by
// tattoo, the services of the ewes (flockTables()).

#include "common/calvings/calvingsave.h"
#include "platform/core/daynumber.h"
#include "platform/data/statement.h"
#include "enginetest.h"
#include "smallherd_dict/dictionary.h"
#include "smallherd_dict/tables/BRD_JAGNJAD.h"
#include "smallherd_dict/tables/BRD_PRIPUST.h"
#include "smallherd_dict/tables/Ovce.h"
#include "smallherd_dict/tables/PJAG.h"

namespace birthstest {

using namespace Qt::StringLiterals;
using namespace smallherd;

const qint32 kLambing = core::dayNumber(2025, 2, 20);

// The flock's fill: sheep keyed on ACS, one lambing-register row per lamb, the
// lambs' young-stock rows by tattoo, the services of the ewes. The flock keeps
// no parity, gene share nor marks on the sheep: those steps are left out.
// A ewe carries about five months: a mating from 160 to 140 days before.
inline common::CalvingTables flockTables()
{
    return {.animals = {.table = u"Ovce"_s, .identifier = u"ACS"_s, .book = u"KNJIGA"_s, .registerYear = u"GODREG"_s,
                        .registerNumber = u"BROJ_REGISTRA"_s, .breed = u"RASA"_s},
            .births = {.table = u"PJAG"_s, .rowId = u"RECNO"_s, .dam = u"IDM"_s, .day = u"DATUM"_s, .breed = u"RASA"_s,
                       .serviceDay = u"DATUM_O"_s, .sire = u"IDO"_s, .newRow = {{u"TIP"_s, u"J"_s}}},
            .youngStock = {.table = u"BRD_JAGNJAD"_s, .identifier = u"ACS"_s, .tattoo = u"TETOVIR"_s},
            .services = {.table = u"BRD_PRIPUST"_s, .animal = u"ACS"_s, .day = u"DATUM_P"_s, .sire = u"OVAN"_s,
                         .checkDay = u"DATUM_PR"_s, .finding = u"NALAZ"_s,
                         .window = {.firstDay = 160, .lastDay = 140, .scanDays = 170}}};
}

class FlockBirthsTest : public datatest::DatabaseTest
{
protected:
    FlockBirthsTest() : DatabaseTest(smallherd::dictionary()) {}

    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const QString &acs : {u"RS100"_s, u"RS201"_s, u"RS202"_s})
            datatest::insertRow<Ovce>(*session, [&](Ovce &o) {
                o.ACS = acs;
                o.SH_VLASNIKA = u"001"_s;
            });
        for (int i = 1; i <= 2; ++i)
            datatest::insertRow<BRD_JAGNJAD>(*session, [&](BRD_JAGNJAD &j) {
                j.TETOVIR = u"T%1"_s.arg(i);
                j.IDM = u"RS100"_s;
                j.KNJIGA = u"J01"_s;
                j.GODREG = 2025;
                j.BROJ_REGISTRA = i;
            });
        ASSERT_TRUE(session->access<PJAG>().open());
    }

    // One lamb of the ewe RS100's lambing: its register row and what follows.
    common::CalvingWrite lamb(common::CalvingSave &service, const QString &acs, const QString &tattoo, int number)
    {
        common::CalvingWrite w;
        w.kind = common::CalvingWriteKind::Insert;
        w.day = kLambing;
        const QString row = service.newRowId(kLambing);
        w.writeRow = [this, acs, tattoo, row, number] {
            PJAG &p = session->record<PJAG>();
            p = PJAG();
            p.RECNO = row;
            p.IDM = u"RS100"_s;
            p.IDO = u"RAM7"_s;
            p.ACS = acs;
            p.TETOVIR = tattoo;
            p.DATUM = kLambing;
            p.TIP = u"B"_s;
            p.KNJIGA = u"J01"_s;
            p.GODREG = 2025;
            p.BROJ_REGISTRA = number;
            return session->access<PJAG>().insert();
        };
        w.cow = u"RS100"_s;
        w.parity = 1;
        w.bull = u"RAM7"_s;
        w.calf = acs;
        w.book = u"J01"_s;
        w.year = 2025;
        w.number = number;
        w.calfTattoo = tattoo;
        return w;
    }

    const common::CalvingUser admin{true, true, u"1"_s};
};

} // namespace birthstest
