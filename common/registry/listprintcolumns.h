#pragma once
// The column layouts of the registry's plain list prints that every program
// prints alike: the re-tagged animals ("SPISAK REMARKIRANIH GRLA", three
// orders) and the holding identifiers with their owners ("SPISAK HID
// BROJEVA", five orders, landscape). The program runs them over its tables
// (the holdings joined with their owner, table 1, and the owner's place, 2);
// the holdings' list names its columns from the holdings' map (owner, identifier,
// address, place) and the fields below, under two headings: the owner's
// ("PODACI O BPG") and the holding's ("PODACI O HIDU").

#include "animalprofile.h"
#include "registerbatches.h"

#include "platform/report/columnreport.h"

#include <QtCore/QTime>

namespace common {

// `idPicture`: the picture of the identifiers.
report::ColumnReport retaggedListPrint(const AnimalProfile &kind, const QString &organisation, const QString &idPicture);

// The owner's columns (of `HoldingTables::owners`) and the place's the list
// prints beside each holding; every one is needed.
struct HoldingPrintFields
{
    int ownerBpg = -1;    // the owner's farm registration number
    int ownerName = -1;
    int ownerAddress = -1;
    const data::TableDef *places = nullptr;
    int placeName = -1;   // the name of the owner's place
    // The owner's code stands under the owner's heading "PODACI O BPG"
    // (false: at its left, the heading over the farm number to the place).
    bool codeUnderOwnerHeading = true;
    // The footer's day and time of printing in the desktop's short formats
    // (false: day.month.year and hours:minutes).
    bool desktopDateTime = false;
};

report::ColumnReport holdingsListPrint(const HoldingTables &tables, const HoldingPrintFields &fields,
                                       const QString &organisation, const QString &address, const QString &place,
                                       qint32 today, QTime now);

} // namespace common
