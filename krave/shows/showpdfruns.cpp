/*
 * Writes certificate PDFs for a range of ordinal numbers in a commission record, from a modal
 * window that asks for the two bounds. start() reads the bounds, sets the list's query as the
 * filter and gives PdfRun three callbacks: walk() supplies the lines, prepare() makes the animal
 * with its owner and place current, and the writer makes the file. The callbacks share the
 * session's record buffers, so the writer depends on what prepare() left there. The window is also
 * the run's progress sink, and closing it during a run only asks the run to stop.
 */
#include "showpdfruns.h"

#include "krave/certificates/certificates.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/SMOTRAS.h"
#include "krave_dict/tables/VLASNICI.h"

#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/report/reportcontroller.h"
#include "platform/core/picture.h"
#include "platform/ui/enterkeynavigator.h"
#include "platform/ui/focushighlighter.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/typedentry.h"
#include "platform/ui/reportui/pdfbatchquestion.h"

#include <QtCore/QCoreApplication>

#include <limits>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace krave {

namespace {

// Reads the row of `Record` that `sql` finds into its record buffer.
template<class Record>
bool readCurrent(data::Session &session, const QString &sql, const QString &value)
{
    data::Statement st(session, sql);
    st.bind(QStringLiteral("v"), value);
    if (!st.exec() || !st.next() || !st.readInto(session.record<Record>())) {
        // The buffer is emptied on failure, so that a certificate cannot show the owner or place
        // of the animal before.
        session.record<Record>() = Record();
        return false;
    }
    // The first row found is the one kept; the rest is read off so that no half-read result stays
    // on the connection.
    while (st.next()) {}
    return true;
}

} // namespace

ShowPdfRunWindow::ShowPdfRunWindow(CommissionScope scope, const CommissionSelection &selection, data::Session &session,
                                   const QString &query, QWidget *parent)
    : QDialog(parent), m_scope(scope), m_selection(selection), m_session(session), m_query(query)
{
    // The object name is also the key under which the window's place is stored, so it must be set
    // before fetchWindow() below. The two scopes therefore remember their places separately.
    setObjectName(scope == CommissionScope::Regional ? QStringLiteral("SmotraML2PDF") : QStringLiteral("SmotraML2PDF_V"));
    setWindowTitle(QStringLiteral("ISPIS MATIČNIH LISTOVA U PDF FORMATU..."));
    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    m_from = new QLineEdit(QStringLiteral("1"));
    m_from->setObjectName(QStringLiteral("ODFAKTURA"));
    // The proposed upper bound is more than the 16-bit column can hold; walk() lowers it to 32767.
    m_to = new QLineEdit(QStringLiteral("99999"));
    m_to->setObjectName(QStringLiteral("DOFAKTURE"));
    grid->addWidget(new QLabel(QStringLiteral("Od rednog broja")), 0, 0);
    grid->addWidget(m_from, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("do rednog broja")), 1, 0);
    grid->addWidget(m_to, 1, 1);
    layout->addLayout(grid);
    m_bar = new QProgressBar;
    // A range of 0 to 0 makes Qt show a busy bar until setRange() brings the real total.
    m_bar->setRange(0, 0);
    layout->addWidget(m_bar);
    layout->addWidget(new QLabel(QStringLiteral("U FOLDERU MLIST BIĆE KREIRANI MATIČNI LISTOVI.")));
    auto *shown = new QHBoxLayout;
    m_number = new QLabel;
    m_number->setObjectName(QStringLiteral("REDBR"));
    m_animal = new QLabel;
    m_animal->setObjectName(QStringLiteral("RSKRAVE"));
    shown->addWidget(m_number);
    shown->addWidget(m_animal);
    shown->addStretch();
    layout->addLayout(shown);
    auto *buttons = new QHBoxLayout;
    m_ok = new QPushButton(QStringLiteral("&OK"));
    auto *cancel = new QPushButton(QStringLiteral("&Cancel"));
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    // The window closes only when start() has carried out a run. After an unreadable bound or a
    // refused query it stays open, so the user can correct the entry.
    connect(m_ok, &QPushButton::clicked, this, [this] {
        if (start())
            accept();
    });
    connect(cancel, &QPushButton::clicked, this, &ShowPdfRunWindow::reject);
    // Enter and the arrows move on between the bounds, OK and Cancel left
    // out; the entry with the focus is highlighted.
    (new ui::FocusHighlighter(this))->setup();
    auto *navigator = new ui::EnterKeyNavigator(this);
    navigator->excludeControl(m_ok);
    navigator->excludeControl(cancel);
    navigator->setup(false);
    // The window opens where the user left it last.
    ui::IniManager::instance().fetchWindow(objectName(), this);
}

ShowPdfRunWindow::~ShowPdfRunWindow() = default;

// Cancel, Escape and the window's close button arrive here. During a run the window must stay
// alive, because the run still uses its labels, bar and callbacks, so only the flag that
// cancelRequested() reports is set.
void ShowPdfRunWindow::reject()
{
    if (m_running) {
        m_cancelRequested = true;
        return;
    }
    QDialog::reject();
}

// QDialog sends both accept() and reject() through done(), so the window's place is saved
// whichever way it closes.
void ShowPdfRunWindow::done(int result)
{
    ui::IniManager::instance().updateWindow(objectName(), this);
    QDialog::done(result);
}

void ShowPdfRunWindow::setRange(qint64 total)
{
    // The progress bar counts in int, so a larger total is cut to INT_MAX; setValue() cuts in the
    // same way to stay within the range.
    m_bar->setRange(0, int(std::min<qint64>(total, INT_MAX)));
}

void ShowPdfRunWindow::setValue(qint64 done)
{
    m_bar->setValue(int(std::min<qint64>(done, INT_MAX)));
    // The run works on the window's own thread, so a click on Cancel is handled only when events
    // are processed here. Other clicks get through as well, which is why start() checks m_running.
    QCoreApplication::processEvents();
}

// The text can say that no certificate was made because walk() reads its rows to the end before it
// visits the first one.
QString ShowPdfRunWindow::unreadRecordText(const data::Result &failed)
{
    return QStringLiteral("grla zapisnika smotre nisu pročitana iz baze, pa nijedan matični list nije napravljen. "
                          "Proverite vezu sa bazom, zatvorite ovaj prozor i pokrenite kreiranje ponovo.\n")
           + failed.error().engineWords();
}

// The rows of the commission record from the first ordinal number to the
// last, in the key's order (ordinal number, then animal).
bool ShowPdfRunWindow::walk(const common::PdfRun::Visit &visit, QString *error)
{
    const bool regional = m_scope == CommissionScope::Regional;
    // The scope decides whether the record is picked by office or by owner. The show's mark is not
    // part of the condition, so the year's lines are read whatever their mark.
    data::Statement st(m_session, QStringLiteral("SELECT * FROM {SMOTRAS} WHERE GODINA = :y AND %1 = :who "
                                                 "AND RASA = :breed AND REDBR >= :od AND REDBR <= :do ORDER BY REDBR, IDG")
                                      .arg(regional ? QStringLiteral("SH_SLUZBE") : QStringLiteral("SH_VLASNIKA")));
    st.bind(QStringLiteral("y"), m_selection.year);
    st.bind(QStringLiteral("who"), regional ? QVariant(m_selection.office) : QVariant(m_selection.owner.trimmed()));
    st.bind(QStringLiteral("breed"), storedBreed(m_selection.breed));
    // The ordinal number is a 16-bit column: a bound beyond it is its limit.
    const qint64 from = m_first;
    // A first number such as 40000 lies beyond 32767 and no row can match it, so the walk ends as
    // a success with nothing visited. With 1 to 99999 the query runs from 1 to 32767.
    if (from > std::numeric_limits<qint16>::max())
        return true;
    st.bind(QStringLiteral("od"), from);
    st.bind(QStringLiteral("do"), std::min<qint64>(m_last, std::numeric_limits<qint16>::max()));
    if (data::Result r = st.exec(); !r) {
        if (error)
            *error = unreadRecordText(r);
        return false;
    }
    // Read to the end first: each visit reads other tables on the same connection.
    QList<SMOTRAS> rows;
    while (st.next()) {
        SMOTRAS line;
        if (data::Result r = st.readInto(line); !r) {
            if (error)
                *error = unreadRecordText(r);
            return false;
        }
        rows.append(line);
    }
    // next() also answers false when reading breaks off, so the result is asked for here. A list
    // cut short is refused, not treated as the whole record.
    if (data::Result r = st.readResult(); !r) {
        if (error)
            *error = unreadRecordText(r);
        return false;
    }
    for (const SMOTRAS &line : rows) {
        m_number->setText(QString::number(line.REDBR));
        m_animal->setText(line.IDG.trimmed().left(12));   // RSKRAVE @s12
        m_session.record<SMOTRAS>() = line;   // the query reads the line too
        // A visit that answers false ends the walk early, yet walk() still answers true: being
        // stopped is not a read failure and sets no error text.
        if (!visit(line.IDG))
            break;
    }
    return true;
}

// The animal, its owner and the owner's place made current; a missing animal gets no file.
bool ShowPdfRunWindow::prepare(const QVariant &row)
{
    if (!readCurrent<GRLA>(m_session, QStringLiteral("SELECT * FROM {GRLA} WHERE IDG = :v"), row.toString()))
        return false;
    // The place is looked up through the owner just read. Without an owner the place is emptied
    // too, and the animal still gets its certificate, with those records blank.
    if (readCurrent<VLASNICI>(m_session, QStringLiteral("SELECT * FROM {VLASNICI} WHERE SH_VLASNIKA = :v"),
                              m_session.record<GRLA>().SH_VLASNIKA))
        readCurrent<MESTA>(m_session, QStringLiteral("SELECT * FROM {MESTA} WHERE SH_MESTA = :v"),
                           m_session.record<VLASNICI>().SH_MESTA);
    else
        m_session.record<MESTA>() = MESTA();
    return true;
}

// Answers false while a run is going on, when a bound does not read or when the query is refused;
// nothing has been written in these cases. True means that the run took place, not that each file
// succeeded.
bool ShowPdfRunWindow::start()
{
    if (m_running)
        return false;
    // A number that does not read is refused naming its entry: "1O0" read as
    // 0 wrote no certificate, or every one from the first.
    const core::Picture &n7 = core::Picture::cached(QStringLiteral("@n7"));
    const core::TypedValue first = ui::readEntry(m_from, u"Od rednog broja", n7);
    if (!first)
        return false;
    const core::TypedValue last = ui::readEntry(m_to, u"do rednog broja", n7);
    if (!last)
        return false;
    m_first = first.number().toInteger();
    m_last = last.number().toInteger();
    for (const data::TableDef *t : {&SMOTRAS::def(), &GRLA::def(), &VLASNICI::def(), &MESTA::def()})
        (void)m_session.access(*t).open();
    // The query is the list's: its tables in the list's order.
    if (!m_run.setFilter(m_query, m_session, {&SMOTRAS::def(), &GRLA::def(), &VLASNICI::def(), &MESTA::def()})) {
        ui::MessageBox::show(QStringLiteral("Upit se ne može primeniti: ") + m_run.errorText(), windowTitle(),
                             ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, false, this);
        return false;
    }
    m_run.setPassRule(common::PdfRun::PassRule::EmptyOrOne);
    m_run.setProgress(this);
    m_run.setStopQuestion([this] { return reportui::askStopPdfRun(this); });
    // The flag must be set before run(), since progress reports process events and could otherwise
    // let a second run start. The stop flag is cleared so that an earlier request does not end
    // this run.
    m_running = true;
    m_cancelRequested = false;
    report::RunningReports::instance().started();
    // OK is not enabled again after the run, because the true answer makes the button's handler
    // close the window.
    m_ok->setEnabled(false);
    // A writer given through setWriter() takes the place of the default one. The default reads the
    // records prepare() made current, and takes the certificate's keys from the breed of that cow.
    const Writer writer = m_writer ? m_writer : Writer([this](common::StopRequest &stop, QString *path, QString *error) {
        const GRLA &cow = m_session.record<GRLA>();
        return writeCertificatePdf(m_session, cow, certificateKeys(cow.RASA), m_session.record<MESTA>().NAZIV,
                                   m_session.record<VLASNICI>().IME, &stop, this, path, error);
    });
    m_run.run([this](const common::PdfRun::Visit &visit, QString *error) { return walk(visit, error); },
              [this](const QVariant &row) { return prepare(row); },
              [&writer](const QVariant &, common::StopRequest &stop, QString *path, QString *error) {
                  return writer(stop, path, error);
              });
    m_running = false;
    report::RunningReports::instance().finished();
    return true;
}

ui::ResponseCode runShowPdfs(data::Session &session, CommissionScope scope, const CommissionSelection &selection,
                             const QString &query, QWidget *parent)
{
    // The window holds the session by reference and lives only for this modal call, so the session
    // has to last until exec() returns.
    ShowPdfRunWindow window(scope, selection, session, query, parent);
    return window.exec() == QDialog::Accepted ? ui::ResponseCode::Completed : ui::ResponseCode::Cancelled;
}

} // namespace krave
