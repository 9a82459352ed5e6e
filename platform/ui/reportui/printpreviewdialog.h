#pragma once
// The print preview: page navigation, zoom, Print and Close, the report's
// title in its caption where the report has one. Opens maximised
// (or where the user left it) and keeps its placement in the program's INI
// file under the procedure's name.

#include "platform/report/previewmodel.h"
#include "platform/report/reportservices.h"

#include <QtWidgets/QDialog>

class QLabel;
class QScrollArea;
class QSpinBox;
class QComboBox;

namespace ui {
class IniManager;
}

namespace reportui {

class PrintPreviewDialog : public QDialog, public report::PreviewPresenter
{
    Q_OBJECT
public:
    // `ini` (not owned; the program's by default) keeps the placement under `procedure`.
    explicit PrintPreviewDialog(const QString &procedure, ui::IniManager *ini = nullptr, QWidget *parent = nullptr);

    bool present(const report::PageCollector &pages) override;
    // The report's title after the caption "Pregled pre štampe" (empty: the caption alone).
    void setReportTitle(const QString &title);

    // Loads the pages without showing the window (present() does both).
    void setPages(const QList<report::Page> &pages);
    report::PreviewModel &model() { return m_model; }
    QLabel *pageView() const { return m_view; }
    QSpinBox *pageBox() const { return m_page; }

public slots:
    void firstPage();
    void previousPage();
    void nextPage();
    void lastPage();
    void zoomIn();
    void zoomOut();
    void storePlacement();

protected:
    void done(int result) override;
    // Placed (over its caller, or where it was last left) and then kept whole
    // on the screen, again once the window system has framed it.
    void showEvent(QShowEvent *event) override;

private:
    void refresh();

    ui::IniManager *m_ini = nullptr;
    QString m_procedure;
    report::PreviewModel m_model;
    QScrollArea *m_scroll = nullptr;
    QLabel *m_view = nullptr;
    QSpinBox *m_page = nullptr;
    QLabel *m_count = nullptr;
    QComboBox *m_zoom = nullptr;
};

} // namespace reportui
