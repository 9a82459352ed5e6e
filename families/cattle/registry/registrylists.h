#pragma once
// The small lists of the animal register both cattle programs keep alike,
// templates over the program's record types: the pens ("BOKSOVI",
// BrowseBoksovi and its chooser), the retagged animals
// ("REMARKIRANA GRLA", BrowseRemark) and one owner's holdings ("HID
// brojevi", BrowseHIDovi). The program gives what it writes its own way.
// Every holding with its owner and place ("Spisak HID brojeva") is
// common/registry/holdingslist.h, Koze's too.

#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/listwindow.h"

#include <QtCore/QString>

namespace cattle {

// The old and the new identifier of each retagged animal with the day,
// changed in place; "ISPIS" prints them (IspisRemarkiranih). `idPicture` is
// the identifiers' picture.
template<class REMARK>
ui::ListDeclaration retaggedAnimalsList(const char *idPicture)
{
    ui::ListDeclaration d;
    d.title = QStringLiteral("REMARKIRANA GRLA");
    d.template table<REMARK>();
    d.editInPlace = true;
    d.column(QStringLiteral("STARI ID"), REMARK::Field::ID1, QString::fromLatin1(idPicture));
    d.column(QStringLiteral("NOVI ID"), REMARK::Field::ID2, QString::fromLatin1(idPicture));
    d.column(QStringLiteral("DATUM"), REMARK::Field::DATUM, QStringLiteral("@D5")).alignment = Qt::AlignCenter;
    d.order(QStringLiteral("&1) STARI"), REMARK::Key::PO_PRVOM);
    d.order(QStringLiteral("&2) NOVI"), REMARK::Key::PO_DRUGOM);
    d.order(QStringLiteral("&3) DATUM"), REMARK::Key::PO_DATUMU);
    d.action({.name = QStringLiteral("print"), .text = QStringLiteral("ISPIS"), .procedure = QStringLiteral("IspisRemarkiranih")});
    return d;
}

// What one program's list of the pens writes its own way.
struct PenListLook
{
    const char *nameHeader;    // the pen's name (an empty one is the field's own)
    ui::LocatorKind locator;   // finds a pen in the order of its code
    const char *animalsText;   // the chooser's button that shows the highlighted pen's animals
};

// The pens ("BOKSOVI"): the code and the name in the order of the code. With
// `choose`, the button `animalsText` shows the animals of the highlighted pen
// (VidiGrlaBoks, the pen in the BOKSOVI buffer); else a pen is changed in
// UpdateBOKSOVI and "ISPIS" prints them (IspisBoksova).
template<class BOKSOVI>
ui::ListDeclaration penList(bool choose, const PenListLook &look)
{
    ui::ListDeclaration d;
    d.title = QStringLiteral("BOKSOVI");
    d.template table<BOKSOVI>();
    d.column(QStringLiteral("ŠIFRA"), BOKSOVI::Field::SIFRABOKSA, QStringLiteral("@s5"));
    d.column(QString::fromUtf8(look.nameHeader), BOKSOVI::Field::NAZIV, QStringLiteral("@s30"));
    d.order(QStringLiteral("&1) ŠIFRA"), BOKSOVI::Key::PO_SIFRI, look.locator);
    if (choose) {
        d.action({.name = QStringLiteral("animals"), .text = QString::fromUtf8(look.animalsText),
                  .procedure = QStringLiteral("VidiGrlaBoks"), .withCurrentRow = true});
    } else {
        d.form = QStringLiteral("UpdateBOKSOVI");
        d.action({.name = QStringLiteral("print"), .text = QStringLiteral("ISPIS"), .procedure = QStringLiteral("IspisBoksova")});
    }
    return d;
}

// The holdings of the owner in the caller's VLASNICI buffer (the named value
// VLASNIK the procedure gives), changed in `UpdateHIDOVI`; `locator` finds a
// holding in the tab's order.
template<class HIDOVI>
ui::ListDeclaration ownerHoldingsList(ui::LocatorKind locator)
{
    ui::ListDeclaration d;
    d.title = QStringLiteral("HID brojevi");
    d.template table<HIDOVI>();
    d.form = QStringLiteral("UpdateHIDOVI");
    d.column(HIDOVI::Field::HID).picture = QStringLiteral("@s12");
    d.column(HIDOVI::Field::HIDADRESA).picture = QStringLiteral("@s50");
    d.column(HIDOVI::Field::HIDMESTO).picture = QStringLiteral("@s50");
    d.order(QStringLiteral("&1) PO HIDU"), HIDOVI::Key::PO_HIDU, locator);
    // The rows are one owner's: what is typed finds the holding's identifier.
    d.orders.last().locatorField = HIDOVI::Field::HID;
    d.filter = QStringLiteral("HID:SH_VLASNIKA = VLASNIK");
    return d;
}

} // namespace cattle
