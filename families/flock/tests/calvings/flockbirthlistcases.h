/*
 * Expands into parameterised test bodies that drive a program's real list and form windows over
 * rows written in the test itself, and compare titles, colours, texts, queries and prints with the
 * constants of P. The bodies become members of the suite, so they call callWindow, birth, texts,
 * column, registry and windows unqualified, and the fixture's header must be included before a
 * macro is expanded. Each case changes the database or the session's record buffers first and
 * opens the window afterwards, so the order of the steps is part of the test. Lambdas that capture
 * nothing still read P::dam and the like, hence these are static members.
 */
#pragma once
// The births' list both flock programs test alike, for a suite over their
// birth register's fixture (flockbirthfixture.h): FLOCK_BIRTHS_LIST_CASE(Suite,
// P) declares it. The list leaves out the births of the dams "...", colours
// the unweaned blue and the weaned ones gone grey, shows the program's title
// and progeny-test button, enables the kinship run only over rows, and hands
// its query to the progeny test. P names the first female's identifier
// (dam), the use that marks a weaned young gone (goneUse), the list's title
// (listTitle) and the progeny-test button's text (progenyButton).
//
// FLOCK_SERVICES_CASE(Suite, P) declares a male's services and their prints:
// his numbered service of the first dam (`dam`, row `firstService`), then the
// rows the suite's services() writes; P names the program's
// records (Records, for flockServicesPrint), the firm (firm), the male and
// one without services (male, otherMale), the list's title and rows
// (servicesTitle, serviceCount), the query of the services' print
// (servicesQuery, IspisPripusta.txt; the book, KnjigaPripusta.txt, has none),
// and a service typed into the list (serviceDate) with the year it is
// registered under (serviceYear).
//
// FLOCK_MALE_PICKERS_CASE(Suite, P) declares the male pickers: by tattoo, the
// first female's owner's males (tattooMales, the second culled in grey) under
// the program's title (pickerTitle); by identifier, every male (idMales), the
// second chosen leaving his tattoo (chosenTattoo) in the alias buffer (Alias).

#include "families/flock/calvings/flockbirthlists.h"
#include "platform/report/tests/support/reportgolden.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/querybyexample.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QColor>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>

#include <gtest/gtest.h>

#include <memory>

namespace flockbirthlisttest {

// The births list's column titles, joined by "|", where the program's case names them (listColumns).
template<class P>
void expectListColumns(ui::ListWindow &w)
{
    // The requires-expression depends on the template parameter P, so a struct without listColumns
    // just makes it false and the whole branch is dropped: the call then checks nothing and
    // passes. This is why the check is a function template and not written out in the macro's test
    // body. There P would be a concrete type, the absent name would be a compile error, and if
    // constexpr would not discard the branch unchecked.
    if constexpr (requires { P::listColumns; }) {
        // Titles are gathered in the model's column order, so the joined text pins the order as
        // well as the wording: columns A, B and C give "A|B|C", and swapping the last two gives
        // "A|C|B" and fails.
        QStringList titles;
        // The count and the headers come from the model and not from the view, so a column the
        // view hides is counted too and needs its place in listColumns. A column without a title
        // adds an empty part, as in "A||C", so it still shows in the comparison.
        for (int c = 0; c < w.list()->table()->model()->columnCount(); ++c)
            titles << w.list()->table()->model()->headerData(c, Qt::Horizontal).toString();
        // One comparison of the whole text reports an added, dropped, renamed or moved column
        // together with all the titles found, where a check per column would need the two counts
        // to agree first.
        EXPECT_EQ(titles.join(QLatin1Char('|')), P::listColumns);
    }
}

} // namespace flockbirthlisttest

// The list is opened before any birth is written, the one moment the kinship button can be seen
// disabled. Of the four births, A has no DATUMZ and is blue, B has one and goneUse and is grey, C
// has the dam's tattoo "..." and is left out, D has DATUMZ with use "P" and keeps no colour of its
// own. Rows 0 to 2 are therefore A, B, D, and the colour checks rely on that order. In the second
// test "sl" finds "Slab" because SL sorts before SLAB. Comments inside must be block comments: the
// joined lines would let a line comment swallow the rest.
#define FLOCK_BIRTHS_LIST_CASE(Suite, P)                                                                                \
    TEST_P(Suite, TheBirthsListLeavesOutUnknownDamsColoursTheRowsAndHandsItsQueryToTheProgenyTest)                      \
    {                                                                                                                   \
        callWindow<ui::ListWindow>(QStringLiteral("BrowseJagnjenja"), ui::RequestCode::None, [&](ui::ListWindow &w) {   \
            EXPECT_FALSE(w.button(QStringLiteral("kinship"))->isEnabled());                                             \
        });                                                                                                             \
        ASSERT_TRUE(birth(QStringLiteral("1"), P::dam, day(2025, 1, 5), QStringLiteral("J"),                            \
                          [](Births &p) { p.TETOVIR = QStringLiteral("A"); }));                                         \
        ASSERT_TRUE(birth(QStringLiteral("2"), P::dam, day(2025, 1, 6), QStringLiteral("J"), [](Births &p) {            \
            p.TETOVIR = QStringLiteral("B");                                                                            \
            p.DATUMZ = day(2025, 2, 1);                                                                                 \
            p.UPOTREBA = P::goneUse;                                                                                    \
        }));                                                                                                            \
        ASSERT_TRUE(birth(QStringLiteral("3"), QString(), day(2025, 1, 7), QStringLiteral("J"), [](Births &p) {         \
            p.TETOVIR = QStringLiteral("C");                                                                            \
            p.TETOVIR_M = QStringLiteral("...");                                                                        \
        }));                                                                                                            \
        ASSERT_TRUE(birth(QStringLiteral("4"), P::dam, day(2025, 1, 8), QStringLiteral("J"), [](Births &p) {            \
            p.TETOVIR = QStringLiteral("D");                                                                            \
            p.DATUMZ = day(2025, 2, 1);                                                                                 \
            p.UPOTREBA = QStringLiteral("P");                                                                           \
        }));                                                                                                            \
        callWindow<ui::ListWindow>(QStringLiteral("BrowseJagnjenja"), ui::RequestCode::None, [&](ui::ListWindow &w) {   \
            EXPECT_EQ(w.window()->windowTitle(), P::listTitle);                                                         \
            EXPECT_EQ(texts(w, 2), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("D")}));       \
            EXPECT_EQ(w.list()->row(0)->colours.text, QColor(0, 0, 255));                                               \
            EXPECT_EQ(w.list()->row(1)->colours.text, QColor(128, 128, 128));                                           \
            EXPECT_FALSE(w.list()->row(2)->colours.text.isValid());                                                     \
            EXPECT_EQ(w.button(QStringLiteral("bioTest"))->text(), P::progenyButton);                                   \
            flockbirthlisttest::expectListColumns<P>(w);                                                                \
            EXPECT_TRUE(w.button(QStringLiteral("kinship"))->isEnabled());                                              \
        });                                                                                                             \
        /* The progeny test gets the list's query. */                                                                   \
        QString handed;                                                                                                 \
        registry.add(QStringLiteral("BioTest"), ui::ProcedureKind::Report, ui::SessionUse::CallersSession,              \
                     [&](const ui::ProcedureCall &call) {                                                               \
                         handed = call.handed.query;                                                                    \
                         return ui::ResponseCode::Completed;                                                            \
                     });                                                                                                \
        callWindow<ui::ListWindow>(QStringLiteral("BrowseJagnjenja"), ui::RequestCode::None, [&](ui::ListWindow &w) {   \
            ASSERT_TRUE(w.setQuery(QStringLiteral("PJA:TETOVIR = 'B'")));                                               \
            w.button(QStringLiteral("bioTest"))->click();                                                               \
        });                                                                                                             \
        EXPECT_EQ(handed, QStringLiteral("PJA:TETOVIR = 'B'"));                                                         \
    }                                                                                                                   \
    /* The list's query compares every item in capitals: what is typed in */                                         \
    /* small letters finds a value stored in capitals or mixed, and the */                                            \
    /* numbers and dates are still compared as what they are. */                                                      \
    TEST_P(Suite, TheBirthsListsQueryComparesInCapitals)                                                                \
    {                                                                                                                   \
        ASSERT_TRUE(birth(QStringLiteral("1"), P::dam, day(2025, 1, 5), QStringLiteral("J"), [](Births &p) {            \
            p.TETOVIR = QStringLiteral("Ab1");                                                                          \
            p.POL = QStringLiteral("M");                                                                                \
            p.OPIS1 = QStringLiteral("Crno");                                                                           \
            p.MANA = QStringLiteral("Slab");                                                                            \
            p.BROJ_REGISTRA = 17;                                                                                       \
            p.GODREG = 2025;                                                                                            \
            p.TEZINA = 3.5;                                                                                             \
        }));                                                                                                            \
        ASSERT_TRUE(birth(QStringLiteral("2"), P::dam, day(2025, 1, 6), QStringLiteral("J"), [](Births &p) {            \
            p.TETOVIR = QStringLiteral("C2");                                                                           \
            p.BROJ_REGISTRA = 18;                                                                                       \
            p.GODREG = 2025;                                                                                            \
        }));                                                                                                            \
        struct Asked                                                                                                    \
        {                                                                                                               \
            const char *item;                                                                                           \
            ui::QueryByExample::Operator op;                                                                            \
            const char *typed;                                                                                          \
            QStringList found;                                                                                          \
        };                                                                                                              \
        using Op = ui::QueryByExample::Operator;                                                                        \
        const QList<Asked> cases = {                                                                                    \
            {"TETOVIR", Op::Equal, "ab1", {QStringLiteral("Ab1")}},                                                     \
            {"POL", Op::Equal, "m", {QStringLiteral("Ab1")}},                                                           \
            {"OPIS JAGNJETA", Op::Equal, "crno", {QStringLiteral("Ab1")}},                                              \
            {"KOMENTAR", Op::GreaterOrEqual, "sl", {QStringLiteral("Ab1")}},                                            \
            {"BROJ_REGISTRA", Op::Equal, "18", {QStringLiteral("C2")}},                                                 \
            {"GODINA REGISTRA", Op::Equal, "2025", {QStringLiteral("Ab1"), QStringLiteral("C2")}},                      \
            {"DATUM", Op::Equal, "06/01/25", {QStringLiteral("C2")}},                                                   \
            {"TEZINA", Op::Equal, "3.50", {QStringLiteral("Ab1")}},                                                     \
        };                                                                                                              \
        callWindow<ui::ListWindow>(QStringLiteral("BrowseJagnjenja"), ui::RequestCode::None, [&](ui::ListWindow &w) {   \
            const ui::QueryByExample &q = *w.queryByExample();                                                          \
            for (const Asked &c : cases) {                                                                              \
                SCOPED_TRACE(c.item);                                                                                   \
                int item = -1;                                                                                          \
                for (int i = 0; i < q.fields().size(); ++i)                                                             \
                    if (q.fields()[i].title == QString::fromUtf8(c.item))                                               \
                        item = i;                                                                                       \
                ASSERT_GE(item, 0);                                                                                     \
                QString error;                                                                                          \
                const QString text = q.textOf({{item, c.op, QString::fromUtf8(c.typed)}}, &error);                      \
                ASSERT_TRUE(error.isEmpty()) << error.toStdString();                                                    \
                ASSERT_TRUE(w.setQuery(text)) << text.toStdString();                                                    \
                EXPECT_EQ(texts(w, 2), c.found) << text.toStdString();                                                  \
            }                                                                                                           \
        });                                                                                                             \
    }

// serviceCount includes the firstService row written here, not just those of services(). An ASSERT
// inside services() leaves only that helper, hence the HasFatalFailure check after it. The list
// and prints take the male from the session's Animal buffer, so currentAnimal must come before
// them. The golden prints run before NOVO is entered, which raises the count by one. Row 90 has a
// blank IDO: the male's book must stay at serviceCount + 1, and with ACS cleared in the buffer
// both prints and the list must give 0, though blank equals blank in a plain comparison of IDO
// with ACS.
#define FLOCK_SERVICES_CASE(Suite, P)                                                                                  \
    TEST_P(Suite, AMalesServicesAndTheirPrints)                                                                        \
    {                                                                                                                  \
        state->setSetting(QStringLiteral("NAZIVFIRME"), P::firm);                                                      \
        state->setSetting(QStringLiteral("ADRESA"), QStringLiteral("Glavna 1"));                                       \
        state->setSetting(QStringLiteral("MESTO"), QStringLiteral("Sombor"));                                          \
        /* The male's numbered service, of his first dam, with its registration. */                                    \
        ASSERT_TRUE(birth(P::firstService, P::dam, day(2025, 1, 5), QStringLiteral("J"), [](Births &p) {               \
            p.IDO = P::male;                                                                                           \
            p.DATUM_O = day(2024, 8, 5);                                                                               \
            p.POL = QStringLiteral("M");                                                                               \
            p.TEZINA = 4.2;                                                                                            \
            p.BROJ_REGISTRA = 12;                                                                                      \
            p.GODREG = 2025;                                                                                           \
            p.PRIMEDBA = QStringLiteral("prvi");                                                                       \
        }));                                                                                                           \
        services();                                                                                                    \
        if (HasFatalFailure())                                                                                         \
            return;                                                                                                    \
        currentAnimal(P::male);                                                                                        \
        callWindow<ui::ListWindow>(QStringLiteral("BrowsePripust"), ui::RequestCode::None, [&](ui::ListWindow &w) {    \
            EXPECT_EQ(w.window()->windowTitle(), P::servicesTitle);                                                    \
            EXPECT_EQ(w.list()->rowCount(), P::serviceCount);                                                          \
            EXPECT_TRUE(w.button(QStringLiteral("print"))->isEnabled());                                               \
            /* The query by example where the program's list offers one. */                                            \
            QPushButton *query = w.button(QStringLiteral("query"));                                                   \
            EXPECT_EQ(query != nullptr, P::servicesQueryButton);                                                       \
            if (query)                                                                                                 \
                EXPECT_EQ(query->text(), QStringLiteral("&UPIT"));                                                     \
        });                                                                                                            \
        struct Print { bool book; QString query; const char *golden; } prints[] = {                                    \
            {false, P::servicesQuery, "IspisPripusta.txt"}, {true, QString(), "KnjigaPripusta.txt"}};                  \
        for (const Print &p : prints) {                                                                                \
            SCOPED_TRACE(p.golden);                                                                                    \
            std::unique_ptr<report::ViewReport> print = flock::flockServicesPrint<typename P::Records>(               \
                *windows, windows->record<Animal>(), p.book, p.query);                                                 \
            ASSERT_TRUE(print);                                                                                        \
            report::TextRenderer text;                                                                                 \
            EXPECT_EQ(print->runTo(text, print->request()), report::ReportOutcome::Completed);                         \
            report::testing::expectMatchesGolden(text.text(),                                                          \
                                                 QStringLiteral(HERDBOOK_TEST_DATA "/") + QString::fromLatin1(p.golden)); \
        }                                                                                                              \
        /* A service entered from the list is the male's, in the year of its day. */                                   \
        callWindow<ui::ListWindow>(QStringLiteral("BrowsePripust"), ui::RequestCode::None, [&](ui::ListWindow &w) {    \
            uitest::callAndAct<ui::FormWindow>(                                                                        \
                QStringLiteral("UpdatePripust"),                                                                       \
                [](ui::FormWindow &form) {                                                                             \
                    form.field(Births::Field::TETOVIR)->typeText(QStringLiteral("NOVO"));                              \
                    form.field(Births::Field::DATUM)->typeText(P::serviceDate);                                        \
                    EXPECT_TRUE(form.pressOk());                                                                       \
                },                                                                                                     \
                [&] { return w.callUpdate(ui::RequestCode::Insert); });                                                \
            EXPECT_EQ(w.list()->rowCount(), P::serviceCount + 1);                                                      \
        });                                                                                                            \
        EXPECT_EQ(column(QStringLiteral("SELECT IDO, GODREG FROM {PJAG} WHERE TETOVIR = 'NOVO'")),                     \
                  QStringList{P::male + QStringLiteral("|") + P::serviceYear});                                        \
        /* A male without services: an empty list and no print. */                                                     \
        currentAnimal(P::otherMale);                                                                                   \
        callWindow<ui::ListWindow>(QStringLiteral("BrowsePripust"), ui::RequestCode::None, [&](ui::ListWindow &w) {    \
            EXPECT_EQ(w.list()->rowCount(), 0);                                                                        \
            EXPECT_FALSE(w.button(QStringLiteral("print"))->isEnabled());                                              \
        });                                                                                                            \
        /* A male stored without an identifier sired none of the births without a sire's. */                           \
        ASSERT_TRUE(birth(QStringLiteral("90"), P::dam, day(2025, 1, 6), QStringLiteral("J"), [](Births &p) {            \
            p.IDO.clear();                                                                                             \
            p.TETOVIR_O = QStringLiteral("R9");                                                                        \
        }));                                                                                                           \
        const auto printed = [&](bool book) {                                                                          \
            std::unique_ptr<report::ViewReport> print =                                                                \
                flock::flockServicesPrint<typename P::Records>(*windows, windows->record<Animal>(), book);             \
            int rows = 0;                                                                                              \
            print->onRecord([&rows](report::ReportEngine &, const report::Row &) { ++rows; });                         \
            report::TextRenderer text;                                                                                 \
            EXPECT_EQ(print->runTo(text, print->request()), report::ReportOutcome::Completed);                         \
            return rows;                                                                                               \
        };                                                                                                             \
        currentAnimal(P::male);                                                                                        \
        EXPECT_EQ(printed(true), P::serviceCount + 1);                                                                 \
        windows->record<Animal>().ACS.clear();                                                                         \
        callWindow<ui::ListWindow>(QStringLiteral("BrowsePripust"), ui::RequestCode::None, [&](ui::ListWindow &w) {    \
            EXPECT_EQ(w.list()->rowCount(), 0);                                                                        \
        });                                                                                                            \
        EXPECT_EQ(printed(false), 0);                                                                                  \
        EXPECT_EQ(printed(true), 0);                                                                                   \
    }

// currentAnimal(P::dam) comes first because the picker by tattoo takes its owner from the female
// in the session's buffer. tattooMales needs at least two entries, since row(1), counted from
// zero, is read for the grey of the culled male. The alignment is compared just for a column
// headed VLASNIK, so a list without that header passes unchecked. In the picker by identifier
// setCurrentIndex(1) stands on the second male and selectCurrent() chooses him. The window must
// then answer Completed, and his tattoo is read from the P::Alias buffer after the call has
// returned, as a calling form would find it.
#define FLOCK_MALE_PICKERS_CASE(Suite, P)                                                                               \
    TEST_P(Suite, ThePickersListMalesOnly)                                                                              \
    {                                                                                                                   \
        currentAnimal(P::dam);                                                                                          \
        callWindow<ui::ListWindow>(QStringLiteral("SelektOvanTet"), ui::RequestCode::Select, [&](ui::ListWindow &w) {   \
            EXPECT_EQ(w.window()->windowTitle(), P::pickerTitle);                                                       \
            for (const ui::ListColumn &c : w.declaration().columns)                                                     \
                if (c.header == QStringLiteral("VLASNIK"))                                                             \
                    EXPECT_EQ(c.alignment, P::pickerOwnerAlignment);                                                    \
            EXPECT_EQ(texts(w, 0), P::tattooMales);                                                                     \
            EXPECT_EQ(w.list()->row(1)->colours.text, QColor(128, 128, 128));                                           \
        });                                                                                                             \
        const ui::ResponseCode chosen =                                                                                 \
            callWindow<ui::ListWindow>(QStringLiteral("SelektOvan"), ui::RequestCode::Select, [&](ui::ListWindow &w) {  \
                EXPECT_EQ(texts(w, 0), P::idMales);                                                                     \
                w.list()->setCurrentIndex(1);                                                                           \
                w.selectCurrent();                                                                                      \
            });                                                                                                         \
        EXPECT_EQ(chosen, ui::ResponseCode::Completed);                                                                 \
        EXPECT_EQ(windows->record<P::Alias>().TETOVIR.trimmed(), P::chosenTattoo);                                      \
    }
