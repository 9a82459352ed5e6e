/*
 * Runs a report over a database view and calls the caller's hooks at the start and as rows are
 * processed. Rows pass from the view's source through FailableRows to HookProcessor, which
 * StartValuesController drives. A checked hook that returns a text does not stop the run itself:
 * the text is stored in FailableRows, which then yields no more rows and gives the text as its
 * read error. Hooks and start values must be set before the run that is to use them.
 */
#include "platform/report/viewreport.h"

#include "platform/data/session.h"
#include "platform/data/tabledef.h"
#include "platform/data/view.h"
#include "platform/report/recordprocessor.h"
#include "platform/report/reportengine.h"
#include "platform/report/viewrowsource.h"

namespace report {

namespace {

// The view's rows, ended with a read error once a per-row step failed: the
// controller then fails the run with that step's text, as it fails one whose
// rows could not be read on.
class FailableRows : public RowSource
{
public:
    explicit FailableRows(ViewRowSource &rows) : m_rows(rows) {}
    void fail(const QString &why) { m_failure = why; }

    bool open(QString *error) override
    {
        // A new run must not inherit the failure of the last one. This also means that a failure
        // set before open is lost.
        m_failure.clear();
        return m_rows.open(error);
    }
    bool applyFilter(const QString &filter, QString *error) override { return m_rows.applyFilter(filter, error); }
    std::optional<qint64> count() override { return m_rows.count(); }
    // The failure is tested first, so no further row is taken from the view once one is set.
    bool next(Row &row) override { return m_failure.isEmpty() && m_rows.next(row); }
    QString readError() const override { return m_failure.isEmpty() ? m_rows.readError() : m_failure; }
    // A step's text of more than one line is the program's whole message.
    bool failureWorded() const override
    {
        // "No price" gives false, "No price\nEnter one first" gives true.
        return m_failure.isEmpty() ? m_rows.failureWorded() : m_failure.contains(u'\n');
    }
    void close() override { m_rows.close(); }

private:
    ViewRowSource &m_rows;
    QString m_failure;
};

class HookProcessor : public RecordProcessor
{
public:
    HookProcessor(FailableRows &rows, const ViewReport::RecordHook &hook, const ViewReport::CheckedRecordHook &checked)
        : RecordProcessor(rows), m_rows(rows), m_hook(hook), m_checked(checked)
    {
    }
    Action onRecord(ReportEngine *engine, const Row &row) override
    {
        // Both hooks need an engine, so a row that comes without one goes straight to the base
        // class. This hook runs before the checked one, which therefore sees what it did to the
        // engine.
        if (engine && m_hook)
            m_hook(*engine, row);
        if (engine && m_checked) {
            if (const QString failure = m_checked(*engine, row); !failure.isEmpty()) {
                // The return below skips the base class, so the refused row is not processed
                // there.
                m_rows.fail(failure);
                return Action::Continue;   // the next read ends the run as failed
            }
        }
        return RecordProcessor::onRecord(engine, row);
    }

private:
    FailableRows &m_rows;
    const ViewReport::RecordHook &m_hook;
    const ViewReport::CheckedRecordHook &m_checked;
};

class StartValuesController : public ReportController
{
public:
    StartValuesController(const ReportDefinition &definition, RecordProcessor &processor,
                          const ViewReport::StartValues &values, FailableRows &rows, const ViewReport::StartHook &hook)
        : ReportController(definition, processor), m_values(values), m_rows(rows), m_hook(hook)
    {
    }
    bool startReport(ReportEngine &engine) override
    {
        // Set before the hook runs, so that it works on an engine that already has these values.
        for (const auto &[name, value] : m_values)
            engine.setValue(name, value);
        if (m_hook) {
            if (const QString failure = m_hook(engine); !failure.isEmpty())
                m_rows.fail(failure);   // the first read ends the run as failed
        }
        // True even after a failure: the text reaches the controller through the rows, not through
        // this result.
        return true;
    }

private:
    const ViewReport::StartValues &m_values;
    FailableRows &m_rows;
    const ViewReport::StartHook &m_hook;
};

} // namespace

struct ViewReport::Private
{
    // Members are built in the order of their declaration, whatever the order of this list, and
    // destroyed in reverse.
    Private(data::Session &session, const data::TableDef &primary, ReportDefinition def)
        : definition(std::move(def)), view(session, primary), rows(view), failable(rows),
          processor(failable, hook, checkedHook),
          controller(definition, processor, startValues, failable, startHook)
    {
        controller.setProgressTitle(QStringLiteral("Report %1").arg(QString::fromLatin1(primary.label)));
    }
    // Each member keeps a reference to those above it.
    ReportDefinition definition;
    data::View view;
    // This and the three hooks below start empty and are assigned in place by the setters. The
    // processor and the controller refer to these very objects, so a later assignment reaches them
    // without rebuilding anything.
    StartValues startValues;
    RecordHook hook;
    CheckedRecordHook checkedHook;
    StartHook startHook;
    ReportRequest request;
    ViewRowSource rows;
    FailableRows failable;
    HookProcessor processor;
    StartValuesController controller;
};

ViewReport::ViewReport(data::Session &session, const data::TableDef &primary, ReportDefinition definition)
    : d(std::make_unique<Private>(session, primary, std::move(definition)))
{
}

// Defined here, where Private is a complete type, because its owner must see the whole type to
// delete it.
ViewReport::~ViewReport() = default;

data::View &ViewReport::view() { return d->view; }

ViewRowSource &ViewReport::rows() { return d->rows; }

void ViewReport::setBaseFilter(const data::Condition &filter) { d->rows.setBaseFilter(filter); }

void ViewReport::setStartValues(StartValues values) { d->startValues = std::move(values); }

void ViewReport::onRecord(RecordHook hook) { d->hook = std::move(hook); }

void ViewReport::onRecordChecked(CheckedRecordHook hook) { d->checkedHook = std::move(hook); }

void ViewReport::onStartChecked(StartHook hook) { d->startHook = std::move(hook); }

const ReportDefinition &ViewReport::definition() const { return d->definition; }

ReportController &ViewReport::controller() { return d->controller; }

ReportRequest &ViewReport::request() { return d->request; }

ReportOutcome ViewReport::runTo(PageSink &output) { return runTo(output, d->request); }

// The request is taken by reference because a run changes it: a pendingFilter of "SLUZBA 2" is
// empty after a completed run. The overload without a request passes the stored one, so such
// changes stay in it.
ReportOutcome ViewReport::runTo(PageSink &output, ReportRequest &request)
{
    // Set on each call, as the output may differ from run to run; it must live until run returns.
    d->controller.setFixedOutput(&output);
    d->controller.setCountsAsRunning(false);
    return d->controller.run(request);
}

} // namespace report
