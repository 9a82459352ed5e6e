#pragma once
// Lays a report's rows out into pages: group breaks, bands, totals, page
// numbers, page headers and footers. Pages go to a PageSink as soon as they are
// complete, so a report of any length streams through in constant memory.
//
// Use: begin(); for each row addRecord(row) (or setRecord(row) and then
// printBand(...) for procedures that choose their bands); finish().

#include "platform/report/page.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/row.h"

#include <memory>

namespace report {

class BreakTracker;

class ReportEngine
{
public:
    ReportEngine(const ReportDefinition &definition, PageSink &sink);
    ~ReportEngine();
    ReportEngine(const ReportEngine &) = delete;
    ReportEngine &operator=(const ReportEngine &) = delete;

    // Not owned; without one the engine keeps its own.
    void setBreakTracker(BreakTracker *tracker);

    // Report values (a row number, a send code ...) that items and hooks read
    // by name before the row's own fields.
    void setValue(const QString &name, const QVariant &value);
    QVariant value(const QString &name) const;

    bool begin();
    // Makes `row` current: closes the groups it ends (their footers) and opens
    // the groups it starts (their headers). Prints no detail band.
    bool setRecord(const Row &row);
    // Prints every visible detail band for the current row.
    bool printDetails();
    // Prints one band by its name (any kind but page header and footer).
    bool printBand(const QString &name);
    // setRecord + printDetails.
    bool addRecord(const Row &row);
    // Closes the open groups, prints the report footer and the last page.
    bool finish();

    int pagesCompleted() const;
    int recordsProcessed() const;
    QString errorString() const;
    // Whether errorString() is worded for the user already (the output's
    // message for a file: what happened and what to do).
    bool errorWorded() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace report
