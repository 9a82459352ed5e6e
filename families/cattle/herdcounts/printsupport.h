#pragma once
// What the herd reviews' prints share (Krave's culled list too): the report types they name, a map's
// names in the dictionary, a controller
// that only sets the print's fixed values when the report starts, the page
// footer with the page number, and the run onto a fixed output.

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVariant>

#include <memory>
#include <utility>

namespace data {
struct Dictionary;
struct TableDef;
}
namespace report {
struct Band;
class PageSink;
class RecordProcessor;
class ReportController;
class ReportDefinition;
struct ReportRequest;
enum class ReportOutcome;
}

namespace cattle::herdcounts::Internal {

// A report value by name, set when the report starts (in this order).
using StartValues = QList<std::pair<QString, QVariant>>;

// A controller whose start only sets `values`; its progress window shows `title`.
std::unique_ptr<report::ReportController> valuesController(const report::ReportDefinition &definition,
                                                          report::RecordProcessor &processor,
                                                          const QString &title, const StartValues &values);

// The page footer: "Strana" and the page number at the left.
report::Band &addPageNumberFooter(report::ReportDefinition &definition);

// A map's names in the dictionary: the table of a label, a field's or a key's
// index by name, and a column as a view's rows name it ("PREFIX:FIELD").
const data::TableDef &tableOf(const data::Dictionary &dictionary, const QString &label);
int fieldOf(const data::TableDef &table, const QString &name);
int keyOf(const data::TableDef &table, const QString &name);
QString rowName(const data::TableDef &table, const QString &column);

// Runs the report onto `output` without asking (tests, PDF batches).
report::ReportOutcome runToOutput(report::ReportController &controller, report::PageSink &output,
                                  report::ReportRequest &request);

} // namespace cattle::herdcounts::Internal
