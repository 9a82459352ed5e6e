#pragma once
// What the request windows show of a program's own columns: the lines' and
// the central rows' columns, the animal picker over the animal register and
// the line form's animal, all by field name. The windows name only the
// request's own layout (README.md) and the request profile's roles; the rest
// is the program's declaration. Nothing has a default: a column whose field
// the table lacks is left out, and a window whose role is left empty leaves
// out what the role would have done (the picker refuses to open without the
// animal register's key by identifier).

#include <QtCore/QList>
#include <QtCore/qnamespace.h>
#include <QtCore/QString>

namespace common::requests {

// A column of a request window, by its field's name in the window's table.
struct WindowColumn
{
    QString header;
    QString field;
    QString picture;
    QString group = {};
    Qt::Alignment alignment = {};   // empty: the field's own
};

// A tab of a request window: the key by name, and the field its locator
// searches (empty: the key's first).
struct WindowOrder
{
    QString tab;
    QString key;
    QString locator = {};
};

struct RequestWindowFields
{
    // The lines of one owner (BrowseHBSV) and of the whole request (BrowseHBS):
    // the columns both show, each list's tabs, the owner's name shown last in
    // the whole request's, and the mark whose 0 shows a line in red (a sire
    // the central list does not know).
    QList<WindowColumn> lineColumns;
    QList<WindowOrder> ownerLineOrders;
    QList<WindowOrder> allLineOrders;
    QString lineOwnerName;
    QString lineUnmatched;

    // The list of requests and the owners' list: the counts' picture (the
    // owners and animals of a request, an owner's animals), and the breed's
    // column of the list of requests with its place (before the text or after).
    QString countPicture = QStringLiteral("@n6");
    QString headBreedPicture = QStringLiteral("@s25");
    bool headBreedBeforeText = false;
    // The request's number and date above the owners' and the lines' lists
    // (an empty number picture: the bare number).
    QString captionNumberPicture;
    QString captionDatePicture = QStringLiteral("@d6.");
    // A click on a column's heading sorts the requests', owners' and lines' lists by it.
    bool headerSorting = false;

    // The request's form: the head's fields of the automatic fill's choices,
    // the animals without a linear evaluation taken too and the first-calvers
    // only (their period shown then); `withoutLinearOnNew`: a new request
    // starts with the animals without a linear evaluation taken too.
    QString headWithoutLinear, headFirstCalversOnly;
    bool withoutLinearOnNew = false;
    // The form's pictures of the request's date and of the calving period's two days.
    QString headDatePicture = QStringLiteral("@d6b");
    QString headPeriodPicture = QStringLiteral("@d6b");

    // The line form: the identifier's prompt, and the line's tattoo, birth day
    // and breed with the animal register's columns they are copied from when
    // the animal is chosen (the breed is checked against the request's).
    QString identifierPrompt;
    QString identifierPicture = QStringLiteral("@s13");
    // Told, with the driver's text after it, when a new line cannot be filled from the animal.
    QString lineNotFilled = QStringLiteral("Podaci o grlu nisu preuzeti! ");
    QString lineTattoo, lineBirth, lineBreed;
    // The picture the line form shows the birth day in.
    QString lineBirthPicture = QStringLiteral("@d6b");
    QString animalTattoo, animalBirth, animalBreed;

    // The animal picker SelectGrlaVlasnik: the living animals of the current
    // owner row, read by `animalKey` (the key on the identifier alone).
    QString animalKey;
    QList<WindowOrder> pickerOrders;
    QList<WindowColumn> pickerColumns;
    QString animalOwner;
    QString animalStatus;
    QString culledStatus;

    // The central rows of a sent request (VidiZahtevHBGOO): tabs and columns;
    // a row refused (`centralRefused` 1, or `centralPart` is `refusedPart`)
    // shows red and is counted; `centralNote` is shown under the list.
    QList<WindowOrder> centralOrders;
    QList<WindowColumn> centralColumns;
    QString centralRefused;
    QString centralPart;
    QString refusedPart;
    QString centralNote;

    // The owners, their places, the regional offices and the breeds the
    // windows join, show and look up, with their keys by name: the owner
    // picker SelectVlasniciROO lists the active owners of the request's office.
    struct Codes
    {
        QString ownerCode = {};
        QString ownerName = {};
        QString ownerHolding = {};   // the holding's number
        QString ownerAddress = {};
        QString ownerPlace = {};
        QString ownerInactive = {};  // 1: an owner no longer active
        QString ownerKey = {};       // by code
        QString ownerNameKey = {};   // by name
        QString placeCode = {};
        QString placeName = {};
        QString placeOffice = {};
        QString officeCode = {};
        QString officeName = {};
        QString officeKey = {};
        QString breedCode = {};
        QString breedNumber = {};    // the breed's central number (a send without it is refused)
        QString breedKey = {};
    } codes = {};
};

} // namespace common::requests
