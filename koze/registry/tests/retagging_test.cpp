// A goat's tattoo and identifier changes on every engine, written with the
// other small-ruminant program's (families/flock/tests/registry/flockretaggingcases.h):
// the identifier moves in every reference of the catalogue but a numbered kid
// row and the log gets one row with the login; a short new identifier beeps
// and is taken; a failure at any statement, an identifier another goat holds
// included, leaves every table as it was and names the statement; the repeat
// of a logged change keeps a numbered kid's own identifier and changes
// nothing the second time; the tattoo follows a doe and a buck into their
// owner's kiddings and production only, and a failure undoes it; and the
// log's print.

#include "goatrows.h"

#include "koze/registry/retagging.h"
#include "families/flock/registry/flockretagging.h"
#include "families/flock/registry/retaglog.h"
#include "koze/registry/goatprofile.h"

#include "koze/dictionary/kozetables.h"

#include "families/flock/tests/registry/flockretaggingcases.h"

#include "platform/core/clock.h"
#include "platform/data/exec.h"
#include "platform/ui/list/listsortheader.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/ui/messagebox.h"
#include "progresswindows.h"
#include "reportgolden.h"

#include <QtCore/QRegularExpression>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QLineEdit>

using namespace Qt::StringLiterals;
using ui::RequestCode;

namespace {

using namespace koze;
using flockregistrytest::kNew;
using flockregistrytest::kOld;

struct RetaggingTraits : koze_registry_test::RegistryTraits
{
    static const common::AnimalProfile &idProfile() { return goatIdProfile(); }
    static const flock::FlockProfile &profile() { return goatProfile(); }
    // The catalogue's columns, the goat's own row among them.
    static QList<flockregistrytest::ReferenceColumn> referenceColumns() { return flockregistrytest::renamedColumns(goatIdProfile()); }
};

FLOCK_RETAGGING_SUITE(KozeRetagging, RetaggingTraits);

TEST_P(KozeRetagging, IdChangeMovesEveryReferenceButANumberedKidAndLogsOneRow)
{
    addFamily();
    const QStringList before = references(kOld);
    ASSERT_EQ(total(before), 28);
    ui::AppState::instance().setLoginName(u"operater"_s);
    EXPECT_TRUE(change(u"MenjajID"_s, kOld, {kNew}));
    EXPECT_EQ(shownMessages(), QStringList{u"Promeni ID broj "_s + kOld + u" u "_s + kNew});
    // The numbered register keeps the kid's own identifier; the production rows follow the goat.
    EXPECT_EQ(references(kOld), QStringList(before).replaceInStrings(QRegularExpression(u"=\\d+$"_s), u"=0"_s)
                                    .replaceInStrings(u"PJAG.ACS=0"_s, u"PJAG.ACS=1"_s));
    EXPECT_EQ(total(references(kNew)), 27);
    EXPECT_EQ(datatest::countRows<PJAG>(*session, {PJAG::Field::ACS, PJAG::Field::BROJ_REGISTRA}, {kOld, 7}), 1);
    EXPECT_EQ(datatest::countRows<OPROIZ>(*session, {OPROIZ::Field::ACS}, {kOld}), 0);
    EXPECT_EQ(datatest::countRows<OPROIZ>(*session, {OPROIZ::Field::ACS, OPROIZ::Field::GODINA}, {kNew, 2024}), 1);
    EXPECT_EQ(logRows(), 1);
    EXPECT_EQ(data::scalar(*session, u"SELECT NOVI_ID || '/' || KORISNIK || '/' || SH_VLASNIKA FROM {REMARK}"_s).toString(),
              kNew + u"/operater/0001"_s);
}

TEST_P(KozeRetagging, ShortNewIdBeepsAndIsTaken)
{
    addAnimal(kOld, u"E1"_s, u"0001"_s, u"Ž"_s);
    const int beeps = ui::MessageBox::beepCount();
    EXPECT_TRUE(change(u"MenjajID"_s, kOld, {kNew.left(11)}));
    EXPECT_GT(ui::MessageBox::beepCount(), beeps);
    EXPECT_EQ(datatest::countRows<Ovce>(*session, {Ovce::Field::ACS}, {kNew.left(11)}), 1);
    // Blank: refused, nothing written.
    EXPECT_TRUE(change(u"MenjajID"_s, kNew.left(11), {u"  "_s}));
    EXPECT_EQ(shownMessages().last(), u"Ne mogu se remarkirati neobelezena grla!"_s);
    EXPECT_EQ(logRows(), 1);
}

// The window reads from the top: the old ID, the new one, "&OK" and "&Cancel",
// then the old ID's copy with its hint "Ctrl+C"; Tab walks in that order.
TEST_P(KozeRetagging, IdWindowEndsWithTheCopyOfTheOldId)
{
    addAnimal(kOld, u"E1"_s, u"0001"_s, u"Ž"_s);
    ASSERT_TRUE(windows->access<Ovce>().open());
    windows->record<Ovce>().ACS = kOld;
    ASSERT_TRUE(windows->access<Ovce>().fetch(Ovce::Key::PO_ACS));
    callWindow<ui::WindowController>(u"MenjajID"_s, RequestCode::None, [&](ui::WindowController &w) {
        QWidget *window = w.window();
        auto *newId = window->findChild<QLineEdit *>(u"new"_s);
        auto *ok = window->findChild<QPushButton *>(u"ok"_s);
        auto *cancel = window->findChild<QPushButton *>(u"cancel"_s);
        auto *copy = window->findChild<QLineEdit *>(u"copy"_s);
        ASSERT_TRUE(newId && ok && cancel && copy);
        EXPECT_EQ(copy->text(), kOld);
        EXPECT_EQ(copy->toolTip(), u"Ctrl+C"_s);
        EXPECT_GT(copy->mapTo(window, QPoint()).y(), ok->mapTo(window, QPoint()).y() + ok->height() / 2);
        QStringList chain;
        for (QWidget *f = newId; chain.size() < 4; f = f->nextInFocusChain())
            if (f == newId || f == ok || f == cancel || f == copy)
                chain << f->objectName();
        EXPECT_EQ(chain, (QStringList{u"new"_s, u"ok"_s, u"cancel"_s, u"copy"_s}));
        window->close();
    });
}

// The goat's own identifier typed again changes no reference and is logged
// with the same old and new identifier.
TEST_P(KozeRetagging, TheSameIdAgainChangesNothingAndIsLogged)
{
    addFamily();
    const QStringList before = references(kOld);
    EXPECT_TRUE(change(u"MenjajID"_s, kOld, {kOld}));
    EXPECT_EQ(shownMessages(), QStringList{u"Promeni ID broj "_s + kOld + u" u "_s + kOld});
    EXPECT_EQ(references(kOld), before);
    EXPECT_EQ(data::scalar(*session, u"SELECT STARI_ID || '/' || NOVI_ID FROM {REMARK}"_s).toString(), kOld + u"/"_s + kOld);
}

TEST_P(KozeRetagging, IdHeldByAnotherGoatFailsAtItsOwnRow)
{
    addFamily();
    const QStringList before = references(kOld);
    addAnimal(kNew, u"E9"_s, u"0002"_s, u"Ž"_s);
    EXPECT_TRUE(change(u"MenjajID"_s, kOld, {kNew}));
    ASSERT_FALSE(shownMessages().isEmpty());
    EXPECT_TRUE(shownMessages().last().startsWith(u"Transaction Error - "_s)) << shownMessages().last().toStdString();
    EXPECT_TRUE(shownMessages().last().contains(u" #24 "_s)) << shownMessages().last().toStdString();
    // What went wrong and what to do, before the engine's words.
    EXPECT_TRUE(shownMessages().last().startsWith(u"Transaction Error - ID broj nije promenjen: nijedan zapis nije "
                                                  "izmenjen, jer ID broj „"_s
                                                  + kNew + u"“ već ima drugo grlo. Upišite drugi ID broj.\n"_s))
        << shownMessages().last().toStdString();
    EXPECT_EQ(references(kOld), before);
    EXPECT_EQ(logRows(), 0);
}

TEST_P(KozeRetagging, FailedStatementLeavesEveryTableAndNamesItsStep)
{
    addFamily();
    addBirth([](PJAG &p) { p.ACS = kOld; });   // an unnumbered kid row of hers, for step 101
    static constexpr flockregistrytest::FailingStep steps[] = {
        {"PJAG", "UPDATE", 1},      {"PJAG", "UPDATE OF ACS", 101}, {"Ovce", "UPDATE", 3},
        {"KZAPO_NS", "UPDATE", 20}, {"KPROIZ", "UPDATE", 23},       {"KMLEKO", "UPDATE", 24},
        {"UPARENO", "UPDATE", 25},  {"OPROIZ", "UPDATE", 26},       {"REMARK", "INSERT", 23},
    };
    failedStatementLeavesEveryTableAndNamesItsStep(steps);
}

TEST_P(KozeRetagging, LogListCentresTheDayAndTime)
{
    logListCentresTheDayAndTime();
}

// A click on a column header orders the log by that column.
TEST_P(KozeRetagging, LogListOrdersByTheClickedHeader)
{
    addFamily();
    for (const auto &[from, to] : {std::pair{kOld, u"RS5000000005"_s}, std::pair{u"RS2000000002"_s, u"RS3000000003"_s}})
        ASSERT_TRUE(data::exec(*session, u"INSERT INTO {REMARK} (STARI_ID, NOVI_ID, DATUM, VREME) VALUES ('%1', '%2', 80000, 1)"_s
                                             .arg(from, to)));
    callWindow<ui::ListWindow>(u"BrowseRemark"_s, RequestCode::None, [&](ui::ListWindow &w) {
        ASSERT_TRUE(w.sortHeader());
        const auto column = [&](int c) {
            QStringList out;
            for (int i = 0; i < w.list()->rowCount(); ++i)
                out << w.list()->row(i)->texts.value(c).trimmed();
            return out;
        };
        w.list()->setOrder(0);
        EXPECT_EQ(column(0), (QStringList{kOld, u"RS2000000002"_s}));
        w.sortHeader()->columnClicked(1, Qt::NoModifier);   // by the new ID
        w.list()->first();
        EXPECT_EQ(column(1), (QStringList{u"RS3000000003"_s, u"RS5000000005"_s}));
    });
}

TEST_P(KozeRetagging, AnEmptyLogsRepeatAsksNothing)
{
    anEmptyLogsRepeatAsksNothing();
}

TEST_P(KozeRetagging, RepeatKeepsANumberedKidsOwnIdAndRunsTwiceToNoEffect)
{
    // Both numbered kid rows keep the old identifier.
    repeatKeepsTheNumberedBirthsOwnIdAndRunsTwiceToNoEffect(2);
}

TEST_P(KozeRetagging, ARepeatFailingOnItsThirdStatementTakesTheFirstTwoBack)
{
    aRepeatFailingOnItsThirdStatementTakesTheFirstTwoBack();
}

FLOCK_TATTOO_CHANGE_TESTS(KozeTattooChange, RetaggingTraits);

TEST_P(KozeTattooChange, DoeAndBuckFollowedIntoTheirOwnersKiddingsOnly)
{
    // The buck's tattoo is followed into his owner's kiddings, not into other goats' pedigrees.
    femaleAndMaleFollowedUnderTheirOwnerOnly([&] {
        EXPECT_EQ(births(), u"101/ 100/ /201 /200"_s);
        EXPECT_EQ(pedigree(u"RS0000000301"_s), u"100/100/200/200/200/200/200"_s);
    });
}

// The owner's kidding and production rows of the old tattoo follow the goat
// when they carry her ID or none; a row under another goat's ID stays hers,
// and another owner's rows stay as they are.
TEST_P(KozeTattooChange, RowsOfTheOldTattooFollowTheGoatUnlessAnotherGoatsIdNamesThem)
{
    struct Case
    {
        const char *kid;   // the kidding row's own ID, or the production row's year
        const char *owner;
        const char *dam, *sire;   // the IDs the row names, or "" for none
        const char *expected;     // TETOVIR_M/TETOVIR_O after both changes
    };
    static constexpr Case kiddings[] = {
        {"RS9000000001", "0001", "", "", "101/201"},
        {"RS9000000002", "0001", "RS0000000100", "RS0000000200", "101/201"},
        {"RS9000000003", "0001", "RS0000000999", "RS0000000998", "100/200"},
        {"RS9000000004", "0002", "", "", "100/200"},
    };
    for (const Case &c : kiddings)
        addBirth([&](PJAG &p) {
            p.ACS = QString::fromLatin1(c.kid);
            p.SH_VLASNIKA = QString::fromLatin1(c.owner);
            p.TETOVIR_M = u"100"_s;
            p.TETOVIR_O = u"200"_s;
            p.IDM = QString::fromLatin1(c.dam);
            p.IDO = QString::fromLatin1(c.sire);
        });
    static constexpr Case production[] = {
        {"2020", "0001", "", "", "101"},
        {"2021", "0001", "RS0000000999", "", "100"},
        {"2022", "0002", "", "", "100"},
    };
    for (const Case &c : production)
        ASSERT_TRUE(datatest::insertRow<OPROIZ>(*session, [&](OPROIZ &p) {
            p.GODINA = static_cast<qint16>(QString::fromLatin1(c.kid).toInt());
            p.SH_VLASNIKA = QString::fromLatin1(c.owner);
            p.TETOVIR = u"100"_s;
            p.ACS = QString::fromLatin1(c.dam);
        }));

    const flock::TattooChangeResult doe = flock::changeTattoo(*session, goatProfile(), u"RS0000000100"_s, u"101"_s);
    ASSERT_TRUE(doe.result) << doe.result.text().toStdString();
    // Her kidding and production of the fixture, and the two of each with her ID or none.
    EXPECT_EQ(doe.rows, 5);
    const flock::TattooChangeResult buck = flock::changeTattoo(*session, goatProfile(), u"RS0000000200"_s, u"201"_s);
    ASSERT_TRUE(buck.result) << buck.result.text().toStdString();
    EXPECT_EQ(buck.rows, 3);
    for (const Case &c : kiddings)
        EXPECT_EQ(rowsOf(u"SELECT TETOVIR_M, TETOVIR_O FROM {PJAG} WHERE ACS = '%1'"_s.arg(QString::fromLatin1(c.kid))),
                  QString::fromLatin1(c.expected))
            << c.kid;
    for (const Case &c : production)
        EXPECT_EQ(rowsOf(u"SELECT TETOVIR FROM {OPROIZ} WHERE GODINA = %1 AND SH_VLASNIKA = '%2'"_s.arg(
                      QString::fromLatin1(c.kid), QString::fromLatin1(c.owner))),
                  QString::fromLatin1(c.expected))
            << c.kid;
}

// While the rows are rewritten, "PRENOS U TOKU ..." names the goat's owner
// and counts the rows changed: none when it opens, then her kidding as dam
// and her production row.
TEST_P(KozeTattooChange, ProgressNamesTheOwnerAndCountsTheRowsChanged)
{
    uitest::ProgressWindows progress;
    EXPECT_TRUE(change(u"MenjajTetovir"_s, u"RS0000000100"_s, {u"101"_s}));
    EXPECT_EQ(uitest::ProgressWindows::lines(progress.shown), QStringList{u"PRENOS U TOKU ...|Vlasnik 0001 Broj: 0"_s});
    EXPECT_EQ(uitest::ProgressWindows::lines(progress.closed), QStringList{u"PRENOS U TOKU ...|Vlasnik 0001 Broj: 2"_s});
}

// The lists a goat is chosen from for a change draw a yearling, whatever its
// mark's value, green in its text and its selection bar.
TEST_P(KozeTattooChange, ChoiceListsDrawYearlingsGreenWithTheirSelectionBar)
{
    addAnimal(u"RS01"_s, u"Y1"_s, u"0001"_s, u"Ž"_s, [](Ovce &o) { o.SILJEZE = 1; });
    addAnimal(u"RS02"_s, u"Y2"_s, u"0001"_s, u"Ž"_s, [](Ovce &o) { o.SILJEZE = 2; });
    addAnimal(u"RS03"_s, u"D1"_s, u"0001"_s, u"Ž"_s);
    for (const QString &list : {u"PromenaTetovira"_s, u"PromenaVlasnika1"_s}) {
        const QMap<QString, ui::RowColours> colours = rowColoursOf(list);
        for (const QString &yearling : {u"Y1"_s, u"Y2"_s}) {
            EXPECT_EQ(colours.value(yearling).text, QColor(0, 128, 0)) << list.toStdString() << yearling.toStdString();
            EXPECT_EQ(colours.value(yearling).selectedBackground, QColor(0, 128, 0))
                << list.toStdString() << yearling.toStdString();
        }
        EXPECT_FALSE(colours.value(u"D1"_s).text.isValid()) << list.toStdString();
        EXPECT_FALSE(colours.value(u"D1"_s).selectedBackground.isValid()) << list.toStdString();
    }
}

// The change's list has no form: "&View" shows the highlighted goat's
// columns under the list's title, and the list stays on her.
TEST_P(KozeTattooChange, TheChoiceListViewsTheHighlightedGoat)
{
    addAnimal(u"RS01"_s, u"A1"_s, u"0001"_s, u"Ž"_s);
    addAnimal(u"RS02"_s, u"B2"_s, u"0001"_s, u"Ž"_s);
    ui::MessageRecorder messages;
    callWindow<ui::ListWindow>(u"PromenaTetovira"_s, ui::RequestCode::None, [&](ui::ListWindow &w) {
        QPushButton *view = w.button(u"view"_s);
        ASSERT_TRUE(view && view->isVisibleTo(w.window()));
        int b2 = -1;
        for (int i = 0; i < w.list()->rowCount(); ++i)
            if (w.list()->row(i)->texts.value(0).trimmed() == u"B2"_s)
                b2 = i;
        ASSERT_GE(b2, 0);
        w.list()->setCurrentIndex(b2);
        view->click();
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_EQ(messages.messages().last().caption, w.window()->windowTitle());
        const QString text = messages.messages().last().text;
        EXPECT_TRUE(text.startsWith(u"TETOVIR: B2\n"_s)) << text.toStdString();
        EXPECT_TRUE(text.contains(u"ID BROJ: RS02"_s)) << text.toStdString();
        EXPECT_EQ(w.list()->currentIndex(), b2);
    });
}

} // namespace

namespace {

using namespace koze;

class KozeRetagLogPrint : public koze_registry_test::GoatRowsTest
{
};

// The log of a period (both days taken) in each order, under the list's query too.
TEST_P(KozeRetagLogPrint, PrintsThePeriodsRowsInTheOrderChosen)
{
    core::FixedClock clock(QDateTime(QDate(2024, 3, 5), QTime(10, 15)));
    core::ClockOverride fixed(clock);
    ui::AppState::instance().setSetting(u"NAZIVFIRME"_s, u"OOO Test"_s);
    ASSERT_TRUE(datatest::addOwner<VLASNICI>(*session, u"0001"_s));
    const struct { const char *oldId, *newId; int day; const char *tattoo; } logged[] = {
        {"RS0000000003", "RS0000000001", 101, "T1"}, {"RS0000000001", "RS0000000002", 100, "T2"},
        {"RS0000000009", "RS0000000004", 99, "T4"},   {"RS0000000008", "RS0000000005", 102, "T5"}};
    for (const auto &l : logged) {
        addAnimal(QString::fromLatin1(l.newId), QString::fromLatin1(l.tattoo), u"0001"_s);
        ASSERT_TRUE(datatest::insertRow<REMARK>(*session, [&](REMARK &r) {
            r.STARI_ID = QString::fromLatin1(l.oldId);
            r.NOVI_ID = QString::fromLatin1(l.newId);
            r.DATUM = l.day;
            r.VREME = core::clockValue(9, 5, 30);
            r.SH_VLASNIKA = u"0001"_s;
        }));
    }
    for (const auto &[order, query, file] :
         {std::tuple{u"1)PO DATUMU"_s, QString(), "retagged_by_day.txt"},
          std::tuple{u"3)PO STAROM ID"_s, u"UPPER(OVC:TETOVIR) <> 'T2'"_s, "retagged_by_old.txt"}}) {
        auto print = flock::flockRetagLogPrint(*session, goatRetagging().log, order, 100, 101);
        // Its PDF titled with the print's name, its subject the same.
        const std::optional<report::PdfDocumentInfo> document = print->controller().documentInfo();
        ASSERT_TRUE(document);
        EXPECT_EQ(document->title, u"IspisRemarkiraniGrla"_s);
        EXPECT_EQ(document->subject, u"IspisRemarkiraniGrla"_s);
        print->request().pendingFilter = query;
        report::TextRenderer text;
        ASSERT_EQ(print->runTo(text, print->request()), report::ReportOutcome::Completed)
            << print->controller().errorString().toStdString();
        report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/") + QString::fromLatin1(file));
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, KozeRetagLogPrint, HB_ENGINES);

} // namespace
