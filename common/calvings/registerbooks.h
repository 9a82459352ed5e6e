#pragma once
// The register books every calving register keeps: their list (BrowseKnjige),
// which is also the program's book picker, and the book form (UpdateKnjige),
// over the program's book table. The year, the last number and the date are
// the register closing's; the form lets them be corrected by hand.

#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/procedure.h"

#include <QtCore/QString>

namespace data { struct TableDef; }

namespace common {

// Where the programs' lists differ: the pictures of the closing date and the
// last year's columns.
struct RegisterBooksLayout
{
    QString closedPicture = QStringLiteral("@d5");
    QString yearPicture = QStringLiteral("@n04");
    // The book code's picture in the list and the form (a program whose books
    // are named by an owner's code keeps longer codes).
    QString codePicture = QStringLiteral("@s3");
};

// The book table's columns by their roles and its keys; nothing is filled by
// default (Krave's and Goveda's Knjige: KNJIGA, NAZIV1, DATUM, GODREG,
// REGBR; keys Po_Knjizi, Po_Nazivu). All are needed.
struct RegisterBookColumns
{
    QString code = {};
    QString name = {};
    QString closed = {};        // the last closing's day
    QString year = {};          // the last year
    QString lastNumber = {};    // the last number given
    QString byCode = {};
    QString byName = {};
};

// The books with a code, with the form UpdateKnjige and "&VIDI KNJIGU", which
// opens the highlighted book's register (KnjigaRegistra).
ui::ListDeclaration registerBooksList(const data::TableDef &books, const RegisterBookColumns &columns,
                                      const RegisterBooksLayout &layout = {});

// UpdateKnjige: the book's code (required), name, closing date, year and last
// number, under the calving registers' prompts ("Knjiga" ... "Reg. br.", five
// digits); a program whose form reads otherwise declares its own.
ui::ProcedureInfo registerBookForm(const data::TableDef &books, const RegisterBookColumns &columns,
                                   const RegisterBooksLayout &layout = {});

} // namespace common
