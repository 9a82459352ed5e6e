// What Rudiv's finance says on its own, on every engine: the slips charge the
// living horses of every active owner at the order's price ("konja:" with the
// count in four places, no young ones), none for an inactive, horseless or
// all-culled owner or at price 0, the same twice; the balance letters merge
// both spellings of the markers case-sensitively, a negative balance with its
// sign, the day as day/month/two-digit year.

#include "konji/dictionary/tests/rudivenginetest.h"
#include "konji/finance/rudivfinance.h"

#include "rudiv_dict/tables/FStanja.h"
#include "rudiv_dict/tables/KONJI.h"
#include "rudiv_dict/tables/MESTA.h"
#include "rudiv_dict/tables/STUPLAT.h"
#include "rudiv_dict/tables/VLASNICI.h"

#include "common/finance/financeengine.h"
#include "common/finance/slips.h"
#include "common/letters/letterqueue.h"
#include "platform/core/daynumber.h"
#include "platform/data/session.h"
#include "platform/exchange/rtfreader.h"

#include <QtGui/QTextDocument>

using namespace Qt::StringLiterals;

namespace rudiv_finance_test {
namespace {

using namespace rudiv;

class RudivFinanceTest : public rudivtest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(datatest::insertRow<MESTA>(*session, [](MESTA &m) {
            m.SH_MESTA = u"11000"_s;
            m.NAZIV = u"Beograd"_s;
            m.PTT = u"11000"_s;
        }));
        for (auto [code, name, inactive] : {std::tuple{"0001", "Ilić Jovan", 0}, std::tuple{"0002", "Neaktivni Nikola", 1},
                                            std::tuple{"0003", "Bez Konja", 0}, std::tuple{"0004", "Izlučeni Ilija", 0}})
            ASSERT_TRUE(datatest::insertRow<VLASNICI>(*session, [&](VLASNICI &v) {
                v.SH_VLASNIKA = QString::fromLatin1(code);
                v.IME = QString::fromUtf8(name);
                v.SH_MESTA = u"11000"_s;
                v.ADRESA = u"Salaš 4"_s;
                v.NEAKTIVAN = quint8(inactive);
                v.BROJUGOVORA = u"U-1"_s;
            }));
        int n = 0;
        const auto horses = [&](const char *owner, int count, const char *status) {
            for (int i = 0; i < count; ++i)
                ASSERT_TRUE(datatest::insertRow<KONJI>(*session, [&](KONJI &k) {
                    k.MIKROCIP = u"688%1"_s.arg(++n, 12, 10, QLatin1Char('0'));
                    k.SH_VLASNIKA = QString::fromLatin1(owner);
                    k.STATUS_GRLA = QString::fromUtf8(status);
                }));
        };
        horses("0001", 2, "Ž");
        horses("0001", 1, "I");   // culled
        horses("0002", 2, "Ž");   // an inactive owner's
        horses("0004", 2, "I");   // every one culled
    }

    common::SlipOrder order(double price)
    {
        common::SlipOrder o;
        o.number = 12;
        o.day = core::dayNumber(2024, 3, 15);
        o.price = common::money(price, 4);
        o.purpose1 = u"Selekcija"_s;
        o.chargeYoung = true;   // kept on the order, not read
        return o;
    }
};

TEST_P(RudivFinanceTest, SlipsChargeTheLivingHorsesOfActiveOwners)
{
    const common::SlipEngine engine(*session, financeProfile());
    for (int run = 0; run < 2; ++run) {
        int made = 0;
        ASSERT_TRUE(engine.createSlips(order(1500), {u"Savez"_s, u"Trg 1"_s, u"Beograd"_s}, &made).ok());
        EXPECT_EQ(made, 1) << run;
        EXPECT_EQ(rows(u"SELECT RBR, SH_VLASNIKA, BRGRLA, BRJUNICA, IZNOS, SVRH2, SVRH3, POZIV FROM {STUPLAT} ORDER BY RBR"_s),
                  QStringList{u"1|0001|2|0|3000|po ugovoru br. U-1|konja:   2|00012/0001"_s})
            << run;
    }
    int made = -1;
    ASSERT_TRUE(engine.createSlips(order(0), {}, &made).ok());
    EXPECT_EQ(made, 0);
    EXPECT_TRUE(rows(u"SELECT RBR FROM {STUPLAT}"_s).isEmpty());
}

TEST_P(RudivFinanceTest, BalanceLettersMergeBothSpellingsCaseSensitively)
{
    RudivFinance::nameWorkTable(*session);
    ASSERT_TRUE(session->access<FStanja>().open());
    exec(u"INSERT INTO {FStanja} (SH_VLASNIKA, IME, DUGUJE, POTRAZUJE, SALDO) VALUES ('0001', 'Ilić Jovan', 100, 350.5, -250.5)"_s);
    exec(u"INSERT INTO {PISMA} (NAZIVPISMA, TEKST) VALUES ('Opomena', :t)"_s,
         {{u"t"_s, u"{\\rtf1\\ansi P:IME, P:Adresa / P:ADRESA: P:Saldo = P:SALDO (P:Duguje, P:POTRAZUJE), p:ime, P:DATUM.}"_s}});
    common::LetterQueue queue;
    ASSERT_TRUE(RudivFinance::mergeLetter(*session, queue, u"0001"_s, u"opomena"_s, core::dayNumber(2024, 6, 1)));
    ASSERT_EQ(queue.documents().size(), 1);
    QTextDocument merged;
    ASSERT_TRUE(exchange::RtfReader::read(queue.documents().front().rtf, &merged));
    EXPECT_EQ(merged.toPlainText(), u"Ilić Jovan, Salaš 4 / Salaš 4:      -250.50 =      -250.50 (      100.00,       350.50), "
                                    u"p:ime, 01/06/24."_s);
}

INSTANTIATE_TEST_SUITE_P(Engines, RudivFinanceTest, HB_ENGINES);

} // namespace
} // namespace rudiv_finance_test
