#pragma once
// The report window "Report <name>": a progress bar and Cancel while the rows
// are read. It runs a ReportController the way the old report windows did: a
// timer reads the rows in steps so the window stays responsive.

#include "platform/report/reportservices.h"

#include <QtWidgets/QDialog>

class QLabel;
class QProgressBar;

namespace report {
class ReportController;
struct ReportRequest;
enum class ReportOutcome;
} // namespace report

namespace reportui {

class ReportProgressWindow : public QDialog, public report::ProgressSink
{
    Q_OBJECT
public:
    explicit ReportProgressWindow(QWidget *parent = nullptr);

    // Shows the window and runs the report to its end. The report counts among
    // the program's running reports (ui::AppState) and prints on the program's
    // printer unless it was given one.
    report::ReportOutcome run(report::ReportController &controller, report::ReportRequest &request);

    void setRange(qint64 total) override;
    void setValue(qint64 done) override;
    void setText(const QString &text) override;
    bool cancelRequested() const override { return m_cancel; }

    QProgressBar *progressBar() const { return m_bar; }
    // Whether the window's position is taken from and kept under the report's
    // name (by default it is).
    void setPlacementKept(bool kept) { m_placementKept = kept; }
    void pressCancel();

protected:
    void reject() override;

private:
    QLabel *m_text = nullptr;
    QProgressBar *m_bar = nullptr;
    bool m_cancel = false;
    bool m_placementKept = true;
};

} // namespace reportui
