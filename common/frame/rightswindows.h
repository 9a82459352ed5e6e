#pragma once
// The assistants, who are also the program's users: BrowseAsist ("ASISTENTI",
// Matični podaci / Asistenti) with the form UpdateAsist (code and name), and
// PravaAsistenata (Ostalo / Kontrole-provere / Prava asistenata,
// administrators only) with UpdatePrava (also the password and the flags
// "Administrator" and "Samo pregled"). The password field never shows a
// stored password: a typed one is stored hashed, an empty one on a change
// keeps the stored password. IspisAsist, the print of both lists, is not
// defined.
// A program registers them over its record types (shelltables.h): registerRightsWindows<Records>(),
// or registerAssistantWindows<Records>() for the code list alone.

#include "framerights.h"
#include "passwordhash.h"
#include "profile.h"

#include "platform/data/exec.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>

namespace common {

namespace detail {

using namespace Qt::StringLiterals;

// BrowseAsist and PravaAsistenata: alike but for their form (and the rights
// check of the second).
template<class Records>
class AssistantList : public ui::ListWindow
{
public:
    AssistantList(const ui::ProcedureCall &call, const QString &form, bool administratorsOnly,
                  ui::LocatorKind locator = ui::LocatorKind::Step, bool keepOrder = false,
                  bool printsWhileViewing = true, bool printBesideView = true)
        : ListWindow(call)
        , m_form(form)
        , m_administratorsOnly(administratorsOnly)
        , m_locator(locator)
        , m_keepOrder(keepOrder)
        , m_printsWhileViewing(printsWhileViewing)
        , m_printBesideView(printBesideView)
    {
    }

protected:
    void declare(ui::ListDeclaration &d) override
    {
        d.title = u"ASISTENTI"_s;
        d.table<typename Records::Assistants>();
        d.form = m_form;
        d.order(u"&1) Šifra"_s, Records::Assistants::Key::Po_ShAsist, m_locator);
        d.order(u"&2) Naziv"_s, Records::Assistants::Key::Po_Nazivu, m_locator);
        d.storeSortOrder = m_keepOrder;
        d.column(u"Šifra"_s, Records::Assistants::Field::SHASIST, u"@n03"_s).alignment = Qt::AlignHCenter;
        d.column(u"Naziv"_s, Records::Assistants::Field::NAZIV, u"@s30"_s);
        const bool printsWhileViewing = m_printsWhileViewing;
        ui::ListAction &print = d.action(u"&ISPIS"_s, [printsWhileViewing](ui::ListWindow &w,
                                                                            const data::FilterExpression &) {
            // A list opened to view runs no print where the program says so, as it runs no form.
            if (printsWhileViewing || w.request() != ui::RequestCode::View)
                w.callProcedure(u"IspisAsist"_s);
            w.list()->table()->setFocus(Qt::OtherFocusReason);
        });
        print.name = u"print"_s;
        print.needsRows = false;
        print.besideView = m_printBesideView;
    }

    int startup() override
    {
        if (m_administratorsOnly && !common::administratorMayProceed())
            return 1;
        if (const int level = ListWindow::startup())
            return level;
        button(u"help"_s)->setEnabled(false);
        return 0;
    }

private:
    QString m_form;
    bool m_administratorsOnly;
    ui::LocatorKind m_locator;
    bool m_keepOrder;
    bool m_printsWhileViewing;
    bool m_printBesideView;
};

// While the login is switched on (its settings row as stored, what the next
// start reads), the last administrator keeps his rights and his row: without
// one, nobody could open the settings and the rights after the next start.
// Empty while `code` may go; else why not, in Serbian (the engine's words
// after when the assistants could not be counted).
template<class Records>
QString lastAdministratorRefusal(data::Session &session, int code, const QString &what)
{
    const Profile &p = profile();
    if (!p.userLogin || p.loginSetting.isEmpty())
        return QString();
    int loginRow = 0;
    for (const SettingRow &row : p.settingRows) {
        if (row.name && p.loginSetting == QLatin1String(row.name))
            loginRow = row.number;
    }
    if (loginRow == 0 || p.tables.settingValue(session, loginRow).trimmed().toUpper() != u"DA")
        return QString();
    data::Result read;
    const QVariant others = data::scalar(session,
                                         u"SELECT COUNT(*) FROM {"_s + QLatin1String(Records::Assistants::def().label)
                                             + u"} WHERE ADMIN = 1 AND SHASIST <> :code"_s,
                                         {{u"code"_s, code}}, &read);
    if (read && others.toInt() > 0)
        return QString();
    const QString refusal = u"Asistent %1 je jedini administrator, a prijavljivanje je uključeno: %2, posle sledećeg "
                            u"ulaska niko ne bi mogao da otvori podešavanja i prava. Prvo dajte administratorska "
                            u"prava drugom asistentu (Prava asistenata)."_s.arg(code, 3, 10, QLatin1Char('0')).arg(what);
    return read ? refusal : refusal + u"\n"_s + read.error().engineWords();
}

// UpdateAsist: code and name only; password and flags stay as they are.
template<class Records>
class UpdateAsist : public ui::FormWindow
{
public:
    using FormWindow::FormWindow;

protected:
    void declare() override
    {
        setTable<typename Records::Assistants>(u"Form Asist"_s);
        addTab(u"&1) General"_s);
        entry(u"Šifra"_s, Records::Assistants::Field::SHASIST, u"@n03"_s);
        entry(u"Prezime i ime"_s, Records::Assistants::Field::NAZIV, u"@s30"_s);
    }

    int startup() override
    {
        // The row to change or delete is the list's highlighted one, in the buffer.
        const auto &row = this->template record<typename Records::Assistants>();
        // An administrator's row, and with it his code and name, is changed
        // and deleted only by an administrator (one who did not log in at
        // all only views, as every form of his opens).
        const ui::Login &login = ui::AppState::instance().login();
        if ((request() == ui::RequestCode::Change || request() == ui::RequestCode::Delete) && row.ADMIN == 1
            && login.confirmed && !login.administrator) {
            ui::MessageBox::show(u"Asistent %1 je administrator: njegov zapis menja i briše samo administrator. "
                                 u"Obratite se administratoru programa."_s
                                     .arg(row.SHASIST, 3, 10, QLatin1Char('0')),
                                 u"ASISTENTI"_s, ui::MessageIcon::Exclamation);
            return 1;
        }
        if (request() == ui::RequestCode::Delete && session() && row.ADMIN == 1) {
            if (const QString refused = lastAdministratorRefusal<Records>(*session(), row.SHASIST, u"obrisan"_s);
                !refused.isEmpty()) {
                ui::MessageBox::show(refused, u"ASISTENTI"_s, ui::MessageIcon::Exclamation);
                return 1;
            }
        }
        m_code = row.SHASIST;
        if (const int level = FormWindow::startup())
            return level;
        helpButton()->setEnabled(false);
        return 0;
    }

    // The code the row had when the form opened (a change may give it another).
    int openedCode() const { return m_code; }

    // An assistant has a code (from 001) and a name: the login and every
    // owner's row name him by them.
    bool validate() override
    {
        const auto &row = this->template record<typename Records::Assistants>();
        if (row.SHASIST <= 0) {
            this->showError(u"ASISTENTI"_s, u"Šifra: upišite šifru asistenta (broj od 1 do 999)."_s);
            return false;
        }
        if (row.NAZIV.trimmed().isEmpty()) {
            this->showError(u"ASISTENTI"_s, u"Prezime i ime: upišite prezime i ime asistenta."_s);
            return false;
        }
        return true;
    }

private:
    int m_code = 0;
};

// UpdatePrava: also the password and the two rights. The password field never
// shows the stored password: a typed one is stored hashed, an empty one keeps
// the stored password on a change (and gives none on an insert).
template<class Records>
class UpdatePrava : public UpdateAsist<Records>
{
public:
    using UpdateAsist<Records>::UpdateAsist;

protected:
    void declare() override
    {
        UpdateAsist<Records>::declare();
        m_password = new QLineEdit;
        m_password->setObjectName(u"LOZINKA"_s);
        m_password->setEchoMode(QLineEdit::Password);
        m_password->setMaxLength(20);
        this->addControl(m_password, u"Lozinka"_s);
        this->checkBox(u"Administrator"_s, Records::Assistants::Field::ADMIN);
        this->checkBox(u"Samo pregled"_s, Records::Assistants::Field::READONLY);
    }

    int startup() override
    {
        if (!common::administratorMayProceed())
            return 1;
        return UpdateAsist<Records>::startup();
    }

    // An administrator who is the last one keeps the mark while the login is on.
    bool validate() override
    {
        if (!UpdateAsist<Records>::validate())
            return false;
        const auto &row = this->template record<typename Records::Assistants>();
        if (this->formRequest() != ui::RequestCode::Change || row.ADMIN == 1 || !this->session()
            || !wasAdministrator())
            return true;
        const QString refused = lastAdministratorRefusal<Records>(*this->session(), this->openedCode(),
                                                                  u"bez tih prava"_s);
        if (refused.isEmpty())
            return true;
        this->showError(u"ASISTENTI"_s, refused);
        return false;
    }

    void beforeSave() override
    {
        if (!m_password->text().isEmpty())
            this->template record<typename Records::Assistants>().LOZINKA = common::hashPassword(m_password->text());
    }

    void shutdown() override
    {
        if (m_password)
            m_password->clear();
        UpdateAsist<Records>::shutdown();
    }

private:
    // Whether the row as stored has the administrator's mark.
    bool wasAdministrator()
    {
        const QVariant stored = data::scalar(*this->session(),
                                             u"SELECT ADMIN FROM {"_s
                                                 + QLatin1String(Records::Assistants::def().label)
                                                 + u"} WHERE SHASIST = :code"_s,
                                             {{u"code"_s, this->openedCode()}});
        return stored.toInt() == 1;
    }

    QLineEdit *m_password = nullptr;
};

} // namespace detail

// The rights alone: PravaAsistenata with UpdatePrava, and IspisAsist;
// `keepOrder`: the list opens on the order last chosen ("SortOrder");
// `printBesideView` false: "&ISPIS" stands after "&Delete"; `historyWhileProgramRuns`:
// Ctrl+H in UpdatePrava recalls the last assistant saved since the program
// started (else since the list was opened).
template<class Records>
void registerRightsList(ui::ProcedureRegistry &registry, bool keepOrder = false, bool printBesideView = true,
                        bool historyWhileProgramRuns = false)
{
    using namespace Qt::StringLiterals;
    using namespace detail;
    registry.add(u"PravaAsistenata"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 [keepOrder, printBesideView](const ui::ProcedureCall &call) {
                     return (new AssistantList<Records>(call, u"UpdatePrava"_s, true, ui::LocatorKind::Step,
                                                        keepOrder, true, printBesideView))
                         ->execute();
                 },
                 ui::DataUse::Writes);
    registry.add(u"UpdatePrava"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                 [historyWhileProgramRuns](const ui::ProcedureCall &call) {
                     auto *form = new UpdatePrava<Records>(call);
                     form->setHistoryWhileProgramRuns(historyWhileProgramRuns);
                     return form->execute();
                 });
    registry.add(u"IspisAsist"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &) { return ui::ProcedureRegistry::notDefined(u"IspisAsist"_s); });
}

// The assistants' code list alone, BrowseAsist and UpdateAsist, for a program
// without users' login (its print IspisAsist is registered with the rights).
// `locator`: how typing finds an assistant, each character by itself (Step)
// or the typed code or name whole (Incremental); `keepOrder`: the list opens
// on the order last chosen ("SortOrder" of the INI file); `printsWhileViewing`
// false: the list opened with the view request runs no print ("&ISPIS" does
// nothing); `printBesideView`: "&ISPIS" stands after "&View", before
// "&Insert", in the row and in the Tab order (false: after "&Delete").
template<class Records>
void registerAssistantWindows(ui::ProcedureRegistry &registry, ui::LocatorKind locator = ui::LocatorKind::Step,
                              bool keepOrder = false, bool printsWhileViewing = true, bool printBesideView = true)
{
    using namespace Qt::StringLiterals;
    using namespace detail;
    registry.add(u"BrowseAsist"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 [locator, keepOrder, printsWhileViewing, printBesideView](const ui::ProcedureCall &call) {
                     return (new AssistantList<Records>(call, u"UpdateAsist"_s, false, locator, keepOrder,
                                                        printsWhileViewing, printBesideView))
                         ->execute();
                 });
    registry.add(ui::FormWindow::procedure<UpdateAsist<Records>>(u"UpdateAsist"_s));
}

template<class Records>
void registerRightsWindows(ui::ProcedureRegistry &registry)
{
    registerAssistantWindows<Records>(registry);
    registerRightsList<Records>(registry);
}

} // namespace common
