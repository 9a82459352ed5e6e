#pragma once
// What the lists of one owner's animals (BrowseGRLAByGRL) of both cattle
// programs declare alike: the counters under the list and the fields its
// query asks by, with each program's own put in where it shows them.

#include "families/cattle/farmviews/animalrows.h"
#include "families/cattle/registry/animalqueryfields.h"

#include "platform/data/view.h"
#include "platform/ui/list/listdeclaration.h"

#include <QtCore/QList>
#include <QtCore/QVariant>

#include <functional>
#include <utility>

namespace cattle {

// What one program's list of an owner's animals counts and asks its own way.
struct OwnerAnimalsLook
{
    // Which live animals "Junica:" counts ("GRL:JUNICA = 1").
    const char *heiferWhere;
    // The birth date's picture in the query.
    const char *birthDatePicture = nullptr;
    // The program's own query fields, after the shared field they follow
    // ("UPPER(GRL:IDM2)").
    QList<QueryFieldsAfter> ownQueryFields = {};
    // The counters in the list's TOTAL bar; false: the program shows them
    // under the list itself, by their names and captions.
    bool totalsBar = true;
    // The query's fields in their own pictures; false: only the dates have
    // one, the birth date's.
    bool queryPictures = true;
    // The query asks by the holding ("HID") last.
    bool queryHolding = true;
};

// "Ukupno grla:", the active, culled, cows and heifers among the rows the
// filter lets through, counted by the database each time the list refills.
void declareOwnerAnimalTotals(ui::ListDeclaration &d, const OwnerAnimalsLook &look);

// The query "BrowseGRLAByGRL:Po_Vlasniku" with its button "&UPIT".
void declareOwnerAnimalQuery(ui::ListDeclaration &d, const OwnerAnimalsLook &look);

// What a program's list of an owner's animals is named and ordered by, and
// what it shows and counts its own way.
struct OwnerAnimalsListLook
{
    QString title;
    OwnerAnimalColumnsLook columns;
    QString orderName;                                  // the one order's tab
    ui::LocatorKind locator = ui::LocatorKind::Incremental;
    int locatorField = -1;                              // the locator's field of GRLA; -1: the key's first
    OwnerAnimalsLook counts;
};

// The list of an owner's animals: GRLA with the sire (BIKOVI) and the dam
// (Majke), the form "UpdateGRLA_M", the columns, the one order by the owner's
// animals (Po_vlasniku_cs4), the culled left out while `activeOnly` answers 1
// ("AKTIVNA"), the rows coloured by their state on `today`, the counters and
// the query. The program keeps the rows to its owner and gives the buttons.
template<class GRLA, class BIKOVI, class Majke>
void declareOwnerAnimalsList(ui::ListDeclaration &d, const OwnerAnimalsListLook &look,
                             std::function<QVariant()> activeOnly, std::function<qint32()> today)
{
    using F = typename GRLA::Field;
    d.template table<GRLA>();
    d.title = look.title;
    d.form = QStringLiteral("UpdateGRLA_M");
    d.headerSorting = true;
    d.join(BIKOVI::def(), data::View::Join::LeftOuter, {{F::OTAC, BIKOVI::Field::HB}});
    const int dam = d.join(Majke::def(), data::View::Join::LeftOuter, {{F::IDM, F::IDG}});
    declareOwnerAnimalColumns<GRLA>(d, dam, look.columns);
    d.order(look.orderName, GRLA::Key::Po_vlasniku_cs4, look.locator).locatorField = look.locatorField;
    d.value(QStringLiteral("AKTIVNA"), std::move(activeOnly));
    d.filter = QStringLiteral("(AKTIVNA = 0 OR GRL:STATUS <> 'I')");
    colourOwnerAnimals<GRLA>(d, std::move(today));
    declareOwnerAnimalTotals(d, look.counts);
    declareOwnerAnimalQuery(d, look.counts);
}

} // namespace cattle
