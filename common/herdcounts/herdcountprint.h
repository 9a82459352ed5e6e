#pragma once
// The printed herd-count forms IspisBrojnogStanja (per regional office and
// breed: GODOBR, with the cows' average feeding days) and
// IspisBrojnogStanjaGaz (per holding and breed: GODOBRG), over the session's
// work tables as the counts left them.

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

struct HerdCountPrintValues
{
    QString organisationName;   // NAZIVFIRME
    QString organisationAddress;
    QString organisationPlace;
    int year = 0;               // the working year (per office only)
    qint32 reference = 0;       // the day counted
};

report::ReportDefinition herdCountPrintDefinition(bool holding);

class HerdCountPrint
{
public:
    // `holding` false: GODOBR with its offices (Sluzbe); true: GODOBRG with its owners.
    HerdCountPrint(data::Session &session, const HerdCountPrintValues &values, bool holding);
    ~HerdCountPrint();
    // Narrows the rows to the list's query (per holding: GODOBRG 0, VLASNICI 1, MESTA 2).
    void setQuery(const data::Condition &query);
    report::ReportController &controller();
    report::ReportOutcome runTo(report::PageSink &output, report::ReportRequest &request);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace common::herdcounts
