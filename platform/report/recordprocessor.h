#pragma once
// Reads a report's rows (or a process's) and hands each one on. OpenView opens
// the rows and applies, once, the filter the calling list handed over; OnRecord
// is where a procedure counts, computes and chooses the bands of a row.

#include "platform/report/row.h"

namespace report {

class ReportEngine;
class RowSource;

class RecordProcessor
{
public:
    enum class Action { Continue, Stop };

    explicit RecordProcessor(RowSource &source);
    virtual ~RecordProcessor();

    // OpenView: opens the rows; a non-blank `pendingFilter` is applied as the
    // view's filter and then cleared (the list's query is used once).
    virtual bool openView(QString &pendingFilter, QString *error);
    // OnRecord: one row. `engine` is null in a process without a report. The
    // default prints the row's detail bands.
    virtual Action onRecord(ReportEngine *engine, const Row &row);

    RowSource &source() { return m_source; }

private:
    RowSource &m_source;
};

} // namespace report
