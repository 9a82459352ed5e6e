#pragma once
// The small flock the calving register's tests run over: the lambing register
// PJAG (one row per lamb, the dam IDM) joined with the dams in Ovce and the
// owners, under the flock's own columns and layout (flockTables()): one ewe of
// one owner in one place, two numbered lambs of book I03, one of V03, one
// outside the register and one numbered before the period.

#include "common/calvingregister/registertables.h"
#include "platform/core/daynumber.h"
#include "platform/data/tests/support/enginetest.h"
#include "smallherd_dict/dictionary.h"
#include "smallherd_dict/tables/MESTA.h"
#include "smallherd_dict/tables/Ovce.h"
#include "smallherd_dict/tables/PJAG.h"
#include "smallherd_dict/tables/VLASNICI.h"

namespace calvingregistertest {

using namespace smallherd;

inline qint32 day(int y, int m, int d)
{
    return core::dayNumber(y, m, d);
}

// The flock's register as a sheep program fills it: the dam in the sheep
// register by her identifier, a short export of its own.
inline common::RegisterTables flockTables()
{
    common::RegisterTables t;
    t.calvings = QStringLiteral("PJAG");
    t.animals = QStringLiteral("Ovce");
    t.owners = QStringLiteral("VLASNICI");
    t.rowId = QStringLiteral("RECNO");
    t.dam = QStringLiteral("IDM");
    t.owner = QStringLiteral("SH_VLASNIKA");
    t.birthDay = QStringLiteral("DATUM");
    t.book = QStringLiteral("KNJIGA");
    t.registerYear = QStringLiteral("GODREG");
    t.registerNumber = QStringLiteral("BROJ_REGISTRA");
    t.animalIdentifier = QStringLiteral("ACS");
    t.ownerCode = QStringLiteral("SH_VLASNIKA");
    // The list's roles: places with their services, the books, the register order.
    t.places = QStringLiteral("MESTA");
    t.services = QStringLiteral("Sluzbe");
    t.books = QStringLiteral("REG_KNJIGE");
    t.registerKey = QStringLiteral("PO_REGISTRU");
    t.ownerPlace = QStringLiteral("SH_MESTA");
    t.placeCode = QStringLiteral("SH_MESTA");
    t.placeService = QStringLiteral("SH_SLUZBE");
    t.serviceNumber = QStringLiteral("SH_SLUZBE");
    t.bookCode = QStringLiteral("OZNAKA");
    t.bookName = QStringLiteral("NAZIV");
    t.exportHeader = QStringLiteral("JAGNJE\tMAJKA\tDATUM\tKNJIGA\tBROJ\tVLASNIK");
    t.exportColumns = {{common::RegCalving, QStringLiteral("ACS")},
                       {common::RegDam, QStringLiteral("TETOVIR")},
                       {common::RegCalving, QStringLiteral("DATUM"), QStringLiteral("@d6.")},
                       {common::RegCalving, QStringLiteral("KNJIGA")},
                       {common::RegCalving, QStringLiteral("BROJ_REGISTRA"), QStringLiteral("@n_5")},
                       {common::RegOwner, QStringLiteral("NAZIV")}};
    return t;
}

class SmallFlockCalvingRegisterTest : public datatest::DatabaseTest
{
protected:
    SmallFlockCalvingRegisterTest() : DatabaseTest(smallherd::dictionary()) {}

    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        datatest::insertRow<VLASNICI>(*session, [](VLASNICI &v) {
            v.SH_VLASNIKA = QStringLiteral("0001");
            v.NAZIV = QStringLiteral("Đorđe Šćekić");
            v.SH_MESTA = QStringLiteral("32000");
        });
        datatest::insertRow<MESTA>(*session, [](MESTA &m) {
            m.SH_MESTA = QStringLiteral("32000");
            m.NAZIV = QStringLiteral("Čačak");
            m.SH_SLUZBE = 3;
        });
        datatest::insertRow<Ovce>(*session, [](Ovce &o) {
            o.ACS = QStringLiteral("RS-E1");
            o.TETOVIR = QStringLiteral("E1");
            o.SH_VLASNIKA = QStringLiteral("0001");
        });
        // Two numbered lambs of book I03, one of V03, one outside the register,
        // one numbered before the period.
        lamb(QStringLiteral("R1"), QStringLiteral("RS-L1"), day(2024, 3, 10), QStringLiteral("I03"), 2);
        lamb(QStringLiteral("R2"), QStringLiteral("RS-L2"), day(2024, 3, 5), QStringLiteral("I03"), 1);
        lamb(QStringLiteral("R3"), QStringLiteral("RS-L3"), day(2024, 3, 7), QStringLiteral("V03"), 1);
        lamb(QStringLiteral("R4"), QStringLiteral("RS-L4"), day(2024, 3, 8), QString(), 0);
        lamb(QStringLiteral("R5"), QStringLiteral("RS-L5"), day(2024, 2, 1), QStringLiteral("I03"), 9);
    }

    void lamb(const QString &row, const QString &acs, qint32 on, const QString &book, qint32 number)
    {
        datatest::insertRow<PJAG>(*session, [&](PJAG &j) {
            j.RECNO = row;
            j.ACS = acs;
            j.IDM = QStringLiteral("RS-E1");
            j.DATUM = on;
            j.KNJIGA = book;
            j.GODREG = number ? 2024 : 0;
            j.BROJ_REGISTRA = number;
            j.SH_VLASNIKA = QStringLiteral("0001");
        });
    }
};

} // namespace calvingregistertest
