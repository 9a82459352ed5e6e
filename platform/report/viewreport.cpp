#include "platform/report/viewreport.h"

#include "platform/data/session.h"
#include "platform/data/tabledef.h"
#include "platform/data/view.h"
#include "platform/report/recordprocessor.h"
#include "platform/report/reportengine.h"
#include "platform/report/viewrowsource.h"

namespace report {

namespace {

class HookProcessor : public RecordProcessor
{
public:
    HookProcessor(RowSource &rows, const ViewReport::RecordHook &hook) : RecordProcessor(rows), m_hook(hook) {}
    Action onRecord(ReportEngine *engine, const Row &row) override
    {
        if (engine && m_hook)
            m_hook(*engine, row);
        return RecordProcessor::onRecord(engine, row);
    }

private:
    const ViewReport::RecordHook &m_hook;
};

class StartValuesController : public ReportController
{
public:
    StartValuesController(const ReportDefinition &definition, RecordProcessor &processor,
                          const ViewReport::StartValues &values)
        : ReportController(definition, processor), m_values(values)
    {
    }
    bool startReport(ReportEngine &engine) override
    {
        for (const auto &[name, value] : m_values)
            engine.setValue(name, value);
        return true;
    }

private:
    const ViewReport::StartValues &m_values;
};

} // namespace

struct ViewReport::Private
{
    Private(data::Session &session, const data::TableDef &primary, ReportDefinition def)
        : definition(std::move(def)), view(session, primary), rows(view), processor(rows, hook),
          controller(definition, processor, startValues)
    {
        controller.setProgressTitle(QStringLiteral("Report %1").arg(QString::fromLatin1(primary.label)));
    }
    // Each member keeps a reference to those above it.
    ReportDefinition definition;
    data::View view;
    StartValues startValues;
    RecordHook hook;
    ReportRequest request;
    ViewRowSource rows;
    HookProcessor processor;
    StartValuesController controller;
};

ViewReport::ViewReport(data::Session &session, const data::TableDef &primary, ReportDefinition definition)
    : d(std::make_unique<Private>(session, primary, std::move(definition)))
{
}

ViewReport::~ViewReport() = default;

data::View &ViewReport::view() { return d->view; }

ViewRowSource &ViewReport::rows() { return d->rows; }

void ViewReport::setBaseFilter(const data::Condition &filter) { d->rows.setBaseFilter(filter); }

void ViewReport::setStartValues(StartValues values) { d->startValues = std::move(values); }

void ViewReport::onRecord(RecordHook hook) { d->hook = std::move(hook); }

const ReportDefinition &ViewReport::definition() const { return d->definition; }

ReportController &ViewReport::controller() { return d->controller; }

ReportRequest &ViewReport::request() { return d->request; }

ReportOutcome ViewReport::runTo(PageSink &output) { return runTo(output, d->request); }

ReportOutcome ViewReport::runTo(PageSink &output, ReportRequest &request)
{
    d->controller.setFixedOutput(&output);
    d->controller.setCountsAsRunning(false);
    return d->controller.run(request);
}

} // namespace report
