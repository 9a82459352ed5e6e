#pragma once
// The window of a run of PDF herd-book certificates over a list of animals
// (an order's items, the rows of a work table in a range of numbers): a
// progress bar, OK to start and Cancel, which stops the run after the current
// animal; a certificate's own Cancel asks whether to stop the run.

#include "common/certificates/pdfrun.h"
#include "platform/data/error.h"
#include "platform/report/reportservices.h"

#include <QtWidgets/QDialog>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace data { class Session; }

namespace krave::extracts {

class CertificateRunWindow : public QDialog, public report::ProgressSink
{
public:
    // The animals' identifiers in the run's order; `from` and `to` are the range
    // asked for (0 and 0 without one).
    using Animals = std::function<data::Result(int from, int to, QStringList *ids)>;
    CertificateRunWindow(data::Session &session, const QString &name, const QString &text, Animals animals,
                         bool withRange, QWidget *parent = nullptr);

    // The writer of one animal's file (the certificate by default).
    using Writer = std::function<bool(common::StopRequest &stop, QString *path, QString *error)>;
    void setWriter(Writer writer) { m_writer = std::move(writer); }

    // Why no certificate was made when the list of the animals was not read:
    // what to do, then the engine's words (the summary's read failure).
    static QString unreadAnimalsText(const data::Result &failed);

    // OK: the animals' certificates one by one.
    void start();
    const common::PdfRun &run() const { return m_run; }
    QLineEdit *fromField() const { return m_from; }
    QLineEdit *toField() const { return m_to; }

    void setRange(qint64 total) override;
    void setValue(qint64 done) override;
    bool cancelRequested() const override { return m_cancelled; }

protected:
    void reject() override;

private:
    // The animal with its owner and the owner's place; false when the register no longer
    // holds it. An animal whose data could not be read is kept, with the reason in m_unread.
    bool prepare(const QString &id);

    data::Session &m_session;
    Animals m_animals;
    common::PdfRun m_run;
    Writer m_writer;
    QString m_unread;   // why the current animal's file is not to be written
    QLineEdit *m_from = nullptr;
    QLineEdit *m_to = nullptr;
    QProgressBar *m_bar = nullptr;
    QLabel *m_summary = nullptr;
    QPushButton *m_ok = nullptr;
    bool m_running = false;
    bool m_cancelled = false;
};

} // namespace krave::extracts
