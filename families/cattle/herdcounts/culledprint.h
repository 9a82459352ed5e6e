#pragma once
// The printed list of culled animals (Cyrillic form): the rows of the culled
// list (the program's work table joined to its animals) in the order of a key
// of the work table, numbered after the last number of the period dialog,
// with the send's mark on every page. The columns are the program's.

#include "platform/report/item.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <memory>

namespace data {
class Condition;
struct Dictionary;
class Session;
}
namespace report {
class PageSink;
class ReportController;
class ReportDefinition;
struct ReportRequest;
enum class ReportOutcome;
}

namespace cattle::herdcounts {

// What the page header and the closing lines print.
struct CulledPrintValues
{
    QString organisationName;   // NAZIVFIRME
    QString organisationPlace;  // Mesto
    QString officeName;         // SLU:NAZIV1 of the organisation chosen
    QString officeManager;      // SLU:OLICE
    QString breed;              // IzabranaRasa
    qint32 from = 0;
    qint32 to = 0;
    QString staff;              // the second staff member (Kadar)
    int lastNumber = 0;         // rows are numbered after it
    QString sendCode;           // blank: not sent; "." the send failed
};

// A column's title in its box at the head of every page.
struct CulledPrintTitle
{
    double x = 0;
    double width = 0;
    QString text;
    bool rotated = false;   // written upwards (a narrow column)
};

// What the program's culled print shows: the work table (a dictionary label)
// joined to the animals by its animal column, the work table's key the rows
// print in, the column titles and the items of a row (over the work table's
// fields, plain, and the animal's, "PREFIX:FIELD"), right of the row's number
// (the first 10 mm). Nothing is filled by default.
struct CulledPrintLayout
{
    QString work, workAnimal, animals, animalIdentifier;
    QString order;
    QList<CulledPrintTitle> titles;
    QList<report::Item> detail;
    // The send's mark stands after the rows, under the signature (else in
    // every page's footer).
    bool markAfterRows = false;
};

// The roles `layout` leaves empty ("workAnimal", joined by commas), or the
// first table or key the dictionary lacks; empty when the print can run.
QString missingCulledPrintRole(const CulledPrintLayout &layout, const data::Dictionary &dictionary);

report::ReportDefinition culledPrintDefinition(const CulledPrintLayout &layout);

// The print over the session's culled list: a controller ready to run (its
// output chooser, preview or fixed output set by the caller). The view and
// the processor live as long as the returned object.
class CulledPrint
{
public:
    // The layout must leave no role empty (missingCulledPrintRole).
    CulledPrint(data::Session &session, const CulledPrintLayout &layout, const CulledPrintValues &values);
    ~CulledPrint();
    report::ReportController &controller();
    // Narrows the rows to the list's query (the view's tables: the work table 0, the animals 1).
    void setQuery(const data::Condition &query);
    // Runs the report onto `output` without asking (tests, PDF batches).
    report::ReportOutcome runTo(report::PageSink &output, report::ReportRequest &request);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// Not null: the culled list windows print onto `output` without asking and
// without preview (tests read the plain-text rendering this way).
void setCulledPrintOutput(report::PageSink *output);
report::PageSink *culledPrintOutput();

} // namespace cattle::herdcounts
