#pragma once
// The small flock the young-stock tests run over: the lambs of BRD_JAGNJAD
// becoming sheep of Ovce, both keyed on ACS (flockTables()), with one ewe in
// the flock (FlockTransferTest, whose lamb() adds a lamb of book J01).

#include "common/youngstock/animalfrombirth.h"
#include "enginetest.h"
#include "platform/core/daynumber.h"
#include "smallherd_dict/dictionary.h"
#include "smallherd_dict/tables/BRD_JAGNJAD.h"
#include "smallherd_dict/tables/Ovce.h"

#include <string>

namespace youngstocktest {

using namespace Qt::StringLiterals;
using namespace smallherd;

inline const qint32 kToday = core::dayNumber(2025, 6, 1);
inline const qint32 kBorn = core::dayNumber(2025, 2, 20);

// The flock's fill: the lambs of BRD_JAGNJAD into Ovce, both keyed on ACS; the
// flock keeps no name, place, office, entry day nor status for a sheep.
inline common::BirthTables flockTables()
{
    return {.youngStock = {.table = u"BRD_JAGNJAD"_s, .identifier = u"ACS"_s, .tattoo = u"TETOVIR"_s,
                           .owner = u"SH_VLASNIKA"_s, .birthDay = u"DATUM"_s, .sire = u"IDO"_s,
                           .damTattoo = u"TETOVIR_M"_s, .dam = u"IDM"_s, .breed = u"RASA"_s, .book = u"KNJIGA"_s,
                           .registerYear = u"GODREG"_s, .registerNumber = u"BROJ_REGISTRA"_s, .culled = u"IZLUCEN"_s,
                           .transferred = u"PRENETO"_s},
            .animals = {.table = u"Ovce"_s, .identifier = u"ACS"_s, .tattoo = u"TETOVIR"_s, .owner = u"SH_VLASNIKA"_s,
                        .birthDay = u"DATUM"_s, .breed = u"RASA"_s, .sire = u"O_ID"_s, .damTattoo = u"TETOVIR_M"_s,
                        .dam = u"M_ID"_s, .book = u"KNJIGA"_s, .registerYear = u"GODREG"_s,
                        .registerNumber = u"BROJ_REGISTRA"_s}};
}

class FlockTransferTest : public datatest::DatabaseTest
{
protected:
    FlockTransferTest() : DatabaseTest(smallherd::dictionary()) {}

    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        datatest::insertRow<Ovce>(*session, [](Ovce &o) {
            o.ACS = u"RS100"_s;
            o.TETOVIR = u"E1"_s;
            o.RASA = u"PRAMENKA"_s;
        });
    }

    // The lamb as the young-stock list leaves it in the buffer.
    static std::string text(const QStringList &rows) { return rows.join(QLatin1Char('\n')).toStdString(); }

    void lamb(const QString &acs, int number)
    {
        datatest::insertRow<BRD_JAGNJAD>(*session, [&](BRD_JAGNJAD &j) {
            j.TETOVIR = u"T%1"_s.arg(number);
            j.ACS = acs;
            j.SH_VLASNIKA = u"001"_s;
            j.DATUM = kBorn;
            j.RASA = u"MELEZ"_s;
            j.TETOVIR_M = u"E1"_s;
            j.IDM = u"RS100"_s;
            j.IDO = u"RAM7"_s;
            j.KNJIGA = u"J01"_s;
            j.GODREG = 2025;
            j.BROJ_REGISTRA = number;
        });
    }

    common::AnimalFromBirthRules rules() const
    {
        common::AnimalFromBirthRules r;
        r.culledStatus = u"I"_s;
        r.markTransferred = true;
        return r;
    }
};

} // namespace youngstocktest
