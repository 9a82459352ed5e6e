#include "perioddialogs.h"

#include "copiesdialog.h"
#include "dateentry.h"

#include "platform/core/decimal.h"
#include "platform/core/picture.h"
#include "platform/core/typedvalue.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/calendardialog.h"
#include "platform/ui/enterkeynavigator.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/frame.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/typedentry.h"
#include "platform/ui/windowcontroller.h"

#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace common {

namespace {

QMutex g_lookupsMutex;
PeriodLookups g_lookups;
SessionLookups g_onSession;
QString g_defaultBreed;
// The family's policy (registerFurtherPeriodDialogs); the default is the
// first four dialogs' own.
PeriodDialogPolicy g_policy;

// The lookups installed, else those the program makes on the caller's session.
PeriodLookups lookups(const std::shared_ptr<data::Session> &session = nullptr)
{
    QMutexLocker lock(&g_lookupsMutex);
    if (g_lookups.breedExists || g_lookups.organisationName || !session || !g_onSession)
        return g_lookups;
    return g_onSession(session);
}

QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

// The grid's columns: the prompts, the fields, then their buttons (the
// window keeps the focus mark's room left of every field).
enum Column { PromptColumn = 0, FieldColumn = 1, ButtonColumn = 2 };

// Without lookups and without a session the pickers are the lists in select
// mode, and a completed list leaves the field as it was.
std::optional<QString> chooseBreed(const QString &current, const ui::ProcedureCall &call,
                                   QWidget *window)
{
    const PeriodLookups installed = lookups(call.session);
    if (installed.chooseBreed)
        return installed.chooseBreed(current, call, window);
    if (ui::ProcedureRegistry::forCall(call).call(QStringLiteral("BrowseRase"), ui::RequestCode::Select, call, window)
        == ui::ResponseCode::Completed)
        return current;
    return std::nullopt;
}

std::optional<int> chooseOrganisation(int current, const ui::ProcedureCall &call, QWidget *window)
{
    const PeriodLookups installed = lookups(call.session);
    if (installed.chooseOrganisation)
        return installed.chooseOrganisation(current, call, window);
    if (ui::ProcedureRegistry::forCall(call).call(QStringLiteral("BrowseSluzbe"), ui::RequestCode::Select, call, window)
        == ui::ResponseCode::Completed)
        return current;
    return std::nullopt;
}

enum class Layout { UnosPerioda, OdrediPeriod, UnosPeriodaIns, OdrediPeriodRas, SetSP, IzaberiDan, Named, NamedWithBreed,
                    NamedWithReport };

PeriodDialogPolicy policy()
{
    QMutexLocker lock(&g_lookupsMutex);
    return g_policy;
}

class PeriodDialog : public ui::WindowController
{
public:
    // A program's own dialog (a Named layout) shows `texts`, its registration's.
    PeriodDialog(const ui::ProcedureCall &call, Layout layout, NamedPeriodDialogs texts)
        : WindowController(call, ui::ProcedureKind::Form)
        , m_layout(layout)
        , m_texts(std::move(texts))
    {
    }

protected:
    int startup() override;

private:
    bool hasBreed() const
    {
        return m_layout == Layout::UnosPeriodaIns || m_layout == Layout::OdrediPeriodRas || m_layout == Layout::SetSP
               || m_layout == Layout::NamedWithBreed;
    }
    bool isNamed() const
    {
        return m_layout == Layout::Named || m_layout == Layout::NamedWithBreed || m_layout == Layout::NamedWithReport;
    }
    // SetSP takes the breed as typed, with no look-up.
    bool breedLookedUp() const { return m_layout != Layout::SetSP; }
    bool hasCalendars() const { return m_layout == Layout::OdrediPeriod || m_layout == Layout::IzaberiDan || isNamed(); }
    bool hasHelp() const { return m_layout == Layout::OdrediPeriod || m_layout == Layout::IzaberiDan; }
    common::DateEntry *dateRow(QGridLayout *grid, const QString &label, const char *name, qint32 day,
                       bool calendar);
    // A "..." beside an entry: the mouse's way to its calendar or list, as
    // beside a form's field (out of the Tab order, so Enter moves from the
    // entry to the next field and never presses it).
    QToolButton *lookupButton(const QString &name, const QString &toolTip) const
    {
        QToolButton *button = ui::besideButton(name, toolTip);
        button->setParent(m_page);
        return button;
    }
    // What a list's "..." tells on hover, as beside a form's field.
    static QString listToolTip(const QLabel *prompt)
    {
        return QStringLiteral("Izbor iz liste: %1").arg(QString(prompt->text()).remove(u':').trimmed());
    }
    void pickDate(common::DateEntry *entry);
    bool checkBreed();
    void lookUpBreed();
    bool checkOrganisation();
    void lookUpOrganisation();
    void showOrganisationName();
    // The code typed, 0 when blank or when it does not read (OK then refuses it).
    int organisationCode() const { return numberOf(m_organisation); }
    // An office code as the entry shows it: SetSP's in two digits ("00", "05").
    QString officeText(int code) const
    {
        return m_layout == Layout::SetSP ? QStringLiteral("%1").arg(code, 2, 10, QLatin1Char('0'))
                                         : QString::number(code);
    }
    static const core::Picture &wholeNumber() { return core::Picture::cached(QStringLiteral("@n-10")); }
    // The largest code or number the entry takes.
    int limitOf(const QLineEdit *entry) const { return entry == m_serial ? policy().lastSerialLimit : 32767; }
    static int numberOf(const QLineEdit *entry)
    {
        const core::TypedValue read = core::readTyped(QString(), entry->text(), wholeNumber());
        return read ? int(read.number().toInteger()) : 0;
    }
    void accept();
    void cancel();
    // Takes the values on the screen into the program's period (a date, code
    // or number that does not read keeps its old value).
    void store();

    // Cancel takes the values typed: the program's own dialog by its
    // registration, the others by the family's policy.
    bool cancelKeepsTyped() const { return isNamed() ? m_texts.policy.cancelKeepsTyped : policy().cancelKeepsTyped; }

    // The start this dialog keeps apart from the program's, nothing when it has none.
    qint32 *ownStart() const
    {
        if (m_layout != Layout::Named || m_texts.ownStart.isEmpty())
            return nullptr;
        return &ui::AppState::instance().keptInput<qint32>(m_texts.ownStart);
    }

    Layout m_layout;
    NamedPeriodDialogs m_texts;
    QWidget *m_page = nullptr;
    common::DateEntry *m_report = nullptr;
    common::DateEntry *m_from = nullptr;
    common::DateEntry *m_to = nullptr;
    QLineEdit *m_breed = nullptr;
    QLineEdit *m_organisation = nullptr;
    QLabel *m_organisationName = nullptr;
    QLineEdit *m_serial = nullptr;
    QCheckBox *m_heifers = nullptr;
    bool m_checking = false;
};

common::DateEntry *PeriodDialog::dateRow(QGridLayout *grid, const QString &label, const char *name,
                                 qint32 day, bool calendar)
{
    const int row = grid->rowCount();
    auto *entry = new common::DateEntry(m_page);
    entry->setObjectName(QLatin1String(name));
    entry->setDay(day);
    auto *prompt = new QLabel(label, m_page);
    prompt->setBuddy(entry);
    grid->addWidget(prompt, row, PromptColumn);
    grid->addWidget(entry, row, FieldColumn);
    if (calendar) {
        QToolButton *button = lookupButton(QLatin1String(name) + QStringLiteral("Calendar"), QStringLiteral("Select a Date"));
        QObject::connect(button, &QToolButton::clicked, this, [this, entry] { pickDate(entry); });
        grid->addWidget(button, row, ButtonColumn);
    }
    return entry;
}

int PeriodDialog::startup()
{
    const ui::Period period = ui::AppState::instance().period();
    const NamedPeriodDialogs &texts = m_texts;
    m_page = new QWidget;
    m_page->setWindowTitle(isNamed()                         ? texts.title
                           : m_layout == Layout::OdrediPeriod ? u8("ODREDI PERIOD ZA PREGLED")
                           : m_layout == Layout::IzaberiDan  ? u8("ODREDI DATUM")
                                                             : u8("UNESI PERIOD ZA PREGLED"));
    auto *grid = new QGridLayout;
    if (isNamed()) {
        m_from = dateRow(grid, texts.fromPrompt, "ODDATUMA", ownStart() ? *ownStart() : period.from, true);
        m_to = dateRow(grid, texts.toPrompt, "DODATUMA", period.to, true);
        if (m_layout == Layout::NamedWithReport)
            m_report = dateRow(grid, texts.reportPrompt, "DATUMIZVESTAJA", period.reportDate, true);
    } else if (m_layout == Layout::IzaberiDan) {
        m_to = dateRow(grid, u8("Stanje na dan:"), "DODATUMA", period.to, true);
        // This dialog always offers today as the report date.
        m_report = dateRow(grid, u8("Datum izveštaja:"), "DANAS", ui::AppState::instance().today(), false);
    } else if (m_layout == Layout::OdrediPeriod) {
        m_from = dateRow(grid, u8("Od datuma:"), "ODDATUMA", period.from, true);
        m_to = dateRow(grid, u8("Do datuma:"), "DODATUMA", period.to, true);
        // This dialog always offers today as the report date.
        m_report = dateRow(grid, u8("Datum izveštaja:"), "DANAS",
                           ui::AppState::instance().today(), false);
    } else {
        m_report = dateRow(grid, u8("DATUM IZVEŠTAJA:"), "DANAS", period.reportDate, false);
        m_from = dateRow(grid, u8("OD DATUMA:"), "ODDATUMA", period.from, false);
        m_to = dateRow(grid, u8("DO DATUMA:"), "DODATUMA", period.to, false);
    }
    if (hasBreed()) {
        const int row = grid->rowCount();
        m_breed = new QLineEdit(m_page);
        m_breed->setObjectName(QStringLiteral("IzabranaRasa"));
        m_breed->setMaxLength(25);
        const QString firstBreed = m_layout == Layout::SetSP ? policy().firstBreedOfSetSP : g_defaultBreed;
        m_breed->setText(period.breed.trimmed().isEmpty() ? firstBreed : period.breed.trimmed());
        auto *prompt = new QLabel(isNamed() ? texts.breedPrompt : u8("RASA:"), m_page);
        prompt->setBuddy(m_breed);
        grid->addWidget(prompt, row, PromptColumn);
        grid->addWidget(m_breed, row, FieldColumn);
        if (breedLookedUp()) {
            QToolButton *lookup = lookupButton(QStringLiteral("IzabranaRasaLookup"), listToolTip(prompt));
            grid->addWidget(lookup, row, ButtonColumn);
            QObject::connect(m_breed, &QLineEdit::editingFinished, this, [this] { checkBreed(); });
            QObject::connect(lookup, &QToolButton::clicked, this, [this] { lookUpBreed(); });
        }
    }
    if (m_layout == Layout::UnosPeriodaIns || m_layout == Layout::SetSP) {
        const int row = grid->rowCount();
        m_organisation = new QLineEdit(m_page);
        m_organisation->setObjectName(QStringLiteral("SH_SLUZBE"));
        m_organisation->setText(officeText(period.regionalOffice.trimmed().toInt()));
        auto *prompt = new QLabel(m_layout == Layout::SetSP ? u8("STRUČNA SLUŽBA:") : u8("ŠIFRA ROO"), m_page);
        prompt->setBuddy(m_organisation);
        QToolButton *lookup = lookupButton(QStringLiteral("SH_SLUZBELookup"), listToolTip(prompt));
        m_organisationName = new QLabel(m_page);
        m_organisationName->setObjectName(QStringLiteral("SLU_NAZIV1"));
        grid->addWidget(prompt, row, PromptColumn);
        grid->addWidget(m_organisation, row, FieldColumn);
        grid->addWidget(lookup, row, ButtonColumn);
        grid->addWidget(m_organisationName, row + 1, FieldColumn, 1, 2);
        QObject::connect(m_organisation, &QLineEdit::editingFinished, this,
                         [this] { checkOrganisation(); });
        QObject::connect(lookup, &QToolButton::clicked, this, [this] { lookUpOrganisation(); });
        showOrganisationName();
    }
    if (m_layout == Layout::SetSP) {
        // Heifers are left out until the user includes them, at every opening.
        m_heifers = new QCheckBox(u8("UKLJUCI I JUNICE"), m_page);
        m_heifers->setObjectName(QStringLiteral("AUTOM"));
        grid->addWidget(m_heifers, grid->rowCount(), FieldColumn, 1, 2);
    }
    if (m_layout == Layout::UnosPeriodaIns) {
        const int row = grid->rowCount() - 2;
        m_serial = new QLineEdit(m_page);
        m_serial->setObjectName(QStringLiteral("RB_BS"));
        m_serial->setText(QStringLiteral("0"));
        auto *serialPrompt = new QLabel(u8("Poslednji red. br.:"), m_page);
        serialPrompt->setBuddy(m_serial);
        grid->addWidget(serialPrompt, row + 2, PromptColumn);
        grid->addWidget(m_serial, row + 2, FieldColumn);
    }

    auto *ok = new QPushButton(u8("&OK"), m_page);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setAutoDefault(false);
    auto *cancel = new QPushButton(u8("&Cancel"), m_page);
    cancel->setObjectName(QStringLiteral("cancel"));
    cancel->setAutoDefault(false);
    if (isNamed() && m_texts.buttonTips) {
        ok->setToolTip(QStringLiteral("Accept operation"));
        cancel->setToolTip(QStringLiteral("Cancel Operation"));
    }
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    QPushButton *help = nullptr;
    if (hasHelp()) {
        // The program ships no help file.
        help = new QPushButton(u8("&Help"), m_page);
        help->setObjectName(QStringLiteral("help"));
        help->setAutoDefault(false);
        help->setEnabled(false);
        help->setVisible(!policy().helpHidden);
        buttons->addWidget(help);
    }
    auto *layout = new QVBoxLayout(m_page);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    setWidget(m_page);
    QObject::connect(ok, &QPushButton::clicked, this, [this] { accept(); });
    if (cancelKeepsTyped())
        QObject::connect(cancel, &QPushButton::clicked, this, [this] { this->cancel(); });
    else
        finishOn(cancel, ui::ResponseCode::Cancelled);
    if (navigator()) {
        navigator()->excludeControl(ok);
        if (help)
            navigator()->excludeControl(help);
    }
    return 0;
}

void PeriodDialog::pickDate(common::DateEntry *entry)
{
    if (const std::optional<qint32> day = ui::CalendarDialog::selectDate(entry->day(), window()))
        entry->setDay(*day);
}

// A blank breed stands; a known one stands; an unknown one opens the breed
// list, whose choice replaces it. False (the cursor back in the field) when
// the list was cancelled.
bool PeriodDialog::checkBreed()
{
    if (!m_breed || m_checking || !breedLookedUp())
        return true;
    const QString breed = m_breed->text().trimmed();
    const PeriodLookups installed = lookups(call().session);
    const QString looked = isNamed() || policy().breedLookedUpWhole ? breed : breed.left(3);
    if (breed.isEmpty() || !installed.breedExists || installed.breedExists(looked))
        return true;
    m_checking = true;
    const std::optional<QString> chosen = chooseBreed(breed, call(), window());
    m_checking = false;
    if (!chosen) {
        m_breed->setFocus(Qt::OtherFocusReason);
        return false;
    }
    m_breed->setText(*chosen);
    return true;
}

void PeriodDialog::lookUpBreed()
{
    m_checking = true;
    const std::optional<QString> chosen = chooseBreed(m_breed->text().trimmed(), call(), window());
    m_checking = false;
    if (chosen)
        m_breed->setText(*chosen);
}

// The organisation field works like the breed's; 0 counts as blank.
bool PeriodDialog::checkOrganisation()
{
    if (!m_organisation || m_checking)
        return true;
    const int code = organisationCode();
    const PeriodLookups installed = lookups(call().session);
    if (code == 0 || !installed.organisationName || installed.organisationName(code)) {
        showOrganisationName();
        return true;
    }
    m_checking = true;
    const std::optional<int> chosen = chooseOrganisation(code, call(), window());
    m_checking = false;
    if (!chosen) {
        m_organisation->setFocus(Qt::OtherFocusReason);
        return false;
    }
    m_organisation->setText(officeText(*chosen));
    showOrganisationName();
    return true;
}

void PeriodDialog::lookUpOrganisation()
{
    m_checking = true;
    const std::optional<int> chosen = chooseOrganisation(organisationCode(), call(), window());
    m_checking = false;
    if (chosen)
        m_organisation->setText(officeText(*chosen));
    showOrganisationName();
}

void PeriodDialog::showOrganisationName()
{
    const PeriodLookups installed = lookups(call().session);
    const int code = organisationCode();
    std::optional<QString> name;
    if (code != 0 && installed.organisationName)
        name = installed.organisationName(code);
    m_organisationName->setText(name.value_or(QString()));
}

// OK: every date must read as a date, the code and the serial number as whole
// numbers the fields hold, and the period must not start after it ends;
// otherwise the dialog stays open with the cursor in the field at fault.
void PeriodDialog::accept()
{
    // The prompt of an entry, without its colon, to name it in a message.
    const auto promptOf = [this](const QWidget *entry) {
        for (const QLabel *label : m_page->findChildren<QLabel *>())
            if (label->buddy() == entry)
                return label->text().remove(QLatin1Char(':')).remove(QLatin1Char('&')).trimmed();
        return entry->objectName();
    };
    for (common::DateEntry *entry : {m_report, m_from, m_to}) {
        if (!entry)
            continue;
        if (const core::TypedValue day = entry->read(promptOf(entry)); !day) {
            ui::showRefusal(entry, day.refusal, QString());
            return;
        }
    }
    // The code and the number are whole numbers the fields can hold.
    for (QLineEdit *entry : {m_organisation, m_serial}) {
        if (!entry)
            continue;
        const core::TypedValue number = core::readTyped(promptOf(entry), entry->text(), wholeNumber());
        if (!number) {
            ui::showRefusal(entry, number.refusal, QString());
            return;
        }
        const int limit = limitOf(entry);
        if (number.number() < core::Decimal(0) || number.number() > core::Decimal(limit)) {
            ui::showRefusal(entry,
                            u8("%1: „%2“ nije u dozvoljenom opsegu (od 0 do %3).")
                                .arg(core::fieldNameOf(promptOf(entry)), entry->text().trimmed())
                                .arg(limit),
                            QString());
            return;
        }
    }
    const qint32 from = m_from ? m_from->day() : 0;
    const qint32 to = m_to->day();
    // SetSP compares no dates: its period is taken as typed.
    const bool orderChecked = !isNamed() && m_layout != Layout::SetSP
                              && (!policy().onlyOdrediPeriodChecksOrder || m_layout == Layout::OdrediPeriod);
    if (orderChecked && from != 0 && to != 0 && from > to) {
        if (policy().orderRefusedSilently) {
            m_from->setFocus(Qt::OtherFocusReason);
            return;
        }
        ui::showRefusal(m_from,
                        u8("„%1“ je posle „%2“: period ne može da počne posle svog kraja.")
                            .arg(promptOf(m_from), promptOf(m_to)),
                        QString());
        return;
    }
    if (!checkBreed() || !checkOrganisation())
        return;
    store();
    finish(ui::ResponseCode::Completed);
}

void PeriodDialog::cancel()
{
    store();
    finish(ui::ResponseCode::Cancelled);
}

void PeriodDialog::store()
{
    ui::AppState &state = ui::AppState::instance();
    ui::Period period = state.period();
    const auto take = [](common::DateEntry *entry, qint32 &value) {
        bool ok = false;
        const qint32 day = entry ? entry->day(&ok) : 0;
        if (entry && ok)
            value = day;
    };
    take(m_report, period.reportDate);
    if (qint32 *start = ownStart())
        take(m_from, *start);
    else
        take(m_from, period.from);
    take(m_to, period.to);
    if (m_breed)
        period.breed = m_breed->text().trimmed();
    // A code or number that does not read (or lies outside what its field
    // takes) keeps its old value, as a date does.
    const auto reads = [this](const QLineEdit *entry) {
        if (!entry)
            return false;
        const core::TypedValue number = core::readTyped(QString(), entry->text(), wholeNumber());
        return number.ok() && number.number() >= core::Decimal(0) && number.number() <= core::Decimal(limitOf(entry));
    };
    if (reads(m_organisation)) {
        const int code = organisationCode();
        period.regionalOffice = code == 0 ? QString() : QString::number(code);
    }
    state.setPeriod(period);
    if (reads(m_serial)) {
        setLastSerialNumber(numberOf(m_serial));
        // Also as the process-wide value "RB_BS", where the prints of other
        // windows (the culled animals' list) read the number to go on from.
        state.setSetting(QStringLiteral("RB_BS"), QString::number(lastSerialNumber()));
    }
    if (m_heifers)
        state.setSetting(QString::fromLatin1(kIncludeHeifers), m_heifers->isChecked() ? QStringLiteral("1")
                                                                                      : QStringLiteral("0"));
}

// UnosNapomene: a remark of up to 120 characters for the next print; the last
// remark of the run is offered again.
class RemarkDialog : public ui::WindowController
{
public:
    explicit RemarkDialog(const ui::ProcedureCall &call) : WindowController(call, ui::ProcedureKind::Form) {}

protected:
    int startup() override
    {
        auto *page = new QWidget;
        page->setWindowTitle(u8("UNOS NAPOMENE"));
        m_remark = new QLineEdit(page);
        m_remark->setObjectName(QStringLiteral("NAPOMENA"));
        m_remark->setMaxLength(120);
        m_remark->setMinimumWidth(m_remark->fontMetrics().averageCharWidth() * 80);
        m_remark->setText(ui::AppState::instance().setting(QString::fromLatin1(kRemark)));
        auto *ok = new QPushButton(u8("&OK"), page);
        ok->setObjectName(QStringLiteral("ok"));
        ok->setAutoDefault(false);
        auto *cancel = new QPushButton(u8("&Cancel"), page);
        cancel->setObjectName(QStringLiteral("cancel"));
        cancel->setAutoDefault(false);
        auto *buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        auto *layout = new QVBoxLayout(page);
        layout->addWidget(m_remark);
        layout->addLayout(buttons);
        setWidget(page);
        finishOn(ok, ui::ResponseCode::Completed);
        finishOn(cancel, ui::ResponseCode::Cancelled);
        if (navigator())
            navigator()->excludeControl(ok);
        return 0;
    }

    void shutdown() override
    {
        if (m_remark && (response() == ui::ResponseCode::Completed || policy().cancelKeepsTyped))
            ui::AppState::instance().setSetting(QString::fromLatin1(kRemark), m_remark->text());
    }

private:
    QLineEdit *m_remark = nullptr;
};

ui::ProcedureEntry entryFor(Layout layout, const NamedPeriodDialogs &texts = {})
{
    return [layout, texts](const ui::ProcedureCall &call) {
        return (new PeriodDialog(call, layout, texts))->execute();
    };
}

} // namespace

void setPeriodLookups(const PeriodLookups &installed)
{
    QMutexLocker lock(&g_lookupsMutex);
    g_lookups = installed;
}

int lastSerialNumber()
{
    return ui::AppState::instance().keptInput<int>(QStringLiteral("periods.lastSerialNumber"));
}

void setLastSerialNumber(int number)
{
    ui::AppState::instance().keptInput<int>(QStringLiteral("periods.lastSerialNumber")) = number;
}

void registerPeriodDialogs(ui::ProcedureRegistry &registry, SessionLookups onSession, const QString &defaultBreed)
{
    {
        QMutexLocker lock(&g_lookupsMutex);
        g_onSession = std::move(onSession);
        g_defaultBreed = defaultBreed;
    }
    const QList<std::pair<const char *, Layout>> dialogs{
        {"UnosPerioda", Layout::UnosPerioda},
        {"OdrediPeriod", Layout::OdrediPeriod},
        {"UnosPeriodaIns", Layout::UnosPeriodaIns},
        {"OdrediPeriodRas", Layout::OdrediPeriodRas},
    };
    for (const auto &[name, layout] : dialogs)
        registry.add(QString::fromLatin1(name), ui::ProcedureKind::Form,
                     ui::SessionUse::CallersSession, entryFor(layout));
    // The prints that ask a period ask the number of copies as well.
    registerCopiesDialog(registry);
}

void registerNamedPeriodDialogs(ui::ProcedureRegistry &registry, SessionLookups onSession,
                                const NamedPeriodDialogs &dialogs)
{
    {
        QMutexLocker lock(&g_lookupsMutex);
        g_onSession = std::move(onSession);
        g_defaultBreed.clear();
        g_policy = dialogs.policy;
    }
    // Each registration's dialogs keep their own names and texts, so that a
    // program registering two families shows each under its own.
    registry.add(dialogs.period, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                 entryFor(Layout::Named, dialogs));
    if (!dialogs.periodAndBreed.isEmpty())
        registry.add(dialogs.periodAndBreed, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                     entryFor(Layout::NamedWithBreed, dialogs));
    if (!dialogs.periodAndReportDate.isEmpty())
        registry.add(dialogs.periodAndReportDate, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                     entryFor(Layout::NamedWithReport, dialogs));
}

void registerFurtherPeriodDialogs(ui::ProcedureRegistry &registry, const PeriodDialogPolicy &family)
{
    {
        QMutexLocker lock(&g_lookupsMutex);
        g_policy = family;
    }
    registerServicePeriodDialog(registry, family.firstBreedOfSetSP);
    registry.add(QStringLiteral("IzaberiDan"), ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                 entryFor(Layout::IzaberiDan));
    registry.add(QStringLiteral("UnosNapomene"), ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) { return (new RemarkDialog(call))->execute(); });
}

void registerServicePeriodDialog(ui::ProcedureRegistry &registry, const QString &firstBreed,
                                 std::function<void(const ui::ProcedureCall &)> afterOk)
{
    {
        QMutexLocker lock(&g_lookupsMutex);
        g_policy.firstBreedOfSetSP = firstBreed;
    }
    registry.add(QStringLiteral("SetSP"), ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                 [afterOk = std::move(afterOk)](const ui::ProcedureCall &call) {
                     const ui::ResponseCode answer = (new PeriodDialog(call, Layout::SetSP, {}))->execute();
                     if (answer == ui::ResponseCode::Completed && afterOk)
                         afterOk(call);
                     return answer;
                 });
}

} // namespace common
