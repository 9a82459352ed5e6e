#pragma once
// The payment slip cases both small-ruminant programs run over their own
// tables: the live animals of every active owner charged, yearlings only when
// asked, the charges posted once under the order's Z number, the order numbers
// that cannot be posted, a locked order, the form's head-count words and the
// prints; over them FinanceCases, every finance case a program's suite may
// run, and SlipsCases, its fixture with the slips' flock.

#include "flockinvoicecases.h"
#include "common/finance/tests/quarterslip.h"
#include "platform/data/tests/support/readcut.h"

namespace flockfinancetest {

// Every finance case: the slips' here, the invoices' and the ledger's below.
template<class T>
class FinanceCases : public InvoiceCases<T>
{
protected:
    FLOCK_FINANCE_CASE_NAMES(InvoiceCases<T>);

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

    common::SlipOrder order(bool yearlings, double price = 150)
    {
        return financetest::quarterSlipOrder(price, yearlings);
    }

    QStringList slips()
    {
        return rows(u"SELECT RBR, SH_VLASNIKA, BRGRLA, BRJUNICA, IZNOS, SVRH2, SVRH3, POZIV FROM {STUPLAT} WHERE BROJ = 12 ORDER BY RBR"_s);
    }

    void storeOrder(qint32 number, int locked = 0)
    {
        exec(u"INSERT INTO {NUPLAT} (BROJ, DATUM, PERIOD, CENA, RACUN, SVRHA1, SVRHA2, SVRHA3, SIFRA, VALUTA, MODEL, IJUNICE, "
             u"ZAKLJUCAN, KREIRAJ) VALUES (:n, :d, 'I kvartal 2024', 150, '160-1234-60', 'Selekcija', '', '', '189', 'RSD', '97', 0, "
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

    // The slips list's columns with their pictures and its buttons, as the
    // window declares them.
    void slipListDeclaresItsColumnsAndButtons()
    {
        ASSERT_NO_FATAL_FAILURE(storeOrderWithSlips());
        bool opened = false;
        run<ui::ListWindow>(u"BrowseSTUPLAT"_s, RequestCode::None, [&](ui::ListWindow &w) {
            opened = true;
            const ui::ListDeclaration &d = w.declaration();
            QStringList columns;
            for (const ui::ListColumn &c : d.columns)
                columns << c.header + u' ' + c.picture;
            EXPECT_EQ(columns, (QStringList{u"VLASNIK @s25"_s, u"MESTO @s20"_s, u"BR. GRLA @n-7"_s, u"BR. JUNICA @n-7"_s,
                                            u"IZNOS (RSD) @n10.2b"_s}));
            QStringList actions;
            for (const ui::ListAction &a : d.actions)
                if (!a.text.isEmpty())
                    actions << a.text + u' ' + a.tooltip;
            EXPECT_EQ(actions.mid(0, 6), (QStringList{u"UPLATNICE "_s, u"UPLATNICE A4"_s, u"FAKTURE+UPLATNICE "_s,
                                                       u"FAKTURA "_s, u"SPISAK "_s,
                                                       u"KNJIŽENJE UPISI ZADUZENJE NA FINANSIJSKU KARTICU"_s}));
        });
        EXPECT_TRUE(opened);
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
        QStringList prompts, counts;
        run<ui::FormWindow>(u"UpdateSTUPLAT"_s, RequestCode::Insert, [&](ui::FormWindow &f) {
            for (const QLabel *l : f.widget()->findChildren<QLabel *>())
                prompts << l->text();
            for (const char *prompt : {"krava:", "junica:"})
                if (const ui::FormField *count = f.fieldByPrompt(QString::fromLatin1(prompt)))
                    counts << count->picture().text();
        });
        EXPECT_EQ(counts, (QStringList{u"@n-7"_s, u"@n-7"_s}));
        EXPECT_TRUE(prompts.contains(u"krava:"_s)) << prompts.join(u'|').toStdString();
        EXPECT_TRUE(prompts.contains(u"junica:"_s));
    }

    // The slips' list and form show the counts and the amount in their own
    // pictures: the counts seven wide, the list's amount ten with its
    // decimals, the form's thirteen so that a large flock's amount is whole.
    void theSlipListAndFormTakeTheirPictures()
    {
        ASSERT_NO_FATAL_FAILURE(storeOrderWithSlips());
        QStringList columns;
        run<ui::ListWindow>(u"BrowseSTUPLAT"_s, RequestCode::None, [&](ui::ListWindow &w) {
            for (const ui::ListColumn &c : w.declaration().columns)
                columns << c.header + u'|' + c.picture;
        });
        EXPECT_EQ(columns, (QStringList{u"VLASNIK|@s25"_s, u"MESTO|@s20"_s, u"BR. GRLA|@n-7"_s, u"BR. JUNICA|@n-7"_s,
                                        u"IZNOS (RSD)|@n10.2b"_s}));
        QStringList fields;
        run<ui::FormWindow>(u"UpdateSTUPLAT"_s, RequestCode::Insert, [&](ui::FormWindow &f) {
            for (const ui::FormField *field : f.fields())
                if (field->prompt() == u"Iznos"_s || field->prompt().endsWith(u':'))
                    fields << field->prompt() + u'|' + field->picture().text();
        });
        EXPECT_EQ(fields, (QStringList{u"Iznos|@n10.2b"_s, u"krava:|@n-7"_s, u"junica:|@n-7"_s}));
    }

    // A charge at price 0 whose order's slips cannot be counted: the charge
    // stops and says why, the slips and the order as they were.
    void aChargeAtPriceZeroWhoseSlipsCannotBeCountedStops()
    {
        if (this->isPostgres())
            GTEST_SKIP() << "PostgreSQL takes a run's whole result at once";
        ASSERT_NO_FATAL_FAILURE(storeOrderWithSlips());
        const QStringList before = rows(u"SELECT SH_VLASNIKA, IZNOS FROM {STUPLAT} WHERE BROJ = 12 ORDER BY SH_VLASNIKA"_s);
        ASSERT_FALSE(before.isEmpty());
        bool saved = true;
        {
            datatest::ReadCut cut(*windows, u"COUNT(*)"_s, 1);
            run<ui::FormWindow>(u"UpdateNUPLAT"_s, RequestCode::Change, [&](ui::FormWindow &f) {
                f.field(NUPLAT::Field::CENA)->setEditValue(0);
                f.field(NUPLAT::Field::KREIRAJ)->setEditValue(1);
                saved = f.pressOk();
                f.pressCancel();
            });
            EXPECT_GE(cut.cuts(), 1);
        }
        EXPECT_FALSE(saved);
        ASSERT_EQ(messageTexts().size(), 1) << messageTexts().join(u'|').toStdString();
        EXPECT_TRUE(messageTexts().value(0).startsWith(u"Uplatnice naloga 12 nisu prebrojane"_s))
            << messageTexts().value(0).toStdString();
        EXPECT_EQ(rows(u"SELECT SH_VLASNIKA, IZNOS FROM {STUPLAT} WHERE BROJ = 12 ORDER BY SH_VLASNIKA"_s), before);
        EXPECT_EQ(rows(u"SELECT CENA FROM {NUPLAT} WHERE BROJ = 12"_s), QStringList{u"150"_s});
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
             u"'189', 'RSD', 1200, '160-1234-60', '97', '00012/0017', 'Petrović Petar', '0017', '21000', 'Novi Sad', 8, 0, 150, 3), "
             u"(12, 'Jovanović Jovan', 'Knez Mihailova 2', '11000 Beograd', 'Selekcija', 'po ugovoru br.', 'ovaca:   2', "
             u"'%1', 'Trg 1', 'Novi Sad', '189', 'RSD', 300, '160-1234-60', '97', '00012/0018', 'Jovanović Jovan', "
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
