#pragma once
// The ledger cases both small-ruminant programs run over their own tables: a
// line charged by heads, the invoice payments of an order's range, the ledger
// card with its owner looked up and its order "ZZ" made once, the owners' list
// that opens it, the opening balance and the ledger's prints, over the
// balances' cases (flockbalancecases.h).

#include "flockbalancecases.h"

#include "platform/data/exec.h"
#include "platform/ui/tests/support/shownwindows.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>

#include <QtCore/QElapsedTimer>
#include <QtCore/QThread>

#include <future>
#include <thread>

namespace flockfinancetest {

// T is the program's traits; the prints read T::firm from it. Many cases read a whole table with
// no filter, so each case needs tables that hold nothing from another case.
template<class T>
class LedgerCases : public BalanceCases<T>
{
protected:
    // A base that depends on T is not searched for plain names, so this brings in those the cases
    // use bare, such as exec, rows and windows. A name that is still reached through this->, as
    // isPostgres is below, needs no entry.
    FLOCK_FINANCE_CASE_NAMES(BalanceCases<T>);

    // Checks the charge text alone first, then the same text as the line's form builds it from the
    // order's description, the heads and the price, and the debit that follows from them.
    void aLineChargedByHeadsIsCutToItsThirtyCharacters()
    {
        EXPECT_EQ(common::headChargeText(u"Kontrola"_s, 5, 12.5), u"Kontrola (  5X  12.50)"_s);
        // Trailing blanks go, leading ones stay.
        EXPECT_EQ(common::headChargeText(u" Kontrola  "_s, 5, 12.5), u" Kontrola (  5X  12.50)"_s);
        exec(u"INSERT INTO {FNALOG} (NALOG, DATUM, OPIS, ODBROJA, DOBROJA, PROKNJIZENO) "
             u"VALUES ('N1', 45000, 'Kontrola mlecnosti stada', 0, 0, 0)"_s);
        // The order stands in the windows' record as well as in the table, so the line's form
        // finds its number, date and description as if opened from that order.
        windows->record<FNALOG>().NALOG = u"N1"_s;
        windows->record<FNALOG>().DATUM = 45000;
        windows->record<FNALOG>().OPIS = u"Kontrola mlecnosti stada"_s;
        bool saved = false;
        run<ui::FormWindow>(u"UpdateFPromene"_s, RequestCode::Insert, [&](ui::FormWindow &f) {
            f.field(FPROMENE::Field::SH_VLASNIKA)->setEditValue(u"0017"_s);
            auto *heads = f.widget()->findChild<QLineEdit *>(u"heads"_s);
            auto *price = f.widget()->findChild<QLineEdit *>(u"price"_s);
            // A failed ASSERT leaves only this lambda. saved then stays false, and the ASSERT
            // after the window stops the case.
            ASSERT_TRUE(heads && price);
            heads->setText(u"5"_s);
            price->setText(u"12.5"_s);
            // QLineEdit does not emit editingFinished on setText, so the signal a user's leaving
            // the box would give is sent by hand.
            Q_EMIT price->editingFinished();
            saved = f.pressOk();
        });
        ASSERT_TRUE(saved) << messageTexts().join(u'|').toStdString();
        // The description has 24 characters and " (  5X  12.50)" has 14, 38 in all; the cut at 30
        // keeps " (  5X" and loses the price. The debit is unaffected: 5 x 12.5 = 62.5.
        EXPECT_EQ(rows(u"SELECT OPIS, LENGTH(OPIS), DUGUJE, COMP FROM {FPROMENE}"_s),
                  QStringList{u"Kontrola mlecnosti stada (  5X|30|62.5|0"_s});
    }

    void anOrderPostsThePaymentsOfItsInvoiceRange()
    {
        // Number 103 is left out to make a gap inside the range, and 106 lies just past its end.
        // Date and amount both follow from the number, so each payment can be traced to its
        // invoice.
        for (const int number : {100, 101, 102, 104, 105, 106})
            exec(u"INSERT INTO {FAKTURE} (BROJ, SH_VLASNIKA, DATUM, IZNOS, IZNOSPDV, PROKNJIZENO) VALUES (:b, '0017', :d, :i, 0, 0)"_s,
                 {{u"b"_s, number}, {u"d"_s, 45000 + number}, {u"i"_s, number * 10}});
        // A line typed by hand under the same order: neither the posting nor its repeat may touch
        // it.
        posting("U1", 45000, "0018", 0, 5, "typed");
        const common::AccountsEngine accounts(*session, Finance::profile());
        // The second pass must leave the same five lines, so posting again replaces the order's
        // payments and does not add to them.
        for (int run = 0; run < 2; ++run) {
            int lines = 0;
            // The progress bar (range 105 - 100) moves on after each invoice's credit.
            std::vector<qint64> advanced;
            ASSERT_TRUE(accounts.postInvoicePayments(u"U1"_s, 100, 105, &lines, [&](qint64 done) { advanced.push_back(done); }).ok());
            EXPECT_EQ(lines, 5);
            // The values are the invoice's distance from the range's start, not a count of lines:
            // 103 does not exist, so 3 is missing and 105 ends the bar at 5.
            EXPECT_EQ(advanced, (std::vector<qint64>{0, 1, 2, 4, 5}));
            // The date less 45000 gives back the invoice's number, which shows that a payment
            // carries its invoice's date. Invoice 100 at 100 x 10 is credited with 1000.
            EXPECT_EQ(rows(u"SELECT DATUM - 45000, OPIS, DUGUJE, POTRAZUJE, COMP FROM {FPROMENE} WHERE COMP = 1 ORDER BY DATUM"_s),
                      (QStringList{u"100|Uplata 0000100|0|1000|1"_s, u"101|Uplata 0000101|0|1010|1"_s, u"102|Uplata 0000102|0|1020|1"_s,
                                   u"104|Uplata 0000104|0|1040|1"_s, u"105|Uplata 0000105|0|1050|1"_s}));
        }
        // The key is "fakture", the order's number and a five-digit counter. The counter runs 1 to
        // 5 over the gap at 103, and after the second pass it has started from 1 again.
        EXPECT_EQ(rows(u"SELECT RECNO FROM {FPROMENE} WHERE COMP = 1 ORDER BY RECNO"_s),
                  (QStringList{u"faktureU100001"_s, u"faktureU100002"_s, u"faktureU100003"_s, u"faktureU100004"_s,
                               u"faktureU100005"_s}));
        // A reversed range takes the payments back and adds none; the typed line stays.
        ASSERT_TRUE(accounts.postInvoicePayments(u"U1"_s, 105, 100).ok());
        EXPECT_EQ(rows(u"SELECT RECNO, POTRAZUJE FROM {FPROMENE}"_s), QStringList{u"typed|5"_s});
    }

    // The order form posts the range's payments on OK for an order with the
    // box ticked, also when it only shows the order; unticked, a view posts
    // nothing.
    void viewingAnOrderWithItsBoxTickedPostsItsPayments()
    {
        for (const int number : {100, 101})
            exec(u"INSERT INTO {FAKTURE} (BROJ, SH_VLASNIKA, DATUM, IZNOS, IZNOSPDV, PROKNJIZENO) VALUES (:b, '0017', 45000, :i, 0, 0)"_s,
                 {{u"b"_s, number}, {u"i"_s, number * 10}});
        exec(u"INSERT INTO {FNALOG} (NALOG, DATUM, OPIS, ODBROJA, DOBROJA, PROKNJIZENO) "
             u"VALUES ('U2', 45000, 'Uplate', 100, 101, 0)"_s);
        // Sets the tick in the table and in the windows' record alike, so that the two never
        // disagree about the order being viewed. Returns whether OK closed the form.
        const auto view = [&](bool ticked) {
            exec(u"UPDATE {FNALOG} SET PROKNJIZENO = :p WHERE NALOG = 'U2'"_s, {{u"p"_s, ticked ? 1 : 0}});
            FNALOG &order = windows->record<FNALOG>();
            order.NALOG = u"U2"_s;
            order.DATUM = 45000;
            order.OPIS = u"Uplate"_s;
            order.ODBROJA = 100;
            order.DOBROJA = 101;
            order.PROKNJIZENO = ticked ? 1 : 0;
            bool closed = false;
            run<ui::FormWindow>(u"UpdateFNalog"_s, RequestCode::View, [&](ui::FormWindow &f) { closed = f.pressOk(); });
            return closed;
        };
        // The unticked view has to come first: once a ticked view has posted, an empty ledger
        // could no longer show that nothing was posted.
        ASSERT_TRUE(view(false)) << messageTexts().join(u'|').toStdString();
        EXPECT_TRUE(rows(u"SELECT OPIS FROM {FPROMENE}"_s).isEmpty());
        for (int run = 0; run < 2; ++run) {
            ASSERT_TRUE(view(true)) << messageTexts().join(u'|').toStdString();
            EXPECT_EQ(rows(u"SELECT NALOG, OPIS, POTRAZUJE, COMP FROM {FPROMENE} ORDER BY OPIS"_s),
                      (QStringList{u"U2|Uplata 0000100|1000|1"_s, u"U2|Uplata 0000101|1010|1"_s}));
        }
        EXPECT_EQ(rows(u"SELECT OPIS, PROKNJIZENO FROM {FNALOG} WHERE NALOG = 'U2'"_s), QStringList{u"Uplate|1"_s});
    }

    // Types three lines through the card's form: one for an owner that does not exist, then two
    // for 0017. The first saved line has to create the order and the second has to find it.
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
        // One row after two saved lines proves the order was not made twice. Its date is fixed at
        // 1 January 2009 and does not follow the lines' date in March 2024.
        EXPECT_EQ(rows(u"SELECT NALOG, DATUM, OPIS FROM {FNALOG}"_s), QStringList{u"ZZ|%1|Direktno knjizenje"_s.arg(core::dayNumber(2009, 1, 1))});
        // The debit is kept to two decimals: 10.005 typed is stored as 10.01.
        EXPECT_EQ(rows(u"SELECT NALOG, SH_VLASNIKA, DUGUJE, COMP, LENGTH(RECNO) FROM {FPROMENE} ORDER BY DUGUJE"_s),
                  (QStringList{u"ZZ|0017|10.01|0|15"_s, u"ZZ|0017|20|0|15"_s}));
    }

    // Two stations typing the first card line at once: the other station has
    // made the order "ZZ" (not yet committed) when this one counted none; this
    // station's order is refused on its number once the other commits, and the
    // line goes under the other's order.
    void twoStationsTypingTheFirstCardLineBothSaveIt()
    {
        if (!this->isPostgres())
            GTEST_SKIP() << "two stations' transactions at once: PostgreSQL only";
        const qint32 day = core::dayNumber(2024, 3, 1);
        const QString orders = u"{%1}"_s.arg(Finance::profile().orders);
        // The windows' connection is the one that writes the line.
        const int myPid = data::scalar(*windows, u"SELECT pg_backend_pid()"_s).toInt();
        // This check stands before the thread starts. An ASSERT that returned while the thread was
        // still joinable would end the whole process in std::thread's destructor.
        ASSERT_GT(myPid, 0);
        // The first promise holds this station back until the other's order is inserted but not
        // committed; the second brings back the other station's failure text, empty on success, to
        // be checked on this thread.
        std::promise<bool> madeOrder;
        std::promise<QString> committed;
        std::thread other([&] {
            std::unique_ptr<data::Session> station = newSession();
            // A second session does the polling because PostgreSQL keeps one snapshot of
            // pg_stat_activity for the length of a transaction: asked inside the station's open
            // transaction, it would repeat its first answer.
            std::unique_ptr<data::Session> watcher = newSession();
            if (!station->connect() || !watcher->connect() || !station->begin()
                || !data::exec(*station, u"INSERT INTO %1 (NALOG, DATUM, OPIS, ODBROJA, DOBROJA, PROKNJIZENO) "
                                         u"VALUES ('ZZ', :d, 'Direktno knjizenje', 0, 0, 0)"_s.arg(orders),
                               {{u"d"_s, core::dayNumber(2009, 1, 1)}})) {
                // Both promises must be set on this way out too, or the main thread would wait for
                // them for ever.
                madeOrder.set_value(false);
                committed.set_value(u"the other station could not make its order"_s);
                return;
            }
            madeOrder.set_value(true);
            // Commits once this station's write waits for its order.
            QElapsedTimer clock;
            clock.start();
            bool waits = false;
            // After two minutes the loop gives up and the commit follows regardless, so this
            // station's write is never left blocked; the text sent back then fails the case.
            while (!waits && clock.elapsed() < 120000) {
                // An insert of a key that another open transaction has inserted waits on a lock
                // until that transaction ends, and this is how the wait shows.
                waits = data::scalar(*watcher, u"SELECT COUNT(*) FROM pg_stat_activity WHERE pid = :p AND wait_event_type = 'Lock'"_s,
                                     {{u"p"_s, myPid}})
                            .toInt()
                        > 0;
                if (!waits)
                    QThread::msleep(20);
            }
            const data::Result r = station->commit();
            committed.set_value(waits ? (r ? QString() : r.text()) : u"this station never waited for the order"_s);
        });
        std::future<QString> otherDone = committed.get_future();
        const bool made = madeOrder.get_future().get();
        bool saved = false;
        if (made) {
            windows->record<VLASNICI>().SH_VLASNIKA = u"0017"_s;
            run<ui::FormWindow>(u"UpdateFKartica"_s, RequestCode::Insert, [&](ui::FormWindow &f) {
                f.field(FPROMENE::Field::SH_VLASNIKA)->setEditValue(u"0017"_s);
                f.field(FPROMENE::Field::DATUM)->setEditValue(day);
                f.field(FPROMENE::Field::DUGUJE)->setEditValue(10);
                saved = f.pressOk();
            });
        }
        // The other station's result is collected and the thread joined before any ASSERT, since
        // the thread uses this method's locals by reference.
        const QString otherFailure = otherDone.get();
        other.join();
        ASSERT_TRUE(made);
        EXPECT_EQ(otherFailure, QString());
        EXPECT_TRUE(saved) << messageTexts().join(u'|').toStdString();
        EXPECT_EQ(rows(u"SELECT NALOG, OPIS FROM {FNALOG}"_s), QStringList{u"ZZ|Direktno knjizenje"_s});
        EXPECT_EQ(rows(u"SELECT NALOG, SH_VLASNIKA, DUGUJE FROM {FPROMENE}"_s), QStringList{u"ZZ|0017|10"_s});
    }

    // Opens the owners' list twice, with the period dialog cancelled and then confirmed, and from
    // the second goes on to the place picker and to the card of one owner.
    void theOwnersListAsksThePeriodAndOpensTheCard()
    {
        const qint32 day = core::dayNumber(2024, 3, 1);
        posting("N1", day, "0017", 100, 0, "a");
        // Forty days on, this line falls outside the ten-day period set next, so the card must
        // leave it out.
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
            // The row is set again after the place was picked, so that the card opens for Petrović
            // whatever row that step left current.
            w.list()->setCurrentIndex(1);
            // The card opens inside the button's click, so the two lambdas are given together: the
            // second clicks, and the first looks at the card while it is open.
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

    // The card's totals stand as the debit, the credit and then the balance,
    // each with its sum over the period's lines.
    void theCardsTotalsEndWithTheBalance()
    {
        const qint32 from = core::dayNumber(2024, 1, 1), to = core::dayNumber(2024, 12, 31);
        posting("B1", from, "0017", 200, 50, "1");
        setPeriod(from, to);
        bool opened = false;
        run<ui::ListWindow>(u"BrowseFKartica"_s, RequestCode::None, [&](ui::ListWindow &w) {
            opened = true;
            QStringList totals;
            for (const ui::ListTotal &t : w.declaration().totals)
                totals << t.name + u' ' + t.expression;
            EXPECT_EQ(totals, (QStringList{u"Duguje: FPR:DUGUJE"_s, u"Potražuje: FPR:POTRAZUJE"_s,
                                           u"Saldo: FPR:DUGUJE - FPR:POTRAZUJE"_s}));
        });
        EXPECT_TRUE(opened);
    }

    void openingBalanceCarriesTheNetBalanceOnce()
    {
        const qint32 d = core::dayNumber(2025, 1, 1);
        // Before the new year 0017 has 100 - 30 = 70 in debit and 0018 has 30 - 100 = -70, which
        // opens as a credit of 70. The line five days into the year must not count.
        posting("N1", d - 100, "0017", 100, 0, "1");
        posting("N1", d - 50, "0017", 0, 30, "2");
        posting("N1", d - 10, "0018", 30, 100, "3");
        posting("N1", d + 5, "0017", 7, 0, "4");   // the new year's
        const common::AccountsEngine accounts(*session, Finance::profile());
        // The transfer lines, dated the day before, carry each owner's sums negated and so bring
        // the old year to zero; the opening lines carry the net on one side only.
        const QStringList expected{u"Q2025|%1|Prenos u novu godinu|0017|-100|-30|1"_s.arg(d - 1),
                                   u"Q2025|%1|Prenos u novu godinu|0018|-30|-100|1"_s.arg(d - 1),
                                   u"Q2025|%1|Pocetno stanje|0017|70|0|1"_s.arg(d), u"Q2025|%1|Pocetno stanje|0018|0|70|1"_s.arg(d)};
        const auto opening = [this] {
            return rows(u"SELECT NALOG, DATUM, OPIS, SH_VLASNIKA, DUGUJE, POTRAZUJE, COMP FROM {FPROMENE} WHERE NALOG LIKE 'Q%' "
                        u"ORDER BY DATUM, SH_VLASNIKA"_s);
        };
        // The first run's transfer lines are dated before the new year, so a second run that
        // summed them would find zero. Equal results show that they are removed before the sums
        // are taken.
        for (int run = 0; run < 2; ++run) {
            const common::AccountsFailure failed = accounts.openingBalance(d);
            ASSERT_TRUE(failed.result.ok()) << failed.tag.toStdString() << failed.result.text().toStdString();
            EXPECT_EQ(opening(), expected);
        }
        // A failed step changes nothing: the lines of an earlier run stay as they were.
        exec(u"ALTER TABLE {FPROMENE} RENAME COLUMN OPIS TO OPIS_X"_s);
        // With OPIS renamed the run cannot write its lines. The column gets its name back before
        // the check, which reads it.
        EXPECT_FALSE(accounts.openingBalance(d).result.ok());
        exec(u"ALTER TABLE {FPROMENE} RENAME COLUMN OPIS_X TO OPIS"_s);
        EXPECT_EQ(opening(), expected);
    }

    // The opening balance's dialog refuses a date that does not read, naming
    // its field, and stays open; the date typed next is taken.
    void anOpeningDateThatDoesNotReadIsRefusedByItsField()
    {
        const qint32 d = core::dayNumber(2025, 1, 1);
        posting("N1", d - 100, "0017", 100, 0, "1");
        QStringList refused;
        bool stayed = false;
        // Set up before the procedure is called, because the call does not return until the dialog
        // closes. Events of other windows are passed over by the dialog's name.
        uitest::WindowEvents events([&] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog || dialog->objectName() != u"SetKreirajPS"_s)
                return;
            auto *day = dialog->findChild<QLineEdit *>(u"day"_s);
            auto *ok = dialog->findChild<QPushButton *>(u"ok"_s);
            // The first text has a date's form but names a day February lacks; the second is no
            // date at all.
            for (const QString &typed : {u"31/02/25"_s, u"nije datum"_s}) {
                day->setText(typed);
                ok->click();
            }
            // Visibility and messages are read before the good date is entered, as OK then closes
            // the dialog.
            stayed = dialog->isVisible();
            refused = messageTexts();
            day->setText(u"01/01/25"_s);
            ok->click();
        });
        ui::ProcedureCall caller;
        caller.session = windows;
        EXPECT_EQ(ui::ProcedureRegistry::program().call(u"SetKreirajPS"_s, RequestCode::None, caller, nullptr),
                  ui::ResponseCode::Completed);
        events.stop();
        EXPECT_TRUE(stayed);
        ASSERT_EQ(refused.size(), 2);
        for (const QString &text : refused)
            EXPECT_TRUE(text.startsWith(u"\"Unesi datum početnog stanja\""_s)) << text.toStdString();
        EXPECT_TRUE(refused.value(1).contains(u"\"nije datum\""_s));
        // The accepted date also becomes the start of the program's period.
        EXPECT_EQ(ui::AppState::instance().period().from, d);
        // One owner with a balance gives two lines, one transfer and one opening.
        EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {FPROMENE} WHERE NALOG = 'Q2025'"_s), QStringList{u"2"_s});
    }

    // The opening balance's window "Executing query..." has a bar of four
    // steps: the removal, the sums, the opening lines and the transfer lines,
    // each one's text shown while it runs and the bar a step further after it.
    void theOpeningBalanceShowsItsFourSteps()
    {
        const qint32 d = core::dayNumber(2025, 1, 1);
        posting("N1", d - 100, "0017", 100, 0, "1");
        posting("N1", d - 50, "0018", 0, 40, "2");
        // Leaves four lines under Q2025, so the removal step has something to remove and its count
        // of 0 below means something.
        ASSERT_TRUE(common::AccountsEngine(*session, Finance::profile()).openingBalance(d).result.ok());   // an earlier run
        QStringList seen;
        // The connection's context object: declared after seen, it is destroyed first, and the
        // connection that writes to seen ends with it.
        QObject watcher;
        uitest::WhenShown watch(u"processWindow"_s, [&](QWidget *window) {
            auto *bar = window->findChild<QProgressBar *>(u"progressBar"_s);
            auto *text = window->findChild<QLabel *>(u"textLabel"_s);
            QObject::connect(bar, &QProgressBar::valueChanged, &watcher, [&, bar, text](int value) {
                // A return to 0 is the bar being reset, not a step finished.
                if (value == 0)
                    return;
                // Counted on the run's own connection, inside its transaction.
                data::Statement q(*windows, u"SELECT COUNT(*) FROM {FPROMENE} WHERE NALOG = 'Q2025'"_s);
                const bool read = q.exec() && q.next();
                // A failed count is written as "?", so it cannot pass for a count of 0.
                seen << u"%1/%2 %3 Q:%4"_s.arg(value).arg(bar->maximum()).arg(text->text(),
                                                        read ? q.value(0).toString() : u"?"_s);
            });
        });
        uitest::WindowEvents events([&] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog || dialog->objectName() != u"SetKreirajPS"_s)
                return;
            dialog->findChild<QLineEdit *>(u"day"_s)->setText(u"01/01/25"_s);
            dialog->findChild<QPushButton *>(u"ok"_s)->click();
        });
        ui::ProcedureCall caller;
        caller.session = windows;
        EXPECT_EQ(ui::ProcedureRegistry::program().call(u"SetKreirajPS"_s, RequestCode::None, caller, nullptr),
                  ui::ResponseCode::Completed);
        events.stop();
        // Four steps of 250 each. The counts run 0 after the removal, 0 after the sums, 2 after
        // the opening lines of two owners and 4 after their transfer lines.
        EXPECT_EQ(seen, (QStringList{u"250/1000 Obrada u toku...1 Q:0"_s, u"500/1000 Obrada u toku...2 Q:0"_s,
                                     u"750/1000 Obrada u toku...1 Q:2"_s, u"1000/1000 Obrada u toku...1 Q:4"_s}));
        EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {FPROMENE} WHERE NALOG = 'Q2025'"_s), QStringList{u"4"_s});
    }

    // Prints the owner's card, the order's lines and the balances from the same four postings and
    // compares each with its stored text.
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
        // One day past the period: neither the card nor the balances may include its 99.
        posting("FAK0000008", to + 1, "0017", 99, 0, "4", 1);   // after the period
        const auto render = [](report::ViewReport &print) {
            report::TextRenderer text;
            report::ReportRequest request;
            // An EXPECT, because ASSERT cannot be used in a lambda that returns a value.
            EXPECT_EQ(print.runTo(text, request), report::ReportOutcome::Completed);
            return text.text();
        };
        const common::FinanceOrganisation firm = Finance::organisation();
        common::LedgerCardPrint card(*session, Finance::profile(), firm, u"0017"_s, from, to);
        // The path is joined to the file's name at compile time, so HERDBOOK_TEST_DATA has to be a
        // string literal; each program's build can point it at its own texts.
        report::testing::expectMatchesGolden(render(card.print()), QStringLiteral(HERDBOOK_TEST_DATA "/ledgercard.txt"));
        common::OrderLinesPrint order(*session, Finance::profile(), firm, u"N1"_s);
        report::testing::expectMatchesGolden(render(order.print()), QStringLiteral(HERDBOOK_TEST_DATA "/orderlines.txt"));
        // The order matters: the work table is named for this session, then opened, then filled
        // for the period, and only then printed.
        Finance::nameWorkTable(*session);
        ASSERT_TRUE(session->access<FSTANJA>().open().ok());
        ASSERT_TRUE(common::AccountsEngine(*session, Finance::profile()).fillBalances(from, to).result.ok());
        common::BalancesPrint balances(*session, Finance::profile(), firm.name, from, to);
        report::testing::expectMatchesGolden(render(balances.print()), QStringLiteral(HERDBOOK_TEST_DATA "/balances.txt"));
    }
};

} // namespace flockfinancetest
