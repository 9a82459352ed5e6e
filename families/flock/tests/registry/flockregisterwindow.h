#pragma once
// The register's list window (flock::FlockRegister, "BrowseOvce") and
// one owner's flock (flock::OwnerFlock, "OvceVlasnika") in a
// small-ruminant program's tests, the helpers written once over the program's
// register traits P (flockregisterfixture.h): the window opened and acted on,
// a row found by its tattoo, the tattoos listed, a button's visibility and
// the database's own counts of the animals a condition takes. The animal's
// form is flockanimalformfixture.h's.

#include "flockanimalformfixture.h"
#include "flockregisterfixture.h"

#include "families/flock/registry/flockform.h"
#include "families/flock/registry/flockregister.h"
#include "families/flock/registry/ownerflock.h"

#include "platform/ui/form/formfield.h"
#include "platform/ui/list/listsortheader.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/list/totalsbar.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariantMap>
#include <QtGui/QColor>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

namespace flockregistrytest {

// The buttons `w` shows, in their focus order: each caption as it stands,
// accelerator and all, with " (off)" after one that is disabled.
inline QStringList shownButtons(ui::ListWindow &w)
{
    QStringList out;
    QWidget *top = w.widget();
    for (QWidget *x = top->nextInFocusChain(); x && x != top; x = x->nextInFocusChain())
        if (auto *b = qobject_cast<QPushButton *>(x); b && top->isAncestorOf(b) && b->isVisibleTo(top))
            out << b->text() + (b->isEnabled() ? QString() : QStringLiteral(" (off)"));
    return out;
}

// The entries of the pop-up menu the list opens over its grid ("-" for a
// separator), read while the menu is up and then closed.
inline QStringList popupEntries(ui::ListWindow &w)
{
    auto out = std::make_shared<QStringList>();
    QTimer::singleShot(0, w.widget(), [out] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            for (QAction *a : menu->actions())
                *out << (a->isSeparator() ? QStringLiteral("-") : a->text());
            menu->close();
        }
    });
    emit w.list()->table()->customContextMenuRequested(QPoint(4, 4));
    return *out;
}

template<class P>
class RegisterWindowFixture : public RegisterFixture<P>
{
protected:
    using Register = flock::FlockRegister;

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

    // A query that finds nothing empties the register and disables each of
    // `needRows`; `opened` prepares the register before the query, `emptied`
    // checks what the program's register shows once it is empty.
    void anEmptyListDisablesTheButtonsThatNeedARow(const QStringList &needRows,
                                                   const std::function<void(Register &)> &opened,
                                                   const std::function<void(Register &)> &emptied)
    {
        using namespace Qt::StringLiterals;
        withRegister([&](Register &w) {
            opened(w);
            ASSERT_TRUE(w.setQuery(u"OVC:TETOVIR = 'NONE'"_s));
            QApplication::processEvents();
            EXPECT_EQ(w.list()->rowCount(), 0);
            for (const QString &b : needRows)
                EXPECT_FALSE(w.button(b)->isEnabled()) << b.toStdString();
            emptied(w);
        });
    }

    // Each of `lists` (its name, and the condition its rows meet) opened with
    // `owner` in the owners' buffer: in the tab's order by tattoo, a click on
    // the identifier's header (the second column) orders it by identifier,
    // a second the other way, and a third gives the tab's order back.
    void headerClicksOrderTheListsByTheIdentifier(const QList<std::pair<QString, QString>> &lists, const QString &owner)
    {
        using namespace Qt::StringLiterals;
        for (const auto &[name, where] : lists) {
            const QStringList byId = this->rows(u"SELECT TETOVIR FROM {Ovce} WHERE "_s + where + u" ORDER BY ACS"_s);
            QStringList reversed = byId;
            std::reverse(reversed.begin(), reversed.end());
            const QStringList byTattoo =
                this->rows(u"SELECT TETOVIR FROM {Ovce} WHERE "_s + where + u" ORDER BY TETOVIR, ACS"_s);
            auto &buffer = this->windows->template record<typename P::VLASNICI>();
            buffer = typename P::VLASNICI();
            buffer.SH_VLASNIKA = owner;
            bool opened = false;
            this->template callWindow<ui::ListWindow>(name, ui::RequestCode::None, [&](ui::ListWindow &w) {
                opened = true;
                const auto shown = [&w] {
                    QStringList out;
                    for (int i = 0; i < w.list()->rowCount(); ++i)
                        out << w.list()->row(i)->texts.value(0).trimmed();
                    return out;
                };
                EXPECT_EQ(shown(), byTattoo) << name.toStdString();
                ASSERT_TRUE(w.sortHeader()) << name.toStdString();
                w.sortHeader()->columnClicked(1, Qt::NoModifier);
                EXPECT_EQ(shown(), byId) << name.toStdString();
                w.sortHeader()->columnClicked(1, Qt::NoModifier);
                EXPECT_EQ(shown(), reversed) << name.toStdString();
                w.sortHeader()->columnClicked(1, Qt::NoModifier);
                EXPECT_EQ(shown(), byTattoo) << name.toStdString();
            });
            EXPECT_TRUE(opened) << name.toStdString();
        }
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
    using OwnerFlock = flock::OwnerFlock;
    using VLASNICI = typename P::VLASNICI;

    // The owners 0001, 0002 and 0003, each as the owners' list leaves it in its buffer.
    void SetUp() override
    {
        RegisterFixture<P>::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        for (const char *code : {"0001", "0002", "0003"})
            ASSERT_TRUE(datatest::insertRow<VLASNICI>(*this->session, [&](VLASNICI &r) {
                r.SH_VLASNIKA = QString::fromLatin1(code);
                P::flockOwner(r);
            }));
    }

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

    // The tool tips of the flock's column headers that carry one, by header.
    static QMap<QString, QString> headerTips(const OwnerFlock &w)
    {
        QMap<QString, QString> tips;
        const QAbstractItemModel *model = w.list()->model();
        for (int c = 0; c < model->columnCount(); ++c) {
            const QString tip = model->headerData(c, Qt::Horizontal, Qt::ToolTipRole).toString();
            if (!tip.isEmpty())
                tips.insert(model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(), tip);
        }
        return tips;
    }

    // The text the flock shows in the column `header` of the animal with `tattoo`.
    static QString shownIn(OwnerFlock &w, const QString &tattoo, const QString &header)
    {
        if (!moveTo(w, tattoo))
            return QStringLiteral("<no row>");
        const QAbstractItemModel *model = w.list()->model();
        for (int c = 0; c < model->columnCount(); ++c)
            if (model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString() == header)
                return w.list()->current()->texts.value(c);
        return QStringLiteral("<no column>");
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

    // An animal of a test's flock: its identifier, tattoo, owner, sex (UTF-8),
    // whether it is a yearling, its culling day and its breed (none: left empty).
    struct FlockAnimal
    {
        const char *acs = nullptr;
        const char *tattoo = nullptr;
        const char *owner = "0001";
        const char *sex = nullptr;
        int yearling = 0;
        int culled = 0;
        const char *breed = nullptr;
    };

    // The test's flock, each animal's last birth a stale 5 the flock refreshes;
    // then owner 0001's births, numbered on from 1 and their tattoos
    // `birthPrefix` and the number, of the dams and days `births`.
    void addFlock(std::initializer_list<FlockAnimal> animals, const QString &birthPrefix,
                  std::initializer_list<std::pair<const char *, qint32>> births)
    {
        using namespace Qt::StringLiterals;
        using Animal = typename P::Animal;
        using Birth = typename P::Birth;
        data::Session &s = *this->session;
        for (const FlockAnimal &a : animals)
            ASSERT_TRUE(datatest::insertRow<Animal>(s, [&](Animal &o) {
                o.ACS = QString::fromLatin1(a.acs);
                o.TETOVIR = QString::fromLatin1(a.tattoo);
                o.SH_VLASNIKA = QString::fromLatin1(a.owner);
                if (a.breed)
                    o.RASA = QString::fromLatin1(a.breed);
                o.POL = QString::fromUtf8(a.sex);
                o.SILJEZE = quint8(a.yearling);
                o.DATUMIZL = a.culled;
                o.JAG_DATUM = 5;
            }));
        int n = 0;
        for (const auto &[dam, day] : births)
            ASSERT_TRUE(datatest::insertRow<Birth>(s, [&](Birth &p) {
                p.RECNO = QString::number(++n);
                p.SH_VLASNIKA = u"0001"_s;
                p.TETOVIR = birthPrefix + QString::number(n);
                p.IDM = QString::fromLatin1(dam);
                p.DATUM = day;
            }));
    }

    // An owner without animals: the flock is empty, with the culled ones too,
    // and each of the program's `buttons` that need an animal is disabled.
    void anOwnerWithoutAnimalsDisablesTheButtons(const QStringList &buttons)
    {
        using namespace Qt::StringLiterals;
        withFlock(u"0003"_s, [&](OwnerFlock &w) {
            EXPECT_EQ(w.list()->rowCount(), 0);
            for (const QString &b : buttons)
                EXPECT_FALSE(w.button(b)->isEnabled()) << b.toStdString();
            w.activeBox()->setChecked(false);
            QApplication::processEvents();
            EXPECT_EQ(w.list()->rowCount(), 0);
        });
    }

    // What a program's flock of owner 0001 shows: the living animals'
    // tattoos, the program's own checks as the flock opens (opened) and once
    // its counters are shown (counted), the last births written to the
    // owner's animals and the day another owner's animal keeps.
    struct LivingFlock
    {
        QStringList tattoos{};
        std::function<void(OwnerFlock &)> opened{};
        std::function<void(OwnerFlock &)> counted{};
        QStringList lastBirths{};
        QString otherOwnersAnimal{};
    };

    // The flock opens on the living animals; their counters, "Ukupno:", the
    // females, the males and "Šilježad:", count a yearling male as a
    // yearling; with the culled ones shown a culled animal is blue (culling
    // wins over the yearling) and a yearling green. The flock's last birth
    // is written to each of the owner's animals, none to another owner's.
    void showsTheOwnersLivingAnimalsWithTheirLastBirth(const LivingFlock &c)
    {
        using namespace Qt::StringLiterals;
        withFlock(u"0001"_s, [&](OwnerFlock &w) {
            c.opened(w);
            EXPECT_TRUE(w.activeBox()->isChecked());
            EXPECT_EQ(tattoos(w), c.tattoos);
            w.totalsBar()->box()->setChecked(true);
            QApplication::processEvents();
            EXPECT_EQ(w.counters(), (QList<qint64>{4, 1, 2, 1}));
            c.counted(w);
            w.activeBox()->setChecked(false);
            QApplication::processEvents();
            ASSERT_TRUE(moveTo(w, u"C1"_s));
            EXPECT_EQ(w.list()->current()->colours.text, QColor(0, 0, 255));
            ASSERT_TRUE(moveTo(w, u"Y1"_s));
            EXPECT_EQ(w.list()->current()->colours.text, QColor(0, 128, 0));
        });
        EXPECT_EQ(this->rows(u"SELECT ACS, JAG_DATUM FROM {Ovce} WHERE SH_VLASNIKA = '0001' ORDER BY ACS"_s),
                  c.lastBirths);
        EXPECT_EQ(this->rows(u"SELECT JAG_DATUM FROM {Ovce} WHERE ACS = '%1'"_s.arg(c.otherOwnersAnimal)),
                  QStringList{u"5"_s});
    }
};

} // namespace flockregistrytest
