#pragma once
// The finance window tests the two cattle programs share, written once over a
// program's traits: its fixture's engine and finance (cattlefinancefixture.h),
// its record types (Fakture, StavkeF, FPromene, VLASNICI), its invoice and
// line forms (InvoiceForm, LineForm) and its balances list (BalancesList).
// Each program's test file derives its fixture from FinanceCases, opens its
// tables, stores its organisation's rows and calls the bodies from its own
// TEST_P, so every test runs in the program's own executable over its own
// tables. The fixture's owner 0001 and service A1 (120 with VAT at 20 %) are
// the program's rows; a body names what it expects of them.

#include "cattlefinancefixture.h"

#include "common/finance/tests/linepricing.h"
#include "common/letters/letterqueue.h"
#include "platform/core/decimal.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/tests/support/windowdriver.h"
#include "platform/ui/list/recordlistview.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QTimer>
#include <QtGui/QColor>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QDialog>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace cattlefinancetest {

template<class P>
class FinanceCases : public FinanceFixture<P>
{
protected:
    using Fakture = typename P::Fakture;
    using StavkeF = typename P::StavkeF;
    using FPromene = typename P::FPromene;
    using VLASNICI = typename P::VLASNICI;
    using InvoiceForm = typename P::InvoiceForm;
    using LineForm = typename P::LineForm;
    using BalancesList = typename P::BalancesList;

    // A new invoice of owner 0001 saved through the owner's invoice form with `number` typed.
    bool addInvoice(qint32 number)
    {
        using namespace Qt::StringLiterals;
        this->windows->template record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
        bool saved = false;
        this->template run<InvoiceForm>(u"UpdateFakture"_s, ui::RequestCode::Insert, [&](InvoiceForm &f) {
            f.field(Fakture::Field::BROJ)->setEditValue(number);
            f.field(Fakture::Field::DATUM)->setEditValue(45000);
            saved = f.pressOk();
        });
        return saved;
    }

    // The next free number, a typed one kept, a taken one refused and not stored.
    void newInvoicesAreNumberedAndATakenNumberRefused()
    {
        using namespace Qt::StringLiterals;
        EXPECT_TRUE(addInvoice(0));
        EXPECT_TRUE(addInvoice(50));
        EXPECT_TRUE(addInvoice(0));
        EXPECT_EQ(this->rows(u"SELECT BROJ, SH_VLASNIKA FROM {Fakture} ORDER BY BROJ"_s),
                  (QStringList{u"1|0001"_s, u"50|0001"_s, u"51|0001"_s}));
        EXPECT_FALSE(addInvoice(50));
        EXPECT_EQ(this->messageTexts(), QStringList{u"Faktura sa tim rednim brojem već postoji!"_s});
        EXPECT_EQ(this->rows(u"SELECT COUNT(*) FROM {Fakture}"_s), QStringList{u"3"_s});
    }

    // A line of invoice 1 priced from service A1 whatever price was typed, its
    // net price kept to four decimals, and the invoice's totals following it.
    void aLineIsPricedFromItsServiceAndTotalsFollow()
    {
        using namespace Qt::StringLiterals;
        ASSERT_TRUE(addInvoice(0));
        Fakture &invoice = this->windows->template record<Fakture>();
        invoice.BROJ = 1;
        invoice.SH_VLASNIKA = u"0001"_s;
        invoice.DATUM = 45000;
        bool saved = false;
        this->template run<LineForm>(u"UpdateStavkeF"_s, ui::RequestCode::Insert, [&](LineForm &f) {
            f.field(StavkeF::Field::ARTIKAL)->typeText(u"A1"_s);
            f.field(StavkeF::Field::ARTIKAL)->accept();   // left as Tab leaves it: the line takes the service's prices
            f.field(StavkeF::Field::KOLICINA)->setEditValue(3);
            f.field(StavkeF::Field::CENA)->setEditValue(1);   // recomputed from the service's price with VAT
            saved = f.pressOk();
        });
        ASSERT_TRUE(saved) << this->messageTexts().join(u'|').toStdString();
        EXPECT_EQ(this->rows(u"SELECT BROJ, SH_VLASNIKA, DATUM, IZNOS, IZNOSPDV, IZNOSSAPDV, STOPA, LENGTH(RECNO) FROM {StavkeF}"_s),
                  QStringList{u"1|0001|45000|300|60|360|20|15"_s});
        EXPECT_EQ(this->rows(u"SELECT ROUND(CENA * 10000) FROM {StavkeF}"_s).value(0).toDouble(), 1000000.0);
        EXPECT_EQ(this->rows(u"SELECT IZNOS, IZNOSPDV FROM {Fakture} WHERE BROJ = 1"_s), QStringList{u"360|60"_s});
    }

    // The list of all invoices found by its query's amounts and date, each
    // compared as the number or day it is: the invoice of the line above
    // (360 with VAT, 60 of it VAT, of 13 March 1924) by each, and by none other.
    void anInvoiceIsFoundByItsAmountsAndDate()
    {
        using namespace Qt::StringLiterals;
        aLineIsPricedFromItsServiceAndTotalsFollow();
        const struct { const char *title, *value; int rows; } cases[] = {
            {"IZNOS", "360", 1}, {"IZNOS", "360.00", 1}, {"IZNOS", "361", 0},
            {"IZNOS SA PDVom", "60", 1}, {"DATUM", "13/03/1924", 1}, {"DATUM", "14/03/1924", 0}, {"BROJ", "1", 1},
        };
        bool opened = false;
        this->template run<ui::ListWindow>(u"BrowseSveFakture"_s, ui::RequestCode::None, [&](ui::ListWindow &w) {
            opened = true;
            for (const auto &c : cases) {
                SCOPED_TRACE(std::string(c.title) + " = " + c.value);
                QString error;
                const QString text = uitest::queryText(w, QString::fromUtf8(c.title), QString::fromUtf8(c.value), &error);
                ASSERT_TRUE(error.isEmpty()) << error.toStdString();
                ASSERT_TRUE(w.setQuery(text)) << text.toStdString();
                EXPECT_EQ(w.list()->rowCount(), c.rows) << text.toStdString();
            }
        });
        EXPECT_TRUE(opened);
    }

    void aDueDateBeforeTheDateIsRefused()
    {
        using namespace Qt::StringLiterals;
        this->windows->template record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
        this->template dueDateBeforeTheDateIsRefused<Fakture>(u"UpdateFakture"_s, u"0001"_s, {});
    }

    // What the user typed stands after OK's pass over the fields: a due date
    // that does not read is refused naming it (the invoice's date not put
    // over it unseen, nothing stored).
    void okKeepsWhatWasTypedOnTheInvoice()
    {
        using namespace Qt::StringLiterals;
        this->windows->template record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
        bool saved = true;
        QString kept;
        const qsizetype told = this->messageTexts().size();
        this->template run<InvoiceForm>(u"UpdateFakture"_s, ui::RequestCode::Insert, [&](InvoiceForm &f) {
            f.field(Fakture::Field::DATUM)->typeText(u"01/03/24"_s);
            f.field(Fakture::Field::VALUTA)->typeText(u"31/02/24"_s);
            saved = f.pressOk();
            kept = f.field(Fakture::Field::VALUTA)->displayText().trimmed();
            f.pressCancel();
        });
        EXPECT_FALSE(saved);
        EXPECT_EQ(kept, u"31/02/24"_s);
        EXPECT_EQ(this->messageTexts().mid(told),
                  QStringList{u"Valuta: „31/02/24“ nije ispravan datum. Upišite datum kao 15/10/25."_s});
        EXPECT_EQ(this->rows(u"SELECT COUNT(*) FROM {Fakture}"_s), QStringList{u"0"_s});
    }

    // A new line takes its service's prices when the code is left or picked
    // from the services' list, never in OK's pass over the fields: a code
    // typed and not left saves the line unpriced; a code changed and not left
    // after another priced the line is refused (the other's price would bill
    // it), the form kept, and left it prices the line; a price typed stands.
    void aLineIsPricedOnlyWhenItsServiceIsLeftOrPicked()
    {
        using namespace Qt::StringLiterals;
        ASSERT_TRUE(addInvoice(0));
        this->exec(u"INSERT INTO {Usluge} (ARTIKAL, NAZIV, JM, CENA, STOPA) VALUES ('B2', 'Savet', 'kom', 60, 20)"_s);
        ui::ProcedureRegistry &program = ui::ProcedureRegistry::program();
        program.remove(u"BrowseUsluge"_s);
        program.add(u"BrowseUsluge"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession, [](const ui::ProcedureCall &call) {
            if (financetest::listClosedWithoutAChoice())
                return ui::ResponseCode::Cancelled;
            call.session->template record<Usluge>().ARTIKAL = u"B2"_s;
            return call.session->template access<Usluge>().fetch(Usluge::Key::Po_Artiklu) ? ui::ResponseCode::Completed
                                                                                           : ui::ResponseCode::Cancelled;
        });
        Fakture &invoice = this->windows->template record<Fakture>();
        invoice.BROJ = 1;
        invoice.SH_VLASNIKA = u"0001"_s;
        invoice.DATUM = 45000;
        QList<financetest::LinePricing> lines = financetest::linePricingCases("B2|60|50|60", "99", "B2|99|82.5|99");
        lines.append({"left, a price typed, the same code typed again", "A1", "A1", false, "99", false, u"A1|99|82.5|99"_s});
        for (const financetest::LinePricing &l : lines) {
            SCOPED_TRACE(l.what);
            this->exec(u"DELETE FROM {StavkeF}"_s);
            const qsizetype told = this->messageTexts().size();
            financetest::LineTyped typed;
            this->template run<LineForm>(u"UpdateStavkeF"_s, ui::RequestCode::Insert, [&](LineForm &f) {
                financetest::typeLine(f.field(StavkeF::Field::ARTIKAL), f.field(StavkeF::Field::KOLICINA),
                                      f.field(StavkeF::Field::CENAPDV), l, f, typed);
            });
            financetest::expectLinePriced(l, typed, this->messageTexts().mid(told),
                                          this->rows(u"SELECT ARTIKAL, CENAPDV, IZNOS, IZNOSSAPDV FROM {StavkeF}"_s));
        }
        // The lookup button prices the line whether or not a service was chosen.
        for (const financetest::CancelledPick &c : financetest::cancelledPickCases()) {
            SCOPED_TRACE(c.what);
            this->exec(u"DELETE FROM {StavkeF}"_s);
            bool saved = false;
            this->template run<LineForm>(u"UpdateStavkeF"_s, ui::RequestCode::Insert, [&](LineForm &f) {
                saved = financetest::typeCancelledPick(f.field(StavkeF::Field::ARTIKAL), f.field(StavkeF::Field::KOLICINA),
                                                       f.field(StavkeF::Field::CENAPDV), c, f);
            });
            EXPECT_TRUE(saved);
            EXPECT_EQ(this->rows(u"SELECT ARTIKAL, CENAPDV, IZNOS, IZNOSSAPDV FROM {StavkeF}"_s), QStringList{u"A1|120|100|120"_s});
        }
    }

    // A card line naming an owner no one has, typed into a new line or over
    // a stored one's code: refused naming the code, nothing stored, the form
    // kept with what was typed; the owner's own code then saves it.
    void aCardLineOfAnUnknownOwnerIsRefusedNamingTheCode()
    {
        using namespace Qt::StringLiterals;
        this->exec(u"INSERT INTO {FPromene} (NALOG, DATUM, OPIS, SH_VLASNIKA, DUGUJE, POTRAZUJE, COMP, RECNO) "
                   u"VALUES ('ZZ', 45000, 'prva', '0001', 7, 0, 0, '1')"_s);
        const struct { ui::RequestCode request; const char *stored; } cases[] = {
            {ui::RequestCode::Insert, "0001|7|prva,0001|9|"},
            {ui::RequestCode::Change, "0001|9|,0001|9|"},
        };
        for (const auto &c : cases) {
            SCOPED_TRACE(int(c.request));
            this->windows->template record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
            if (c.request == ui::RequestCode::Change) {
                FPromene &line = this->windows->template record<FPromene>();
                line.NALOG = u"ZZ"_s;
                line.SH_VLASNIKA = u"0001"_s;
                line.RECNO = u"1"_s;
                ASSERT_TRUE(this->windows->template access<FPromene>().open().ok());
                ASSERT_TRUE(this->windows->template access<FPromene>().fetch(FPromene::Key::Po_Nalogu).ok());
            }
            const qsizetype told = this->messageTexts().size();
            bool refused = true, saved = false;
            QString kept;
            this->template run<ui::FormWindow>(u"UpdateFKartica"_s, c.request, [&](ui::FormWindow &f) {
                f.field(FPromene::Field::SH_VLASNIKA)->typeText(u"0909"_s);
                f.field(FPromene::Field::DATUM)->setEditValue(45001);
                f.field(FPromene::Field::DUGUJE)->setEditValue(9);
                f.field(FPromene::Field::OPIS)->setEditValue(QString());
                refused = !f.pressOk();
                kept = f.field(FPromene::Field::SH_VLASNIKA)->displayText().trimmed();
                f.field(FPromene::Field::SH_VLASNIKA)->typeText(u"0001"_s);
                saved = f.pressOk();
            });
            EXPECT_TRUE(refused);
            EXPECT_EQ(kept, u"0909"_s);
            ASSERT_GT(this->messageTexts().size(), told);
            EXPECT_EQ(this->messageTexts().at(told), u"Vlasnik sa šifrom „0909“ ne postoji, pa se stavka ne može upisati na karticu.\n"
                                                    u"Upišite šifru postojećeg vlasnika."_s);
            EXPECT_TRUE(saved) << this->messageTexts().join(u'|').toStdString();
            EXPECT_EQ(this->rows(u"SELECT SH_VLASNIKA, DUGUJE, OPIS FROM {FPromene} ORDER BY DATUM"_s).join(u','),
                      QString::fromLatin1(c.stored));
        }
    }

    // A card line's owner code is found as the owners' table finds its codes,
    // letters of either case alike (Serbian ones too), and is stored as the
    // owner has it; a code no owner has is refused.
    void aCardLineFindsItsOwnerWhateverTheCaseOfTheCode()
    {
        using namespace Qt::StringLiterals;
        this->exec(u"INSERT INTO {VLASNICI} (SH_VLASNIKA, IME) VALUES ('AB12', 'Ana'), ('čćž1', 'Čedo'), ('ŠĐ02', 'Đorđe')"_s);
        const struct { const char *typed, *stored; } cases[] = {
            {"0001", "0001"},
            {"ab12", "AB12"},
            {"ČĆŽ1", "čćž1"},
            {"šđ02", "ŠĐ02"},
            {"zz99", nullptr},
        };
        for (const auto &c : cases) {
            SCOPED_TRACE(c.typed);
            this->exec(u"DELETE FROM {FPromene}"_s);
            this->windows->template record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
            bool saved = false;
            this->template run<ui::FormWindow>(u"UpdateFKartica"_s, ui::RequestCode::Insert, [&](ui::FormWindow &f) {
                f.field(FPromene::Field::SH_VLASNIKA)->typeText(QString::fromUtf8(c.typed));
                f.field(FPromene::Field::DATUM)->setEditValue(45001);
                f.field(FPromene::Field::DUGUJE)->setEditValue(9);
                saved = f.pressOk();
                if (!saved)
                    f.pressCancel();
            });
            EXPECT_EQ(saved, c.stored != nullptr) << this->messageTexts().join(u'|').toStdString();
            EXPECT_EQ(this->rows(u"SELECT SH_VLASNIKA FROM {FPromene}"_s),
                      c.stored ? QStringList{QString::fromUtf8(c.stored)} : QStringList{});
        }
    }

    // The posting button of owner 0001's one invoice posts its total as
    // `posted` (order, debit, identity) and, pressed again, takes it back.
    void postingButtonTogglesTheOwnersInvoice(const QString &posted)
    {
        using namespace Qt::StringLiterals;
        this->windows->template record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
        bool opened = false;
        this->template run<ui::ListWindow>(u"BrowseFakture"_s, ui::RequestCode::None, [&](ui::ListWindow &w) {
            opened = true;
            ASSERT_EQ(w.list()->rowCount(), 1);
            w.button(u"posting"_s)->click();
            EXPECT_EQ(this->rows(u"SELECT NALOG, DUGUJE, RECNO FROM {FPromene}"_s), QStringList{posted});
            w.button(u"posting"_s)->click();
        });
        EXPECT_TRUE(opened);
        EXPECT_EQ(this->rows(u"SELECT COUNT(*) FROM {FPromene}"_s), QStringList{u"0"_s});
        EXPECT_EQ(this->rows(u"SELECT PROKNJIZENO FROM {Fakture}"_s), QStringList{u"0"_s});
    }

    // The balances list of the period set, with `listed` rows, the first a
    // debtor owing 150 in red and the second not: one letter a row (the
    // second time refused), the query of debtors limiting rows and sums, then
    // the letters to all its rows, after which the choice goes and the list's
    // buttons come back; from the second query on, the letters' print and help
    // go. The letters' table holds the letter they are made of.
    void balancesListLettersUnderItsQuery(int listed)
    {
        using namespace Qt::StringLiterals;
        bool opened = false;
        this->template run<BalancesList>(u"BrowseFStanja"_s, ui::RequestCode::None, [&](BalancesList &w) {
            opened = true;
            ASSERT_EQ(w.list()->rowCount(), listed);
            // The letter chosen shows its text.
            QComboBox *letter = w.window()->template findChild<QComboBox *>(u"letter"_s);
            QTextEdit *letterText = w.window()->template findChild<QTextEdit *>(u"letterText"_s);
            ASSERT_TRUE(letter && letterText);
            EXPECT_EQ(letter->currentText(), u"Opomena"_s);
            EXPECT_EQ(letterText->toPlainText().trimmed(), u"Dugujete"_s);
            EXPECT_TRUE(letterText->isReadOnly());
            const auto colours = w.declaration().rowColours;
            EXPECT_EQ(colours(*w.list(), w.list()->row(0)->values()).text, QColor(255, 0, 0));
            EXPECT_FALSE(colours(*w.list(), w.list()->row(1)->values()).text.isValid());
            w.createLetters(false);
            w.createLetters(false);
            EXPECT_EQ(this->messageTexts(), QStringList{u"Za ovaj red je vec kreirano pismo!"_s});
            EXPECT_EQ(this->windows->template attachment<common::LetterQueue>().documents().size(), 1);
            // "Svi" under the query: every debtor again, nobody else.
            ASSERT_TRUE(w.setQuery(u"FST:Saldo > 0"_s));
            EXPECT_EQ(w.list()->rowCount(), 1);
            EXPECT_EQ(qvariant_cast<core::Decimal>(w.list()->total(u"Saldo:"_s)), core::Decimal(150));
            EXPECT_TRUE(w.button(u"letterHelp"_s)->isVisibleTo(w.widget()));
            QCheckBox *all = w.window()->template findChild<QCheckBox *>(u"all"_s);
            ASSERT_NE(all, nullptr);
            all->setChecked(true);
            w.createLetters(true);
            EXPECT_EQ(this->windows->template attachment<common::LetterQueue>().documents().size(), 2);
            // Letters to all once a window: the choice goes, the list's buttons come back.
            EXPECT_FALSE(w.button(u"createLetter"_s)->isVisibleTo(w.widget()));
            for (const char *back : {"print", "query", "card", "letters", "letterHelp"})
                EXPECT_TRUE(w.button(QString::fromLatin1(back))->isVisibleTo(w.widget())) << back;
            EXPECT_FALSE(all->isVisibleTo(w.widget()));
            // From the second query on, the letters' print and help go.
            const auto pressQuery = [&w] {
                QTimer closer;
                closer.setInterval(5);
                QObject::connect(&closer, &QTimer::timeout, [] {
                    if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                        dialog->reject();
                });
                closer.start();
                w.button(u"query"_s)->click();
            };
            pressQuery();
            EXPECT_TRUE(w.button(u"letters"_s)->isVisibleTo(w.widget()));
            pressQuery();
            EXPECT_FALSE(w.button(u"letters"_s)->isVisibleTo(w.widget()));
            EXPECT_FALSE(w.button(u"letterHelp"_s)->isVisibleTo(w.widget()));
        });
        EXPECT_TRUE(opened);

        // A row gone from the balances since the list read it: "Kreiraj pismo"
        // and "VIDI KARTICU" tell it, make no letter, open no card, and the
        // rows are listed again.
        const QString gone = u"Izabrani zapis više ne postoji: u međuvremenu ga je obrisao drugi korisnik. "
                             u"Spisak je osvežen."_s;
        const qsizetype letters = this->windows->template attachment<common::LetterQueue>().documents().size();
        opened = false;
        this->template run<BalancesList>(u"BrowseFStanja"_s, ui::RequestCode::None, [&](BalancesList &w) {
            opened = true;
            for (const char *button : {"createLetter", "card"}) {
                SCOPED_TRACE(button);
                ASSERT_GT(w.list()->rowCount(), 0);
                const int rows = w.list()->rowCount();
                w.list()->setCurrentIndex(0);
                const QString owner = w.list()->current()->texts.value(0);   // "Šifra"
                ASSERT_TRUE(data::exec(*w.session(), u"DELETE FROM {FStanja} WHERE SH_VLASNIKA = :v"_s, {{u"v"_s, owner}}));
                const qsizetype told = this->messageTexts().size();
                w.runAction(QString::fromLatin1(button));
                EXPECT_EQ(this->messageTexts().mid(told), QStringList{gone});
                EXPECT_EQ(w.list()->rowCount(), rows - 1);
            }
        });
        EXPECT_TRUE(opened);
        EXPECT_EQ(this->windows->template attachment<common::LetterQueue>().documents().size(), letters);
    }
};

} // namespace cattlefinancetest
