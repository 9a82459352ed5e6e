#pragma once
// What the lists of one owner's animals (BrowseGRLAByGRL) of both cattle
// programs declare alike: the counters under the list and the fields its
// query asks by, with each program's own put in where it shows them.

#include "families/cattle/registry/animalqueryfields.h"

#include "platform/ui/list/listdeclaration.h"

#include <QtCore/QList>

namespace cattle {

// What one program's list of an owner's animals counts and asks its own way.
struct OwnerAnimalsLook
{
    // Which live animals "Junica:" counts ("GRL:JUNICA = 1").
    const char *heiferWhere;
    // The birth date's picture in the query.
    const char *birthDatePicture;
    // The program's own query fields, after the shared field they follow
    // ("UPPER(GRL:IDM2)").
    QList<QueryFieldsAfter> ownQueryFields;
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

} // namespace cattle
