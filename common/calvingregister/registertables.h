#pragma once
// The tables of a calving register, by their dictionary labels, and the view
// every reader of the register joins over them: the calving, its dam, the
// owner stored with the calving (not the dam's present owner), his assistant,
// his place with its regional service, and the calf's sire. Every table but
// the calvings is joined left outer, so a calving whose dam or owner is
// missing still stands in the register.

#include "platform/data/view.h"

#include <QtCore/QString>

#include <array>

namespace data {
class Session;
struct TableDef;
} // namespace data

namespace common {

// The view's tables, in the order registerView joins them.
enum RegisterViewTable { RegCalving = 0, RegDam, RegOwner, RegAssistant, RegPlace, RegService, RegBull };

// The fields the register's prints show, the program's (Krave's fill in
// brackets); the prints' layout is the engine's.
struct RegisterPrintFields
{
    // The calving's.
    QString calf = QString();              // the newborn's identifier (ID_TELETA)
    QString tattoo = QString();            // (TBRT)
    QString serviceDay = QString();        // (DATUM_O)
    QString sex = QString();               // (POL)
    QString weight = QString();            // (TTT)
    QString status = QString();            // live or dead (STATUS_T)
    QString firstMark = QString();         // (OT)
    QString secondMark = QString();        // (OTT)
    QString mark = QString();              // (OZNAKA)
    QString remark = QString();            // (IME_GRLA)
    // The dam's.
    QString damName = QString();           // (IME_GRLA)
    QString damTattoo = QString();         // (TETOVIR_GR)
    QString damHerdBook = QString();       // (HB)
    QString damRegisterNumber = QString(); // (RB)
    QString damPart = QString();           // the part of the herd-book (DEOGME)
    // The bull's, the owner's, the place's and the regional service's.
    QString bullName = QString();          // (IME_BIKA)
    QString bullIdentifier = QString();    // (ID)
    QString ownerName = QString();         // (IME)
    QString ownerFarm = QString();         // (BPG)
    QString placeName = QString();         // (NAZIV)
    QString serviceHead = QString();       // (OLICE)
    QString serviceName = QString();       // (NAZIV1)
};

// A column of the export file: a field of one of the register view's tables,
// through a picture, or as stored when the picture is empty.
struct RegisterExportColumn
{
    RegisterViewTable table = RegCalving;
    QString field = QString();
    QString picture = QString();
};

// The register's tables by their dictionary labels and the columns its joins,
// filters and orders name, as a program fills them from its dictionary
// (Krave's fill in brackets). Nothing has a default: a view over a label the
// dictionary does not hold is a programmer's error, logged.
struct RegisterTables
{
    QString calvings = QString();        // (Promene)
    QString animals = QString();         // the dams (GRLA)
    QString owners = QString();          // (VLASNICI)
    QString assistants = QString();      // (Asist)
    QString places = QString();          // (MESTA)
    QString services = QString();        // (Sluzbe)
    QString books = QString();           // (Knjige)
    QString bulls = QString();           // (BIKOVI)
    // The calvings' keys: register order (book, year, number) and calving date.
    QString registerKey = QString();     // (Po_Registru)
    QString dateKey = QString();         // (Po_DatumT)

    // The calvings' columns.
    QString rowId = QString();           // (RECID)
    QString dam = QString();             // the dam's identifier (IDG)
    QString owner = QString();           // the owner recorded with the calving (SH_VLASNIKA)
    QString sire = QString();            // the bull's herd-book number (BIK_OS)
    QString birthDay = QString();        // (DATUM_T)
    QString book = QString();            // (KNJIGA)
    QString registerYear = QString();    // (GODREG)
    QString registerNumber = QString();  // (REGBR)
    QString printedRegister = QString(); // a designation typed by hand (REGISTAR2); empty: none kept
    QString deadStatus = QString();      // `print.status` of a newborn born dead ("M"); empty: none coloured
    QString maleSex = QString();         // `print.sex` of a male newborn ("M"), for the register's remark
    // The other tables' columns the joins take.
    QString animalIdentifier = QString();  // (IDG)
    QString animalOwner = QString();       // the dam's present owner (SH_VLASNIKA)
    QString ownerCode = QString();         // (SH_VLASNIKA)
    QString ownerAssistant = QString();    // (SHASIST)
    QString ownerPlace = QString();        // (SH_MESTA)
    QString assistantCode = QString();     // (SHASIST)
    QString placeCode = QString();         // (SH_MESTA)
    QString placeService = QString();      // (SH_SLUZBE)
    QString serviceNumber = QString();     // (SH_SLUZBE)
    QString bullHerdBook = QString();      // (HB)
    QString bookCode = QString();          // (KNJIGA)
    QString bookName = QString();          // (NAZIV1)
    // The places' districts, joined by the register's list where it asks them
    // (Trezor by SHTREZORA); empty: not joined.
    QString districts = QString();
    QString placeDistrict = QString();
    QString districtCode = QString();

    RegisterPrintFields print;
    // The export file's header line (names separated by TABs) and its columns.
    QString exportHeader = QString();
    QList<RegisterExportColumn> exportColumns = {};
};


// The table of `label`; a label the dictionary does not hold is logged and
// answers the dictionary's first table.
const data::TableDef &registerTable(data::Session &session, const QString &label);
// A field's index by name (-1 when the table has none).
int registerField(const data::TableDef &table, const QString &name);

// Each of the view's tables (by RegisterViewTable) at its index in the view,
// -1 for a table not joined.
using RegisterViewIndices = std::array<int, RegBull + 1>;

// Joins the register's tables onto `view` (a view over the calvings): only a
// table whose label and join columns are given, and whose table it hangs
// from is joined (a register without assistants or bulls joins neither).
// With every role given each table stands at its RegisterViewTable.
RegisterViewIndices joinRegisterTables(data::Session &session, data::View &view, const RegisterTables &tables);

// Right-trimmed text.
QString registerText(const QVariant &value);

} // namespace common
