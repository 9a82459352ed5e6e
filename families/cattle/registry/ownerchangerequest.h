#pragma once
// The request to the main breeding organisation for a change of owner on
// the pedigrees of one pedigree order's animals, printed in Cyrillic: the
// letter naming the number of animals and their breed, one block per item
// (the animal, its show, its breeder and new owner), and whom the costs are
// invoiced to and the pedigrees delivered to. The items are read from the
// program's items table (columns by their names: RB, ID, TETOVIR, HB,
// PEDIGRE, DEOGME, DATUMR, KATEGORIJA, RBSMOTRA, GODSMOTRA, NAZIV_ROO,
// NAZIV_OOO, NAZIV_O, MESTO_O, NAZIV_V, MESTO_V, DATUM_PROD) in item order.

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

namespace data {
class Session;
struct TableDef;
} // namespace data
namespace report {
class ReportController;
class ReportDefinition;
struct ReportRequest;
} // namespace report

namespace cattle {

// The order's head as the request prints it.
struct PedigreeOrderHead
{
    quint32 number = 0;
    qint32 day = 0;
    quint32 animals = 0;
    QString breed;
    QString invoiceName, invoiceAddress, invoiceTaxNumber;
    QString deliveryName, deliveryAddress;
};

// Where one program's request puts its texts and how it shows its values; the
// defaults are the letter printed straight off a program's items table.
struct OwnerChangeRequestLayout
{
    // The letter's date, the number of animals (empty: the plain number), the
    // items' birth and sale dates, show number and show year.
    QString dayPicture = QStringLiteral("@d6.");
    QString countPicture;
    QString birthPicture = QStringLiteral("@D5");
    QString salePicture = QStringLiteral("@D5b");
    QString showNumberPicture = QStringLiteral("@n13");
    QString showYearPicture = QStringLiteral("@n04B");
    // The most characters shown of each head value (-1: all), trailing blanks left off.
    int organisationLength = -1, placeLength = -1, breedLength = -1, addressLength = -1, taxNumberLength = -1;

    // The letter: its title's place and width, the sentence's left edge, the
    // stamp mark, the signature line and its caption (size 0: the usual one).
    double letterHeight = 46;
    double titleX = 70, titleY = 8, titleWidth = 130;
    double sentenceX = 0;
    double stampX = 0, stampY = 34;
    double signatureLineY = 38, signatureCaptionY = 39, signatureCaptionPoints = 7;

    // The items: the titles' and an item's height, the number's title lines,
    // the columns' left edges, the herd-book part beside the number (its title
    // apart, or in the number's title line) and the items' field that holds it.
    double titlesHeight = 22, itemHeight = 22;
    QStringList numberTitles{QStringLiteral("Редни број")};
    double animalX = 18;
    bool partTitleApart = true;
    double partX = 48, partY = 6;
    QString partField = {};
    double birthX = 58, showX = 92, ownersX = 200;

    // The closing block: its height, the invoicing's left edge and top, the
    // stamp's top, the notes' top; the page number's text and number.
    double closingHeight = 60, closingX = 80, closingY = 3, closingStampY = 45, notesY = 38;
    double pageTextX = 236, pageNumberX = 250;
};

// The request's layout for `order`'s head under the organisation's name and place;
// its detail shows the item fields by name, ODGAJIVACPED and VLASNIKPED being the
// breeder's and the new owner's nameAndPlace.
report::ReportDefinition ownerChangeRequestDefinition(const OwnerChangeRequestLayout &layout,
                                                      const PedigreeOrderHead &order, const QString &organisation,
                                                      const QString &place);

class OwnerChangeRequestPrint
{
public:
    // `orderField`, `itemField`: the items' order number and item number;
    // `organisation` and `place` head the letter; `query`: a further filter
    // of the items in the filter language (empty: none).
    OwnerChangeRequestPrint(data::Session &session, const data::TableDef &items, int orderField, int itemField,
                            const PedigreeOrderHead &order, const QString &organisation, const QString &place,
                            const QString &query = QString());
    ~OwnerChangeRequestPrint();
    OwnerChangeRequestPrint(const OwnerChangeRequestPrint &) = delete;
    OwnerChangeRequestPrint &operator=(const OwnerChangeRequestPrint &) = delete;

    report::ReportController &controller();
    report::ReportRequest &request();

    // "name,place" of a breeder or a new owner: each without trailing blanks, 50 characters at most.
    static QString nameAndPlace(const QString &name, const QString &place);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace cattle
