#pragma once
// The fields of the animal register's query-by-example form (BrowseGrla and
// the lists that share its saved queries): those both cattle programs ask
// by, in their order, with each program's own put in where it shows them.

#include "platform/ui/list/listdeclaration.h"

#include <QtCore/QList>

namespace cattle {

// A query field as the programs write it: its title (UTF-8), the field
// ("GRL:IDG") and its picture.
struct QueryFieldText
{
    const char *title;
    const char *field;
    const char *picture;
};

// The program's own fields that follow the shared field `after` ("GRL:IDM").
struct QueryFieldsAfter
{
    const char *after;
    QList<QueryFieldText> fields;
};

// The shared fields (from "ID Grla" to "HID") with `own` put in after the
// fields they name; a group whose field is not among them is left out.
QList<ui::QueryField> animalQueryFields(const QList<QueryFieldsAfter> &own);

} // namespace cattle
