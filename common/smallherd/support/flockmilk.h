#pragma once
// The small flock's milk recording as the milk engines' tests fill it: the
// lactation engine's roles over the flock's test days and lambings
// (MLK_KONTROLE), closed lactations (MLK_ZAKLJUCENE) and correction factors,
// the same test days as the milk-recording lists' events, and the owners the
// tests add. Header only: a test that includes it links the flock's dictionary
// and the data layer's test support, as every small-flock test does.
//
//     lab::LaboratoryProfile p;
//     p.lactation = smallherd::testing::lactationProfile();
//     smallherd::testing::addOwners(*session, {{u"007"_s, u"Petrović Ana"_s}});

#include "common/lactation/lactationstore.h"
#include "common/milkrecording/milkrecordingprofile.h"

#include "enginetest.h"
#include "smallherd_dict/tables/VLASNICI.h"

#include <initializer_list>

namespace smallherd::testing {

// The ewes' test days and lambings: a test day's milk by the morning and the
// evening milking, no noon one; owner and tattoo kept on the day, no place.
inline common::lactation::EventColumns lactationEvents()
{
    common::lactation::EventColumns e;
    e.table = "MLK_KONTROLE";
    e.identifier = "ACS";
    e.rowId = "RECNO";
    e.controlDate = "DATUM_K";
    e.number = "LAKTACIJA";
    e.morning = "JUTARNJE";
    e.evening = "VECERNJE";
    e.fat = "MAST";
    e.fatCorrected = "MASTKOR";
    e.protein = "PROTEIN";
    e.status = "STATUS";
    e.milking = "MUZA";
    e.owner = "SH_VLASNIKA";
    e.tattoo = "TETOVIR";
    e.calvingDate = "DATUM_JAG";
    e.parity = "PARITET";
    e.serviceDate = "DATUM_P";
    e.serviceSire = "OVAN";
    return e;
}

// The closed lactations, every role filled.
inline common::lactation::ClosedColumns closedLactations()
{
    common::lactation::ClosedColumns c;
    c.table = "MLK_ZAKLJUCENE";
    c.identifier = "ACS";
    c.number = "LAKTACIJA";
    c.owner = "SH_VLASNIKA";
    c.place = "SH_MESTA";
    c.tattoo = "TETOVIR";
    c.breed = "RASA";
    c.sire = "OVAN";
    c.serviceDate = "DATUM_P";
    c.serviceYears = "GOD_P";
    c.serviceMonths = "MES_P";
    c.calvingDate = "DATUM_JAG";
    c.calvingYears = "GOD_J";
    c.calvingMonths = "MES_J";
    c.start = "POCETAK";
    c.length = "DUZINA";
    c.milk = "MLEKO";
    c.fatPercent = "MAST";
    c.fatKg = "KGMAST";
    c.proteinPercent = "PROTEIN";
    c.proteinKg = "KGPROT";
    c.closingDate = "ZAKLJUCENA";
    c.duration = "TRAJANJE";
    c.milkStd = "MLEKO_S";
    c.fatPercentStd = "MAST_S";
    c.fatKgStd = "KGMAST_S";
    c.proteinPercentStd = "PROTEIN_S";
    c.proteinKgStd = "KGPROT_S";
    return c;
}

// The lactation engine's whole map: the test days, the closed lactations and
// the milk and fat factors of the flock's milkings.
inline common::lactation::LactationProfile lactationProfile()
{
    common::lactation::LactationProfile p;
    p.events = lactationEvents();
    p.closed = closedLactations();
    p.milkFactors = {"MLK_FAKTORI", "DONJA", "GORNJA", "FJ", "KJ", "FV", "KV", {}};
    p.fatFactors = {"MLK_FAKTORIMASTI", "DONJA", "GORNJA", {}, {}, {}, {}, "FM"};
    return p;
}

// The same test days and lambings as the work list reads them (no calf, no
// calving's own status, mark or remark).
inline common::MilkRecordingProfile::Events milkRecordingEvents()
{
    const common::lactation::EventColumns l = lactationEvents();
    common::MilkRecordingProfile::Events e;
    e.table = l.table;
    e.identifier = l.identifier;
    e.rowId = l.rowId;
    e.controlDate = l.controlDate;
    e.number = l.number;
    e.milking = l.milking;
    e.morning = l.morning;
    e.evening = l.evening;
    e.status = l.status;
    e.calvingDate = l.calvingDate;
    e.parity = l.parity;
    e.serviceDate = l.serviceDate;
    e.serviceSire = l.serviceSire;
    return e;
}

// An owner of the flock's VLASNICI: code, name and, where given, place.
struct FlockOwner
{
    QString code;
    QString name;
    QString place = QString();
};

inline void addOwners(data::Session &session, std::initializer_list<FlockOwner> owners)
{
    for (const FlockOwner &o : owners)
        datatest::insertRow<VLASNICI>(session, [&](VLASNICI &v) {
            v.SH_VLASNIKA = o.code;
            v.NAZIV = o.name;
            v.SH_MESTA = o.place;
        });
}

} // namespace smallherd::testing
