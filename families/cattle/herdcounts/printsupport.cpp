/*
 * Turns the names a print is configured with into dictionary tables, indexes and row names, and
 * supplies the controller, footer and run that the prints share. A print resolves its names and
 * builds its definition first, then creates the controller over that definition and hands it to
 * the run. Nothing is kept here between calls; the start values live in the controller.
 */
#include "printsupport.h"

#include "common/roles/rolemap.h"
#include "platform/data/tabledef.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/reportengine.h"

namespace cattle::herdcounts::Internal {
using namespace ::common;

using namespace report;

namespace {

class ValuesController : public ReportController
{
public:
    ValuesController(const ReportDefinition &def, RecordProcessor &p, const QString &title, const StartValues &values)
        : ReportController(def, p), m_values(values)
    {
        setProgressTitle(title);
    }
    bool startReport(ReportEngine &e) override
    {
        // Waits for the start because the engine is first handed over here; list order is kept.
        for (const auto &[name, value] : m_values)
            e.setValue(name, value);
        return true;
    }

private:
    // A copy, so the caller's list may be gone before the report starts.
    StartValues m_values;
};

} // namespace

const data::TableDef &tableOf(const data::Dictionary &dictionary, const QString &label)
{
    // Precondition: the dictionary holds this label, since the result is dereferenced unchecked.
    return *dictionary.table(label.toLatin1().constData());
}

int fieldOf(const data::TableDef &table, const QString &name)
{
    return table.fieldIndex(name.toLatin1().constData());
}

int keyOf(const data::TableDef &table, const QString &name)
{
    return table.keyIndex(name.toLatin1().constData());
}

QString rowName(const data::TableDef &table, const QString &column)
{
    return filterName(table, column, PrefixCase::Upper);
}

std::unique_ptr<ReportController> valuesController(const ReportDefinition &definition, RecordProcessor &processor,
                                                   const QString &title, const StartValues &values)
{
    return std::make_unique<ValuesController>(definition, processor, title, values);
}

Band &addPageNumberFooter(ReportDefinition &definition)
{
    Band &footer = definition.addBand(Band::pageFooter(8));
    footer.items = pageNumberFooter();
    return footer;
}

ReportOutcome runToOutput(ReportController &controller, PageSink &output, ReportRequest &request)
{
    // Both settings must precede the run, and they stay on the controller afterwards.
    controller.setFixedOutput(&output);
    controller.setCountsAsRunning(false);
    return controller.run(request);
}

} // namespace cattle::herdcounts::Internal
