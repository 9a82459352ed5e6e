// The animal's record card and the breeders review's parameters: the check's
// finding and date as printed, the organisation's line, the whole card
// against its checked-in rendering, the dialog keeping
// what was typed on Cancel and clearing its heifers box on every opening.

#include "lactationstestsupport.h"

#include "krave/lactations/recordcard.h"
#include "krave/lactations/reviewparameters.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/data/tableaccess.h"
#include "platform/core/daynumber.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/ui/inimanager.h"
#include "reportgolden.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace {

using namespace krave;
using lactationstest::LactationsTest;

// Adds nothing to the shared fixture. The separate type gives these tests a suite name of their
// own, which the parameterised tests below and the instantiation must both use.
class CardsTest : public LactationsTest {};

// Each TEST_P of this suite runs once for every engine in KRAVE_ENGINES, so what they expect has
// to hold on all of them.
INSTANTIATE_TEST_SUITE_P(Engines, CardsTest, KRAVE_ENGINES);

// A plain TEST, because both functions work on values alone: it needs no session and runs once,
// not once per engine.
TEST(RecordCardValues, FindingAndOrganisationLine)
{
    // Only the two signs have a printed word. An empty finding and an unknown one such as "?" both
    // print as nothing.
    const struct { const char *stored, *printed; } findings[] = {{"+", "poz"}, {"-", "neg"}, {"", ""}, {"?", ""}};
    for (const auto &f : findings)
        EXPECT_EQ(pregnancyFinding(QString::fromLatin1(f.stored)), QString::fromLatin1(f.printed)) << f.stored;
    // Trailing blanks are cut from a part, but an empty part still keeps its separators, hence the
    // ", , " between the town and the telephone.
    EXPECT_EQ(organisationLine({u"Firma  "_s, u"Šabac"_s, u""_s, u"015/123"_s}), u"Firma, Šabac, , 015/123"_s);
}

TEST_P(CardsTest, CardPrintsTheCalvingsWithTheirCheck)
{
    const qint32 calving = core::dayNumber(2023, 5, 10);
    cow(u"K1"_s, calving - 1000, 2);
    // The first calving has its check date stored. It falls 400 days before 10 May 2023, on 5
    // April 2022, and the check 200 days earlier, on 17 September 2021; these are the two dates of
    // the "neg" line expected below.
    herd.calving(u"K1"_s, calving - 400, 1, [&](Promene &p) {
        p.DATUM_K = calving - 600;
        p.NALAZ_K = u"-"_s;
        p.TBRT = u"T1"_s;
    });
    // Only the finding is stored here, no check date, so the card has to derive one from the
    // calving.
    herd.calving(u"K1"_s, calving, 2, [](Promene &p) { p.NALAZ_K = u"+"_s; });
    testDay(u"K1"_s, calving + 30, 2, 10, 10);   // not a calving: not on the card
    state->setSetting(u"NAZIVFIRME"_s, u"PS Čačak  "_s);
    state->setSetting(u"Mesto"_s, u"Čačak"_s);
    state->setSetting(u"Telefoni"_s, u"032/111"_s);   // no address: its place stays between the commas
    // The lambda is called on the spot to build the record handed to the card. Only the animal's
    // number and the owner's code are filled in; the calvings and the owner's name expected below
    // are not in it and must come from the database.
    auto print = recordCard(*session, [&] {
        GRLA g;
        g.IDG = u"K1"_s;
        g.SH_VLASNIKA = u"0001"_s;
        return g;
    }());
    report::TextRenderer text(report::TextRenderer::Options{.graphics = false});
    ASSERT_EQ(print->runTo(text), report::ReportOutcome::Completed);
    const QString t = text.text();
    EXPECT_TRUE(t.contains(u"| 17/09/21 | neg | 05/04/22 | T1"_s)) << qPrintable(t);
    // Counting 230 days back from 10 May 2023 gives 22 September 2022.
    EXPECT_TRUE(t.contains(u"| 22/09/22 | poz | 10/05/23"_s)) << qPrintable(t);   // no check date: 230 days before
    EXPECT_TRUE(t.contains(u"Vlasnik: | Ana"_s)) << qPrintable(t);
    // The checks above point at single lines when something breaks; this one holds the entire text
    // to the stored rendering, so a deliberate change of layout needs that file renewed too.
    report::testing::expectMatchesGolden(t, QStringLiteral(HERDBOOK_TEST_DATA "/recordcard.txt"));
}

// The owner's data cannot be read (the owners' table gone while open): the
// card of a cow with or without calvings fails, worded for the user, and never
// prints as if the owner had no data.
TEST_P(CardsTest, ACardWhoseOwnerCannotBeReadSaysSoAndPrintsNothing)
{
    cow(u"K1"_s, core::dayNumber(2020, 1, 1), 2);
    cow(u"K2"_s, core::dayNumber(2020, 1, 1), 3);
    // Only K1 gets a calving. K2 stays without one, so the loop below covers both kinds of card.
    herd.calving(u"K1"_s, core::dayNumber(2023, 5, 10), 1);
    ASSERT_TRUE(session->access<VLASNICI>().open());
    exec(u"DROP TABLE {VLASNICI}"_s);
    for (const char *id : {"K1", "K2"}) {
        SCOPED_TRACE(id);
        auto print = recordCard(*session, [&] {
            GRLA g;
            g.IDG = QString::fromLatin1(id);
            g.SH_VLASNIKA = u"0001"_s;
            return g;
        }());
        report::TextRenderer text(report::TextRenderer::Options{.graphics = false});
        EXPECT_EQ(print->runTo(text), report::ReportOutcome::Failed);
        EXPECT_EQ(print->controller().failure(), report::ReportFailure::Rows);
        EXPECT_TRUE(print->controller().errorWorded());
        const QString told = print->controller().errorString();
        // The adjacent literals join into one string before the suffix applies. The code 0001 in
        // the text is the one set in the record above.
        EXPECT_TRUE(told.startsWith(u"Podaci vlasnika grla (šifra 0001) nisu pročitani, pa proizvodni list nije "
                                    "prikazan, odštampan ni upisan u datoteku. Pokušajte ponovo; ako se greška ponovi, "
                                    "javite je podršci.\n"_s))
            << told.toStdString();
        // The wording for the user comes first and the technical detail follows on the last line,
        // which section(-1) picks out.
        EXPECT_TRUE(told.section(u'\n', -1).contains(u" # "_s)) << told.toStdString();
    }
    session->access<VLASNICI>().close();
}

TEST_P(CardsTest, ReviewParametersKeepWhatWasTypedAndClearTheHeifersBox)
{
    // Runs the dialog once: checks how it opens, types the same number and breed each time, sets
    // the box to `tick`, presses the named button and returns the dialog's response. The callback
    // returns false, touching nothing, for a widget that is not this dialog.
    auto fill = [&](const char *button, bool tick) {
        return lactationstest::callOpen(u"UnosBrojaGrla"_s, ui::RequestCode::None, forms, [&](QWidget *top) {
            auto *dialog = qobject_cast<QDialog *>(top);
            if (!dialog || dialog->objectName() != u"UnosBrojaGrla"_s)
                return false;
            // This matters on the second call: the first was accepted with the box ticked, and the
            // box must still open clear.
            EXPECT_FALSE(dialog->findChild<QCheckBox *>(u"JUNICE"_s)->isChecked());
            // The prompts, and the breed's hint once.
            QStringList shown;
            for (const QLabel *label : dialog->findChildren<QLabel *>())
                shown << label->text();
            for (const QLineEdit *entry : dialog->findChildren<QLineEdit *>())
                if (!entry->placeholderText().isEmpty())
                    shown << entry->placeholderText();
            // The comparison is ordered: the labels as the dialog holds them, then the non-empty
            // placeholders. A new label or hint, or a changed order, fails here.
            EXPECT_EQ(shown, (QStringList{u"DATUM IZVEŠTAJA:"_s, u"BROJ GRLA:"_s, u"RASA:"_s,
                                          u"za sve rase ostavite prazno"_s}));
            dialog->findChild<QLineEdit *>(u"BROJGRLA"_s)->setText(u"12"_s);
            dialog->findChild<QLineEdit *>(u"RASA"_s)->setText(u"SIM"_s);
            dialog->findChild<QCheckBox *>(u"JUNICE"_s)->setChecked(tick);
            dialog->findChild<QPushButton *>(QString::fromLatin1(button))->click();
            return true;
        });
    };
    EXPECT_EQ(fill("ok", true), ui::ResponseCode::Completed);
    EXPECT_TRUE(breedersReviewParameters().heifers);
    // Cancelled with 12 and SIM typed again and the box clear, so afterwards the number and breed
    // still stand while the heifers flag has gone from true to false.
    EXPECT_EQ(fill("cancel", false), ui::ResponseCode::Cancelled);
    EXPECT_EQ(breedersReviewParameters().minimumAnimals, 12);
    EXPECT_EQ(breedersReviewParameters().breed, u"SIM"_s);
    EXPECT_FALSE(breedersReviewParameters().heifers);
}

// A report date that does not read is refused at OK, naming its entry: the
// dialog stays open on it and the period keeps its end; Cancel then leaves
// with the date as it was.
TEST_P(CardsTest, ReviewParametersRefuseADateThatDoesNotRead)
{
    ui::Period period = state->period();
    period.to = core::dayNumber(2024, 6, 30);
    state->setPeriod(period);
    bool stayed = false;
    EXPECT_EQ(lactationstest::callOpen(u"UnosBrojaGrla"_s, ui::RequestCode::None, forms, [&](QWidget *top) {
                  auto *dialog = qobject_cast<QDialog *>(top);
                  if (!dialog || dialog->objectName() != u"UnosBrojaGrla"_s)
                      return false;
                  // February 2025 has 28 days, so this has the shape of a date but names none.
                  dialog->findChild<QLineEdit *>(u"DODATUMA"_s)->setText(u"31.02.25"_s);
                  dialog->findChild<QPushButton *>(u"ok"_s)->click();
                  // Read between the two clicks: a dialog closed by OK would already be hidden
                  // here. The Cancel that follows ends the call and gives the response expected
                  // below.
                  stayed = dialog->isVisible();
                  dialog->findChild<QPushButton *>(u"cancel"_s)->click();
                  return true;
              }),
              ui::ResponseCode::Cancelled);
    EXPECT_TRUE(stayed);
    // Stops the test if no message was shown, since last() may not be called on an empty list.
    ASSERT_FALSE(texts().isEmpty());
    EXPECT_TRUE(texts().last().contains(u"DATUM IZVEŠTAJA"_s)) << texts().last().toStdString();
    EXPECT_EQ(state->period().to, core::dayNumber(2024, 6, 30));
}

// The dialog opens where it was last left, at the size it was left with.
TEST_P(CardsTest, ReviewParametersOpenWhereTheyWereLeft)
{
    // Position 40, 50 and size 520 by 260.
    const QRect left(40, 50, 520, 260);
    EXPECT_EQ(lactationstest::callOpen(u"UnosBrojaGrla"_s, ui::RequestCode::None, forms, [&](QWidget *top) {
                  auto *dialog = qobject_cast<QDialog *>(top);
                  if (!dialog || dialog->objectName() != u"UnosBrojaGrla"_s)
                      return false;
                  dialog->resize(left.size());
                  dialog->move(left.topLeft());
                  // Leaves by Cancel, so the size has to be remembered even when the entries are
                  // not accepted.
                  dialog->findChild<QPushButton *>(u"cancel"_s)->click();
                  return true;
              }),
              ui::ResponseCode::Cancelled);
    ui::IniManager &ini = ui::IniManager::instance();
    // The size is kept under the dialog's object name, so renaming the dialog would lose it.
    EXPECT_EQ(ini.fetchInt(u"UnosBrojaGrla"_s, u"Width"_s), left.width());
    EXPECT_EQ(ini.fetchInt(u"UnosBrojaGrla"_s, u"Height"_s), left.height());
    QSize opened;
    EXPECT_EQ(lactationstest::callOpen(u"UnosBrojaGrla"_s, ui::RequestCode::None, forms, [&](QWidget *top) {
                  auto *dialog = qobject_cast<QDialog *>(top);
                  if (!dialog || dialog->objectName() != u"UnosBrojaGrla"_s)
                      return false;
                  // Taken before the click, while the dialog is still at hand and has the size it
                  // opened with.
                  opened = dialog->size();
                  dialog->findChild<QPushButton *>(u"ok"_s)->click();
                  return true;
              }),
              ui::ResponseCode::Completed);
    EXPECT_EQ(opened, left.size());
}

} // namespace
