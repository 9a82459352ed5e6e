#pragma once
// What the small ruminants' pedigree certificate orders share beyond their
// windows (flockpedigreeorders.h): the program's words, the values an item is
// filled with, the rules of an item's register number and show year, the
// request's print orders and its letter.

#include "platform/ui/messagebox.h"
#include "platform/report/reportdefinition.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace flock::extracts {

// The program's own words in its pedigree orders.
struct FlockPedigreeWords
{
    QString ordersTitle;               // the orders' list ("IZRADA PEDIGREA - ...")
    QString male;                      // the sex of a male
    // An item's category: a male, a female, a young animal of either sex.
    QString maleCategory, femaleCategory, youngCategory;
    QString letterAnimals;             // the letter's "грла ...," after the count
    // The pedigree sheet of a male and a female, by the main organisation
    // ("NS" and any other); or, named here, the certificates' own dispatcher,
    // called with the animal and its owner in their buffers.
    QString maleSheet, maleSheetOther, femaleSheet, femaleSheetOther;
    QString sheetDispatcher;
    QString takenOverCause;            // the culling of the handed-over animals
    // An item's sheet asked for an animal gone from the register: told with
    // its identifier for %1 (empty: the sheet is called with the buffers as they are).
    QString goneFromRegister;
    // The central request's count checked against its rows at every reload
    // (else a mismatch is told once for each count).
    bool warnsAtEveryReload = false;
    // The request printed "PO DATUMU RODJENJA": the youngest first (else the oldest), then by tattoo.
    bool youngestFirst = false;
    // What "OBRIŠI SVE" and "BREMENITOST" of the items tell they did (%1 the
    // items deleted or marked); empty: only a failure is told.
    QString itemsDeleted, pregnancyMarked;
    // The items' list and form: the tip of "BREMENITOST", the pictures of the
    // item's number, of its birth day in the list and of its number at the show, the
    // "BREM." column before "DATUM" (else after "POL"), and the form's "ID:",
    // "HB:", "TETOVIR" (else "TETOVIR", "HB:", "ID:"), and the picture of the
    // form's birth and sale days.
    QString pregnancyTip = QStringLiteral("Unesi bremenitost za sve sa izabranim pedigreom.");
    QString itemNumberPicture = QStringLiteral("@n4"), itemDatePicture = QStringLiteral("@d6.b");
    QString showNumberPicture = QStringLiteral("@n6");
    QString itemFormDatePicture = QStringLiteral("@d6.b");
    bool pregnancyBeforeDate = false;
    bool itemIdFirst = false;
    // The orders' list: the pictures of the order's and sale's days and of the code's day;
    // the goats marked for a new order: the picture of their birth days.
    QString orderDatePicture = QStringLiteral("@d5."), codeDatePicture = QStringLiteral("@d5.b");
    QString markingDatePicture = QStringLiteral("@d6b");
    // The central request's view: the picture of an animal's key in the registry.
    QString requestKeyPicture = QStringLiteral("@n-14b");
    // The order form's day and sale day.
    QString orderFormDatePicture = QStringLiteral("@d6.");
    // The picture of the request's page number in its footer ("@pPage <<#p" for
    // "Page" before it); empty: the number alone.
    QString requestPagePicture;
    // A click on a column's header sorts the lists by it, the chosen order kept.
    bool headerSorting = false;
    // The owner's animals to pick one from: the register key's column, and
    // locators that limit the list to the rows containing the typed text (else
    // they move to the first row at or after it).
    bool pickerKeyColumn = false;
    bool pickerFiltersByText = false;
    // The icon of the orders' questions: the export's, the seller's goats' and their
    // pregnancy's on a new order, and the items' deletion.
    ui::MessageIcon askIcon = ui::MessageIcon::Exclamation;
    // A new item's tattoo, typed before any identifier, names the owner's animal that
    // fills the item (else the tattoo is kept as typed and only the identifier fills it).
    bool tattooFills = true;
};

// What a new item takes beside its animal's row.
struct FlockPedigreeFill
{
    quint32 order = 0;
    QString owner;             // the selling owner, whose living animals are taken
    qint32 sold = 0;           // the sale day
    QString buyerName, buyerAddress, buyerPlace;
    QString organisationName;
    bool pregnant = false;     // every female "DA", every male "NE"
    // The animals marked for the order, by identifier; empty: the owner's holding.
    QStringList marked;
};

// What the request's letter and closing read of its order.
struct FlockPedigreeLetter
{
    quint32 count = 0;
    QString breed;
    qint32 day = 0;
    QString invoiceName, invoiceAddress, invoiceTaxNumber;
    QString deliveryName, deliveryAddress;
};

namespace flockpedigree {

// "12 2024": the register number and its year (nothing when 0), at most 11 characters.
QString itemRegister(qint32 number, qint16 year);
// The show's year: that of the show day, the next from October on; 0 without a day.
qint16 itemShowYear(qint32 showDay);
// The sheet procedure for a sex and a main organisation ("NS" or another).
QString itemSheet(const FlockPedigreeWords &words, const QString &sex, const QString &mainOrganisation);
// The orders the request's items can be printed in, the first one the default.
QStringList requestOrders();
// The procedure that prints an order of the main organisation `mainOrganisation`.
QString requestProcedure(const QString &mainOrganisation);
// The request's layout: the letter head, a framed block per item (its fields
// and STARIVLASNIK, NOVIVLASNIK), the invoicing and delivery addressees.
report::ReportDefinition requestDefinition(const FlockPedigreeWords &words, const FlockPedigreeLetter &letter);
// A person as the request names them: name and place, each without its
// trailing blanks, joined by a comma.
QString namePlace(const QString &name, const QString &place);
// The organisation's registration number among its settings.
QString registrationNumber();

} // namespace flockpedigree

} // namespace flock::extracts
