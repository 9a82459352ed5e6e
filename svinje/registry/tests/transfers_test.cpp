// Pigs handed between two organisations' databases through the central
// transfer tables on every engine: the code's form and its uniqueness, a
// resent order keeping its code; the round trip (the pigs with their litters
// under new row numbers and their matings, marked "XX" and out of the
// register); a second import adding nothing; a code of this organisation
// moving the pigs in place; an unknown code; "#" clearing the owner first;
// and a failure on either side leaving both as they were.

#include "svinje/owners/tests/codelistfixture.h"

#include "svinje/frame/svinjeprofile.h"
#include "svinje/registry/registryprocedures.h"
#include "svinje/registry/pigmoves.h"
#include "svinje/registry/transfers.h"

#include "svinje_dict/tables/PEDNS.h"
#include "svinje_dict/tables/PEDSS.h"
#include "svinje_dict/tables/PRIPUST.h"
#include "svinje_dict/tables/SPRAS.h"
#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/VLASNICI.h"
#include "svinje_dict/tables/XXPRIPUST.h"
#include "svinje_dict/tables/XXSPRAS.h"
#include "svinje_dict/tables/XXSVINJE.h"

#include "platform/core/daynumber.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"

#include "progresswindows.h"

#include <QtCore/QRegularExpression>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace svinje_transfers_test {

using namespace svinje;

const qint32 kToday = core::dayNumber(2025, 8, 1);
const QString kOwnNumber = u"0712"_s;

class SvinjeTransfers : public svinje_codelists_test::CodeListFixture
{
protected:
    void registerProcedures(ui::ProcedureRegistry &r) override { registerRegistryProcedures(r); }

    void SetUp() override
    {
        CodeListFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        keptSource = transferCodeSource();
        other = std::make_unique<data::Session>(svinje::dictionary(), databases.settings(7));
        ASSERT_TRUE(other->connect());
        for (data::Session *s : {session.get(), other.get()})
            for (const data::TableDef *t : {&XXSVINJE::def(), &XXSPRAS::def(), &XXPRIPUST::def(), &SPRAS::def(),
                                            &PRIPUST::def(), &PEDNS::def(), &PEDSS::def()})
                ASSERT_TRUE(s->access(*t).open());
        for (const char *code : {"A", "B"})
            ASSERT_TRUE(datatest::insertRow<VLASNICI>(*session, [&](VLASNICI &v) {
                v.SH_VLASNIKA = QString::fromLatin1(code);
                v.IME = u"Vlasnik "_s + QString::fromLatin1(code);
            }));
        for (const char *code : {"N", "M"})
            ASSERT_TRUE(datatest::insertRow<VLASNICI>(*other, [&](VLASNICI &v) {
                v.SH_VLASNIKA = QString::fromLatin1(code);
                v.IME = u"Kupac "_s + QString::fromLatin1(code);
            }));
        const struct
        {
            const char *tattoo, *id, *sex;
        } pigs[] = {{"10", "RS10", "Z"}, {"12", "RS12", "M"}, {"13", "RS13", "Z"}};
        for (const auto &p : pigs)
            ASSERT_TRUE(datatest::insertRow<SVINJE>(*session, [&](SVINJE &s) {
                s.SH_VLASNIKA = s.SH_ODG = u"A"_s;
                s.TETOVIR = QString::fromLatin1(p.tattoo);
                s.ID = QString::fromLatin1(p.id);
                s.POL = QString::fromLatin1(p.sex);
                s.RASA = u"VJ"_s;
                s.HB = u"H"_s + QString::fromLatin1(p.tattoo);
                s.RAZLOG = u"Razlog koji je duži od dvadeset znakova"_s;
                s.MB = u"MB1"_s;
                s.IZBACI_IZVOD = 1;
            }));
        // The sow's two litters (the boar "12" their sire) and her mating; the boar's mating of another sow.
        for (int i = 0; i < 2; ++i)
            ASSERT_TRUE(datatest::insertRow<SPRAS>(*session, [&](SPRAS &l) {
                l.SH_VLAM = l.SH_VLAO = u"A"_s;
                l.TETOVIRM = u"10"_s;
                l.TETOVIRO = u"12"_s;
                l.DATUM = core::dayNumber(2025, 1 + 3 * i, 5);
                l.RECNO = u"R%1"_s.arg(i);
                l.KNJIGA = u"0412"_s;
                l.IDM = u"RS10"_s;
                l.IDO = u"RS12"_s;
            }));
        const struct
        {
            const char *sow;
            qint32 day;
        } matings[] = {{"10", core::dayNumber(2025, 6, 1)}, {"13", core::dayNumber(2025, 6, 2)}};
        for (const auto &m : matings)
            ASSERT_TRUE(datatest::insertRow<PRIPUST>(*session, [&](PRIPUST &r) {
                r.SH_V = r.SH_O = u"A"_s;
                r.TETOVIR_K = QString::fromLatin1(m.sow);
                r.TETOVIR_O = u"12"_s;
                r.DATUM = m.day;
                r.KNJIGA = u"0412"_s;
                r.VOPP = u"P"_s;
            }));
        addOrder(12, {u"10"_s, u"12"_s, u"99"_s});
    }

    void TearDown() override
    {
        if (keptSource)
            transferCodeSource() = keptSource;
        other.reset();
        CodeListFixture::TearDown();
    }

    void addOrder(qint32 number, const QStringList &tattoos)
    {
        ASSERT_TRUE(datatest::insertRow<PEDNS>(*session, [&](PEDNS &h) {
            h.BROJ = number;
            h.SH_VLASNIKA = u"A"_s;
        }));
        for (const QString &t : tattoos)
            ASSERT_TRUE(datatest::insertRow<PEDSS>(*session, [&](PEDSS &l) {
                l.BROJ = number;
                l.TETOVIR = t;
            }));
    }

    // The drawn characters, in turn.
    void drawing(QStringList texts)
    {
        transferCodeSource() = [texts](int length) mutable {
            const QString t = texts.isEmpty() ? QString(length, u'Q') : texts.takeFirst();
            return t.leftJustified(length, u'Q', true);
        };
    }

    static QStringList rowsOf(data::Session &s, const QString &sql)
    {
        data::Statement st(s, sql);
        QStringList out;
        if (const data::Result r = st.exec(); !r)
            return {u"failed: "_s + r.text()};
        while (st.next()) {
            QStringList values;
            for (int i = 0; i < st.columnCount(); ++i)
                values << st.value(i).toString().trimmed();
            out << values.join(u'|');
        }
        return out;
    }

    QStringList received() const
    {
        QStringList all;
        for (const char *sql : {"SELECT SH_VLASNIKA, SH_ODG, TETOVIR, ID, HB, RAZLOG, MB FROM {SVINJE} ORDER BY ID",
                                "SELECT SH_VLAM, SH_VLAO, TETOVIRM, TETOVIRO, KNJIGA, VANREGISTRA, IDM, IDO FROM {SPRAS} ORDER BY DATUM",
                                "SELECT SH_V, SH_O, TETOVIR_K, TETOVIR_O, KNJIGA, VANREGISTRA FROM {PRIPUST} ORDER BY DATUM"})
            all << rowsOf(*other, QString::fromLatin1(sql));
        return all;
    }

    // Taken over at `s`: this organisation's number is kOwnNumber, the other's 0799.
    PigReceiptResult receiveAt(data::Session &s, const QString &code, const QString &owner)
    {
        return receivePigs(s, PigReceipt{code, owner, &s == session.get() ? kOwnNumber : u"0799"_s, false});
    }

    TransferCodeSource keptSource;
    std::unique_ptr<data::Session> other;
};

TEST_P(SvinjeTransfers, ACodeIsFifteenCharactersAndTwoOrdersNeverShareOne)
{
    const QRegularExpression form(u"^1234567890-[A-Z0-9]{4}$"_s);
    EXPECT_TRUE(form.match(drawTransferCode(u"1234567890  "_s)).hasMatch()) << drawTransferCode(u"1234567890"_s).toStdString();
    EXPECT_EQ(drawTransferCode(u"12345678901234"_s).size(), 15);
    EXPECT_TRUE(QRegularExpression(u"^0712-[A-Z0-9]{10}$"_s).match(drawTransferCode(kOwnNumber)).hasMatch());

    addOrder(13, {u"13"_s});
    drawing({u"ZZZZ"_s, u"ZZZZ"_s, u"YYYY"_s});
    const PigSendResult first = sendOrderPigs(*session, 12, u"1234567890"_s, kToday);
    ASSERT_TRUE(first.result) << first.result.text().toStdString();
    EXPECT_EQ(first.code, u"1234567890-ZZZZ"_s);
    // The second order draws again past the code the first one holds.
    const PigSendResult second = sendOrderPigs(*session, 13, u"1234567890"_s, kToday);
    EXPECT_EQ(second.code, u"1234567890-YYYY"_s);
    // Sent again, an order keeps its code and replaces its rows.
    drawing({u"XXXX"_s});
    const PigSendResult again = sendOrderPigs(*session, 12, u"1234567890"_s, kToday + 1);
    EXPECT_EQ(again.code, u"1234567890-ZZZZ"_s);
    EXPECT_EQ(rows(u"SELECT BROJ, KOD, DATUM_KODA FROM {PEDNS} ORDER BY BROJ"_s),
              (QStringList{u"12|1234567890-ZZZZ|%1"_s.arg(kToday + 1), u"13|1234567890-YYYY|%1"_s.arg(kToday)}));
    EXPECT_EQ(rows(u"SELECT KOD, COUNT(*) FROM {XXSVINJE} GROUP BY KOD ORDER BY KOD"_s),
              (QStringList{u"1234567890-YYYY|1"_s, u"1234567890-ZZZZ|2"_s}));
}

TEST_P(SvinjeTransfers, TheOrdersPigsGoOverWithTheirLittersAndMatingsOnce)
{
    drawing({u"AB12"_s});
    const PigSendResult sent = sendOrderPigs(*session, 12, kOwnNumber, kToday);
    ASSERT_TRUE(sent.result) << sent.result.text().toStdString();
    EXPECT_EQ(sent.code, u"0712-AB12QQQQQQ"_s);
    // The tattoo the owner lacks is passed over; the boar's litters as sire and his matings stay home.
    EXPECT_EQ(sent.rows, (QList<int>{2, 2, 1}));
    // The extract's exclusion is the sender's: the pigs go without it.
    EXPECT_EQ(rows(u"SELECT ID, RAZLOG, DATUMKODA, IZBACI_IZVOD FROM {XXSVINJE} ORDER BY ID"_s),
              (QStringList{u"RS10|Razlog koji je duži|%1|0"_s.arg(kToday), u"RS12|Razlog koji je duži|%1|0"_s.arg(kToday)}));

    const PigReceiptResult in = receiveAt(*other, sent.code, u"N"_s);
    ASSERT_TRUE(in.result) << in.result.text().toStdString();
    EXPECT_FALSE(in.holdingTransfer);
    EXPECT_EQ(in.underCode, 2);
    EXPECT_EQ(in.taken, 2);
    // The litters keep the dam's and the sire's identifiers: they name the
    // parents in every organisation, where the tattoos name them only under
    // an owner.
    const QStringList expected{u"N|N|10|RS10|H10|Razlog koji je duži|"_s, u"N|N|12|RS12|H12|Razlog koji je duži|"_s,
                               u"N|N|10|12|XX|1|RS10|RS12"_s, u"N|N|10|12|XX|1|RS10|RS12"_s, u"N|N|10|12|XX|1"_s};
    EXPECT_EQ(received(), expected);
    const QStringList numbers = rowsOf(*other, u"SELECT RECNO FROM {SPRAS} ORDER BY RECNO"_s);
    ASSERT_EQ(numbers.size(), 2);
    EXPECT_NE(numbers.at(0), numbers.at(1));
    EXPECT_FALSE(numbers.contains(u"R0"_s));

    // The same code again: each pig is there already and nothing is added.
    const PigReceiptResult twice = receiveAt(*other, sent.code, u"N"_s);
    ASSERT_TRUE(twice.result);
    EXPECT_EQ(twice.taken, 0);
    EXPECT_EQ(twice.refused.size(), 2);
    EXPECT_TRUE(twice.refused.first().startsWith(u"GRESKA:(RS10)"_s)) << twice.refused.first().toStdString();
    EXPECT_EQ(received(), expected);
    // The sender's register is as it was.
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA, COUNT(*) FROM {SVINJE} GROUP BY SH_VLASNIKA"_s), QStringList{u"A|3"_s});
}

TEST_P(SvinjeTransfers, AnOwnCodeMovesThePigsInPlaceAndAnUnknownOneNothing)
{
    drawing({u"CD34"_s});
    const PigSendResult sent = sendOrderPigs(*session, 12, kOwnNumber, kToday);
    ASSERT_TRUE(sent.result);
    const PigReceiptResult moved = receiveAt(*session, sent.code, u"B"_s);
    ASSERT_TRUE(moved.result) << moved.result.text().toStdString();
    EXPECT_TRUE(moved.holdingTransfer);
    EXPECT_EQ(moved.taken, 2);
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA, TETOVIR FROM {SVINJE} ORDER BY TETOVIR"_s),
              (QStringList{u"B|10"_s, u"B|12"_s, u"A|13"_s}));
    EXPECT_EQ(rows(u"SELECT SH_VLAM, TETOVIRM FROM {SPRAS}"_s), (QStringList{u"B|10"_s, u"B|10"_s}));
    EXPECT_EQ(rows(u"SELECT SH_V, TETOVIR_K, SH_O FROM {PRIPUST} ORDER BY DATUM"_s),
              (QStringList{u"B|10|B"_s, u"A|13|B"_s}));
    EXPECT_EQ(count("SVINJE"), 3);

    const PigReceiptResult unknown = receiveAt(*other, u"0799-NEMA"_s, u"N"_s);
    ASSERT_TRUE(unknown.result);
    EXPECT_EQ(unknown.underCode, 0);
    EXPECT_EQ(rowsOf(*other, u"SELECT COUNT(*) FROM {SVINJE}"_s), QStringList{u"0"_s});
}

// Moved in place, a pig is bred by its new owner, as an imported one is; the
// litters and matings the moved boar sired follow him, by his breeder.
TEST_P(SvinjeTransfers, AMoveInPlaceMakesTheNewOwnerTheBreederWhomTheSiredRowsFollow)
{
    drawing({u"CD34"_s});
    const PigSendResult sent = sendOrderPigs(*session, 12, kOwnNumber, kToday);
    ASSERT_TRUE(sent.result);
    ASSERT_TRUE(receiveAt(*session, sent.code, u"B"_s).result);
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA, SH_ODG, TETOVIR FROM {SVINJE} ORDER BY TETOVIR"_s),
              (QStringList{u"B|B|10"_s, u"B|B|12"_s, u"A|A|13"_s}));
    EXPECT_EQ(rows(u"SELECT SH_VLAO, TETOVIRO FROM {SPRAS} UNION ALL SELECT SH_O, TETOVIR_O FROM {PRIPUST}"_s),
              QStringList(4, u"B|12"_s));
}

// A pig whose tattoo the new owner has bred already (another owner keeps
// it) stays where it is; the others move.
TEST_P(SvinjeTransfers, AMoveInPlacePassesOverAPigWhoseTattooTheNewOwnerBred)
{
    drawing({u"OP34"_s});
    ASSERT_TRUE(datatest::insertRow<SVINJE>(*session, [](SVINJE &s) {
        s.SH_VLASNIKA = u"C"_s;
        s.SH_ODG = u"B"_s;
        s.TETOVIR = u"10"_s;
        s.ID = u"RS9010"_s;
    }));
    const PigSendResult sent = sendOrderPigs(*session, 12, kOwnNumber, kToday);
    ASSERT_TRUE(sent.result);
    const PigReceiptResult moved = receiveAt(*session, sent.code, u"B"_s);
    ASSERT_TRUE(moved.result) << moved.result.text().toStdString();
    EXPECT_EQ(moved.taken, 1);
    EXPECT_EQ(rows(u"SELECT ID, SH_VLASNIKA, SH_ODG FROM {SVINJE} ORDER BY ID"_s),
              (QStringList{u"RS10|A|A"_s, u"RS12|B|B"_s, u"RS13|A|A"_s, u"RS9010|C|B"_s}));
    EXPECT_EQ(rows(u"SELECT SH_VLAM, TETOVIRM FROM {SPRAS}"_s), (QStringList{u"A|10"_s, u"A|10"_s}));
}

TEST_P(SvinjeTransfers, TheWindowAsksAndAHashClearsTheOwnerFirst)
{
    // "IZVOZ" of the orders' list sends the order in the buffer and tells its code.
    state->setSetting(QString::fromLatin1(svinje::settings::kRegistrationNumber), kOwnNumber);
    drawing({u"EF56"_s});
    windows->record<PEDNS>().BROJ = 12;
    // "PRENOS U TOKU ..." counts the order's items and the pigs sent of them.
    uitest::ProgressWindows progress;
    EXPECT_EQ(callWindow(u"PosaljiSvinjeDrugojOOO"_s, ui::RequestCode::None), ui::ResponseCode::Completed);
    EXPECT_EQ(shown(), QStringList{u": Kod za preuzimanje je: 0712-EF56QQQQQQ Posaljite ga drugoj OOO."_s});
    EXPECT_EQ(uitest::ProgressWindows::lines(progress.closed),
              QStringList{u"PRENOS U TOKU ...|Stavki naloga: 3, poslato grla: 2"_s});
    progress.closed.clear();
    EXPECT_EQ(windows->record<PEDNS>().KOD, u"0712-EF56QQQQQQ"_s);
    ASSERT_TRUE(datatest::insertRow<SVINJE>(*windows, [](SVINJE &s) {
        s.SH_VLASNIKA = s.SH_ODG = u"A"_s;
        s.TETOVIR = u"77"_s;
        s.ID = u"RS77"_s;
    }));
    // The windows' session is this organisation's: "#" imports all the same, asking twice.
    QString code = windows->record<PEDNS>().KOD;
    code.replace(u'-', u'#');
    answerMessages(1);
    callWindow(u"UvozSvinjaOOO"_s, ui::RequestCode::None, [&](ui::WindowController &c) {
        QWidget *w = c.widget();
        w->findChild<QLineEdit *>(u"NOVIVLASNIK"_s)->setText(u"A"_s);
        w->findChild<QLineEdit *>(u"GLOKOD"_s)->setText(QString());
        w->findChild<QPushButton *>(u"ok"_s)->click();
        EXPECT_EQ(shown(), QStringList{u": Kod je obavezan!"_s});
        w->findChild<QLineEdit *>(u"GLOKOD"_s)->setText(code);
        w->findChild<QPushButton *>(u"ok"_s)->click();
    });
    const QStringList said = shown();
    ASSERT_GE(said.size(), 4);
    EXPECT_EQ(said.at(1), u"UVOZ SVINJE: Uvoz grla iz druge OOO. KOD za uvoz:"_s + code);
    EXPECT_EQ(said.at(2), u"SINHORNIZACIJA: Obrisi prethodno stanje?"_s);
    EXPECT_EQ(said.last(), u": Ukupno je uvezeno      2 grla."_s);
    // It counted the pigs processed, those of the code and those imported.
    EXPECT_EQ(uitest::ProgressWindows::lines(progress.closed),
              QStringList{u"PRENOS U TOKU ...|Obrađeno grla: 2, za kod: 2, uvezeno grla: 2"_s});
    // Everything A had is gone, the pig "77" too; the code's pigs came back in.
    EXPECT_EQ(rows(u"SELECT TETOVIR, ID FROM {SVINJE} ORDER BY ID"_s), (QStringList{u"10|RS10"_s, u"12|RS12"_s}));
    EXPECT_EQ(rows(u"SELECT KNJIGA, COUNT(*) FROM {SPRAS} GROUP BY KNJIGA"_s), QStringList{u"XX|2"_s});
    EXPECT_EQ(rows(u"SELECT KNJIGA, COUNT(*) FROM {PRIPUST} GROUP BY KNJIGA"_s), QStringList{u"XX|1"_s});
}

// A pig of the code whose tattoo the new owner has bred already (another
// owner keeps it) is passed over with its litters and matings; the others
// come in.
TEST_P(SvinjeTransfers, APigWhoseTattooTheNewOwnerBredIsPassedOver)
{
    drawing({u"MN12"_s});
    const PigSendResult sent = sendOrderPigs(*session, 12, kOwnNumber, kToday);
    ASSERT_TRUE(sent.result) << sent.result.text().toStdString();
    ASSERT_TRUE(datatest::insertRow<SVINJE>(*other, [](SVINJE &s) {
        s.SH_VLASNIKA = u"M"_s;
        s.SH_ODG = u"N"_s;
        s.TETOVIR = u"10"_s;
        s.ID = u"RS9010"_s;
    }));
    const PigReceiptResult in = receiveAt(*other, sent.code, u"N"_s);
    ASSERT_TRUE(in.result) << in.result.text().toStdString();
    EXPECT_EQ(in.taken, 1);
    ASSERT_EQ(in.refused.size(), 1);
    EXPECT_TRUE(in.refused.first().startsWith(u"GRESKA:(RS10)"_s)) << in.refused.first().toStdString();
    EXPECT_EQ(rowsOf(*other, u"SELECT SH_VLASNIKA, TETOVIR, ID FROM {SVINJE} ORDER BY ID"_s),
              (QStringList{u"N|12|RS12"_s, u"M|10|RS9010"_s}));
    EXPECT_EQ(rowsOf(*other, u"SELECT COUNT(*) FROM {SPRAS} UNION ALL SELECT COUNT(*) FROM {PRIPUST}"_s),
              (QStringList{u"0"_s, u"0"_s}));
}

// "Obrisi prethodno stanje?" answered "Da" clears the receiving holding's own
// pigs, litters and matings; holding M's litter and mating by N's boar stay.
TEST_P(SvinjeTransfers, ClearingFirstLeavesOtherHoldingsLittersAndMatings)
{
    drawing({u"KL90"_s});
    const PigSendResult sent = sendOrderPigs(*session, 12, kOwnNumber, kToday);
    ASSERT_TRUE(sent.result) << sent.result.text().toStdString();
    ASSERT_TRUE(datatest::insertRow<SVINJE>(*other, [](SVINJE &s) {
        s.SH_VLASNIKA = s.SH_ODG = u"N"_s;
        s.TETOVIR = u"50"_s;
        s.ID = u"RS50"_s;
    }));
    const struct
    {
        const char *dam, *sire, *day;
    } litters[] = {{"N", "N", "1"}, {"M", "N", "2"}, {"M", "M", "3"}};
    for (const auto &l : litters) {
        ASSERT_TRUE(datatest::insertRow<SPRAS>(*other, [&](SPRAS &r) {
            r.SH_VLAM = QString::fromLatin1(l.dam);
            r.SH_VLAO = QString::fromLatin1(l.sire);
            r.TETOVIRM = u"60"_s;
            r.TETOVIRO = u"50"_s;
            r.DATUM = core::dayNumber(2025, 2, QString::fromLatin1(l.day).toInt());
            r.RECNO = u"L"_s + QString::fromLatin1(l.day);
        }));
        ASSERT_TRUE(datatest::insertRow<PRIPUST>(*other, [&](PRIPUST &r) {
            r.SH_V = QString::fromLatin1(l.dam);
            r.SH_O = QString::fromLatin1(l.sire);
            r.TETOVIR_K = u"60"_s;
            r.TETOVIR_O = u"50"_s;
            r.DATUM = core::dayNumber(2025, 3, QString::fromLatin1(l.day).toInt());
        }));
    }
    const PigReceiptResult in = receivePigs(*other, PigReceipt{sent.code, u"N"_s, u"0799"_s, true});
    ASSERT_TRUE(in.result) << in.result.text().toStdString();
    EXPECT_EQ(in.taken, 2);
    EXPECT_EQ(rowsOf(*other, u"SELECT ID FROM {SVINJE} ORDER BY ID"_s), (QStringList{u"RS10"_s, u"RS12"_s}));
    EXPECT_EQ(rowsOf(*other, u"SELECT SH_VLAM, SH_VLAO, RECNO FROM {SPRAS} WHERE COALESCE(KNJIGA, '') <> 'XX' ORDER BY DATUM"_s),
              (QStringList{u"M|N|L2"_s, u"M|M|L3"_s}));
    EXPECT_EQ(rowsOf(*other, u"SELECT SH_V, SH_O FROM {PRIPUST} WHERE COALESCE(KNJIGA, '') <> 'XX' ORDER BY DATUM"_s),
              (QStringList{u"M|N"_s, u"M|M"_s}));
}

TEST_P(SvinjeTransfers, AFailureOnEitherSideLeavesBothAsTheyWere)
{
    // Receiving: the buyer has a mating on the sow's day, so her mating cannot come in.
    drawing({u"GH78"_s});
    const PigSendResult sent = sendOrderPigs(*session, 12, kOwnNumber, kToday);
    ASSERT_TRUE(sent.result);
    ASSERT_TRUE(datatest::insertRow<PRIPUST>(*other, [](PRIPUST &r) {
        r.SH_V = r.SH_O = u"N"_s;
        r.TETOVIR_K = u"10"_s;
        r.DATUM = core::dayNumber(2025, 6, 1);
    }));
    const PigReceiptResult in = receiveAt(*other, sent.code, u"N"_s);
    EXPECT_FALSE(in.result);
    EXPECT_EQ(in.taken, 0);
    EXPECT_EQ(rowsOf(*other, u"SELECT COUNT(*) FROM {SVINJE}"_s), QStringList{u"0"_s});
    EXPECT_EQ(rowsOf(*other, u"SELECT COUNT(*) FROM {SPRAS}"_s), QStringList{u"0"_s});

    // Sending: two litters of one day, which the central table keeps once, fail the litters' copy
    // after the pigs'; the central rows and the order's code stay as they were.
    addOrder(14, {u"13"_s});
    for (const char *recno : {"S1", "S2"})
        ASSERT_TRUE(datatest::insertRow<SPRAS>(*session, [&](SPRAS &l) {
            l.SH_VLAM = u"A"_s;
            l.TETOVIRM = u"13"_s;
            l.DATUM = core::dayNumber(2025, 7, 7);
            l.RECNO = QString::fromLatin1(recno);
        }));
    drawing({u"IJ90"_s});
    const PigSendResult failed = sendOrderPigs(*session, 14, kOwnNumber, kToday);
    EXPECT_FALSE(failed.result);
    EXPECT_EQ(rows(u"SELECT KOD FROM {PEDNS} WHERE BROJ = 14"_s), QStringList{QString()});
    EXPECT_EQ(rows(u"SELECT KOD, COUNT(*) FROM {XXSVINJE} GROUP BY KOD"_s), QStringList{u"0712-GH78QQQQQQ|2"_s});
}

// A transfer the database refuses is told in Serbian, what was not done and
// what to do, then the engine's words, on either side; nothing of it stays.
TEST_P(SvinjeTransfers, ARefusedTransferIsToldWhatWasNotDoneThenTheEnginesWords)
{
    state->setSetting(QString::fromLatin1(svinje::settings::kRegistrationNumber), kOwnNumber);
    drawing({u"KL12"_s});
    windows->record<PEDNS>().BROJ = 12;
    refuseStatements(u"XXSVINJE"_s, u"INSERT"_s, QString(), u"odbijeno"_s);
    EXPECT_EQ(callWindow(u"PosaljiSvinjeDrugojOOO"_s, ui::RequestCode::None), ui::ResponseCode::Cancelled);
    allowStatements(u"XXSVINJE"_s);
    QStringList said = shown();
    ASSERT_EQ(said.size(), 1) << said.join(u'\n').toStdString();
    EXPECT_TRUE(said[0].startsWith(u": Grla naloga 12 nisu poslata: ništa nije upisano ni u centralnu bazu ni u nalog. "
                                   "Pokušajte ponovo; ako se greška ponovi, javite je administratoru baze.\n"
                                   "Transaction Error - "_s))
        << said[0].toStdString();
    EXPECT_TRUE(said[0].contains(u"odbijeno"_s)) << said[0].toStdString();
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {XXSVINJE}"_s), QStringList{u"0"_s});
    EXPECT_EQ(rows(u"SELECT KOD FROM {PEDNS} WHERE BROJ = 12"_s), QStringList{QString()});

    // The same order sent, then taken by another organisation's number: an import whose pigs the database refuses.
    ASSERT_EQ(callWindow(u"PosaljiSvinjeDrugojOOO"_s, ui::RequestCode::None), ui::ResponseCode::Completed);
    const QString code = windows->record<PEDNS>().KOD;
    state->setSetting(QString::fromLatin1(svinje::settings::kRegistrationNumber), u"0799"_s);
    exec(u"DELETE FROM {SVINJE}"_s);
    refuseStatements(u"SVINJE"_s, u"INSERT"_s, QString(), u"odbijeno"_s);
    pigMoveEntries().transferCode = code;
    pigMoveEntries().newOwner = u"B"_s;
    answerMessages(1);
    const qsizetype before = shown().size();
    EXPECT_EQ(callWindow(u"PreuzmiSvinjePoKodu"_s, ui::RequestCode::None), ui::ResponseCode::Cancelled);
    said = shown().mid(before);
    ASSERT_EQ(said.size(), 2) << said.join(u'\n').toStdString();
    EXPECT_EQ(said[0], u"UVOZ SVINJE: Uvoz grla iz druge OOO. KOD za uvoz:"_s + code);
    EXPECT_TRUE(said[1].startsWith(u": Grla nisu uvezena: ništa nije upisano. Pokušajte ponovo; ako se greška ponovi, "
                                   "javite je administratoru baze.\nTransaction Error - "_s))
        << said[1].toStdString();
    EXPECT_TRUE(said[1].contains(u"odbijeno"_s)) << said[1].toStdString();
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {SPRAS} WHERE KNJIGA = 'XX'"_s), QStringList{u"0"_s});
}

INSTANTIATE_TEST_SUITE_P(Engines, SvinjeTransfers, HB_ENGINES);

} // namespace svinje_transfers_test
