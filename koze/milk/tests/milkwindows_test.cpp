// Koze's milk-recording windows on each engine: the pairing form finding the
// goat by its tattoo ("! ID" when the owner has none or two), numbering the
// owner's samples of the day after the largest left, refusing a repeated
// number or bar code (and telling a check of the number that failed to read)
// and lighting its lamp for a goat picked, not for a tattoo typed; the import
// window's hidden retroactive mode; the refused lines' list; the test-day
// and lactation windows recomputing the working year's lactation, and how a
// lactation is written and told when it is not (flocklactationwritecases.h).

#include "milkwindowfixture.h"

#include "families/flock/tests/milkrecording/flocklactationwritecases.h"
#include "families/flock/tests/milkrecording/flockmilkselect.h"

#include "families/flock/tests/milkrecording/flockmilkwindowscases.h"
#include "families/flock/tests/milkrecording/flockprocesswatch.h"

#include "koze/milk/milk_p.h"
#include "koze/milk/milkruns.h"

#include "families/flock/laboratory/seasonimport.h"
#include "platform/data/exec.h"
#include "platform/data/statement.h"

#include "platform/core/clock.h"
#include "platform/core/daynumber.h"

#include <QtCore/QDateTime>
#include <QtCore/QEvent>

#include <functional>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>

using namespace Qt::StringLiterals;
using ui::RequestCode;
using ui::ResponseCode;

namespace {

using namespace koze_milk_test;
using U = koze::UPARENO::F;

class KozeMilkWindows : public MilkWindowTest
{
protected:
    static QString idOf(ui::FormWindow &form) { return form.field(U::IDG)->editValue().toString().trimmed(); }

    // Loads the lactation and its goat into the windows' buffers.
    void select(const char *acs, int year, int number)
    {
        flockmilktest::selectLactation<koze::KPROIZ, koze::Ovce>(*windows, acs, year, number);
    }

    // A sample of each owner on 20 March 2024, then the pairing form whose
    // first OK is refused for the other owner's bar code, the number 2 it
    // drew kept; `then` goes on in the form.
    void afterTheOtherOwnersBarcodeRefused(const std::function<void(ui::FormWindow &)> &then)
    {
        const qint32 d = day(2024, 3, 20);
        pairing("B001", "RS0000000001", "K1", "0001", d, 1, 1);
        pairing("B100", "RS0000000003", "K3", "0002", d, 1, 1);
        callWindow<ui::FormWindow>(u"UpdateUPARENO"_s, RequestCode::Insert, [&](ui::FormWindow &form) {
            type(form, U::TETOVIR, u"K2"_s);
            type(form, U::BCODE, u"B100"_s);
            EXPECT_FALSE(form.pressOk());
            EXPECT_EQ(form.field(U::RB)->editValue().toInt(), 2);
            then(form);
        });
    }
};

// The period's send file made from the list of its pairings, under its name
// in the laboratory's folder.
TEST_P(KozeMilkWindows, TheSendFileIsMadeInTheLaboratoryFolderUnderItsName)
{
    theSendFileIsMadeUnderItsName(u"_kupareno_01 MAR 24_31 MAR 24.txt"_s, 'K');
}

TEST_P(KozeMilkWindows, AnUnlistedSampleIsSentFromAnEmptyList)
{
    anUnlistedSampleIsSentFromAnEmptyList(u"_kupareno_01 MAR 24_31 MAR 24.txt"_s);
}

TEST_P(KozeMilkWindows, ARepeatedNumberOrBarcodeIsRefused)
{
    afterTheOtherOwnersBarcodeRefused([&](ui::FormWindow &form) {
        EXPECT_EQ(form.field(U::BCODE)->editValue().toString().trimmed(), u"B100"_s);
        // A number the owner's day already has, typed: refused.
        EXPECT_FALSE(form.field(U::RB)->isReadOnly());
        type(form, U::RB, u"1"_s);
        type(form, U::BCODE, u"B200"_s);
        EXPECT_FALSE(form.pressOk());
        form.pressCancel();
    });
    EXPECT_TRUE(shownMessages().contains(u"Kontrola sa tim rednim brojem već postoji!"_s))
        << shownMessages().join(u'|').toStdString();
    EXPECT_EQ(column(u"SELECT BCODE FROM {UPARENO} ORDER BY BCODE"_s), (QStringList{u"B001"_s, u"B100"_s}));
}

// The check of a typed number whose read fails says so, what to do and the
// engine's words, and saves nothing; the form keeps what was typed, and the
// next OK, the table back, saves the sample under that number.
TEST_P(KozeMilkWindows, ANumberCheckThatFailsToReadIsToldAndKeepsWhatWasTyped)
{
    // The pairings' table out of reach under another name, and back (its
    // name as the statements write it, quoted or not, with its schema).
    const QString table = data::Statement(*session, u"SELECT 1 FROM {UPARENO}"_s).sql().section(u" FROM "_s, 1).trimmed();
    const QString last = table.section(u'.', -1);
    const QString schema = table.left(table.size() - last.size());
    const QString away = last.endsWith(u'"') ? last.chopped(1) + u"_X\""_s : last + u"_X"_s;
    afterTheOtherOwnersBarcodeRefused([&](ui::FormWindow &form) {
        type(form, U::RB, u"5"_s);   // a number of the owner's day not taken
        type(form, U::BCODE, u"B200"_s);
        ASSERT_TRUE(data::exec(*session, u"ALTER TABLE %1 RENAME TO %2"_s.arg(table, away)));
        const qsizetype before = shownMessages().size();
        EXPECT_FALSE(form.pressOk());
        const QStringList told = shownMessages().mid(before);
        ASSERT_TRUE(data::exec(*session, u"ALTER TABLE %1%2 RENAME TO %3"_s.arg(schema, away, last)));
        ASSERT_EQ(told.size(), 1) << told.join(u'|').toStdString();
        EXPECT_TRUE(told.at(0).startsWith(u"Nije provereno da li kontrola sa tim rednim brojem već postoji (kontrole nisu "
                                          "pročitane), pa kontrola nije upisana; uneto je ostalo u obrascu. Pritisnite OK "
                                          "ponovo; ako se greška ponovi, javite je podršci.\n"_s))
            << told.at(0).toStdString();
        EXPECT_TRUE(told.at(0).section(u'\n', 1).contains(u"UPARENO"_s, Qt::CaseInsensitive)) << told.at(0).toStdString();
        EXPECT_EQ(form.field(U::BCODE)->editValue().toString().trimmed(), u"B200"_s);
        EXPECT_EQ(idOf(form), u"RS0000000002"_s);
        EXPECT_FALSE(form.pressOk());   // saved, the form open for the next sample
        form.pressCancel();
    });
    EXPECT_EQ(column(u"SELECT BCODE, RB FROM {UPARENO} WHERE SH_VLASNIKA = '0001' ORDER BY RB"_s),
              (QStringList{u"B001|1"_s, u"B200|5"_s}));
}

// The pairing's day: a date that does not read (a day the month lacks, a
// month past 12, letters) is refused naming the field, in the words every
// date entry uses (the example in the entry's own form), and the window keeps
// the day chosen before; a real date is kept.
TEST_P(KozeMilkWindows, ThePairingDialogRefusesADateThatDoesNotRead)
{
    GoatWindows::windowState().controlDate = day(2024, 3, 20);
    callWindow<ui::WindowController>(u"SetUpari"_s, RequestCode::None, [&](ui::WindowController &w) {
        auto *date = w.widget()->findChild<QLineEdit *>(u"date"_s);
        auto *ok = w.widget()->findChild<QPushButton *>(u"ok"_s);
        ASSERT_TRUE(date && ok);
        for (const QString &typed : {u"31.02.2026"_s, u"15.13.2026"_s, u"abc"_s}) {
            date->setText(typed);
            ok->click();
            EXPECT_EQ(shownMessages().value(shownMessages().size() - 1),
                      u"Datum kontrole: „%1“ nije ispravan datum. Upišite datum kao 15/10/2025."_s.arg(typed));
            EXPECT_EQ(GoatWindows::windowState().controlDate, day(2024, 3, 20)) << typed.toStdString();
        }
        date->setText(u"28.02.2026"_s);
        ok->click();
    });
    EXPECT_EQ(GoatWindows::windowState().controlDate, day(2026, 2, 28));
}

// Two workstations saving samples of one owner's day: the number this form
// drew for a refused OK is taken by the other workstation meanwhile; the
// next OK draws a free one and both samples are saved.
TEST_P(KozeMilkWindows, TwoWorkstationsSavingAtOnceBothSaveTheirSamples)
{
    const qint32 d = day(2024, 3, 20);
    afterTheOtherOwnersBarcodeRefused([&](ui::FormWindow &form) {
        pairing("B300", "RS0000000001", "K1", "0001", d, 1, 2);   // the other workstation's sample
        type(form, U::BCODE, u"B200"_s);
        EXPECT_FALSE(form.pressOk());   // saved, the form open for the next sample
        form.pressCancel();
    });
    EXPECT_FALSE(shownMessages().contains(u"Kontrola sa tim rednim brojem već postoji!"_s))
        << shownMessages().join(u'|').toStdString();
    EXPECT_EQ(column(u"SELECT BCODE, RB FROM {UPARENO} WHERE SH_VLASNIKA = '0001' ORDER BY RB"_s),
              (QStringList{u"B001|1"_s, u"B300|2"_s, u"B200|3"_s}));
}

// The other workstation saves its sample between this one's draw and its
// insert (PostgreSQL lets the two transactions overlap): the number is drawn
// again within the save.
TEST_P(KozeMilkWindows, ANumberTakenBetweenTheDrawAndTheInsertIsDrawnAgain)
{
    if (!isPostgres())
        GTEST_SKIP() << "SQLite's writers never overlap";
    const qint32 d = day(2024, 3, 20);
    pairing("B001", "RS0000000001", "K1", "0001", d, 1, 1);
    int attempts = 0;
    int number = 0;
    const data::Result r = flock::laboratory::insertSeasonSample(
        *windows, koze::milkRuns().profile().pairings, u"0001"_s, d,
        [&](int drawn) -> data::Result {
            if (++attempts == 1)
                pairing("B300", "RS0000000001", "K1", "0001", d, 1, drawn);
            return data::exec(*windows, u"INSERT INTO {UPARENO} (BCODE, IDG, TETOVIR, SH_VLASNIKA, DATUM, RB, STATUS_L)"
                                        u" VALUES ('B200', 'RS0000000002', 'K2', '0001', :d, :n, 'A')"_s,
                              {{u"d"_s, d}, {u"n"_s, drawn}});
        },
        &number);
    ASSERT_TRUE(r) << r.text().toStdString();
    EXPECT_EQ(attempts, 2);
    EXPECT_EQ(number, 3);
    EXPECT_EQ(column(u"SELECT BCODE, RB FROM {UPARENO} WHERE SH_VLASNIKA = '0001' ORDER BY RB"_s),
              (QStringList{u"B001|1"_s, u"B300|2"_s, u"B200|3"_s}));
}

// Counts the times a widget is shown.
class ShownCount : public QObject
{
public:
    int shown = 0;
    std::function<void()> onShown;   // as the widget shows

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::ShowToParent) {
            ++shown;
            if (onShown)
                onShown();
        }
        return false;
    }
};

// A goat picked from the register is a read pair: the lamp lights in place of
// OK while it is written and the mark is stored. A tattoo typed, also after a
// pick, is no reading: no lamp, and the earlier pick's mark is not kept.
TEST_P(KozeMilkWindows, AReadPairLightsTheLampInPlaceOfOkWhileItIsWritten)
{
    registry.remove(u"IzaberiOvcuVID"_s);
    registry.add({u"IzaberiOvcuVID"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                  [this](const ui::ProcedureCall &) {
                      windows->record<koze::Ovce>().ACS = u"RS0000000001"_s;
                      windows->record<koze::Ovce>().TETOVIR = u"K1"_s;
                      return ResponseCode::Completed;
                  }});
    const struct
    {
        bool picked;
        QString typed;   // the tattoo typed after the pick, if any
        int lit;
    } samples[] = {{true, QString(), 1}, {true, u"K2"_s, 0}, {false, u"K1"_s, 0}};
    bool okHidden = false;
    callWindow<ui::FormWindow>(u"UpdateUPARENO"_s, RequestCode::Insert, [&](ui::FormWindow &form) {
        auto *lamp = form.window()->findChild<QLabel *>(u"lamp"_s);
        auto *pick = form.window()->findChild<QPushButton *>(u"pickAnimal"_s);
        ASSERT_TRUE(lamp && pick);
        ShownCount lamps;
        // The OK button is away while the lamp is lit.
        lamps.onShown = [&] { okHidden = !form.okButton()->isVisibleTo(form.window()); };
        lamp->installEventFilter(&lamps);
        int n = 0;
        for (const auto &sample : samples) {
            SCOPED_TRACE(n);
            const int before = lamps.shown;
            if (sample.picked)
                pick->click();
            if (!sample.typed.isEmpty())
                type(form, U::TETOVIR, sample.typed);
            type(form, U::BCODE, u"B30%1"_s.arg(n++));
            EXPECT_FALSE(lamp->isVisibleTo(form.window()));
            EXPECT_FALSE(form.pressOk());   // saved, the form open for the next sample
            EXPECT_TRUE(QTest::qWaitFor([&] { return !lamp->isVisibleTo(form.window()); }, 120000));
            EXPECT_EQ(lamps.shown - before, sample.lit);
        }
        lamp->removeEventFilter(&lamps);
        form.pressCancel();
    });
    EXPECT_TRUE(okHidden);
    EXPECT_EQ(column(u"SELECT BCODE, IDG, TETOVIR, OCITANO FROM {UPARENO} ORDER BY RB"_s),
              (QStringList{u"B300|RS0000000001|K1|0000000001"_s, u"B301|RS0000000002|K2|"_s, u"B302|RS0000000001|K1|"_s}));
}

TEST_P(KozeMilkWindows, ClosingTheTestDaysRecomputesOnlyTheWorkingYearsLactation)
{
    state->setSetting(u"GODINA"_s, u"2024"_s);
    const qint32 k = day(2024, 1, 20);
    testDay("T0", "RS0000000001", day(2023, 5, 1), 2.0, 2023);
    testDay("T1", "RS0000000001", k + 30, 2.0);
    testDay("T2", "RS0000000001", k + 60, 3.0);
    lactation("RS0000000001", 2023, 1, "Z");
    lactation("RS0000000001", 2024, 2, "A");
    data::Statement tattoo(*session, u"UPDATE {KMLEKO} SET SH_VLASNIKA = '0001', TETOVIR = 'K1'"_s);
    ASSERT_TRUE(tattoo.exec());
    QStringList titles;
    for (const int year : {2023, 2024}) {
        select("RS0000000001", year, year == 2023 ? 1 : 2);
        callWindow<ui::ListWindow>(u"BrowseKMLEKO"_s, RequestCode::None, [&](ui::ListWindow &list) {
            titles << list.widget()->window()->windowTitle();
            EXPECT_EQ(list.list()->rowCount(), year == 2023 ? 1 : 2);
        });
    }
    EXPECT_EQ(titles.value(0), u"KONTROLE MLEKA (KOZE)"_s);
    // 30 x 2.0 + 30 x 3.0 over 60 days; last year's row left as it was.
    EXPECT_EQ(column(u"SELECT GODINA, DUZINA_LAK, MLEKA_KG FROM {KPROIZ} ORDER BY GODINA"_s),
              (QStringList{u"2023|0|0"_s, u"2024|60|150"_s}));
}

// The closed lactations' "&KONTROLE": the lactation's test days under their
// own title, without the form, the lactation computed again on closing.
TEST_P(KozeMilkWindows, TheClosedListsTestDaysAreReadOnlyAndRecomputeOnClosing)
{
    state->setSetting(u"GODINA"_s, u"2024"_s);
    const qint32 k = day(2024, 1, 20);
    testDay("T1", "RS0000000001", k + 30, 2.0);
    lactation("RS0000000001", 2024, 1, "Z");
    select("RS0000000001", 2024, 1);
    flockmilktest::ProcessWatch watch(*messages);
    callWindow<ui::ListWindow>(u"VidiKMLEKO"_s, RequestCode::None, [&](ui::ListWindow &list) {
        EXPECT_TRUE(watch.shown.isEmpty());   // computed once, on closing
        EXPECT_EQ(list.widget()->window()->windowTitle(), u"KONTROLE MLEKA (koze)"_s);
        EXPECT_EQ(list.list()->rowCount(), 1);
        EXPECT_FALSE(list.button(u"insert"_s) && list.button(u"insert"_s)->isVisibleTo(list.widget()));
        EXPECT_TRUE(list.button(u"print"_s)->isEnabled());
    });
    EXPECT_EQ(column(u"SELECT DUZINA_LAK, MLEKA_KG FROM {KPROIZ}"_s), QStringList{u"30|60"_s});
    EXPECT_EQ(watch.shown, QStringList{u"UPIS LAKTACIJE...|3|100% Completed"_s});
}

struct TestDayCase
{
    using TestDays = koze::KMLEKO;
    static inline const QString tattoo = u"K1"_s;
    static inline const QString morning = u"1.50"_s;
    static inline const QString shownTotal = u"2.70"_s;
    static inline const QString storedTotal = u"2.7"_s;
    static constexpr bool unowned = true;   // only the laboratory's import fills the owner code and tattoo
    static constexpr bool formHelpShown = true;
};

FLOCK_MILK_TEST_DAY_CASE(KozeMilkWindows, TestDayCase)

FLOCK_MILK_FORMS_HELP_CASE(KozeMilkWindows, TestDayCase)

TEST_P(KozeMilkWindows, TheLactationListIsTheGoatsUnderItsOwnTitle)
{
    lactation("RS0000000001", 2024, 1, "A");
    select("RS0000000001", 2024, 1);
    QString title;
    int rows = 0;
    QStringList columns;
    callWindow<ui::ListWindow>(u"BrowseKPROIZ"_s, RequestCode::None, [&](ui::ListWindow &list) {
        title = list.widget()->window()->windowTitle();
        rows = list.list()->rowCount();
        for (const ui::ListColumn &c : list.declaration().columns)
            columns << (c.group.isEmpty() ? c.header : c.group + u" / "_s + c.header);
    });
    EXPECT_EQ(title, u"PROIZVODNJA MLEKA (KOZE)"_s);
    EXPECT_EQ(rows, 1);
    // "PRIMEDBA" follows the production's group, not under its title.
    const QString production = u"P R O I Z V O D NJ A  M L E K A / "_s;
    EXPECT_EQ(columns, (QStringList{u"GODINA"_s, u"DATUM P"_s, u"DATUM Z"_s, u"Rb.L."_s, production + u"DUZINA LAKTACIJE"_s,
                                    production + u"MLEKA (KG)"_s, production + u"MM %"_s, production + u"PROT. %"_s,
                                    u"PRIMEDBA"_s}));
}

// The goat's lactations and a lactation's test days show every button of the
// list, "&View" and "&Help" among them; the closed lactations' test days are
// read only, so "&View" is not there but "&Help" is.
TEST_P(KozeMilkWindows, TheLactationAndTestDayListsShowViewAndHelp)
{
    testDay("T1", "RS0000000001", day(2024, 3, 1), 2.0);
    lactation("RS0000000001", 2024, 1, "A");
    const struct
    {
        QString procedure;
        bool view;
    } cases[] = {{u"BrowseKPROIZ"_s, true}, {u"BrowseKMLEKO"_s, true}, {u"VidiKMLEKO"_s, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.procedure.toStdString());
        select("RS0000000001", 2024, 1);
        callWindow<ui::ListWindow>(c.procedure, RequestCode::None, [&](ui::ListWindow &list) {
            const auto shown = [&](const char *name) {
                const QPushButton *b = list.button(QString::fromLatin1(name));
                return b && b->isVisibleTo(list.widget());
            };
            EXPECT_EQ(shown("view"), c.view);
            if (c.view) {
                EXPECT_EQ(list.button(u"view"_s)->text(), u"&View"_s);
                EXPECT_TRUE(list.button(u"view"_s)->isEnabled());
            }
            EXPECT_TRUE(shown("help"));
            EXPECT_EQ(list.button(u"help"_s)->text(), u"&Help"_s);
            for (const char *name : {"print", "close"})
                EXPECT_TRUE(shown(name)) << name;
        });
    }
}

// A lactation written by hand has its start and last test day typed in the
// form with the rest, and changed there later.
TEST_P(KozeMilkWindows, ALactationTypedInTheFormKeepsItsTypedStartAndEnd)
{
    using F = koze::KPROIZ::F;
    lactation("RS0000000001", 2023, 1, "Z");
    const auto typed = [](ui::FormWindow &form, int field, const QString &text) {
        ui::FormField *f = form.field(field);
        ASSERT_FALSE(f->isReadOnly());
        f->typeText(text);
        EXPECT_TRUE(f->accept());
    };
    select("RS0000000001", 2023, 1);
    callWindow<ui::FormWindow>(u"UpdateKPROIZ"_s, RequestCode::Insert, [&](ui::FormWindow &form) {
        typed(form, F::GODINA.index, u"2024"_s);
        typed(form, F::RBLAKT.index, u"2"_s);
        typed(form, F::DATUM.index, u"15.01.24"_s);
        typed(form, F::DATUMZ.index, u"20.06.24"_s);
        form.pressOk();
    });
    select("RS0000000001", 2024, 2);
    callWindow<ui::FormWindow>(u"UpdateKPROIZ"_s, RequestCode::Change, [&](ui::FormWindow &form) {
        typed(form, F::DATUMZ.index, u"30.06.24"_s);
        form.pressOk();
    });
    EXPECT_EQ(column(u"SELECT GODINA, RBLAKT, DATUM, DATUMZ, STATUSL FROM {KPROIZ} WHERE GODINA = 2024"_s),
              QStringList{u"2024|2|%1|%2|A"_s.arg(day(2024, 1, 15)).arg(day(2024, 6, 30))});
}

struct WindowsCases
{
    static flock::FlockMilkRuns &runs() { return koze::milkRuns(); }
    static inline const QString tattoo = u"K1"_s;
    static constexpr int unbookedClass = 0;
    static constexpr bool failuresHelpShown = true;
    static constexpr bool retroactiveShown = true;   // "KVIRN RETROAKTIVO" is one of the window's boxes
    using Pairings = koze::UPARENO;
    static constexpr char letter = 'K';
    // Three samples of the day, the first and third removed: the form numbers after the largest left.
    static std::span<const flockmilktest::PairedSample> pairedBefore()
    {
        static const flockmilktest::PairedSample s[] = {
            {.barcode = "B001", .id = "RS0000000001", .tattoo = "K1", .number = 1},
            {.barcode = "B002", .id = "RS0000000002", .tattoo = "K2", .number = 2},
            {.barcode = "B003", .id = "RS0000000001", .tattoo = "K1", .number = 3}};
        return s;
    }
    static inline const QString removedBefore = u"DELETE FROM {UPARENO} WHERE RB IN (1, 3)"_s;
    static inline const QStringList pairedRows = {u"B002|RS0000000002|K2|0001|%1|2|A|1"_s,
                                                  u"B100|RS0000000001|K1|0001|%1|3|A|0.85"_s,
                                                  u"B101|RS0000000002|K2|0001|%1|4|A|0"_s};
};

FLOCK_MILK_WINDOWS_CASES(KozeMilkWindows, WindowsCases)

FLOCK_MILK_PAIRING_FORM_CASE(KozeMilkWindows, WindowsCases)

struct LactationWrite
{
    using Lactation = koze::KPROIZ;
    using Animal = koze::Ovce;
    using Owner = koze::VLASNICI;
    using Birth = koze::PJAG;
    using TestDay = koze::KMLEKO;
    using LactationTables = koze::Internal::LactationTables;
    static flock::FlockMilkRuns &runs() { return koze::milkRuns(); }
};

FLOCK_LACTATION_WRITE_CASES(KozeMilkWindows, LactationWrite);

INSTANTIATE_TEST_SUITE_P(Engines, KozeMilkWindows, HB_ENGINES);

} // namespace
