// The work lists over a small herd on each engine: what each variant prints
// for a cow in milk and one with a closed lactation, the owner's balance and
// note, the per-place list's sheets, the bar codes as drawn, and the owners'
// list's choice among the variants.

#include "milkrecordingfixture.h"

#include "krave/milkrecording/kravemilkrecordingprofile.h"
#include "krave/milkrecording/milkrecordingprocedures.h"

#include "krave/frame/kraveprofile.h"
#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/FPromene.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Osemen.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/RNAP.h"
#include "krave_dict/tables/VLANAPOM.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/core/daynumber.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/report/painterrenderer.h"
#include "platform/report/page.h"
#include "platform/report/pagecheck.h"
#include "platform/report/textrenderer.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/barcodeencoders.h"
#include "reportgolden.h"

#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace krave;

namespace {

const qint32 kWorklistCalving = core::dayNumber(2024, 3, 1);

class WorkListsTest : public milkrecordingtest::Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        state->setLockDate(QString::fromLatin1(settings::kFinanceDate), core::dayNumber(2024, 1, 1));
        herd.place(u"00001"_s, u"Čačak"_s);
        herd.owner(u"0001"_s, u"Ana Anić"_s, u"00001"_s, [](VLASNICI &v) {
            v.ADRESA = u"Glavna 1"_s;
            v.TELEFON1 = u"032111"_s;
            v.POSLEDNJAMUZA = u"Jutro"_s;
            v.IDPO_G = 42;
            v.SHKVIRN = 123;
        });
        cow(u"RS1234567890"_s, u"7890"_s, u"Milka"_s, 2, 1);
        cow(u"RS0000000002"_s, u"0002"_s, u"Zatvorena"_s, 1, 1);
        cow(u"RS0000000003"_s, u"0003"_s, u"Junica"_s, 0, 0, [](GRLA &g) { g.JUNICA = 1; });
        cow(u"RS0000000004"_s, u"0004"_s, u"Izlučena"_s, 1, 0, [](GRLA &g) { g.STATUS = u"I"_s; });
        cow(u"RS0000000005"_s, u"0005"_s, u"Neaktivna"_s, 1, 0, [](GRLA &g) { g.NEAKTIVAN = 1; });
        // The cow in milk: two calvings, test days of both lactations, a
        // pregnancy check that failed after the insemination that counts.
        herd.calving(u"RS1234567890"_s, kWorklistCalving - 400, 1, [](Promene &p) { p.POL = u"M"_s; });
        herd.calving(u"RS1234567890"_s, kWorklistCalving, 2, [](Promene &p) {
            p.POL = u"Ž"_s;
            p.TBRT = u"00012"_s;
            p.ID_TELETA = u"RS0000000012"_s;
            p.DAT_OS = kWorklistCalving - 280;
            p.BIK_OS = u"HB2"_s;
            p.TOK = u"1"_s;
            p.STATUS_T = u"Ž"_s;
            p.OZNAKA = u"P"_s;
            p.IME_GRLA = u"Mala"_s;
        });
        control(u"RS1234567890"_s, kWorklistCalving - 100, 1, u"Jutro"_s, 9, 8);
        control(u"RS1234567890"_s, kWorklistCalving + 20, 2, u"Jutro"_s, 15.5, 14);
        control(u"RS1234567890"_s, kWorklistCalving + 50, 2, u"Veče"_s, 13, 12.5);
        herd.insemination(u"RS1234567890"_s, kWorklistCalving + 60, [](Osemen &o) {
            o.BIK_OS = u"HB3"_s;
            o.BRPOTVRDE = u"C77"_s;
        });
        herd.insemination(u"RS1234567890"_s, kWorklistCalving + 80, [](Osemen &o) {
            o.BIK_OS = u"HB4"_s;
            o.NALAZ = u"-"_s;
        });
        herd.calving(u"RS0000000002"_s, kWorklistCalving - 300, 1, [](Promene &p) { p.POL = u"M"_s; });
        datatest::insertRow<BIKOVI>(*session, [](BIKOVI &b) {
            b.HB = u"HB3"_s;
            b.IME_BIKA = u"Bik Tri"_s;
            b.RASA = u"SIM"_s;
            b.GR1 = u"SIMENTAL"_s;
        });
        datatest::insertRow<BIKOVI>(*session, [](BIKOVI &b) {
            b.HB = u"HB2"_s;
            b.IME_BIKA = u"Bik Dva"_s;
        });
        datatest::insertRow<RNAP>(*session, [](RNAP &r) {
            r.IDG = u"RS1234567890"_s;
            r.NAPOMENA = u"mirna"_s;
        });
        // The balance counts from the finance date: 100 - 30.50.
        journal(core::dayNumber(2023, 12, 1), 500, 0, u"1"_s);
        journal(core::dayNumber(2024, 2, 1), 100, 0, u"2"_s);
        journal(core::dayNumber(2024, 3, 1), 0, 30.5, u"3"_s);
        note(core::dayNumber(2024, 1, 5), u"Stara napomena"_s);
        note(core::dayNumber(2024, 4, 5), u"Poslednja napomena"_s);
    }

    void cow(const QString &id, const QString &cs4, const QString &name, int lactation, int closed,
             const kravetest::Herd::More<GRLA> &more = {})
    {
        herd.animal(id, u"0001"_s, [&](GRLA &g) {
            g.CS4 = cs4;
            g.IME_GRLA = name;
            g.SH_MESTA = u"00001"_s;
            g.STATUS = u"Ž"_s;
            g.RASA = u"HF"_s;
            g.RBR = qint16(lactation);
            g.ZADNJALAKT = qint16(closed);
            g.DATUM_T = lactation == 2 ? kWorklistCalving : kWorklistCalving - 300;
            g.DATUM = core::dayNumber(2019, 5, 5);
            if (more)
                more(g);
        });
    }
    void control(const QString &id, qint32 day, int lactation, const QString &milking, double morning, double evening)
    {
        herd.event(id, [&](Promene &p) {
            p.DATUM_L = day;
            p.RBR = qint16(lactation);
            p.JV = milking;
            p.JUTRO = morning;
            p.VECE = evening;
        });
    }
    void journal(qint32 day, double debit, double credit, const QString &recno)
    {
        datatest::insertRow<FPromene>(*session, [&](FPromene &f) {
            f.NALOG = u"0001-K"_s;
            f.SH_VLASNIKA = u"0001"_s;
            f.DATUM = day;
            f.DUGUJE = debit;
            f.POTRAZUJE = credit;
            f.RECNO = recno;
        });
    }
    void note(qint32 day, const QString &text)
    {
        datatest::insertRow<VLANAPOM>(*session, [&](VLANAPOM &n) {
            n.SH_VLASNIKA = u"0001"_s;
            n.DATUM = day;
            n.NAPOMENA = text;
        });
    }

    cattle::WorkListRequest request(bool withDate = true) const
    {
        return {.firm = u"PSS Test"_s, .owner = u"0001"_s, .place = u"00001"_s,
                .date = withDate ? core::dayNumber(2024, 6, 10) : 0, .today = today(), .withBalance = true,
                .financeDate = core::dayNumber(2024, 1, 1), .reportDate = core::dayNumber(2024, 6, 3)};
    }

    QString print(const QString &procedure, const cattle::WorkListRequest &r)
    {
        cattle::WorkListReport report(*session, *workListVariant(procedure), r, milkRecordingProfile());
        EXPECT_TRUE(report.prepare());
        return rendered([&](report::PageSink &sink) { report.runTo(sink); });
    }
};

// The line of the text rendering that holds `text` (empty when none does).
QString lineWith(const QString &all, const QString &text)
{
    for (const QString &line : all.split(u'\n'))
        if (line.contains(text))
            return line;
    return QString();
}

TEST_P(WorkListsTest, OwnerSheetPrintsTheCowsInMilk)
{
    const QString text = print(u"RList"_s, request());
    // Heifers, culled cows and cows left out of sampling are not listed.
    EXPECT_TRUE(text.contains(u"Milka"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Zatvorena"_s));
    for (const QString &left : {u"Junica"_s, u"Izlučena"_s, u"Neaktivna"_s})
        EXPECT_FALSE(text.contains(left)) << left.toStdString();
    // Owner: the date, place and address, balance since the finance date, the latest note.
    EXPECT_TRUE(text.contains(u"10.06.2024"_s));
    EXPECT_TRUE(text.contains(u"03.06.2024"_s));   // the owners' list's date
    EXPECT_TRUE(text.contains(u"Čačak, Glavna 1"_s));
    EXPECT_FALSE(lineWith(text, u"Vaš dug:"_s).isEmpty());
    EXPECT_TRUE(lineWith(text, u"Vaš dug:"_s).contains(u"69.50"_s)) << lineWith(text, u"Vaš dug:"_s).toStdString();
    EXPECT_TRUE(text.contains(u"Poslednja napomena"_s));
    EXPECT_FALSE(text.contains(u"Stara napomena"_s));
    // The cow in milk: third test day, 101 days on 10 June, 12.50 kg of the evening sample.
    const QString milka = lineWith(text, u"Milka"_s);
    EXPECT_TRUE(milka.contains(u"01/03/24"_s)) << milka.toStdString();   // her calving
    EXPECT_TRUE(text.contains(u"Red.br. | 3"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Dan | 101"_s));
    EXPECT_TRUE(text.contains(u"Pre: | 12.50"_s));
    // The insemination that counts is the one before the failed check.
    EXPECT_TRUE(text.contains(u"30/04/24"_s));
    EXPECT_TRUE(text.contains(u"Bik Tri"_s));
    EXPECT_TRUE(text.contains(u"C77"_s));
    EXPECT_FALSE(text.contains(u"HB4"_s));
    // The calf and the insemination that led to her.
    EXPECT_TRUE(text.contains(u"RS0000000012"_s));
    EXPECT_TRUE(text.contains(u"Bik Dva"_s));
    EXPECT_TRUE(text.contains(u"Mala"_s));
    // Bar codes: the ear tag's ten digits, the owner's six.
    EXPECT_TRUE(text.contains(u"[code39 1234567890"_s));
    EXPECT_TRUE(text.contains(u"[code39 000042"_s));
    EXPECT_TRUE(lineWith(text, u"Ukupno grla:"_s).contains(u"2"_s));
    EXPECT_TRUE(text.contains(u"mirna"_s));
}

TEST_P(WorkListsTest, ClosedLactationPrintsNoCalvingButTheBilingualKeepItsNumber)
{
    const QString serbian = print(u"RList"_s, request());
    const QString closed = lineWith(serbian, u"Zatvorena"_s);
    EXPECT_FALSE(closed.isEmpty());
    EXPECT_FALSE(closed.contains(u"| 1 |"_s)) << closed.toStdString();
    const QString bilingual = print(u"RListDvoj"_s, request());
    EXPECT_TRUE(bilingual.contains(u"KONTROLA MUŽE KRAVA - HAVI TERMELESI ADATLAP"_s));
    EXPECT_TRUE(bilingual.contains(u"Az Őn adóssága:"_s));
    // The milking to sample after a morning: the evening.
    EXPECT_TRUE(bilingual.contains(u"Este"_s));
    // The "-" finding does not count: 30/04/24 + 210 days.
    EXPECT_TRUE(bilingual.contains(u"26/11/24"_s)) << bilingual.toStdString();
    EXPECT_TRUE(bilingual.contains(u"Atlag tejminta"_s));
}

TEST_P(WorkListsTest, EveryVariantPrintsItsOwnItems)
{
    struct Case { const char *procedure; const char *present; const char *absent; };
    const Case cases[] = {
        {"RList", "Poslednje zasušenje", "Apasztas"},
        {"RListDX", "00012", "[code39 0002"},       // no: the tattoo stands for the short number
        {"RListD", "Borju neme", "[code39"},        // one line per cow, no bar codes
        {"RListDvoj", "Br. potvrde", "Poslednja napomena"},
        {"RListM", "Poslednja napomena", "Red.br."},
        {"RListDM", "Poslednja napomena", "Br. potvrde"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.procedure);
        // Whichever variant runs, its progress window is the animals' report's.
        cattle::WorkListReport report(*session, *workListVariant(QString::fromLatin1(c.procedure)), request(),
                                      milkRecordingProfile());
        EXPECT_EQ(report.controller().progressTitle(), u"Report GRLA"_s);
        const QString text = print(QString::fromLatin1(c.procedure), request());
        if (QString::fromLatin1(c.procedure) == u"RListDX"_s) {
            EXPECT_FALSE(text.contains(u"| 0002 |"_s));
            continue;
        }
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.present))) << text.toStdString();
        EXPECT_FALSE(text.contains(QString::fromUtf8(c.absent)));
    }
    // The line-per-cow sheet takes the failed insemination's date + 210.
    const QString d = print(u"RListD"_s, request());
    EXPECT_TRUE(lineWith(d, u"Milka"_s).contains(u"16/12/24"_s)) << d.toStdString();
}

TEST_P(WorkListsTest, WithoutDateTheDayCountsToToday)
{
    const QString text = print(u"RList"_s, request(false));
    EXPECT_TRUE(text.contains(u"Dan | 92"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"10.06.2024"_s));
}

TEST_P(WorkListsTest, PerPlaceListStartsEachOwnerOnANewPage)
{
    herd.owner(u"0002"_s, u"Bora Borić"_s, u"00001"_s);
    herd.owner(u"0003"_s, u"Neaktivni"_s, u"00001"_s, [](VLASNICI &v) { v.NEAKTIVAN = 1; });
    // The first owner's cows fill two pages.
    for (int i = 10; i < 22; ++i)
        cow(u"RS00000001%1"_s.arg(i), u"01%1"_s.arg(i), u"Krava%1"_s.arg(i), 1, 0);
    herd.animal(u"RS0000000201"_s, u"0002"_s, [](GRLA &g) {
        g.CS4 = u"0201"_s;
        g.IME_GRLA = u"Borina"_s;
        g.SH_MESTA = u"00001"_s;
        g.STATUS = u"Ž"_s;
        g.RBR = 1;
    });
    herd.animal(u"RS0000000301"_s, u"0003"_s, [](GRLA &g) {
        g.IME_GRLA = u"Tuđa"_s;
        g.SH_MESTA = u"00001"_s;
        g.STATUS = u"Ž"_s;
        g.RBR = 1;
    });
    const QString text = print(u"RListM"_s, request());
    EXPECT_FALSE(text.contains(u"Tuđa"_s));
    const qsizetype third = text.indexOf(u"=== page 3, number 3 ==="_s);
    ASSERT_GE(third, 0) << text.toStdString();
    const QString pageThree = text.mid(third);
    EXPECT_TRUE(pageThree.contains(u"Bora Borić"_s)) << pageThree.toStdString();
    EXPECT_TRUE(pageThree.contains(u"Borina"_s));
    EXPECT_FALSE(pageThree.contains(u"Ana Anić"_s));
    EXPECT_FALSE(text.mid(0, third).contains(u"Borina"_s));
    EXPECT_FALSE(text.contains(u"=== page 4"_s));
}

// Nothing on the sheet runs into another text, and a cow that never calved
// gets no day of lactation (counted from day zero it would wrap to five
// digits). The Serbian sheet and the line-per-cow sheet as wholes are kept
// in checked-in files.
TEST_P(WorkListsTest, SheetPrintsEveryItemClearOfTheOthers)
{
    reportui::installBarcodeEncoders();   // as the program does at start
    cow(u"RS0000000006"_s, u"0006"_s, u"Bez telenja"_s, 1, 0, [](GRLA &g) {
        g.DATUM_T = 0;
        g.TETOVIR_GR = u"TT-0006"_s;
        g.NAPOMRASA = u"75%"_s;
    });
    const cattle::WorkListRequest r = request();
    ASSERT_EQ(qint16(r.date), 16078);   // the sheet's date as a day count, in sixteen bits
    const struct { const char *procedure; bool day; } variants[] = {
        {"RList", true}, {"RListDvoj", true}, {"RListDX", true}, {"RListD", false}, {"RListM", false},
        {"RListDM", false}};
    for (const auto &[procedure, day] : variants) {
        SCOPED_TRACE(procedure);
        cattle::WorkListReport report(*session, *workListVariant(QString::fromLatin1(procedure)), r,
                                      milkRecordingProfile());
        ASSERT_TRUE(report.prepare());
        report::PageCollector pages;
        ASSERT_EQ(report.runTo(pages), report::ReportOutcome::Completed);
        ASSERT_FALSE(pages.pages.isEmpty());
        for (const report::Page &page : pages.pages)
            EXPECT_EQ(report::layoutFaults(page).join(u'\n').toStdString(), "");
        report::TextRenderer text;
        text.begin(pages.name, pages.sheet);
        for (const report::Page &page : pages.pages)
            text.addPage(page);
        text.end();
        EXPECT_FALSE(text.text().contains(u"#"_s)) << text.text().toStdString();
        EXPECT_FALSE(text.text().contains(u"16,078"_s)) << text.text().toStdString();
        EXPECT_EQ(text.text().contains(u"Dan |"_s), day) << text.text().toStdString();
        if (QString::fromLatin1(procedure) == u"RList"_s)
            report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/worksheet_owner.txt"));
        // The line-per-cow sheet heads the milk's box with one "Mleko", the
        // milking under it.
        if (QString::fromLatin1(procedure) == u"RListD"_s)
            report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/worksheet_line_per_cow.txt"));
    }
}

// The Code 39 symbols zbarimg reads on the first page of the sheet as it
// stands now, one a row; `ok` false when the sheet did not print.
QStringList decodedSymbols(data::Session &session, const cattle::WorkListRequest &request, const QString &file,
                           bool *ok)
{
    *ok = false;
    cattle::WorkListReport report(session, *workListVariant(u"RList"_s), request, milkRecordingProfile());
    if (!report.prepare())
        return {};
    report::PageCollector pages;
    if (report.runTo(pages) != report::ReportOutcome::Completed || pages.pages.isEmpty()
        || !report::testing::savePageForScanning(pages.pages.first(), 300, file))
        return {};
    *ok = true;
    int code = -1;
    QStringList decoded = report::testing::runTool(
        u"zbarimg"_s, {u"-q"_s, u"--raw"_s, u"-Sdisable"_s, u"-Scode39.enable"_s, file}, &code)
                              .split(u'\n', Qt::SkipEmptyParts);
    for (QString &d : decoded)
        d = d.trimmed();
    return decoded;
}

TEST_P(WorkListsTest, BarCodesDecodeToTheEarTagAndTheOwner)
{
    reportui::installBarcodeEncoders();
    if (!report::testing::toolAvailable(u"zbarimg"_s))
        GTEST_SKIP() << "zbarimg is not installed (zbar-tools); the symbols were not decoded";
    QTemporaryDir dir;
    const QString file = dir.filePath(u"sheet.png"_s);
    bool printed = false;
    QStringList decoded = decodedSymbols(*session, request(), file, &printed);
    ASSERT_TRUE(printed);
    EXPECT_TRUE(decoded.contains(u"1234567890"_s)) << decoded.join(u' ').toStdString();
    EXPECT_TRUE(decoded.contains(u"000042"_s)) << decoded.join(u' ').toStdString();

    // An owner without a laboratory number gets no pooled-sample code at all
    // (a label reading 000000 would send the sample to nobody).
    ASSERT_TRUE(data::exec(*session, u"UPDATE {VLASNICI} SET IDPO_G = 0"_s));
    decoded = decodedSymbols(*session, request(), file, &printed);
    ASSERT_TRUE(printed);
    EXPECT_TRUE(decoded.contains(u"1234567890"_s)) << decoded.join(u' ').toStdString();
    EXPECT_FALSE(decoded.contains(u"000000"_s)) << decoded.join(u' ').toStdString();
}

TEST_P(WorkListsTest, OwnersListChoosesTheVariantByLanguage)
{
    ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
    QStringList called;
    for (const char *name : {"RList", "RListDX", "RListD", "RListDvoj"}) {
        registry.remove(QString::fromLatin1(name));
        registry.add(QString::fromLatin1(name), ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                     [&called, name](const ui::ProcedureCall &) {
                         called << QString::fromLatin1(name);
                         return ui::ResponseCode::Completed;
                     });
    }
    ui::ProcedureCall call;
    call.session = std::shared_ptr<data::Session>(session.get(), [](data::Session *) {});
    struct Case { const char *setting, *owner, *firm, *expected; };
    const Case cases[] = {{"NE", "VESK", "XXX d.o.o.", "RList"},
                          {"DA", "VESK", "XXX d.o.o.", "RListDX"},
                          {"DA", "0001", "xxx d.o.o.", "RListD"},
                          {"DA", "0001", "PSS Test", "RListDvoj"},
                          {"", "0001", "PSS Test", "RList"}};
    for (const Case &c : cases) {
        state->setSetting(u"Dvojezicno"_s, QString::fromLatin1(c.setting));
        state->setSetting(u"NAZIVFIRME"_s, QString::fromLatin1(c.firm));
        session->record<VLASNICI>().SH_VLASNIKA = QString::fromLatin1(c.owner);
        called.clear();
        registry.call(u"RListVlasnikPoJeziku"_s, ui::RequestCode::None, call, nullptr);
        EXPECT_EQ(called, QStringList{QString::fromLatin1(c.expected)}) << c.setting << " " << c.owner;
    }
}

// Cows read only in part make no work list: the user is told what happened,
// what to do and the engine's words, and no print is offered.
TEST_P(WorkListsTest, CowsReadInPartMakeNoWorkList)
{
    if (isPostgres())
        GTEST_SKIP() << "a read is cut on SQLite only";
    cow(u"RS1234567891"_s, u"7891"_s, u"Cica"_s, 1, 0);
    windows->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    const QString told = toldWithReadsCut(u"RList"_s, u" m ON m."_s);
    EXPECT_TRUE(told.startsWith(u"Radni list nije napravljen: podaci grla nisu pročitani."_s)) << told.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Engines, WorkListsTest, KRAVE_ENGINES);

} // namespace
