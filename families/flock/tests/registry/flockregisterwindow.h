#pragma once
// The register's list window (common::flock::FlockRegister, "BrowseOvce") and
// one owner's flock (common::flock::OwnerFlock, "OvceVlasnika") in a
// small-ruminant program's tests, the helpers written once over the program's
// register traits P (flockregisterfixture.h): the window opened and acted on,
// a row found by its tattoo, the tattoos listed, a button's visibility and
// the database's own counts of the animals a condition takes.

#include "flockregisterfixture.h"

#include "families/flock/registry/flockregister.h"
#include "families/flock/registry/ownerflock.h"

#include "platform/ui/list/recordlistview.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariantMap>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <functional>

namespace flockregistrytest {

template<class P>
class RegisterWindowFixture : public RegisterFixture<P>
{
protected:
    using Register = common::flock::FlockRegister;

    // Opens the register and acts on it; the test fails when it does not open.
    void withRegister(const std::function<void(Register &)> &act)
    {
        bool opened = false;
        this->template callWindow<Register>(QStringLiteral("BrowseOvce"), ui::RequestCode::None, [&](Register &w) {
            opened = true;
            act(w);
        });
        EXPECT_TRUE(opened);
    }

    // Moves the register's current row to the animal with `tattoo`, paging on as the user does.
    static bool moveTo(Register &w, const QString &tattoo)
    {
        ui::RecordListView &list = *w.list();
        list.first();
        for (int guard = 0; guard < 100; ++guard) {
            if (list.current() && list.current()->texts.value(0).trimmed() == tattoo)
                return true;
            const ui::ListRow *before = list.current();
            list.nextRecord();
            QApplication::processEvents();
            if (list.current() == before)
                break;
        }
        return false;
    }

    static QStringList tattoos(const Register &w)
    {
        QStringList out;
        for (int i = 0; i < w.list()->rowCount(); ++i)
            out << w.list()->row(i)->texts.value(0).trimmed();
        return out;
    }

    static bool shown(Register &w, const QString &button)
    {
        QPushButton *b = w.button(button);
        EXPECT_TRUE(b) << button.toStdString();
        return b && b->isVisibleTo(w.widget());
    }

    // The database's own counts, in the counters' order, of the animals that match `where`.
    QList<qint64> counted(const QString &where, const QVariantMap &values = {})
    {
        const QString sql = QStringLiteral("SELECT COUNT(*), "
                                           "SUM(CASE WHEN SILJEZE = 1 THEN 1 ELSE 0 END), "
                                           "SUM(CASE WHEN POL <> 'M' AND SILJEZE = 0 THEN 1 ELSE 0 END), "
                                           "SUM(CASE WHEN POL = 'M' AND SILJEZE = 0 THEN 1 ELSE 0 END) "
                                           "FROM {Ovce} WHERE ")
                            + where;
        QList<qint64> out;
        for (const QString &v : this->rows(sql, values).value(0).split(u'|'))
            out << v.toLongLong();
        return out;
    }
};

// One owner's flock: P names besides its owners' table (VLASNICI) and what
// it puts in the owner's buffer before the flock opens (flockOwner).
template<class P>
class OwnerFlockWindowFixture : public RegisterFixture<P>
{
protected:
    using OwnerFlock = common::flock::OwnerFlock;
    using VLASNICI = typename P::VLASNICI;

    // Opens the flock of `owner` as the owners' list does, and acts on it;
    // the test fails when it does not open.
    void withFlock(const QString &owner, const std::function<void(OwnerFlock &)> &act)
    {
        VLASNICI &buffer = this->windows->template record<VLASNICI>();
        buffer = VLASNICI();
        buffer.SH_VLASNIKA = owner;
        P::flockOwner(buffer);
        bool opened = false;
        this->template callWindow<OwnerFlock>(QStringLiteral("OvceVlasnika"), ui::RequestCode::None, [&](OwnerFlock &w) {
            opened = true;
            act(w);
        });
        EXPECT_TRUE(opened);
    }

    static QStringList tattoos(const OwnerFlock &w)
    {
        QStringList out;
        for (int i = 0; i < w.list()->rowCount(); ++i)
            out << w.list()->row(i)->texts.value(0).trimmed();
        return out;
    }

    static bool moveTo(OwnerFlock &w, const QString &tattoo)
    {
        ui::RecordListView &list = *w.list();
        list.first();
        for (int guard = 0; guard < 20; ++guard) {
            if (list.current() && list.current()->texts.value(0).trimmed() == tattoo) {
                QApplication::processEvents();
                return true;
            }
            list.nextRecord();
        }
        return false;
    }

    static bool shown(OwnerFlock &w, const QString &button)
    {
        QPushButton *b = w.button(button);
        EXPECT_TRUE(b) << button.toStdString();
        return b && b->isVisibleTo(w.widget());
    }
};

} // namespace flockregistrytest
