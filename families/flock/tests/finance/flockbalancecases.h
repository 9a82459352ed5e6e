#pragma once
// The balances' cases both small-ruminant programs run over their own tables:
// the list with its debtors, tabs, query and letters, a letter that cannot be
// made, the progress window the sums are made under, and the work table.

#include "flockfinancecasebase.h"

#include "platform/data/exec.h"
#include "platform/ui/tests/support/progresswindows.h"

namespace flockfinancetest {

template<class T>
class BalanceCases : public FinanceCaseBase<T>
{
protected:
    FLOCK_FINANCE_CASE_NAMES(FinanceCaseBase<T>);

    void balancesWithDebtorsAndLettersMerged()
    {
        const qint32 from = core::dayNumber(2024, 1, 1), to = core::dayNumber(2024, 12, 31);
        posting("B1", from, "0017", 200, 50, "1");
        posting("B1", to, "0018", 0, 30, "2");
        posting("B1", to + 1, "0018", 500, 0, "3");     // after the period
        posting("B1", from, "7777", 0, 40, "4");         // no such owner: listed under its code
        exec(u"INSERT INTO {PISMA} (NAZIVPISMA, TEKST) VALUES ('Opomena', :t)"_s,
             {{u"t"_s, T::letterTemplate}});
        state->setSetting(u"NAZIVFIRME"_s, u"Savez"_s);
        setPeriod(from, to);
        ui::Period period = state->period();
        period.reportDate = core::dayNumber(2024, 6, 1);
        state->setPeriod(period);
        bool opened = false;
        run<ui::ListWindow>(u"BrowseFStanja"_s, RequestCode::None, [&](ui::ListWindow &w) {
            opened = true;
            EXPECT_EQ(called, QStringList{u"OdDoDatuma"_s});
            ASSERT_EQ(w.list()->rowCount(), 3);
            // The tab chosen is kept in the INI file; typing on the name tab
            // moves to the first name at or after the text, every row listed.
            EXPECT_TRUE(w.declaration().storeSortOrder);
            QStringList query;
            for (const ui::QueryField &f : w.declaration().queryFields)
                query << f.title + u' ' + f.field + u' ' + f.picture;
            EXPECT_EQ(query, (QStringList{u"Sifra vlasnika UPPER(FST:Sh_Vlasnika) @s4"_s, u"Ime vlasnika UPPER(FST:Ime) @s25"_s,
                                          u"Sifra asistenta UPPER(VLA:ShAsist) @n03"_s, u"Sifra mesta UPPER(VLA:Sh_Mesta) @s5"_s,
                                          u"Mesto UPPER(MES:NAZIV) @s25"_s, u"Sifra strucne sluzbe UPPER(SLU:Sh_Sluzbe) @n02"_s,
                                          u"Saldo UPPER(FST:Saldo) @n-12.2"_s, u"Procenat UPPER(FST:Procenat) @n6.2"_s,
                                          u"NEAKTIVAN UPPER(VLA:Neaktivan) @n3"_s}));
            ASSERT_EQ(w.declaration().orders.size(), 2);
            w.list()->setOrder(1);
            EXPECT_TRUE(w.list()->locate(u"P"_s));
            EXPECT_EQ(w.list()->rowCount(), 3);
            ASSERT_TRUE(w.list()->current());
            EXPECT_EQ(w.list()->view().value(w.list()->current()->values(), 0, FSTANJA::Field::IME).toString().trimmed(),
                      u"Petrović Petar"_s);
            w.list()->setOrder(0);
            w.list()->first();
            const auto colours = w.declaration().rowColours;
            EXPECT_EQ(colours(*w.list(), w.list()->row(0)->values()).text, QColor(255, 0, 0));
            EXPECT_FALSE(colours(*w.list(), w.list()->row(1)->values()).text.isValid());
            auto &balances = dynamic_cast<Balances &>(w);
            balances.createLetters(false);
            balances.createLetters(false);
            EXPECT_EQ(messageTexts(), QStringList{u"Za ovaj red je vec kreirano pismo!"_s});
            ASSERT_TRUE(w.setQuery(u"FST:Saldo > 0"_s));
            EXPECT_EQ(w.list()->rowCount(), 1);
            w.widget()->window()->findChild<QCheckBox *>(u"all"_s)->setChecked(true);
            balances.createLetters(true);
        });
        EXPECT_TRUE(opened);
        const QList<common::LetterDocument> letters = windows->attachment<common::LetterQueue>().documents();
        ASSERT_EQ(letters.size(), 2);
        QTextDocument merged;
        ASSERT_TRUE(exchange::RtfReader::read(letters.back().rtf, &merged));
        EXPECT_EQ(merged.toPlainText(), T::mergedLetter);
    }

    void aLetterThatCannotBeMadeIsTold()
    {
        const qint32 from = core::dayNumber(2024, 1, 1), to = core::dayNumber(2024, 12, 31);
        posting("B1", from, "0017", 200, 50, "1");
        exec(u"INSERT INTO {PISMA} (NAZIVPISMA, TEKST) VALUES ('Opomena', '{\\rtf1 P:IME}')"_s);
        setPeriod(from, to);
        bool opened = false;
        run<ui::ListWindow>(u"BrowseFStanja"_s, RequestCode::None, [&](ui::ListWindow &w) {
            opened = true;
            ASSERT_EQ(w.list()->rowCount(), 1);
            // The templates' table gone after the list opened: no letter can be read.
            exec(u"DROP TABLE {PISMA}"_s);
            auto &balances = dynamic_cast<Balances &>(w);
            balances.createLetters(false);
            w.widget()->window()->findChild<QCheckBox *>(u"all"_s)->setChecked(true);
            balances.createLetters(true);
        });
        EXPECT_TRUE(opened);
        EXPECT_EQ(messageTexts(), (QStringList{u"Pismo nije kreirano!"_s, u"Nije kreirano pisama: 1"_s}));
        EXPECT_TRUE(windows->attachment<common::LetterQueue>().documents().isEmpty());
    }

    // The balances are summed under "Executing query...": "Open files..." while
    // the work table opens, its bar at 1 of 4, then "Obrada u toku..." from
    // the sums' first statement, its bar at 2, each with the time of day.
    void theBalancesAreSummedUnderTheirProgressWindow()
    {
        const qint32 from = core::dayNumber(2024, 1, 1), to = core::dayNumber(2024, 12, 31);
        posting("B1", from, "0017", 200, 50, "1");
        setPeriod(from, to);
        uitest::ProgressWindows progress;
        bool opened = false;
        run<ui::ListWindow>(u"BrowseFStanja"_s, RequestCode::None, [&](ui::ListWindow &w) {
            opened = w.list()->rowCount() == 1;
            EXPECT_EQ(uitest::ProgressWindows::lines(progress.shown), QStringList{u"Executing query...|Open files..."_s});
            EXPECT_EQ(uitest::ProgressWindows::lines(progress.closed),
                      QStringList{u"Executing query...|Obrada u toku... 10:00:00"_s});
            ASSERT_EQ(progress.closed.size(), 1);
            EXPECT_EQ(progress.closed.front().progress, 2);
        });
        EXPECT_TRUE(opened);
    }

    void balancesOfTheWorkTable()
    {
        const qint32 from = core::dayNumber(2024, 1, 1), to = core::dayNumber(2024, 12, 31);
        posting("B1", from, "0017", 200, 50, "1");
        posting("B1", to, "0018", 0, 30, "2");
        posting("B1", to, "0018", 30, 0, "3");
        posting("B1", to, "7777", 40, 0, "4");   // no such owner: under its code
        Finance::nameWorkTable(*session);
        ASSERT_TRUE(session->access<FSTANJA>().open().ok());
        const common::AccountsFailure failed = common::AccountsEngine(*session, Finance::profile()).fillBalances(from, to);
        ASSERT_TRUE(failed.result.ok()) << failed.tag.toStdString() << failed.result.text().toStdString();
        EXPECT_EQ(rows(u"SELECT SH_VLASNIKA, IME, DUGUJE, POTRAZUJE, SALDO, PROCENAT, LET_FLAG FROM {FSTANJA} ORDER BY SH_VLASNIKA"_s),
                  (QStringList{u"0017|Petrović Petar|200|50|150|0.25|0"_s, u"0018|Jovanović Jovan|30|30|0|1|0"_s,
                               u"7777||40|0|40|0|0"_s}));
    }
};

} // namespace flockfinancetest
