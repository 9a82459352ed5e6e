// The milk recording's windows on each engine: the pairing form finding the
// ewe by her tattoo (or "! ID" when the owner has none or two), numbering the
// owner's samples of the day and staying open for the next one; the import
// window's hidden retroactive mode and its date.

#include "milkwindowfixture.h"

#include "families/flock/tests/milkrecording/flockmilkwindowscases.h"
#include "families/flock/tests/milkrecording/flockprocesswatch.h"

#include "families/flock/laboratory/seasonwindows.h"
#include "ovce/milk-recording/milkruns.h"
#include "ovce/milk-recording/milkrecordingprocedures.h"

#include "platform/data/statement.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/frame.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "windowdriver.h"

#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTableView>
#include <QtWidgets/QLineEdit>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QScopeGuard>
#include <QtCore/QTemporaryDir>
#include <QtGui/QColor>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;
using ui::RequestCode;
using ui::ResponseCode;

namespace {

using namespace ovce_milk_test;
using U = ovce::UPARENO::F;

class OvceMilkWindows : public MilkWindowTest
{
protected:
    static QString idOf(ui::FormWindow &form) { return form.field(U::IDG)->editValue().toString().trimmed(); }

    // The procedure `name` answered at once with `answer`, its calls counted in `calls`.
    void answered(const QString &name, ResponseCode answer, int *calls = nullptr)
    {
        registry.remove(name);
        registry.add({name, ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession,
                      [answer, calls](const ui::ProcedureCall &) {
                          if (calls)
                              ++*calls;
                          return answer;
                      }});
    }
};

// The period's send file made from the list of its pairings, under its name
// in the laboratory's folder.
TEST_P(OvceMilkWindows, TheSendFileIsMadeInTheLaboratoryFolderUnderItsName)
{
    theSendFileIsMadeUnderItsName(u"_oupareno_01 MAR 24_31 MAR 24.txt"_s, 'E');
}

TEST_P(OvceMilkWindows, AnUnlistedSampleIsSentFromAnEmptyList)
{
    anUnlistedSampleIsSentFromAnEmptyList(u"_oupareno_01 MAR 24_31 MAR 24.txt"_s);
}

TEST_P(OvceMilkWindows, ABarcodePairedBeforeIsRefusedAndTheSampleKeepsItsNumber)
{
    pairing("B100", "RS0000000003", "E3", "0002", day(2024, 3, 20), 1, 1);
    callWindow<ui::FormWindow>(u"UpdateUPARENO"_s, RequestCode::Insert, [&](ui::FormWindow &form) {
        type(form, U::TETOVIR, u"E1"_s);
        type(form, U::BCODE, u"B100"_s);
        EXPECT_FALSE(form.pressOk());
        EXPECT_EQ(form.field(U::RB)->editValue().toInt(), 1);
        type(form, U::BCODE, u"B200"_s);
        form.pressOk();
    });
    EXPECT_FALSE(shownMessages().isEmpty());
    EXPECT_EQ(column(u"SELECT BCODE, RB FROM {UPARENO} WHERE SH_VLASNIKA = '0001'"_s), QStringList{u"B200|1"_s});
}

// The pairing's owner: a code that names no owner opens the picker when it
// is left or at OK, and without a pick the window stays open with the code
// to mend, told why; an empty code is refused too. Only an owner that exists
// goes to the list, so no sample is paired under one the import refuses.
TEST_P(OvceMilkWindows, ThePairingDialogKeepsToAnOwnerThatExists)
{
    int picked = 0;
    answered(u"KojiVlasnik"_s, ResponseCode::Cancelled, &picked);
    const ResponseCode answer = callWindow<ui::WindowController>(u"SetUpari"_s, RequestCode::None, [&](ui::WindowController &w) {
        auto *code = w.widget()->findChild<QLineEdit *>(u"owner"_s);
        auto *ok = w.widget()->findChild<QPushButton *>(u"ok"_s);
        ASSERT_TRUE(code && ok);
        const struct
        {
            QString typed;
            QString told;
            int pickers;
        } refused[] = {
            {u"0077"_s, u"Vlasnik sa šifrom „0077“ ne postoji. Upišite šifru postojećeg vlasnika ili ga izaberite "
                        "dugmetom „Šifra vlasnika:“."_s, 1},
            {u"0077"_s, u"Vlasnik sa šifrom „0077“ ne postoji. Upišite šifru postojećeg vlasnika ili ga izaberite "
                        "dugmetom „Šifra vlasnika:“."_s, 0},   // looked up already: told again, no second picker
            {QString(), u"Šifra vlasnika nije upisana. Upišite šifru vlasnika ili ga izaberite dugmetom „Šifra "
                        "vlasnika:“."_s, 0},
        };
        for (const auto &r : refused) {
            picked = 0;
            code->setText(r.typed);
            ok->click();
            EXPECT_EQ(shownMessages().value(shownMessages().size() - 1), r.told) << r.typed.toStdString();
            EXPECT_EQ(picked, r.pickers) << r.typed.toStdString();
            EXPECT_EQ(code->text(), r.typed);
            EXPECT_TRUE(w.widget()->isVisible());
            EXPECT_EQ(SheepWindows::windowState().owner, u"0001"_s);
        }
        code->setText(u"0002"_s);
        ok->click();
    });
    EXPECT_EQ(answer, ResponseCode::Completed);
    EXPECT_EQ(SheepWindows::windowState().owner, u"0002"_s);
    EXPECT_EQ(windows->record<ovce::VLASNICI>().IME.trimmed(), u"Jovanović Jovan"_s);
}

// A control date left empty is refused naming the field, the dialog stays
// open with the owner typed, and no list of samples of day 0 opens: the
// samples would be stored without their day and could never be sent.
TEST_P(OvceMilkWindows, ThePairingDialogRefusesAControlDateLeftEmpty)
{
    SheepWindows::windowState().controlDate = 0;
    const ResponseCode answer = callWindow<ui::WindowController>(u"SetUpari"_s, RequestCode::None, [&](ui::WindowController &w) {
        auto *code = w.widget()->findChild<QLineEdit *>(u"owner"_s);
        auto *date = w.widget()->findChild<QLineEdit *>(u"date"_s);
        auto *ok = w.widget()->findChild<QPushButton *>(u"ok"_s);
        ASSERT_TRUE(code && date && ok);
        code->setText(u"0002"_s);
        date->clear();
        ok->click();
        EXPECT_EQ(shownMessages().value(shownMessages().size() - 1),
                  u"Datum kontrole nije upisan. Upišite datum kontrole ili ga izaberite dugmetom „Datum kontrole:“."_s);
        EXPECT_TRUE(w.widget()->isVisible());
        EXPECT_EQ(code->text(), u"0002"_s);
        EXPECT_EQ(SheepWindows::windowState().controlDate, 0);
        date->setText(u"15/03/24"_s);
        ok->click();
    });
    EXPECT_EQ(answer, ResponseCode::Completed);
    EXPECT_EQ(SheepWindows::windowState().controlDate, day(2024, 3, 15));
}

// Enter walks the pairing's entries: from the owner's code to the date and
// from the date to OK. The prompts "Šifra vlasnika:" and "Datum kontrole:"
// are the mouse's way to the picker and the calendar, so a date typed on
// after the owner lands in its entry and never in a picker.
TEST_P(OvceMilkWindows, EnterGoesFromThePairingsOwnerToItsDateAndToOk)
{
    int picked = 0;
    answered(u"KojiVlasnik"_s, ResponseCode::Cancelled, &picked);
    callWindow<ui::WindowController>(u"SetUpari"_s, RequestCode::None, [&](ui::WindowController &w) {
        QWidget *window = w.widget()->window();
        auto *code = w.widget()->findChild<QLineEdit *>(u"owner"_s);
        auto *date = w.widget()->findChild<QLineEdit *>(u"date"_s);
        auto *ok = w.widget()->findChild<QPushButton *>(u"ok"_s);
        ASSERT_TRUE(code && date && ok);
        code->setFocus();
        code->setText(u"0002"_s);
        QTest::keyClick(code, Qt::Key_Return);
        ASSERT_EQ(window->focusWidget(), date) << window->focusWidget()->objectName().toStdString();
        date->selectAll();
        QTest::keyClicks(date, u"15/03/24"_s);
        QTest::keyClick(date, Qt::Key_Return);
        EXPECT_EQ(window->focusWidget(), ok) << window->focusWidget()->objectName().toStdString();
        EXPECT_EQ(date->text(), u"15/03/24"_s);
        EXPECT_EQ(picked, 0);
        w.widget()->findChild<QPushButton *>(u"cancel"_s)->click();
    });
}

// The import's bar runs over the file's data lines, counted before the
// reading starts, and stands at the end when the reading has ended.
TEST_P(OvceMilkWindows, TheImportsBarRunsOverTheDataLinesOfTheFile)
{
    answered(u"vidi_nk"_s, ResponseCode::Completed);
    const QString path = folder.filePath(u"rezultati.txt"_s);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("BARKOD;ID;NAPOMENA;P;X;M;Y;A;B;MLEKO;\r\n"
                   "B901;;;3.5;0;6.1;0;0;0;1.2;\r\n"
                   "B902;;;3.6;0;6.2;0;0;0;1.3;\r\n"
                   "B903;;;3.7;0;6.3;0;0;0;1.4;\r\n");
    }
    flockmilktest::ProcessWatch watch(*messages);
    callWindow<ui::WindowController>(u"PreuzmiIzKvirna"_s, RequestCode::None, [&](ui::WindowController &w) {
        w.window()->findChild<QLineEdit *>(u"file"_s)->setText(path);
        w.window()->findChild<QPushButton *>(u"ok"_s)->click();
    });
    ASSERT_FALSE(watch.shown.isEmpty()) << shownMessages().join(u'|').toStdString();
    EXPECT_EQ(watch.shown.first().section(u'|', 0, 2), u"PREUZIMANJE IZ KVIRNA U TOKU...|3|100% Completed"_s)
        << watch.shown.join(u'\n').toStdString();
}

// "IZABERI VLASNIKA": the owners by name, by code and by place, each with his
// place's name (blank without a place row); what is typed on the first tab
// narrows the list to the names that hold it anywhere, and the owner picked
// is in the buffers. Closing without a pick picks nobody, and with no owner
// at all "&Select" cannot be pressed.
TEST_P(OvceMilkWindows, TheOwnerPickerNarrowsByNameAndPicksTheOwner)
{
    run(u"INSERT INTO {MESTA} (SH_MESTA, NAZIV) VALUES ('M1', 'Sombor')"_s);
    run(u"UPDATE {VLASNICI} SET SH_MESTA = 'M1' WHERE SH_VLASNIKA = '0001'"_s);
    run(u"UPDATE {VLASNICI} SET SH_MESTA = 'M9' WHERE SH_VLASNIKA = '0002'"_s);
    QStringList tabs, headers, rows, narrowed;
    const ResponseCode picked = callWindow<ui::ListWindow>(u"KojiVlasnik"_s, RequestCode::Select, [&](ui::ListWindow &list) {
        EXPECT_EQ(list.declaration().title, u"IZABERI VLASNIKA"_s);
        for (const ui::ListSortOrder &o : list.declaration().orders)
            tabs << o.tab;
        for (const ui::ListColumn &c : list.declaration().columns)
            headers << c.header + u' ' + c.picture;
        rows = cells(list, {0, 1, 2});
        EXPECT_TRUE(list.list()->locate(u"ović J"_s));
        narrowed = cells(list, {0, 1, 2});
        QPushButton *select = list.button(u"select"_s);
        ASSERT_TRUE(select && select->isEnabled());
        select->click();
    });
    EXPECT_EQ(picked, ResponseCode::Completed);
    EXPECT_EQ(tabs, (QStringList{u"&1) Ime"_s, u"&2) Šifra"_s, u"&3) Mesto"_s}));
    EXPECT_EQ(headers, (QStringList{u"Šifra @s4"_s, u"Prezime i ime @s25"_s, u"Mesto @s25"_s}));
    EXPECT_EQ(rows, (QStringList{u"0002|Jovanović Jovan|"_s, u"0001|Petrović Petar|Sombor"_s}));
    EXPECT_EQ(narrowed, QStringList{u"0002|Jovanović Jovan|"_s});
    EXPECT_EQ(windows->record<ovce::VLASNICI>().SH_VLASNIKA.trimmed(), u"0002"_s);

    EXPECT_EQ(callWindow<ui::ListWindow>(u"KojiVlasnik"_s, RequestCode::Select,
                                         [](ui::ListWindow &list) { list.window()->close(); }),
              ResponseCode::Cancelled);

    run(u"DELETE FROM {VLASNICI}"_s);
    callWindow<ui::ListWindow>(u"KojiVlasnik"_s, RequestCode::Select, [](ui::ListWindow &list) {
        EXPECT_EQ(list.list()->rowCount(), 0);
        QPushButton *select = list.button(u"select"_s);
        EXPECT_TRUE(!select || !select->isEnabled());
        list.window()->close();
    });
}

// "KONTROLE": the owner's samples of the day by tattoo, those without milk
// red and counted apart; a day without samples counts nothing and "Provera"
// cannot be pressed.
TEST_P(OvceMilkWindows, ThePairingListCountsTheOwnersSamplesOfTheDayAndThoseWithoutMilk)
{
    const qint32 d = day(2024, 3, 20);
    pairing("B2", "RS0000000002", "E2", "0001", d, 0, 2);
    pairing("B1", "RS0000000001", "E1", "0001", d, 1.25, 1);
    pairing("B3", "RS0000000001", "E1", "0001", d + 1, 1, 1);   // another day
    pairing("B4", "RS0000000003", "E3", "0002", d, 0, 1);       // another owner
    answered(u"SetUpari"_s, ResponseCode::Completed);
    const auto counted = [&](qint32 on, const QStringList &rows, const QString &counts, bool check) {
        SheepWindows::windowState().controlDate = on;
        callWindow<ui::ListWindow>(u"BrowseUpareno"_s, RequestCode::None, [&](ui::ListWindow &list) {
            EXPECT_EQ(cells(list, {0, 1, 2, 3, 4}), rows);
            auto *label = list.widget()->findChild<QLabel *>(u"counts"_s);
            ASSERT_TRUE(label);
            EXPECT_EQ(label->text().simplified(), counts);
            ASSERT_TRUE(list.button(u"check"_s));
            EXPECT_EQ(list.button(u"check"_s)->isEnabled(), check);
            if (!rows.isEmpty()) {
                const QAbstractItemModel &m = *list.list()->table()->model();
                EXPECT_EQ(m.index(1, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
                EXPECT_NE(m.index(0, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
            }
        });
    };
    counted(d, {u"E1|RS0000000001|B1|1.25|A"_s, u"E2|RS0000000002|B2||A"_s}, u"Ukupno: 2 Bez mleka: 1"_s, true);
    counted(d + 2, {}, u"Ukupno: Bez mleka:"_s, false);
}

// A send file that cannot be written: the earlier one of the name stays as
// it was, and the user is told which file, what to check and the system's
// words; "Kreirana je datoteka" is not said.
TEST_P(OvceMilkWindows, ASendFileThatCannotBeWrittenIsToldAndNothingIsCalledCreated)
{
    pairing("B1", "RS0000000001", "E1", "0001", day(2024, 3, 20), 1.25, 1);
    ui::Period p = state->period();
    p.from = day(2024, 3, 1);
    p.to = day(2024, 3, 31);
    state->setPeriod(p);
    answered(u"OdDoDatuma"_s, ResponseCode::Completed);
    // The data root of this test alone, with a folder where the file should
    // stand: it cannot be replaced by a file.
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QByteArray saved = qgetenv("HERDBOOK_DATA_ROOT");
    qputenv("HERDBOOK_DATA_ROOT", root.path().toUtf8());
    const auto restore = qScopeGuard([&] {
        if (saved.isEmpty())
            qunsetenv("HERDBOOK_DATA_ROOT");
        else
            qputenv("HERDBOOK_DATA_ROOT", saved);
    });
    const QString path = ovce::milkRuns().sendFilePath(p.from, p.to);
    ASSERT_TRUE(QDir().mkpath(path));
    callWindow<ui::ListWindow>(u"PosaljiUpareno"_s, RequestCode::None, [&](ui::ListWindow &list) {
        ASSERT_TRUE(list.button(u"send"_s) && list.button(u"send"_s)->isEnabled());
        list.button(u"send"_s)->click();
    });
    ASSERT_FALSE(shownMessages().isEmpty());
    const QString told = shownMessages().last();
    EXPECT_TRUE(told.startsWith(u"Datoteka %1 nije kreirana; ranija datoteka tog imena, ako postoji, ostala je "
                                "nepromenjena. Proverite da li folder postoji, da li je datoteka otvorena u drugom "
                                "programu i da li na disku ima mesta, pa pritisnite „PRIPREMI ZA SLANJE“ ponovo.\n"_s
                                    .arg(QDir::toNativeSeparators(path))))
        << told.toStdString();
    EXPECT_FALSE(told.section(u'\n', 1).trimmed().isEmpty()) << told.toStdString();
    EXPECT_FALSE(shownMessages().join(u'|').contains(u"Kreirana je datoteka"_s));
    EXPECT_TRUE(QFileInfo(path).isDir());
}

// The owner's ewes that cannot be read when the tattoo or the identifier is
// left: told, with the engine's words, in place of the mark or the picker
// that would say she is not there; the identifier found before stays and
// nothing is saved until they read.
TEST_P(OvceMilkWindows, EwesThatCannotBeReadAreToldNotMarkedAndNothingIsSaved)
{
    int picked = 0;
    answered(u"IzaberiOvcuVID"_s, ResponseCode::Cancelled, &picked);
    // The ewes' table renamed away under the open form, and back.
    QString table, schema;
    const auto renamed = [&](const QString &from, const QString &to) {
        data::Statement st(*session, u"ALTER TABLE %1 RENAME TO %2"_s.arg(from, to));
        const data::Result r = st.exec();
        ASSERT_TRUE(r) << r.text().toStdString();
    };
    callWindow<ui::FormWindow>(u"UpdateUPARENO"_s, RequestCode::Insert, [&](ui::FormWindow &form) {
        type(form, U::TETOVIR, u"E1"_s);
        ASSERT_EQ(idOf(form), u"RS0000000001"_s);
        type(form, U::BCODE, u"B100"_s);
        table = windows->access(ovce::Ovce::def()).sqlName();
        schema = table.contains(u'.') ? table.section(u'.', 0, 0) + u'.' : QString();
        renamed(table, u"O_OVCE_AWAY"_s);
        type(form, U::TETOVIR, u"E2"_s);
        ASSERT_FALSE(shownMessages().isEmpty());
        EXPECT_TRUE(shownMessages().last().startsWith(
            u"Grla vlasnika sa tetovirom „E2“ nisu pročitana, pa nije poznato koje je grlo. Potvrdite tetovir ponovo; "
            "ako se greška ponovi, javite je podršci.\n"_s))
            << shownMessages().last().toStdString();
        EXPECT_FALSE(shownMessages().last().section(u'\n', 1).trimmed().isEmpty());
        EXPECT_EQ(idOf(form), u"RS0000000001"_s);
        // Her identifier typed: told alike, and no picker opens.
        type(form, U::IDG, u"RS0000000002"_s);
        EXPECT_TRUE(shownMessages().last().startsWith(
            u"Grlo vlasnika sa identifikacionim brojem „RS0000000002“ nije pročitano, pa nije poznato da li postoji. "
            "Potvrdite broj ponovo; ako se greška ponovi, javite je podršci.\n"_s))
            << shownMessages().last().toStdString();
        EXPECT_EQ(picked, 0);
        EXPECT_FALSE(form.pressOk());
        EXPECT_EQ(column(u"SELECT COUNT(*) FROM {UPARENO}"_s), QStringList{u"0"_s});
        renamed(schema + u"O_OVCE_AWAY"_s, table.section(u'.', -1));
        type(form, U::TETOVIR, u"E2"_s);
        EXPECT_EQ(idOf(form), u"RS0000000002"_s);
        form.pressCancel();
    });
}

struct WindowsCases
{
    static flock::FlockMilkRuns &runs() { return ovce::milkRuns(); }
    static inline const QString tattoo = u"E1"_s;
    static constexpr int unbookedClass = 9;
    static constexpr bool failuresHelpShown = false;   // the refused lines' list has no "&Help"
    using Pairings = ovce::UPARENO;
    static constexpr char letter = 'E';
    // None before: the owner's samples numbered from 1.
    static std::span<const flockmilktest::PairedSample> pairedBefore() { return {}; }
    static inline const QString removedBefore;
    static inline const QStringList pairedRows = {u"B100|RS0000000001|E1|0001|%1|1|A|0.85"_s,
                                                  u"B101|RS0000000002|E2|0001|%1|2|A|0"_s};
};

FLOCK_MILK_WINDOWS_CASES(OvceMilkWindows, WindowsCases)

FLOCK_MILK_PAIRING_FORM_CASE(OvceMilkWindows, WindowsCases)

INSTANTIATE_TEST_SUITE_P(Engines, OvceMilkWindows, HB_ENGINES);

} // namespace
