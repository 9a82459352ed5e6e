/*
 * Makes the database refuse chosen kinds of statement on a table, drives the program's own windows
 * into those writes, then checks the recorded messages and reads the rows back with SQL. The
 * bodies are protected methods of a class template over the program's traits, so a test of a
 * derived class has to call them. They build on the owners, places and frame from the fixture's
 * SetUp. Refusals stay in force across steps until lifted, so the order of the steps matters.
 */
#pragma once
// The extract-order cases of the two small-ruminant programs in which the
// database refuses the orders' writes (flockordercases.h runs them with the
// others): each refusal told with what became of the work and what to do,
// then the engine's words, and nothing half-written.

#include "families/flock/tests/extracts/flockorderfixture.h"

#include "common/extracts/orderwindowparts.h"

#include "platform/ui/form/formfield.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/tests/support/windowdriver.h"

#include <QtCore/QStringList>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace flockextracttest {

// The base depends on T, so its members are not found by plain name; the using-declarations bring
// in those used often, and the rest are reached through this->.
template<class T>
class OrderRefusalCases : public OrderFixture<T>
{
protected:
    using Fixture = OrderFixture<T>;
    using typename Fixture::Animal;
    using typename Fixture::IZVSTAV;
    using Fixture::box;
    using Fixture::order;
    using Fixture::pressCtrlD;
    using Fixture::registry;
    using Fixture::rows;
    using Fixture::shared;
    using Fixture::start;
    using Fixture::state;

    // Runs the marking procedure twice, for the organisation and for one office, with both the
    // clearing of old marks and the setting of new ones refused. Neither run can change a row, so
    // the second starts from the same data as the first.
    void aRefusedFirstBirthMarkingIsToldWithWhatToDo()
    {
        using namespace Qt::StringLiterals;
        // RS01 already carries the mark and RS02 does not, so the final row check tells the two
        // writes apart: a clearing that got through would show RS01|0, a marking that got through
        // could show RS02|1.
        datatest::insertRow<Animal>(*shared, [](Animal &o) {
            o.ACS = u"RS01"_s;
            o.SH_VLASNIKA = u"0001"_s;
            o.HB = u"11"_s;
            o.POL = u"Ž"_s;
            o.FLAG1 = 1;
        });
        datatest::insertRow<Animal>(*shared, [](Animal &o) {
            o.ACS = u"RS02"_s;
            o.SH_VLASNIKA = u"0001"_s;
            o.HB = u"12"_s;
            o.POL = u"Ž"_s;
        });
        // Set after the inserts and for UPDATE only; the SELECT that checks the rows still works.
        this->refuseStatements(QString::fromLatin1(Animal::def().label), u"UPDATE"_s);
        ui::Period period = state->period();
        period.from = 0;
        period.to = core::dayNumber(2030, 1, 1);
        state->setPeriod(period);
        const QString notMarked = u"Oznake za dopunu izvoda nisu postavljene, nijedno grlo nije obeleženo. Pokušajte ponovo; "
                                  "ako se greška ponovi, javite je podršci.\n"_s;
        const struct { bool office; const char16_t *notCleared; } cases[] = {
            {false, u"Ranije postavljene oznake za dopunu izvoda nisu uklonjene"},
            {true, u"Ranije postavljene oznake za dopunu izvoda u regionalnoj službi nisu uklonjene"},
        };
        for (const auto &c : cases) {
            SCOPED_TRACE(c.office ? "one office" : "the organisation");
            // A reference to shared state, not a copy: the scope must be written before the
            // procedure is called, and all three fields are set so nothing remains from the
            // previous round. Office 7 is that of place P1, where owner 0001 lives, so both
            // animals belong to either scope.
            common::extracts::OwnerFill &fill = common::extracts::orderparts::ownerFill();
            fill.office = c.office;
            fill.officeCode = c.office ? 7 : 0;
            fill.organisation = !c.office;
            ui::MessageRecorder told(1);
            ui::ProcedureCall caller;
            caller.session = shared;
            caller.frame = this->frame.get();
            uitest::callAndAct<ui::WindowController>(
                u"ObeleziPrvoJagZaDopunu"_s,
                [&](ui::WindowController &w) {
                    w.window()->findChild<QCheckBox *>(u"UKLONISTARE"_s)->setChecked(true);
                    w.window()->findChild<QPushButton *>(u"ok"_s)->click();
                },
                [&] { return registry.call(u"ObeleziPrvoJagZaDopunu"_s, ui::RequestCode::None, caller, nullptr); });
            const QStringList texts = uitest::messageTexts(told);
            // Two messages in this order: the failed clearing does not stop the marking, which
            // then fails and is told separately.
            ASSERT_EQ(texts.size(), 2) << texts.join(u" | "_s).toStdString();
            const QString cleared = QString::fromUtf16(c.notCleared)
                                    + u"; nove oznake se ipak postavljaju. Ponovite obeležavanje sa uklanjanjem oznaka kada "
                                      "se greška otkloni.\n"_s;
            EXPECT_TRUE(texts.at(0).startsWith(cleared)) << texts.at(0).toStdString();
            // The engine's wording is not compared, only that something other than blanks follows
            // the program's text.
            EXPECT_GT(texts.at(0).mid(cleared.size()).trimmed().size(), 0) << "the engine's words";
            EXPECT_TRUE(texts.at(1).startsWith(notMarked)) << texts.at(1).toStdString();
            EXPECT_GT(texts.at(1).mid(notMarked.size()).trimmed().size(), 0) << "the engine's words";
            EXPECT_EQ(rows(u"SELECT ACS, FLAG1 FROM {"_s + QString::fromLatin1(Animal::def().label) + u"} ORDER BY ACS"_s),
                      (QStringList{u"RS01|1"_s, u"RS02|0"_s}));
        }
    }


    void aRefusedWriteOfTheOwnersIsToldWithWhatToDo()
    {
        using namespace Qt::StringLiterals;
        using IZVNAL = typename T::IZVNAL;
        const QString lines = QString::fromLatin1(IZVSTAV::def().label), orders = QString::fromLatin1(IZVNAL::def().label);
        // The ASSERT here leaves only the lambda, so a wrong message count fails the test but the
        // steps after it still run.
        const auto expectTold = [](const ui::MessageRecorder &told, const QString &whatAndWhatToDo) {
            const QStringList texts = uitest::messageTexts(told);
            ASSERT_EQ(texts.size(), 1) << texts.join(u" | "_s).toStdString();
            EXPECT_TRUE(texts.at(0).startsWith(whatAndWhatToDo + u'\n')) << texts.at(0).toStdString();
            EXPECT_FALSE(texts.at(0).mid(whatAndWhatToDo.size() + 1).trimmed().isEmpty()) << "the engine's words";
        };
        // Only owner 0001 has no code, so a delete that got through would leave one line of the
        // two, and totals that got through would read 2|59.
        order(3, u"Izvod"_s, {{u"0001"_s, 29}, {u"0002"_s, 30, u"00003-81000-0000001"_s}});
        this->refuseStatements(lines, u"DELETE"_s);
        this->refuseStatements(orders, u"UPDATE"_s);
        ui::ListWindow *w = start(u"SpisakVlasnikaIzvod"_s);
        ASSERT_TRUE(w);
        {
            SCOPED_TRACE("OBRIŠI SVE");
            ui::MessageRecorder told(1);
            pressCtrlD(*w);
            w->runAction(u"deleteAll"_s);
            expectTold(told, u"Vlasnici bez koda nisu obrisani sa naloga. Pokušajte ponovo; ako se greška ponovi, javite je "
                             "podršci."_s);
            EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {"_s + lines + u"} WHERE BROJ = 3"_s), QStringList{u"2"_s});
        }
        {
            SCOPED_TRACE("the totals at closing");
            ui::MessageRecorder told(1);
            // Closing the list is what triggers the write of the totals; events are processed
            // before the recorder is read.
            w->window()->close();
            QApplication::processEvents();
            expectTold(told, u"Broj vlasnika i grla nije upisan u nalog, nalog zadržava raniji broj. Otvorite vlasnike naloga "
                             "ponovo i zatvorite ih da se broj upiše."_s);
            EXPECT_EQ(rows(u"SELECT BROJ_VLASNIKA, BROJ_GRLA FROM {"_s + orders + u"} WHERE BROJ = 3"_s), QStringList{u"0|0"_s});
        }
        // Lifts both refusals, so that in the next step the order itself can be saved and only the
        // insert of its lines fails.
        this->allowStatements(lines);
        this->allowStatements(orders);
        {
            SCOPED_TRACE("a new order's owners");
            this->refuseStatements(lines, u"INSERT"_s);
            ui::MessageRecorder told(1);
            ui::ListWindow *list = start(u"IzvodiNalozi"_s);
            ASSERT_TRUE(list);
            uitest::callAndAct<ui::FormWindow>(
                u"UpdateIZVNAL"_s,
                [&](ui::FormWindow &form) {
                    box(form, u"CELA OOO"_s)->setChecked(true);
                    form.fieldByPrompt(u"BROJ:"_s)->typeText(u"8"_s);
                    // OK succeeds although the owners are refused: the order stays saved without
                    // lines, which is why the message asks for it to be deleted and entered again.
                    EXPECT_TRUE(form.pressOk());
                },
                [&] { return list->callUpdate(ui::RequestCode::Insert); });
            expectTold(told, u"Nalog je upisan, ali vlasnici nisu upisani na nalog. Obrišite nalog i unesite ga ponovo."_s);
            EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {"_s + lines + u"} WHERE BROJ = 8"_s), QStringList{u"0"_s});
            list->window()->close();
            QApplication::processEvents();
        }
    }
};

} // namespace flockextracttest
