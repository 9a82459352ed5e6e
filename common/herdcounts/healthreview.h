#pragma once
// The health review: the treatments of a period for the animals of one breed
// in one regional organisation (breed RHF is not merged into HF here), as a
// list and as the printed form signed by the organisation.

#include <QtCore/QString>

#include <memory>

namespace data {
class Condition;
struct Dictionary;
class Session;
class View;
}
namespace report {
class PageSink;
class ReportController;
class ReportDefinition;
struct ReportRequest;
enum class ReportOutcome;
}

namespace common::herdcounts {

struct HealthQuery
{
    qint32 from = 0;
    qint32 to = 0;
    QString breed;
    int office = 0;
};

// The view's tables (the dictionary's): LECENJE (0), GRLA (1), VLASNICI (2), MESTA (3).
// Joins them and sets the query's filter (also returned, for a report's row
// source, which keeps the view's filter as its own); the caller chooses the order.
data::Condition prepareHealthView(data::View &view, const data::Dictionary &dictionary, const HealthQuery &query);

struct HealthPrintValues
{
    QString organisationName;  // NAZIVFIRME
    QString organisationPlace; // the organisation's place
    QString officeName;        // SLU:NAZIV1
    HealthQuery query;
};

report::ReportDefinition healthPrintDefinition();

// The print: rows in the order of animal and treatment number, each with
// "RB/total" where the total counts the animal's treatments of the period
// (whatever the list's query left out). Lines are numbered through the
// whole report.
class HealthPrint
{
public:
    HealthPrint(data::Session &session, const HealthPrintValues &values);
    ~HealthPrint();
    report::ReportController &controller();
    // Narrows the rows further to the list's query (same tables as the list).
    void setQuery(const data::Condition &query);
    report::ReportOutcome runTo(report::PageSink &output, report::ReportRequest &request);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace common::herdcounts
