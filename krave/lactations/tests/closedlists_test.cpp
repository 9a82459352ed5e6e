// The closed-lactation lists and forms on each engine: the period list's two
// tabs under "Spoj HF i RHF" with its count, edits in place against the lock
// date, the animal's, the dam's and the outside animals' lists, and the two
// forms' duration and lock refusals.

#include "lactationstestsupport.h"

#include "krave/frame/kravelockedperiods.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/ZLaktac.h"
#include "common/frame/organisationsettings.h"
#include "platform/core/daynumber.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QAbstractItemModel>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTableView>
#include <QtTest/QTest>
#include <QtGui/QImage>
#include <QtGui/QPixmap>

using namespace Qt::StringLiterals;

namespace {

using namespace krave;
using lactationstest::LactationsTest;

const qint32 kClosedFrom = core::dayNumber(2024, 1, 1);
const qint32 kClosedTo = core::dayNumber(2024, 12, 31);

class ClosedListsTest : public LactationsTest
{
protected:
    void SetUp() override
    {
        LactationsTest::SetUp();
        // A skip or fatal failure inside the base SetUp leaves just that function, so without this
        // check the lines below would go on with a herd and state that may not be set up.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Both names answer Completed at once, so a window that calls them carries on without
        // waiting for an entry.
        for (const char *name : {"UnosPeriodaIns", "OdrediPeriodRas"})
            ui::ProcedureRegistry::program().add(QString::fromLatin1(name), ui::ProcedureKind::Form,
                                                 ui::SessionUse::CallersSession,
                                                 [](const ui::ProcedureCall &) { return ui::ResponseCode::Completed; });
        herd.office(1, u"Služba Jug"_s);
        herd.office(2, u"Služba Sever"_s);
        // An owner reaches an office through the place: 0002 lives in 00002, which belongs to
        // office 1, and 0003 in 00003, which belongs to office 2. The tests choose an animal's
        // office by choosing its owner.
        herd.place(u"00002"_s, u"Niš"_s, [](MESTA &m) { m.SH_SLUZBE = 1; });
        herd.place(u"00003"_s, u"Subotica"_s, [](MESTA &m) { m.SH_SLUZBE = 2; });
        herd.owner(u"0002"_s, u"Bora"_s, u"00002"_s);
        herd.owner(u"0003"_s, u"Ceca"_s, u"00003"_s);
        // The period asks for breed HF and office 1, so animals of 0003 are outside it, and RHF
        // animals come in just where the join set below applies.
        ui::Period p;
        p.from = kClosedFrom;
        p.to = kClosedTo;
        p.breed = u"HF"_s;
        p.regionalOffice = u"1"_s;
        state->setPeriod(p);
        state->setSetting(u"SpojHFiRHF"_s, u"DA"_s);
    }
    void TearDown() override
    {
        // The registry is reached through a static call and is not part of the fixture, so entries
        // left here would still be found by the tests that follow.
        for (const char *name : {"UnosPeriodaIns", "OdrediPeriodRas"})
            ui::ProcedureRegistry::program().remove(QString::fromLatin1(name));
        LactationsTest::TearDown();
    }

    // The name is derived from the id, "Ime K1" for K1, and tests compare against that text.
    // Without a dam argument IDM stays a null string.
    void animal(const QString &id, const QString &owner, const QString &breed, const QString &dam = QString())
    {
        herd.animal(id, owner, [&](GRLA &g) {
            g.RASA = breed;
            g.IME_GRLA = u"Ime "_s + id;
            g.IDM = dam;
        });
    }
    // Builds a lactation backwards from its closing day. For 31 December 2024 DATUM_L becomes 7
    // March 2024, 299 days earlier, which agrees with BRDANA, and DATUM_T the day before that.
    // Milk is narrowed to 16 bits, so it must not exceed 65535.
    void closedRow(const QString &id, int number, qint32 closing, int milk, const QString &owner = u"0002"_s)
    {
        herd.lactation(id, number, [&](ZLaktac &z) {
            z.DATUM = closing;
            z.DATUM_T = closing - 300;
            z.DATUM_L = closing - 299;
            z.BRDANA = 299;
            z.LIT = quint16(milk);
            z.SH_VLASNIKA = owner;
            // The row says HF whatever breed the animal has. A list that leaves out S1, or R1 on
            // the second tab, must therefore have gone by the animal's breed and not by this
            // field.
            z.RASA = u"HF"_s;
        });
    }
    // Reads the displayed texts from the model, top to bottom, so the result also shows the order
    // of the rows. Trimming lets tests compare with bare values; an empty list gives an empty
    // result.
    QStringList column(ui::ListWindow &w, int c)
    {
        QStringList out;
        for (int r = 0; r < w.list()->rowCount(); ++r)
            out << w.list()->model()->index(r, c).data().toString().trimmed();
        return out;
    }
};

// Runs each TEST_P of this suite once for every engine in KRAVE_ENGINES, those further down
// included.
INSTANTIATE_TEST_SUITE_P(Engines, ClosedListsTest, KRAVE_ENGINES);

TEST_P(ClosedListsTest, PeriodListJoinsRhfOnItsFirstTabOnlyAndCounts)
{
    animal(u"H1"_s, u"0002"_s, u"HF"_s);
    animal(u"R1"_s, u"0002"_s, u"RHF"_s);
    animal(u"S1"_s, u"0002"_s, u"SIM"_s);
    animal(u"N1"_s, u"0003"_s, u"HF"_s);   // another office
    closedRow(u"H1"_s, 1, kClosedTo, 6000);       // the last day counts
    closedRow(u"H1"_s, 2, kClosedTo + 1, 6000);   // after the period
    // Closes on the first day of the period; together with H1's first row it checks that both ends
    // are inclusive.
    closedRow(u"R1"_s, 1, kClosedFrom, 7000);
    closedRow(u"S1"_s, 1, kClosedFrom + 5, 7000);
    closedRow(u"N1"_s, 1, kClosedFrom + 5, 7000);
    closedRow(u"X9"_s, 1, kClosedFrom + 5, 7000);   // no animal: no office
    QStringList first, second;
    QString countFirst, countSecond;
    // Each flag starts at the value its check refuses, so the test fails if the callback never
    // runs.
    bool enabledFull = false, enabledEmpty = true;
    run<ui::ListWindow>(u"BrowseZavrseneL"_s, ui::RequestCode::None, [&](ui::ListWindow &w) {
        first = column(w, 0);
        countFirst = w.window()->findChild<QLabel *>(u"count"_s)->text();
        enabledFull = w.button(u"print"_s)->isEnabled();
        // Order 1 is the second tab, where RHF is not joined: R1 drops out and the count must
        // follow from 2 to 1.
        w.list()->setOrder(1);
        second = column(w, 0);
        countSecond = w.window()->findChild<QLabel *>(u"count"_s)->text();
        // No row here has 1 as its milk, so the query empties the list and both buttons have to go
        // off. The "or" gives false just when neither is enabled.
        w.setQuery(u"ZLA:LIT = 1"_s);
        enabledEmpty = w.button(u"print"_s)->isEnabled() || w.button(u"milk"_s)->isEnabled();
    });
    EXPECT_EQ(first, (QStringList{u"H1"_s, u"R1"_s}));
    EXPECT_EQ(countFirst, u"Ukupno zaključeno: 2"_s);
    EXPECT_EQ(second, (QStringList{u"H1"_s}));
    EXPECT_EQ(countSecond, u"Ukupno zaključeno: 1"_s);
    EXPECT_TRUE(enabledFull);
    EXPECT_FALSE(enabledEmpty);
}

// The period list is edited in place; the animal's and the owner's names come
// from their own tables and are drawn in the grey of text that cannot be typed into.
TEST_P(ClosedListsTest, PeriodListDrawsTheNamesItCannotEditInGrey)
{
    animal(u"H1"_s, u"0002"_s, u"HF"_s);
    closedRow(u"H1"_s, 1, kClosedTo, 6000);
    run<ui::ListWindow>(u"BrowseZavrseneL"_s, ui::RequestCode::None, [&](ui::ListWindow &w) {
        QTableView *table = w.list()->table();
        // A selected or current cell may be painted in highlight colours, which would spoil the
        // comparison of text shades.
        table->clearSelection();
        table->setCurrentIndex(QModelIndex());
        // The darkest point of a cell's text.
        auto darkest = [&](int column) {
            // The column has to be scrolled into view before the grab, since the picture holds
            // just the visible part of the table. The cell is then cut to the picture so that no
            // pixel outside it is read.
            table->scrollTo(table->model()->index(0, column));
            const QImage shot = table->viewport()->grab().toImage();
            const QRect cell = table->visualRect(table->model()->index(0, column)).intersected(shot.rect());
            EXPECT_FALSE(cell.isEmpty()) << column;
            // Starts at white and keeps the minimum, so a cell without any text gives its
            // background's shade.
            int dark = 255;
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                for (int x = cell.left(); x <= cell.right(); ++x)
                    dark = qMin(dark, qGray(shot.pixel(x, y)));
            return dark;
        };
        // The palette's disabled text colour is the yardstick, with 20 levels of tolerance. If it
        // were 120, an editable column would need a pixel darker than 100, while a joined one may
        // have none below 100.
        const int grey = qGray(table->palette().color(QPalette::Disabled, QPalette::Text).rgb());
        for (const int own : {0, 3, 5})   // IDG, RASA, RB
            EXPECT_LT(darkest(own), grey - 20) << own;
        // The owner's name is taken as the last declared column, so a column added after it would
        // have to change this index. The cast gives both values of the list one type, which the
        // loop needs.
        for (const int joined : {2, int(w.declaration().columns.size()) - 1})   // IME GRLA, Ime
            EXPECT_GE(darkest(joined), grey - 20) << joined;
    });
}

TEST_P(ClosedListsTest, AnimalDamAndOutsideListsTakeTheirRanges)
{
    animal(u"M1"_s, u"0002"_s, u"HF"_s);
    animal(u"K1"_s, u"0002"_s, u"HF"_s, u"M1"_s);
    closedRow(u"K1"_s, 1, kClosedFrom, 5000);
    closedRow(u"K1"_s, 2, kClosedTo, 6000);
    closedRow(u"M1"_s, 3, kClosedTo, 8000);
    // Z9 has no animal row; the owner "..." is what puts its lactation on the outside list.
    closedRow(u"Z9"_s, 1, kClosedTo, 4000, u"..."_s);
    // The animal's and the dam's lists take their animal from this record, so K1 is fetched whole,
    // with its IDM, before they open.
    forms->record<GRLA>().IDG = u"K1"_s;
    ASSERT_TRUE(forms->access<GRLA>().open());
    ASSERT_TRUE(forms->access<GRLA>().fetch(GRLA::Key::Po_IDG));
    QStringList own, dam, outside, name;
    // Each list's form is for Insert, Change and Delete; none has a View.
    QStringList buttons;
    // Notes the captions of buttons not hidden within the window, joined to one string per list.
    // The strings are later compared in the order of the three runs, and the ampersands of the
    // shortcuts stay in.
    const auto shown = [&](const ui::ListWindow &w) {
        QStringList texts;
        for (const QPushButton *b : w.window()->findChildren<QPushButton *>())
            if (b->isVisibleTo(w.window()))
                texts << b->text();
        buttons << texts.join(u' ');
    };
    run<ui::ListWindow>(u"BrowseZakLakG"_s, ui::RequestCode::None, [&](ui::ListWindow &w) {
        own = column(w, 5);
        name = column(w, 2);
        shown(w);
    });
    run<ui::ListWindow>(u"LaktacijeMajke"_s, ui::RequestCode::None, [&](ui::ListWindow &w) {
        dam = column(w, 0);
        shown(w);
    });
    run<ui::ListWindow>(u"SveZakLaktacije"_s, ui::RequestCode::None, [&](ui::ListWindow &w) {
        outside = column(w, 0);
        shown(w);
    });
    const QString withRows = u"&Insert &Change &Delete ISPIS ISPIS ZA INSTITUT PROIZVODNJA MLEKA PROIZVODNJA TELADI UPIT C&lose &Help"_s;
    EXPECT_EQ(buttons, (QStringList{withRows, withRows, u"&Insert &Change &Delete UPIT C&lose &Help"_s}));
    EXPECT_EQ(own, (QStringList{u"1"_s, u"2"_s}));
    EXPECT_EQ(name, (QStringList{u"Ime K1"_s, u"Ime K1"_s}));
    // K1 is the current animal, yet the list shows M1's row: the dam is found through K1's IDM,
    // and K1's own two lactations must not appear.
    EXPECT_EQ(dam, (QStringList{u"M1"_s}));
    EXPECT_EQ(outside, (QStringList{u"Z9"_s}));
}

// The dam's list: without rows its four procedure buttons are off; with rows
// the institute print, the milk and the calves are the calling animal's, not
// the dam's whose lactations are listed.
TEST_P(ClosedListsTest, DamsListButtonsNeedRowsAndWorkOnTheCallingAnimal)
{
    animal(u"M1"_s, u"0002"_s, u"HF"_s);
    animal(u"K1"_s, u"0002"_s, u"HF"_s, u"M1"_s);
    animal(u"K2"_s, u"0002"_s, u"HF"_s, u"M2"_s);   // her dam has no closed lactation
    closedRow(u"M1"_s, 1, kClosedTo, 8000);
    QStringList called;
    const QStringList procedures{u"IspisZavrsLGrlo"_s, u"IspisLaktInsGrlo"_s, u"Laktacija"_s, u"Telenja"_s};
    // Stand-ins that note the animal they were called on; the program's own
    // procedures are put back however the test ends.
    struct StandIns
    {
        QStringList names;
        QList<ui::ProcedureInfo> kept;
        ~StandIns()
        {
            for (const QString &name : names)
                ui::ProcedureRegistry::program().remove(name);
            for (const ui::ProcedureInfo &info : kept)
                ui::ProcedureRegistry::program().add(info);
        }
    } standIns{procedures, {}};
    for (const QString &name : procedures) {
        if (const ui::ProcedureInfo *own = ui::ProcedureRegistry::program().find(name)) {
            // The entry is copied before the removal, because the pointer from find() refers to
            // what the registry holds.
            standIns.kept << *own;
            ui::ProcedureRegistry::program().remove(name);
        }
        ui::ProcedureRegistry::program().add(name, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                                             [&called, name](const ui::ProcedureCall &call) {
                                                 called << name + u' ' + call.session->record<GRLA>().IDG.trimmed();
                                                 return ui::ResponseCode::Completed;
                                             });
    }
    const QStringList buttons{u"print"_s, u"institute"_s, u"milk"_s, u"calves"_s};
    // K2 goes first and must add nothing to the calls, as her list is empty. The final list
    // therefore holds just K1's four, in the order of the buttons.
    for (const char *id : {"K2", "K1"}) {
        forms->record<GRLA>().IDG = QString::fromLatin1(id);
        ASSERT_TRUE(forms->access<GRLA>().open());
        ASSERT_TRUE(forms->access<GRLA>().fetch(GRLA::Key::Po_IDG));
        run<ui::ListWindow>(u"LaktacijeMajke"_s, ui::RequestCode::None, [&](ui::ListWindow &w) {
            const bool rows = w.list()->rowCount() > 0;
            EXPECT_EQ(rows, QByteArray(id) == "K1");
            for (const QString &b : buttons) {
                ASSERT_TRUE(w.button(b)) << b.toStdString();
                EXPECT_EQ(w.button(b)->isEnabled(), rows) << id << ' ' << b.toStdString();
                if (rows)
                    w.runAction(b);
            }
        });
    }
    EXPECT_EQ(called, (QStringList{u"IspisZavrsLGrlo K1"_s, u"IspisLaktInsGrlo K1"_s, u"Laktacija K1"_s, u"Telenja K1"_s}));
}

TEST_P(ClosedListsTest, FormsKeepTheDurationAndRefuseLockedRows)
{
    // The lock reaches to 31 December 2023 inclusive: row 1 closes on that day and is refused, row
    // 2 closes the day after and can be changed.
    state->setLockDate(common::lockDateName(int(LockedPeriod::Lactations)), core::dayNumber(2023, 12, 31));
    animal(u"K1"_s, u"0002"_s, u"HF"_s);
    closedRow(u"K1"_s, 1, core::dayNumber(2023, 12, 31), 5000);
    closedRow(u"K1"_s, 2, core::dayNumber(2024, 1, 1), 5000);
    // Clears the record before setting the key, so nothing of an earlier row remains, then fetches
    // the stored row. A failed ASSERT leaves just this lambda, not the test.
    auto load = [&](int number) {
        ZLaktac &z = forms->record<ZLaktac>();
        z = ZLaktac();
        z.IDG = u"K1"_s;
        z.RBR = qint16(number);
        ASSERT_TRUE(forms->access<ZLaktac>().open());
        ASSERT_TRUE(forms->access<ZLaktac>().fetch(ZLaktac::Key::Po_IDG));
    };
    load(1);
    bool opened = false;
    // The callback runs once a window is there, so the flag staying false shows that the form
    // refused before opening.
    run<ui::FormWindow>(u"UpdateZlaktac"_s, ui::RequestCode::Change, [&](ui::FormWindow &) { opened = true; });
    EXPECT_FALSE(opened);
    EXPECT_EQ(texts().value(0), u"Spisak laktacija je zaključan do 31/12/23"_s);
    // The stored duration is capped at 305: 306 days give 305, 305 stay 305 and 120 stay 120. The
    // row is loaded anew each time because the previous round saved its own days.
    for (const int days : {306, 305, 120}) {
        load(2);
        run<ui::FormWindow>(u"UpdateZlaktac"_s, ui::RequestCode::Change, [&](ui::FormWindow &f) {
            // The value is written straight to the record the form works on; refresh() then lets
            // the form take notice before OK.
            forms->record<ZLaktac>().BRDANA = quint16(days);
            f.refresh();
            EXPECT_TRUE(f.pressOk());
        });
        EXPECT_EQ(closed(u"K1"_s, 2, u"TRAJANJE"_s).toInt(), qMin(days, 305)) << days;
    }
    // A new row of the outside animals' form is marked with the owner "...".
    forms->record<ZLaktac>() = ZLaktac();
    run<ui::FormWindow>(u"UpdateZavrsene"_s, ui::RequestCode::Insert, [&](ui::FormWindow &f) {
        ZLaktac &z = forms->record<ZLaktac>();
        z.IDG = u"OUT1"_s;
        z.RBR = 1;
        z.DATUM = kClosedTo;
        // Above the cap, so the insert form must store 305 as well.
        z.BRDANA = 400;
        f.refresh();
        EXPECT_TRUE(f.pressOk());
    });
    EXPECT_EQ(closed(u"OUT1"_s, 1, u"SH_VLASNIKA"_s).toString(), u"..."_s);
    EXPECT_EQ(closed(u"OUT1"_s, 1, u"TRAJANJE"_s).toInt(), 305);

    // Both forms show a row to delete and delete it on OK; the outside
    // animals' form keeps its own title then.
    const struct { const char *form; const char *animal; int number; const char *title; } deletes[] = {
        {"UpdateZlaktac", "K1", 2, "Record Will Be Deleted"},
        {"UpdateZavrsene", "OUT1", 1, "Form ZLaktac"},
    };
    // Deletes the rows the steps above left behind, K1's second lactation and OUT1's first, so
    // this part depends on them having been saved.
    for (const auto &d : deletes) {
        SCOPED_TRACE(d.form);
        ZLaktac &z = forms->record<ZLaktac>();
        z = ZLaktac();
        z.IDG = QString::fromLatin1(d.animal);
        z.RBR = qint16(d.number);
        ASSERT_TRUE(forms->access<ZLaktac>().fetch(ZLaktac::Key::Po_IDG));
        QString title;
        run<ui::FormWindow>(QString::fromLatin1(d.form), ui::RequestCode::Delete, [&](ui::FormWindow &f) {
            title = f.window()->windowTitle();
            EXPECT_TRUE(f.pressOk());
        });
        EXPECT_EQ(title, QString::fromLatin1(d.title));
        // An invalid value for the key's own number is the sign that the row is gone.
        EXPECT_FALSE(closed(QString::fromLatin1(d.animal), d.number, u"RBR"_s).isValid());
    }
}

TEST_P(ClosedListsTest, AnimalsFormTakesTheCalvingOfTheLactationsNumber)
{
    animal(u"K7"_s, u"0002"_s, u"HF"_s);
    const qint32 first = core::dayNumber(2022, 3, 1), second = core::dayNumber(2023, 4, 2);
    // Two calvings with different sires and dates, so that taking the wrong one would show in the
    // stored row.
    herd.calving(u"K7"_s, first, 1, [](Promene &p) { p.BIK_OS = u"B1"_s; });
    herd.calving(u"K7"_s, second, 2, [&](Promene &p) {
        p.BIK_OS = u"B2"_s;
        p.DAT_OS = second - 280;
    });
    forms->record<ZLaktac>() = ZLaktac();
    forms->record<ZLaktac>().IDG = u"K7"_s;   // as the animal's list primes it
    bool shown = false;
    run<ui::FormWindow>(u"UpdateZlaktac"_s, ui::RequestCode::Insert, [&](ui::FormWindow &f) {
        ZLaktac &z = forms->record<ZLaktac>();
        // The number has to be in the record before the button is pressed, since it picks the
        // calving: 2 must lead to the one with B2.
        z.RBR = 2;
        z.DATUM = kClosedTo;
        f.refresh();
        auto *take = f.window()->findChild<QPushButton *>(u"takeCalving"_s);
        shown = take && take->isVisible();
        take->click();
        EXPECT_TRUE(f.pressOk());
    });
    EXPECT_TRUE(shown);
    EXPECT_TRUE(texts().isEmpty()) << qPrintable(texts().join(u" / "_s));
    EXPECT_EQ(closed(u"K7"_s, 2, u"BIK_OS"_s).toString(), u"B2"_s);
    // The lactation starts the day after the calving: 2 April 2023 gives 3 April. DATUM_O is the
    // calving's DAT_OS, 280 days before it, 26 June 2022.
    EXPECT_EQ(closed(u"K7"_s, 2, u"DATUM_L"_s).toInt(), second + 1);
    EXPECT_EQ(closed(u"K7"_s, 2, u"DATUM_O"_s).toInt(), second - 280);
    EXPECT_EQ(closed(u"K7"_s, 2, u"SH_VLASNIKA"_s).toString(), u"0002"_s);   // primed from the animal
}

} // namespace

// The period list and the holdings' list show the kilograms of a lactation
// alike, whole with a dot between thousands, as the program's prints of them.
TEST_P(ClosedListsTest, ThePeriodAndTheHoldingsListsGroupTheKilogramsWithADot)
{
    animal(u"H1"_s, u"0002"_s, u"HF"_s);
    closedRow(u"H1"_s, 1, kClosedTo, 12345);
    for (const char *name : {"BrowseZavrseneL", "LaktacijePoVlasnicima"}) {
        SCOPED_TRACE(name);
        QString milk;
        run<ui::ListWindow>(QString::fromLatin1(name), ui::RequestCode::None, [&](ui::ListWindow &w) {
            const QList<ui::ListColumn> &columns = w.declaration().columns;
            // "Litara" heads a column in more than one group, so the group must match too. The
            // position among the declared columns serves as the model's column number.
            for (int c = 0; c < columns.size(); ++c)
                if (columns[c].header == u"Litara"_s && columns[c].group == u"LAKTACIJA"_s && milk.isEmpty())
                    milk = column(w, c).value(0);
        });
        EXPECT_EQ(milk, u"12.345"_s);
    }
}

// "ZAKLJUČENE LAKTACIJE" of the holdings: its columns with their pictures and
// alignments ("C" centred; else the numbers right, the texts left).
TEST_P(ClosedListsTest, HoldingsListDeclaresItsColumnsWithTheirPicturesAndAlignments)
{
    QStringList declared;
    QStringList buttons;
    bool inserted = false;
    ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
    const ui::ProcedureInfo *own = registry.find(u"UpdateZlaktac"_s);
    // Stops the test while the registry is still untouched; after the removal below an early
    // return would leave the form missing for later tests.
    ASSERT_TRUE(own);
    // A full copy, needed because the entry behind the pointer is about to be removed and is
    // registered again at the end.
    const ui::ProcedureInfo form = *own;
    registry.remove(form.name);
    registry.add(form.name, ui::ProcedureKind::Form, ui::SessionUse::CallersSession, [&](const ui::ProcedureCall &c) {
        inserted = c.request == ui::RequestCode::Insert;
        return ui::ResponseCode::Cancelled;
    });
    const ui::ResponseCode r = run<ui::ListWindow>(u"LaktacijePoVlasnicima"_s, ui::RequestCode::None, [&](ui::ListWindow &w) {
        for (const QPushButton *b : w.window()->findChildren<QPushButton *>())
            if (b->isVisibleTo(w.window()))
                buttons << b->text();
        // Insert and Esc reach the hidden buttons.
        QTest::keyClick(w.list()->table(), Qt::Key_Insert);
        // Esc closes the list, and the run then has to answer Completed even though the insert was
        // cancelled.
        QTest::keyClick(w.list()->table(), Qt::Key_Escape);
        for (const ui::ListColumn &c : w.declaration().columns) {
            // Puts a column into one comparable text: group and slash if it has a group, header,
            // picture, and C when centred, as in "POČETAK @D5 C".
            QString text = (c.group.isEmpty() ? QString() : c.group + u"/"_s) + c.header + u" "_s + c.picture;
            if (c.alignment == Qt::AlignCenter)
                text += u" C"_s;
            declared << text;
        }
    });
    QStringList expected{u"IDG @s13"_s, u"RASA @s25"_s, u"RB @n2"_s, u"POČETAK @D5 C"_s, u"KRAJ @d5 C"_s, u"DANA @n4"_s};
    // The same five columns repeat under both groups, which with the six before and the name after
    // makes 17.
    for (const QString &group : {u"LAKTACIJA"_s, u"STANDARDIZOVANA 305"_s})
        for (const char *c : {"Litara @n6.", "mm kg @n6.", "mm % @n5.2", "pro kg @n6.", "pro % @n5.2"})
            expected << group + u"/"_s + QString::fromUtf8(c);
    expected << u"IME @s25"_s;
    EXPECT_EQ(declared, expected);
    // The list shows its own buttons alone: the form's Insert, Change and
    // Delete, and Close and Help, are the keys' and the toolbar's.
    EXPECT_EQ(buttons.join(u' '), u"ISPIS PROIZVODNJA MLEKA PROIZVODNJA TELADI UPIT"_s);
    registry.remove(form.name);
    registry.add(form);
    EXPECT_TRUE(inserted);
    EXPECT_EQ(r, ui::ResponseCode::Completed);
}
