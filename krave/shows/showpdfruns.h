#pragma once
// SmotraML2PDF and SmotraML2PDF_V: the certificates of the animals of a
// commission record as PDF files, in ordinal order from one ordinal number to
// another, through the list's query; the run of the program's certificates
// (a count pass, then one file per animal that passes).

#include "kravecommissionlists.h"

#include "common/certificates/pdfrun.h"
#include "platform/data/error.h"
#include "platform/report/reportservices.h"

#include <QtWidgets/QDialog>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace data { class Session; }

namespace krave {

class ShowPdfRunWindow : public QDialog, public report::ProgressSink
{
    Q_OBJECT
public:
    ShowPdfRunWindow(CommissionScope scope, const CommissionSelection &selection, data::Session &session,
                     const QString &query, QWidget *parent = nullptr);
    ~ShowPdfRunWindow() override;

    // OK: counts, then writes; false when the query was refused.
    bool start();
    const common::PdfRun &run() const { return m_run; }
    using Writer = std::function<bool(common::StopRequest &stop, QString *path, QString *error)>;
    void setWriter(Writer writer) { m_writer = std::move(writer); }
    // The record's rows not read, as the run's summary tells it: what was
    // not made and what to do, then the engine's words.
    static QString unreadRecordText(const data::Result &failed);

    QLineEdit *fromField() const { return m_from; }
    QLineEdit *toField() const { return m_to; }
    QProgressBar *progressBar() const { return m_bar; }

    void setRange(qint64 total) override;
    void setValue(qint64 done) override;
    bool cancelRequested() const override { return m_cancelRequested; }

protected:
    void reject() override;
    // Closing keeps the window's position and size under its procedure's name.
    void done(int result) override;

private:
    bool walk(const common::PdfRun::Visit &visit, QString *error);
    bool prepare(const QVariant &row);

    CommissionScope m_scope;
    CommissionSelection m_selection;
    data::Session &m_session;
    QString m_query;
    common::PdfRun m_run;
    Writer m_writer;
    bool m_running = false;
    bool m_cancelRequested = false;
    QLineEdit *m_from = nullptr;
    QLineEdit *m_to = nullptr;
    qint64 m_first = 0;   // the range as read when the run starts
    qint64 m_last = 0;
    QLabel *m_number = nullptr;
    QLabel *m_animal = nullptr;
    QProgressBar *m_bar = nullptr;
    QPushButton *m_ok = nullptr;
};

ui::ResponseCode runShowPdfs(data::Session &session, CommissionScope scope, const CommissionSelection &selection,
                             const QString &query, QWidget *parent);

} // namespace krave
