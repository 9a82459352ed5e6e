// The request lists and the registry's views of one request, as the menu and the
// evaluated lists open them.

#include "linearfixture.h"

#include "krave/linear/linearprocedures.h"
#include "krave/linear/kravetakeover.h"

#include "krave_dict/tables/LOCENG.h"
#include "krave_dict/tables/LOCENK.h"
#include "krave_dict/tables/LOCENO.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedureregistry.h"
#include "windowdriver.h"

#include <QtGui/QShortcut>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTableView>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabBar>
#include "krave/linear/linearrequest.h"

using namespace Qt::StringLiterals;
using lineartest::kOrganisation;

namespace {

// Opens the lists through a registry of its own, with requests in each state of their life.
// Helpers read what an open window shows, since its rows can be looked at only while it is open.
class RequestListsTest : public lineartest::LinearFixture
{
protected:
    void SetUp() override
    {
        LinearFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        state = std::make_unique<ui::AppState>();
        state->setSetting(u"MaticniBrojOOO"_s, kOrganisation);
        krave::registerLinearProcedures(registry);
        caller.name = u"Test"_s;
        // The session belongs to the fixture, so this shared pointer must not delete it.
        caller.session = std::shared_ptr<data::Session>(session.get(), [](data::Session *) {});
    }
    void TearDown() override
    {
        state.reset();
        LinearFixture::TearDown();
    }

    // A request in one of its states; answers its number.
    qint32 request(const QString &animal, int inProcessing, int evaluated, int taken = 0,
                   const QString &organisation = kOrganisation)
    {
        // The arguments are flags for the state columns: taken becomes kTakenOver in SIFOSN, and
        // an evaluated request gets an OCENA of 82, any other 0.
        exec(u"INSERT INTO {LOCENZ} (IDBROJ, REGBROJ_OSN, PREUZETO, OCENJENO, SIFOSN, OCENA, KLASA) "
             "VALUES (:id, :osn, :p, :o, :s, :ocena, 'A')"_s,
             {{u"id"_s, animal}, {u"osn"_s, organisation}, {u"p"_s, inProcessing}, {u"o"_s, evaluated},
              {u"s"_s, taken ? krave::linear::kTakenOver : 0}, {u"ocena"_s, evaluated ? 82 : 0}});
        return rows(u"SELECT MAX(IDAUTO) FROM {LOCENZ}"_s).value(0).toInt();
    }

    // The requests of the standard herd of lists: one in each state, and another organisation's.
    void fillRequests()
    {
        // RS1 to RS4 step through the states: waiting, in processing, evaluated, taken over. RS5
        // and RS6 repeat waiting and evaluated under another organisation, and should appear in
        // none of the lists.
        waiting = request(u"RS1"_s, 0, 0);
        inProcessing = request(u"RS2"_s, 1, 0);
        evaluated = request(u"RS3"_s, 1, 1);
        takenOver = request(u"RS4"_s, 1, 1, 1);
        request(u"RS5"_s, 0, 0, 0, u"0899999"_s);
        request(u"RS6"_s, 1, 1, 0, u"0899999"_s);
    }

    // The animals the list shows on each of its tabs; `act` then runs on the open list.
    QList<QStringList> openList(const QString &name, const std::function<void(ui::ListWindow &)> &act = {})
    {
        QList<QStringList> tabs;
        uitest::callAndAct<ui::ListWindow>(name, [&](ui::ListWindow &w) {
            for (int t = 0; t < w.tabs()->count(); ++t) {
                // Tab t goes with sort order t, so setting the order shows the tab's own selection
                // of requests.
                w.list()->setOrder(t);
                tabs << ids(w);
            }
            // Back to the first order, so that act starts from the same tab whatever number of
            // tabs was visited.
            w.list()->setOrder(0);
            if (act)
                act(w);
        }, [&] { return registry.call(name, ui::RequestCode::None, caller, nullptr); });
        return tabs;
    }

    // The animal's number is the first text of a row; the result keeps the order on the screen.
    static QStringList ids(const ui::ListWindow &w)
    {
        QStringList out;
        for (int i = 0; i < w.list()->rowCount(); ++i)
            out << w.list()->row(i)->texts.value(0);
        return out;
    }
    // Gives -1 for an animal the current tab does not show, so callers first switch to a tab that
    // has it.
    static int rowOf(const ui::ListWindow &w, const QString &id) { return ids(w).indexOf(id); }
    static QColor textColour(const ui::ListWindow &w, const QString &id)
    {
        return w.list()->row(rowOf(w, id))->colours.text;
    }

    std::unique_ptr<ui::AppState> state;
    ui::ProcedureRegistry registry;
    ui::ProcedureCall caller;
    // Request numbers filled in by fillRequests(); 0 before that.
    qint32 waiting = 0, inProcessing = 0, evaluated = 0, takenOver = 0;
};

TEST_P(RequestListsTest, EachListShowsItsStatesOfThisOrganisationPerTab)
{
    fillRequests();
    // Values are copied out of the window in the lambdas and compared once it has closed.
    QString all, processing;
    QColor green, plain;
    QStringList tips;
    // Each list names its file in the grid's tip and offers "&View" of the highlighted request.
    auto tip = [&](ui::ListWindow &w) {
        tips << w.widget()->findChild<QTableView *>()->toolTip();
        EXPECT_TRUE(w.button(u"view"_s)->isVisibleTo(w.widget())) << w.procedureName().toStdString();
    };
    // Only requests not yet evaluated belong here, RS1 and RS2, on both tabs alike.
    EXPECT_EQ(openList(u"LOzahtev"_s,
                       [&](ui::ListWindow &w) {
                           tip(w);
                           all = w.widget()->findChild<QLabel *>(u"POLASTO"_s)->text();
                           processing = w.widget()->findChild<QLabel *>(u"PREUZETO"_s)->text();
                           green = textColour(w, u"RS2"_s);
                           plain = textColour(w, u"RS1"_s);
                       }),
              (QList<QStringList>{{u"RS1"_s, u"RS2"_s}, {u"RS1"_s, u"RS2"_s}}));
    // The labels count the listed requests: two in all, of which only RS2 is in processing.
    EXPECT_EQ(all, u"2"_s);
    EXPECT_EQ(processing, u"1"_s);
    EXPECT_EQ(green, QColor(0, 128, 0));
    EXPECT_NE(plain, QColor(0, 128, 0));

    // The first tab is what is still to be taken over; the second every evaluated request, taken ones in gray.
    QColor grey;
    EXPECT_EQ(openList(u"LOocenjeno"_s, [&](ui::ListWindow &w) {
                  tip(w);
                  // RS4 is not on the first tab, so its colour can be asked only after the switch.
                  w.list()->setOrder(1);
                  grey = textColour(w, u"RS4"_s);
              }),
              (QList<QStringList>{{u"RS3"_s}, {u"RS3"_s, u"RS4"_s}}));
    EXPECT_EQ(grey, QColor(128, 128, 128));
    EXPECT_EQ(openList(u"LOocenjenoSVE"_s, tip), (QList<QStringList>{{u"RS3"_s, u"RS4"_s}, {u"RS3"_s, u"RS4"_s}}));
    // One tip from each of the three lists, which also shows that tip ran on all of them.
    EXPECT_EQ(tips, QStringList(3, u"Browsing the LOCENZ file"_s));
    // Opening lists should ask and tell nothing; a message that was recorded fails the test with
    // its own text.
    for (const ui::MessageRequest &m : messages->messages())
        ADD_FAILURE() << m.text.toStdString();
}

TEST_P(RequestListsTest, AWithdrawalIsOfferedOnCtrlDAndSparesARequestInProcessing)
{
    fillRequests();
    // Highlights the animal's row, sets the answer to the coming question and runs the action
    // without going through the button, so it works whether that is visible or not.
    auto withdraw = [&](ui::ListWindow &w, const QString &id, int answer) {
        w.list()->setCurrentIndex(rowOf(w, id));
        messages->setAnswer(answer);
        w.runAction(u"withdraw"_s);
    };
    bool hiddenAtFirst = false, shownAfterNo = false, hiddenAfterYes = false;
    QStringList left;
    openList(u"LOzahtev"_s, [&](ui::ListWindow &w) {
        // isVisibleTo() asks whether the button would show if its window did, so the result does
        // not depend on the window being on screen.
        hiddenAtFirst = !w.button(u"withdraw"_s)->isVisibleTo(w.widget());
        // Emits the shortcut's signal directly; no key event or keyboard focus is needed.
        w.window()->findChild<QShortcut *>(u"withdrawKey"_s)->activated();
        withdraw(w, u"RS1"_s, 2);   // NE: nothing changes, the button stays
        shownAfterNo = w.button(u"withdraw"_s)->isVisibleTo(w.widget());
        withdraw(w, u"RS2"_s, 1);   // in processing: refused
        // After a yes the button hides even though the request was refused, so the shortcut has to
        // be used again before the next withdrawal.
        hiddenAfterYes = !w.button(u"withdraw"_s)->isVisibleTo(w.widget());
        w.window()->findChild<QShortcut *>(u"withdrawKey"_s)->activated();
        withdraw(w, u"RS1"_s, 1);
        // Read while the window is still open, to show that the list itself dropped the withdrawn
        // row.
        left = ids(w);
    });
    EXPECT_TRUE(hiddenAtFirst);
    EXPECT_TRUE(shownAfterNo);
    EXPECT_TRUE(hiddenAfterYes);
    EXPECT_EQ(left, QStringList{u"RS2"_s});
    // Only the refusal for RS2 follows its question with a message; the no and the successful
    // withdrawal of RS1 add nothing.
    EXPECT_EQ(texts(), (QStringList{u"Da li zelite da uklonite grlo RS1 sa zahteva?"_s,
                                    u"Da li zelite da uklonite grlo RS2 sa zahteva?"_s,
                                    u"Grlo je preuzeto u obradu, pozovite GOO da ga uklone sa zahteva!"_s,
                                    u"Da li zelite da uklonite grlo RS1 sa zahteva?"_s}));
    EXPECT_EQ(rows(u"SELECT IDBROJ FROM {LOCENZ} ORDER BY IDBROJ"_s),
              (QStringList{u"RS2"_s, u"RS3"_s, u"RS4"_s, u"RS5"_s, u"RS6"_s}));
}

TEST_P(RequestListsTest, TheEvaluatedListsButtonsWorkOnTheHighlightedRequestAndWaitForRows)
{
    // Starts as false and is set to true inside the window, so a list that never opened cannot
    // pass.
    bool disabled = false;
    openList(u"LOocenjeno"_s, [&](ui::ListWindow &w) {
        disabled = true;
        // The list is opened before fillRequests(), so there is no row for the buttons to work on.
        for (const char *b : {"LO_ukupneOcene", "LO_ocene", "LO_greske", "PreuzmiLinearneOcene", "LO_preuzimanjeGrupe"})
            disabled = disabled && !w.button(QLatin1String(b))->isEnabled();
    });
    EXPECT_TRUE(disabled);

    fillRequests();
    qint32 seen = 0;
    // Without a frame the list calls the program's procedures.
    ui::ProcedureRegistry &program = ui::ProcedureRegistry::program();
    program.add(u"LO_ocene"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                [&](const ui::ProcedureCall &call) {
                    // The button hands the request over in the LOCENZ record of the caller's
                    // session, so the highlighted row must be loaded before the call.
                    seen = call.session->record<krave::LOCENZ>().IDAUTO;
                    return ui::ResponseCode::Completed;
                });
    openList(u"LOocenjenoSVE"_s, [&](ui::ListWindow &w) {
        // RS4 is the second row; a button that worked on the first would give the number of RS3.
        w.list()->setCurrentIndex(rowOf(w, u"RS4"_s));
        w.button(u"LO_ocene"_s)->click();
    });
    program.remove(u"LO_ocene"_s);
    EXPECT_EQ(seen, takenOver);
}

TEST_P(RequestListsTest, TheRegistryViewsShowTheLoadedRequestOnly)
{
    fillRequests();
    // Both requests get the same traits, but Visina krsta is 7 for one and 3 for the other, so
    // rows of the wrong request would be noticed.
    for (const qint32 n : {evaluated, takenOver}) {
        datatest::insertRow<krave::LOCENO>(*session, [&](krave::LOCENO &o) {
            o.BROJ_ZAHTEVA = n;
            o.KATEGORIJA = u"OKVIR"_s;
            o.OSOBINA = u"Visina krsta"_s;
            o.OCENA = n == evaluated ? 7 : 3;
        });
        datatest::insertRow<krave::LOCENO>(*session, [&](krave::LOCENO &o) {
            o.BROJ_ZAHTEVA = n;
            o.KATEGORIJA = u"NOGE"_s;
            o.OSOBINA = u"Ugao papka"_s;
            o.OCENA = 5;
        });
    }
    datatest::insertRow<krave::LOCENK>(*session, [&](krave::LOCENK &k) {
        k.BROJ_ZAHTEVA = evaluated;
        k.OCENJIVAC = u"Jovanović"_s;
        k.UOO = 81;
        k.OCENA = 0;
        k.KLASA = u"VG"_s;
    });
    // The defects table is opened but gets no row, which is the case the empty list at the end
    // needs.
    ASSERT_TRUE(session->access<krave::LOCENG>().open());
    // The views take their request from this record; it is filled by hand, with just the number to
    // select by and the animal for the caption.
    session->record<krave::LOCENZ>().IDAUTO = evaluated;
    session->record<krave::LOCENZ>().IDBROJ = u"RS3"_s;

    // Opens one view by name, checks that its caption names the animal, and returns the texts of
    // its rows.
    auto view = [&](const QString &name) {
        QList<QStringList> shown;
        QString caption;
        uitest::callAndAct<ui::ListWindow>(name, [&](ui::ListWindow &w) {
            caption = w.widget()->findChild<QLabel *>(u"animal"_s)->text();
            for (int i = 0; i < w.list()->rowCount(); ++i)
                shown << w.list()->row(i)->texts;
        }, [&] { return registry.call(name, ui::RequestCode::None, caller, nullptr); });
        EXPECT_EQ(caption, u"RS3"_s) << name.toStdString();
        return shown;
    };
    const QList<QStringList> scores = view(u"LO_ocene"_s);
    ASSERT_EQ(scores.size(), 2);
    // OKVIR was inserted before NOGE, so the order seen here is the view's own, not that of
    // insertion.
    EXPECT_EQ(scores[0].mid(0, 3), (QStringList{u"NOGE"_s, u"Ugao papka"_s, u"5"_s}));
    EXPECT_EQ(scores[1].mid(0, 3), (QStringList{u"OKVIR"_s, u"Visina krsta"_s, u"7"_s}));
    // Zero totals blank; the evaluator's name whole.
    const QList<QStringList> totals = view(u"LO_ukupneOcene"_s);
    // One row only, and the test stops otherwise, because totals[0] is read next.
    ASSERT_EQ(totals.size(), 1);
    EXPECT_EQ(totals[0].value(1), u"Jovanović"_s);
    EXPECT_EQ(totals[0].value(2), u"81"_s);
    EXPECT_EQ(totals[0].value(3), QString());
    EXPECT_EQ(totals[0].value(7), QString());
    // Evaluated, but no defect rows filed: an empty list.
    EXPECT_TRUE(view(u"LO_greske"_s).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Engines, RequestListsTest, KRAVE_ENGINES);

} // namespace
