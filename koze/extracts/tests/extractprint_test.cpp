// Koze's Cyrillic extract of an order line and its send: the goats of the extract and of
// the supplement, the rows sent under the order's code equal to the printed lines, a
// failure or a cancelled output sending nothing and leaving the line, "Ne" keeping it as sent;
// the extract year and the last kidding up to the cut-off; the reprints by code with the
// file of identifiers, the certified copy and the whole order, each owner on pages of his
// own; the owner's working prints; the summaries of the order and its owners' XML file.

#include "tools/testmain/qstringprinter.h"
#include "koze/dictionary/tests/kozeenginetest.h"
#include "koze/extracts/extractprints.h"
#include "koze/extracts/kozeextractprofile.h"
#include "koze/dictionary/kozetables.h"

#include "platform/core/clock.h"
#include "platform/core/dataroot.h"
#include "platform/core/daynumber.h"
#include "platform/data/exec.h"
#include "platform/data/tableaccess.h"
#include "platform/exchange/xmldocument.h"
#include "platform/exchange/xmlfile.h"
#include "platform/report/reportservices.h"
#include "platform/report/tests/support/checkedpages.h"
#include "platform/report/tests/support/reportgolden.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "families/flock/tests/extracts/flockextractprintfixture.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QScopeGuard>
#include <QtCore/QTemporaryDir>

#include <ostream>

using namespace Qt::StringLiterals;

QT_BEGIN_NAMESPACE
QT_END_NAMESPACE

namespace {

using namespace koze;
namespace ex = flock::extracts;

qint32 extractDay(int y, int m, int d)
{
    return core::dayNumber(y, m, d);
}

// Day 81234 at the clock value 4563210 (hundredths of a second since midnight, plus 1).
QDateTime sendingTime()
{
    return QDateTime(core::dateOf(81234), QTime(12, 40, 32, 90));
}

// The output chooser's answer: a PDF file.
class ToFile : public report::OutputChooser
{
public:
    explicit ToFile(const QString &name) : fileName(name) {}
    std::optional<report::OutputChoice> chooseOutput(const QString &) override
    {
        return report::OutputChoice{.target = report::OutputChoice::Target::Pdf, .fileName = fileName};
    }
    QString fileName;
};

struct KozeExtractPrintTraits : kozetest::ProgramTraits
{
    static inline const QString breed = u"SANSKA"_s;
    static QDateTime clockTime() { return sendingTime(); }
    static std::unique_ptr<ex::FlockExtractPrint> extractPrint(data::Session &session, bool supplement)
    {
        return std::make_unique<ex::FlockExtractPrint>(session, extracts::printProfile(), supplement, nullptr);
    }
    static std::unique_ptr<ex::FlockInternalExtractPrint> internalPrint(data::Session &session, bool supplement)
    {
        return std::make_unique<ex::FlockInternalExtractPrint>(session, extracts::printProfile(), supplement, nullptr);
    }
};

using flockextracttest::NoOutput;

class KozeExtractPrint : public flockextracttest::ExtractPrintFixture<KozeExtractPrintTraits>
{
protected:
    void addRows(data::Session &s) override
    {
        // Two regional offices; owners 1 and 2 in the first's place, 3 and the parents'
        // owner 4 in the second's.
        datatest::insertRow<Sluzbe>(s, [](Sluzbe &o) { o.SH_SLUZBE = 7; o.NAZIV1 = u"ROO Sombor"_s; o.MATBROJ = u"07000007"_s; });
        datatest::insertRow<Sluzbe>(s, [](Sluzbe &o) { o.SH_SLUZBE = 3; o.NAZIV1 = u"ROO Kula"_s; o.MATBROJ = u"03000003"_s; });
        datatest::insertRow<MESTA>(s, [](MESTA &m) { m.SH_MESTA = u"P1"_s; m.NAZIV = u"Сомбор"_s; m.SH_SLUZBE = 7; });
        datatest::insertRow<MESTA>(s, [](MESTA &m) { m.SH_MESTA = u"P2"_s; m.NAZIV = u"Кула"_s; m.SH_SLUZBE = 3; });
        const struct { const char16_t *code, *name, *place, *bpg; int registry; } owners[] = {
            {u"0001", u"Петровић Петар", u"P1", u"123456789012", 4711}, {u"0002", u"Јовић Јован", u"P1", u"223456789012", 4712},
            {u"0003", u"Антић Ана", u"P2", u"323456789012", 4713}, {u"0004", u"Марковић Марко", u"P2", u"423456789012", 4714}};
        for (const auto &o : owners)
            datatest::insertRow<VLASNICI>(s, [&](VLASNICI &v) {
                v.SH_VLASNIKA = QString::fromUtf16(o.code);
                v.IME = QString::fromUtf16(o.name);
                v.ADRESA = u"Главна 1"_s;
                v.SH_MESTA = QString::fromUtf16(o.place);
                v.BPG = QString::fromUtf16(o.bpg);
                v.IDPO_O = o.registry;
                v.OVCEKOZE = 1;
            });
        datatest::insertRow<Rase>(s, [](Rase &r) { r.RASA = u"SANSKA"_s; r.IDRASE = 5; });
        datatest::insertRow<Rase>(s, [](Rase &r) { r.RASA = u"ALPINA"_s; r.IDRASE = 3; });
        datatest::insertRow<HIDOVI>(s, [](HIDOVI &h) {
            h.SH_VLASNIKA = u"0001"_s;
            h.HID = u"RS0001"_s;
            h.HIDADRESA = u"Салаш 3"_s;
            h.HIDMESTO = u"Бездан"_s;
        });
        // Owner 1: three does of part B (one with an "rb" number), a doe and a buck of
        // part A, a doe of part C with an RB number, two without a part; a doe of a breed
        // not in the list; culled, left out of the extracts, of the shows and without a
        // number, none of those on the extract.
        animal(u"K101"_s, u"Ž"_s, u"B"_s, u"HB-101"_s, extractDay(2019, 2, 1));
        animal(u"K102"_s, u"Ž"_s, u"B"_s, u"rb-102"_s, extractDay(2020, 3, 4), [](Ovce &o) { o.O_HB = u"HB-5"_s; o.O_ID = u"K999"_s; });
        animal(u"K103"_s, u"Ž"_s, u"B"_s, u"HB-103"_s, extractDay(2021, 1, 9));
        animal(u"K104"_s, u"Ž"_s, u"A"_s, u"HB-104"_s, extractDay(2018, 5, 6), [](Ovce &o) { o.RASA = u"BURSKA"_s; });
        animal(u"K105"_s, u"M"_s, u"A"_s, u"HB-105"_s, extractDay(2018, 5, 5), [](Ovce &o) { o.RASA = u"ALPINA"_s; });
        animal(u"K106"_s, u"Ž"_s, u"C"_s, u"RB-106"_s, extractDay(2019, 6, 1));
        animal(u"K107"_s, u"Ž"_s, QString(), u"RB-107"_s, extractDay(2019, 7, 1));
        animal(u"K108"_s, u"Ž"_s, QString(), u"HB-108"_s, extractDay(2019, 8, 1));
        animal(u"K109"_s, u"Ž"_s, u"A"_s, u"HB-109"_s, extractDay(2018, 1, 1), [](Ovce &o) { o.DATUMIZL = extractDay(2024, 1, 1); });
        animal(u"K110"_s, u"Ž"_s, u"A"_s, u"HB-110"_s, extractDay(2018, 1, 2), [](Ovce &o) { o.IZBACISAIZVODA = 1; });
        animal(u"K111"_s, u"Ž"_s, u"A"_s, QString(), extractDay(2018, 1, 3));
        animal(u"K112"_s, u"Ž"_s, u"A"_s, u"HB-112"_s, extractDay(2018, 1, 4), [](Ovce &o) { o.IZBACISASMOTRE = 1; });
        // Owner 2: a doe and a buck; owner 3: five goats; owner 4: the parents and three more.
        animal(u"K201"_s, u"Ž"_s, u"A"_s, u"HB-201"_s, extractDay(2020, 4, 1), [](Ovce &o) { o.SH_VLASNIKA = u"0002"_s; });
        animal(u"K202"_s, u"M"_s, u"B"_s, u"HB-202"_s, extractDay(2019, 4, 1), [](Ovce &o) { o.SH_VLASNIKA = u"0002"_s; });
        for (int i = 1; i <= 5; ++i)
            animal(u"K30%1"_s.arg(i), u"Ž"_s, i % 2 ? u"A"_s : u"B"_s, u"HB-30%1"_s.arg(i), extractDay(2020, 5, i),
                 [](Ovce &o) { o.SH_VLASNIKA = u"0003"_s; });
        animal(u"K900"_s, u"M"_s, u"A"_s, u"HB-900"_s, extractDay(2015, 1, 1), [](Ovce &o) { o.SH_VLASNIKA = u"0004"_s; });
        animal(u"K901"_s, u"Ž"_s, u"A"_s, u"RB-901"_s, extractDay(2015, 1, 1), [](Ovce &o) { o.SH_VLASNIKA = u"0004"_s; });
        for (int i = 2; i <= 5; ++i)
            animal(u"K90%1"_s.arg(i), u"Ž"_s, u"A"_s, u"HB-90%1"_s.arg(i), extractDay(2016, 1, i), [](Ovce &o) { o.SH_VLASNIKA = u"0004"_s; });
        ASSERT_TRUE(data::exec(s, u"UPDATE {Ovce} SET O_ID = 'K900', M_ID = 'K901', TETOVIR_O = '900', TETOVIR_M = '901', "
                                  "BROJ_REGISTRA = 17, GODREG = 2019, HID = 'RS0001', RBNASMOTRI = 12 WHERE ACS = 'K101'"_s));
        // K101 kidded on 1 March 2023 and 5 March 2024 by K105, served on 1 October 2022
        // and 2023.
        birth(u"1"_s, u"K101"_s, u"K105"_s, extractDay(2023, 3, 1), extractDay(2022, 10, 1));
        birth(u"2"_s, u"K101"_s, u"K105"_s, extractDay(2024, 3, 5), extractDay(2023, 10, 1));
        order(12, extractDay(2025, 8, 20), 0);
        for (const char16_t *owner : {u"0001", u"0002", u"0003"})
            line(12, QString::fromUtf16(owner));
        select(12, u"0001"_s);
    }
    void order(qint32 number, qint32 date, qint32 cutOff)
    {
        ASSERT_TRUE(datatest::insertRow<IZVNAL>(*session, [&](IZVNAL &o) {
            o.BROJ = number;
            o.DATUM = date;
            o.DODATUMA = cutOff;
            o.OPIS = u"Izvodi jesen"_s;
            o.VRSTA = u"Izvod"_s;
        }));
    }
    void line(qint32 number, const QString &owner)
    {
        ASSERT_TRUE(datatest::insertRow<IZVSTAV>(*session, [&](IZVSTAV &z) {
            z.BROJ = number;
            z.SH_VLASNIKA = owner;
        }));
    }
    // The order and the owner's line in the buffers, as the order lines' list leaves them.
    void select(qint32 number, const QString &owner)
    {
        session->record<IZVNAL>().BROJ = number;
        ASSERT_TRUE(session->access<IZVNAL>().open());
        ASSERT_TRUE(session->access<IZVNAL>().fetch(IZVNAL::Key::PO_BROJU));
        session->record<IZVSTAV>().BROJ = number;
        session->record<IZVSTAV>().SH_VLASNIKA = owner;
        ASSERT_TRUE(session->access<IZVSTAV>().open());
        ASSERT_TRUE(session->access<IZVSTAV>().fetch(IZVSTAV::Key::PO_BROJU));
    }

    QString lineOf(const QString &owner, qint32 number = 12)
    {
        return rows(u"SELECT KOD, BROJ_GRLA, UKUPNO_B, UKUPNO_C FROM {IZVSTAV} WHERE BROJ = :b AND SH_VLASNIKA = :o"_s,
                    {{u"b"_s, number}, {u"o"_s, owner}})
            .value(0);
    }
    QString golden(const char *name) const { return QStringLiteral(HERDBOOK_TEST_DATA "/") + QLatin1String(name); }

};

const QString kCode = u"00012-81234-4563210"_s;

} // namespace

INSTANTIATE_TEST_SUITE_P(Engines, KozeExtractPrint, HB_ENGINES);

TEST_P(KozeExtractPrint, TheExtractIsSentUnderTheOrdersCodeAsPrinted)
{
    ASSERT_EQ(clock.clockNow(), 4563210);
    const Run run = print(1);
    EXPECT_EQ(run.outcome, report::ReportOutcome::Completed);
    EXPECT_EQ(run.code, kCode);
    EXPECT_EQ(lineOf(u"0001"_s), kCode + u"|8|3|5"_s);
    EXPECT_EQ(session->record<IZVSTAV>().KOD, kCode);
    // Does first, by birth, then the buck; his last service, her last kidding, the sire's
    // and dam's numbers from the register; a breed not in the list sent as 0.
    EXPECT_EQ(rows(u"SELECT REDBR, ID, BROJGME, DEO, IDRASE, RASA, IDROO, IDPKPO, ID_VLASNIKA, GODINA, HB_O, HB_M, IDO, "
                   "IDM, BROJ_REGISTRA, HID, HIDADRESA, IME_VLASNIKA, MESTO_VLASNIKA, RBSMOTRA, OVEREN "
                   "FROM {EIZVODO} WHERE OZNAKA = :c AND IDOOO = '08123456' ORDER BY REDBR"_s,
                   {{u"c"_s, kCode}}),
              (QStringList{
                  u"1|K104|HB:HB-104|A|0|BURSKA|07000007|4711|123456789012|2025|||||      /    |||Петровић Петар|Сомбор|0|0"_s,
                  u"2|K101|HB:HB-101|B|5|SANSKA|07000007|4711|123456789012|2025|HB-900|RB-901|K900|K901|    17/2019|RS0001|Салаш 3|Петровић Петар|Сомбор|12|0"_s,
                  u"3|K106|RB-106|C|5|SANSKA|07000007|4711|123456789012|2025|||||      /    |||Петровић Петар|Сомбор|0|0"_s,
                  u"4|K107|RB-107||5|SANSKA|07000007|4711|123456789012|2025|||||      /    |||Петровић Петар|Сомбор|0|0"_s,
                  u"5|K108|HB:HB-108||5|SANSKA|07000007|4711|123456789012|2025|||||      /    |||Петровић Петар|Сомбор|0|0"_s,
                  u"6|K102|rb-102|B|5|SANSKA|07000007|4711|123456789012|2025|HB-5||K999||      /    |||Петровић Петар|Сомбор|0|0"_s,
                  u"7|K103|HB:HB-103|B|5|SANSKA|07000007|4711|123456789012|2025|||||      /    |||Петровић Петар|Сомбор|0|0"_s,
                  u"8|K105|HB:HB-105|A|3|ALPINA|07000007|4711|123456789012|2025|||||      /    |||Петровић Петар|Сомбор|0|0"_s}));
    EXPECT_EQ(rows(u"SELECT ID, DATUM_P FROM {EIZVODO} WHERE DATUM_P IS NOT NULL ORDER BY ID"_s),
              (QStringList{u"K101|2024-03-05"_s, u"K105|2023-10-01"_s}));
    EXPECT_EQ(messageTexts(), (QStringList{u"Konacna vrezija izvoda, zelite li je automatski poslati i u GOO?"_s,
                                           u"Rasa nije nađena u šifarniku rasa, poslata je šifra rase 0 za grla: K104"_s,
                                           u"Uspešno je poslan i eIzvod pod oznakom:"_s + kCode + u" Ukupno grla:8"_s}));
    // The final version asked with the exclamation icon, as the supplement's is not.
    EXPECT_EQ(messages->messages().front().icon, ui::MessageIcon::Exclamation);
    // The pages: the title count is the goats printed, every foot the code sent.
    report::testing::expectMatchesGolden(run.text, golden("IspisIzvodaNalog.txt"));
}

TEST_P(KozeExtractPrint, AFailureACancelledOutputOrNeSendNothing)
{
    linesSentBefore();
    select(12, u"0001"_s);
    // A row of the same key stands where the third would go.
    ASSERT_TRUE(data::exec(*session, u"INSERT INTO {EIZVODO} (IDOOO, IDPKPO, REDBR, ID, OZNAKA) "
                                     "VALUES ('08123456', 4711, 3, 'K106', :c)"_s,
                           {{u"c"_s, kCode}}));
    Run run = print(1);
    EXPECT_EQ(run.code, u"NEUSPELO SLANJE eIZV"_s);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {EIZVODO}"_s), QStringList{u"1"_s});
    EXPECT_EQ(lineOf(u"0001"_s), u"STARI|9|4|5"_s);
    EXPECT_EQ(messageTexts().last(), u"Došlo je do greške prilikom slanja eIzvoda"_s);
    EXPECT_TRUE(run.text.contains(u"NEUSPELO SLANJE eIZV"_s));
    ASSERT_TRUE(data::exec(*session, u"DELETE FROM {EIZVODO}"_s));
    // "Da" and then no output, and "Ne": nothing sent, the line as it was; "Ne" printed.
    EXPECT_TRUE(expectACancelAndNeKeepTheLineAsSent([&] { return lineOf(u"0001"_s); }).contains(u"K101"_s));
}

TEST_P(KozeExtractPrint, TheExtractYearAndTheLastKiddingUpToTheCutOff)
{
    const struct { qint32 number, date, cutOff; int year; const char *last; } cases[] = {
        {21, extractDay(2024, 10, 15), 0, 2025, "2024-03-05"},
        {22, extractDay(2024, 9, 30), 0, 2024, "2024-03-05"},
        {23, extractDay(2024, 10, 15), extractDay(2025, 1, 10), 2025, "2024-03-05"},
        {24, extractDay(2024, 10, 15), extractDay(2023, 12, 31), 2023, "2023-03-01"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.number);
        order(c.number, c.date, c.cutOff);
        line(c.number, u"0001"_s);
        select(c.number, u"0001"_s);
        ASSERT_EQ(print(1).outcome, report::ReportOutcome::Completed);
        const QString code = ex::flockExtractCode(c.number, 81234, 4563210);
        EXPECT_EQ(rows(u"SELECT GODINA, DATUM_P FROM {EIZVODO} WHERE OZNAKA = :c AND ID = 'K101'"_s, {{u"c"_s, code}}),
                  QStringList{u"%1|%2"_s.arg(c.year).arg(c.last)});
    }
}

TEST_P(KozeExtractPrint, TheSupplementSendsTheMarkedGoatsWithTheShowOrdinalOfTheExtractYear)
{
    order(31, extractDay(2023, 8, 1), extractDay(2023, 6, 30));
    line(31, u"0001"_s);
    select(31, u"0001"_s);
    // K103 shown in the season after the extract year, with 2023 in slots 2 and 5: printed
    // with the extract year's ordinal, its central row with its own; the culled K109 marked too.
    ASSERT_TRUE(data::exec(*session, u"UPDATE {Ovce} SET FLAG1 = 1, DATUMSMOTRE = :d, RBNASMOTRI = 40, GOD2 = 2023, "
                                     "RBSMOTRA2 = 2, GOD5 = 2023, RBSMOTRA5 = 5 WHERE ACS = 'K103'"_s,
                           {{u"d"_s, extractDay(2023, 10, 15)}}));
    ASSERT_TRUE(data::exec(*session, u"UPDATE {Ovce} SET FLAG1 = 1 WHERE ACS = 'K109'"_s));
    const Run run = print(1, true);
    EXPECT_EQ(run.outcome, report::ReportOutcome::Completed);
    EXPECT_EQ(messages->messages().front().icon, ui::MessageIcon::Question);
    const QString code = ex::flockExtractCode(31, 81234, 4563210);
    EXPECT_EQ(rows(u"SELECT ID, RBSMOTRA, GODINA FROM {EIZVODO} WHERE OZNAKA = :c ORDER BY REDBR"_s, {{u"c"_s, code}}),
              (QStringList{u"K109|0|2023"_s, u"K103|40|2023"_s}));   // printed 5, sent as it stands
    EXPECT_EQ(lineOf(u"0001"_s, 31), code + u"|2|1|1"_s);
    report::testing::expectMatchesGolden(run.text, golden("IspisDopunaNalog.txt"));
}

TEST_P(KozeExtractPrint, TheReprintsByCodeTheIdFileAndTheWholeOrder)
{
    QTemporaryDir files;
    ASSERT_EQ(print(1).outcome, report::ReportOutcome::Completed);
    clock.setNow(sendingTime().addSecs(60));   // owner 2's under a code of his own
    select(12, u"0002"_s);
    ASSERT_EQ(print(1).outcome, report::ReportOutcome::Completed);
    select(12, u"0001"_s);
    // Another organisation's row under the same code, an earlier code of owner 2 and a
    // code of order 120 never print.
    ASSERT_TRUE(data::exec(*session, u"INSERT INTO {EIZVODO} (IDOOO, IDPKPO, REDBR, ID, OZNAKA, SH_VLASNIKA) "
                                     "VALUES ('09999999', 1, 1, 'K998', :c, '0001')"_s,
                           {{u"c"_s, kCode}}));
    ASSERT_TRUE(data::exec(*session, u"INSERT INTO {EIZVODO} (IDOOO, IDPKPO, REDBR, ID, OZNAKA, SH_VLASNIKA, IME_VLASNIKA) "
                                     "VALUES ('08123456', 4712, 1, 'K290', '00012-81000-0000001', '0002', 'Јовић Јован'), "
                                     "('08123456', 4712, 1, 'K291', '00120-81000-0000001', '0002', 'Јовић Јован')"_s));
    const auto run = [&](ex::ByCode kind, report::TextRenderer &text, bool byOwnerCode = false) {
        messages.reset();
        messages = std::make_unique<ui::MessageRecorder>(1);
        ex::FlockByCodePrint p(*session, extracts::printProfile(), kind, nullptr);
        p.setIdFolder(files.path());
        p.setByOwnerCode(byOwnerCode);
        p.setFixedOutput(&text);
        report::ReportRequest request;
        EXPECT_EQ(p.run(request), report::ReportOutcome::Completed);
        return p.idFile();
    };
    report::TextRenderer central;
    const QString file = run(ex::ByCode::Central, central);
    report::testing::expectMatchesGolden(central.text(), golden("IspisIzvodaPoKodu1.txt"));
    EXPECT_EQ(file, files.path() + u"/0001 "_s + kCode + u" OVCE.txt"_s);
    EXPECT_EQ(messageTexts().last(), u"Kreirana je datoteka "_s + file + u" sa ID brojevima grla za Петровић Петар."_s);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(f.readAll()),
              u"0001-"_s + kCode + u"\r\nK104\r\nK101\r\nK106\r\nK107\r\nK108\r\nK102\r\nK103\r\nK105\r\n"_s);
    // The copy: nothing before the line was certified, the same pages after, whatever
    // became of the central rows.
    report::TextRenderer none;
    const QString uncertified = run(ex::ByCode::Certified, none);
    EXPECT_FALSE(none.text().contains(u"K101"_s));
    QFile firstLineOnly(uncertified);
    ASSERT_TRUE(firstLineOnly.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(firstLineOnly.readAll()), u"0001-"_s + kCode + u"\r\n"_s);
    ASSERT_TRUE(data::exec(*session, u"INSERT INTO {IZVODI_OVERENI} SELECT * FROM {EIZVODO} WHERE OZNAKA = :c AND IDOOO = '08123456'"_s,
                           {{u"c"_s, kCode}}));
    ASSERT_TRUE(data::exec(*session, u"UPDATE {EIZVODO} SET BROJGME = 'HB:X' WHERE OZNAKA = :c"_s, {{u"c"_s, kCode}}));
    report::TextRenderer copy;
    run(ex::ByCode::Certified, copy);
    EXPECT_EQ(copy.text(), central.text());
    ASSERT_TRUE(data::exec(*session, u"DELETE FROM {EIZVODO} WHERE OZNAKA = :c AND IDOOO = '08123456'"_s, {{u"c"_s, kCode}}));
    ASSERT_TRUE(data::exec(*session, u"INSERT INTO {EIZVODO} SELECT * FROM {IZVODI_OVERENI}"_s));
    // The whole order by the owners' codes: owner 1 then owner 2, each on pages numbered
    // from 1, the current codes only; no file.
    report::TextRenderer whole;
    EXPECT_TRUE(run(ex::ByCode::WholeOrder, whole, true).isEmpty());
    report::testing::expectMatchesGolden(whole.text(), golden("IspisIzvodaPoKoduSvi.txt"));
    EXPECT_FALSE(whole.text().contains(u"K290"_s));
    EXPECT_FALSE(whole.text().contains(u"K291"_s));
    EXPECT_FALSE(whole.text().contains(u"K998"_s));
    // Its PDF file: page images at 200 dpi.
    if (report::testing::toolAvailable(u"pdfimages"_s)) {
        ToFile pdf(files.filePath(u"whole.pdf"_s));
        ex::FlockByCodePrint p(*session, extracts::printProfile(), ex::ByCode::WholeOrder, nullptr);
        p.setOutputChooser(&pdf);
        report::ReportRequest request;
        ASSERT_EQ(p.run(request), report::ReportOutcome::Completed);
        int code = -1;
        const QStringList images = report::testing::runTool(u"pdfimages"_s, {u"-list"_s, pdf.fileName}, &code)
                                       .split(u'\n', Qt::SkipEmptyParts)
                                       .mid(2);
        EXPECT_EQ(code, 0);
        EXPECT_EQ(images.size(), 3);   // one a page
        for (const QString &image : images)
            EXPECT_EQ(image.simplified().section(u' ', 12, 13), u"200 200"_s) << image.toStdString();
    }
    // An owner whose line was deleted after the send gets no pages.
    ASSERT_TRUE(data::exec(*session, u"DELETE FROM {IZVSTAV} WHERE SH_VLASNIKA = '0002'"_s));
    report::TextRenderer without;
    run(ex::ByCode::WholeOrder, without, true);
    EXPECT_TRUE(without.text().contains(u"K101"_s));
    EXPECT_FALSE(without.text().contains(u"K201"_s));
}

TEST_P(KozeExtractPrint, TheOwnersWorkingExtractAndSupplement)
{
    // K103 marked, her sire's tattoo that of the owner's buck K105 whatever her sire's
    // identifier says, and a kidding of hers known by her tattoo alone; the culled K109 marked.
    ASSERT_TRUE(data::exec(*session, u"UPDATE {Ovce} SET FLAG1 = 1, TETOVIR_O = '105', O_ID = 'K900' WHERE ACS = 'K103'"_s));
    ASSERT_TRUE(data::exec(*session, u"UPDATE {Ovce} SET FLAG1 = 1 WHERE ACS = 'K109'"_s));
    birth(u"3"_s, QString(), QString(), extractDay(2024, 3, 1), 0);
    ASSERT_TRUE(data::exec(*session, u"UPDATE {PJAG} SET TETOVIR_M = '103' WHERE RECNO = '3'"_s));
    // K101 shown by another organisation: its name after the ordinal on the working extract.
    ASSERT_TRUE(data::exec(*session, u"UPDATE {Ovce} SET NAZIVOOO_SMOTRA = 'OOO Kula' WHERE ACS = 'K101'"_s));
    workingExtractAndSupplementOfOwner0001();
}

TEST_P(KozeExtractPrint, TheOrdersSummariesAndItsOwnersFile)
{
    // Owners 1 and 3 sent (owner 3 in the second office), owner 2's line without a code.
    ASSERT_EQ(print(1).outcome, report::ReportOutcome::Completed);
    clock.setNow(sendingTime().addSecs(60));
    select(12, u"0003"_s);
    ASSERT_EQ(print(1).outcome, report::ReportOutcome::Completed);
    // A goat of owner 1 sent under an earlier code is not counted.
    ASSERT_TRUE(data::exec(*session, u"INSERT INTO {EIZVODO} (IDOOO, IDPKPO, REDBR, ID, OZNAKA, SH_VLASNIKA, ID_VLASNIKA, DEO, RASA) "
                                     "VALUES ('08123456', 4711, 1, 'K190', '00012-81000-0000001', '0001', '123456789012', 'A', 'SANSKA')"_s));
    const auto expectPrint = [&](report::ReportController &controller, report::ReportRequest &request, const char *name) {
        report::TextRenderer text;
        controller.setFixedOutput(&text);
        EXPECT_EQ(controller.run(request), report::ReportOutcome::Completed);
        report::testing::expectMatchesGolden(text.text(), golden(name));
    };
    // By part: owner 1's SANSKA does A 0, B 3, C 1, RB 1, one unassigned; his BURSKA and
    // ALPINA apart.
    data::Result r;
    auto summary = ex::flockSummaryPrint(*session, extracts::summaryProfile(), 12, u"Izvodi jesen"_s, false, &r);
    ASSERT_TRUE(r) << r.text().toStdString();
    report::ReportRequest request;
    expectPrint(summary->controller, request, "summary.txt");
    // The subsidy list and the offices' list: the coded lines, "R. br." the owner's code.
    auto subsidy = ex::flockSubsidyPrint(*session, extracts::summaryProfile(), false);
    expectPrint(subsidy->controller(), subsidy->request(), "summary_ap.txt");
    EXPECT_EQ(subsidy->controller().progressTitle(), u"Report QIZVOD"_s);
    // The offices' list is dated by the working date, its pages' foot by today.
    ui::Period period = state->period();
    period.workingDate = extractDay(2023, 6, 1);
    state->setPeriod(period);
    auto offices = ex::flockOfficesPrint(*session, extracts::summaryProfile(), true);
    expectPrint(offices->controller(), offices->request(), "summary_roo.txt");
    EXPECT_EQ(offices->controller().progressTitle(), u"Report QIZVOD"_s);
    // Their PDF files: page images at 200 dpi.
    if (report::testing::toolAvailable(u"pdfimages"_s)) {
        QTemporaryDir pdfs;
        for (const bool byOffice : {false, true}) {
            auto list = byOffice ? ex::flockOfficesPrint(*session, extracts::summaryProfile(), true)
                                 : ex::flockSubsidyPrint(*session, extracts::summaryProfile(), false);
            ToFile pdf(pdfs.filePath(u"list.pdf"_s));
            list->controller().setOutputChooser(&pdf);
            ASSERT_EQ(list->controller().run(list->request()), report::ReportOutcome::Completed);
            int code = -1;
            const QStringList images = report::testing::runTool(u"pdfimages"_s, {u"-list"_s, pdf.fileName}, &code)
                                           .split(u'\n', Qt::SkipEmptyParts)
                                           .mid(2);
            EXPECT_EQ(code, 0);
            ASSERT_FALSE(images.isEmpty());
            for (const QString &image : images)
                EXPECT_EQ(image.simplified().section(u' ', 12, 13), u"200 200"_s) << image.toStdString();
        }
    }
    // The owners' file: every line, sent or not, the names' entities.
    ASSERT_TRUE(data::exec(*session, u"UPDATE {VLASNICI} SET IME = 'Јовић & \"Син\"' WHERE SH_VLASNIKA = '0002'"_s));
    QString error;
    QList<int> counted;   // what the export's window counts as it goes
    const auto xml = ex::flockOwnersSummaryXml(*session, extracts::summaryProfile(), &error,
                                               [&counted](int n) { counted << n; });
    ASSERT_TRUE(xml) << error.toStdString();
    EXPECT_FALSE(counted.isEmpty());
    for (int i = 0; i < counted.size(); ++i)
        EXPECT_EQ(counted[i], i + 1);
    QTemporaryDir files;
    const QString path = files.filePath(u"specifikacijaODG.XML"_s);
    ASSERT_TRUE(exchange::writeXmlFile(*xml, path, &error)) << error.toStdString();
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    QFile expected(golden("summary_breeders.XML"));
    if (qEnvironmentVariableIntValue("HERDBOOK_UPDATE_GOLDEN") == 1 && expected.open(QIODevice::WriteOnly)) {
        expected.write(written.readAll());
        expected.close();
        written.seek(0);
    }
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), expected.readAll());
    if (report::testing::toolAvailable(u"xmllint"_s)) {
        int code = -1;
        report::testing::runTool(u"xmllint"_s, {u"--noout"_s, path}, &code);
        EXPECT_EQ(code, 0);
    }
}

// The breeders' summary of an order counts only owners whose BPG is still the one
// sent with their goats; an order without a coded line specifies nobody.
TEST_P(KozeExtractPrint, TheBreedersSummaryLeavesOutAnOwnerWhoseBpgChangedAndIsEmptyWithoutCodes)
{
    ASSERT_EQ(print(1).outcome, report::ReportOutcome::Completed);
    clock.setNow(sendingTime().addSecs(60));
    select(12, u"0003"_s);
    ASSERT_EQ(print(1).outcome, report::ReportOutcome::Completed);
    const auto owners = [&] {
        data::Result r;
        QStringList out;
        for (const ex::FlockSummaryRow &row : ex::flockExtractSummary(*session, extracts::flockTables(), 12, u"08123456"_s, &r))
            out << row.owner;
        EXPECT_TRUE(r) << r.text().toStdString();
        out.removeDuplicates();
        return out;
    };
    ASSERT_EQ(owners(), (QStringList{u"0001"_s, u"0003"_s}));
    ASSERT_TRUE(data::exec(*session, u"UPDATE {VLASNICI} SET BPG = '999999999999' WHERE SH_VLASNIKA = '0003'"_s));
    EXPECT_EQ(owners(), QStringList{u"0001"_s});
    ASSERT_TRUE(data::exec(*session, u"UPDATE {IZVSTAV} SET KOD = '' WHERE BROJ = 12"_s));
    EXPECT_EQ(owners(), QStringList());
}

TEST_P(KozeExtractPrint, TheListsPrintTheOrganisationsNameAndTheOrdersDescriptionWhole)
{
    // The longest name the settings keep and the longest description an order keeps,
    // printed whole on both lists' letterheads and clear of their other texts.
    const QString firm = u"Udruženje odgajivača koza i ovaca Zapadnobačkog okruga, Sombor 0"_s;
    const QString description = u"Izvodi jesenje smotre, drugi deo, za sve ogranke"_s;
    ASSERT_EQ(firm.size(), 64);
    ASSERT_EQ(description.size(), 48);
    state->setSetting(u"NAZIVFIRME"_s, firm);
    ASSERT_TRUE(data::exec(*session, u"UPDATE {IZVNAL} SET OPIS = '%1X' WHERE BROJ = 12"_s.arg(description)));
    select(12, u"0001"_s);
    ASSERT_EQ(print(1).outcome, report::ReportOutcome::Completed);
    for (const bool byOffice : {false, true}) {
        auto list = byOffice ? ex::flockOfficesPrint(*session, extracts::summaryProfile(), true)
                             : ex::flockSubsidyPrint(*session, extracts::summaryProfile(), false);
        report::testing::CheckedPages pages;
        list->controller().setFixedOutput(&pages);
        ASSERT_EQ(list->controller().run(list->request()), report::ReportOutcome::Completed);
        EXPECT_TRUE(pages.faults.isEmpty()) << pages.faults.join(u'\n').toStdString();
        const QString head = pages.text().section(u'\n', 2, 2);
        EXPECT_TRUE(head.contains(u"| "_s + firm)) << head.toStdString();
        if (byOffice)
            EXPECT_TRUE(head.endsWith(u"| "_s + description + u"X"_s)) << head.toStdString();
    }
}

TEST_P(KozeExtractPrint, TheLetterheadsTakeTheInstallationsMainOrganisationAndAuthority)
{
    // The main organisation's name and place and the authority's place and address are the
    // installation's settings; the summary and the subsidy list print them.
    QTemporaryDir root;
    const QByteArray savedRoot = qgetenv("HERDBOOK_DATA_ROOT");
    qputenv("HERDBOOK_DATA_ROOT", root.path().toUtf8());
    const auto restore = qScopeGuard([&] { qputenv("HERDBOOK_DATA_ROOT", savedRoot); });
    ASSERT_TRUE(QDir().mkpath(root.filePath(u"Config"_s)));
    QFile ini(core::DataRoot::installationSettingsPath());
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(u"[Letterhead]\nGOONaziv1=Poljoprivredni fakultet\nGOONaziv2=Departman za stočarstvo\n"
              "GOOMesto=Novi Sad\nUAPMesto=Beograd\nUAPAdresa=Bulevar umetnosti 10\n"_s.toUtf8());
    ini.close();
    ASSERT_EQ(print(1).outcome, report::ReportOutcome::Completed);
    const auto lines = [](report::ReportController &controller, report::ReportRequest &request) {
        report::TextRenderer text;
        controller.setFixedOutput(&text);
        EXPECT_EQ(controller.run(request), report::ReportOutcome::Completed);
        return text.text().split(u'\n').mid(2, 4);
    };
    data::Result r;
    auto summary = ex::flockSummaryPrint(*session, extracts::summaryProfile(), 12, u"Izvodi jesen"_s, false, &r);
    ASSERT_TRUE(r) << r.text().toStdString();
    report::ReportRequest request;
    EXPECT_EQ(lines(summary->controller, request),
              (QStringList{u"   6.0 | Poljoprivredni fakultet | ООО Сомбор"_s, u"  10.0 | Departman za stočarstvo"_s,
                           u"  14.0 | Glavna odgajivačka organizacija"_s, u"  18.0 | Novi Sad"_s}));
    auto subsidy = ex::flockSubsidyPrint(*session, extracts::summaryProfile(), false);
    EXPECT_EQ(lines(subsidy->controller(), subsidy->request()),
              (QStringList{u"   6.0 | ООО Сомбор"_s, u"  10.0 | Венац 5 | UPRAVA ZA AGRARNA PLAĆANJA"_s,
                           u"  14.0 | Сомбор | Beograd"_s, u"  18.0 | 025/111-222 | Bulevar umetnosti 10"_s}));
}

// The owners' XML file that cannot be written (its folder is a file) is told in
// Serbian with the file's name and what to do, the platform's words after; no
// file is left behind.
TEST_P(KozeExtractPrint, AnOwnersFileThatCannotBeWrittenIsTold)
{
    QTemporaryDir root;
    const QByteArray savedRoot = qgetenv("HERDBOOK_DATA_ROOT");
    qputenv("HERDBOOK_DATA_ROOT", root.path().toUtf8());
    QFile blocker(root.filePath(u"XML"_s));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ui::ProcedureRegistry registry;
    extracts::registerExtractPrints(registry);
    ui::ProcedureCall call;
    call.session = std::shared_ptr<data::Session>(session.get(), [](data::Session *) {});
    messages = std::make_unique<ui::MessageRecorder>(1);
    EXPECT_EQ(registry.call(u"ExportSpecifikacijaOdgajivacaXML"_s, ui::RequestCode::None, call, nullptr),
              ui::ResponseCode::Cancelled);
    qputenv("HERDBOOK_DATA_ROOT", savedRoot);
    const QStringList told = messageTexts();
    ASSERT_FALSE(told.isEmpty());
    const QString said = u"XML datoteka nije upisana: "_s;
    EXPECT_TRUE(told.last().startsWith(said)) << told.last().toStdString();
    EXPECT_TRUE(told.last().contains(u"pa ponovite izvoz.\n"_s)) << told.last().toStdString();
    EXPECT_FALSE(told.last().section(u'\n', 1).trimmed().isEmpty()) << "the platform's words";
    EXPECT_TRUE(QFileInfo(root.filePath(u"XML"_s)).isFile());
}

// Owner 0001's goats on his working supplement, as DopunaIzvodaO reads them.
static QList<ex::FlockExtractRow> workingSupplementOf0001(data::Session &session)
{
    data::Result r;
    const QList<ex::FlockExtractRow> rows = ex::flockExtractRows(
        session, *extracts::printProfile().tables, {.owner = u"0001"_s, .supplement = true, .byTattoo = true}, &r);
    EXPECT_TRUE(r) << r.text().toStdString();
    return rows;
}

// The owner's working supplement takes a buck's last service by his identifier,
// and by his tattoo among the owner's kiddings when that gives none: no kidding
// by the identifier, or the last of them without a service day.
TEST_P(KozeExtractPrint, TheWorkingSupplementTakesABucksServiceByTattooWhenHisOwnGivesNone)
{
    ASSERT_TRUE(data::exec(*session, u"UPDATE {Ovce} SET FLAG1 = 1 WHERE ACS = 'K105'"_s));
    const auto kidding = [&](const char *recno, const char *sire, const char *sireTattoo, qint32 on, qint32 served) {
        ASSERT_TRUE(datatest::insertRow<PJAG>(*session, [&](PJAG &p) {
            p.RECNO = QString::fromLatin1(recno);
            p.IDO = QString::fromLatin1(sire);
            p.TETOVIR_O = QString::fromLatin1(sireTattoo);
            p.DATUM = on;
            p.DATUM_O = served;
            p.SH_VLASNIKA = u"0001"_s;
        }));
    };
    kidding("T1", "", "105", extractDay(2024, 3, 1), extractDay(2023, 10, 15));   // by his tattoo alone
    kidding("T2", "K105", "", extractDay(2024, 4, 1), 0);                        // his last by identifier, no service day
    const QList<ex::FlockExtractRow> rows = workingSupplementOf0001(*session);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().last, extractDay(2023, 10, 15));
}

// The working supplement takes a parent's number from the first of the owner's
// goats by identifier that carry the parent's tattoo, whatever the others hold.
TEST_P(KozeExtractPrint, TheWorkingSupplementTakesTheFirstOfTheOwnersGoatsWithTheParentsTattoo)
{
    ASSERT_TRUE(data::exec(*session, u"UPDATE {Ovce} SET FLAG1 = 1, O_HB = '', TETOVIR_O = 'T77' WHERE ACS = 'K105'"_s));
    for (const auto &[id, hb] : {std::pair{"K771", "HB-9"}, std::pair{"K772", "HB-1"}})
        animal(QString::fromLatin1(id), u"M"_s, QString(), QString::fromLatin1(hb), extractDay(2015, 1, 1),
               [](Ovce &o) { o.TETOVIR = u"T77"_s; });
    const QList<ex::FlockExtractRow> rows = workingSupplementOf0001(*session);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().sireNumber, u"HB-9"_s);
}
