// "ISPIS PROIZVODNIH LISTOVA U PDF FORMATU...": the production sheets of an
// owner's milking cows within a range of ID4 numbers, one PDF file per cow
// (VrtiPrListoveZaPDF), each the sheet of the cow's current lactation
// (IspisPrListovaPDF). The PDF run of common/certificates counts the cows,
// then writes them; the list's query is evaluated per cow.

#include "kraveproductionsheet.h"
#include "sheetpdfrun.h"
#include "lactationprocedures_p.h"

#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/pdfbatchquestion.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace krave {

// Writes the sheet of the cow's lactation cow.RBR to one PDF file. The session's MESTA and
// VLASNICI records must already be those of the cow, since the file's name is built from them. The
// path is set first, so a caller can name the file even after a failure, while error is set only
// when the answer is false.
bool writeSheetPdf(data::Session &s, const GRLA &cow, QString *path, QString *error, QStringList *notes)
{
    *path = sheetFileName(s.record<MESTA>().NAZIV, s.record<VLASNICI>().IME, cow.IDG);
    ProductionSheet sheet(s, cow.IDG, cow.RBR, notes);
    // Asked before the writer is set up, so a cow whose data could not be read starts no PDF.
    if (!sheet.readResult()) {
        *error = sheet.unreadText(u"Pokušajte ponovo."_s);
        return false;
    }
    report::PdfReportWriter pdf;
    pdf.setFileName(*path);
    pdf.setDocumentInfo({.title = u"IspisPrListovaPDF"_s, .author = u"Grla"_s, .subject = u"IspisProizListaM"_s,
                         .keywords = u"IspisProizListaM"_s, .creator = QString(), .producer = QString()});
    // Every outcome but Completed counts as a failure, and its words come from the writer.
    if (sheet.runTo(pdf) != report::ReportOutcome::Completed) {
        *error = pdf.errorString();
        return false;
    }
    return true;
}

SheetPdfRun::SheetPdfRun(data::Session &session, const QString &query) : m_session(session), m_query(query) {}

// Answers false only when the query cannot be applied as the filter. Trouble met later, with the
// cows themselves, leaves the answer true and has to be asked of run().
bool SheetPdfRun::start(const QString &from, const QString &to, report::ProgressSink *progress,
                        const common::PdfRun::StopQuestion &stop)
{
    if (!m_run.setFilter(m_query, m_session, {&GRLA::def(), &VLASNICI::def(), &MESTA::def()}))
        return false;
    m_run.setPassRule(common::PdfRun::PassRule::EmptyOrOne);
    m_run.setProgress(progress);
    if (stop)
        m_run.setStopQuestion(stop);
    // Owner and bounds are copied before the run, so records changed while cows are prepared do
    // not alter them.
    const QString owner = m_session.record<VLASNICI>().SH_VLASNIKA.trimmed();
    const QString lower = from.trimmed(), upper = to.trimmed();
    // The owner's cows by ID4 from the lower number to the first past the upper
    // one; culled cows, heifers and the pseudo-owner's are not milking cows.
    auto walk = [&](const common::PdfRun::Visit &visit, QString *error) {
        // The order by CS4 is what lets the loop stop at the first number past the upper bound;
        // IDG settles the order of equal numbers.
        data::Statement st(m_session, u"SELECT IDG, CS4, STATUS, JUNICA FROM {GRLA} WHERE SH_VLASNIKA = :o "
                                      "ORDER BY CS4, IDG"_s);
        st.bind(u"o"_s, owner);
        if (data::Result r = st.exec(); !r) {
            *error = r.error().engineWords();
            return false;
        }
        // The numbers are gathered first and visited after the reading loop, so the work done per
        // cow does not mix with reading this statement.
        QStringList ids;
        while (st.next()) {
            // Numbers are compared as text, which agrees with their numeric order only at equal
            // width: 0050 is below 0100, but 50 would be above it.
            const QString number = st.value(1).toString().trimmed();
            if (number < lower)
                continue;
            if (number > upper)
                break;
            // The owner's test does not depend on the row, so owner 999 gets no sheets at all.
            if (st.value(2).toString().trimmed() == "I"_L1 || st.value(3).toInt() == 1 || owner == "999"_L1)
                continue;
            ids << st.value(0).toString();
        }
        // The loop also ends when reading fails, so the result is asked afterwards. Without this,
        // a broken read would pass for a short list of cows.
        if (data::Result r = st.readResult(); !r) {
            *error = r.error().engineWords();
            return false;
        }
        // A visit that answers false ends the walk early, but that is no error and the walk still
        // answers true.
        for (const QString &id : std::as_const(ids))
            if (!visit(id))
                break;
        return true;
    };
    auto prepare = [&](const QVariant &row) {
        GRLA &g = m_session.record<GRLA>();
        // Emptied first, so that no field of the cow before stays beside the new IDG. The fetch by
        // that key then brings the rest, RBR included, which the sheet needs.
        g = GRLA();
        g.IDG = row.toString();
        return bool(m_session.access<GRLA>().open()) && bool(m_session.access<GRLA>().fetch(GRLA::Key::Po_IDG));
    };
    // A path joins m_files only once its sheet is written, while notes are gathered from failed
    // cows too.
    auto write = [&](const QVariant &, common::StopRequest &, QString *path, QString *error) {
        if (!writeSheetPdf(m_session, m_session.record<GRLA>(), path, error, &m_notes))
            return false;
        m_files << *path;
        return true;
    };
    // The cows are counted before they are written, so walk has to be repeatable: it queries
    // afresh and keeps nothing between calls. The three functions refer to locals of this method
    // and must not be used after it returns.
    m_run.run(walk, prepare, write);
    return true;
}

namespace Internal {

namespace {

// Dialog and progress sink in one: the run reports back to this window while start() is still
// waiting for it, and the window passes the user's Cancel on to the run.
class SheetPdfRunWindow : public QDialog, public report::ProgressSink
{
public:
    SheetPdfRunWindow(data::Session &session, const QString &query, QWidget *parent)
        : QDialog(parent), m_run(session, query)
    {
        setObjectName(u"VrtiPrListoveZaPDF"_s);
        setWindowTitle(u"ISPIS PROIZVODNIH LISTOVA U PDF FORMATU..."_s);
        auto *layout = new QVBoxLayout(this);
        // Empty until OK: a range of 0 would draw the bar busy while the window waits.
        m_bar = new QProgressBar;
        m_bar->setRange(0, 1);
        m_bar->setValue(0);
        layout->addWidget(m_bar);
        layout->addWidget(new QLabel(u"U FOLDERU MLIST BIĆE KREIRANI PROIZVODNI LISTOVI ZA IZABRANOG VLASNIKA."_s));
        auto *buttons = new QHBoxLayout;
        m_ok = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), u"&OK"_s);
        auto *cancel = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), u"&Cancel"_s);
        buttons->addStretch();
        buttons->addWidget(m_ok);
        buttons->addWidget(cancel);
        layout->addLayout(buttons);
        auto *grid = new QGridLayout;
        // The starting values 0000 and 9999 take in every four-digit number, so an untouched
        // window covers all the owner's milking cows.
        m_from = new QLineEdit(u"0000"_s);
        m_from->setObjectName(u"ODCS4"_s);
        m_from->setInputMask(u"9999"_s);
        m_to = new QLineEdit(u"9999"_s);
        m_to->setObjectName(u"DOCS4"_s);
        m_to->setInputMask(u"9999"_s);
        grid->addWidget(new QLabel(u"OD ID4 broja:"_s), 0, 0);
        grid->addWidget(m_from, 0, 1);
        grid->addWidget(new QLabel(u"DO ID4 broja:"_s), 1, 0);
        grid->addWidget(m_to, 1, 1);
        layout->addLayout(grid);
        layout->addWidget(new QLabel(u"Nazivi datoteka proizvodnih listova počinju sa PL_"_s));
        connect(m_ok, &QPushButton::clicked, this, [this] { start(); });
        connect(cancel, &QPushButton::clicked, this, &SheetPdfRunWindow::reject);
    }

    // No cow to write leaves the bar empty, not busy.
    void setRange(qint64 total) override { m_bar->setRange(0, int(qBound(qint64(1), total, qint64(INT_MAX)))); }
    void setValue(qint64 done) override
    {
        m_bar->setValue(int(qMin<qint64>(done, INT_MAX)));
        // The run holds the window's thread, so events are handled here between steps. Without
        // this the bar would not repaint and a click on Cancel would not arrive until the end.
        QCoreApplication::processEvents();
    }
    bool cancelRequested() const override { return m_cancelRequested; }

protected:
    // During a run, Cancel, Escape and the window's close button only raise the flag, because
    // start() still uses the window. Once the run has ended, the same call closes it.
    void reject() override
    {
        if (m_running) {
            m_cancelRequested = true;
            return;
        }
        QDialog::reject();
    }

private:
    void start()
    {
        // Keeps a second click, let in by processEvents(), from starting a run inside the run. The
        // button stays disabled afterwards, so one window makes one run.
        m_ok->setEnabled(false);
        m_running = true;
        m_cancelRequested = false;
        // The run can learn of a cancel in two ways, through cancelRequested() and through this
        // stop question, and both read the same flag.
        const bool ran = m_run.start(m_from->text(), m_to->text(), this, [this] { return m_cancelRequested; });
        m_running = false;
        if (!ran)
            ui::MessageBox::show(u"Upit se ne može primeniti: "_s + m_run.run().errorText(), windowTitle(),
                                 ui::MessageIcon::Exclamation);
        // Notes and failures are shown after the run, so no message holds it up between cows.
        for (const QString &note : m_run.notes())
            ui::MessageBox::show(note, windowTitle(), ui::MessageIcon::Information);
        if (!m_run.run().failures().isEmpty())
            ui::MessageBox::show(m_run.run().summaryText(), windowTitle(), ui::MessageIcon::Exclamation);
    }

    SheetPdfRun m_run;
    QProgressBar *m_bar = nullptr;
    QPushButton *m_ok = nullptr;
    QLineEdit *m_from = nullptr;
    QLineEdit *m_to = nullptr;
    bool m_running = false;
    bool m_cancelRequested = false;
};

// The answer is Completed however the window was closed. Failures are shown by the window itself
// and do not reach the caller.
ui::ResponseCode vrtiPrListove(const ui::ProcedureCall &call)
{
    SheetPdfRunWindow window(*call.session, call.handed.query, call.caller);
    // Where the user last left it, under the procedure's name.
    ui::IniManager::instance().fetchWindow(u"VrtiPrListoveZaPDF"_s, &window);
    window.exec();
    ui::IniManager::instance().updateWindow(u"VrtiPrListoveZaPDF"_s, &window);
    return ui::ResponseCode::Completed;
}

// Writes one sheet for the cow that stands in the session, without fetching anything, so her
// record and those of her owner and place must be current. Notes are shown after a success too,
// and only a failure answers Cancelled.
ui::ResponseCode ispisPrListovaPdf(const ui::ProcedureCall &call)
{
    data::Session &s = *call.session;
    QString path, error;
    QStringList notes;
    const bool ok = writeSheetPdf(s, s.record<GRLA>(), &path, &error, &notes);
    for (const QString &note : std::as_const(notes))
        ui::MessageBox::show(note, u"IspisPrListovaPDF"_s, ui::MessageIcon::Information);
    if (!ok)
        ui::MessageBox::show(path + u": "_s + error, u"IspisPrListovaPDF"_s, ui::MessageIcon::Exclamation);
    return ok ? ui::ResponseCode::Completed : ui::ResponseCode::Cancelled;
}

} // namespace

// Both work in the caller's session, because they take owner, place and cow from its current
// records.
void registerSheetPdfRun(ui::ProcedureRegistry &registry)
{
    registry.add({u"VrtiPrListoveZaPDF"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession,
                  &vrtiPrListove});
    registry.add({u"IspisPrListovaPDF"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                  &ispisPrListovaPdf});
}

} // namespace Internal

} // namespace krave
