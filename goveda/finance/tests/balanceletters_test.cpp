// Goveda's balance letters on each engine, read back as text from their RTF:
// every marker, a marker twice and one inside a word, the help's capitals
// beside the merge's mixed case, a template of 7,999 characters whose letter
// grows past 8,000 and stays whole, the refusal of a second letter for a row,
// and letters for every row under the list's query.

#include "goveda/dictionary/tests/govedaenginetest.h"

#include "families/cattle/tests/finance/cattleletterrtf.h"
#include "goveda/finance/balanceletters.h"
#include "goveda_dict/tables/FPromene.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/PISMA.h"
#include "goveda_dict/tables/VLASNICI.h"
#include "platform/core/daynumber.h"
#include "platform/core/picture.h"
#include "platform/data/filterexpression.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"


#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using LetterOutcome = goveda::BalanceLetters::Outcome;

using cattletest::rtfOf;
using cattletest::textOf;

// Gives each test two owners with a filled balances table and an empty letter queue. GoogleTest
// builds a new fixture for every test, so letter(0) is the first letter that test made.
class BalanceLettersTest : public govedatest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // A return inside the base SetUp leaves only that function, so a skip or fatal failure
        // there has to be checked before the session is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const data::TableDef *t : {&goveda::FPromene::def(), &goveda::VLASNICI::def(), &goveda::MESTA::def(),
                                        &goveda::PISMA::def()})
            ASSERT_TRUE(session->access(*t).open().ok());
        exec(u"INSERT INTO {MESTA} (SH_MESTA, NAZIV) VALUES ('21000', 'Novi Sad')"_s);
        exec(u"INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, SH_MESTA, ADRESA, JMBG, BPG, PIB) VALUES "
             u"('0001', 'Petrović Petar', '21000', 'Glavna 1', '0101970800001', '123456', '100200300'), "
             u"('0002', 'Jovanović Jovan', '21000', 'Sporedna 2', '', '', '')"_s);
        // Owner 0001 ends with 1250.50 - 250 = 1000.50 and owner 0002 with 0 - 30 = -30. The
        // opposite signs let a filter on the balance tell them apart.
        exec(u"INSERT INTO {FPromene} (NALOG, DATUM, OPIS, SH_VLASNIKA, DUGUJE, POTRAZUJE, COMP, RECNO) VALUES "
             u"('B1', 45000, 'a', '0001', 1250.5, 250, 0, '1'), ('B1', 45000, 'b', '0002', 0, 30, 0, '2')"_s);
        // The period 44000 to 46000 takes in both entries, dated 45000. An empty string means
        // every step of the fill went well.
        ASSERT_EQ(goveda::fillBalanceTable(*session, 44000, 46000), QString());
    }
    void letterTemplate(const QString &name, const QByteArray &rtf)
    {
        ASSERT_LE(rtf.size(), 7999);
        exec(u"INSERT INTO {PISMA} (NAZIVPISMA, TEKST) VALUES (:n, :t)"_s, {{u"n"_s, name}, {u"t"_s, QString::fromLatin1(rtf)}});
    }
    goveda::BalanceLetters letters() { return goveda::BalanceLetters(*session, queue, day); }
    // value() gives an empty document for an index past the end, so a missing letter fails the
    // comparison instead of stopping the program.
    QString letter(int i) const { return textOf(queue.documents().value(i).rtf); }

    const qint32 day = core::dayNumber(2025, 3, 4);
    common::LetterQueue queue;
};

TEST_P(BalanceLettersTest, EveryMarkerEveryOccurrenceInOnePass)
{
    letterTemplate(u"Opomena"_s,
                   rtfOf(u"P:IME (P:JMBG), P:Adresa / P:ADRESA, P:MESTO, BPG P:BPG, PIB P:PIB\n"
                         u"duguje P:Duguje|P:DUGUJE, potražuje P:Potrazuje|P:POTRAZUJE, saldo P:Saldo|P:SALDO\n"
                         u"na dan P:DATUM; opet P:IME; u reči xP:BPGx; malim slovima p:saldo P:saldo."_s));
    // The template was stored as "Opomena" and is asked for as "opomena", so this also checks that
    // its name is found in another letter case.
    ASSERT_EQ(letters().mergeRow(u"0001"_s, u"opomena"_s), LetterOutcome::Made);
    const QString date = core::Picture::cached(u"@d5"_s).format(day);
    // Amounts are set right-aligned in 12 characters: 1,250.50 has 8 and gets 4 spaces in front,
    // 250.00 has 6 and gets 6. The mixed-case and capital markers must give the same text.
    EXPECT_EQ(letter(0),
              u"Petrović Petar (0101970800001), Glavna 1 / Glavna 1, Novi Sad, BPG 123456, PIB 100200300\n"
              u"duguje     1,250.50|    1,250.50, potražuje       250.00|      250.00, saldo     1,000.50|    1,000.50\n"
              u"na dan %1; opet Petrović Petar; u reči x123456x; malim slovima p:saldo P:saldo."_s.arg(date));
}

TEST_P(BalanceLettersTest, AValueHoldingAMarkerIsNotReplacedAgain)
{
    // The work table is already filled at this point. The changed address still shows in the
    // letter because it is read from VLASNICI at the merge, while the name comes from the FStanja
    // row.
    exec(u"UPDATE {VLASNICI} SET ADRESA = 'Ulica P:IME 3' WHERE SH_VLASNIKA = '0001'"_s);
    exec(u"UPDATE {FStanja} SET IME = 'P:Saldo Petar' WHERE SH_VLASNIKA = '0001'"_s);
    letterTemplate(u"A"_s, rtfOf(u"P:IME, P:Adresa"_s));
    ASSERT_EQ(letters().mergeRow(u"0001"_s, u"A"_s), LetterOutcome::Made);
    EXPECT_EQ(letter(0), u"P:Saldo Petar, Ulica P:IME 3"_s);
}

TEST_P(BalanceLettersTest, ALongLetterStaysWhole)
{
    // A template of 7,999 characters with its end marked; the merged letter grows past 8,000.
    QString text = u"Poštovani P:IME P:IME P:IME P:IME P:IME P:IME P:IME P:IME P:IME P:IME,\n"_s;
    QString tail = u"\nKRAJ P:Saldo"_s;
    QString padding;
    // Stops when one more "y" would pass 7,999. Each "y" adds one byte, so the template built
    // below has exactly that size.
    while (rtfOf(text + padding + u"y"_s + tail).size() <= 7999)
        padding += u'y';
    const QByteArray rtf = rtfOf(text + padding + tail);
    EXPECT_EQ(rtf.size(), 7999);
    letterTemplate(u"Dug"_s, rtf);
    ASSERT_EQ(letters().mergeRow(u"0001"_s, u"Dug"_s), LetterOutcome::Made);
    const QByteArray merged = queue.documents().value(0).rtf;
    // Each of the ten names puts 14 characters in place of the 5 of "P:IME", which adds at least
    // 90, and the balance puts 12 in place of 7. That takes 7,999 well past 8,000.
    EXPECT_GT(merged.size(), 8000);
    // The end marker comes after all the padding, so finding it whole shows that nothing was cut
    // off.
    EXPECT_TRUE(letter(0).endsWith(u"\nKRAJ     1,000.50"_s)) << letter(0).right(40).toStdString();
    EXPECT_EQ(letter(0).count(u"Petrović Petar"_s), 10);
}

TEST_P(BalanceLettersTest, ARowHasOneLetterAndSviTakesTheQuery)
{
    letterTemplate(u"A"_s, rtfOf(u"Za P:IME"_s));
    EXPECT_EQ(letters().mergeRow(u"0001"_s, u"A"_s), LetterOutcome::Made);
    // The first merge marked the row, so the second is refused and the queue still holds one
    // letter.
    EXPECT_EQ(letters().mergeRow(u"0001"_s, u"A"_s), LetterOutcome::AlreadyMade);
    EXPECT_EQ(queue.documents().size(), 1);
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA, LET_FLAG FROM {FStanja} ORDER BY SH_VLASNIKA"_s),
              (QStringList{u"0001|1"_s, u"0002|0"_s}));
    // Every row under the query, the marks neither read nor set.
    const data::FilterScope scope = goveda::BalanceLetters::scope();
    // Only owner 0001 has a balance above 0. That row already has a letter and is merged again all
    // the same, because mergeAll does not look at the mark.
    EXPECT_EQ(letters().mergeAll(u"A"_s, data::FilterExpression::parse(u"FST:Saldo > 0"_s, scope)), 1);
    EXPECT_EQ(letters().mergeAll(u"A"_s, data::FilterExpression::parse(u"UPPER(MES:NAZIV) = 'NOVI SAD'"_s, scope)), 2);
    // An empty filter lets every row through.
    EXPECT_EQ(letters().mergeAll(u"A"_s, data::FilterExpression()), 2);
    // One letter from mergeRow and 1 + 2 + 2 from the three mergeAll calls make 6.
    ASSERT_EQ(queue.documents().size(), 6);
    EXPECT_EQ(letter(1), u"Za Petrović Petar"_s);
    // Letters 2 and 3 come from the second mergeAll; the owners are taken in order, so 0002 is at
    // index 3.
    EXPECT_EQ(letter(3), u"Za Jovanović Jovan"_s);
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA, LET_FLAG FROM {FStanja} ORDER BY SH_VLASNIKA"_s),
              (QStringList{u"0001|1"_s, u"0002|0"_s}));
    // An unknown template makes no letter: none counted, the row not marked,
    // so the real letter is made afterwards.
    const qsizetype made = queue.documents().size();
    // The order matters here: the failure must leave the mark at 0, or the merge with the real
    // template further down would be refused as already made.
    EXPECT_EQ(letters().mergeRow(u"0002"_s, u"nema"_s), LetterOutcome::Failed);
    EXPECT_EQ(letters().mergeAll(u"nema"_s, data::FilterExpression()), 0);
    EXPECT_EQ(queue.documents().size(), made);
    EXPECT_EQ(rows(u"SELECT LET_FLAG FROM {FStanja} WHERE SH_VLASNIKA = '0002'"_s), QStringList{u"0"_s});
    EXPECT_EQ(letters().mergeRow(u"0002"_s, u"A"_s), LetterOutcome::Made);
    // The queue held 6 letters before the failed attempts and gained none from them, so the new
    // letter sits at index 6.
    EXPECT_EQ(letter(int(made)), u"Za Jovanović Jovan"_s);
}

// Runs each test above once for every engine in HB_ENGINES.
INSTANTIATE_TEST_SUITE_P(Engines, BalanceLettersTest, HB_ENGINES);

} // namespace
