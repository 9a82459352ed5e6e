#pragma once
// The culled cows of a period, breed and regional organisation: selected once
// into the list's work table SPERIOD ("#tmp_izluceno"), with each cow's last
// calving and her lifetime calving and lactation totals, and the list's
// totals. The cattle family's culled list shows them, prints them and sends
// them to the central e-report table EIIZLUCEN_KOD.

#include "families/cattle/herdcounts/culledlist.h"
#include "platform/data/error.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace data { class Session; }

namespace krave::reviews {

inline constexpr const char *kCulledTable = "#tmp_izluceno";

struct CulledQuery
{
    qint32 from = 0;          // culling dates from (included)
    qint32 to = 0;            // to (included)
    QString breed;            // the breed chosen
    QString mergeSetting;     // setting "Spoj HF i RHF": "DA" (any case) lists RHF with HF
    int office = 0;           // regional organisation of the owner's place
};

// The second breed listed with `breed`: RHF for HF when the setting says "DA",
// else the breed itself.
QString secondBreed(const QString &breed, const QString &mergeSetting);

// Names, creates and fills SPERIOD with one row per culled cow of the query
// whose owner and owner's place exist. `rows` gets the number listed.
data::Result fillCulledList(data::Session &session, const CulledQuery &query, int *rows = nullptr);
// What a failed fill tells (the cattle family's culled list).
using cattle::herdcounts::culledListUnfilled;

// "Ukupno grla:" and "Prosek dana:" (the cattle family's culled list).
using cattle::herdcounts::CulledTotals;
using cattle::herdcounts::culledTotals;
// The same over every row of the work table.
CulledTotals culledTotals(data::Session &session, data::Result *result = nullptr);

// The culled list SpisakIzlucenih: the cattle family's list over SPERIOD
// filled by fillCulledList (the setting "Spoj HF i RHF" read as it opens),
// the working year "Godina", "Ukupno grla:" with "Prosek dana:", the animal
// list's saved queries and "IZVOZ .txt".
cattle::herdcounts::CulledListProfile culledListProfile();

} // namespace krave::reviews
