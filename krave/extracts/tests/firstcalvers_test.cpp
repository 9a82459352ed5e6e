// The extract for first-calvers: the cows with a first calving in the period
// (both ends included, once however many such rows), neither culled nor left
// out; their lines with the central number of the sire, a "K" sire by its name
// alone, the last calving's parity; the e-extract rows equal to the lines,
// with the supplement mark 9 and no holding; the PDF's document named.

#include "kravetestsupport.h"

#include "families/cattle/tests/extracts/printedtext.h"
#include "krave/herdbook/kraveextractprofile.h"
#include "platform/core/tests/qtprint.h"

#include "common/extracts/extractrows.h"
#include "reportgolden.h"
#include "krave/extracts/kraveorderwindows.h"
#include "krave_dict/tables/AINC.h"
#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/core/daynumber.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/report/reportcontroller.h"

using namespace Qt::StringLiterals;
namespace ex = common::extracts;

namespace {

const qint32 kFirstCalversFrom = core::dayNumber(2025, 1, 1);
const qint32 kFirstCalversTo = core::dayNumber(2025, 3, 31);

class FirstCalversExtractTest : public kravetest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        datatest::insertRow<krave::BIKOVI>(*session, [](krave::BIKOVI &b) {
            b.HB = u"B1"_s;
            b.HB_GOO = u"GOO-1"_s;
            b.IME_BIKA = u"Bor"_s;
        });
        datatest::insertRow<krave::BIKOVI>(*session, [](krave::BIKOVI &b) {
            b.HB = u"K7"_s;
            b.IME_BIKA = u"Kosovac"_s;
        });
        kravetest::Herd herd(*session);
        const auto cow = [](const QString &sire, const std::function<void(krave::GRLA &)> &more = {}) {
            return [=](krave::GRLA &g) {
                g.HB = u"1"_s + sire;
                g.OTAC = sire;
                g.RASA = u"HF"_s;
                if (more)
                    more(g);
            };
        };
        herd.office(1, u"ROO"_s, [](krave::Sluzbe &o) { o.MATBROJ = u"1700"_s; })
            .place(u"P1"_s, u"Bogatić"_s, [](krave::MESTA &m) { m.SH_SLUZBE = 1; })
            .owner(u"0001"_s, u"Petrović Marko"_s, u"P1"_s, [](krave::VLASNICI &v) { v.ADRESA = u"Glavna 1"_s; })
            .owner(u"0002"_s, u"Jović Ana"_s, u"P1"_s)
            .animal(u"F1"_s, u"0001"_s, cow(u"B1"_s, [](krave::GRLA &g) {
                g.CS4 = u"0001"_s;
                g.HID = u"RS123"_s;
                g.DATUM_T = kFirstCalversFrom + 20;
                g.RBNASMOTRI = 5;
                g.DEOGME = u"A"_s;
            }))
            // The animal's own last calving, behind its calvings: printed as the animal keeps it.
            .animal(u"F2"_s, u"0002"_s, cow(u"K7"_s, [](krave::GRLA &g) { g.DATUM_T = kFirstCalversTo; }))
            .animal(u"F3"_s, u"0001"_s, cow(u"B1"_s, [](krave::GRLA &g) { g.STATUS = u"I"_s; }))
            .animal(u"F4"_s, u"0001"_s, cow(u"B1"_s, [](krave::GRLA &g) { g.FLAG2 = 1; }))
            .animal(u"F5"_s, u"0001"_s, cow(u"B1"_s))
            .calving(u"F1"_s, kFirstCalversFrom, 1)
            .calving(u"F1"_s, kFirstCalversFrom + 20, 1)       // a second row of parity 1: still once
            .calving(u"F2"_s, kFirstCalversTo, 1)
            .calving(u"F2"_s, kFirstCalversTo + 30, 2)         // a later calving: its parity is sent
            .calving(u"F3"_s, kFirstCalversFrom + 5, 1)
            .calving(u"F4"_s, kFirstCalversFrom + 5, 1)
            .calving(u"F5"_s, kFirstCalversTo + 1, 1)          // the day after the period
            .insemination(u"F1"_s, kFirstCalversFrom - 30);    // before the last calving: none
    }
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Engines, FirstCalversExtractTest, KRAVE_ENGINES);

TEST_P(FirstCalversExtractTest, TheFirstCalversOfThePeriodArePrintedAndSentAlike)
{
    ASSERT_TRUE(krave::extracts::fillFirstCalvers(*session, kFirstCalversFrom, kFirstCalversTo));
    EXPECT_EQ(rows(u"SELECT REC_ID, R_SHORT FROM {AINC} ORDER BY REC_ID"_s), (QStringList{u"F1|1"_s, u"F2|1"_s}));
    QString error;
    const QList<ex::ExtractLine> lines = krave::extracts::firstCalverLines(*session, std::nullopt, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].sire, u"GOO-1,Bor"_s);
    EXPECT_EQ(lines[0].sireNumber, u"GOO-1"_s);
    EXPECT_EQ(lines[0].lastInsemination, 0);
    EXPECT_EQ(lines[1].sire, u"Kosovac"_s);      // a "K" sire: the name alone, no number
    EXPECT_TRUE(lines[1].sireNumber.isEmpty());
    EXPECT_EQ(lines[1].parity, 2);
    EXPECT_EQ(lines[1].lastCalving, kFirstCalversTo + 30);   // sent: the last calving row's
    EXPECT_EQ(lines[1].keptCalving, kFirstCalversTo);        // printed: the animal's own
    EXPECT_EQ(krave::extracts::firstCalverLines(*session, QSet<QString>{u"F2"_s}, &error).size(), 1);

    const ex::ExtractSendOutcome sent =
        ex::sendExtract(*session, krave::herdbook::extractProfile(), lines, {u"1234"_s, u"PSS Mačva"_s, 2025}, kFirstCalversTo,
                        QDateTime(QDate(2025, 4, 1), QTime(8, 0)), krave::extracts::firstCalverSendOptions());
    ASSERT_TRUE(sent.sent) << sent.error.toStdString();
    // The parity of the last calving; no central key of the sire, no short number, holding or address.
    EXPECT_EQ(rows(u"SELECT ID, DOPUNA, OTAC_HB, OTAC_IME, PARITET, KLJUC_BIKA, ID4, HID, ADRESA, OZNAKA "
                   "FROM {EIIZVODKRAVE} ORDER BY REDBR"_s),
              (QStringList{u"F1|9|GOO-1|Bor|1|0||||2025-04-01-080000"_s, u"F2|9||Kosovac|2|0||||2025-04-01-080000"_s}));
    // The animal's numbers, the office and the owner, as the lines hold them.
    EXPECT_EQ(rows(u"SELECT ID, IDROO, HB, DEO, REDBR_SMOTRA, VLASNIK, MESTO, RASA FROM {EIIZVODKRAVE} ORDER BY REDBR"_s),
              (QStringList{u"F1|1700|HB-1B1|A|5|Petrović Marko|Bogatić|HF"_s, u"F2|1700|HB-1K7||0|Jović Ana|Bogatić|HF"_s}));

    // One extract per owner, each with its letterhead and its signatures; the "K" sire by its
    // name. Both reports print the same pages under their own names.
    for (const char *name : {"IspisIzvodaPrvotelki", "IspisIzvodaPrvoOOO"}) {
        SCOPED_TRACE(name);
        krave::extracts::OrderPrint print(lines, sent.mark, kFirstCalversTo, krave::extracts::firstCalversLayout(QString::fromLatin1(name)));
        // A PDF of either names the extract's document.
        const std::optional<report::PdfDocumentInfo> info = print.controller->documentInfo();
        ASSERT_TRUE(info);
        EXPECT_EQ(QStringList({info->subject, info->producer, info->creator, info->title, info->author, info->keywords}),
                  QStringList({u"Ispis1Izvoda2"_s, u"Ispis1Izvoda2"_s, u"Grla"_s, QString(), QString(), QString()}));
        QString text;
        ASSERT_NO_FATAL_FAILURE(cattletest::printText(*print.controller, &text));
        report::testing::expectMatchesGolden(text, QStringLiteral(HERDBOOK_TEST_DATA "/") + QString::fromLatin1(name)
                                                       + u".txt"_s);
    }
}

TEST_P(FirstCalversExtractTest, AnEmptyPeriodListsNobody)
{
    ASSERT_TRUE(krave::extracts::fillFirstCalvers(*session, kFirstCalversTo + 100, kFirstCalversTo + 200));
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {AINC}"_s), QStringList{u"0"_s});
}
