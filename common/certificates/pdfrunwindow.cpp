/*
 * Shows the dialog of a PDF run and drives the run from its OK button. The constructor builds the
 * widgets the member asks for, and start() checks the input, applies the filter and hands the work
 * to PdfRun, which reports back through setRange(), setValue() and cancelRequested(). All of it
 * happens inside one call to start(), so the window stays responsive only through the event
 * processing in setValue(). The work must be set before start() is called.
 */
#include "pdfrunwindow.h"

#include "platform/ui/buttonrow.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/reportui/pdfbatchquestion.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QFont>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>

#include <climits>

namespace common {

PdfRunWindow::PdfRunWindow(PdfRunMember member, QWidget *parent) : QDialog(parent), m_member(std::move(member))
{
    setObjectName(m_member.procedure);
    setWindowTitle(m_member.title);
    auto *layout = new QVBoxLayout(this);
    // StartAt makes only the first field, so to() stays empty; with Fields::None neither field
    // exists and both getters return an empty text.
    if (m_member.fields == PdfRunMember::Fields::StartAt) {
        auto *row = new QHBoxLayout;
        m_from = new QLineEdit;
        m_from->setObjectName(QStringLiteral("CS"));
        m_from->setMaxLength(13);
        row->addWidget(new QLabel(m_member.startLabel));
        row->addWidget(m_from, 1);
        layout->addLayout(row);
    } else if (m_member.fields == PdfRunMember::Fields::Id4Range) {
        auto *grid = new QGridLayout;
        const auto field = [](const QString &name, const QString &primed, int length) {
            auto *edit = new QLineEdit(primed);
            edit->setObjectName(name);
            edit->setMaxLength(length);
            return edit;
        };
        m_from = field(m_member.fromName, m_member.fromValue, m_member.fromLength);
        m_to = field(m_member.toName, m_member.toValue, m_member.toLength);
        grid->addWidget(new QLabel(m_member.fromLabel), 0, 0);
        grid->addWidget(m_from, 0, 1);
        grid->addWidget(new QLabel(m_member.toLabel), 1, 0);
        grid->addWidget(m_to, 1, 1);
        layout->addLayout(grid);
    }
    if (!m_member.folderText.isEmpty())
        layout->addWidget(new QLabel(m_member.folderText));
    m_animal = new QLabel;
    m_animal->setObjectName(m_member.animalName);
    if (m_member.animalBold) {
        QFont bold = m_animal->font();
        bold.setBold(true);
        m_animal->setFont(bold);
    }
    layout->addWidget(m_animal);
    if (m_member.counters) {
        m_counters = new QLabel;
        m_counters->setObjectName(QStringLiteral("URADJENOLISTOVA"));
        layout->addWidget(m_counters);
    }
    m_bar = new QProgressBar;
    // A range of 0 to 0 makes Qt show a busy bar, which stands until the count pass has given a
    // total.
    m_bar->setRange(0, 0);
    m_bar->setValue(0);
    layout->addWidget(m_bar);
    // Set after the bar has joined the layout: a widget without a parent would open as a window of
    // its own when made visible.
    m_bar->setVisible(m_member.showsBar);
    auto *buttons = new QHBoxLayout;
    m_ok = ui::acceptButton(QStringLiteral("&OK"), QStringLiteral("ok"));
    m_ok->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    m_cancel = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("&Cancel"));
    m_cancel->setToolTip(QStringLiteral("Cancel Operation"));
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);
    connect(m_ok, &QPushButton::clicked, this, [this] { start(); });
    // Goes to the override below, so that Cancel during a run asks it to end and does not close
    // the window.
    connect(m_cancel, &QPushButton::clicked, this, &PdfRunWindow::reject);
    // The window opens where the user left it last, kept under its procedure's name.
    if (!m_member.procedure.isEmpty())
        ui::IniManager::instance().fetchWindow(m_member.procedure, this);
}

PdfRunWindow::~PdfRunWindow() = default;

QString PdfRunWindow::from() const { return m_from ? m_from->text().trimmed() : QString(); }
QString PdfRunWindow::to() const { return m_to ? m_to->text().trimmed() : QString(); }

void PdfRunWindow::showAnimal(const QString &text) { m_animal->setText(text); }

void PdfRunWindow::addField(QWidget *field)
{
    auto *box = static_cast<QVBoxLayout *>(layout());
    // Inserting at the animal label's place pushes the label down, so several added fields keep
    // the order of their calls. The cast relies on the constructor's outer layout being a
    // QVBoxLayout.
    box->insertWidget(box->indexOf(m_animal), field);
}

void PdfRunWindow::reject()
{
    // Cancel (or closing) during the run ends it after the current animal.
    if (m_running) {
        // Only a flag is set; the write pass looks at it before it takes the next row, so the
        // current file is finished first.
        m_cancelRequested = true;
        return;
    }
    QDialog::reject();
}

void PdfRunWindow::done(int result)
{
    // Both accept() and reject() end here, so the position is kept however the dialog is closed,
    // and before it is hidden.
    if (!m_member.procedure.isEmpty())
        ui::IniManager::instance().updateWindow(m_member.procedure, this);
    QDialog::done(result);
}

void PdfRunWindow::setRange(qint64 total)
{
    m_total = total;
    // The bar takes an int, so larger totals are capped at INT_MAX; the counters still show the
    // full number.
    m_bar->setRange(0, int(std::min<qint64>(total, INT_MAX)));
    showCounters();
}

void PdfRunWindow::setValue(qint64 done)
{
    m_done = done;
    m_bar->setValue(int(std::min<qint64>(done, INT_MAX)));
    showCounters();
    // The run holds the thread, so a click on Cancel is handled only here or in another nested
    // event loop. The run calls this after each sheet it tried to write, but not after a row that
    // was left out.
    QCoreApplication::processEvents();
}

void PdfRunWindow::showCounters()
{
    if (m_counters)
        m_counters->setText(QStringLiteral("%1 od %2").arg(m_done).arg(m_total));
}

bool PdfRunWindow::start()
{
    // Events are handled during a run, so start() may be called again in the middle of one; the
    // flag turns that call away.
    if (m_running || !m_work.walk)
        return false;
    // The typed values are checked before the filter is parsed, so the filter can rely on what the
    // check has read.
    if (m_work.check && !m_work.check())
        return false;
    if (m_work.filter && !m_work.filter(m_run)) {
        // What happened and what to do, the filter's words after on a line of their own.
        QString told = QStringLiteral("Upit se ne može primeniti, pa nijedna PDF datoteka nije kreirana. Ispravite "
                                      "upit (ili ga obrišite) u listi, pa pokušajte ponovo.");
        const QString words = m_run.errorText().trimmed();
        if (!words.isEmpty())
            told += u'\n' + words;
        ui::MessageBox::show(told, windowTitle(), ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, false, this);
        return false;
    }
    m_run.setPassRule(m_member.rule);
    m_run.setProgress(this);
    // Three cases: the standard question, the member's own text, or no question at all, when a
    // raised stop request ends just that one certificate.
    if (m_member.asksToStop && m_member.stopQuestion.isEmpty())
        m_run.setStopQuestion([this] { return reportui::askStopPdfRun(this); });
    else if (m_member.asksToStop)
        m_run.setStopQuestion([this] {
            // Answer 1 is the first button, "Da", and ends the run; any other answer lets it go
            // on.
            return ui::MessageBox::show(m_member.stopQuestion, m_member.stopCaption, m_member.stopIcon,
                                        QStringLiteral("Da|Ne"), 1, false, this)
                   == 1;
        });
    m_running = true;
    // Cleared so that a Cancel left from an earlier run does not stop this one at its first row.
    m_cancelRequested = false;
    // A run counts among the running reports: the program's close-down waits for it.
    report::RunningReports::instance().started();
    m_ok->setEnabled(false);
    if (m_member.hidesOk)
        m_ok->hide();
    if (m_member.hidesCancel)
        m_cancel->hide();
    else
        m_cancel->setFocus();
    // Returns only when both passes are over or the run was stopped.
    m_run.run(m_work.walk, m_work.prepare, m_work.write);
    // Reset before the summary shows, so that Cancel closes the window again.
    m_running = false;
    // Brings Cancel back for members that hide it during the run; OK stays disabled.
    m_cancel->setVisible(true);
    // Pairs with started() above; a return added between the two would leave the run counted as
    // still going on.
    report::RunningReports::instance().finished();
    ui::MessageBox::show(m_run.summaryText(), windowTitle(),
                         m_run.failures().isEmpty() && m_run.readError().isEmpty() ? ui::MessageIcon::Information
                                                                                   : ui::MessageIcon::Exclamation,
                         QStringLiteral("&OK"), 1, false, this);
    if (m_member.closesAfterRun)
        accept();
    // True means that the run took place, even if files failed or it was stopped; run() holds the
    // details.
    return true;
}

} // namespace common
