#include "lockedperiods.h"

#include "common/frame/organisationsettings.h"
#include "common/frame/profile.h"

#include "krave_dict/owners.h"

#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/ui/appstate.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>

using namespace Qt::StringLiterals;

namespace krave {

namespace {

QString shortDate(qint32 day)
{
    return core::Picture::cached(QStringLiteral("@d5")).format(day).trimmed();
}

class BrowseZPER : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        d.title = u"Zaključani periodi"_s;
        d.table<ZPER>();
        d.form = u"UpdateZPER"_s;
        d.storeSortOrder = true;
        d.order(u"&1) RB"_s, ZPER::Key::PO_RB);
        d.column(u"RB"_s, ZPER::Field::RB, u"@n3"_s).alignment = Qt::AlignRight;
        d.column(u"OPIS"_s, ZPER::Field::OPIS, u"@s39"_s);
        d.column(u"DATUM"_s, ZPER::Field::DATUM, u"@d5b"_s);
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
class UpdateZPER : public ui::FormWindow
{
public:
    using FormWindow::FormWindow;

protected:
    void declare() override
    {
        setTable<ZPER>(u"Form ZPER"_s);
        setServes(false, true, false);
        addTab(u"&1) General"_s);
        entry(u"RB:"_s, ZPER::Field::RB, u"@n3"_s);
        entry(u"OPIS:"_s, ZPER::Field::OPIS, u"@s39"_s);
        entry(u"DATUM:"_s, ZPER::Field::DATUM, u"@d5b"_s);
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
        const ZPER &row = record<ZPER>();
        const QString name = common::lockDateName(row.RB);
        if (!name.isEmpty())
            ui::AppState::instance().setLockDate(name, row.DATUM);
        return true;
    }
};

} // namespace

QString lockedPeriodRefusal(LockedPeriod period, qint32 day)
{
    const qint32 locked = ui::AppState::instance().lockDate(common::lockDateName(int(period)));
    if (locked == 0 || day > locked)
        return QString();
    const QString text = period == LockedPeriod::Lactations
                             ? QString::fromUtf8("Spisak laktacija je zaključan do ")
                             : QString::fromUtf8("Registar telenja je zaključan do ");
    return text + shortDate(locked);
}

void registerLockedPeriods(ui::ProcedureRegistry &registry)
{
    registry.add(u"BrowseZPER"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 &ui::ListWindow::run<BrowseZPER>);
    registry.add(ui::FormWindow::procedure<UpdateZPER>(u"UpdateZPER"_s));
}

} // namespace krave
