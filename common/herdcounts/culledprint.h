#pragma once
// The printed list of culled animals (Cyrillic form) of the cattle programs:
// the rows of the culled list (the work table SPERIOD joined to the animal,
// GRLA, by the session's dictionary) in the order of ID4, numbered after the
// last number of the period dialog, with the send's mark on every page.

#include <QtCore/QString>

#include <memory>

namespace data {
class Condition;
class Session;
}
namespace report {
class PageSink;
class ReportController;
class ReportDefinition;
struct ReportRequest;
enum class ReportOutcome;
}

namespace common::herdcounts {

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

report::ReportDefinition culledPrintDefinition();

// The print over the session's culled list: a controller ready to run (its
// output chooser, preview or fixed output set by the caller). The view and
// the processor live as long as the returned object.
class CulledPrint
{
public:
    CulledPrint(data::Session &session, const CulledPrintValues &values);
    ~CulledPrint();
    report::ReportController &controller();
    // Narrows the rows to the list's query (the view's tables: SPERIOD 0, GRLA 1).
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

} // namespace common::herdcounts
