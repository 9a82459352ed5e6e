#pragma once
// Reads a report's rows (or a process's) and hands each one on. OpenView opens
// the rows and applies, once, the filter the calling list handed over; OnRecord
// is where a procedure counts, computes and chooses the bands of a row; a row
// whose step cannot do its part (a value it reads elsewhere fails) ends the
// run as failed through fail().

#include "platform/report/row.h"

#include <QtCore/QString>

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

    // Why a row's step ended the run (empty: none did), and whether that is
    // worded for the user already (what happened and what to do, the
    // engine's words after). Cleared when a run opens its rows.
    QString stepFailure() const { return m_stepFailure; }
    bool stepFailureWorded() const { return m_stepFailureWorded; }
    void clearStepFailure();

protected:
    // For onRecord: this row's step could not do its part; the run ends
    // there as failed with `why`, as one whose rows could not be read on.
    Action fail(const QString &why, bool worded = false);

private:
    RowSource &m_source;
    QString m_stepFailure;
    bool m_stepFailureWorded = false;
};

} // namespace report
