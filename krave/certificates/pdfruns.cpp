#include "pdfruns.h"

#include "certificates.h"

#include "common/owners/owneroptions.h"

#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/VLASNICI.h"
#include "krave_dict/tables/EIIZVODKRAVE.h"
#include "krave_dict/tables/ZAHB.h"
#include "krave_dict/tables/ZAHTEVHB.h"
#include "krave_dict/tables/ZAHTEVHBS.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/reportui/pdfbatchquestion.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>

namespace krave {

namespace {

// Reads one row of a table into the session's record buffer; the buffer is
// cleared when there is none.
template<class Record>
bool makeCurrent(data::Session &session, const QString &sql, const QVariantMap &values)
{
    data::Statement statement(session, sql);
    for (auto it = values.begin(); it != values.end(); ++it)
        statement.bind(it.key(), it.value());
    if (statement.exec() && statement.next()) {
        statement.readInto(session.record<Record>());
        return true;
    }
    session.access<Record>().clearBuffer();
    return false;
}

bool makeOwnerAndPlaceCurrent(data::Session &session)
{
    const QString owner = session.record<GRLA>().SH_VLASNIKA;
    if (makeCurrent<VLASNICI>(session, QStringLiteral("SELECT * FROM {VLASNICI} WHERE SH_VLASNIKA = :o"), {{QStringLiteral("o"), owner}}))
        return makeCurrent<MESTA>(session, QStringLiteral("SELECT * FROM {MESTA} WHERE SH_MESTA = :m"),
                                  {{QStringLiteral("m"), session.record<VLASNICI>().SH_MESTA}});
    session.access<MESTA>().clearBuffer();
    return false;
}

// Walks the rows of a query, each read into `Record`; false with the
// database's error when the query fails.
template<class Record>
bool walkRows(data::Session &session, const QString &sql, const QVariantMap &values,
              const std::function<bool(const Record &)> &visit, QString *error)
{
    data::Statement statement(session, sql);
    for (auto it = values.begin(); it != values.end(); ++it)
        statement.bind(it.key(), it.value());
    const data::Result r = statement.exec();
    if (!r) {
        if (error)
            *error = r.text();
        return false;
    }
    // Read to the end first: the visit reads other tables on the same
    // connection, which would end an open read on some engines.
    QList<Record> rows;
    while (statement.next()) {
        Record record;
        statement.readInto(record);
        rows.append(record);
    }
    for (const Record &record : rows)
        if (!visit(record))
            break;
    return true;
}

} // namespace

QString CertificatePdfRunWindow::procedureName(Kind kind)
{
    switch (kind) {
    case Kind::FirstCalvers: return QStringLiteral("PrvoTMlistPDF");
    case Kind::HerdBookNumbers: return QStringLiteral("IspisMLHB_pdf");
    case Kind::Owner: return QStringLiteral("IspisML_pdf");
    case Kind::Organisation: return QStringLiteral("IspisMLooo_pdf");
    case Kind::Code: return QStringLiteral("IspisMLpoKodu");
    case Kind::AllAnimals: return QStringLiteral("IspisSvihML_PDF");
    case Kind::FromAnimal: return QStringLiteral("MLGrla2PDF");
    case Kind::Request: return QStringLiteral("IspisMLHBkod_pdf");
    }
    return QString();
}

CertificatePdfRunWindow::CertificatePdfRunWindow(Kind kind, data::Session &session, const QString &query,
                                                 QWidget *parent)
    : QDialog(parent), m_kind(kind), m_session(session), m_query(query)
{
    setObjectName(procedureName(kind));
    auto *layout = new QVBoxLayout(this);
    QString folderText = QStringLiteral("U FOLDERU MLIST BIĆE KREIRANI MATIČNI LISTOVI.");
    setWindowTitle(QStringLiteral("ISPIS MATIČNIH LISTOVA U PDF FORMATU..."));
    if (kind == Kind::Owner || kind == Kind::Code || kind == Kind::AllAnimals) {
        setWindowTitle(QStringLiteral("ISPIS MATIČNIH LISTOVA U PDF FORMATU...   (C:/TOLVENK/MLIST/KRAVE)"));
        folderText = QStringLiteral("U FOLDERU C:/TOLVENK/MLIST/KRAVE BIĆE KREIRANI MATIČNI LISTOVI");
    } else if (kind == Kind::Organisation) {
        folderText = QStringLiteral("U FOLDERU MLIST BIĆE KREIRANI MATIČNI LISTOVI ZA IZABRANOG VLASNIKA.");
    } else if (kind == Kind::FromAnimal) {
        setWindowTitle(QStringLiteral("KREIRANJE MATIČNIH LISTOVA U PDFu"));
        auto *row = new QHBoxLayout;
        m_from = new QLineEdit;
        m_from->setObjectName(QStringLiteral("CS"));
        m_from->setMaxLength(13);
        row->addWidget(new QLabel(QStringLiteral("Počni od: (CS)")));
        row->addWidget(m_from, 1);
        layout->addLayout(row);
    }
    if (kind != Kind::HerdBookNumbers && kind != Kind::FromAnimal && kind != Kind::Request) {
        auto *grid = new QGridLayout;
        const bool owner = kind != Kind::FirstCalvers;
        m_from = new QLineEdit(QStringLiteral("0000"));
        m_from->setObjectName(QStringLiteral("ODCS4"));
        m_from->setMaxLength(owner ? 20 : 4);
        m_to = new QLineEdit(QStringLiteral("9999"));
        m_to->setObjectName(QStringLiteral("DOCS4"));
        m_to->setMaxLength(4);
        grid->addWidget(new QLabel(owner ? QStringLiteral("OD ID4 broja:") : QStringLiteral("Od rednog broja")), 0, 0);
        grid->addWidget(m_from, 0, 1);
        grid->addWidget(new QLabel(owner ? QStringLiteral("DO ID4 broja:") : QStringLiteral("do rednog broja")), 1, 0);
        grid->addWidget(m_to, 1, 1);
        layout->addLayout(grid);
    }
    layout->addWidget(new QLabel(folderText));
    m_animal = new QLabel;
    m_animal->setObjectName(kind == Kind::FirstCalvers || kind == Kind::HerdBookNumbers ? QStringLiteral("RSKRAVE")
                                                                                         : QStringLiteral("AGR:IDG"));
    layout->addWidget(m_animal);
    if (kind == Kind::HerdBookNumbers || kind == Kind::Request || kind == Kind::Code || kind == Kind::FromAnimal) {
        m_counters = new QLabel;
        m_counters->setObjectName(QStringLiteral("URADJENOLISTOVA"));
        layout->addWidget(m_counters);
    }
    m_bar = new QProgressBar;
    m_bar->setRange(0, 0);
    m_bar->setValue(0);
    layout->addWidget(m_bar);
    auto *buttons = new QHBoxLayout;
    m_ok = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("&OK"));
    m_ok->setToolTip(QStringLiteral("Accept operation"));
    m_cancel = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("&Cancel"));
    m_cancel->setToolTip(QStringLiteral("Cancel Operation"));
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);
    connect(m_ok, &QPushButton::clicked, this, [this] { start(); });
    connect(m_cancel, &QPushButton::clicked, this, &CertificatePdfRunWindow::reject);
}

CertificatePdfRunWindow::~CertificatePdfRunWindow() = default;

void CertificatePdfRunWindow::reject()
{
    // Cancel (or closing) during the run ends it after the current animal.
    if (m_running) {
        m_cancelRequested = true;
        return;
    }
    QDialog::reject();
}

void CertificatePdfRunWindow::setRange(qint64 total)
{
    m_total = total;
    m_bar->setRange(0, int(std::min<qint64>(total, INT_MAX)));
    showCounters();
}

void CertificatePdfRunWindow::setValue(qint64 done)
{
    m_done = done;
    m_bar->setValue(int(std::min<qint64>(done, INT_MAX)));
    showCounters();
    QCoreApplication::processEvents();
}

void CertificatePdfRunWindow::showCounters()
{
    if (m_counters)
        m_counters->setText(QStringLiteral("%1 od %2").arg(m_done).arg(m_total));
}

bool CertificatePdfRunWindow::walk(const common::PdfRun::Visit &visit, QString *error)
{
    switch (m_kind) {
    case Kind::FirstCalvers: {
        const ui::Period period = ui::AppState::instance().period();
        return walkRows<Promene>(
            m_session, QStringLiteral("SELECT * FROM {Promene} WHERE PARITET = 1 ORDER BY SH_VLASNIKA, DATUM_T, IDG"), {},
            [&](const Promene &p) {
                if (p.DATUM_T < period.from || p.DATUM_T > period.to
                    || p.BIK_OS.trimmed().compare(QStringLiteral("V-1"), Qt::CaseInsensitive) == 0)
                    return true;
                m_session.record<Promene>() = p;
                return visit(p.IDG);
            },
            error);
    }
    case Kind::HerdBookNumbers:
        return walkRows<ZAHB>(m_session, QStringLiteral("SELECT * FROM {ZAHB} ORDER BY RASA, ID4, ID"), {},
                              [&](const ZAHB &z) { return visit(z.ID); }, error);
    case Kind::Organisation: {
        // The extract animals of every owner: herd-book cows (or with a register number,
        // as the owners' list says), neither heifers, culled nor left out, owner "999" aside.
        const bool byNumber = common::ownerOptions().withNumber;
        const QString from = m_from->text().trimmed();
        const QString to = m_to->text().trimmed();
        return walkRows<GRLA>(
            m_session, QStringLiteral("SELECT * FROM {GRLA} ORDER BY IDG"), {},
            [&](const GRLA &g) {
                const QString number = g.CS4.trimmed();
                const bool numbered = !g.HB.trimmed().isEmpty() || (byNumber && !g.RB.trimmed().isEmpty());
                if (number < from || number > to || g.SH_VLASNIKA.trimmed() == QLatin1String("999")
                    || g.STATUS.trimmed() == QLatin1String("I") || !numbered || g.JUNICA == 1 || g.FLAG2 == 1)
                    return true;
                return visit(g.IDG);
            },
            error);
    }
    case Kind::Code: {
        // The organisation's rows of the code in the order of the central key; the animal's
        // number is checked once the animal is read.
        m_session.access<EIIZVODKRAVE>().close();
        data::Statement rows(m_session, QStringLiteral("SELECT ID FROM {EIIZVODKRAVE} WHERE IDOOO = :org AND OZNAKA = :code "
                                                       "ORDER BY IDVLASNIKA, GODINA, DOPUNA, ID"));
        rows.bind(QStringLiteral("org"), ui::AppState::instance().setting(QStringLiteral("MaticniBrojOOO")).trimmed());
        rows.bind(QStringLiteral("code"), m_code);
        QStringList ids;
        data::Result r = m_session.access<EIIZVODKRAVE>().open();
        if (r)
            r = rows.exec();
        if (!r) {
            if (error)
                *error = r.text();
            return false;
        }
        while (rows.next())
            ids << rows.value(0).toString().trimmed();
        for (const QString &id : std::as_const(ids))
            if (!visit(id))
                break;
        return true;
    }
    case Kind::AllAnimals:
        // Culled animals too: the list's filter decides.
        return walkRows<GRLA>(m_session, QStringLiteral("SELECT * FROM {GRLA} WHERE CS4 >= :f AND CS4 <= :t ORDER BY IDG"),
                              {{QStringLiteral("f"), m_from->text().trimmed()}, {QStringLiteral("t"), m_to->text().trimmed()}},
                              [&](const GRLA &g) { return visit(g.IDG); }, error);
    case Kind::FromAnimal:
        return walkRows<GRLA>(
            m_session, QStringLiteral("SELECT * FROM {GRLA} WHERE IDG >= :from ORDER BY IDG"),
            {{QStringLiteral("from"), m_from->text().trimmed()}},
            [&](const GRLA &g) {
                if (g.STATUS.trimmed() == QLatin1String("I") || g.HB.trimmed().isEmpty())
                    return true;
                return visit(g.IDG);
            },
            error);
    case Kind::Request:
        return walkRows<ZAHTEVHBS>(
            m_session, QStringLiteral("SELECT * FROM {ZAHTEVHBS} WHERE BROJ = :n ORDER BY SH_VLASNIKA, ID4, IDG"),
            {{QStringLiteral("n"), m_session.record<ZAHTEVHB>().BROJ}},
            [&](const ZAHTEVHBS &item) { return visit(item.IDG); }, error);
    case Kind::Owner: {
        const QString from = m_from->text().trimmed();
        const QString to = m_to->text().trimmed();
        return walkRows<GRLA>(
            m_session, QStringLiteral("SELECT * FROM {GRLA} WHERE SH_VLASNIKA = :o ORDER BY CS4, IDG"),
            {{QStringLiteral("o"), m_session.record<VLASNICI>().SH_VLASNIKA}},
            [&](const GRLA &g) {
                // The range is the key's: text comparison, from the first number on.
                const QString number = g.CS4.trimmed();
                if (number < from)
                    return true;
                if (number > to)
                    return false;
                if (g.STATUS.trimmed() == QLatin1String("I"))
                    return true;
                return visit(g.IDG);
            },
            error);
    }
    }
    return true;
}

bool CertificatePdfRunWindow::prepare(const QVariant &row)
{
    const QString id = row.toString();
    if (!makeCurrent<GRLA>(m_session, QStringLiteral("SELECT * FROM {GRLA} WHERE IDG = :id"), {{QStringLiteral("id"), id}}))
        return false;
    const GRLA &g = m_session.record<GRLA>();
    m_animal->setText(g.IDG);
    switch (m_kind) {
    case Kind::FirstCalvers: {
        const int number = g.CS4.trimmed().toInt();
        if (number < m_from->text().trimmed().toInt() || number > m_to->text().trimmed().toInt()
            || g.SH_VLASNIKA.trimmed() == QLatin1String("999") || g.FLAG2 == 1 || g.DATUMLO == 0)
            return false;
        makeOwnerAndPlaceCurrent(m_session);
        return true;
    }
    case Kind::HerdBookNumbers:
    case Kind::Organisation:
    case Kind::AllAnimals:
    case Kind::FromAnimal:
    case Kind::Request:
        makeOwnerAndPlaceCurrent(m_session);
        return true;
    case Kind::Code: {
        // The animal's ID4 number in the range, as text.
        const QString number = g.CS4.trimmed();
        if (number < m_from->text().trimmed() || number > m_to->text().trimmed())
            return false;
        makeOwnerAndPlaceCurrent(m_session);
        return true;
    }
    case Kind::Owner:
        return true;
    }
    return true;
}

bool CertificatePdfRunWindow::start()
{
    if (m_running)
        return false;
    QList<std::pair<QString, std::function<QVariant()>>> values{
        {QStringLiteral("ODDATUMA"), [] { return QVariant(ui::AppState::instance().period().from); }},
        {QStringLiteral("DODATUMA"), [] { return QVariant(ui::AppState::instance().period().to); }}};
    if (!m_run.setFilter(m_query, m_session, {&GRLA::def(), &VLASNICI::def(), &MESTA::def(), &Promene::def()}, values)) {
        ui::MessageBox::show(QStringLiteral("Upit se ne može primeniti: ") + m_run.errorText(), windowTitle(),
                             ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, false, this);
        return false;
    }
    m_run.setPassRule(m_kind == Kind::Owner ? common::PdfRun::PassRule::NotZero : common::PdfRun::PassRule::EmptyOrOne);
    m_run.setProgress(this);
    if (m_kind != Kind::FirstCalvers && m_kind != Kind::HerdBookNumbers)
        m_run.setStopQuestion([this] { return reportui::askStopPdfRun(this); });
    m_running = true;
    m_cancelRequested = false;
    // A run counts among the running reports: the program's close-down waits for it.
    report::RunningReports::instance().started();
    m_ok->setEnabled(false);
    m_cancel->setFocus();
    const Writer writer = m_writer ? m_writer : Writer([this](common::StopRequest &stop, QString *path, QString *error) {
        return writeCertificatePdf(m_session, m_session.record<GRLA>(), certificateKeys(m_session.record<GRLA>().RASA),
                                   m_session.record<MESTA>().NAZIV,
                                   m_session.record<VLASNICI>().IME, &stop, m_certificateProgress ? this : nullptr,
                                   path, error);
    });
    m_run.run([this](const common::PdfRun::Visit &visit, QString *error) { return walk(visit, error); },
              [this](const QVariant &row) { return prepare(row); },
              [&writer](const QVariant &, common::StopRequest &stop, QString *path, QString *error) {
                  return writer(stop, path, error);
              });
    m_running = false;
    report::RunningReports::instance().finished();
    ui::MessageBox::show(m_run.summaryText(), windowTitle(),
                         m_run.failures().isEmpty() && m_run.readError().isEmpty() ? ui::MessageIcon::Information
                                                                                   : ui::MessageIcon::Exclamation,
                         QStringLiteral("&OK"), 1, false, this);
    return true;
}

} // namespace krave
