#pragma once
// The invoice cases both small-ruminant programs run over their own tables:
// numbering, the lines priced from their gross price, the posting and its debit
// kept until posted again, a failed posting, the invoice's print and lists; and
// the line amounts a program's own table of cases checks.

#include "flockledgercases.h"

#include "common/finance/tests/linepricing.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>

namespace flockfinancetest {

// A line's amounts from its price with VAT, its rate and its quantity.
struct LineAmountsCase
{
    const char *gross;
    int rate;
    const char *quantity, *netPrice, *net, *vat, *total;
};

// The lines both programs price alike: 120 and 60 at 20 % VAT, one and three of them.
inline constexpr LineAmountsCase kSharedLineAmounts[] = {
    {.gross = "120", .rate = 20, .quantity = "1", .netPrice = "100.0000", .net = "100.00", .vat = "20.00", .total = "120.00"},
    {.gross = "120", .rate = 20, .quantity = "3", .netPrice = "100.0000", .net = "300.00", .vat = "60.00", .total = "360.00"},
    {.gross = "60", .rate = 20, .quantity = "1", .netPrice = "50.0000", .net = "50.00", .vat = "10.00", .total = "60.00"},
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

// The invoice cases, beside the ledger's below them.
template<class T>
class InvoiceCases : public LedgerCases<T>
{
protected:
    FLOCK_FINANCE_CASE_NAMES(LedgerCases<T>);

    QStringList postings() { return rows(u"SELECT NALOG, SH_VLASNIKA, DUGUJE, POTRAZUJE, COMP, RECNO FROM {FPROMENE} ORDER BY RECNO"_s); }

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
            f.field(STAVKEF::Field::ARTIKAL)->typeText(service);
            f.field(STAVKEF::Field::ARTIKAL)->accept();   // left as Tab leaves it: the line takes the service's prices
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

    // A new line takes its service's prices when the code is left or picked
    // from the services' list, never in OK's pass over the fields: a code
    // typed and not left saves the line unpriced; a code changed and not left
    // after another priced the line is refused (the other's price would bill
    // it), the form kept, and left it prices the line; a price typed stands.
    void aLineIsPricedOnlyWhenItsServiceIsLeftOrPicked()
    {
        using Usluge = typename Finance::Usluge;
        ASSERT_TRUE(addInvoice(0));
        exec(u"INSERT INTO {%1} (ARTIKAL, NAZIV, JM, CENA, STOPA) VALUES ('B2', 'Savet', 'kom', 60, 20)"_s.arg(T::services));
        ui::ProcedureRegistry &program = ui::ProcedureRegistry::program();
        program.remove(u"BrowseUsluge"_s);
        program.add(u"BrowseUsluge"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession, [](const ui::ProcedureCall &call) {
            if (financetest::listClosedWithoutAChoice())
                return ui::ResponseCode::Cancelled;
            call.session->template record<Usluge>().ARTIKAL = u"B2"_s;
            return call.session->template access<Usluge>().fetch(Usluge::Key::Po_Artiklu) ? ui::ResponseCode::Completed : ui::ResponseCode::Cancelled;
        });
        windows->record<FAKTURE>().BROJ = 1;
        windows->record<FAKTURE>().SH_VLASNIKA = u"0017"_s;
        windows->record<FAKTURE>().DATUM = core::dayNumber(2024, 3, 15);
        for (const financetest::LinePricing &l : financetest::linePricingCases("B2|60|50|60", "99", "B2|99|82.5|99")) {
            SCOPED_TRACE(l.what);
            exec(u"DELETE FROM {STAVKEF}"_s);
            clock->setNow(clock->now().addSecs(1));
            const qsizetype told = messageTexts().size();
            financetest::LineTyped typed;
            run<ui::FormWindow>(u"UpdateStavkeF"_s, RequestCode::Insert, [&](ui::FormWindow &f) {
                financetest::typeLine(f.field(STAVKEF::Field::ARTIKAL), f.field(STAVKEF::Field::KOLICINA),
                                      f.field(STAVKEF::Field::CENAPDV), l, f, typed);
            });
            financetest::expectLinePriced(l, typed, messageTexts().mid(told),
                                          rows(u"SELECT ARTIKAL, CENAPDV, IZNOS, IZNOSSAPDV FROM {STAVKEF}"_s));
        }
        // Only a service chosen from the list prices the line: closed without one, it prices nothing.
        for (const financetest::CancelledPick &c : financetest::cancelledPickCases()) {
            SCOPED_TRACE(c.what);
            exec(u"DELETE FROM {STAVKEF}"_s);
            clock->setNow(clock->now().addSecs(1));
            bool saved = false;
            run<ui::FormWindow>(u"UpdateStavkeF"_s, RequestCode::Insert, [&](ui::FormWindow &f) {
                saved = financetest::typeCancelledPick(f.field(STAVKEF::Field::ARTIKAL), f.field(STAVKEF::Field::KOLICINA),
                                                       f.field(STAVKEF::Field::CENAPDV), c, f);
            });
            EXPECT_TRUE(saved);
            EXPECT_EQ(rows(u"SELECT ARTIKAL, CENAPDV, IZNOS, IZNOSSAPDV FROM {STAVKEF}"_s), QStringList{c.unpriced});
        }
        program.remove(u"BrowseUsluge"_s);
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
            // The three totals stand below the lines, with no box that would hide them.
            QWidget *window = w.widget()->window();
            const auto *box = window->findChild<QCheckBox *>(u"total"_s);
            EXPECT_TRUE(!box || !box->isVisibleTo(window));
            // Each under its column (the strip below the grid), as the database summed them.
            QStringList shown;
            if (const QWidget *strip = window->findChild<QWidget *>(u"totalsUnderColumns"_s))
                for (const QLabel *l : strip->findChildren<QLabel *>())
                    shown << l->text().trimmed();
            EXPECT_EQ(shown, (QStringList{u"60.00"_s, u"300.00"_s, u"360.00"_s}));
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
            EXPECT_EQ(colours(*w.list(), w.list()->row(0)->values()).text, QColor(Qt::red));
            w.button(u"posting"_s)->click();
            EXPECT_FALSE(colours(*w.list(), w.list()->row(0)->values()).text.isValid());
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

    void aDueDateBeforeTheDateIsRefused()
    {
        using namespace Qt::StringLiterals;
        this->template dueDateBeforeTheDateIsRefused<FAKTURE>(u"UpdateSveFakture"_s, u"0017"_s, [](ui::FormWindow &f) {
            f.field(FAKTURE::Field::SH_VLASNIKA)->setEditValue(u"0017"_s);
        });
    }

    // The invoice list's columns, buttons and query items as the window
    // declares them: the query names each amount as its column does.
    void invoiceListDeclaresItsColumnsButtonsAndQuery()
    {
        bool opened = false;
        run<ui::ListWindow>(u"BrowseSveFakture"_s, RequestCode::None, [&](ui::ListWindow &w) {
            opened = true;
            const ui::ListDeclaration &d = w.declaration();
            QStringList columns;
            for (const ui::ListColumn &c : d.columns)
                columns << c.header + u' ' + c.picture;
            EXPECT_EQ(columns, (QStringList{u"Broj @n07"_s, u"Sifra @s4"_s, u"Prezime i ime @s25"_s, u"Opis @s20"_s,
                                            u"Datum @d5"_s, u"Valuta @d5b"_s, u"Iznos PDVa @n-12.2"_s,
                                            u"Ukupno @n-12.2"_s, u"  @s1"_s}));
            QStringList actions;
            for (const ui::ListAction &a : d.actions)
                actions << a.text;
            // A program that orders the buttons its own way names them in its traits.
            QStringList buttons{u"&FAKTURA"_s, u"&STAVKE FAKTURE"_s, u"FAKTURA I &UPLATNICA"_s,
                                u"KNJIŽENJE"_s, u"&ISPIS FAKTURA"_s, u"&SPISAK FAKTURA"_s};
            if constexpr (requires { T::invoiceButtons; })
                buttons = T::invoiceButtons;
            EXPECT_EQ(actions, buttons);
            QStringList query;
            for (const ui::QueryField &q : d.queryFields)
                query << q.title + u'=' + q.field + u' ' + q.picture;
            EXPECT_EQ(query, (QStringList{u"BROJ=UPPER(FAK:Broj) @n07"_s, u"SIFRA=UPPER(FAK:Sh_Vlasnika) @s4"_s,
                                          u"PREZIME I IME=UPPER(VLA:Ime) @s25"_s, u"OPIS=UPPER(FAK:Opis) @s20"_s,
                                          u"DATUM=UPPER(FAK:DATUM) @d5"_s, u"VALUTA=UPPER(FAK:Valuta) @d5b"_s,
                                          u"UKUPNO=UPPER(FAK:Iznos) @n-12.2"_s,
                                          u"IZNOS PDVa=UPPER(FAK:IznosPDV) @n-12.2"_s}));
            EXPECT_EQ(d.queryFamily, u"BrowseSveFakture"_s);
        });
        EXPECT_TRUE(opened);
    }

    void invoicePrintsAsText()
    {
        state->setSetting(u"NAZIVFIRME"_s, T::firm);
        state->setSetting(u"ADRESA"_s, u"Trg 1"_s);
        state->setSetting(u"MESTO"_s, u"Novi Sad"_s);
        state->setSetting(u"TEKUCIRACUN"_s, u"160-1234-60"_s);
        exec(u"INSERT INTO {%1} (ARTIKAL, NAZIV, JM, CENA, STOPA) VALUES ('B2', 'Savet', 'kom', 120, 10), "
             u"('C0', 'Oslobođeno', 'kom', 50, 0)"_s.arg(T::services));
        exec(u"INSERT INTO {FAKTURE} (BROJ, SH_VLASNIKA, OPIS, DATUM, VALUTA, PROKNJIZENO) VALUES (7, '0017', 'Usluge', :d, :v, 0)"_s,
             {{u"d"_s, core::dayNumber(2024, 3, 15)}, {u"v"_s, core::dayNumber(2024, 3, 30)}});
        ASSERT_TRUE(addLine(7, 3));
        ASSERT_TRUE(addLine(7, 1, u"B2"_s));
        ASSERT_TRUE(addLine(7, 2, u"C0"_s));
        // Outside the VAT system; lines at 20 %, 10 % and 0 %, each rate's base
        // and VAT beside its own label.
        common::InvoicePrint invoice(*session, Finance::profile(), Finance::organisation(), 7);
        const QString text = render(invoice.print());
        EXPECT_TRUE(text.contains(T::firm + u" NIJE U SISTEMU PDVa!"_s)) << text.toStdString();
        report::testing::expectMatchesGolden(text, QStringLiteral(HERDBOOK_TEST_DATA "/invoice.txt"));
        // The invoice with its slip: the slip carries the amount to pay, 580.
        common::ProformaPrint proforma(*session, Finance::profile(), Finance::organisation(), 7);
        const QString slip = render(proforma.print());
        EXPECT_TRUE(slip.contains(T::firm + u" nije u sistemu PDVa."_s));
        report::testing::expectMatchesGolden(slip, QStringLiteral(HERDBOOK_TEST_DATA "/proforma.txt"));
        // Without the organisation's place the date of issue stands alone, no lone comma.
        state->setSetting(u"MESTO"_s, QString());
        common::ProformaPrint placeless(*session, Finance::profile(), Finance::organisation(), 7);
        const QString bare = render(placeless.print());
        EXPECT_TRUE(bare.contains(u"| DATUM I MESTO IZDAVANJA RAČUNA: | 15.03.2024\n"_s)) << bare.toStdString();
        state->setSetting(u"MESTO"_s, u"Novi Sad"_s);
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
};

} // namespace flockfinancetest
