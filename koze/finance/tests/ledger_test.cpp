// Koze's ledger on each engine, written once with the other small-ruminant
// program's (families/flock/tests/finance/flockfinancecases.h): a line charged by
// heads, the invoice payments of an order's range, the ledger card (its owner
// looked up, the order "ZZ" made once, its totals ending with the balance)
// and the owners' list that opens it, the balances with their debtors and
// letters merged with the markers in their own letter case, the letters' help, the opening balance, a letter whose
// row cannot be marked taken back and told, and the balances to the para.

#include "financecases.h"

#include "platform/data/exec.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/tests/support/windowdriver.h"

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using ui::RequestCode;

class KozeLedgerTest : public flockfinancetest::FinanceCases<kozetest::FinanceCasesTraits>
{
};

FLOCK_LEDGER_CASES(KozeLedgerTest)

// The letters' help names the markers as the case-sensitive merge takes them,
// and keeps its place in the INI file under its procedure's name.
TEST_P(KozeLedgerTest, TheLettersHelpSpellsTheMarkersAsTheMergeTakesThem)
{
    ui::IniManager ini;
    QStringList shown;
    QTimer reader;
    reader.setInterval(5);
    QObject::connect(&reader, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != u"ObjasniPismo1"_s)
            return;
        for (const QLabel *l : dialog->findChildren<QLabel *>())
            shown << l->text();
        dialog->resize(dialog->width() + 40, dialog->height() + 30);
        dialog->findChild<QPushButton *>(u"ok"_s)->click();
    });
    reader.start();
    ui::ProcedureCall caller;
    caller.session = windows;
    EXPECT_EQ(ui::ProcedureRegistry::program().call(u"ObjasniPismo1"_s, RequestCode::None, caller, nullptr),
              ui::ResponseCode::Completed);
    EXPECT_EQ(shown, (QStringList{u"RASPOLOŽIVE VARIJABLE ZA ZAMENU U TEKSTU:"_s, u"Prezime i ime ---- P:IME"_s,
                                  u"JMBG --- P:JMBG"_s, u"PIB --- P:PIB"_s, u"Broj gazdinstva --- P:BPG"_s,
                                  u"Adresa --- P:Adresa"_s, u"Mesto --- P:MESTO"_s, u"Duguje --- P:Duguje"_s,
                                  u"Potražuje --- P:Potrazuje"_s, u"Saldo --- P:Saldo"_s, u"Datum --- P:DATUM"_s}));
    EXPECT_GT(ini.fetchInt(u"ObjasniPismo1"_s, u"Width"_s), 0) << "its place is kept";
}

// A row whose mark the database refuses keeps no letter and is told, the
// engine's words after; once the mark is written again the row gets its one
// letter, and a second press is refused as before.
TEST_P(KozeLedgerTest, ALetterWhoseRowCannotBeMarkedIsTakenBackAndTold)
{
    const qint32 from = core::dayNumber(2024, 1, 1), to = core::dayNumber(2024, 12, 31);
    posting("B1", from, "0017", 200, 50, "1");
    exec(u"INSERT INTO {PISMA} (NAZIVPISMA, TEKST) VALUES ('Opomena', '{\\rtf1 P:IME}')"_s);
    setPeriod(from, to);
    // The work table lives on the windows' connection: the refusal is made there.
    const auto onWindows = [this](const QString &sql) {
        const data::Result r = data::exec(*windows, sql);
        ASSERT_TRUE(r.ok()) << sql.toStdString() << ": " << r.text().toStdString();
    };
    bool opened = false;
    run<ui::ListWindow>(u"BrowseFStanja"_s, RequestCode::None, [&](ui::ListWindow &w) {
        opened = true;
        ASSERT_EQ(w.list()->rowCount(), 1);
        if (isPostgres()) {
            onWindows(u"CREATE FUNCTION pg_temp.hb_no_mark() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'refused'; END $$ "
                      "LANGUAGE plpgsql"_s);
            onWindows(u"CREATE TRIGGER hb_no_mark BEFORE UPDATE ON {FSTANJA} FOR EACH ROW EXECUTE FUNCTION pg_temp.hb_no_mark()"_s);
        } else {
            onWindows(u"CREATE TEMP TRIGGER hb_no_mark BEFORE UPDATE ON {FSTANJA} BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
        }
        auto &balances = dynamic_cast<Balances &>(w);
        balances.createLetters(false);
        EXPECT_TRUE(windows->attachment<common::LetterQueue>().documents().isEmpty());
        ASSERT_EQ(messageTexts().size(), 1);
        EXPECT_TRUE(messageTexts().first().startsWith(QString::fromUtf8(common::kLetterNotMarked)))
            << messageTexts().first().toStdString();
        EXPECT_TRUE(messageTexts().first().contains(u"refused"_s)) << messageTexts().first().toStdString();
        onWindows(isPostgres() ? u"DROP TRIGGER hb_no_mark ON {FSTANJA}"_s : u"DROP TRIGGER hb_no_mark"_s);
        balances.createLetters(false);
        balances.createLetters(false);
    });
    EXPECT_TRUE(opened);
    EXPECT_EQ(windows->attachment<common::LetterQueue>().documents().size(), 1);
    EXPECT_EQ(messageTexts().mid(1), QStringList{u"Za ovaj red je vec kreirano pismo!"_s});
}

// Lines typed to the para sum to balances to the para: an owner who paid what
// he owed owes nothing to the query and the letters either (binary sums left
// him a debt of a fraction of a para), and his credit is all his debit.
TEST_P(KozeLedgerTest, BalancesAreSummedToThePara)
{
    const qint32 from = core::dayNumber(2024, 1, 1), to = core::dayNumber(2024, 12, 31);
    posting("B1", from, "0018", 0.1, 0, "1");
    posting("B1", from, "0018", 0.2, 0, "2");
    posting("B1", from, "0018", 0, 0.3, "3");
    posting("B1", from, "0017", 1.1, 0, "4");
    posting("B1", from, "0017", 0, 1.0, "5");
    Finance::nameWorkTable(*session);
    ASSERT_TRUE(session->access<FSTANJA>().open().ok());
    const common::AccountsFailure failed = common::AccountsEngine(*session, Finance::profile()).fillBalances(from, to);
    ASSERT_TRUE(failed.result.ok()) << failed.tag.toStdString() << failed.result.text().toStdString();
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA FROM {FSTANJA} WHERE SALDO > 0 ORDER BY SH_VLASNIKA"_s), QStringList{u"0017"_s});
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA FROM {FSTANJA} WHERE SALDO = :s"_s, {{u"s"_s, 0.1}}), QStringList{u"0017"_s});
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA FROM {FSTANJA} WHERE SALDO = 0 AND PROCENAT = 1"_s), QStringList{u"0018"_s});
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA FROM {FSTANJA} WHERE DUGUJE = :d"_s, {{u"d"_s, 0.3}}), QStringList{u"0018"_s});
}

// The owners' list the cards open from shows the personal number and the
// holding with their leading zeros and the tax number nine wide.
TEST_P(KozeLedgerTest, TheCardOwnersListTakesItsColumnsAndPictures)
{
    bool opened = false;
    run<ui::ListWindow>(u"IzborFinKartice"_s, RequestCode::None, [&](ui::ListWindow &w) {
        opened = true;
        QStringList columns;
        for (const ui::ListColumn &c : w.declaration().columns)
            columns << (c.group.isEmpty() ? c.header : c.group + u'/' + c.header.trimmed()) + u' ' + c.picture;
        EXPECT_EQ(columns, (QStringList{u"Šifra @s4"_s, u"Prezime i ime @s25"_s, u"Mesto @s25"_s, u"Adresa @s25"_s,
                                        u"TELEFONI/ @s10"_s, u"TELEFONI/ @s10"_s, u"JMBG @N013"_s, u"BPG @N012"_s,
                                        u"PIB @s9"_s, u"RACUN @s20"_s, u"Banka @s25"_s}));
    });
    EXPECT_TRUE(opened);
}

// A debtor's row is red, and red is its bar when selected; a row that owes
// nothing keeps the list's colours.
TEST_P(KozeLedgerTest, ADebtorsRowIsRedAlsoWhenSelected)
{
    const qint32 from = core::dayNumber(2024, 1, 1), to = core::dayNumber(2024, 12, 31);
    posting("B1", from, "0017", 200, 50, "1");
    posting("B1", from, "0018", 0, 30, "2");
    setPeriod(from, to);
    bool opened = false;
    run<ui::ListWindow>(u"BrowseFStanja"_s, RequestCode::None, [&](ui::ListWindow &w) {
        opened = true;
        ASSERT_EQ(w.list()->rowCount(), 2);
        const auto colours = w.declaration().rowColours;
        const ui::RowColours debtor = colours(*w.list(), w.list()->row(0)->values());
        EXPECT_EQ(debtor.text, QColor(255, 0, 0));
        EXPECT_EQ(debtor.selectedBackground, QColor(255, 0, 0));
        const ui::RowColours paid = colours(*w.list(), w.list()->row(1)->values());
        EXPECT_FALSE(paid.text.isValid());
        EXPECT_FALSE(paid.selectedBackground.isValid());
    });
    EXPECT_TRUE(opened);
}

// The opening balance's and the invoice range's dialogs accept with the
// platform's OK, its tip "Accept operation"; cancelled, they run nothing.
TEST_P(KozeLedgerTest, TheOpeningAndRangeDialogsAcceptWithTheirTip)
{
    for (const QString &name : {u"SetKreirajPS"_s, u"SetFakture"_s}) {
        QString tip = u"(no dialog)"_s;
        uitest::WindowEvents events([&] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog || dialog->objectName() != name)
                return;
            tip = dialog->findChild<QPushButton *>(u"ok"_s)->toolTip();
            dialog->findChild<QPushButton *>(u"cancel"_s)->click();
        });
        ui::ProcedureCall caller;
        caller.session = windows;
        EXPECT_EQ(ui::ProcedureRegistry::program().call(name, RequestCode::None, caller, nullptr), ui::ResponseCode::Cancelled);
        EXPECT_EQ(tip, u"Accept operation"_s) << name.toStdString();
    }
}

// The order's lines, the card and the balances show their totals below the
// list at all times, with no box that would hide them.
TEST_P(KozeLedgerTest, TheTotalsStandBelowTheListsWithNoBoxToHideThem)
{
    const qint32 from = core::dayNumber(2024, 1, 1), to = core::dayNumber(2024, 12, 31);
    posting("B1", from, "0017", 200, 50, "1");
    setPeriod(from, to);
    for (const QString &name : {u"BrowseFPromene"_s, u"BrowseFKartica"_s, u"BrowseFStanja"_s}) {
        bool opened = false;
        run<ui::ListWindow>(name, RequestCode::None, [&](ui::ListWindow &w) {
            opened = true;
            QWidget *window = w.widget()->window();
            const auto *box = window->findChild<QCheckBox *>(u"total"_s);
            EXPECT_TRUE(!box || !box->isVisibleTo(window)) << name.toStdString();
            QStringList captions;
            for (const QLabel *l : window->findChildren<QLabel *>())
                if (l->isVisibleTo(window) && l->text().trimmed().endsWith(u':'))
                    captions << l->text().trimmed();
            EXPECT_TRUE(captions.contains(u"Duguje:"_s)) << name.toStdString() << " " << captions.join(u'|').toStdString();
        });
        EXPECT_TRUE(opened) << name.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, KozeLedgerTest, HB_ENGINES);

} // namespace
