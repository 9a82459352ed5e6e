#pragma once
// "PROIZVODNI LIST KRAVE": the production sheet of one lactation of one cow
// (ProizvodniList), also written as one PDF file per cow for an owner's
// milking cows (IspisPrListovaPDF, VrtiPrListoveZaPDF). Its lines are the
// lactation's test days credited by the lactation engine as the closing
// credits them, so the kilograms of each interval are the closing's.

#include "platform/data/error.h"
#include "platform/report/reportcontroller.h"

#include <QtCore/QStringList>

#include <memory>

namespace data { class Session; }
namespace report { class PageSink; }

namespace krave {

class ProductionSheet
{
public:
    // The sheet of lactation `number` of the cow `animal`. `notes` receives
    // the messages of its preparation (a closing test day without its closed
    // lactation).
    ProductionSheet(data::Session &session, const QString &animal, int number, QStringList *notes = nullptr);
    ~ProductionSheet();
    ProductionSheet(const ProductionSheet &) = delete;
    ProductionSheet &operator=(const ProductionSheet &) = delete;

    report::ReportController &controller();
    report::ReportRequest &request();
    report::ReportOutcome runTo(report::PageSink &output);
    // The credited lines: the interval kilograms of milk, in date order.
    QList<double> intervalMilk() const;
    // The first read of the cow, her closed lactation, calvings or test days
    // that failed: such a sheet would print wrong figures and is not printed.
    data::Result readResult() const;
    // What the user is told of a failed read, with `whatToDo` and the engine's words.
    QString unreadText(const QString &whatToDo) const;

    static QString missingClosedRow();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// The PDF file of one cow's sheet: the data root's cows' folder, "PL_", the
// place, the owner and the cow joined by "_", ".PDF", made safe for a file name.
QString sheetFileName(const QString &place, const QString &owner, const QString &animal);

} // namespace krave
