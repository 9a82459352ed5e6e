#pragma once
// The locked periods' windows: the list BrowseZPER (File / Zaključani periodi,
// administrators only) creates the program's lock rows (its profile's
// lockRows) when missing; its form UpdateZPER shows and changes a row, and a
// changed date applies at once to every window opened afterwards. A program
// registers them over its record types (shelltables.h):
// registerLockedPeriodWindows<Records>().

#include "organisationsettings.h"
#include "profile.h"

#include "platform/data/session.h"
#include "platform/ui/appstate.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>

namespace common {

namespace detail {

using namespace Qt::StringLiterals;

template<class Records>
class BrowseZPER : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        d.title = u"Zaključani periodi"_s;
        d.table<typename Records::Locks>();
        d.form = u"UpdateZPER"_s;
        d.storeSortOrder = true;
        d.order(u"&1) RB"_s, Records::Locks::Key::PO_RB);
        d.column(u"RB"_s, Records::Locks::Field::RB, u"@n3"_s).alignment = Qt::AlignRight;
        d.column(u"OPIS"_s, Records::Locks::Field::OPIS, u"@s39"_s);
        d.column(u"DATUM"_s, Records::Locks::Field::DATUM, u"@d5b"_s);
    }

    int startup() override
    {
        if (!session())
            return 1;
        addKnownRows();
        if (const int level = ListWindow::startup())
            return level;
        list()->table()->setToolTip(u"Browsing the ZPER file"_s);
        button(u"help"_s)->setEnabled(false);
        return 0;
    }

private:
    // The known rows exist whenever the list opens; a failed add is not reported.
    void addKnownRows()
    {
        QList<QPair<int, QString>> rows;
        for (const common::LockRow &lock : common::profile().lockRows)
            rows << qMakePair(lock.number, QString::fromUtf8(lock.caption));
        common::profile().tables.seedLocks(*session(), rows);
    }
};

// Shows and changes a row only; a changed date of rows 1 and 2 applies at once.
template<class Records>
class UpdateZPER : public ui::FormWindow
{
public:
    using FormWindow::FormWindow;

protected:
    void declare() override
    {
        setTable<typename Records::Locks>(u"Form ZPER"_s);
        setServes(false, true, false);
        addTab(u"&1) General"_s);
        entry(u"RB:"_s, Records::Locks::Field::RB, u"@n3"_s);
        entry(u"OPIS:"_s, Records::Locks::Field::OPIS, u"@s39"_s);
        entry(u"DATUM:"_s, Records::Locks::Field::DATUM, u"@d5b"_s);
    }

    int startup() override
    {
        if (const int level = FormWindow::startup())
            return level;
        helpButton()->setEnabled(false);
        return 0;
    }

    // The lock date follows the row only once the row is written.
    bool save() override
    {
        if (!FormWindow::save())
            return false;
        const typename Records::Locks &row = record<typename Records::Locks>();
        const QString name = common::lockDateName(row.RB);
        if (!name.isEmpty())
            ui::AppState::instance().setLockDate(name, row.DATUM);
        return true;
    }
};

} // namespace detail

template<class Records>
void registerLockedPeriodWindows(ui::ProcedureRegistry &registry)
{
    using namespace Qt::StringLiterals;
    // An administrator's window (framerights.h): the registry asks the rights
    // before it opens.
    registry.add(u"BrowseZPER"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 &ui::ListWindow::run<detail::BrowseZPER<Records>>, ui::DataUse::Writes);
    registry.add(ui::FormWindow::procedure<detail::UpdateZPER<Records>>(u"UpdateZPER"_s));
}

} // namespace common
