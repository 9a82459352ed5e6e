#pragma once
// The register of a book as a list, for any program over its register's map:
// the births of the book in the program's period in register order, each
// with its dam, its owner recorded with the birth, his assistant and place
// with its regional service; the register text, a dead newborn in maroon,
// the count UKGRLA by the database, the in-place edit through the program's
// writer (the birth-save service), the three print and export buttons and
// the query by example. The columns shown and the query's fields are the
// program's declaration (RegisterListOptions); the tables, the joins, the
// order, the period's filter and the edit come from its RegisterTables.
//
//     cattle::RegisterListOptions options = cattle::registerListOptions(...);
//     d = cattle::registerList(session, program, options, writer);

#include "families/cattle/calvingregister/registerrun.h"

#include "platform/data/session.h"
#include "platform/ui/list/listdeclaration.h"

#include <functional>

namespace cattle {

// The list's view: the register's tables up to the regional service, then
// the place's district (RegisterTables::districts) where the list joins it.
inline constexpr int RegDistrict = common::RegService + 1;

// A column of the register's list: a field of one of the register view's
// tables under its heading, or (`designation`) the register text of the birth.
struct RegisterListColumn
{
    int table = common::RegCalving;      // a RegisterViewTable, or RegDistrict
    QString field = QString();
    QString header = QString();
    QString picture = QString();
    QString group = QString();
    bool editable = true;       // edited in place (fields of the births only)
    bool designation = false;   // the register text ("Registar"), no field
};

struct RegisterListOptions
{
    QList<RegisterListColumn> columns = {};
    QList<ui::QueryField> queryFields = {};
    QString queryFamily = QString();   // the saved queries' name
    bool districtJoin = false;         // the place's district is joined (the query asks it)
};

// Writes a row of the grid (the session's births buffer as edited, or deletes
// it): `storedDay` the stored birth date, `ownerAssistant` the assistant of
// the birth's recorded owner.
using RegisterRowWriter = std::function<data::Result(data::Session &, ui::RowWrite, qint32 storedDay, int ownerAssistant)>;

// The list's declaration. The tables, columns and keys are the program's
// map's; a role the list needs and the program left empty is logged and its
// part is left out (a column of a table not joined, a colour without a status).
ui::ListDeclaration registerList(data::Session *session, const RegisterProgram &program,
                                 const RegisterListOptions &options, RegisterRowWriter writer);

} // namespace cattle
