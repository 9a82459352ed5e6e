#pragma once
// A report over a view, held in one object: its definition, the view, the rows
// read from it, the processor and the controller. A print declares its
// definition, joins and orders the view, and hands the controller to
// reportui::runReport (or runs it onto a fixed output).
//
//     ViewReport print(session, GODOBR::def(), definition);
//     print.view().join(Sluzbe::def(), data::View::Join::LeftOuter, {{GODOBR::Field::SH_SLUZBE, Sluzbe::Field::SH_SLUZBE}});
//     print.view().orderByKey(GODOBR::Key::po_sluzbi);
//     print.setStartValues({{"NAZIVFIRME", firm}, {"NADAN", day}});
//     print.onRecord([](ReportEngine &e, const Row &) { e.setValue("JEDINICA", e.value("JEDINICA").toInt() + 1); });
//     // or, for a step that can fail: a non-empty text fails the run with it
//     print.onRecordChecked([](ReportEngine &e, const Row &row) { return failedRead ? why : QString(); });
//     reportui::runReport(print.controller(), print.request(), parent);
//
// The rows carry the list's query (ReportRequest::pendingFilter) through the
// filter language over the view's tables; setBaseFilter narrows them before.
// The progress window is titled "Report <primary table>".

#include "platform/report/reportcontroller.h"
#include "platform/report/reportdefinition.h"

#include <QtCore/QVariant>

#include <functional>
#include <memory>
#include <utility>

namespace data {
class Condition;
class Session;
class View;
struct TableDef;
} // namespace data

namespace report {

class PageSink;
class ReportEngine;
class Row;
class ViewRowSource;

class ViewReport
{
public:
    ViewReport(data::Session &session, const data::TableDef &primary, ReportDefinition definition);
    ~ViewReport();
    ViewReport(const ViewReport &) = delete;
    ViewReport &operator=(const ViewReport &) = delete;

    // Joins and order are set on the view before the report runs.
    data::View &view();
    ViewRowSource &rows();
    // The report's own condition; the list's query narrows it.
    void setBaseFilter(const data::Condition &filter);

    // Report values set when the report starts, in this order (the firm's
    // name, the period ...).
    using StartValues = QList<std::pair<QString, QVariant>>;
    void setStartValues(StartValues values);
    // Called for each row before its detail bands print (running numbers, ages).
    using RecordHook = std::function<void(ReportEngine &engine, const Row &row)>;
    void onRecord(RecordHook hook);
    // The same for a step that can fail (a value read from elsewhere): a
    // non-empty text ends the run there as failed with that text
    // (ReportOutcome::Failed, controller().errorString()); the row is not
    // printed and no file or preview is made. A text of more than one line is
    // the program's whole message (what happened and what to do, the engine's
    // words after); a one-line text is told with what to do. Set one hook or
    // the other.
    using CheckedRecordHook = std::function<QString(ReportEngine &engine, const Row &row)>;
    void onRecordChecked(CheckedRecordHook hook);
    // Called once the start values are set, before the first row is read
    // (values read from elsewhere for the whole report, whether or not it has
    // rows): a non-empty text fails the run with it, as onRecordChecked's does,
    // before any row is printed.
    using StartHook = std::function<QString(ReportEngine &engine)>;
    void onStartChecked(StartHook hook);

    const ReportDefinition &definition() const;
    ReportController &controller();
    // The request the report runs with: the list's query and the copies.
    ReportRequest &request();

    // Runs onto `output` without asking and without preview, not counted among
    // the running reports (tests, PDF files written without a question).
    ReportOutcome runTo(PageSink &output);
    ReportOutcome runTo(PageSink &output, ReportRequest &request);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace report
