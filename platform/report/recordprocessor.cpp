/*
 * Opens a row source, applies the calling list's filter once, passes rows to the engine, and keeps
 * the reason when a row's step ends the run.
 */
#include "platform/report/recordprocessor.h"

#include "platform/report/reportengine.h"
#include "platform/report/rowsource.h"

namespace report {

RecordProcessor::RecordProcessor(RowSource &source)
    : m_source(source)
{
}

RecordProcessor::~RecordProcessor() = default;

bool RecordProcessor::openView(QString &pendingFilter, QString *error)
{
    if (!m_source.open(error))
        return false;
    if (!pendingFilter.trimmed().isEmpty()) {
        const QString filter = pendingFilter;
        // Cleared before the filter is tried, so a refused filter leaves it empty too;
        // ReportController::prepare() relies on this to tell a refused query from rows that did
        // not open.
        pendingFilter.clear();
        if (!m_source.applyFilter(filter, error))
            return false;
    }
    return true;
}

RecordProcessor::Action RecordProcessor::onRecord(ReportEngine *engine, const Row &row)
{
    if (engine && !engine->addRecord(row))
        return Action::Stop;
    return Action::Continue;
}

void RecordProcessor::clearStepFailure()
{
    m_stepFailure.clear();
    m_stepFailureWorded = false;
}

RecordProcessor::Action RecordProcessor::fail(const QString &why, bool worded)
{
    m_stepFailure = why;
    m_stepFailureWorded = worded;
    return Action::Stop;
}

} // namespace report
