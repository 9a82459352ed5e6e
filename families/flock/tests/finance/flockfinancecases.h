#pragma once
// The finance tests the two small-ruminant programs share, written once over a
// program's traits: those of its fixture (flockfinancefixture.h: its finance,
// its animals' and letters' records, the services' table's name), the
// organisation's name and the letter merged for the balances' debtors. Each
// program's test file names its fixtures after these and calls the bodies from
// its own TEST_P, so every test runs in the program's own executable over its
// own tables; the goldens are the program's own (HERDBOOK_TEST_DATA).

#include "flockfinancefixture.h"

#include "common/finance/accounts.h"
#include "common/finance/balancesprint.h"
#include "common/finance/balanceswindows.h"
#include "common/finance/financeengine.h"
#include "common/finance/invoiceprint.h"
#include "common/finance/ledgercardowners.h"
#include "common/finance/postingprints.h"
#include "common/finance/slipprint.h"
#include "common/finance/slips.h"
#include "common/finance/slipwindows.h"
#include "common/letters/letterqueue.h"
#include "platform/core/daynumber.h"
#include "platform/data/session.h"
#include "platform/data/tests/support/dictionarytest.h"
#include "platform/exchange/rtfreader.h"
#include "platform/report/page.h"
#include "platform/report/textrenderer.h"
#include "platform/report/tests/support/reportgolden.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/tests/support/windowdriver.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QColor>
#include <QtGui/QTextDocument>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <span>

namespace flockfinancetest {

using namespace Qt::StringLiterals;
using ui::RequestCode;

// A line's amounts from its price with VAT, its rate and its quantity.
struct LineAmountsCase
{
    const char *gross;
    int rate;
    const char *quantity, *netPrice, *net, *vat, *total;
};

inline void expectLineAmounts(std::span<const LineAmountsCase> cases)
{
    for (const LineAmountsCase &c : cases) {
        const common::LineAmounts a = common::lineAmounts(core::Decimal::fromString(QString::fromLatin1(c.gross)), core::Decimal(c.rate),
                                                          core::Decimal::fromString(QString::fromLatin1(c.quantity)));
        EXPECT_EQ(a.netPrice.toString(4), QString::fromLatin1(c.netPrice)) << c.gross << " at " << c.rate << " x " << c.quantity;
        EXPECT_EQ(a.net.toString(2), QString::fromLatin1(c.net));
        EXPECT_EQ(a.vat.toString(2), QString::fromLatin1(c.vat));
        EXPECT_EQ(a.gross.toString(2), QString::fromLatin1(c.total));
    }
}

// The finance tests over program T's fixture: the ledger (a line charged by
// heads, the invoice payments of an order's range, the ledger card with its
// owner looked up and its order "ZZ" made once, the owners' list that opens
// it, the balances with their debtors and letters, the opening balance), the
// invoices (numbering, the posting and its debit kept until posted again, a
// failed posting, the prints) and the payment slips (the live animals of every
// active owner charged, yearlings only when asked, the charges posted once
// under the order's Z number, the order numbers that cannot be posted, a
// locked order, the form's head-count words, the prints). The sessions are
// named again here so that their member templates read as in a program's own
// test.
template<class T>
class FinanceCases : public FinanceFixture<T>
{
protected:
    using Base = FinanceFixture<T>;
    using Finance = typename T::Finance;
    using FAKTURE = typename Finance::Fakture;
    using FNALOG = typename Finance::FNalog;
    using FPROMENE = typename Finance::FPromene;
    using FSTANJA = typename Finance::FStanja;
    using NUPLAT = typename Finance::NUPLAT;
    using STAVKEF = typename Finance::StavkeF;
    using STUPLAT = typename Finance::STUPLAT;
    using VLASNICI = typename Finance::VLASNICI;
    using Animal = typename T::Animal;
    using Balances = common::BalancesList<Finance>;
    using Base::called;
    using Base::clock;
    using Base::exec;
    using Base::messageTexts;
    using Base::newSession;
    using Base::periodAnswer;
    using Base::rows;
    using Base::setPeriod;
    using Base::state;

    template<class W>
    ui::ResponseCode run(const QString &name, ui::RequestCode request, const std::function<void(W &)> &act)
    {
        return Base::template run<W>(name, request, act);
    }

    std::shared_ptr<data::Session> &windows = Base::windows;
    std::unique_ptr<data::Session> &session = Base::session;

    // The slips' flock: owners 0020 (inactive), 0021 and 0022 beside the
    // fixture's, and the animals of each, some yearlings, some culled.
    void addFlock()
    {
        exec(u"INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, SH_MESTA, NEAKTIVAN) VALUES ('0020', 'Neaktivni Nikola', '21000', 1), "
             u"('0021', 'Izlučeni Ilija', '21000', 0), ('0022', 'Ovčar Ostoja', '11000', 0)"_s);
        int n = 0;
        const auto animals = [&](const char *owner, int count, int yearling, qint32 culled) {
            for (int i = 0; i < count; ++i)
                datatest::insertRow<Animal>(*session, [&](Animal &o) {
                    o.ACS = u"RS%1"_s.arg(++n, 8, 10, QChar(u'0'));
                    o.TETOVIR = o.ACS.right(4);
                    o.SH_VLASNIKA = QString::fromLatin1(owner);
                    o.SILJEZE = yearling;
                    o.DATUMIZL = culled;
                });
        };
        animals("0017", 10, 0, 0);
        animals("0017", 3, 1, 0);
        animals("0017", 2, 0, core::dayNumber(2023, 5, 1));   // culled
        animals("0020", 4, 0, 0);                               // an inactive owner's
        animals("0021", 2, 0, core::dayNumber(2023, 5, 1));   // every one culled
        animals("0022", 1, 0, 0);
    }

    void posting(const char *order, qint32 day, const char *owner, double debit, double credit, const char *recno, int comp = 0)
    {
        exec(u"INSERT INTO {FPROMENE} (NALOG, DATUM, OPIS, SH_VLASNIKA, DUGUJE, POTRAZUJE, COMP, RECNO) "
             u"VALUES (:n, :d, 'stavka', :v, :du, :po, :c, :r)"_s,
             {{u"n"_s, QString::fromLatin1(order)}, {u"d"_s, day}, {u"v"_s, QString::fromLatin1(owner)}, {u"du"_s, debit},
              {u"po"_s, credit}, {u"c"_s, comp}, {u"r"_s, QString::fromLatin1(recno)}});
    }

    void aLineChargedByHeadsIsCutToItsThirtyCharacters()
    {
        EXPECT_EQ(common::headChargeText(u"Kontrola"_s, 5, 12.5), u"Kontrola (  5X  12.50)"_s);
        exec(u"INSERT INTO {FNALOG} (NALOG, DATUM, OPIS, ODBROJA, DOBROJA, PROKNJIZENO) "
             u"VALUES ('N1', 45000, 'Kontrola mlecnosti stada', 0, 0, 0)"_s);
        windows->record<FNALOG>().NALOG = u"N1"_s;
        windows->record<FNALOG>().DATUM = 45000;
        windows->record<FNALOG>().OPIS = u"Kontrola mlecnosti stada"_s;
        bool saved = false;
        run<ui::FormWindow>(u"UpdateFPromene"_s, RequestCode::Insert, [&](ui::FormWindow &f) {
            f.field(FPROMENE::Field::SH_VLASNIKA)->setEditValue(u"0017"_s);
            auto *heads = f.widget()->findChild<QLineEdit *>(u"heads"_s);
            auto *price = f.widget()->findChild<QLineEdit *>(u"price"_s);
            ASSERT_TRUE(heads && price);
            heads->setText(u"5"_s);
            price->setText(u"12.5"_s);
            Q_EMIT price->editingFinished();
            saved = f.pressOk();
        });
        ASSERT_TRUE(saved) << messageTexts().join(u'|').toStdString();
        EXPECT_EQ(rows(u"SELECT OPIS, LENGTH(OPIS), DUGUJE, COMP FROM {FPROMENE}"_s),
                  QStringList{u"Kontrola mlecnosti stada (  5X|30|62.5|0"_s});
    }

    void anOrderPostsThePaymentsOfItsInvoiceRange()
    {
        for (const int number : {100, 101, 102, 104, 105, 106})
            exec(u"INSERT INTO {FAKTURE} (BROJ, SH_VLASNIKA, DATUM, IZNOS, IZNOSPDV, PROKNJIZENO) VALUES (:b, '0017', :d, :i, 0, 0)"_s,
                 {{u"b"_s, number}, {u"d"_s, 45000 + number}, {u"i"_s, number * 10}});
        posting("U1", 45000, "0018", 0, 5, "typed");
        const common::AccountsEngine accounts(*session, Finance::profile());
        for (int run = 0; run < 2; ++run) {
            int lines = 0;
            ASSERT_TRUE(accounts.postInvoicePayments(u"U1"_s, 100, 105, &lines).ok());
            EXPECT_EQ(lines, 5);
            EXPECT_EQ(rows(u"SELECT DATUM - 45000, OPIS, DUGUJE, POTRAZUJE, COMP FROM {FPROMENE} WHERE COMP = 1 ORDER BY DATUM"_s),
                      (QStringList{u"100|Uplata 0000100|0|1000|1"_s, u"101|Uplata 0000101|0|1010|1"_s, u"102|Uplata 0000102|0|1020|1"_s,
                                   u"104|Uplata 0000104|0|1040|1"_s, u"105|Uplata 0000105|0|1050|1"_s}));
        }
        EXPECT_EQ(rows(u"SELECT RECNO FROM {FPROMENE} WHERE COMP = 1 ORDER BY RECNO"_s),
                  (QStringList{u"faktureU100001"_s, u"faktureU100002"_s, u"faktureU100003"_s, u"faktureU100004"_s,
                               u"faktureU100005"_s}));
        // A reversed range takes the payments back and adds none; the typed line stays.
        ASSERT_TRUE(accounts.postInvoicePayments(u"U1"_s, 105, 100).ok());
        EXPECT_EQ(rows(u"SELECT RECNO, POTRAZUJE FROM {FPROMENE}"_s), QStringList{u"typed|5"_s});
    }

    void aCardLooksItsOwnerUpAndMakesItsOrderOnce()
    {
        const qint32 day = core::dayNumber(2024, 3, 1);
        windows->record<VLASNICI>().SH_VLASNIKA = u"0017"_s;
        const auto typeLine = [&](const QString &owner, double debit) {
            bool saved = false;
            run<ui::FormWindow>(u"UpdateFKartica"_s, RequestCode::Insert, [&](ui::FormWindow &f) {
                f.field(FPROMENE::Field::SH_VLASNIKA)->setEditValue(owner);
                f.field(FPROMENE::Field::DATUM)->setEditValue(day);
                f.field(FPROMENE::Field::DUGUJE)->setEditValue(debit);
                saved = f.pressOk();
            });
            return saved;
        };
        // An unknown owner opens the owners' list; given up, nothing is saved.
        EXPECT_FALSE(typeLine(u"9999"_s, 10));
        EXPECT_EQ(called, QStringList{u"BrowseVLASNICI"_s});
        EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {FPROMENE}"_s), QStringList{u"0"_s});
        EXPECT_TRUE(typeLine(u"0017"_s, 10.005)) << messageTexts().join(u'|').toStdString();
        EXPECT_TRUE(typeLine(u"0017"_s, 20));
        EXPECT_EQ(rows(u"SELECT NALOG, DATUM, OPIS FROM {FNALOG}"_s), QStringList{u"ZZ|%1|Direktno knjizenje"_s.arg(core::dayNumber(2009, 1, 1))});
        EXPECT_EQ(rows(u"SELECT NALOG, SH_VLASNIKA, DUGUJE, COMP, LENGTH(RECNO) FROM {FPROMENE} ORDER BY DUGUJE"_s),
                  (QStringList{u"ZZ|0017|10.01|0|15"_s, u"ZZ|0017|20|0|15"_s}));
    }

    void theOwnersListAsksThePeriodAndOpensTheCard()
    {
        const qint32 day = core::dayNumber(2024, 3, 1);
        posting("N1", day, "0017", 100, 0, "a");
        posting("N1", day + 40, "0017", 50, 0, "b");
        setPeriod(day, day + 10);
        periodAnswer = ui::ResponseCode::Cancelled;
        bool opened = false;
        run<ui::ListWindow>(u"IzborFinKartice"_s, RequestCode::None, [&](ui::ListWindow &) { opened = true; });
        EXPECT_FALSE(opened);
        EXPECT_EQ(called, QStringList{u"OdDoDatuma"_s});
        periodAnswer = ui::ResponseCode::Completed;
        int cardRows = -1;
        QString cardCaption;
        run<ui::ListWindow>(u"IzborFinKartice"_s, RequestCode::None, [&](ui::ListWindow &w) {
            opened = true;
            ASSERT_EQ(w.list()->rowCount(), 2);   // by name: Jovanović, Petrović
            w.list()->setCurrentIndex(1);
            EXPECT_EQ(w.widget()->window()->findChild<QLabel *>(u"BPG"_s)->text(), u"123456789012"_s);
            // The third tab lists the place chosen.
            w.button(u"place"_s)->click();
            EXPECT_EQ(dynamic_cast<common::LedgerCardOwners<Finance> &>(w).chosenPlace(), u"11000"_s);
            w.list()->setCurrentIndex(1);
            uitest::callAndAct<ui::ListWindow>(u"BrowseFKartica"_s, [&](ui::ListWindow &card) {
                                                   cardRows = card.list()->rowCount();
                                                   if (const auto *l = card.widget()->window()->findChild<QLabel *>(u"owner"_s))
                                                       cardCaption = l->text();
                                               },
                                               [&] {
                                                   w.button(u"card"_s)->click();
                                                   return ui::ResponseCode::Completed;
                                               });
        });
        EXPECT_TRUE(opened);
        EXPECT_EQ(cardRows, 1);   // the period's line alone
        EXPECT_EQ(cardCaption, u"PERIOD: 01/03/24 - 11/03/24     0017  Petrović Petar  Glavna 1  Novi Sad"_s);
    }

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
            const auto colours = w.declaration().rowColours;
            EXPECT_EQ(colours(*w.list(), w.list()->row(0)->values).text, QColor(255, 0, 0));
            EXPECT_FALSE(colours(*w.list(), w.list()->row(1)->values).text.isValid());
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
        const QList<common::LetterDocument> letters = common::LetterQueue::of(windows).documents();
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
        EXPECT_TRUE(common::LetterQueue::of(windows).documents().isEmpty());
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

    void openingBalanceCarriesTheNetBalanceOnce()
    {
        const qint32 d = core::dayNumber(2025, 1, 1);
        posting("N1", d - 100, "0017", 100, 0, "1");
        posting("N1", d - 50, "0017", 0, 30, "2");
        posting("N1", d - 10, "0018", 30, 100, "3");
        posting("N1", d + 5, "0017", 7, 0, "4");   // the new year's
        const common::AccountsEngine accounts(*session, Finance::profile());
        const QStringList expected{u"Q2025|%1|Prenos u novu godinu|0017|-100|-30|1"_s.arg(d - 1),
                                   u"Q2025|%1|Prenos u novu godinu|0018|-30|-100|1"_s.arg(d - 1),
                                   u"Q2025|%1|Pocetno stanje|0017|70|0|1"_s.arg(d), u"Q2025|%1|Pocetno stanje|0018|0|70|1"_s.arg(d)};
        const auto opening = [this] {
            return rows(u"SELECT NALOG, DATUM, OPIS, SH_VLASNIKA, DUGUJE, POTRAZUJE, COMP FROM {FPROMENE} WHERE NALOG LIKE 'Q%' "
                        u"ORDER BY DATUM, SH_VLASNIKA"_s);
        };
        for (int run = 0; run < 2; ++run) {
            const common::AccountsFailure failed = accounts.openingBalance(d);
            ASSERT_TRUE(failed.result.ok()) << failed.tag.toStdString() << failed.result.text().toStdString();
            EXPECT_EQ(opening(), expected);
        }
        // A failed step changes nothing: the lines of an earlier run stay as they were.
        exec(u"ALTER TABLE {FPROMENE} RENAME COLUMN OPIS TO OPIS_X"_s);
        EXPECT_FALSE(accounts.openingBalance(d).result.ok());
        exec(u"ALTER TABLE {FPROMENE} RENAME COLUMN OPIS_X TO OPIS"_s);
        EXPECT_EQ(opening(), expected);
    }

    void ledgerPrintsAsText()
    {
        state->setSetting(u"NAZIVFIRME"_s, T::firm);
        state->setSetting(u"ADRESA"_s, u"Trg 1"_s);
        state->setSetting(u"MESTO"_s, u"Novi Sad"_s);
        state->setSetting(u"TELEFONI"_s, u"021 123 456"_s);
        const qint32 from = core::dayNumber(2024, 1, 1), to = core::dayNumber(2024, 12, 31);
        exec(u"INSERT INTO {FNALOG} (NALOG, DATUM, OPIS, ODBROJA, DOBROJA, PROKNJIZENO) VALUES ('N1', :d, 'Uplate marta', 0, 0, 0)"_s,
             {{u"d"_s, from + 60}});
        posting("N1", from + 60, "0017", 0, 50.5, "1");
        posting("N1", from + 61, "0018", 0, 30, "2");
        posting("FAK0000007", from + 10, "0017", 480, 0, "3", 1);
        posting("FAK0000008", to + 1, "0017", 99, 0, "4", 1);   // after the period
        const auto render = [](report::ViewReport &print) {
            report::TextRenderer text;
            report::ReportRequest request;
            EXPECT_EQ(print.runTo(text, request), report::ReportOutcome::Completed);
            return text.text();
        };
        const common::FinanceOrganisation firm = Finance::organisation();
        common::LedgerCardPrint card(*session, Finance::profile(), firm, u"0017"_s, from, to);
        report::testing::expectMatchesGolden(render(card.print()), QStringLiteral(HERDBOOK_TEST_DATA "/ledgercard.txt"));
        common::OrderLinesPrint order(*session, Finance::profile(), firm, u"N1"_s);
        report::testing::expectMatchesGolden(render(order.print()), QStringLiteral(HERDBOOK_TEST_DATA "/orderlines.txt"));
        Finance::nameWorkTable(*session);
        ASSERT_TRUE(session->access<FSTANJA>().open().ok());
        ASSERT_TRUE(common::AccountsEngine(*session, Finance::profile()).fillBalances(from, to).result.ok());
        common::BalancesPrint balances(*session, Finance::profile(), firm.name, from, to);
        report::testing::expectMatchesGolden(render(balances.print()), QStringLiteral(HERDBOOK_TEST_DATA "/balances.txt"));
    }

    // A new invoice of owner 0017 saved through the all-invoices form with `number` typed.
    bool addInvoice(qint32 number)
    {
        bool saved = false;
        run<ui::FormWindow>(u"UpdateSveFakture"_s, RequestCode::Insert, [&](ui::FormWindow &f) {
            f.field(FAKTURE::Field::BROJ)->setEditValue(number);
            f.field(FAKTURE::Field::SH_VLASNIKA)->setEditValue(u"0017"_s);
            f.field(FAKTURE::Field::DATUM)->setEditValue(core::dayNumber(2024, 3, 15));
            saved = f.pressOk();
        });
        return saved;
    }

    // A line of `quantity` units of service `service` on invoice `number`.
    bool addLine(qint32 number, double quantity, const QString &service = QStringLiteral("A1"))
    {
        windows->record<FAKTURE>().BROJ = number;
        windows->record<FAKTURE>().SH_VLASNIKA = u"0017"_s;
        windows->record<FAKTURE>().DATUM = core::dayNumber(2024, 3, 15);
        // Lines stand in the order they were entered.
        clock->setNow(clock->now().addSecs(1));
        bool saved = false;
        run<ui::FormWindow>(u"UpdateStavkeF"_s, RequestCode::Insert, [&](ui::FormWindow &f) {
            f.field(STAVKEF::Field::ARTIKAL)->setEditValue(service);
            f.field(STAVKEF::Field::KOLICINA)->setEditValue(quantity);
            saved = f.pressOk();
        });
        return saved;
    }

    // The price with VAT of invoice `number`'s line `recno` changed to `gross`.
    bool changeLinePrice(qint32 number, const QString &recno, double gross)
    {
        STAVKEF &line = windows->record<STAVKEF>();
        line.BROJ = number;
        line.RECNO = recno;
        EXPECT_TRUE(windows->access<STAVKEF>().open().ok());
        EXPECT_TRUE(windows->access<STAVKEF>().fetch(STAVKEF::Key::Po_Broju).ok());
        bool saved = false;
        run<ui::FormWindow>(u"UpdateStavkeF"_s, RequestCode::Change, [&](ui::FormWindow &f) {
            f.field(STAVKEF::Field::CENAPDV)->setEditValue(gross);
            saved = f.pressOk();
        });
        return saved;
    }

    QStringList postings() { return rows(u"SELECT NALOG, SH_VLASNIKA, DUGUJE, POTRAZUJE, COMP, RECNO FROM {FPROMENE} ORDER BY RECNO"_s); }

    QString render(report::ViewReport &print)
    {
        report::TextRenderer text;
        report::ReportRequest request;
        EXPECT_EQ(print.runTo(text, request), report::ReportOutcome::Completed);
        return text.text();
    }

    void newInvoicesAreNumberedAndATakenNumberRefused()
    {
        EXPECT_TRUE(addInvoice(0));
        EXPECT_TRUE(addInvoice(50));
        EXPECT_TRUE(addInvoice(0));
        EXPECT_EQ(rows(u"SELECT BROJ, SH_VLASNIKA, DATUM, VALUTA FROM {FAKTURE} ORDER BY BROJ"_s),
                  (QStringList{u"1|0017|%1|%1"_s.arg(core::dayNumber(2024, 3, 15)), u"50|0017|%1|%1"_s.arg(core::dayNumber(2024, 3, 15)),
                               u"51|0017|%1|%1"_s.arg(core::dayNumber(2024, 3, 15))}));
        EXPECT_FALSE(addInvoice(50));
        EXPECT_EQ(messageTexts(), QStringList{u"Faktura sa tim rednim brojem već postoji!"_s});
        // Another workstation's invoice saved meanwhile: the next number is read when saving.
        auto other = newSession();
        ASSERT_TRUE(other->connect());
        qint32 next = 0;
        ASSERT_TRUE(common::FinanceEngine(*other, Finance::profile()).nextInvoiceNumber(&next).ok());
        EXPECT_EQ(next, 52);
        exec(u"INSERT INTO {FAKTURE} (BROJ, SH_VLASNIKA, DATUM, PROKNJIZENO) VALUES (52, '0018', 45000, 0)"_s);
        EXPECT_TRUE(addInvoice(0));
        EXPECT_EQ(rows(u"SELECT MAX(BROJ) FROM {FAKTURE}"_s), QStringList{u"53"_s});
    }

    void linesPricedFromTheGrossPriceAndAPostedInvoiceViewOnly()
    {
        ASSERT_TRUE(addInvoice(0));
        ASSERT_TRUE(addLine(1, 3)) << messageTexts().join(u'|').toStdString();
        EXPECT_EQ(rows(u"SELECT CENA, CENAPDV, IZNOS, IZNOSPDV, IZNOSSAPDV, STOPA, LENGTH(RECNO) FROM {STAVKEF}"_s),
                  QStringList{u"100|120|300|60|360|20|15"_s});
        EXPECT_EQ(rows(u"SELECT IZNOS, IZNOSPDV FROM {FAKTURE} WHERE BROJ = 1"_s), QStringList{u"360|60"_s});
        // The lines' list shows the invoice and its owner above the lines; closed, it writes the totals again.
        exec(u"UPDATE {FAKTURE} SET IZNOS = 0, IZNOSPDV = 0"_s);
        QString caption;
        run<ui::ListWindow>(u"BrowseStavkeFBySTA:Po_Broju"_s, RequestCode::None, [&](ui::ListWindow &w) {
            EXPECT_EQ(w.list()->rowCount(), 1);
            if (const auto *l = w.widget()->window()->findChild<QLabel *>(u"invoice"_s))
                caption = l->text();
        });
        EXPECT_EQ(caption, u"0000001   Petrović Petar"_s);
        EXPECT_EQ(rows(u"SELECT IZNOS, IZNOSPDV FROM {FAKTURE} WHERE BROJ = 1"_s), QStringList{u"360|60"_s});

        // The posting button writes the invoice's debit and the row loses its red.
        windows->record<VLASNICI>().SH_VLASNIKA.clear();
        bool opened = false;
        run<ui::ListWindow>(u"BrowseSveFakture"_s, RequestCode::None, [&](ui::ListWindow &w) {
            opened = true;
            ASSERT_EQ(w.list()->rowCount(), 1);
            const auto colours = w.declaration().rowColours;
            EXPECT_EQ(colours(*w.list(), w.list()->row(0)->values).text, QColor(Qt::red));
            w.button(u"posting"_s)->click();
            EXPECT_FALSE(colours(*w.list(), w.list()->row(0)->values).text.isValid());
        });
        EXPECT_TRUE(opened);
        EXPECT_EQ(postings(), QStringList{u"FAK0000001|0017|360|0|1|FFF-FAK0000001"_s});

        // Posted, the invoice is view-only: a line changed, added or deleted and
        // the invoice itself changed are refused with a word, so the invoice
        // keeps the total its debit carries.
        const QString recno = rows(u"SELECT RECNO FROM {STAVKEF}"_s).value(0);
        EXPECT_FALSE(changeLinePrice(1, recno, 60));
        EXPECT_FALSE(addLine(1, 1));
        EXPECT_EQ(run<ui::FormWindow>(u"UpdateStavkeF"_s, RequestCode::Delete, [](ui::FormWindow &f) { f.pressOk(); }),
                  ui::ResponseCode::Cancelled);
        windows->record<FAKTURE>().BROJ = 1;
        EXPECT_EQ(run<ui::FormWindow>(u"UpdateSveFakture"_s, RequestCode::Change, [](ui::FormWindow &f) { f.pressOk(); }),
                  ui::ResponseCode::Cancelled);
        const QString refused = u"Faktura 0000001 je proknjižena i ne može se menjati.\nPrvo poništite knjiženje (KNJIŽENJE)."_s;
        EXPECT_EQ(messageTexts(), QStringList(4, refused));
        // The lines' list closed over lines changed behind it leaves the posted totals too.
        exec(u"UPDATE {STAVKEF} SET IZNOSSAPDV = 1"_s);
        run<ui::ListWindow>(u"BrowseStavkeFBySTA:Po_Broju"_s, RequestCode::None, [](ui::ListWindow &) {});
        exec(u"UPDATE {STAVKEF} SET IZNOSSAPDV = 360"_s);
        EXPECT_EQ(rows(u"SELECT CENA, CENAPDV, IZNOS, IZNOSPDV, IZNOSSAPDV FROM {STAVKEF}"_s), QStringList{u"100|120|300|60|360"_s});
        EXPECT_EQ(rows(u"SELECT IZNOS, IZNOSPDV FROM {FAKTURE} WHERE BROJ = 1"_s), QStringList{u"360|60"_s});
        EXPECT_EQ(postings(), QStringList{u"FAK0000001|0017|360|0|1|FFF-FAK0000001"_s});
        // The posting taken back, the line's price with VAT changed to 60: the
        // invoice's total follows, and posted again its debit does.
        const common::FinanceEngine engine(*session, Finance::profile());
        bool posted = true;
        ASSERT_TRUE(engine.togglePosting(1, &posted).ok());
        EXPECT_FALSE(posted);
        EXPECT_TRUE(postings().isEmpty());
        ASSERT_TRUE(changeLinePrice(1, recno, 60)) << messageTexts().join(u'|').toStdString();
        EXPECT_EQ(rows(u"SELECT CENA, CENAPDV, IZNOS, IZNOSPDV, IZNOSSAPDV FROM {STAVKEF}"_s), QStringList{u"50|60|150|30|180"_s});
        EXPECT_EQ(rows(u"SELECT IZNOS, IZNOSPDV FROM {FAKTURE} WHERE BROJ = 1"_s), QStringList{u"180|30"_s});
        ASSERT_TRUE(engine.togglePosting(1, &posted).ok());
        EXPECT_EQ(postings(), QStringList{u"FAK0000001|0017|180|0|1|FFF-FAK0000001"_s});
    }

    void aFailedPostingChangesNothingAndIsTold()
    {
        exec(u"INSERT INTO {FAKTURE} (BROJ, SH_VLASNIKA, DATUM, IZNOS, IZNOSPDV, PROKNJIZENO) VALUES (123, '0017', 45000, 360, 60, 0)"_s);
        // The posting's row is taken already (by a row of the posting's own identity).
        exec(u"INSERT INTO {FPROMENE} (NALOG, DATUM, OPIS, SH_VLASNIKA, DUGUJE, POTRAZUJE, COMP, RECNO) "
             u"VALUES ('FAK0000123', 45000, 'x', '0017', 1, 0, 0, 'FFF-FAK0000123')"_s);
        bool opened = false;
        run<ui::ListWindow>(u"BrowseSveFakture"_s, RequestCode::None, [&](ui::ListWindow &w) {
            opened = true;
            w.button(u"posting"_s)->click();
        });
        EXPECT_TRUE(opened);
        ASSERT_EQ(messageTexts().size(), 1);
        EXPECT_TRUE(messageTexts().first().startsWith(u"Knjiženje fakture 0000123 nije uspelo"_s)) << messageTexts().first().toStdString();
        EXPECT_EQ(rows(u"SELECT PROKNJIZENO FROM {FAKTURE}"_s), QStringList{u"0"_s});
        EXPECT_EQ(postings(), QStringList{u"FAK0000123|0017|1|0|0|FFF-FAK0000123"_s});
    }

    void invoicePrintsAsText()
    {
        state->setSetting(u"NAZIVFIRME"_s, T::firm);
        state->setSetting(u"ADRESA"_s, u"Trg 1"_s);
        state->setSetting(u"MESTO"_s, u"Novi Sad"_s);
        state->setSetting(u"TEKUCIRACUN"_s, u"160-1234-56"_s);
        exec(u"INSERT INTO {%1} (ARTIKAL, NAZIV, JM, CENA, STOPA) VALUES ('B2', 'Savet', 'kom', 120, 10)"_s.arg(T::services));
        exec(u"INSERT INTO {FAKTURE} (BROJ, SH_VLASNIKA, OPIS, DATUM, VALUTA, PROKNJIZENO) VALUES (7, '0017', 'Usluge', :d, :v, 0)"_s,
             {{u"d"_s, core::dayNumber(2024, 3, 15)}, {u"v"_s, core::dayNumber(2024, 3, 30)}});
        ASSERT_TRUE(addLine(7, 3));
        ASSERT_TRUE(addLine(7, 1, u"B2"_s));
        // Outside the VAT system; VAT on a line of each rate.
        common::InvoicePrint invoice(*session, Finance::profile(), Finance::organisation(), 7);
        const QString text = render(invoice.print());
        EXPECT_TRUE(text.contains(T::firm + u" NIJE U SISTEMU PDVa!"_s)) << text.toStdString();
        report::testing::expectMatchesGolden(text, QStringLiteral(HERDBOOK_TEST_DATA "/invoice.txt"));
        // The invoice with its slip: the slip carries the amount to pay, 480.
        common::ProformaPrint proforma(*session, Finance::profile(), Finance::organisation(), 7);
        const QString slip = render(proforma.print());
        EXPECT_TRUE(slip.contains(T::firm + u" nije u sistemu PDVa."_s));
        report::testing::expectMatchesGolden(slip, QStringLiteral(HERDBOOK_TEST_DATA "/proforma.txt"));
        // With a VAT number the line stays empty.
        state->setSetting(u"EPPDV"_s, u"123456789"_s);
        common::InvoicePrint registered(*session, Finance::profile(), Finance::organisation(), 7);
        EXPECT_FALSE(render(registered.print()).contains(u"NIJE U SISTEMU PDVa"_s));
    }

    void invoiceListsAsText()
    {
        state->setSetting(u"NAZIVFIRME"_s, T::firm);
        const qint32 from = core::dayNumber(2024, 1, 1), to = core::dayNumber(2024, 12, 31);
        exec(u"INSERT INTO {FAKTURE} (BROJ, SH_VLASNIKA, OPIS, DATUM, VALUTA, IZNOS, IZNOSPDV, PROKNJIZENO) VALUES "
             u"(5, '0017', 'Kontrola', :a, :a, 360, 60, 1), (6, '0018', 'Savet', :b, 0, 120, 10.91, 0), "
             u"(7, '0017', 'Kasnije', :c, :c, 50, 0, 0)"_s,
             {{u"a"_s, from + 40}, {u"b"_s, from + 80}, {u"c"_s, to + 3}});
        common::InvoiceListPrint list(*session, Finance::profile(), Finance::organisation().name, QString(), from, to);
        report::testing::expectMatchesGolden(render(list.print()), QStringLiteral(HERDBOOK_TEST_DATA "/invoicelist.txt"));
        // Under the invoice list's query: one owner's invoices of the period.
        common::InvoiceListPrint queried(*session, Finance::profile(), Finance::organisation().name, QString(), from, to);
        report::TextRenderer text;
        report::ReportRequest request{.pendingFilter = u"UPPER(FAK:Sh_Vlasnika) = '0018'"_s};
        ASSERT_EQ(queried.print().runTo(text, request), report::ReportOutcome::Completed);
        EXPECT_TRUE(text.text().contains(u"0000006"_s));
        EXPECT_FALSE(text.text().contains(u"0000005"_s));
    }

    common::SlipOrder order(bool yearlings, double price = 150)
    {
        common::SlipOrder o;
        o.number = 12;
        o.day = core::dayNumber(2024, 3, 15);
        o.period = u"I kvartal 2024"_s;
        o.price = common::money(price, 4);
        o.account = u"160-1234-56"_s;
        o.purpose1 = u"Selekcija"_s;
        o.code = u"189"_s;
        o.currency = u"RSD"_s;
        o.model = u"97"_s;
        o.chargeYoung = yearlings;
        return o;
    }

    QStringList slips()
    {
        return rows(u"SELECT RBR, SH_VLASNIKA, BRGRLA, BRJUNICA, IZNOS, SVRH2, SVRH3, POZIV FROM {STUPLAT} WHERE BROJ = 12 ORDER BY RBR"_s);
    }

    void storeOrder(qint32 number, int locked = 0)
    {
        exec(u"INSERT INTO {NUPLAT} (BROJ, DATUM, PERIOD, CENA, RACUN, SVRHA1, SVRHA2, SVRHA3, SIFRA, VALUTA, MODEL, IJUNICE, "
             u"ZAKLJUCAN, KREIRAJ) VALUES (:n, :d, 'I kvartal 2024', 150, '160-1234-56', 'Selekcija', '', '', '189', 'RSD', '97', 0, "
             u":z, 0)"_s,
             {{u"n"_s, number}, {u"d"_s, core::dayNumber(2024, 3, 15)}, {u"z"_s, locked}});
    }

    // Order 12 stored (locked when asked) with its slips made, and the
    // windows' session on it.
    void storeOrderWithSlips(int locked = 0)
    {
        storeOrder(12, locked);
        ASSERT_TRUE(common::SlipEngine(*session, Finance::profile()).createSlips(order(false), {}).ok());
        windows->record<NUPLAT>().BROJ = 12;
        ASSERT_TRUE(windows->access<NUPLAT>().open().ok());
        ASSERT_TRUE(windows->access<NUPLAT>().fetch(NUPLAT::Key::PO_BROJU).ok());
    }

    QString render(common::SlipPrintKind kind, const QString &owner = QString())
    {
        common::SlipPrint print(*session, Finance::profile(), Finance::organisation(), kind, 12, owner);
        report::TextRenderer text;
        report::ReportRequest request;
        EXPECT_EQ(print.print().runTo(text, request), report::ReportOutcome::Completed);
        return text.text();
    }

    void liveAnimalsOfActiveOwnersAreCharged()
    {
        const common::SlipEngine engine(*session, Finance::profile());
        int made = 0;
        ASSERT_TRUE(engine.createSlips(order(false), {u"Savez"_s, u"Trg 1"_s, u"Novi Sad"_s}, &made).ok());
        EXPECT_EQ(made, 2);
        // Yearlings not charged: the culled and the inactive owner's animals never count,
        // an owner whose animals are all culled gets none, the numbers have no gap.
        EXPECT_EQ(slips(), (QStringList{u"1|0017|10|0|1500|po ugovoru br. U-12|ovaca:  10|00012/0017"_s,
                                        u"2|0022|1|0|150|po ugovoru br.|ovaca:   1|00012/0022"_s}));
        ASSERT_TRUE(engine.createSlips(order(true), {}, &made).ok());
        EXPECT_EQ(slips().value(0), u"1|0017|10|3|1950|po ugovoru br. U-12|ovaca:  10 siljezadi:   3|00012/0017"_s);
        // Price 0: the earlier slips go and none is made.
        ASSERT_TRUE(engine.createSlips(order(true, 0), {}, &made).ok());
        EXPECT_EQ(made, 0);
        EXPECT_TRUE(slips().isEmpty());
    }

    void chargesPostedOnceUnderTheOrdersNumber()
    {
        ASSERT_NO_FATAL_FAILURE(storeOrderWithSlips());
        bool opened = false;
        run<ui::ListWindow>(u"BrowseSTUPLAT"_s, RequestCode::None, [&](ui::ListWindow &w) {
            opened = true;
            EXPECT_EQ(w.list()->rowCount(), 2);
            QPushButton *post = w.button(u"posting"_s);
            ASSERT_TRUE(post && post->isVisibleTo(w.widget()));
            post->click();
            post->click();
        });
        EXPECT_TRUE(opened);
        EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join(u'|').toStdString();
        const qint32 day = core::dayNumber(2024, 3, 15);
        EXPECT_EQ(rows(u"SELECT NALOG, DATUM, OPIS, SH_VLASNIKA, DUGUJE, POTRAZUJE, COMP FROM {FPROMENE} ORDER BY SH_VLASNIKA"_s),
                  (QStringList{u"Z2403_0012|%1|I kvartal 2024|0017|1500|0|1"_s.arg(day),
                               u"Z2403_0012|%1|I kvartal 2024|0022|150|0|1"_s.arg(day)}));
        EXPECT_EQ(rows(u"SELECT NALOG, DATUM, OPIS FROM {FNALOG}"_s), QStringList{u"Z2403_0012|%1|I kvartal 2024"_s.arg(day)});
    }

    void anOrderAboveFourDigitsIsNotPosted()
    {
        // Order 10000 would post under Z2403_1000, order 1000's number.
        exec(u"INSERT INTO {FPROMENE} (NALOG, DATUM, OPIS, SH_VLASNIKA, DUGUJE, POTRAZUJE, COMP, RECNO) "
             u"VALUES ('Z2403_1000', 45000, 'nalog 1000', '0017', 80, 0, 1, 'g')"_s);
        common::SlipOrder big = order(false);
        big.number = 10000;
        ASSERT_TRUE(common::SlipEngine(*session, Finance::profile()).createSlips(big, {}).ok());
        const QString failed = common::postSlipCharges(*session, Finance::profile(), 10000, big.day, big.period);
        EXPECT_EQ(failed, u"Nalog 10000 se ne može proknjižiti: broj naloga sme imati najviše četiri cifre."_s);
        EXPECT_EQ(rows(u"SELECT NALOG, DUGUJE FROM {FPROMENE}"_s), QStringList{u"Z2403_1000|80"_s});
        EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {FNALOG}"_s), QStringList{u"0"_s});
        EXPECT_TRUE(common::postSlipCharges(*session, Finance::profile(), 9999, big.day, big.period).isEmpty());
    }

    void aLockedOrderRefusesItsSlipsAndItsPosting()
    {
        ASSERT_NO_FATAL_FAILURE(storeOrderWithSlips(1));
        bool opened = false;
        run<ui::ListWindow>(u"BrowseSTUPLAT"_s, RequestCode::None, [&](ui::ListWindow &w) {
            opened = true;
            EXPECT_FALSE(w.button(u"posting"_s)->isVisibleTo(w.widget()));
        });
        EXPECT_TRUE(opened);
        for (const RequestCode request : {RequestCode::View, RequestCode::Change})
            EXPECT_EQ(run<ui::FormWindow>(u"UpdateSTUPLAT"_s, request, {}), ui::ResponseCode::Cancelled);
        EXPECT_EQ(messageTexts(), QStringList(2, QString::fromUtf8(common::kLockedOrder)));
        // The order form: a locked order makes no slips, the box cleared and disabled.
        bool shown = false;
        run<ui::FormWindow>(u"UpdateNUPLAT"_s, RequestCode::Change, [&](ui::FormWindow &f) {
            shown = true;
            EXPECT_FALSE(f.field(NUPLAT::Field::KREIRAJ)->widget()->isEnabled());
            EXPECT_EQ(f.field(NUPLAT::Field::KREIRAJ)->displayText(), u"0"_s);
        });
        EXPECT_TRUE(shown);
    }

    void theSlipFormCountsCowsAndHeifersByName()
    {
        storeOrder(12);
        windows->record<NUPLAT>().BROJ = 12;
        QStringList prompts;
        run<ui::FormWindow>(u"UpdateSTUPLAT"_s, RequestCode::Insert, [&](ui::FormWindow &f) {
            for (const QLabel *l : f.widget()->findChildren<QLabel *>())
                prompts << l->text();
        });
        EXPECT_TRUE(prompts.contains(u"krava:"_s)) << prompts.join(u'|').toStdString();
        EXPECT_TRUE(prompts.contains(u"junica:"_s));
    }

    void slipsPrintAsText()
    {
        state->setSetting(u"NAZIVFIRME"_s, T::firm);
        state->setSetting(u"ADRESA"_s, u"Trg 1"_s);
        state->setSetting(u"MESTO"_s, u"Novi Sad"_s);
        storeOrder(12);
        exec(u"UPDATE {NUPLAT} SET DATUM = :d"_s, {{u"d"_s, core::dayNumber(2024, 3, 1)}});
        // 8 animals at 150: 1200 with VAT.
        exec(u"INSERT INTO {STUPLAT} (BROJ, UPL1, UPL2, UPL3, SVRH1, SVRH2, SVRH3, PRIM1, PRIM2, PRIM3, SH, VAL, IZNOS, RACUN, MODEL, "
             u"POZIV, VLASNIK, SH_VLASNIKA, SH_MESTA, MESTO, BRGRLA, BRJUNICA, CENA, RBR) VALUES (12, 'Petrović Petar', 'Glavna 1', "
             u"'21000 Novi Sad', 'Selekcija', 'po ugovoru br. U-12', 'ovaca:   8', '%1', 'Trg 1', 'Novi Sad', "
             u"'189', 'RSD', 1200, '160-1234-56', '97', '00012/0017', 'Petrović Petar', '0017', '21000', 'Novi Sad', 8, 0, 150, 3), "
             u"(12, 'Jovanović Jovan', 'Knez Mihailova 2', '11000 Beograd', 'Selekcija', 'po ugovoru br.', 'ovaca:   2', "
             u"'%1', 'Trg 1', 'Novi Sad', '189', 'RSD', 300, '160-1234-56', '97', '00012/0018', 'Jovanović Jovan', "
             u"'0018', '11000', 'Beograd', 2, 0, 150, 7)"_s.arg(T::firm));
        // Outside the VAT system the whole amount is the base; due 15 days on.
        const QString outside = render(common::SlipPrintKind::OneInvoice, u"0017"_s);
        EXPECT_TRUE(outside.contains(T::firm + u" nije u sistemu PDVa."_s)) << outside.toStdString();
        EXPECT_TRUE(outside.contains(u"16.03.2024"_s));
        report::testing::expectMatchesGolden(outside, QStringLiteral(HERDBOOK_TEST_DATA "/slipinvoice.txt"));
        // With a VAT number: 125 a head, 1000 and 200 of VAT.
        state->setSetting(u"EPPDV"_s, u"123456789"_s);
        report::testing::expectMatchesGolden(render(common::SlipPrintKind::OneInvoice, u"0017"_s),
                                             QStringLiteral(HERDBOOK_TEST_DATA "/slipinvoicevat.txt"));
        report::testing::expectMatchesGolden(render(common::SlipPrintKind::PrePrinted), QStringLiteral(HERDBOOK_TEST_DATA "/slips.txt"));
        // The list numbers its lines 1, 2 by place, whatever the slips' own numbers.
        report::testing::expectMatchesGolden(render(common::SlipPrintKind::List), QStringLiteral(HERDBOOK_TEST_DATA "/sliplist.txt"));
    }

};

// The slips' fixture: the flock added before each test.
template<class T>
class SlipsCases : public FinanceCases<T>
{
protected:
    void SetUp() override
    {
        FinanceCases<T>::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        this->addFlock();
    }
};

} // namespace flockfinancetest

// The finance tests both programs run alike, declared for a program's suite
// over FinanceCases (FLOCK_LEDGER_CASES, FLOCK_INVOICE_CASES) or SlipsCases
// (FLOCK_SLIP_CASES); each program's own tests stand beside them.
#define FLOCK_FINANCE_CASE(Suite, Name, body) \
    TEST_P(Suite, Name)                       \
    {                                         \
        body();                               \
    }

#define FLOCK_LEDGER_CASES(Suite)                                                                   \
    FLOCK_FINANCE_CASE(Suite, ALineChargedByHeadsIsCutToItsThirtyCharacters,                        \
                       aLineChargedByHeadsIsCutToItsThirtyCharacters)                               \
    FLOCK_FINANCE_CASE(Suite, AnOrderPostsThePaymentsOfItsInvoiceRange, anOrderPostsThePaymentsOfItsInvoiceRange) \
    FLOCK_FINANCE_CASE(Suite, ACardLooksItsOwnerUpAndMakesItsOrderOnce, aCardLooksItsOwnerUpAndMakesItsOrderOnce) \
    FLOCK_FINANCE_CASE(Suite, TheOwnersListAsksThePeriodAndOpensTheCard, theOwnersListAsksThePeriodAndOpensTheCard) \
    FLOCK_FINANCE_CASE(Suite, BalancesWithDebtorsAndLettersMerged, balancesWithDebtorsAndLettersMerged) \
    FLOCK_FINANCE_CASE(Suite, ALetterThatCannotBeMadeIsTold, aLetterThatCannotBeMadeIsTold)         \
    FLOCK_FINANCE_CASE(Suite, BalancesOfTheWorkTable, balancesOfTheWorkTable)                       \
    FLOCK_FINANCE_CASE(Suite, OpeningBalanceCarriesTheNetBalanceOnce, openingBalanceCarriesTheNetBalanceOnce) \
    FLOCK_FINANCE_CASE(Suite, LedgerPrintsAsText, ledgerPrintsAsText)

#define FLOCK_INVOICE_CASES(Suite)                                                                  \
    FLOCK_FINANCE_CASE(Suite, NewInvoicesAreNumberedAndATakenNumberRefused,                         \
                       newInvoicesAreNumberedAndATakenNumberRefused)                                \
    FLOCK_FINANCE_CASE(Suite, LinesPricedFromTheGrossPriceAndAPostedInvoiceViewOnly,                \
                       linesPricedFromTheGrossPriceAndAPostedInvoiceViewOnly)                       \
    FLOCK_FINANCE_CASE(Suite, AFailedPostingChangesNothingAndIsTold, aFailedPostingChangesNothingAndIsTold) \
    FLOCK_FINANCE_CASE(Suite, InvoicePrintsAsText, invoicePrintsAsText)                             \
    FLOCK_FINANCE_CASE(Suite, InvoiceListsAsText, invoiceListsAsText)

#define FLOCK_SLIP_CASES(Suite)                                                                     \
    FLOCK_FINANCE_CASE(Suite, LiveAnimalsOfActiveOwnersAreCharged, liveAnimalsOfActiveOwnersAreCharged) \
    FLOCK_FINANCE_CASE(Suite, ChargesPostedOnceUnderTheOrdersNumber, chargesPostedOnceUnderTheOrdersNumber) \
    FLOCK_FINANCE_CASE(Suite, AnOrderAboveFourDigitsIsNotPosted, anOrderAboveFourDigitsIsNotPosted) \
    FLOCK_FINANCE_CASE(Suite, ALockedOrderRefusesItsSlipsAndItsPosting, aLockedOrderRefusesItsSlipsAndItsPosting) \
    FLOCK_FINANCE_CASE(Suite, TheSlipFormCountsCowsAndHeifersByName, theSlipFormCountsCowsAndHeifersByName) \
    FLOCK_FINANCE_CASE(Suite, SlipsPrintAsText, slipsPrintAsText)
