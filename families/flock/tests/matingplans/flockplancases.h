#pragma once
// The mating-plan window cases both small-ruminant programs run, each a macro
// a program's suite names over its own PlanWindowFixture
// (flockplanfixture.h), which it includes.

#include "families/flock/tests/matingplans/flockplanfixture.h"

#include <QtCore/QRegularExpression>

// The plans' creation from the births entered, for a suite over a
// PlanWindowFixture whose creationBirth() writes a female and her birth by the
// first male, that male in the buffers: "Ne" creates nothing, "Da" the plan
// of the male with the female, after the question asked with "Ne" as its
// default and before the word that it is done. P names the window's title
// (creationTitle), the question (creationQuestion), the word (creationDone)
// and the plan's row (created: male, female and note).
#define FLOCK_PLAN_CREATION_CASE(Suite, P)                                                                             \
    TEST_P(Suite, TheCreationAsksThenTells)                                                                            \
    {                                                                                                                  \
        creationBirth();                                                                                               \
        if (HasFatalFailure())                                                                                         \
            return;                                                                                                    \
        const auto run = [&](int answer) {                                                                             \
            messages->setAnswer(answer);                                                                               \
            return callWindow<ui::WindowController>(QStringLiteral("KreiranjeSparivanja"), ui::RequestCode::None,      \
                                                    [&](ui::WindowController &w) {                                     \
                                                        EXPECT_EQ(w.window()->windowTitle(), P::creationTitle);        \
                                                        EXPECT_EQ(child<QLineEdit>(w, QStringLiteral("year"))->text(), \
                                                                  QStringLiteral("2025"));                             \
                                                        child<QPushButton>(w, QStringLiteral("ok"))->click();          \
                                                    });                                                                \
        };                                                                                                             \
        run(2);                                                                                                        \
        EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM {SPARS}")), QStringList{QStringLiteral("0")});             \
        run(1);                                                                                                        \
        EXPECT_EQ(shownMessages(), (QStringList{P::creationQuestion, P::creationQuestion, P::creationDone}));          \
        EXPECT_EQ(rows(QStringLiteral("SELECT ID, ID_OVCE, NAPOMENA FROM {SPARS}")), QStringList{P::created});         \
        EXPECT_EQ(messages->messages().first().defaultButton, 2);                                                      \
    }

// The plans' prints both programs render alike, for a suite over a plan
// fixture holding the program's plans of 2025: the owner's pairings of every
// quarter (quarter 0: each male and owner a section of its own pages) and of
// one quarter with every owner's (allQuarter), a female's pairings (female,
// femaleTattoo) and the owner's unpaired females of quarter 2, each against
// the program's rendering of its name; the three prints of pairings with
// every value at its full width, no text over another. P names the print's
// owner (owner).
#define FLOCK_PLAN_PRINTS_CASES(Suite, P)                                                                              \
    TEST_P(Suite, TheOwnersPairingsOfTheYearAndEveryOwnersOfAQuarter)                                                  \
    {                                                                                                                  \
        namespace mp = flock::matingplans;                                                                            \
        golden(rendered(*mp::yearPrint(*windows, profile(), 2025, 0, P::owner, false)),                                \
               QStringLiteral("IspisSparenih.txt"));                                                                   \
        golden(rendered(*mp::yearPrint(*windows, profile(), 2025, P::allQuarter, P::owner, true)),                     \
               QStringLiteral("IspisSvihSparenih.txt"));                                                               \
    }                                                                                                                  \
                                                                                                                       \
    TEST_P(Suite, PairingsPrintsKeepValuesAtTheirFullWidthsApart)                                                     \
    {                                                                                                                  \
        namespace mp = flock::matingplans;                                                                            \
        fullWidths();                                                                                                  \
        if (HasFatalFailure())                                                                                         \
            return;                                                                                                    \
        const mp::PrintOwner wide{QStringLiteral("0001"), QStringLiteral("Stojanović-Đorđević Mila."),                 \
                                  QStringLiteral("Bačka Palanka Gornja Mala")};                                       \
        const mp::Period first{QString::fromLatin1(Traits::males[0][0]), 2025, 1, day(2024, 10, 1),                  \
                               day(2024, 12, 31), QStringLiteral("0001")};                                             \
        const std::unique_ptr<report::ViewReport> prints[] = {                                                         \
            mp::periodPrint(*windows, profile(), first, QStringLiteral("PO ID"), wide),                                \
            mp::yearPrint(*windows, profile(), 2025, 1, wide, false),                                                  \
            mp::yearPrint(*windows, profile(), 2025, 1, wide, true)};                                                  \
        for (const auto &print : prints) {                                                                             \
            report::testing::CheckedPages pages;                                                                       \
            EXPECT_EQ(print->runTo(pages, print->request()), report::ReportOutcome::Completed);                        \
            EXPECT_TRUE(pages.text().contains(QStringLiteral("RS123456789012345678")));                                \
            EXPECT_TRUE(pages.faults.isEmpty()) << pages.faults.join(u'\n').toStdString();                             \
        }                                                                                                              \
    }                                                                                                                  \
                                                                                                                       \
    TEST_P(Suite, AFemalesPairings)                                                                                    \
    {                                                                                                                  \
        golden(rendered(*flock::matingplans::femalePrint(*windows, profile(), P::female, P::owner.code,               \
                                                          P::femaleTattoo, P::owner.name, QString())),                 \
               QStringLiteral("SpisakSparenih_po_ovcama.txt"));                                                        \
    }                                                                                                                  \
                                                                                                                       \
    TEST_P(Suite, TheUnpairedFemales)                                                                                  \
    {                                                                                                                  \
        ASSERT_TRUE(flock::matingplans::fillUnplanned(*windows, profile(), P::owner.code, 2025, 2).isEmpty());        \
        golden(rendered(*flock::matingplans::unplannedPrint(*windows, profile(), P::owner)),                          \
               QStringLiteral("IspisNesparenih.txt"));                                                                 \
    }

// The plans' creation and lists over a table the server no longer has: each
// tells, in the words a user reads, what was not done and what to do, then
// its statement's mark and the engine's words; the creation undoes nothing
// (a marked period it would replace stays).
// The births go first (the creation fails at its first insert), then the
// periods' females (the unpaired females and the summary per male).
#define FLOCK_PLAN_FAILURES_CASE(Suite)                                                                                \
    TEST_P(Suite, TheCreationAndTheListsOverAMissingTableTellWhatWasNotDone)                                           \
    {                                                                                                                  \
        using namespace Qt::StringLiterals;                                                                            \
        const auto unplanned = [&] {                                                                                   \
            uitest::callAndAct<ui::ListWindow>(u"SpisakNesparenih"_s, [](ui::ListWindow &) {}, [&] {                   \
                return uitest::callAndAct<ui::WindowController>(                                                       \
                    u"OdaberiKvartal"_s,                                                                               \
                    [&](ui::WindowController &w) {                                                                     \
                        child<QLineEdit>(w, u"quarter"_s)->setText(u"2"_s);                                            \
                        child<QPushButton>(w, u"ok"_s)->click();                                                       \
                    },                                                                                                 \
                    [&] { return registry.call(u"SpisakNesparenih"_s, ui::RequestCode::None, caller(), frame.get()); }); \
            });                                                                                                        \
        };                                                                                                             \
        const auto byMale = [&] {                                                                                      \
            uitest::callAndAct<ui::ListWindow>(u"Sparivanje_ovan"_s, [](ui::ListWindow &) {}, [&] {                    \
                return registry.call(u"Sparivanje_ovan"_s, ui::RequestCode::None, caller(), frame.get());              \
            });                                                                                                        \
        };                                                                                                             \
        const auto creation = [&] {                                                                                    \
            callWindow<ui::WindowController>(u"KreiranjeSparivanja"_s, ui::RequestCode::None,                          \
                                             [&](ui::WindowController &w) { child<QPushButton>(w, u"ok"_s)->click(); }); \
        };                                                                                                             \
        const data::TableDef *births = &PJAG::def();                                                                   \
        const struct                                                                                                   \
        {                                                                                                              \
            const data::TableDef *dropped;                                                                             \
            std::function<void()> open;                                                                                \
            QString told, mark;                                                                                        \
        } cases[] = {                                                                                                  \
            {births, creation, u"Sparivanja nisu kreirana i ništa nije upisano. Proverite vezu sa bazom"_s,            \
             u" #21 "_s},                                                                         \
            {&SPARS::def(), unplanned, u"Spisak nesparenih grla nije sastavljen kako treba, pa može biti netačan."_s,  \
             u"\n#B2 "_s},                                                                                             \
            {nullptr, byMale, u"Pregled sparivanja nije sastavljen, pa je prazan ili nepotpun."_s, u"\n#A "_s},        \
        };                                                                                                             \
        ASSERT_TRUE(period(QString::fromLatin1(Traits::males[0][0]), 2025, 1, day(2024, 10, 1), day(2024, 12, 31),     \
                           u"0001"_s, u"#"_s));                                                                        \
        for (const auto &c : cases) {                                                                                  \
            SCOPED_TRACE(c.told.toStdString());                                                                        \
            if (c.dropped)                                                                                             \
                ASSERT_TRUE(dropTable(*c.dropped));                                                                    \
            messages->setAnswer(1);                                                                                    \
            const qsizetype before = shownMessages().size();                                                           \
            c.open();                                                                                                  \
            const QStringList told = shownMessages().mid(before);                                                      \
            ASSERT_FALSE(told.isEmpty());                                                                              \
            EXPECT_TRUE(told.last().startsWith(c.told)) << told.join(u" / "_s).toStdString();                          \
            const qsizetype mark = told.last().indexOf(c.mark);                                                        \
            EXPECT_GT(mark, 0) << told.last().toStdString();                                                           \
            EXPECT_GT(told.last().size(), mark + c.mark.size()) << "the engine's words follow the mark";               \
            if (c.dropped == births) {                                                                                 \
                /* The database's error code, " #" and the step, then the engine's words. */                          \
                EXPECT_TRUE(QRegularExpression(u"\\nTransaction Error - -?[0-9]+ #21 \\S"_s).match(told.last()).hasMatch()) \
                    << told.last().toStdString();                                                                      \
                EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {SPARN}"_s), QStringList{u"1"_s}) << "nothing undone";           \
            }                                                                                                          \
        }                                                                                                              \
    }

// A print whose heading (the owner's place) cannot be read tells it and
// prints nothing, where it printed the place blank.
#define FLOCK_PLAN_PRINT_HEADING_CASE(Suite)                                                                           \
    TEST_P(Suite, APrintWhoseOwnersPlaceCannotBeReadTellsItAndPrintsNothing)                                           \
    {                                                                                                                  \
        using namespace Qt::StringLiterals;                                                                            \
        ASSERT_TRUE(dropTable(MESTA::def()));                                                                          \
        bool asked = false;                                                                                            \
        EXPECT_EQ(uitest::callAndAct<ui::WindowController>(                                                            \
                      u"IspisNesparenih"_s, [&](ui::WindowController &) { asked = true; },                             \
                      [&] { return registry.call(u"IspisNesparenih"_s, ui::RequestCode::None, caller(), frame.get()); }), \
                  ui::ResponseCode::Cancelled);                                                                        \
        EXPECT_FALSE(asked);                                                                                           \
        ASSERT_EQ(shownMessages().size(), 1) << shownMessages().join(u" / "_s).toStdString();                         \
        EXPECT_TRUE(shownMessages().first().startsWith(u"Ispis nije pokrenut: vlasnik ili njegovo mesto za zaglavlje "  \
                                                       "ispisa nisu pročitani."_s))                                    \
            << shownMessages().first().toStdString();                                                                  \
        EXPECT_TRUE(shownMessages().first().contains(u'\n'));                                                          \
    }

// A new period's females over births the server no longer has: the
// selection list is not opened but told, and a female entered by hand in a
// list already open is refused and told, the form left open; neither is
// offered or marked as if she had no births.
#define FLOCK_PLAN_SELECTION_FAILURES_CASE(Suite)                                                                      \
    TEST_P(Suite, TheFemalesOfANewPeriodOverMissingBirthsAreToldNotOffered)                                            \
    {                                                                                                                  \
        using namespace Qt::StringLiterals;                                                                            \
        const QString male = QString::fromLatin1(Traits::males[0][0]);                                                 \
        ASSERT_TRUE(animal({"RS0000000991", "F1", "0001", "Ž", day(2020, 1, 1)}));                                     \
        ASSERT_TRUE(period(male, 2025, 2, day(2025, 1, 1), day(2025, 3, 31)));                                        \
        windows->record<SPARN>().ID = male;                                                                            \
        windows->record<SPARN>().GODINA = 2025;                                                                        \
        windows->record<SPARN>().KVARTAL = 2;                                                                          \
        windows->record<SPARN>().ODDANA = day(2025, 1, 1);                                                             \
        ASSERT_TRUE(windows->access<SPARN>().open());                                                                  \
        ASSERT_TRUE(windows->access<SPARN>().fetch(SPARN::Key::PO_ID));                                                \
        currentAnimal(male);                                                                                           \
        uitest::callAndAct<ui::ListWindow>(                                                                            \
            u"IzaberiSparivanje"_s,                                                                                    \
            [&](ui::ListWindow &list) {                                                                                \
                EXPECT_EQ(list.list()->rowCount(), 1);                                                                 \
                ASSERT_TRUE(dropTable(PJAG::def()));                                                                   \
                uitest::callAndAct<ui::FormWindow>(                                                                    \
                    u"UpdateT1"_s,                                                                                     \
                    [&](ui::FormWindow &form) {                                                                        \
                        ASSERT_TRUE(typeAndAccept(form, Traits::T1::Field::ID, u"RS0000000991"_s));                    \
                        EXPECT_FALSE(form.pressOk());                                                                  \
                        EXPECT_TRUE(form.isOpen());                                                                    \
                    },                                                                                                 \
                    [&] { return list.callUpdate(ui::RequestCode::Insert); });                                         \
                EXPECT_EQ(list.list()->total(u"MARKED"_s).toLongLong(), 0);                                            \
            },                                                                                                         \
            [&] { return registry.call(u"IzaberiSparivanje"_s, ui::RequestCode::None, caller(), frame.get()); });      \
        ASSERT_EQ(shownMessages().size(), 1) << shownMessages().join(u" / "_s).toStdString();                         \
        EXPECT_TRUE(shownMessages().last().startsWith(u"Grlo nije dodato: njegova sparivanja, porođaji ili poreklo "    \
                                                      "nisu pročitani. Proverite vezu sa bazom"_s))                    \
            << shownMessages().last().toStdString();                                                                   \
        EXPECT_TRUE(shownMessages().last().contains(u'\n'));                                                           \
        /* The list itself over the missing births does not open. */                                                   \
        bool opened = false;                                                                                           \
        EXPECT_EQ(uitest::callAndAct<ui::ListWindow>(                                                                  \
                      u"IzaberiSparivanje"_s, [&](ui::ListWindow &) { opened = true; },                                \
                      [&] { return registry.call(u"IzaberiSparivanje"_s, ui::RequestCode::None, caller(), frame.get()); }), \
                  ui::ResponseCode::Cancelled);                                                                        \
        EXPECT_FALSE(opened);                                                                                          \
        ASSERT_EQ(shownMessages().size(), 2);                                                                          \
        EXPECT_TRUE(shownMessages().last().startsWith(u"Grla za izbor nisu pročitana, pa se spisak ne otvara."_s))    \
            << shownMessages().last().toStdString();                                                                   \
    } \
    TEST_P(Suite, MarksThatCannotBeCountedAtTheSelectionsCloseAreTold)                                                 \
    {                                                                                                                  \
        using namespace Qt::StringLiterals;                                                                            \
        const QString male = QString::fromLatin1(Traits::males[0][0]);                                                 \
        ASSERT_TRUE(animal({"RS0000000992", "F2", "0001", "Ž", day(2020, 1, 1)}));                                     \
        windows->record<SPARN>().ID = male;                                                                            \
        windows->record<SPARN>().GODINA = 2025;                                                                        \
        windows->record<SPARN>().KVARTAL = 2;                                                                          \
        windows->record<SPARN>().ODDANA = day(2025, 1, 1);                                                             \
        windows->record<SPARN>().DODANA = day(2025, 3, 31);                                                            \
        windows->record<SPARN>().SH_VLASNIKA = u"0001"_s;                                                              \
        currentAnimal(male);                                                                                           \
        uitest::callAndAct<ui::ListWindow>(                                                                            \
            u"IzaberiSparivanje"_s,                                                                                    \
            [&](ui::ListWindow &list) {                                                                                \
                list.button(u"markAll"_s)->click();                                                                    \
                EXPECT_EQ(list.list()->total(u"MARKED"_s).toLongLong(), 1);                                            \
                ASSERT_TRUE(data::exec(*windows, u"DROP TABLE {%1}"_s.arg(QString::fromLatin1(Traits::T1::def().label)))); \
            },                                                                                                         \
            [&] { return registry.call(u"IzaberiSparivanje"_s, ui::RequestCode::None, caller(), frame.get()); });      \
        ASSERT_FALSE(shownMessages().isEmpty());                                                                       \
        EXPECT_TRUE(shownMessages().last().startsWith(u"Označena grla nisu prebrojana, pa neće biti upisana u period."_s)) \
            << shownMessages().join(u" / "_s).toStdString();                                                           \
        EXPECT_TRUE(shownMessages().last().contains(u'\n'));                                                           \
    }
