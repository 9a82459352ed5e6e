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

#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QBoxLayout>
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
    AssistantList(const ui::ProcedureCall &call, const QString &form, bool administratorsOnly)
        : ListWindow(call)
        , m_form(form)
        , m_administratorsOnly(administratorsOnly)
    {
    }

protected:
    void declare(ui::ListDeclaration &d) override
    {
        d.title = u"ASISTENTI"_s;
        d.table<typename Records::Assistants>();
        d.form = m_form;
        d.order(u"&1) Šifra"_s, Records::Assistants::Key::Po_ShAsist, ui::LocatorKind::Step);
        d.order(u"&2) Naziv"_s, Records::Assistants::Key::Po_Nazivu, ui::LocatorKind::Step);
        d.column(u"Šifra"_s, Records::Assistants::Field::SHASIST, u"@n03"_s).alignment = Qt::AlignHCenter;
        d.column(u"Naziv"_s, Records::Assistants::Field::NAZIV, u"@s30"_s);
        ui::ListAction &print = d.action(u"&ISPIS"_s, [](ui::ListWindow &w, const data::FilterExpression &) {
            w.callProcedure(u"IspisAsist"_s);
            w.list()->table()->setFocus(Qt::OtherFocusReason);
        });
        print.name = u"print"_s;
        print.needsRows = false;
    }

    int startup() override
    {
        if (m_administratorsOnly && !common::administratorMayProceed())
            return 1;
        if (const int level = ListWindow::startup())
            return level;
        // The print stands between "&View" and "&Insert".
        QPushButton *print = button(u"print"_s);
        QPushButton *insert = button(u"insert"_s);
        if (auto *row = qobject_cast<QBoxLayout *>(findLayoutOf(print->parentWidget()->layout(), print))) {
            row->removeWidget(print);
            row->insertWidget(row->indexOf(insert), print);
        }
        button(u"help"_s)->setEnabled(false);
        return 0;
    }

private:
    // The layout (nested in `layout`) that holds `widget`.
    static QLayout *findLayoutOf(QLayout *layout, QWidget *widget)
    {
        if (!layout)
            return nullptr;
        if (layout->indexOf(widget) >= 0)
            return layout;
        for (int i = 0; i < layout->count(); ++i) {
            if (QLayout *inner = layout->itemAt(i)->layout()) {
                if (QLayout *found = findLayoutOf(inner, widget))
                    return found;
            }
        }
        return nullptr;
    }

    QString m_form;
    bool m_administratorsOnly;
};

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
        if (const int level = FormWindow::startup())
            return level;
        helpButton()->setEnabled(false);
        return 0;
    }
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
    QLineEdit *m_password = nullptr;
};

} // namespace detail

// The rights alone: PravaAsistenata with UpdatePrava, and IspisAsist.
template<class Records>
void registerRightsList(ui::ProcedureRegistry &registry)
{
    using namespace Qt::StringLiterals;
    using namespace detail;
    registry.add(u"PravaAsistenata"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 [](const ui::ProcedureCall &call) {
                     return (new AssistantList<Records>(call, u"UpdatePrava"_s, true))->execute();
                 },
                 ui::DataUse::Writes);
    registry.add(ui::FormWindow::procedure<UpdatePrava<Records>>(u"UpdatePrava"_s));
    registry.add(u"IspisAsist"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &) { return ui::ProcedureRegistry::notDefined(u"IspisAsist"_s); });
}

// The assistants' code list alone, BrowseAsist and UpdateAsist, for a program
// without users' login (its print IspisAsist is registered with the rights).
template<class Records>
void registerAssistantWindows(ui::ProcedureRegistry &registry)
{
    using namespace Qt::StringLiterals;
    using namespace detail;
    registry.add(u"BrowseAsist"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 [](const ui::ProcedureCall &call) {
                     return (new AssistantList<Records>(call, u"UpdateAsist"_s, false))->execute();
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
