/*
 * Runs a batch that writes one PDF certificate per animal, in a dialog with a progress bar, a
 * closing summary and, if wanted, a range of row numbers. The caller supplies the function that
 * lists the animals; start() reads the range and gives m_run three steps: list the identifiers,
 * prepare an animal, write its file. prepare() makes the animal, its owner and its place current
 * in the session, and the writer takes its data from those buffers, so it depends on prepare()
 * having run for the same animal. Read failures pass between the two in m_unread.
 */
#include "certificaterun.h"

#include "krave/certificates/certificates.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/VLASNICI.h"
#include "common/certificates/runrows.h"
#include "common/frame/numberentry.h"
#include "families/cattle/frame/okcancelrow.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/reportui/pdfbatchquestion.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace krave::extracts {

CertificateRunWindow::CertificateRunWindow(data::Session &session, const QString &name, const QString &text,
                                           Animals animals, bool withRange, QWidget *parent)
    : QDialog(parent), m_session(session), m_animals(std::move(animals))
{
    setObjectName(name);
    setWindowTitle(u"ISPIS MATIČNIH LISTOVA U PDF FORMATU..."_s);
    auto *layout = new QVBoxLayout(this);
    // The two entries are made only for a run with a range; start() tests for them and otherwise
    // passes 0 and 0 to the function that lists the animals.
    if (withRange) {
        auto *grid = new QGridLayout;
        m_from = new QLineEdit(u"0"_s);
        m_from->setObjectName(u"ODRB"_s);
        m_from->setMaxLength(6);
        m_to = new QLineEdit(u"0"_s);
        m_to->setObjectName(u"DORB"_s);
        m_to->setMaxLength(6);
        grid->addWidget(new QLabel(u"OD  broja:"_s), 0, 0);
        grid->addWidget(m_from, 0, 1);
        grid->addWidget(new QLabel(u"DO broja:"_s), 1, 0);
        grid->addWidget(m_to, 1, 1);
        layout->addLayout(grid);
    }
    layout->addWidget(new QLabel(text));
    m_bar = new QProgressBar;
    // A range of 0 to 0 makes the bar show a busy state without a percentage, until setRange()
    // brings the number of animals.
    m_bar->setRange(0, 0);
    layout->addWidget(m_bar);
    m_summary = new QLabel;
    m_summary->setObjectName(u"summary"_s);
    layout->addWidget(m_summary);
    const cattle::OkCancel buttons = cattle::addOkCancelRow(*layout);
    m_ok = buttons.ok;
    QPushButton *cancel = buttons.cancel;
    connect(m_ok, &QPushButton::clicked, this, [this] { start(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_writer = [this](common::StopRequest &stop, QString *path, QString *error) {
        // Works on whatever animal is current, with no identifier passed in; prepare() must have
        // put the right row, owner and place into the buffers.
        const GRLA cow = m_session.record<GRLA>();
        return writeCertificatePdf(m_session, cow, certificateKeys(cow.RASA), m_session.record<MESTA>().NAZIV,
                                   m_session.record<VLASNICI>().IME, &stop, this, path, error);
    };
}

QString CertificateRunWindow::unreadAnimalsText(const data::Result &failed)
{
    return u"spisak grla nije pročitan iz baze, pa nijedan matični list nije napravljen. Proverite vezu sa bazom, "
           "zatvorite ovaj prozor i pokrenite ispis ponovo.\n"_s
           + failed.error().engineWords();
}

// The row numbers of the range are whole numbers of up to six digits (@n6);
// a blank one is 0.
static const core::Picture &rowNumberPicture()
{
    return core::Picture::cached(u"@n6"_s);
}

void CertificateRunWindow::start()
{
    // A number that does not read is refused naming its entry, the text kept
    // to be mended and nothing written: "1x" is no row 1, nor 0.
    int from = 0;
    // Both entries must read before anything changes in the window, so after a refusal OK can be
    // pressed again.
    int to = 0;
    if (m_from && m_to) {
        const core::TypedValue first = common::readNumberEntry(m_from, u"OD  broja", rowNumberPicture());
        if (!first)
            return;
        const core::TypedValue last = common::readNumberEntry(m_to, u"DO broja", rowNumberPicture());
        if (!last)
            return;
        from = int(first.number().toInteger());
        to = int(last.number().toInteger());
    }
    // Disabled before the run, because setValue() handles events while it goes on and a second
    // click would otherwise start a run inside the first. It is not enabled again here.
    m_ok->setEnabled(false);
    // Set before run() so that reject() can tell a cancel during the work from closing the window.
    m_running = true;
    m_cancelled = false;
    m_run.setProgress(this);
    m_run.setStopQuestion([this] { return reportui::askStopPdfRun(this); });
    m_run.run(
        [this, from, to](const common::PdfRun::Visit &visit, QString *error) {
            QStringList ids;
            if (const data::Result r = m_animals(from, to, &ids); !r) {
                *error = unreadAnimalsText(r);
                return false;
            }
            // A refused visit ends the listing early but still returns true: the list itself was
            // read, and false is kept for a failed read.
            for (const QString &id : std::as_const(ids))
                if (!visit(id))
                    break;
            return true;
        },
        [this](const QVariant &id) { return prepare(id.toString()); },
        [this](const QVariant &id, common::StopRequest &stop, QString *path, QString *error) {
            // The animal was found but some of its data was not read. Its identifier stands in for
            // the path, as there is no file to name, and the writer is not called, so no
            // certificate is made from incomplete buffers.
            if (!m_unread.isEmpty()) {
                *path = id.toString().trimmed();
                *error = m_unread;
                return false;
            }
            return m_writer(stop, path, error);
        });
    m_running = false;
    m_summary->setText(m_run.summaryText());
}

void CertificateRunWindow::setRange(qint64 total)
{
    // Held to the largest int the bar can take: a total of 3000000000 would be shown as
    // 2147483647.
    m_bar->setRange(0, int(qMin<qint64>(total, INT_MAX)));
}

void CertificateRunWindow::setValue(qint64 done)
{
    m_bar->setValue(int(qMin<qint64>(done, INT_MAX)));
    // The run holds the event loop, so without this the bar would not repaint and a click on
    // Cancel would not arrive until the end.
    QCoreApplication::processEvents();
}

// Cancel, Escape and the window's close button all come through here. During a run the request is
// only noted and the window stays open, since the steps of the run still use it.
void CertificateRunWindow::reject()
{
    if (m_running) {
        m_cancelled = true;
        return;
    }
    QDialog::reject();
}

// False skips the animal. True means go on, but not that all was read: the writing step must look
// at m_unread first.
bool CertificateRunWindow::prepare(const QString &id)
{
    // Cleared for each animal, or one failed read would block the files of those that follow.
    m_unread.clear();
    data::Result failed;
    if (!common::makeRunRowCurrent<GRLA>(m_session, u"SELECT * FROM {GRLA} WHERE IDG = :id"_s, {{u"id"_s, id}},
                                         &failed)) {
        // A successful result here means that the query ran and found no row.
        if (failed)
            return false;   // no longer in the register
        // Not read is not missing: the run names the animal and writes no file for it.
        m_unread = common::unreadRunRowText(id, u"o grlu"_s, failed);
        return true;
    }
    // A missing owner or place leaves its buffer blank; one that was not read names the animal.
    m_unread = common::readRunOwnerAndPlace<GRLA, VLASNICI, MESTA>(m_session);
    return true;
}

} // namespace krave::extracts
