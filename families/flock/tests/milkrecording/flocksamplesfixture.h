#pragma once
// The delivered samples' windows of a small-ruminant program, on each engine:
// the organisation's name and place, the program's pairings of samples with
// its females around March 2024 (both ends of the period, the days before and
// after, an owner without a row), the period of March and the period dialog
// answered, with the cases both programs test alike (FLOCK_SAMPLES_CASES).
//
// Base is the program's milk windows fixture
// (flockmilktest::MilkWindowTest); P names the pairings (pairings(), a span
// of SamplePairing), the rows of every sample's list (everySample(): owner,
// name and bar code of each, in the list's order), and the owners' list of
// the period: its rows (owners(): code, laboratory number, name and count),
// its total, the query that narrows it (ownersQuery) and the total then
// (total, narrowedTotal), and helpShown where the owners' list shows
// "&Help" (none: hidden). The suite's underQuery(list) checks the narrowed
// list further.

#include "families/flock/tests/laboratory/flockmilkfixture.h"

#include "checkedpages.h"
#include "families/flock/milkrecording/seasonsamples.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/tests/support/progresswindows.h"
#include "reportgolden.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>

#include <span>

namespace flockmilktest {

template<class P>
constexpr bool samplesHelpShown()
{
    if constexpr (requires { P::helpShown; })
        return P::helpShown;
    else
        return false;
}

// The window the owners are counted under ("OBRADA U TOKU..."), if any.
template<class P>
QStringList samplesCountedUnder()
{
    if constexpr (requires { P::countedUnder; })
        return {QString::fromUtf8(P::countedUnder) + QLatin1Char('|')};
    else
        return {};
}

// A sample paired with an animal: bar code, identifier, tattoo, owner, day,
// milk and its number of the day.
struct SamplePairing
{
    const char *barcode, *acs, *tattoo, *owner;
    qint32 on;
    double milk;
    int rb;
};

template<class Base, class P>
class SamplesFixture : public Base
{
protected:
    void SetUp() override
    {
        Base::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        this->state->setSetting(QStringLiteral("NAZIVFIRME"), QStringLiteral("Odgajivačka organizacija"));
        this->state->setSetting(QStringLiteral("ADRESA"), QStringLiteral("Glavna 1"));
        this->state->setSetting(QStringLiteral("MESTO"), QStringLiteral("Sombor"));
        for (const SamplePairing &s : P::pairings())
            this->pairing(s.barcode, s.acs, s.tattoo, s.owner, s.on, s.milk, s.rb);
        ui::Period p = this->state->period();
        p.from = day(2024, 3, 1);
        p.to = day(2024, 3, 31);
        this->state->setPeriod(p);
        this->registry.add({QStringLiteral("OdDoDatuma"), ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession,
                            [](const ui::ProcedureCall &) { return ui::ResponseCode::Completed; }});
    }
};

} // namespace flockmilktest

// The delivered samples' cases both programs test alike, for the suite
// `Suite` over a SamplesFixture of `P`: an empty period, the period's owners
// with their counts and the total under a query, and every sample listed by
// owner with its two prints not written yet.
#define FLOCK_SAMPLES_CASES(Suite, P)                                                                                   \
    TEST_P(Suite, AnEmptyPeriodListsNoOwnerAndDisablesTheButtons)                                                       \
    {                                                                                                                   \
        ui::Period p = state->period();                                                                                 \
        p.from = p.to = flockmilktest::day(2023, 1, 1);                                                                 \
        state->setPeriod(p);                                                                                            \
        callWindow<ui::ListWindow>(QStringLiteral("QSpisakUzoraka"), ui::RequestCode::None, [&](ui::ListWindow &list) { \
            EXPECT_EQ(list.list()->rowCount(), 0);                                                                      \
            for (const QString &b : {QStringLiteral("print"), QStringLiteral("samples"), QStringLiteral("results")})    \
                EXPECT_FALSE(list.button(b)->isEnabled()) << b.toStdString();                                           \
        });                                                                                                             \
    }                                                                                                                   \
                                                                                                                        \
    TEST_P(Suite, TheOwnersOfThePeriodAreCountedWithBothEndsAndTheTotalFollowsTheQuery)                                \
    {                                                                                                                  \
        QStringList rows;                                                                                              \
        QString total, narrowed;                                                                                       \
        uitest::ProgressWindows progress;                                                                              \
        callWindow<ui::ListWindow>(QStringLiteral("QSpisakUzoraka"), ui::RequestCode::None, [&](ui::ListWindow &list) { \
            EXPECT_EQ(uitest::ProgressWindows::lines(progress.closed), flockmilktest::samplesCountedUnder<P>());       \
            rows = cells(list, {0, 1, 2, 4});                                                                          \
            auto *head = list.widget()->findChild<QLabel *>(QStringLiteral("UKUZORAKA"));                              \
            total = head->text();                                                                                      \
            EXPECT_TRUE(list.button(QStringLiteral("print"))->isEnabled());                                            \
            EXPECT_EQ(list.button(QStringLiteral("help"))->isVisibleTo(list.widget()), flockmilktest::samplesHelpShown<P>()); \
            ASSERT_TRUE(list.setQuery(P::ownersQuery));                                                                \
            narrowed = head->text();                                                                                   \
            underQuery(list);                                                                                          \
            EXPECT_LE(list.window()->window()->width(), 1366);                                                         \
        });                                                                                                            \
        EXPECT_EQ(rows, P::owners());                                                                                  \
        EXPECT_EQ(total, P::total);                                                                                    \
        EXPECT_EQ(narrowed, P::narrowedTotal);                                                                         \
    }                                                                                                                  \
                                                                                                                       \
    TEST_P(Suite, EverySampleIsListedByOwnerAndItsPrintsSayTheyAreNotWritten)                                           \
    {                                                                                                                   \
        QStringList rows;                                                                                               \
        callWindow<ui::ListWindow>(QStringLiteral("SveKontroleVL"), ui::RequestCode::None, [&](ui::ListWindow &list) {  \
            rows = cells(list, {0, 1, 5});                                                                              \
            list.runAction(QStringLiteral("print"));                                                                    \
            list.runAction(QStringLiteral("withoutResults"));                                                           \
            EXPECT_EQ(list.list()->rowCount(), P::everySample().size());                                                \
            EXPECT_LE(list.window()->window()->width(), 1366);                                                          \
        });                                                                                                             \
        EXPECT_EQ(rows, P::everySample());                                                                              \
        const QStringList shown = shownMessages();                                                                      \
        ASSERT_EQ(shown.size(), 2);                                                                                     \
        EXPECT_TRUE(shown[0].contains(QStringLiteral("IspisSvihKont"))) << shown[0].toStdString();                      \
        EXPECT_TRUE(shown[1].contains(QStringLiteral("IspisBezRezult"))) << shown[1].toStdString();                     \
    }
