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

#include <memory>

namespace data {
class Session;
struct TableDef;
} // namespace data
namespace report {
class ReportController;
struct ReportRequest;
} // namespace report

namespace common {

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

} // namespace common
