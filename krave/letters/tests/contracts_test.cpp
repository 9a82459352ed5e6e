// Contracts merged from their templates, read back as text after the RTF
// round trip: every contract marker, whole words and letter case, the
// framework contract, a missing contract type, a read that fails told and
// nothing queued, a contract of 70,000 characters printed whole.

#include "letterstest.h"

#include "families/cattle/tests/finance/cattleletterrtf.h"
#include "krave/letters/contracts.h"
#include "common/letters/letterprint.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/Ugovori.h"
#include "platform/core/daynumber.h"
#include "platform/data/statement.h"
#include "platform/ui/messagebox.h"

#include <QtCore/QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

using cattletest::rtfOf;
using cattletest::textOf;

class ContractsTest : public letterstest::LettersTest
{
protected:
    void SetUp() override
    {
        LettersTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        herd.office(3, u"PSS Sombor"_s, [](krave::Sluzbe &s) {
            s.ADRESA = u"Njegoševa 5"_s;
            s.MESTO = u"Sombor"_s;
            s.OLICE = u"Petar Petrović"_s;
        });
        herd.place(u"25000"_s, u"Čonoplja"_s, [](krave::MESTA &m) { m.SH_SLUZBE = 3; });
        herd.owner(u"0001"_s, u"Šćekić Đorđe"_s, u"25000"_s, [](krave::VLASNICI &v) {
            v.ADRESA = u"Glavna 7"_s;
            v.BPG = u"123456789012"_s;
            v.PIB = u"100200300"_s;
            v.RACUN = u"160-1234-60"_s;
            v.JMBG = u"123456789012"_s;
            v.BROJUGOVORA = u"17/24"_s;
            v.DATUMUGOVORA = core::dayNumber(2024, 3, 5);
            v.SH_UGOVORA = u"A"_s;
        });
        herd.owner(u"0002"_s, u"Bez Podataka"_s, u"99999"_s, [](krave::VLASNICI &v) { v.SH_UGOVORA = u"ZZ"_s; });
    }

    void contractType(const QString &code, const QByteArray &text)
    {
        ASSERT_TRUE(datatest::insertRow<krave::Ugovori>(*session, [&](krave::Ugovori &u) {
            u.SH_UGOVORA = code;
            u.NAZIVUGOVORA = u"Ugovor "_s + code;
            u.TEKSTUGOVORA = text;
        }));
    }

    QString contract(const QString &owner, const QString &code)
    {
        selectOwner(owner);
        const quint32 n = krave::mergeContract(*session, queue, code, krave::Organisation::fromSettings());
        EXPECT_EQ(n, queue.documents().last().number);
        return textOf(queue.documents().last().rtf);
    }

    common::LetterQueue queue;
};

TEST_P(ContractsTest, EveryMarkerWholeWordsAnyCase)
{
    contractType(u"A"_s, rtfOf(u"U.IME, U.ADRESA, U.MESTO; BPG U.BPG PIB U.PIB račun U.RACUN\n"
                               "JMBG u.jmbg služba U.SLUZBA, U.SADRESA, U.SMESTO, direktor U.DIREKTOR\n"
                               "ugovor br. U.BROJ od U.DATUM\n"
                               "U.OOO iz U.OOOMESTO, U.OOOADR, zastupa U.OOOZAST\n"
                               "U.IMEx ostaje, xU.IME ostaje"_s));
    EXPECT_EQ(contract(u"0001"_s, u"A"_s),
              u"Šćekić Đorđe, Glavna 7, Čonoplja; BPG 123456789012 PIB 100200300 račun 160-1234-60\n"
              "JMBG 0123456789012 služba PSS Sombor, Njegoševa 5, Sombor, direktor Petar Petrović\n"
              "ugovor br. 17/24 od 05/03/24\n"
              "PS Sombor iz Sombor, Staparski put 1, zastupa Jovan Jovanović\n"
              "U.IMEx ostaje, xU.IME ostaje"_s);
}

TEST_P(ContractsTest, FrameworkContractMissingTypeAndNumbersGoingOn)
{
    contractType(u"UL"_s, rtfOf(u"KVIRN U.IME U.JMBG"_s));
    // The owner's own type is "A", which has no row: an empty document all the same.
    EXPECT_EQ(contract(u"0001"_s, u"A"_s), QString());
    // "UL" whatever the owner's own type; no personal number: thirteen zeros.
    EXPECT_EQ(contract(u"0002"_s, u"UL"_s), u"KVIRN Bez Podataka 0000000000000"_s);
    EXPECT_EQ(contract(u"0001"_s, u"ul"_s), u"KVIRN Šćekić Đorđe 0123456789012"_s);
    ASSERT_EQ(queue.documents().size(), 3);
    EXPECT_EQ(queue.documents().last().number, 3u);
    // A one-byte template is no template.
    contractType(u"ZZ"_s, QByteArray("x"));
    EXPECT_EQ(contract(u"0002"_s, u"ZZ"_s), QString());
    // The list's own place buffer is left as it was.
    EXPECT_TRUE(session->record<krave::MESTA>().SH_MESTA.isEmpty() || session->record<krave::MESTA>().SH_MESTA == u"25000"_s);
}

// A contract type, place or regional organisation that cannot be read gives
// no empty contract: nothing is queued (so nothing is printed) and the user
// is told what was not read, that nothing was printed, what to do, then the
// engine's words.
TEST_P(ContractsTest, AReadThatFailsIsToldAndNothingQueued)
{
    contractType(u"A"_s, rtfOf(u"Ugovor U.IME"_s));
    // Each table in turn becomes a view the engine fails to read (a text column
    // it cannot compute), then one that reads again.
    const QString failing = isPostgres() ? u"CAST(1 / (length(current_user) - length(current_user)) AS text)"_s
                                         : u"abs(-9223372036854775807 - 1)"_s;
    const QString sound = isPostgres() ? u"CAST('' AS text)"_s : u"''"_s;
    struct Case { const char16_t *table; QString view; const char16_t *said; };
    const Case cases[] = {
        {u"Ugovori", u"SELECT CAST('A' AS varchar(6)) AS SH_UGOVORA, %1 AS TEKSTUGOVORA"_s,
         u"Vrsta ugovora vlasnika nije pročitana"},
        {u"Sluzbe", u"SELECT 3 AS SH_SLUZBE, %1 AS NAZIV1, '' AS ADRESA, '' AS OLICE, '' AS MESTO"_s,
         u"Mesto vlasnika i njegova regionalna služba nisu pročitani"},
        {u"MESTA", u"SELECT CAST('25000' AS varchar(5)) AS SH_MESTA, %1 AS NAZIV, 3 AS SH_SLUZBE"_s,
         u"Mesto vlasnika i njegova regionalna služba nisu pročitani"},
    };
    selectOwner(u"0001"_s);
    auto exec = [&](const QString &sql) { ASSERT_TRUE(data::Statement(*session, sql).exec()) << sql.toStdString(); };
    for (const Case &c : cases) {
        const QString table = QString::fromUtf16(c.table);
        SCOPED_TRACE(table.toStdString());
        ui::MessageRecorder messages(1);
        exec(u"DROP TABLE {%1}"_s.arg(table));
        exec(u"CREATE VIEW {%1} AS "_s.arg(table) + c.view.arg(failing));
        EXPECT_EQ(krave::mergeContract(*session, queue, u"A"_s, krave::Organisation::fromSettings()), 0u);
        EXPECT_TRUE(queue.isEmpty());
        ASSERT_EQ(messages.messages().size(), 1);
        const QString told = messages.messages().front().text;
        const QString said = QString::fromUtf16(c.said)
                             + u", pa ugovor nije odštampan. Proverite vezu sa bazom i pokušajte ponovo; ako se greška "
                               "ponovi, javite je podršci.\n"_s;
        EXPECT_TRUE(told.startsWith(said)) << told.toStdString();
        EXPECT_GT(told.size(), said.size()) << "the engine's words follow";
        // The next table's case finds this one read again.
        exec(u"DROP VIEW {%1}"_s.arg(table));
        exec(u"CREATE VIEW {%1} AS "_s.arg(table) + c.view.arg(sound));
    }
}

TEST_P(ContractsTest, ContractOf70000CharactersIsPrintedWhole)
{
    QString text = u"Ugovor za U.IME\n"_s;
    int paragraph = 0;
    while (text.size() < 70000)
        text += u"Član %1. Ugovorne strane se obavezuju da poštuju odredbe ovog ugovora u celosti.\n"_s.arg(++paragraph, 4, 10, QLatin1Char('0'));
    text += u"Potpis: U.IME"_s;
    contractType(u"A"_s, rtfOf(text));
    const QString merged = contract(u"0001"_s, u"A"_s);
    EXPECT_GT(merged.size(), 70000);
    EXPECT_TRUE(merged.endsWith(u"Potpis: Šćekić Đorđe"_s));
    common::LetterPrint print(u"IspisUgovora"_s, queue.documents());
    const QString rendered = render(print.controller(), print.request());
    static const QRegularExpression clause(u"Član (\\d{4})\\."_s);
    int count = 0, last = 0;
    bool inOrder = true;
    for (auto it = clause.globalMatch(rendered); it.hasNext();) {
        const int n = it.next().captured(1).toInt();
        inOrder = inOrder && n == last + 1;
        last = n;
        ++count;
    }
    EXPECT_EQ(count, paragraph);
    EXPECT_TRUE(inOrder);
    EXPECT_TRUE(rendered.contains(u"Potpis: Šćekić Đorđe"_s));
}

INSTANTIATE_TEST_SUITE_P(Engines, ContractsTest, LETTERS_ENGINES);

} // namespace
