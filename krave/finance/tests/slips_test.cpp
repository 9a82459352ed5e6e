// Payment slips on each engine: the slip rows an order makes, the posting of
// its charges, the locked order, the prints as text, and the QR slip whose
// symbol, printed and scanned, gives its payload back byte for byte.

#include "kravetestsupport.h"

#include "common/finance/financeengine.h"
#include "common/finance/slipprint.h"
#include "common/finance/slips.h"
#include "common/finance/tests/quarterslip.h"
#include "common/finance/tests/slippagecheck.h"
#include "krave/finance/kravefinance.h"
#include "krave/finance/kravefinanceprocedures.h"
#include "krave/finance/slipprints.h"
#include "krave/finance/kraveslipwindows.h"
#include "krave_dict/tables/FNalog.h"
#include "krave_dict/tables/FPromene.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/NUPLAT.h"
#include "krave_dict/tables/STUPLAT.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/core/daynumber.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/report/page.h"
#include "platform/report/painterrenderer.h"
#include "platform/report/textrenderer.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/tests/support/windowdriver.h"
#include "platform/ui/reportui/barcodeencoders.h"
#include "reportgolden.h"

#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>

#include <QtCore/QRegularExpression>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using namespace krave;

class SlipsTest : public kravetest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        state = std::make_unique<ui::AppState>();
        state->setProgramName(u"Krave"_s);
        for (const data::TableDef *t : {&FPromene::def(), &FNalog::def(), &NUPLAT::def(), &STUPLAT::def(), &GRLA::def(),
                                        &VLASNICI::def(), &MESTA::def()})
            ASSERT_TRUE(session->access(*t).open().ok());
        const auto cattle = [](VLASNICI &v) { v.GOVEDA = 1; };
        herd.place(u"21000"_s, u"Novi Sad"_s, [](MESTA &m) { m.PTT = u"21000"_s; })
            .owner(u"0001"_s, u"Petrović Petar"_s, u"21000"_s, [](VLASNICI &v) {
                v.GOVEDA = 1;
                v.BROJUGOVORA = u"U-12"_s;
                v.ADRESA = u"Glavna 1"_s;
            })
            .owner(u"0002"_s, u"Neaktivan Nikola"_s, u"21000"_s, [](VLASNICI &v) {
                v.GOVEDA = 1;
                v.NEAKTIVAN = 1;
            })
            .owner(u"0003"_s, u"Ovčar Ostoja"_s, u"21000"_s)
            .owner(u"0004"_s, u"Izlučeni Ilija"_s, u"21000"_s, cattle)
            .owner(u"0005"_s, u"Junica Jovana"_s, u"21000"_s, cattle)
            .owner(u"0006"_s, u"Bezugovorni Bane"_s, u"99999"_s, cattle);
        const auto cow = [this](const char *id, const char *owner, int heifer = 0, const char *status = "A") {
            herd.animal(QString::fromLatin1(id), QString::fromLatin1(owner), [=](GRLA &g) {
                g.JUNICA = heifer;
                g.STATUS = QString::fromLatin1(status);
            });
        };
        cow("RS01", "0001");
        cow("RS02", "0001");
        cow("RS03", "0001", 1);
        cow("RS04", "0001", 0, "I");   // culled
        cow("RS05", "0002");           // inactive owner
        cow("RS06", "0003");           // no cattle flag
        cow("RS07", "0004", 0, "I");
        cow("RS08", "0004", 1);        // a heifer only
        cow("RS09", "0005", 2);        // a heifer flag other than 1
        cow("RS10", "0006");
    }
    void TearDown() override
    {
        state.reset();
        EngineTest::TearDown();
    }

    common::SlipOrder order(double price, bool heifers)
    {
        return financetest::quarterSlipOrder(price, heifers);
    }

    QStringList slips()
    {
        return rows(u"SELECT RBR, SH_VLASNIKA, BRGRLA, BRJUNICA, IZNOS, SVRH2, SVRH3, POZIV, UPL3, MESTO "
                    u"FROM {STUPLAT} WHERE BROJ = 12 ORDER BY RBR"_s);
    }

    void storeOrder(qint32 day, int locked = 0)
    {
        exec(u"INSERT INTO {NUPLAT} (BROJ, DATUM, PERIOD, CENA, RACUN, SVRHA1, SVRHA2, SVRHA3, SIFRA, VALUTA, MODEL, "
             u"IJUNICE, ZAKLJUCAN, KREIRAJ) VALUES (12, :d, 'I kvartal 2024', 1000, '160-1234-60', 'Selekcija', '', '', "
             u"'189', 'RSD', '97', 0, :z, 0)"_s,
             {{u"d"_s, day}, {u"z"_s, locked}});
    }

    kravetest::Herd herd{[this]() -> data::Session & { return *session; }};
    std::unique_ptr<ui::AppState> state;
};

TEST_P(SlipsTest, AnOrderMakesASlipPerChargedOwner)
{
    common::SlipEngine engine(*session, financeProfile());
    const common::SlipRecipient recipient{u"Savez"_s, u"Trg 1"_s, u"Novi Sad"_s};
    int made = 0;
    ASSERT_TRUE(engine.createSlips(order(1000, false), recipient, &made).ok());
    EXPECT_EQ(made, 3);
    // Culled animals and charged-out heifers do not count; inactive owners and
    // owners without cattle get none; a heifer flag of 2 still counts as a heifer.
    EXPECT_EQ(slips(), (QStringList{u"1|0001|2|0|2000|po ugovoru br. U-12|krava:   2|00012/0001|21000 Novi Sad|Novi Sad"_s,
                                    u"2|0005|0|1|1000|po ugovoru br.|krava:   0|00012/0005|21000 Novi Sad|Novi Sad"_s,
                                    u"3|0006|1|0|1000|po ugovoru br.|krava:   1|00012/0006||"_s}))
        << slips().join(u"\n"_s).toStdString();
    // Heifers charged: made again from the start, serial numbers from 1.
    ASSERT_TRUE(engine.createSlips(order(1000, true), recipient, &made).ok());
    EXPECT_EQ(made, 4);
    EXPECT_EQ(slips().value(0), u"1|0001|2|1|3000|po ugovoru br. U-12|krava:   2 junica:   1|00012/0001|21000 Novi Sad|Novi Sad"_s);
    EXPECT_EQ(slips().value(1), u"2|0004|0|1|1000|po ugovoru br.|krava:   0 junica:   1|00012/0004|21000 Novi Sad|Novi Sad"_s);
    // The order's own purpose lines win over the defaults.
    common::SlipOrder worded = order(1000, false);
    worded.purpose2 = u"Ugovor"_s;
    worded.purpose3 = u"Kvartal"_s;
    ASSERT_TRUE(engine.createSlips(worded, recipient).ok());
    EXPECT_EQ(rows(u"SELECT DISTINCT SVRH2, SVRH3, PRIM1, PRIM3 FROM {STUPLAT}"_s), QStringList{u"Ugovor|Kvartal|Savez|Novi Sad"_s});
    // An animal written without a status or a heifer flag (by a statement,
    // not by a form) is a cow that counts, heifers charged or not; an owner
    // written without the inactive flag is charged.
    exec(u"INSERT INTO {GRLA} (IDG, SH_VLASNIKA) VALUES ('RS11', '0006'), ('RS12', '0007')"_s);
    exec(u"INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, GOVEDA) VALUES ('0007', 'Upisani Uroš', 1)"_s);
    for (const bool heifers : {false, true}) {
        ASSERT_TRUE(engine.createSlips(order(1000, heifers), recipient).ok());
        EXPECT_EQ(rows(u"SELECT SH_VLASNIKA, BRGRLA, BRJUNICA, IZNOS FROM {STUPLAT} WHERE SH_VLASNIKA IN ('0006', '0007') "
                       u"ORDER BY SH_VLASNIKA"_s),
                  (QStringList{u"0006|2|0|2000"_s, u"0007|1|0|1000"_s}))
            << (heifers ? "heifers charged" : "cows only");
    }
    // A price of 0 makes none.
    ASSERT_TRUE(engine.createSlips(order(0, true), recipient, &made).ok());
    EXPECT_EQ(made, 0);
    EXPECT_EQ(slips(), QStringList());
}

// A payer's line longer than the slip's column (a postal code and a place
// name of 25 letters make 31) is cut to the column, and the charge is made on
// every engine, a server holding each column to its width too.
TEST_P(SlipsTest, APayersLineLongerThanItsColumnIsCutAndTheChargeIsMade)
{
    herd.place(u"23000"_s, u"Bački Gračac Donji Deo Se"_s, [](MESTA &m) { m.PTT = u"23000"_s; })
        .owner(u"0008"_s, u"Dugačko Ime Prezimenović"_s, u"23000"_s, [](VLASNICI &v) { v.GOVEDA = 1; });
    herd.animal(u"RS20"_s, u"0008"_s);
    common::SlipEngine engine(*session, financeProfile());
    int made = 0;
    ASSERT_TRUE(engine.createSlips(order(1000, false), {}, &made).ok());
    EXPECT_EQ(made, 4);
    EXPECT_EQ(rows(u"SELECT UPL3, MESTO FROM {STUPLAT} WHERE SH_VLASNIKA = '0008'"_s),
              QStringList{u"23000 Bački Gračac Donji Deo S|Bački Gračac Donji D"_s});
}

TEST_P(SlipsTest, PostingTheChargesTwiceGivesTheSameDebits)
{
    common::SlipEngine engine(*session, financeProfile());
    ASSERT_TRUE(engine.createSlips(order(1000, false), {}).ok());
    const qint32 day = core::dayNumber(2024, 3, 15);
    EXPECT_EQ(common::slipPostingOrder(12, day), u"Z2403_0012"_s);
    // A line typed under the posting's number and a credit stay.
    exec(u"INSERT INTO {FPromene} (NALOG, DATUM, OPIS, SH_VLASNIKA, DUGUJE, POTRAZUJE, COMP, RECNO) VALUES "
         u"('Z2403_0012', :d, 'rucno', '0001', 5, 0, 0, 't'), ('Z2403_0012', :d, 'uplata', '0001', 0, 7, 1, 'c')"_s,
         {{u"d"_s, day}});
    const auto debits = [this] {
        return rows(u"SELECT SH_VLASNIKA, DATUM, OPIS, DUGUJE, POTRAZUJE, COMP FROM {FPromene} WHERE NALOG = 'Z2403_0012' "
                    u"ORDER BY SH_VLASNIKA, OPIS"_s);
    };
    for (int run = 0; run < 2; ++run) {
        int step = -1;
        ASSERT_TRUE(engine.postCharges(12, day, u"I kvartal 2024"_s, &step).ok());
        EXPECT_EQ(step, 0);
        EXPECT_EQ(debits(), (QStringList{u"0001|%1|I kvartal 2024|2000|0|1"_s.arg(day), u"0001|%1|rucno|5|0|0"_s.arg(day),
                                         u"0001|%1|uplata|0|7|1"_s.arg(day), u"0005|%1|I kvartal 2024|1000|0|1"_s.arg(day),
                                         u"0006|%1|I kvartal 2024|1000|0|1"_s.arg(day)}));
        EXPECT_EQ(rows(u"SELECT NALOG, DATUM, OPIS FROM {FNalog}"_s), QStringList{u"Z2403_0012|%1|I kvartal 2024"_s.arg(day)});
    }
}

TEST_P(SlipsTest, ALockedOrderRefusesItsSlipsAndMakesNone)
{
    storeOrder(core::dayNumber(2024, 3, 15), 1);
    ui::MessageRecorder messages(1);
    auto windows = std::shared_ptr<data::Session>(newSession());
    windows->record<NUPLAT>().BROJ = 12;
    windows->record<NUPLAT>().ZAKLJUCAN = 1;
    for (const ui::RequestCode request : {ui::RequestCode::View, ui::RequestCode::Insert, ui::RequestCode::Change}) {
        ui::ProcedureCall call;
        call.name = u"UpdateSTUPLAT"_s;
        call.request = request;
        call.session = windows;
        EXPECT_EQ(updateSTUPLAT(call), ui::ResponseCode::Cancelled);
    }
    ASSERT_EQ(messages.messages().size(), 3);
    EXPECT_EQ(messages.messages().value(0).text, QString::fromUtf8(kLockedOrder));
}

// Saving an order that makes its slips shows "OBRADA U TOKU" while they are
// made, and the slips are there once the form is closed.
TEST_P(SlipsTest, AnOrderSavedWithItsSlipsShowsTheWorkInProgress)
{
    // Every window shown while the order is saved, by its title.
    struct ShownTitles : QObject
    {
        QStringList titles;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Show)
                if (auto *w = qobject_cast<QWidget *>(watched); w && w->isWindow())
                    titles << w->windowTitle();
            return false;
        }
    } shown;
    ui::MessageRecorder messages(1);
    auto windows = std::shared_ptr<data::Session>(newSession());
    ASSERT_TRUE(windows->connect());
    ui::ProcedureCall call;
    call.name = u"UpdateNUPLAT"_s;
    call.request = ui::RequestCode::Insert;
    call.session = windows;
    bool saved = false;
    uitest::callAndAct<ui::FormWindow>(u"UpdateNUPLAT"_s, [&](ui::FormWindow &f) {
        f.field(NUPLAT::Field::DATUM)->setEditValue(core::dayNumber(2024, 3, 15));
        f.field(NUPLAT::Field::PERIOD)->setEditValue(u"I kvartal 2024"_s);
        f.field(NUPLAT::Field::CENA)->setEditValue(1000);
        qApp->installEventFilter(&shown);
        saved = f.pressOk();
        qApp->removeEventFilter(&shown);
        if (!saved)
            f.pressCancel();
    }, [&] { return (new UpdateNUPLAT(call))->execute(); });
    ASSERT_TRUE(saved) << messages.messages().value(0).text.toStdString();
    EXPECT_TRUE(shown.titles.contains(u"OBRADA U TOKU"_s)) << shown.titles.join(u'|').toStdString();
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {STUPLAT} WHERE BROJ = 1"_s), QStringList{u"3"_s});
}

// A slip's amount is what the payer pays: a negative one, which would print on
// the slip and post as a credit, is refused as typed; a whole one is saved with
// its unit price.
TEST_P(SlipsTest, ASlipTypedByHandTakesNoNegativeAmount)
{
    storeOrder(core::dayNumber(2024, 3, 15));
    ui::MessageRecorder messages(1);
    auto windows = std::shared_ptr<data::Session>(newSession());
    ASSERT_TRUE(windows->connect());
    windows->record<NUPLAT>().BROJ = 12;
    const auto typeSlip = [&](const QString &amount) {
        ui::ProcedureCall call;
        call.name = u"UpdateSTUPLAT"_s;
        call.request = ui::RequestCode::Insert;
        call.session = windows;
        bool saved = false;
        uitest::callAndAct<ui::FormWindow>(u"UpdateSTUPLAT"_s, [&](ui::FormWindow &f) {
            f.field(STUPLAT::Field::SH_VLASNIKA)->setEditValue(u"0001"_s);
            f.field(STUPLAT::Field::BRGRLA)->setEditValue(2);
            f.field(STUPLAT::Field::IZNOS)->typeText(amount);
            saved = f.pressOk();
            if (!saved)
                f.pressCancel();
        }, [&] { return updateSTUPLAT(call); });
        return saved;
    };
    EXPECT_FALSE(typeSlip(u"-100"_s));
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_TRUE(messages.messages().value(0).text.startsWith(u"Iznos"_s)) << messages.messages().value(0).text.toStdString();
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {STUPLAT}"_s), QStringList{u"0"_s});
    EXPECT_TRUE(typeSlip(u"100"_s));
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA, IZNOS, CENA FROM {STUPLAT}"_s), QStringList{u"0001|100|50"_s});
}

TEST(SlipAccounts, EighteenDigitForm)
{
    const struct { const char *typed, *formatted; } accounts[] = {
        {"160-1234-56", "160000000000123456"},
        {"160-12345-78", "160000000001234578"},
        {"160 0000000012345 78", "160000000001234578"},
        {"160000000001234578", "160000000001234578"},
        {"12", "12000000000000000"},
        {"1601234567890123456789", "160567890123456789"},   // the first three and the last fifteen
    };
    for (const auto &a : accounts)
        EXPECT_EQ(common::formatRacuna(QString::fromLatin1(a.typed)), QString::fromLatin1(a.formatted)) << a.typed;
    EXPECT_EQ(common::formatRacuna(QString()), QString(15, u'0'));
}

// The payment QR payload from the settings, byte for byte in UTF-8: the
// account in its 18-digit form, the name and the place on two lines joined by
// CR LF, without outer blanks and a "|" in them as a blank (it would end the
// field), no amount and no reference tag (a slip without a reference number
// has none).
TEST(SlipQrPayload, SettingsGiveThePayloadByteForByte)
{
    const struct
    {
        const char *what, *account, *name, *place, *payload;
    } cases[] = {
        {"dashed account", "160-1234-60", "Savez odgajivača Šumadije", "Čačak",
         "K:PR|V:01|C:1|R:160000000000123460|N:Savez odgajivača Šumadije\r\nČačak|I:RSD0,00|SF:189|"
         "S:Troškovi selekcije"},
        {"eighteen digits already", "160000000001234595", "Savez", "Novi Sad",
         "K:PR|V:01|C:1|R:160000000001234595|N:Savez\r\nNovi Sad|I:RSD0,00|SF:189|S:Troškovi selekcije"},
        {"blanks in the account", " 160 0000000012345 95 ", "Savez", "Novi Sad",
         "K:PR|V:01|C:1|R:160000000001234595|N:Savez\r\nNovi Sad|I:RSD0,00|SF:189|S:Troškovi selekcije"},
        {"trailing blanks", "160-1234-60", "Savez   ", "Novi Sad  ",
         "K:PR|V:01|C:1|R:160000000000123460|N:Savez\r\nNovi Sad|I:RSD0,00|SF:189|S:Troškovi selekcije"},
        {"bar in the name", "160-1234-60", "Savez|Udruženje odgajivača", "Novi Sad",
         "K:PR|V:01|C:1|R:160000000000123460|N:Savez Udruženje odgajivača\r\nNovi Sad|I:RSD0,00|SF:189|"
         "S:Troškovi selekcije"},
        {"bars in the place", "160-1234-60", "Savez", "|Novi Sad|21000|",
         "K:PR|V:01|C:1|R:160000000000123460|N:Savez\r\nNovi Sad 21000|I:RSD0,00|SF:189|S:Troškovi selekcije"},
    };
    for (const auto &c : cases) {
        const QString payload = common::paymentQrText(QString::fromUtf8(c.account), QString::fromUtf8(c.name),
                                                      QString::fromUtf8(c.place), common::kSlipPurpose);
        EXPECT_EQ(payload.toUtf8(), QByteArray(c.payload)) << c.what;
    }
}

// An account no bank can pay to gives no payload: a QR code of it would be
// refused by the payer's banking application or pay someone else.
TEST(SlipQrPayload, AccountsNoBankCanPayToAreRefused)
{
    const struct
    {
        const char *what, *account;
    } cases[] = {
        {"empty", ""},
        {"blanks", "   "},
        {"a letter", "160-12A4-60"},
        {"too short for eighteen digits", "12"},
        {"wrong control digits", "160-1234-56"},
        {"more than eighteen digits", "1601234567890123456789"},
        {"a non-Latin digit", "160-1234-٦0"},
    };
    for (const auto &c : cases) {
        EXPECT_FALSE(common::payableAccount(QString::fromUtf8(c.account))) << c.what;
        EXPECT_EQ(common::paymentQrText(QString::fromUtf8(c.account), u"Savez"_s, u"Novi Sad"_s, u"x"_s), QString()) << c.what;
    }
    EXPECT_TRUE(common::payableAccount(u"160-1234-60"_s));
    EXPECT_TRUE(common::payableAccount(u"840-0000000000000-31"_s));
}

TEST(SlipInvoice, TwentyPerCentSplitOrTheWholeAmount)
{
    const auto dec = [](const char *t) { return core::Decimal::fromString(QString::fromLatin1(t)); };
    const common::SlipInvoiceAmounts in = common::slipInvoiceAmounts(dec("1000"), dec("500"), true);
    EXPECT_EQ(in.net, dec("833.33"));
    EXPECT_EQ(in.vat, dec("166.67"));
    EXPECT_EQ(in.netPrice, dec("416.67"));
    const common::SlipInvoiceAmounts out = common::slipInvoiceAmounts(dec("1000"), dec("500"), false);
    EXPECT_EQ(out.net, dec("1000"));
    EXPECT_EQ(out.vat, dec("0"));
    EXPECT_EQ(out.netPrice, dec("500"));
    EXPECT_EQ(slipBuyerTaxLine(u"101234567"_s, u"123"_s), u"PIB:101234567"_s);
    EXPECT_EQ(slipBuyerTaxLine(QString(), u"101990710011"_s), u"JMBG:0101990710011"_s);
}

// A slip without a QR code whose payee account fails its check digits is
// refused, naming the account, and nothing is printed: no bank would pay it.
TEST_P(SlipsTest, ASlipWhoseAccountFailsItsCheckDigitsIsRefused)
{
    common::SlipOrder bad = order(1000, true);
    bad.account = u"160-1234-56"_s;
    const common::SlipRecipient recipient{u"Savez odgajivača"_s, u"Trg 1"_s, u"Novi Sad"_s};
    ASSERT_TRUE(common::SlipEngine(*session, financeProfile()).createSlips(bad, recipient).ok());
    for (const SlipPrint kind : {SlipPrint::PlainA4, SlipPrint::PrePrinted, SlipPrint::OneInvoice}) {
        common::SlipPrint slips(*session, financeProfile(), financeOrganisation(), kind, 12, u"0001"_s);
        EXPECT_EQ(slips.refusal(),
                  u"Račun primaoca \"160-1234-56\" na uplatnicama naloga 12 nije ispravan broj računa (18 cifara sa "
                  u"kontrolnim brojem), pa se uplatnice ne štampaju.\nIspravite podešavanje \"%1\" i račun u nalogu, pa "
                  u"napravite uplatnice ponovo."_s.arg(financeOrganisation().accountSetting));
        report::PageCollector pages;
        EXPECT_FALSE(printSlips(*session, kind, 12, u"0001"_s, QString(), pages));
        EXPECT_TRUE(pages.pages.isEmpty());
    }
}

TEST_P(SlipsTest, SlipPrintsAsText)
{
    state->setSetting(u"NAZIVFIRME"_s, u"Savez odgajivača"_s);
    state->setSetting(u"Mesto"_s, u"Novi Sad"_s);
    const common::SlipRecipient recipient{u"Savez odgajivača"_s, u"Trg 1"_s, u"Novi Sad"_s};
    ASSERT_TRUE(common::SlipEngine(*session, financeProfile()).createSlips(order(1000, true), recipient).ok());
    // Four slips: three on the first page, one on the second.
    storeOrder(core::dayNumber(2022, 4, 30));
    report::PageCollector pages;
    ASSERT_TRUE(printSlips(*session, SlipPrint::PlainA4, 12, QString(), QString(), pages));
    ASSERT_EQ(pages.pages.size(), 2);
    EXPECT_EQ(report::TextRenderer::renderPage(pages.pages[0], {}).count(u"00012/"_s), 6);   // the slip and its receipt
    EXPECT_EQ(report::TextRenderer::renderPage(pages.pages[1], {}).count(u"00012/"_s), 2);
    report::TextRenderer plain;
    ASSERT_TRUE(printSlips(*session, SlipPrint::PlainA4, 12, QString(), QString(), plain));
    report::testing::expectMatchesGolden(plain.text(), QStringLiteral(HERDBOOK_TEST_DATA "/slips_plain_a4.txt"));
    report::TextRenderer amounts;
    ASSERT_TRUE(printSlips(*session, SlipPrint::PrePrinted, 12, QString(), u"STU:SH_VLASNIKA = '0001'"_s, amounts));
    EXPECT_TRUE(amounts.text().contains(u"3.000,00"_s) || amounts.text().contains(u"3000,00"_s)) << amounts.text().toStdString();
    EXPECT_FALSE(amounts.text().contains(u"00012/0004"_s));
    report::testing::expectMatchesGolden(amounts.text(), QStringLiteral(HERDBOOK_TEST_DATA "/slips_preprinted_one_owner.txt"));
    // Outside the VAT system the whole amount is the net; the title follows the order's date.
    report::TextRenderer before;
    ASSERT_TRUE(printSlips(*session, SlipPrint::OneInvoice, 12, u"0001"_s, QString(), before));
    EXPECT_TRUE(before.text().contains(u"Savez odgajivača nije u sistemu PDVa."_s)) << before.text().toStdString();
    EXPECT_TRUE(before.text().contains(u"FAKTURA"_s));
    EXPECT_FALSE(before.text().contains(u"PRILOG UZ FAKTURU"_s));
    EXPECT_TRUE(before.text().contains(u"30.04.2022, Novi Sad"_s));
    report::testing::expectMatchesGolden(before.text(), QStringLiteral(HERDBOOK_TEST_DATA "/slip_invoice_before_may_2022.txt"));
    // Without the organisation's place the date of issue stands alone, no lone comma.
    state->setSetting(u"Mesto"_s, QString());
    report::TextRenderer placeless;
    ASSERT_TRUE(printSlips(*session, SlipPrint::OneInvoice, 12, u"0001"_s, QString(), placeless));
    EXPECT_TRUE(placeless.text().contains(u"| DATUM I MESTO IZDAVANJA RAČUNA: | 30.04.2022\n"_s)) << placeless.text().toStdString();
    state->setSetting(u"Mesto"_s, u"Novi Sad"_s);
    exec(u"UPDATE {NUPLAT} SET DATUM = :d"_s, {{u"d"_s, core::dayNumber(2022, 5, 1)}});
    report::TextRenderer after;
    ASSERT_TRUE(printSlips(*session, SlipPrint::OneInvoice, 12, u"0001"_s, QString(), after));
    EXPECT_TRUE(after.text().contains(u"PRILOG UZ FAKTURU"_s));
    EXPECT_TRUE(after.text().contains(u"OVO NIJE FISKALNI RAČUN"_s));
    report::testing::expectMatchesGolden(after.text(), QStringLiteral(HERDBOOK_TEST_DATA "/slip_invoice_from_may_2022.txt"));
    // One invoice a page per owner.
    report::PageCollector invoices;
    ASSERT_TRUE(printSlips(*session, SlipPrint::Invoices, 12, QString(), QString(), invoices));
    EXPECT_EQ(invoices.pages.size(), 4);
    // The list of the order's charges.
    report::TextRenderer charges;
    ASSERT_TRUE(printSlips(*session, SlipPrint::List, 12, QString(), QString(), charges));
    report::testing::expectMatchesGolden(charges.text(), QStringLiteral(HERDBOOK_TEST_DATA "/slip_charges_list.txt"));
    report::TextRenderer invoicesText;
    ASSERT_TRUE(printSlips(*session, SlipPrint::Invoices, 12, QString(), QString(), invoicesText));
    report::testing::expectMatchesGolden(invoicesText.text(), QStringLiteral(HERDBOOK_TEST_DATA "/slip_invoices.txt"));
}

// The invoice of a slip row with its slip at (6, 200): the frame measures
// 194 x 87 mm and every amount stands inside it and in its column, up to
// 999.999.999,99, in the VAT system and outside it; a slip row without the
// payee's account is refused, nothing printed.
TEST_P(SlipsTest, TheInvoicesSlipKeepsItsFrameAndItsAmountsInside)
{
    state->setSetting(u"NAZIVFIRME"_s, u"Savez odgajivača"_s);
    state->setSetting(u"Mesto"_s, u"Novi Sad"_s);
    ASSERT_TRUE(common::SlipEngine(*session, financeProfile()).createSlips(order(1000, true), {}).ok());
    storeOrder(core::dayNumber(2024, 3, 15));
    for (const char *eppdv : {"", "123456789"}) {
        state->setSetting(u"EPPDV"_s, QString::fromLatin1(eppdv));
        for (const double amount : {3000.0, 999999.99, 999999999.99}) {
            exec(u"UPDATE {STUPLAT} SET IZNOS = :a WHERE BROJ = 12 AND SH_VLASNIKA = '0001'"_s, {{u"a"_s, amount}});
            report::PageCollector pages;
            ASSERT_TRUE(printSlips(*session, SlipPrint::OneInvoice, 12, u"0001"_s, QString(), pages));
            ASSERT_EQ(pages.pages.size(), 1);
            EXPECT_EQ(financetest::slipPageFaults(pages.pages[0]).join(u'\n').toStdString(), std::string())
                << amount << " EPPDV " << eppdv;
        }
    }
    exec(u"UPDATE {STUPLAT} SET RACUN = '' WHERE BROJ = 12 AND SH_VLASNIKA = '0004'"_s);
    common::SlipPrint refused(*session, financeProfile(), financeOrganisation(), SlipPrint::PlainA4, 12);
    EXPECT_TRUE(refused.refusal().contains(u"\"TEKUCI RACUN\""_s))
        << refused.refusal().toStdString();
    report::PageCollector none;
    EXPECT_FALSE(printSlips(*session, SlipPrint::PlainA4, 12, QString(), QString(), none));
    EXPECT_TRUE(none.pages.isEmpty());
}

bool haveZbar()
{
    return !QStandardPaths::findExecutable(u"zbarimg"_s).isEmpty();
}

TEST_P(SlipsTest, PrintedQrCodeScansBackToThePayload)
{
    reportui::installBarcodeEncoders();
    state->setSetting(u"TekuciRacun"_s, u"160-1234-60"_s);
    state->setSetting(u"NAZIVFIRME"_s, u"Savez odgajivača Šumadije"_s);
    state->setSetting(u"Mesto"_s, u"Čačak"_s);
    report::PageCollector pages;
    QString refusal;
    ASSERT_TRUE(printQrSlip(*session, u"0001"_s, pages, &refusal)) << refusal.toStdString();
    ASSERT_EQ(pages.pages.size(), 1);
    const QByteArray payload = u"K:PR|V:01|C:1|R:160000000000123460|N:Savez odgajivača Šumadije\r\nČačak|I:RSD0,00|"
                               u"SF:189|S:Troškovi selekcije"_s.toUtf8();
    EXPECT_TRUE(report::TextRenderer::renderPage(pages.pages[0], {}).contains(u"Petrović Petar"_s));
    report::testing::expectMatchesGolden(report::TextRenderer::renderPage(pages.pages[0], {}),
                                         QStringLiteral(HERDBOOK_TEST_DATA "/qr_slip.txt"));
    if (!haveZbar())
        GTEST_SKIP() << "zbarimg is not installed (zbar-tools)";
    QTemporaryDir dir;
    const QString file = dir.filePath(u"slip.png"_s);
    // A printer's resolution: whole pixels per module edge decode reliably.
    ASSERT_TRUE(report::testing::savePageForScanning(pages.pages[0], 600, file));
    QProcess zbar;
    zbar.start(u"zbarimg"_s, {u"-q"_s, u"--raw"_s, u"-Sbinary"_s, file});
    ASSERT_TRUE(zbar.waitForFinished(-1));
    QByteArray decoded = zbar.readAllStandardOutput();
    if (decoded.endsWith('\n'))
        decoded.chop(1);
    EXPECT_EQ(decoded, payload);

    // An account no bank can pay to is refused before printing, naming the setting.
    for (const QString &bad : {u"nema"_s, u"160-1234-56"_s, u"12"_s}) {
        state->setSetting(u"TekuciRacun"_s, bad);
        report::PageCollector none;
        refusal.clear();
        EXPECT_FALSE(printQrSlip(*session, u"0001"_s, none, &refusal)) << bad.toStdString();
        EXPECT_TRUE(refusal.contains(u"TEKUCI RACUN"_s)) << bad.toStdString();
        EXPECT_TRUE(none.pages.isEmpty());
    }
}

// What the payers' banks would refuse in a payment QR text, read the way a
// bank reads it: one fault a line, none for a text they take.
QStringList bankRuleFaults(const QString &payload)
{
    QStringList faults;
    const QStringList fields = payload.split(u'|');
    const QStringList order{u"K"_s, u"V"_s, u"C"_s, u"R"_s, u"N"_s, u"I"_s, u"SF"_s, u"S"_s};
    int at = 0;
    static const QString specials = u"!()/@}:[~#*;]$+<^%,=_\"&->`.?{' "_s;
    const auto allowed = [](const QString &text, bool lines) {
        for (const QChar c : text)
            if (!(c.isDigit() && c.unicode() < 128) && !specials.contains(c) && !(lines && (c == u'\r' || c == u'\n'))
                && !(c.isLetter() && (c.script() == QChar::Script_Latin || c.script() == QChar::Script_Cyrillic)))
                return false;
        return true;
    };
    for (const QString &field : fields) {
        const qsizetype colon = field.indexOf(u':');
        const QString tag = field.left(colon);
        const QString value = colon < 0 ? QString() : field.mid(colon + 1);
        const qsizetype place = order.indexOf(tag, at);
        if (colon < 0 || place < 0) {
            faults << u"tag out of order: "_s + field;
            continue;
        }
        at = int(place) + 1;
        if (value.isEmpty())
            faults << u"empty "_s + tag;
        if (tag == u"K"_s && value != u"PR"_s)
            faults << u"K"_s;
        if (tag == u"V"_s && value != u"01"_s)
            faults << u"V"_s;
        if (tag == u"C"_s && value != u"1"_s)
            faults << u"C"_s;
        if (tag == u"R"_s) {
            int rest = 0;
            for (const QChar c : value)
                rest = (rest * 10 + c.digitValue()) % 97;
            if (value.size() != 18 || !QRegularExpression(u"^[0-9]{18}$"_s).match(value).hasMatch() || rest != 1)
                faults << u"R: "_s + value;
        }
        if (tag == u"N"_s) {
            if (value.size() > 70)
                faults << u"N longer than 70: %1"_s.arg(value.size());
            const QString joined = QString(value).remove(u"\r\n"_s);
            if (value.split(u"\r\n"_s).size() > 3 || joined.contains(u'\r') || joined.contains(u'\n'))
                faults << u"N lines"_s;
            if (!allowed(value, true))
                faults << u"N characters"_s;
        }
        if (tag == u"I"_s && (value.size() > 18 || !QRegularExpression(u"^RSD[0-9]+,[0-9]{0,2}$"_s).match(value).hasMatch()))
            faults << u"I: "_s + value;
        if (tag == u"SF"_s && !QRegularExpression(u"^[12][0-9]{2}$"_s).match(value).hasMatch())
            faults << u"SF: "_s + value;
        if (tag == u"S"_s && (value.size() > 35 || !allowed(value, false)))
            faults << u"S: "_s + value;
    }
    for (const QString &required : {u"K"_s, u"V"_s, u"C"_s, u"R"_s, u"N"_s, u"I"_s, u"SF"_s})
        if (!payload.startsWith(required + u':') && !payload.contains(u'|' + required + u':'))
            faults << u"missing "_s + required;
    return faults;
}

// The organisation's name and place through the slip with its QR code: each
// printed code is one the banks take, its payee's lines joined by CR LF, the
// name cut where both would not fit in 70 characters, never the place; a value
// no bank takes refuses the slip with a message naming its setting, nothing printed.
TEST_P(SlipsTest, PayeeNameAndPlaceGiveACodeTheBanksTakeOrTheSlipIsRefused)
{
    const QString a64(64, u'a'), a70(70, u'b'), a71(71, u'c');
    const struct
    {
        const char *what;
        QString name, place;
        QString payee;     // N's value; empty: refused
        QString setting;   // the setting the refusal names
    } cases[] = {
        {"empty name", QString(), u"Novi Sad"_s, QString(), u"Naziv firme"_s},
        {"blank name", u"   "_s, u"Novi Sad"_s, QString(), u"Naziv firme"_s},
        {"name and place", u"Savez odgajivača"_s, u"Novi Sad"_s, u"Savez odgajivača\r\nNovi Sad"_s, QString()},
        {"70 characters", a70, u"Novi Sad"_s, QString(60, u'b') + u"\r\nNovi Sad"_s, QString()},
        {"the settings' widest", a64, QString(64, u'p'), u"aaaa\r\n"_s + QString(64, u'p'), QString()},
        {"a long name", u"Savez odgajivača "_s + QString(50, u'x'), u"Novi Sad"_s,
         u"Savez odgajivača\r\nNovi Sad"_s.replace(u"\r\n"_s, u" "_s + QString(43, u'x') + u"\r\n"_s), QString()},
        {"71 characters", a71, u"Novi Sad"_s, QString(), u"Naziv firme"_s},
        {"Serbian letters", u"Udruženje čćžšđ ČĆŽŠĐ"_s, u"Đakovo"_s, u"Udruženje čćžšđ ČĆŽŠĐ\r\nĐakovo"_s, QString()},
        {"Cyrillic", u"Савез одгајивача"_s, u"Чачак"_s, u"Савез одгајивача\r\nЧачак"_s, QString()},
        {"a quote", u"Udruženje \"Simentalac\""_s, u"Sombor"_s, u"Udruženje \"Simentalac\"\r\nSombor"_s, QString()},
        {"a tab in the name", u"Savez\todgajivača"_s, u"Sombor"_s, QString(), u"Naziv firme"_s},
        {"a sign in the place", u"Savez"_s, u"Sombor §1"_s, QString(), u"Mesto"_s},
    };
    state->setSetting(u"TekuciRacun"_s, u"160-1234-60"_s);
    for (const auto &c : cases) {
        state->setSetting(u"NAZIVFIRME"_s, c.name);
        state->setSetting(u"Mesto"_s, c.place);
        report::PageCollector pages;
        QString refusal;
        const bool printed = printQrSlip(*session, u"0001"_s, pages, &refusal);
        if (c.payee.isEmpty()) {
            EXPECT_FALSE(printed) << c.what;
            EXPECT_TRUE(pages.pages.isEmpty()) << c.what;
            EXPECT_TRUE(refusal.contains(u'"' + c.setting + u'"')) << c.what << ": " << refusal.toStdString();
            continue;
        }
        ASSERT_TRUE(printed) << c.what << ": " << refusal.toStdString();
        ASSERT_EQ(pages.pages.size(), 1);
        QString payload;
        for (const report::PlacedItem &item : pages.pages[0].items)
            if (item.kind == report::PlacedItem::Kind::QrCode)
                payload = item.text;
        EXPECT_EQ(bankRuleFaults(payload), QStringList()) << c.what << ": " << payload.toStdString();
        const qsizetype n = payload.indexOf(u"|N:"_s) + 3;
        EXPECT_EQ(payload.mid(n, payload.indexOf(u"|I:"_s) - n), c.payee) << c.what;
    }
}

// The refusals the other fields give, before anything is made.
TEST(SlipQrPayload, FieldsOutsideTheBanksRulesAreRefused)
{
    const struct { const char *what; QString code, purpose; } cases[] = {
        {"payment code of two digits", u"18"_s, u"x"_s},
        {"payment code from 3", u"389"_s, u"x"_s},
        {"purpose of 36 characters", u"189"_s, QString(36, u'x')},
        {"purpose with a line end", u"189"_s, u"a\nb"_s},
    };
    for (const auto &c : cases) {
        const common::PaymentCode code = common::paymentCode(u"160-1234-60"_s, u"Savez"_s, u"Novi Sad"_s, c.purpose, {}, c.code);
        EXPECT_TRUE(code.text.isEmpty()) << c.what;
        EXPECT_FALSE(code.refusal.isEmpty()) << c.what;
    }
    EXPECT_EQ(bankRuleFaults(common::paymentCode(u"160-1234-60"_s, u"Savez"_s, u"Novi Sad"_s, QString(35, u'x')).text), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Engines, SlipsTest, HB_ENGINES);

} // namespace
