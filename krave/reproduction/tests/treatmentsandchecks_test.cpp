// The treatment form with its code lists, the inseminators' code list, the
// insemination checks from calvings, and the windows the animal lists open
// by name.

#include "reproductiontestsupport.h"

#include "krave/reproduction/inseminations.h"
#include "krave/reproduction/treatments.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/LECENJE.h"
#include "krave_dict/tables/LECNAL.h"
#include "krave_dict/tables/OSEMIZV.h"
#include "krave_dict/tables/Osemen.h"
#include "krave_dict/tables/Promene.h"
#include "families/cattle/reproduction/inseminationchecks.h"
#include "platform/core/daynumber.h"
#include "platform/core/picture.h"
#include "platform/data/exec.h"
#include "platform/data/statement.h"
#include "platform/ui/appstate.h"
#include "platform/ui/form/codelist.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>

namespace {

using namespace krave;
using ui::RequestCode;
using ui::ResponseCode;

// Day zero of the test dates. Expected texts hold the distance from it, so an insemination on
// kCheckDay + 400 reads as 400.
const qint32 kCheckDay = core::dayNumber(2020, 5, 1);

// Adds a logged-in user and the animals T1 and T2 to the common fixture, and drives the treatment
// form through treat(). Because a new treatment belongs to the animal in the windows' buffers, a
// test calls current() before treat().
class TreatmentsAndChecksTest : public reproductiontest::ReproductionTest
{
protected:
    void prepare() override
    {
        // The base goes first: it inserts owner 0001, whom both animals name.
        ReproductionTest::prepare();
        state->setLogin({QStringLiteral("1"), QStringLiteral("Admin"), true, true, false});
        for (const char *id : {"T1", "T2"})
            herd.animal(QString::fromLatin1(id), QStringLiteral("0001"));
    }

    // Adds treatment `rb` of the current animal through the form; true when saved.
    bool treat(int rb, const QString &finding, const std::function<void(UpdateLECENJE &)> &more = {})
    {
        // Stays false when the form does not open and the function below is not run, so a window
        // that is missing counts as not saved.
        bool saved = false;
        run<UpdateLECENJE>(QStringLiteral("UpdateLECENJE"), RequestCode::Insert, [&](UpdateLECENJE &form) {
            ui::FormField *f = form.field(LECENJE::F::RB);
            f->typeText(QString::number(rb));
            f->accept();
            // The finding is set as free text and not picked from the list, which lets a test
            // enter one the code list does not hold.
            form.findingBox()->setEditText(finding);
            // Runs when the entries are filled in and OK is not yet pressed, the moment at which a
            // test can look at the form or disturb the database under it.
            if (more)
                more(form);
            saved = form.pressOk();
        });
        return saved;
    }

    // Every insemination as "IDG BIK_OS day NALAZ IMELICA", in key order.
    QStringList inseminations()
    {
        // A row for T1 and bull B1 on the check day, with finding "+" and mark "#", reads "T1 B1 0
        // + #". Empty columns keep their separating space, so a row with neither finding nor mark
        // ends in two spaces. The comparisons below count on those spaces.
        QStringList out;
        data::Statement st(*session, QStringLiteral("SELECT IDG, BIK_OS, DATUM_O, NALAZ, IMELICA FROM {Osemen} ORDER BY IDG, DATUM_O"));
        EXPECT_TRUE(st.exec());
        while (st.next())
            out << QStringLiteral("%1 %2 %3 %4 %5").arg(st.value(0).toString(), st.value(1).toString(),
                                                         QString::number(st.value(2).toInt() - kCheckDay),
                                                         st.value(3).toString(), st.value(4).toString());
        return out;
    }
};

INSTANTIATE_TEST_SUITE_P(Engines, TreatmentsAndChecksTest, REPRODUCTION_ENGINES);

// A finding not yet in LECNAL is added after the question and offered
// afterwards; declined, the form stays open and nothing is added.
TEST_P(TreatmentsAndChecksTest, NewFindingJoinsItsCodeListAfterTheQuestion)
{
    current(QStringLiteral("T1"));
    // Answer 2 declines the question about the new finding and answer 1 accepts it. The same entry
    // is tried both ways.
    freshMessages(2);
    EXPECT_FALSE(treat(1, QStringLiteral("Mastitis")));
    EXPECT_EQ(countRows(QStringLiteral("LECNAL")), 0);
    EXPECT_EQ(countRows(QStringLiteral("LECENJE")), 0);
    freshMessages(1);
    EXPECT_TRUE(treat(1, QStringLiteral("Mastitis")));
    ASSERT_FALSE(messages->messages().isEmpty());
    EXPECT_EQ(messages->messages().first().caption, QStringLiteral("Add New Record"));
    EXPECT_EQ(countRows(QStringLiteral("LECNAL"), QStringLiteral("NALAZ = 'Mastitis'")), 1);
    EXPECT_EQ(countRows(QStringLiteral("LECENJE"), QStringLiteral("IDG = 'T1' AND NALAZ = 'Mastitis'")), 1);
    // The next treatment finds it in the list and asks nothing.
    freshMessages(2);
    // The recorder is set to decline here. Were the question asked again, the form would stay
    // unsaved and the message list would not be empty, so both checks catch it.
    EXPECT_TRUE(treat(2, QStringLiteral("Mastitis"), [](UpdateLECENJE &form) {
        EXPECT_GE(form.findingBox()->findText(QStringLiteral("Mastitis")), 0);
    }));
    EXPECT_TRUE(messages->messages().isEmpty());
    EXPECT_EQ(countRows(QStringLiteral("LECNAL")), 1);
}

// A code list that cannot be read says nothing of the typed finding: it is
// not offered for adding, the user is told with the engine's words, and
// nothing is saved while the form keeps what was typed.
TEST_P(TreatmentsAndChecksTest, UnreadCodeListIsToldNotTakenForAMissingFinding)
{
    current(QStringLiteral("T1"));
    freshMessages(1);
    // Checked after the form has closed. Without it the test could pass for another reason, with
    // the rename refused and the list still readable.
    bool renamed = false;
    EXPECT_FALSE(treat(1, QStringLiteral("Mastitis"), [&](UpdateLECENJE &) {
        // The column disappears after the form has opened and the finding is typed, so it is the
        // check made on OK that meets the unreadable list, not the opening of the form.
        renamed = bool(data::exec(*windows, QStringLiteral("ALTER TABLE {LECNAL} RENAME COLUMN NALAZ TO NEDOSTUPNA")));
    }));
    ASSERT_TRUE(renamed);
    // The column gets its name back before the assertions on the messages, any of which may end
    // the test early.
    ASSERT_TRUE(data::exec(*windows, QStringLiteral("ALTER TABLE {LECNAL} RENAME COLUMN NEDOSTUPNA TO NALAZ")));
    ASSERT_FALSE(messages->messages().isEmpty());
    for (const auto &m : messages->messages())
        EXPECT_NE(m.caption, QStringLiteral("Add New Record"));
    // The first line is the form's own sentence and the engine's words follow it, hence at least
    // two lines.
    const QStringList told = messages->messages().first().text.split(QLatin1Char('\n'));
    ASSERT_GE(told.size(), 2);
    EXPECT_EQ(told[0], QStringLiteral("Polje NALAZ nije provereno u šifarniku: šifarnik nije pročitan. Proverite vezu "
                                      "sa bazom i pokušajte ponovo."));
    EXPECT_EQ(countRows(QStringLiteral("LECENJE")), 0);
    EXPECT_EQ(countRows(QStringLiteral("LECNAL")), 0);
}

// One serial number once per animal; another animal may use it.
TEST_P(TreatmentsAndChecksTest, DuplicateSerialNumberIsRefused)
{
    current(QStringLiteral("T1"));
    EXPECT_TRUE(treat(1, QString()));
    EXPECT_FALSE(treat(1, QString()));
    // Only the current animal changes; the number 1 refused a moment ago for T1 is accepted for
    // T2, which makes two rows in the end.
    current(QStringLiteral("T2"));
    EXPECT_TRUE(treat(1, QString()));
    EXPECT_EQ(countRows(QStringLiteral("LECENJE")), 2);
}

// The inseminators' names are unique whatever their case.
TEST_P(TreatmentsAndChecksTest, InseminatorNamesAreUniqueInAnyCase)
{
    // The name contains Č and č, so folding only the ASCII letters would not find the two
    // spellings equal.
    datatest::insertRow<OSEMIZV>(*session, [](OSEMIZV &r) { r.OSEMENITELJ = QStringLiteral("Centar Čačak"); });
    // Starts as true, unlike in treat(), because a refusal is expected: if the window did not
    // open, the check below would fail.
    bool saved = true;
    run<ui::FormWindow>(QStringLiteral("UpdateOSEMIZV"), RequestCode::Insert, [&](ui::FormWindow &form) {
        ui::FormField *f = form.field(OSEMIZV::F::OSEMENITELJ);
        f->typeText(QStringLiteral("CENTAR ČAČAK"));
        f->accept();
        saved = form.pressOk();
    });
    EXPECT_FALSE(saved);
    EXPECT_EQ(countRows(QStringLiteral("OSEMIZV")), 1);
}

// The calvings name their inseminations: missing ones are added with "+" and
// "#" (once per cow, bull and date), empty findings of named ones marked "+",
// findings already there left alone; a second run changes nothing.
TEST_P(TreatmentsAndChecksTest, InseminationChecksFromCalvings)
{
    // This calving and the next name the same cow, bull and insemination day, so one row, "T1 B1 0
    // + #", must come of the two.
    herd.calving(QStringLiteral("T1"), kCheckDay + 280, 1, [](Promene &p) {
        p.DAT_OS = kCheckDay;
        p.BIK_OS = QStringLiteral("B1");
    });
    herd.calving(QStringLiteral("T1"), kCheckDay + 281, 1, [](Promene &p) {   // the same insemination twice
        p.DAT_OS = kCheckDay;
        p.BIK_OS = QStringLiteral("B1");
    });
    herd.event(QStringLiteral("T1"), [](Promene &p) {                    // no calving date: marks, never adds
        p.DAT_OS = kCheckDay + 400;
        p.DATUM_T = 1;
        p.BIK_OS = QStringLiteral("B2");
    });
    // No insemination of T2 by B2 on day 10 exists, and none may appear: with DATUM_T at 0 the
    // event has no calving to justify adding one. The expected list therefore has no such row.
    herd.event(QStringLiteral("T2"), [](Promene &p) {
        p.DAT_OS = kCheckDay + 10;
        p.DATUM_T = 0;
        p.BIK_OS = QStringLiteral("B2");
    });
    herd.calving(QStringLiteral("T2"), kCheckDay + 300, 1, [](Promene &p) {
        p.DAT_OS = kCheckDay + 20;
        p.BIK_OS = QStringLiteral("B3");
    });
    // This row has no finding yet and is named by the T1 event of day 400, so it is the one that
    // markPositiveChecks() has to fill.
    herd.insemination(QStringLiteral("T1"), kCheckDay + 400, [](Osemen &o) { o.BIK_OS = QStringLiteral("B2"); });
    herd.insemination(QStringLiteral("T2"), kCheckDay + 20, [](Osemen &o) {
        o.BIK_OS = QStringLiteral("B3");
        // A finding already entered, which the calving of T2 on day 300 must not turn into "+".
        o.NALAZ = QStringLiteral("-");
    });
    // Adding comes before marking. The added row already carries its "+", so the marking that
    // follows counts one row, B2's, and not two.
    const cattle::InseminationCheckCount added = cattle::addMissingInseminations(*session, krave::reproductionProfile());
    ASSERT_TRUE(added.result) << added.result.text().toStdString();
    EXPECT_EQ(added.rows, 1);
    const cattle::InseminationCheckCount marked = cattle::markPositiveChecks(*session, krave::reproductionProfile());
    ASSERT_TRUE(marked.result) << marked.result.text().toStdString();
    EXPECT_EQ(marked.rows, 1);
    // Sorted by animal and then by day: 0 and 400 for T1, 20 for T2. The trailing space in the
    // last two is the empty IMELICA; only the added row has "#".
    const QStringList expected = {QStringLiteral("T1 B1 0 + #"), QStringLiteral("T1 B2 400 + "),
                                  QStringLiteral("T2 B3 20 - ")};
    EXPECT_EQ(inseminations(), expected);
    EXPECT_EQ(cattle::addMissingInseminations(*session, krave::reproductionProfile()).rows, 0);
    EXPECT_EQ(cattle::markPositiveChecks(*session, krave::reproductionProfile()).rows, 0);
    EXPECT_EQ(inseminations(), expected);

    // From the menu: both questions answered "Da", no message when it went well.
    herd.calving(QStringLiteral("T2"), kCheckDay + 700, 2, [](Promene &p) {
        p.DAT_OS = kCheckDay + 420;
        p.BIK_OS = QStringLiteral("B4");
    });
    freshMessages(1);
    ui::ProcedureCall caller;
    caller.name = QStringLiteral("Test");
    caller.session = windows;
    EXPECT_EQ(ui::ProcedureRegistry::program().call(QStringLiteral("UpisKontrolaOsemenjavanja"), RequestCode::None,
                                                    caller, nullptr),
              ResponseCode::Completed);
    // Comparing the whole list also shows that no third message came after the two questions.
    EXPECT_EQ(messageTexts(), (QStringList{QStringLiteral("Upis pozitivnih kontrola osemenjavanja na osnovu telenja?"),
                                           QStringLiteral("Dodaj osemenjavanja ako nisu uneta, a postoji telenje?")}));
    EXPECT_TRUE(inseminations().contains(QStringLiteral("T2 B4 420 + #")));

    // A step the database refuses says what it left undone and what to do,
    // then the driver's code, the step's mark and its text; the next step runs.
    herd.calving(QStringLiteral("T1"), kCheckDay + 900, 3, [](Promene &p) {
        p.DAT_OS = kCheckDay + 610;
        p.BIK_OS = QStringLiteral("B5");
    });
    herd.insemination(QStringLiteral("T2"), kCheckDay + 650, [](Osemen &o) { o.BIK_OS = QStringLiteral("B6"); });
    herd.calving(QStringLiteral("T2"), kCheckDay + 930, 3, [](Promene &p) {
        p.DAT_OS = kCheckDay + 650;
        p.BIK_OS = QStringLiteral("B6");
    });
    const QStringList before = inseminations();
    // The two spaces at the end stand for the empty finding and the empty mark. This makes sure
    // that the marking still has a row to change when its UPDATE is refused.
    ASSERT_TRUE(before.contains(QStringLiteral("T2 B6 650  ")));
    // Adding goes through INSERT and marking through UPDATE, so refusing both on Osemen makes each
    // step fail by itself. The text "forced" is looked for in the messages later.
    refuseStatements(QStringLiteral("Osemen"), QStringLiteral("INSERT"), {}, QStringLiteral("forced"));
    refuseStatements(QStringLiteral("Osemen"), QStringLiteral("UPDATE"), {}, QStringLiteral("forced"));
    // The first question, on marking, is answered 1 in both rounds; addAnswer goes to the second,
    // on adding. With 1 both steps run and fail, with 2 only the marking does.
    for (const int addAnswer : {1, 2}) {
        freshMessages(1);
        // One answer for each question. When they are used up the responder returns 1, which
        // closes the failure messages.
        QList<int> answers{1, addAnswer};
        QStringList texts;
        ui::MessageBox::setResponder([&answers, &texts](const ui::MessageRequest &m) {
            texts << m.text;
            return answers.isEmpty() ? 1 : answers.takeFirst();
        });
        EXPECT_EQ(ui::ProcedureRegistry::program().call(QStringLiteral("UpisKontrolaOsemenjavanja"), RequestCode::None,
                                                        caller, nullptr),
                  ResponseCode::Completed);
        // The responder refers to `answers` and `texts`, which end with this round of the loop, so
        // it is taken away before then.
        ui::MessageBox::setResponder({});
        // The marking's failure has a different mark depending on the round: "#A1" when the adding
        // was asked for too, "#B" when the marking runs alone. `failures` holds the indexes into
        // this table in the order the messages are expected.
        const struct { const char16_t *undone; const char *mark; } told[] = {
            {cattle::kInseminationsNotAdded, "#A "}, {cattle::kChecksNotMarked, addAnswer == 1 ? "#A1 " : "#B "}};
        const QList<int> failures = addAnswer == 1 ? QList<int>{0, 1} : QList<int>{1};
        // Two questions plus the failures: 4 texts when both steps run, 3 when only the marking
        // does.
        ASSERT_EQ(texts.size(), 2 + failures.size()) << texts.join(u'|').toStdString();
        for (int i = 0; i < failures.size(); ++i) {
            const QStringList lines = texts.at(2 + i).split(u'\n');
            ASSERT_GE(lines.size(), 2) << texts.at(2 + i).toStdString();
            EXPECT_EQ(lines.at(0), QString::fromUtf16(told[failures[i]].undone));
            // The second line starts with the driver's numeric code, and contains the step's mark
            // and the text given to refuseStatements().
            EXPECT_TRUE(lines.at(1).front().isDigit() && lines.at(1).contains(QLatin1String(told[failures[i]].mark).trimmed())
                        && lines.at(1).contains(u"forced"))
                << lines.at(1).toStdString();
        }
        // Neither round may leave a trace, so the second one starts from the same rows as the
        // first.
        EXPECT_EQ(inseminations(), before);
    }
}

// The animal list's buttons open the inseminations and treatments of the
// highlighted animal: its rows only, a new row its own, prints off while empty.
TEST_P(TreatmentsAndChecksTest, AnimalListsOpenTheAnimalsRows)
{
    // T2 gets a row of its own so that a list which forgot to limit itself to the current animal
    // would show two rows instead of one.
    herd.insemination(QStringLiteral("T1"), kCheckDay, [](Osemen &o) { o.BIK_OS = QStringLiteral("B1"); });
    herd.insemination(QStringLiteral("T2"), kCheckDay, [](Osemen &o) { o.BIK_OS = QStringLiteral("B1"); });
    current(QStringLiteral("T1"));
    // Each names the animal above its rows.
    const auto shownAnimal = [](ui::ListWindow &list) {
        // The label is found by its object name. If there is none, the empty text fails the
        // comparison with "T1" instead of a null pointer being read.
        const QLabel *id = list.widget()->findChild<QLabel *>(QStringLiteral("IDG"));
        return id ? id->text().trimmed() : QString();
    };
    run<ui::ListWindow>(QStringLiteral("BrowseOsemen"), RequestCode::None, [&](ui::ListWindow &list) {
        EXPECT_EQ(list.list()->rowCount(), 1);
        EXPECT_TRUE(list.button(QStringLiteral("print"))->isEnabled());
        EXPECT_EQ(shownAnimal(list), QStringLiteral("T1"));
    });
    run<ui::ListWindow>(QStringLiteral("BrowseLecenje"), RequestCode::None, [&](ui::ListWindow &list) {
        EXPECT_EQ(list.list()->rowCount(), 0);
        EXPECT_FALSE(list.button(QStringLiteral("print"))->isEnabled());
        EXPECT_EQ(shownAnimal(list), QStringLiteral("T1"));
    });
    // The locators work within the animal: on the insemination date, on the serial number.
    herd.insemination(QStringLiteral("T1"), kCheckDay + 40, [](Osemen &o) { o.BIK_OS = QStringLiteral("B1"); });
    // T1 now has inseminations on days 0, 40 and 80, with gaps into which a searched date can
    // fall.
    herd.insemination(QStringLiteral("T1"), kCheckDay + 80, [](Osemen &o) { o.BIK_OS = QStringLiteral("B1"); });
    for (int rb : {1, 5, 9})
        datatest::insertRow<LECENJE>(*session, [rb](LECENJE &l) {
            l.IDG = QStringLiteral("T1");
            l.RB = quint16(rb);
            l.DATUM = kCheckDay + rb;
        });
    run<ui::ListWindow>(QStringLiteral("BrowseOsemen"), RequestCode::None, [](ui::ListWindow &list) {
        ui::RecordListView &rows = *list.list();
        ASSERT_EQ(rows.rowCount(), 3);
        const core::Picture date = core::Picture::parse(QStringLiteral("@D5"));
        // Day 14 has no row. The locator goes to the first one that follows it, day 40, and not to
        // the nearest, which would be day 0.
        EXPECT_TRUE(rows.locate(date.format(kCheckDay + 14).trimmed()));
        ASSERT_TRUE(rows.current());
        EXPECT_EQ(rows.current()->texts.value(2), date.format(kCheckDay + 40).trimmed());
    });
    run<ui::ListWindow>(QStringLiteral("BrowseLecenje"), RequestCode::None, [](ui::ListWindow &list) {
        ui::RecordListView &rows = *list.list();
        ASSERT_EQ(rows.rowCount(), 3);
        // The same rule on numbers: among 1, 5 and 9, looking for 4 stops at 5.
        EXPECT_TRUE(rows.locate(QStringLiteral("4")));
        ASSERT_TRUE(rows.current());
        EXPECT_EQ(rows.current()->texts.value(0).trimmed(), QStringLiteral("5"));
    });
    // The kinship-check window answers the button pressed.
    EXPECT_EQ(run<ui::WindowController>(QStringLiteral("ProveraSrodstvaGOO"), RequestCode::None,
                                        [](ui::WindowController &w) {
                                            w.widget()->findChild<QPushButton *>(QStringLiteral("ok"))->click();
                                        }),
              ResponseCode::Completed);
}

} // namespace

namespace {

// The card chooser starts the card its two choices name, on its caller's session.
TEST_P(TreatmentsAndChecksTest, CardChooserStartsTheChosenCard)
{
    QStringList started;
    ui::ProcedureRegistry &program = ui::ProcedureRegistry::program();
    for (const char *name : {"BlankoKartonO", "BlankoKartonOV", "KartonOsemen", "KartonOsemenV", "KartonOsemenT", "KartonOsemenTV"}) {
        const QString n = QString::fromLatin1(name);
        // The name is freed first, so that the function added next, which only notes that it was
        // started, answers for the card.
        program.remove(n);
        program.add(n, ui::ProcedureKind::Report, ui::SessionUse::CallersSession, [&started, n, this](const ui::ProcedureCall &c) {
            EXPECT_EQ(c.session, windows);
            started << n;
            return ResponseCode::Completed;
        });
    }
    // A null choice is left as the window opens it. The rows thus also test the defaults: KOLIKO2
    // alone gives BlankoKartonOV, the V form of the card started when nothing is clicked.
    const struct { const char *how, *which, *card; } cases[] = {
        {nullptr, nullptr, "BlankoKartonO"},   {"KOLIKO2", nullptr, "BlankoKartonOV"},
        {nullptr, "KOJIKARTONO2", "KartonOsemen"}, {"KOLIKO2", "KOJIKARTONO2", "KartonOsemenV"},
        {"KOLIKO1", "KOJIKARTONO3", "KartonOsemenT"}, {"KOLIKO2", "KOJIKARTONO3", "KartonOsemenTV"},
    };
    for (const auto &c : cases) {
        started.clear();
        EXPECT_EQ(run<ui::WindowController>(QStringLiteral("IzaberiKartonO"), RequestCode::None,
                                            [&](ui::WindowController &w) {
                                                for (const char *choice : {c.how, c.which})
                                                    if (choice)
                                                        w.widget()->findChild<QAbstractButton *>(QString::fromLatin1(choice))->click();
                                                w.widget()->findChild<QPushButton *>(QStringLiteral("ok"))->click();
                                            }),
                  ResponseCode::Completed);
        // The whole list is compared, so starting a second card or none at all fails as well.
        EXPECT_EQ(started, QStringList{QString::fromLatin1(c.card)});
    }
}

} // namespace
