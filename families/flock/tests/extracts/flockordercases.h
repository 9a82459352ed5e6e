#pragma once
// The extract-order tests the two small-ruminant programs share, written once
// over a program's traits T: its engine test (Engine), its name, its extract
// procedures (registerExtracts), its record types (IZVNAL, IZVSTAV, MESTA,
// VLASNICI, Animal) and what differs between the two programs' orders: the
// numbering steps and the lines they write, the name of the first births'
// button, and the marks the program clears with their questions and answers.
// Each program's test file declares its traits, derives its suite from
// OrderCases and names its tests with FLOCK_EXTRACT_ORDER_TESTS, so every test
// runs in the program's own executable over its own tables.
//
// What is tested: numbering (empty takes 1, 0 the largest plus 1, a taken
// number refused and nothing written), the owners of an office or of the
// organisation (active, keeping animals, with a known place); the owners of an
// order: grey when certified, red under 30 animals, the preparation refused for
// a certified line and asked for a coded one, "OBRIŠI SVE" keeping the coded
// lines, the totals written back at closing; the animals of an owner's extract
// and their count; each mark cleared from every animal; a certified line's
// extract copied once and the supplement's marked animals. The owners, places
// and helpers they run on are OrderFixture's (flockorderfixture.h).

#include "families/flock/tests/extracts/flockorderrefusals.h"

#include "common/extracts/orderwindowparts.h"

#include "platform/ui/form/formfield.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/tests/support/windowdriver.h"

#include <QtCore/QStringList>
#include <QtGui/QColor>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTableView>

#include <gtest/gtest.h>

#include <utility>

namespace flockextracttest {

template<class T>
class OrderCases : public OrderRefusalCases<T>
{
protected:
    using Fixture = OrderFixture<T>;
    using typename Fixture::Animal;
    using typename Fixture::IZVSTAV;
    using Fixture::box;
    using Fixture::exec;
    using Fixture::order;
    using Fixture::pressCtrlD;
    using Fixture::registry;
    using Fixture::rows;
    using Fixture::shared;
    using Fixture::start;
    using Fixture::state;

    // Counts the windows titled "Executing query..." that show.
    struct QueryWindows : QObject
    {
        int shown = 0;
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget *>(o)->isWindow()
                && static_cast<QWidget *>(o)->windowTitle() == QStringLiteral("Executing query..."))
                ++shown;
            return false;
        }
    };

    void anOrderIsNumberedAndTakesTheOwnersOfItsScope()
    {
        using namespace Qt::StringLiterals;
        ui::MessageRecorder messages(1);
        ui::ListWindow *w = start(u"IzvodiNalozi"_s);
        ASSERT_TRUE(w);
        EXPECT_FALSE(w->button(u"work"_s)->isEnabled());
        QueryWindows queries;
        qApp->installEventFilter(&queries);
        for (const OrderStep &step : T::orderSteps) {
            SCOPED_TRACE(QString::fromUtf16(step.number).toStdString());
            queries.shown = 0;
            uitest::callAndAct<ui::FormWindow>(
                u"UpdateIZVNAL"_s,
                [&](ui::FormWindow &form) {
                    // "CELA ROO" is clear at every opening, "CELA OOO" as last left.
                    EXPECT_FALSE(box(form, u"CELA ROO"_s)->isChecked());
                    box(form, u"CELA OOO"_s)->setChecked(false);
                    if (step.office)
                        box(form, u"CELA ROO"_s)->setChecked(true);
                    if (step.organisation)
                        box(form, u"CELA OOO"_s)->setChecked(true);
                    if (step.officeCode)
                        form.window()->findChild<QSpinBox *>()->setValue(step.officeCode);
                    form.fieldByPrompt(u"BROJ:"_s)->typeText(QString::fromUtf16(step.number));
                    EXPECT_EQ(form.pressOk(), step.saved);
                    if (!step.saved)
                        form.pressCancel();
                },
                [&] { return w->callUpdate(ui::RequestCode::Insert); });
            if (!step.saved) {   // taken: nothing written
                EXPECT_EQ(messages.messages().last().text, u"Taj redni broj već postoji!"_s);
            }
            // The owners of one scope are added under the small window that says so.
            EXPECT_EQ(queries.shown, step.saved && step.office != step.organisation ? 1 : 0);
        }
        qApp->removeEventFilter(&queries);
        EXPECT_EQ(rows(u"SELECT BROJ, VRSTA FROM {IZVNAL} ORDER BY BROJ"_s), T::numberedOrders);
        EXPECT_EQ(rows(u"SELECT BROJ, SH_VLASNIKA, NAPOMENA, KOD, BROJ_GRLA, OVEREN, DATUM_OVERE, UKUPNO_B, UKUPNO_C "
                       "FROM {IZVSTAV} ORDER BY BROJ, SH_VLASNIKA"_s),
                  T::numberedLines);
        w->list()->refresh();
        EXPECT_TRUE(w->button(u"work"_s)->isEnabled());
        // The program's own button and the order's day, centred where its list centres it.
        EXPECT_EQ(w->button(u"work"_s)->text(), T::workText);
        const QAbstractItemModel *m = w->list()->table()->model();
        int day = -1;
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal).toString() == u"DATUM"_s)
                day = c;
        ASSERT_GE(day, 0);
        EXPECT_EQ(m->data(m->index(0, day), Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask,
                  int(T::centredDate ? Qt::AlignHCenter : Qt::AlignRight));
    }

    void theFormShowsItsScopeAndFirstBirthsByRequestAndKind()
    {
        using namespace Qt::StringLiterals;
        ui::ListWindow *w = start(u"IzvodiNalozi"_s);
        ASSERT_TRUE(w);
        uitest::callAndAct<ui::FormWindow>(
            u"UpdateIZVNAL"_s,
            [&](ui::FormWindow &form) {
                QWidget *win = form.window();
                box(form, u"CELA OOO"_s)->setChecked(false);   // as an earlier order may have left it
                QPushButton *first = win->findChild<QPushButton *>(T::firstBirthsButton);
                ASSERT_TRUE(first);
                EXPECT_FALSE(first->isVisibleTo(win));
                // Each program's own tips, none where its form gives none.
                EXPECT_EQ(first->toolTip(), T::firstBirthsTip);
                EXPECT_EQ(form.fieldByPrompt(u"DO DATUMA:"_s)->widget()->toolTip(), T::upToTip);
                form.fieldByPrompt(u"VRSTA"_s)->typeText(u"Dopuna izvoda"_s);
                form.fieldByPrompt(u"VRSTA"_s)->accept();
                EXPECT_TRUE(first->isVisibleTo(win));
                form.fieldByPrompt(u"VRSTA"_s)->typeText(u"Izvod"_s);
                form.fieldByPrompt(u"VRSTA"_s)->accept();
                EXPECT_FALSE(first->isVisibleTo(win));
                QSpinBox *office = win->findChild<QSpinBox *>();
                EXPECT_FALSE(office->isVisibleTo(win));
                box(form, u"CELA ROO"_s)->setChecked(true);
                EXPECT_TRUE(office->isVisibleTo(win));
                EXPECT_FALSE(box(form, u"CELA OOO"_s)->isVisibleTo(win));
                box(form, u"CELA ROO"_s)->setChecked(false);
                box(form, u"CELA OOO"_s)->setChecked(true);
                EXPECT_FALSE(box(form, u"CELA ROO"_s)->isVisibleTo(win));
                form.pressCancel();
            },
            [&] { return w->callUpdate(ui::RequestCode::Insert); });
    }

    // The first births' marks that the database refuses: the clearing of the earlier marks
    // and the marking are each told in Serbian, the engine's words after, and no mark changes.
    void theOwnersOfAnOrderAreColouredClearedAndSummed()
    {
        using namespace Qt::StringLiterals;
        order(3, u"Izvod"_s,
              {{u"0001"_s, 29}, {u"0002"_s, 30, u"00003-81000-0000001"_s}, {u"0005"_s, 12, u"00003-81000-0000002"_s, 1, 81001}});
        ui::ListWindow *w = start(u"SpisakVlasnikaIzvod"_s);
        ASSERT_TRUE(w);
        ui::RecordListView &list = *w->list();
        EXPECT_EQ(list.row(0)->colours.text, QColor(255, 0, 0));
        EXPECT_FALSE(list.row(1)->colours.text.isValid());
        EXPECT_EQ(list.row(2)->colours.text, QColor(128, 128, 128));
        EXPECT_EQ(list.total(u"BROJGRLA"_s).toInt(), 71);
        // The buttons of a code and of a certified copy follow the highlighted line.
        const auto shown = [&](const QString &name) { return w->button(name)->isVisibleTo(w->window()); };
        list.setCurrentIndex(0);
        EXPECT_FALSE(shown(u"byCode"_s));
        list.setCurrentIndex(1);
        EXPECT_TRUE(shown(u"byCode"_s));
        EXPECT_FALSE(shown(u"certifiedCopy"_s));
        list.setCurrentIndex(2);
        EXPECT_TRUE(shown(u"certifiedCopy"_s));
        if constexpr (requires { T::certifiedCopyButton; }) {
            EXPECT_EQ(w->button(u"certifiedCopy"_s)->text(), T::certifiedCopyButton);
        }

        // A certified line is not prepared again; a coded one only after "Da".
        int opened = 0;
        registry.remove(u"IzvodPoNalogu"_s);
        registry.add(u"IzvodPoNalogu"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                     [&](const ui::ProcedureCall &) { ++opened; return ui::ResponseCode::Completed; });
        {
            ui::MessageRecorder ok(1);
            w->runAction(u"prepare"_s);
            ASSERT_EQ(ok.messages().size(), 1);
            EXPECT_EQ(ok.messages()[0].text, u"Izvod je overen, sklonite oznaku da je overen da bi mogli kreirati novi kod."_s);
        }
        list.setCurrentIndex(1);
        {
            ui::MessageRecorder no(2);
            w->runAction(u"prepare"_s);
            ASSERT_EQ(no.messages().size(), 1);
            EXPECT_EQ(no.messages()[0].text, u"Ovaj izvod ima kod, nova priprema sa opciom slanja?"_s);
        }
        EXPECT_EQ(opened, 0);
        {
            ui::MessageRecorder yes(1);
            w->runAction(u"prepare"_s);
        }
        list.setCurrentIndex(0);
        w->runAction(u"prepare"_s);
        EXPECT_EQ(opened, 2);

        // "OBRIŠI SVE" asks nothing and keeps the coded lines.
        EXPECT_FALSE(shown(u"deleteAll"_s));
        pressCtrlD(*w);
        EXPECT_TRUE(shown(u"deleteAll"_s));
        {
            ui::MessageRecorder none(1);
            w->runAction(u"deleteAll"_s);
            EXPECT_TRUE(none.messages().isEmpty());
        }
        EXPECT_EQ(rows(u"SELECT SH_VLASNIKA FROM {IZVSTAV} WHERE BROJ = 3 ORDER BY SH_VLASNIKA"_s),
                  (QStringList{u"0002"_s, u"0005"_s}));
        EXPECT_FALSE(shown(u"deleteAll"_s));
        // Closing writes the totals of the last refill into the order.
        w->window()->close();
        QApplication::processEvents();
        EXPECT_EQ(rows(u"SELECT BROJ_VLASNIKA, BROJ_GRLA FROM {IZVNAL} WHERE BROJ = 3"_s), QStringList{u"2|42"_s});
    }

    // The writes of an order's owners that the database refuses, each told with what
    // became of the order and what to do, the engine's words after: the lines of a new
    // order, "OBRIŠI SVE" and the totals written at closing.
    void anEmptyOrderHasItsButtonsDisabledAndWritesZeros()
    {
        using namespace Qt::StringLiterals;
        order(4, u"Izvod"_s, {});
        exec(u"UPDATE {IZVNAL} SET BROJ_VLASNIKA = 5, BROJ_GRLA = 50 WHERE BROJ = 4"_s);
        ui::ListWindow *w = start(u"SpisakVlasnikaIzvod"_s);
        ASSERT_TRUE(w);
        EXPECT_FALSE(w->button(u"prepare"_s)->isEnabled());
        EXPECT_FALSE(w->button(u"xml"_s)->isEnabled());
        // The collected extract by office: needing rows and in the menu only where the
        // program's list has it so.
        EXPECT_EQ(w->button(u"collected"_s)->isEnabled(), !T::collectedWithRows);
        const QList<ui::ListAction> &actions = w->declaration().actions;
        bool inMenu = false;
        for (const int i : w->menuActions())
            inMenu = inMenu || actions[i].name == u"collected"_s;
        EXPECT_EQ(inMenu, T::collectedWithRows);
        w->window()->close();
        QApplication::processEvents();
        EXPECT_EQ(rows(u"SELECT BROJ_VLASNIKA, BROJ_GRLA FROM {IZVNAL} WHERE BROJ = 4"_s), QStringList{u"0|0"_s});
    }

    void theExtractListsTheQualifyingAnimalsOfTheLine()
    {
        using namespace Qt::StringLiterals;
        struct Kept { const char16_t *id, *owner, *hb; int culled, noShow, noExtract; };
        const Kept flock[] = {
            {u"RS01", u"0001", u"1234", 0, 0, 0}, {u"RS02", u"0001", u"RB77", 0, 0, 0},
            {u"RS03", u"0001", u"", 0, 0, 0},     // no herd-book number
            {u"RS04", u"0001", u"12", 81000, 0, 0},   // culled
            {u"RS05", u"0001", u"13", 0, 1, 0},   // left out of the shows
            {u"RS06", u"0001", u"14", 0, 0, 1},   // left out of the extracts
            {u"RS07", u"0002", u"15", 0, 0, 0},   // another owner
        };
        for (const Kept &f : flock)
            datatest::insertRow<Animal>(*shared, [&](Animal &o) {
                o.ACS = QString::fromUtf16(f.id);
                o.SH_VLASNIKA = QString::fromUtf16(f.owner);
                o.HB = QString::fromUtf16(f.hb);
                o.DATUMIZL = f.culled;
                o.IZBACISASMOTRE = quint8(f.noShow);
                o.IZBACISAIZVODA = quint8(f.noExtract);
                o.POL = u"Ž"_s;
            });
        order(2, u"Izvod"_s, {{u"0001"_s, 0}});
        shared->template record<IZVSTAV>().SH_VLASNIKA = u"0001"_s;
        ui::ListWindow *w = start(u"IzvodPoNalogu"_s);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->list()->total(u"BROJGRLA"_s).toInt(), 2);
        QStringList ids;
        for (int i = 0; i < w->list()->rowCount(); ++i)
            ids << w->list()->row(i)->texts.value(1).trimmed();
        ids.sort();
        EXPECT_EQ(ids, (QStringList{u"RS01"_s, u"RS02"_s}));

        // The list's columns with their groups and pictures, its query items and
        // the count's picture, as the window declares them.
        const ui::ListDeclaration &d = w->declaration();
        QStringList columns;
        for (const ui::ListColumn &c : d.columns)
            columns << (c.group.isEmpty() ? QString() : c.group + u" / "_s) + c.header + u' ' + c.picture;
        EXPECT_EQ(columns, (QStringList{u"TETOVIR @s12"_s, u"ID @s20"_s, u"KLJUC @n-14"_s, u"DATUM @d5"_s, u"POL @s1"_s,
                                        u"RASA @s25"_s, u"DEO @s1"_s, u"HB @s13"_s, u"TETOVIR M @s15"_s,
                                        u"TETOVIR O @s15"_s, u"S M O T R A / Red.br @n6"_s,
                                        u"S M O T R A / DATUM @d5b"_s}));
        QStringList query;
        for (const ui::QueryField &q : d.queryFields)
            query << q.title + u'=' + q.field + u' ' + q.picture;
        EXPECT_EQ(query, (QStringList{u"POL=UPPER(OVC:POL) @s1"_s, u"RASA=UPPER(OVC:RASA) @s25"_s,
                                      u"DEO=UPPER(OVC:DEO) @s1"_s, u"KLJUC=UPPER(OVC:KLJUC) @n-14"_s,
                                      u"HB=UPPER(OVC:HB) @s13"_s, u"TETOVIR_M=UPPER(OVC:TETOVIR_M) @s15"_s,
                                      u"TETOVIR_O=UPPER(OVC:TETOVIR_O) @s15"_s,
                                      u"Red.br. na smotri=UPPER(OVC:RBnaSmotri) @n6"_s}));
        EXPECT_EQ(d.queryFamily, u"IzvodPoNalogu"_s);
        EXPECT_EQ(d.totalsBar.picture, u"@n-14"_s);
    }

    // Each of the program's marks, set with every other one on the same
    // animals, is cleared after "Da" (a second run with nothing marked) and
    // the others are kept.
    void eachMarkIsClearedFromEveryAnimalAfterDaAndTheOthersKept()
    {
        using namespace Qt::StringLiterals;
        const auto marked = [&](const char16_t *column) {
            return rows(u"SELECT ACS FROM {Ovce} WHERE "_s + QString::fromUtf16(column) + u" = 1 ORDER BY ACS"_s);
        };
        for (const ClearedMark &m : T::clearedMarks) {
            const QString procedure = QString::fromUtf16(m.procedure);
            SCOPED_TRACE(procedure.toStdString());
            exec(u"DELETE FROM {Ovce}"_s);
            for (const auto &[id, culled] : {std::pair{u"RS01"_s, 0}, std::pair{u"RS02"_s, 81000}, std::pair{u"RS03"_s, 0}})
                datatest::insertRow<Animal>(*shared, [&, id = id, culled = culled](Animal &o) {
                    o.ACS = id;
                    o.SH_VLASNIKA = u"0001"_s;
                    o.DATUMIZL = culled;
                });
            for (const ClearedMark &each : T::clearedMarks)
                exec(u"UPDATE {Ovce} SET "_s + QString::fromUtf16(each.column) + u" = 1 WHERE ACS <> 'RS03'"_s);
            ui::ProcedureCall caller;
            caller.session = shared;
            {
                ui::MessageRecorder no(2);
                EXPECT_EQ(registry.call(procedure, ui::RequestCode::None, caller, nullptr), ui::ResponseCode::Cancelled);
                ASSERT_EQ(no.messages().size(), 1);
                EXPECT_EQ(no.messages()[0].text, QString::fromUtf16(m.question));
                EXPECT_EQ(no.messages()[0].caption, QString::fromUtf16(m.caption));
            }
            EXPECT_EQ(marked(m.column), (QStringList{u"RS01"_s, u"RS02"_s}));
            for (int run = 0; run < 2; ++run) {   // the second with nothing marked
                ui::MessageRecorder yes(1);
                EXPECT_EQ(registry.call(procedure, ui::RequestCode::None, caller, nullptr), ui::ResponseCode::Completed);
                ASSERT_EQ(yes.messages().size(), 2);
                EXPECT_EQ(yes.messages()[1].text, QString::fromUtf16(m.done));
                EXPECT_TRUE(marked(m.column).isEmpty());
            }
            for (const ClearedMark &other : T::clearedMarks) {
                if (&other != &m) {
                    EXPECT_EQ(marked(other.column), (QStringList{u"RS01"_s, u"RS02"_s}))
                        << QString::fromUtf16(other.column).toStdString();
                }
            }
        }
    }

    // Owner 0002's coded line of order 3 certified while the certified copy's table lacks a
    // column of the central one, so that the copy fails: the messages told, in order;
    // `stayed` tells whether the form stayed open after OK (it is then cancelled).
    QStringList certifyWithAFailingCopy(bool &stayed)
    {
        using namespace Qt::StringLiterals;
        state->setSetting(u"MATICNIBROJ"_s, u"0812"_s);
        const QString code = u"00003-81000-0000001"_s;
        exec(u"INSERT INTO {EIZVODO} (IDOOO, IDPKPO, REDBR, ID, OZNAKA, SH_VLASNIKA) VALUES ('0812', 5, 1, 'RS01', :c, '0002')"_s,
             {{u"c"_s, code}});
        data::TableAccess &copies = shared->access(*shared->dictionary().table("IZVODI_OVERENI"));
        EXPECT_TRUE(copies.open());   // made before a column is taken from it
        copies.close();
        exec(u"ALTER TABLE {IZVODI_OVERENI} DROP COLUMN HIDMESTO"_s);
        order(3, u"Izvod"_s, {{u"0002"_s, 30, code}});
        ui::ListWindow *w = start(u"SpisakVlasnikaIzvod"_s);
        if (!w) {
            ADD_FAILURE() << "no owners' list";
            return {};
        }
        w->list()->setCurrentIndex(0);
        ui::MessageRecorder told(1);
        uitest::callAndAct<ui::FormWindow>(
            u"UpdateIZVSTAV"_s,
            [&](ui::FormWindow &form) {
                ui::FormField *box = form.fieldByPrompt(u"OVEREN"_s);
                box->typeText(u"1"_s);
                box->accept();
                form.fieldByPrompt(u"DATUM OVERE:"_s)->typeText(u"05.09.2025"_s);
                stayed = !form.pressOk();
                if (stayed)
                    form.pressCancel();
            },
            [&] { return w->callUpdate(ui::RequestCode::Change); });
        return uitest::messageTexts(told);
    }

    void aCertifiedLineTakesItsExtractOnceAndTheSupplementListsTheMarked()
    {
        using namespace Qt::StringLiterals;
        state->setSetting(u"MATICNIBROJ"_s, u"0812"_s);
        const QString code = u"00003-81000-0000001"_s;
        for (int row = 1; row <= 3; ++row)
            exec(u"INSERT INTO {EIZVODO} (IDOOO, IDPKPO, REDBR, ID, OZNAKA, SH_VLASNIKA) VALUES (:org, 5, :r, :id, :c, '0002')"_s,
                 {{u"org"_s, row == 3 ? u"0999"_s : u"0812"_s}, {u"r"_s, row}, {u"id"_s, u"RS0"_s + QString::number(row)},
                  {u"c"_s, code}});
        order(3, u"Dopuna izvoda"_s, {{u"0001"_s, 0}, {u"0002"_s, 30, code}});
        ui::ListWindow *w = start(u"SpisakVlasnikaIzvod"_s);
        ASSERT_TRUE(w);
        const auto certify = [&](int row, const QString &ticked, bool expectBox) {
            w->list()->setCurrentIndex(row);
            uitest::callAndAct<ui::FormWindow>(
                u"UpdateIZVSTAV"_s,
                [&](ui::FormWindow &form) {
                    ui::FormField *box = form.fieldByPrompt(u"OVEREN"_s);
                    EXPECT_EQ(box->widget()->isVisibleTo(form.window()), expectBox);
                    if (expectBox) {
                        box->typeText(ticked);
                        box->accept();
                        EXPECT_EQ(form.fieldByPrompt(u"DATUM OVERE:"_s)->widget()->isVisibleTo(form.window()), ticked == u"1"_s);
                        form.fieldByPrompt(u"DATUM OVERE:"_s)->typeText(u"05.09.2025"_s);
                    }
                    EXPECT_TRUE(form.pressOk());
                },
                [&] { return w->callUpdate(ui::RequestCode::Change); });
        };
        certify(0, QString(), false);   // no code: nothing to certify
        {
            ui::MessageRecorder ok(1);
            certify(1, u"1"_s, true);
            certify(1, u"1"_s, true);
            ASSERT_EQ(ok.messages().size(), 1);   // copied once
            EXPECT_EQ(ok.messages()[0].text, u"Uspesno je kopiran izvod sa kodom iz GOO u vasu bazu podataka. "_s + code);
        }
        EXPECT_EQ(rows(u"SELECT ID FROM {IZVODI_OVERENI} WHERE OZNAKA = :c ORDER BY ID"_s, {{u"c"_s, code}}),
                  (QStringList{u"RS01"_s, u"RS02"_s}));
        certify(1, u"0"_s, true);
        EXPECT_EQ(rows(u"SELECT OVEREN, DATUM_OVERE FROM {IZVSTAV} WHERE SH_VLASNIKA = '0002'"_s), QStringList{u"0|0"_s});
        EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {IZVODI_OVERENI}"_s), QStringList{u"2"_s});

        // The supplement's animals: the owner's marked ones.
        for (const auto &[id, mark] : {std::pair{u"RS11"_s, 1}, std::pair{u"RS12"_s, 0}})
            datatest::insertRow<Animal>(*shared, [&, id = id, mark = mark](Animal &o) {
                o.ACS = id;
                o.SH_VLASNIKA = u"0001"_s;
                o.FLAG1 = quint8(mark);
            });
        shared->template record<IZVSTAV>().SH_VLASNIKA = u"0001"_s;
        ui::ListWindow *supplement = start(u"DopunaPoNalogu"_s);
        ASSERT_TRUE(supplement);
        EXPECT_EQ(supplement->list()->total(u"BROJGRLA"_s).toInt(), 1);
        EXPECT_EQ(supplement->list()->row(0)->texts.value(1).trimmed(), u"RS11"_s);
    }
};

} // namespace flockextracttest

// The shared extract-order tests of Suite, a program's class over OrderCases.
#define FLOCK_EXTRACT_ORDER_TESTS(Suite)                                                                                        \
    TEST_P(Suite, AnOrderIsNumberedAndTakesTheOwnersOfItsScope) { anOrderIsNumberedAndTakesTheOwnersOfItsScope(); }             \
    TEST_P(Suite, TheFormShowsItsScopeAndFirstBirthsByRequestAndKind) { theFormShowsItsScopeAndFirstBirthsByRequestAndKind(); } \
    TEST_P(Suite, ARefusedFirstBirthMarkingIsToldWithWhatToDo) { aRefusedFirstBirthMarkingIsToldWithWhatToDo(); }             \
    TEST_P(Suite, TheOwnersOfAnOrderAreColouredClearedAndSummed) { theOwnersOfAnOrderAreColouredClearedAndSummed(); }           \
    TEST_P(Suite, ARefusedWriteOfTheOwnersIsToldWithWhatToDo) { aRefusedWriteOfTheOwnersIsToldWithWhatToDo(); }               \
    TEST_P(Suite, AnEmptyOrderHasItsButtonsDisabledAndWritesZeros) { anEmptyOrderHasItsButtonsDisabledAndWritesZeros(); }       \
    TEST_P(Suite, TheExtractListsTheQualifyingAnimalsOfTheLine) { theExtractListsTheQualifyingAnimalsOfTheLine(); }             \
    TEST_P(Suite, EachMarkIsClearedFromEveryAnimalAfterDaAndTheOthersKept)                                                      \
    {                                                                                                                           \
        eachMarkIsClearedFromEveryAnimalAfterDaAndTheOthersKept();                                                              \
    }                                                                                                                           \
    TEST_P(Suite, ACertifiedLineTakesItsExtractOnceAndTheSupplementListsTheMarked)                                              \
    {                                                                                                                           \
        aCertifiedLineTakesItsExtractOnceAndTheSupplementListsTheMarked();                                                      \
    }                                                                                                                           \
    INSTANTIATE_TEST_SUITE_P(Engines, Suite, HB_ENGINES)
