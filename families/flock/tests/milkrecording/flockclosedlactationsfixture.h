#pragma once
// The closed lactations of a period, an office and a breed in a
// small-ruminant program's tests, on each engine: the organisation's name,
// the regional office 5 ("ROO Sombor") with its places, the first two owners
// in its place "M1", the program's flock (its owners, females, breeds and
// parents, flock()), the seven lactations both programs keep alike (both
// ends of the period, the day after, an open one, one before the owner
// change, another office's, another breed's; the first without an owner
// code yet) and the period of the first half of 2024 in office 5 and the
// program's breed; the list and its print read as the tests compare them,
// and the period window's case both programs test alike
// (FLOCK_CLOSED_LACTATIONS_CASES).
//
// Base is the program's milk windows fixture (flockmilktest::MilkWindowTest);
// P names the tables of the lactations (Tables), of the offices and places
// (Office, Place), the breeds (Breed), the places (places(), a span of ClosedPlace), the breed of
// the period (breed), the print's words (sheetTexts()) and the period
// window's word on an end before the start (refusedPeriod(), none when empty).

#include "checkedpages.h"
#include "common/frame/dateentry.h"
#include "families/flock/lactationlists/seasonclosedlist.h"
#include "reportgolden.h"

#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/windowcontroller.h"
#include "windowdriver.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>

#include <functional>
#include <span>
#include <utility>

namespace flockmilktest {

// A place of the closed lactations' fixture: its code, name and office.
struct ClosedPlace
{
    const char *code, *name;
    int office;
};

template<class Base, class P>
class ClosedLactationsFixture : public Base
{
protected:
    void SetUp() override
    {
        Base::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        data::Session &s = *this->session;
        this->state->setSetting(QStringLiteral("NAZIVFIRME"), QStringLiteral("Odgajivačka organizacija"));
        ASSERT_TRUE(datatest::insertRow<typename P::Office>(s, [](typename P::Office &o) {
            o.SH_SLUZBE = 5;
            o.NAZIV1 = QStringLiteral("ROO Sombor");
        }));
        for (const QString &name : {P::breed, QStringLiteral("Druga")})
            ASSERT_TRUE(datatest::insertRow<typename P::Breed>(s, [&](typename P::Breed &r) { r.RASA = name; }));
        for (const ClosedPlace &place : P::places())
            ASSERT_TRUE(datatest::insertRow<typename P::Place>(s, [&](typename P::Place &m) {
                m.SH_MESTA = QString::fromLatin1(place.code);
                m.NAZIV = QString::fromUtf8(place.name);
                m.SH_SLUZBE = qint16(place.office);
            }));
        this->run(QStringLiteral("UPDATE {VLASNICI} SET SH_MESTA = 'M1', ADRESA = 'Glavna 1' "
                                 "WHERE SH_VLASNIKA IN ('0001', '0002')"));
        flock();
        if (this->HasFatalFailure())
            return;
        this->closed("RS0000000001", "", 2024, 1, "Z", day(2024, 1, 1), 100, 150);       // first day; no owner code yet
        this->closed("RS0000000002", "0001", 2024, 1, "Z", day(2024, 6, 30), 200, 300);  // last day
        this->closed("RS0000000002", "0001", 2023, 1, "Z", day(2024, 7, 1), 150, 200);   // the day after
        this->closed("RS0000000003", "0002", 2024, 1, "A", day(2024, 3, 1), 100, 100);   // open
        this->closed("RS0000000003", "0001", 2023, 1, "Z", day(2024, 3, 1), 120, 180);   // before the owner change
        this->closed("RS0000000004", "0003", 2024, 1, "Z", day(2024, 3, 1), 100, 100);   // another office
        this->closed("RS0000000005", "0001", 2024, 1, "Z", day(2024, 3, 1), 100, 100);   // another breed
        period(5);
    }

    // The program's owners, females (RS0000000004 of owner 0003 in another
    // office, RS0000000005 of another breed), breeds, parents and lactations
    // of its own.
    virtual void flock() = 0;

    // The first half of 2024 in `office` and the program's breed.
    void period(int office)
    {
        ui::Period p = this->state->period();
        p.from = day(2024, 1, 1);
        p.to = day(2024, 6, 30);
        p.regionalOffice = QString::number(office);
        p.breed = P::breed;
        this->state->setPeriod(p);
    }

    // The tattoo and owner of each row of the list, and the count under it;
    // `more` acts on the open list.
    std::pair<QStringList, QString> listed(const std::function<void(ui::ListWindow &)> &more = {})
    {
        QStringList rows;
        QString count;
        this->template callWindow<ui::ListWindow>(
            QStringLiteral("SpisakLaktacija"), ui::RequestCode::None, [&](ui::ListWindow &list) {
                ui::RecordListView &view = *list.list();
                const int columns = view.table()->model()->columnCount();
                for (int i = 0; i < view.rowCount(); ++i)
                    rows << view.table()->model()->index(i, columns - 3).data().toString().trimmed() + QStringLiteral("|")
                                + view.table()->model()->index(i, columns - 1).data().toString().trimmed();
                count = list.widget()->findChild<QLabel *>(QStringLiteral("count"))->text();
                EXPECT_LE(list.window()->window()->width(), 1366);
                if (more)
                    more(list);
            });
        return {rows, count};
    }

    // The closed lactations' print under `query`, as text.
    QString printed(const QString &query)
    {
        flock::lactation::SeasonClosedPrint<typename P::Tables> print(*this->windows, query, P::sheetTexts());
        return this->rendered(print.print());
    }
};

} // namespace flockmilktest

// The period window both programs test alike, for the suite `Suite` over a
// ClosedLactationsFixture of `P`: an end before the start refused (with the
// program's word, when it has one), a month and a single day taken, the
// office, breed and report date kept.
#define FLOCK_CLOSED_LACTATIONS_CASES(Suite, P)                                                                         \
    TEST_P(Suite, ThePeriodWindowRefusesAnEndBeforeTheStartAndKeepsItsChoices)                                          \
    {                                                                                                                   \
        using flockmilktest::day;                                                                                       \
        const auto answer = [&](qint32 from, qint32 to) {                                                               \
            return callWindow<ui::WindowController>(                                                                    \
                QStringLiteral("OdrediPeriodLakt"), ui::RequestCode::None, [&](ui::WindowController &w) {               \
                    auto *f = w.window()->findChild<common::DateEntry *>(QStringLiteral("from"));                       \
                    auto *t = w.window()->findChild<common::DateEntry *>(QStringLiteral("to"));                         \
                    ASSERT_TRUE(f && t);                                                                                \
                    EXPECT_EQ(w.window()->findChild<QLabel *>(QStringLiteral("officeName"))->text(),                    \
                              QStringLiteral("ROO Sombor"));                                                            \
                    f->setDay(from);                                                                                    \
                    t->setDay(to);                                                                                      \
                    w.window()->findChild<QPushButton *>(QStringLiteral("ok"))->click();                                \
                    EXPECT_EQ(w.isOpen(), from > to);                                                                   \
                    EXPECT_LE(w.window()->window()->width(), 1366);                                                     \
                });                                                                                                     \
        };                                                                                                              \
        EXPECT_EQ(answer(day(2024, 3, 1), day(2024, 2, 28)), ui::ResponseCode::Cancelled);                              \
        EXPECT_EQ(shownMessages(), P::refusedPeriod());                                                                 \
        EXPECT_EQ(state->period().from, day(2024, 1, 1));                                                               \
        /* A month, and both ends on one day, are periods. */                                                           \
        for (const qint32 to : {day(2024, 2, 28), day(2024, 2, 1)}) {                                                   \
            EXPECT_EQ(answer(day(2024, 2, 1), to), ui::ResponseCode::Completed) << to;                                  \
            EXPECT_EQ(state->period().from, day(2024, 2, 1));                                                           \
        }                                                                                                               \
        EXPECT_EQ(state->period().regionalOffice, QStringLiteral("5"));                                                 \
        EXPECT_EQ(state->period().breed, P::breed);                                                                     \
        EXPECT_EQ(state->period().reportDate, state->today());                                                          \
        EXPECT_EQ(shownMessages(), P::refusedPeriod());                                                                 \
    }

// A date typed in the period window that does not read is refused naming its
// field, the text kept and the cursor back in it; the period stays as it was.
#define FLOCK_CLOSED_LACTATIONS_BAD_DATES(Suite, P)                                                                     \
    TEST_P(Suite, ThePeriodWindowRefusesADateThatDoesNotRead)                                                           \
    {                                                                                                                   \
        const ui::Period before = state->period();                                                                      \
        const struct                                                                                                    \
        {                                                                                                               \
            const char *entry, *typed, *refusal;                                                                        \
        } cases[] = {                                                                                                   \
            {"from", "31.02.2024", "Od datuma: „31.02.2024“ nije ispravan datum. Upišite datum kao 15/10/25."},     \
            {"from", "x", "Od datuma: „x“ nije ispravan datum. Upišite datum kao 15/10/25."},                       \
            {"to", "15/13/24", "Do datuma: „15/13/24“ nije ispravan datum. Upišite datum kao 15/10/25."},           \
            {"to", "29/02/23", "Do datuma: „29/02/23“ nije ispravan datum. Upišite datum kao 15/10/25."},           \
            {"reportDate", "32/01/25",                                                                                  \
             "Datum izveštaja: „32/01/25“ nije ispravan datum. Upišite datum kao 15/10/25."},                       \
        };                                                                                                              \
        QStringList told;                                                                                               \
        for (const auto &c : cases) {                                                                                   \
            const QString typed = QString::fromUtf8(c.typed);                                                           \
            const ui::ResponseCode answer = callWindow<ui::WindowController>(                                           \
                QStringLiteral("OdrediPeriodLakt"), ui::RequestCode::None, [&](ui::WindowController &w) {               \
                    auto *entry = w.window()->findChild<common::DateEntry *>(QString::fromLatin1(c.entry));             \
                    ASSERT_TRUE(entry);                                                                                 \
                    entry->setText(typed);                                                                              \
                    w.window()->findChild<QPushButton *>(QStringLiteral("ok"))->click();                                \
                    EXPECT_TRUE(w.isOpen()) << c.typed;                                                                 \
                    EXPECT_EQ(entry->text(), typed);                                                                    \
                    EXPECT_EQ(w.window()->window()->focusWidget(), entry) << c.typed;                                   \
                });                                                                                                     \
            EXPECT_EQ(answer, ui::ResponseCode::Cancelled) << c.typed;                                                  \
            told << QString::fromUtf8(c.refusal);                                                                       \
            EXPECT_EQ(shownMessages(), told);                                                                           \
            EXPECT_EQ(state->period().from, before.from);                                                               \
            EXPECT_EQ(state->period().to, before.to);                                                                   \
            EXPECT_EQ(state->period().reportDate, state->today());                                                      \
        }                                                                                                               \
    }

// The list both programs test alike, for the suite `Suite` over a
// ClosedLactationsFixture of `P`: its buttons enabled, the typed part of an ID
// on "2) ID" keeping one row with its count, then what the program checks on
// the narrowed list (narrowed), the rows (listedRows) and their count
// (listedCount), and the owner code filled into the first female's lactation.
// P also names the part typed (typedId). An empty list, of the program's breed
// and office that hold no closed lactation (emptyBreed, emptyOffice, empty for
// the period's), counts none and disables its buttons.
#define FLOCK_CLOSED_LACTATIONS_LIST_CASE(Suite, P)                                                                     \
    TEST_P(Suite, TheListHoldsThePeriodsClosedLactationsOfTheOfficeAndBreedUnderThePresentOwner)                        \
    {                                                                                                                   \
        periodAnswered();                                                                                               \
        const auto [rows, count] = listed([](ui::ListWindow &list) {                                                    \
            EXPECT_TRUE(list.button(QStringLiteral("print"))->isEnabled());                                             \
            EXPECT_TRUE(list.button(QStringLiteral("testDays"))->isEnabled());                                          \
            /* The closing day as the program sets it, and "&Help" where it has one. */                                 \
            const QModelIndex closing = list.list()->table()->model()->index(0, 0);                                     \
            EXPECT_EQ(closing.data(Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask, int(P::closingAlignment)); \
            EXPECT_EQ(list.button(QStringLiteral("help"))->isVisibleTo(list.widget()), P::helpShown);                   \
            list.tabs()->setCurrentIndex(1);                                                                            \
            QTest::keyClicks(list.list()->table(), P::typedId);                                                         \
            uitest::settle();                                                                                           \
            EXPECT_EQ(list.list()->rowCount(), 1);                                                                      \
            EXPECT_EQ(list.widget()->findChild<QLabel *>(QStringLiteral("count"))->text(), QStringLiteral("UKUPNO: 1")); \
            P::narrowed(list);                                                                                          \
        });                                                                                                             \
        /* By the lactation's owner code (filled in for the first female), tattoo, ID and year. */                      \
        EXPECT_EQ(rows, P::listedRows);                                                                                 \
        EXPECT_EQ(count, P::listedCount);                                                                               \
        EXPECT_EQ(column(QStringLiteral("SELECT SH_VLASNIKA FROM {KPROIZ} WHERE ID = 'RS0000000001'")),                 \
                  QStringList{QStringLiteral("0001")});                                                                 \
    }

#define FLOCK_CLOSED_LACTATIONS_EMPTY_CASE(Suite, P)                                                                    \
    TEST_P(Suite, AnEmptyListCountsNoneAndDisablesItsButtons)                                                           \
    {                                                                                                                   \
        periodAnswered();                                                                                               \
        ui::Period p = state->period();                                                                                 \
        p.breed = P::emptyBreed;                                                                                        \
        if (!P::emptyOffice.isEmpty())                                                                                  \
            p.regionalOffice = P::emptyOffice;                                                                          \
        state->setPeriod(p);                                                                                            \
        const auto [rows, count] = listed([](ui::ListWindow &list) {                                                    \
            EXPECT_FALSE(list.button(QStringLiteral("print"))->isEnabled());                                            \
            EXPECT_FALSE(list.button(QStringLiteral("testDays"))->isEnabled());                                         \
        });                                                                                                             \
        EXPECT_TRUE(rows.isEmpty());                                                                                    \
        EXPECT_EQ(count, QStringLiteral("UKUPNO: 0"));                                                                  \
    }

// The office and the breed OK takes are rows that exist: a code that names
// none opens its picker once, when its field is left; a pick is taken, and
// without one OK refuses the code over its field, the text kept and nothing
// stored. A blank office or breed is taken as it stands; an office's code with
// a letter in it is refused as no number, never taken as office 0; one that
// reads is shown in two digits once left.
#define FLOCK_CLOSED_LACTATIONS_UNKNOWN_CODES(Suite, P)                                                                 \
    TEST_P(Suite, ThePeriodWindowTakesOnlyAnOfficeAndABreedThatExist)                                                   \
    {                                                                                                                   \
        int pickers = 0;                                                                                                \
        bool pick = false;                                                                                              \
        const auto picker = [&](const char *name, std::function<void()> picked) {                                      \
            registry.remove(QString::fromLatin1(name));                                                                 \
            registry.add({QString::fromLatin1(name), ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,     \
                          [&, picked](const ui::ProcedureCall &) {                                                      \
                              ++pickers;                                                                                \
                              if (!pick)                                                                                \
                                  return ui::ResponseCode::Cancelled;                                                   \
                              picked();                                                                                 \
                              return ui::ResponseCode::Completed;                                                       \
                          }});                                                                                          \
        };                                                                                                              \
        picker("BrowseSluzbe", [&] { windows->record<typename P::Office>().SH_SLUZBE = 5; });                          \
        picker("BrowseRase", [&] { windows->record<typename P::Breed>().RASA = P::breed; });                          \
        const QString noOffice = QString::fromUtf8("Regionalna organizacija sa šifrom „07“ ne postoji. Upišite šifru "  \
                                                   "postojeće organizacije ili je izaberite dugmetom „...“ pored "      \
                                                   "polja „Reg. organizacija:“.");                                      \
        const QString noBreed = QString::fromUtf8("Rasa „Nepoznata“ ne postoji. Upišite naziv postojeće rase ili je "   \
                                                  "izaberite dugmetom „...“ pored polja „Rasa:“.");                     \
        const QString letterInOffice = QString::fromUtf8("Reg. organizacija: „x“ nije ispravan broj: znak „x“ polje "   \
                                                         "ne prima.");                                                  \
        const QString letterAfterOffice = QString::fromUtf8("Reg. organizacija: „5a“ nije ispravan broj: znak „a“ "     \
                                                            "polje ne prima.");                                         \
        const struct                                                                                                    \
        {                                                                                                               \
            const char *entry;                                                                                          \
            QString typed;                                                                                              \
            bool picks;                                                                                                 \
            int pickers;                                                                                                \
            QString told;     /* empty when OK closes the window */                                                     \
            QString office, breed;   /* what the period holds after */                                                  \
        } cases[] = {                                                                                                   \
            {"office", QStringLiteral("05"), false, 0, {}, QStringLiteral("5"), P::breed},                              \
            {"office", QStringLiteral("5"), false, 0, {}, QStringLiteral("5"), P::breed},                               \
            {"office", QStringLiteral("07"), false, 1, noOffice, QStringLiteral("5"), P::breed},                        \
            {"office", QStringLiteral("07"), true, 1, {}, QStringLiteral("5"), P::breed},                               \
            {"office", QString(), false, 0, {}, QStringLiteral("0"), P::breed},                                         \
            {"office", QStringLiteral("x"), false, 0, letterInOffice, QStringLiteral("5"), P::breed},                   \
            {"office", QStringLiteral("5a"), false, 0, letterAfterOffice, QStringLiteral("5"), P::breed},               \
            {"breed", P::breed, false, 0, {}, QStringLiteral("5"), P::breed},                                           \
            {"breed", QStringLiteral("Druga"), false, 0, {}, QStringLiteral("5"), QStringLiteral("Druga")},             \
            {"breed", QStringLiteral("Nepoznata"), false, 1, noBreed, QStringLiteral("5"), P::breed},                   \
            {"breed", QStringLiteral("Nepoznata"), true, 1, {}, QStringLiteral("5"), P::breed},                         \
            {"breed", QString(), false, 0, {}, QStringLiteral("5"), QString()},                                         \
        };                                                                                                              \
        for (const auto &c : cases) {                                                                                   \
            const std::string what = std::string(c.entry) + " " + c.typed.toStdString() + (c.picks ? " picked" : ""); \
            period(5);                                                                                                  \
            pickers = 0;                                                                                                \
            pick = c.picks;                                                                                             \
            const qsizetype toldBefore = shownMessages().size();                                                        \
            const ui::ResponseCode answer = callWindow<ui::WindowController>(                                           \
                QStringLiteral("OdrediPeriodLakt"), ui::RequestCode::None, [&](ui::WindowController &w) {               \
                    auto *entry = w.window()->findChild<QLineEdit *>(QString::fromLatin1(c.entry));                     \
                    ASSERT_TRUE(entry);                                                                                 \
                    entry->setText(c.typed);                                                                            \
                    Q_EMIT entry->editingFinished();   /* the field is left */                                          \
                    /* a code that reads is shown in two digits */                                              \
                    if (QByteArray(c.entry) == "office" && c.typed == QStringLiteral("5"))                              \
                        EXPECT_EQ(entry->text(), QStringLiteral("05"));                                                 \
                    w.window()->findChild<QPushButton *>(QStringLiteral("ok"))->click();                                \
                    EXPECT_EQ(w.isOpen(), !c.told.isEmpty()) << what;                                                   \
                    if (!w.isOpen())                                                                                    \
                        return;                                                                                         \
                    EXPECT_EQ(shownMessages().value(shownMessages().size() - 1), c.told) << what;                       \
                    EXPECT_EQ(entry->text(), c.typed) << what;                                                          \
                    EXPECT_EQ(w.window()->window()->focusWidget(), entry) << what;                                      \
                    w.window()->findChild<QPushButton *>(QStringLiteral("cancel"))->click();                            \
                });                                                                                                     \
            EXPECT_EQ(answer, c.told.isEmpty() ? ui::ResponseCode::Completed : ui::ResponseCode::Cancelled) << what;    \
            EXPECT_EQ(pickers, c.pickers) << what;                                                                      \
            EXPECT_EQ(shownMessages().size(), toldBefore + (c.told.isEmpty() ? 0 : 1)) << what;                         \
            EXPECT_EQ(state->period().regionalOffice, c.office) << what;                                                \
            EXPECT_EQ(state->period().breed, c.breed) << what;                                                          \
        }                                                                                                               \
    }

// A flock whose lactations give thousands of kilograms of milk: each
// "PROSEK:" figure stands whole in its column (no "#" of a value too long for
// its picture, no figure reaching into the next), as the sums do.
#define FLOCK_CLOSED_LACTATIONS_WIDE_AVERAGES(Suite, P)                                                                 \
    TEST_P(Suite, ThePrintsAveragesOfThousandsOfKilogramsStandWhole)                                                    \
    {                                                                                                                   \
        ASSERT_TRUE(flock::lactation::fillSeasonLactationOwners<typename P::Tables>(*windows));                         \
        run(QStringLiteral("UPDATE {KPROIZ} SET MLEKA_KG = MLEKA_KG * 10, MMKG = MMKG * 10, PROTKG = PROTKG * 10"));    \
        const QString text = printed(QString());                                                                        \
        EXPECT_FALSE(text.contains(QLatin1Char('#'))) << text.toStdString();                                            \
        EXPECT_EQ(text.count(QStringLiteral("UKUPNO ZA SVE:")), 1);                                                     \
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("PROSEK: \\| \\d+\\.00 \\| \\d,\\d{3}\\.\\d\\d \\|"))))  \
            << text.toStdString();                                                                                      \
    }
