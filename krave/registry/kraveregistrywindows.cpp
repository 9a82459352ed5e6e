// The registry's small windows: the export file and its file-name dialog, the
// identifier change, the return of animals culled in error, the period and
// copies dialog, the animal photo and the filling of holding identifiers.

#include "kraveregistrywindows.h"

#include "kraveanimalexport.h"
#include "kraveanimalidchange.h"
#include "registryprocedures_p.h"

#include "common/frame/copiesdialog.h"
#include "families/cattle/registry/animalexportrun.h"
#include "families/cattle/dictionary/cowprofile.h"
#include "families/cattle/registry/holdingfills.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/HIDOVI.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/core/daynumber.h"
#include "platform/core/picture.h"
#include "platform/core/typedvalue.h"
#include "platform/data/condition.h"
#include "platform/data/error.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/buttonrow.h"
#include "platform/ui/appstate.h"
#include "platform/ui/calendardialog.h"
#include "platform/ui/filedialogs.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"

#include <QtCore/QDir>
#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

namespace krave {

namespace {

// The period's dates as every period dialog shows them: day/month/two-digit
// year (a four-digit year typed reads as well).
const core::Picture &datePicture()
{
    return core::Picture::cached(QStringLiteral("@d5"));
}

QString dateText(qint32 day)
{
    return datePicture().format(day);
}

qint32 readDate(const QString &text)
{
    bool ok = false;
    const qint32 day = datePicture().deformatDate(text, &ok);
    return ok ? day : 0;
}

// A date typed into one of the dialog's entries, or why it does not read.
core::TypedValue typedDate(const QString &prompt, const QLineEdit *edit)
{
    return core::readTyped(prompt, edit->text(), datePicture());
}

} // namespace

QString &exportFileName()
{
    return ui::AppState::instance().keptInput<QString>(QStringLiteral("krave.registry.exportFileName"));
}

// ---- IzaberiDatoteku2 ----

ExportFileDialog::ExportFileDialog(QWidget *parent)
    : cattle::ExportFileDialog(
          {.defaultName = AnimalExport::defaultFileName(ui::AppState::instance().setting(QStringLiteral("NAZIVFIRME"))),
           .pickerTitle = QStringLiteral("All Files")},
          parent)
{
}

// The file's name is said once it is written; a stop or a failure is told,
// the earlier file kept.
ui::ResponseCode runAnimalExport(ui::WindowController &caller, const data::Condition &filter)
{
    return cattle::runAnimalExportFile<ExportFileDialog, AnimalExport>(
        caller, filter, {.doneBeforeName = "Kreirana je datoteka "}, exportFileName());
}

// ---- PromenaCS, VratiIzlucenaGrla ----

AnimalIdChangeWindow::AnimalIdChangeWindow(const ui::ProcedureCall &call)
    : common::AnimalIdChangeWindow(call, cowProfile(), {})
{
}

ReturnCulledWindow::ReturnCulledWindow(const ui::ProcedureCall &call) : common::ReturnCulledWindow(call, cowProfile()) {}

// ---- OdrediPeriodKop ----

PeriodCopiesDialog::PeriodCopiesDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("ODREDI PERIOD ZA PREGLED"));
    setObjectName(QStringLiteral("OdrediPeriodKop"));
    ui::AppState &state = ui::AppState::instance();
    ui::Period period = state.period();
    // On opening: today's date on the report; one copy unless a number was chosen.
    period.reportDate = state.today();
    state.setPeriod(period);
    if (state.numberOfCopies() == 0)
        state.setNumberOfCopies(1);
    m_from = new QLineEdit(dateText(period.from), this);
    m_from->setObjectName(QStringLiteral("from"));
    m_to = new QLineEdit(dateText(period.to), this);
    m_to->setObjectName(QStringLiteral("to"));
    m_date = new QLineEdit(dateText(period.reportDate), this);
    m_date->setObjectName(QStringLiteral("date"));
    m_copies = new QSpinBox(this);
    m_copies->setObjectName(QStringLiteral("copies"));
    m_copies->setRange(0, 9);
    m_copies->setValue(state.numberOfCopies());
    auto withCalendar = [this](QLineEdit *edit) {
        auto *row = new QHBoxLayout;
        auto *b = new QPushButton(QStringLiteral("..."), this);
        b->setFocusPolicy(Qt::NoFocus);
        row->addWidget(edit);
        row->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, edit] {
            ui::CalendarDialog calendar(readDate(edit->text()), this);
            calendar.setWindowTitle(QStringLiteral("Select a Date"));
            if (calendar.exec() == QDialog::Accepted)
                edit->setText(dateText(calendar.selectedDay()));
        });
        return row;
    };
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Od datuma:"), withCalendar(m_from));
    form->addRow(QStringLiteral("Do datuma:"), withCalendar(m_to));
    form->addRow(QStringLiteral("Datum izveštaja:"), m_date);
    form->addRow(QStringLiteral("Broj kopija:"), m_copies);
    auto *ok = ui::namedButton(QStringLiteral("&OK"), QStringLiteral("ok"), this);
    auto *cancel = ui::namedButton(QStringLiteral("&Cancel"), QStringLiteral("cancel"), this);
    auto *help = ui::namedButton(QStringLiteral("&Help"), QStringLiteral("help"), this);
    help->setEnabled(false);   // the programs ship no help file
    auto *buttons = ui::buttonRow({ok, cancel, help});
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, [this] { pressOk(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The window opens where the user left it last, kept under its procedure's name.
    ui::IniManager::instance().fetchWindow(objectName(), this);
}

void PeriodCopiesDialog::done(int result)
{
    ui::IniManager::instance().updateWindow(objectName(), this);
    QDialog::done(result);
}

// Keeps what reads: a date that does not read leaves the value it had (never
// "no date"), and the first such entry's refusal is answered.
QString PeriodCopiesDialog::takeValues()
{
    ui::AppState &state = ui::AppState::instance();
    ui::Period period = state.period();
    QString refusal;
    const std::pair<QLineEdit *, qint32 ui::Period::*> dates[] = {
        {m_from, &ui::Period::from}, {m_to, &ui::Period::to}, {m_date, &ui::Period::reportDate}};
    const QString prompts[] = {QStringLiteral("Od datuma:"), QStringLiteral("Do datuma:"),
                               QStringLiteral("Datum izveštaja:")};
    for (int i = 0; i < 3; ++i) {
        const core::TypedValue day = typedDate(prompts[i], dates[i].first);
        if (day)
            period.*dates[i].second = day.day();
        else if (refusal.isEmpty())
            refusal = day.refusal;
    }
    state.setPeriod(period);
    state.setNumberOfCopies(m_copies->value());
    return refusal;
}

bool PeriodCopiesDialog::pressOk()
{
    if (const QString refusal = takeValues(); !refusal.isEmpty()) {
        ui::MessageBox::show(refusal, windowTitle(), ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, false, this);
        return false;   // stays open on what was typed
    }
    const ui::Period period = ui::AppState::instance().period();
    if (period.to < period.from)
        return false;   // stays open, nothing said
    accept();
    return true;
}

void PeriodCopiesDialog::reject()
{
    (void)takeValues();   // what was entered and reads stays, as after OK
    QDialog::reject();
}

// ---- UpisHIDova ----

ui::ResponseCode fillHoldingIdentifiers(const ui::ProcedureCall &call, ui::MessageIcon icon)
{
    return common::runHoldingFill(call, cowProfile(), cattle::holdingTables<VLASNICI, HIDOVI>(), icon);
}

} // namespace krave
