// Koze's show prints as text on every engine, each compared whole with its
// checked-in rendering: the commission record in Cyrillic (a supplement with
// its category counts, an ID change, the main organisation's line for breed
// 5), the autochthonous record with its holdings filled first, the year's
// heads, the central shows (the offices of every period, an office's owners,
// the rows of an office grouped by holding and an owner's under the list's
// query), and an owner's goats from the register with their summary.

#include "showsfixture.h"

#include "families/flock/tests/shows/flockrecordprintsfixture.h"

#include "koze/shows/showtraits_p.h"

#include "koze_dict/tables/KZAPO_NS.h"
#include "koze_dict/tables/KZAPO_N_NS.h"
#include "koze_dict/tables/MESTA.h"
#include "koze_dict/tables/Rase.h"
#include "koze_dict/tables/SMOTRAROO.h"
#include "koze_dict/tables/SMOTRAVLA.h"

#include "families/flock/shows/flockrecordwindows.h"
#include "families/flock/shows/flockregistrywindows.h"
#include "families/flock/shows/flocksheetprint.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/tests/support/reportgolden.h"
#include "platform/report/textrenderer.h"
#include "platform/ui/appstate.h"

#include <QtCore/QTemporaryDir>

#include "platform/data/statement.h"

#include <gtest/gtest.h>


using namespace Qt::StringLiterals;

namespace {

using namespace koze_shows_test;

struct RecordPrintsTraits
{
    using Heads = KZAPO_N_NS;
    using Items = KZAPO_NS;
    using Owners = VLASNICI;
    using Offices = Sluzbe;
    using Places = MESTA;
    using Breeds = Rase;
    static inline const QString firm = u"Savez odgajivača koza"_s;
    static constexpr int year = 2024;
    static constexpr int itemWeight = 40;
    // An item's milk, none for the first.
    static void fillItem(KZAPO_NS &i, int n) { i.VUNA_MLEKO = n == 1 ? 0 : 300 + n; }

    static constexpr flockshowstest::RecordBreed breeds[] = {{"SANSKA", 5}, {"BALKANSKA", 24}};
};

class KozePrints : public flockshowstest::RecordPrintsFixture<ShowsTest, RecordPrintsTraits>
{
protected:
    // The central rows summarised, and the office of 2024 in the buffer, as the lists leave it.
    void summariseAndSelectOffice()
    {
        flock::shows::RegistryShows shows(*session, registryShowProfile(), core::Clock::current());
        ASSERT_TRUE(shows.open());
        ASSERT_TRUE(shows.summarise(u"M12"_s).isEmpty());
        SMOTRAROO &office = session->record<SMOTRAROO>();
        office.IDOOO = u"M12"_s;
        office.IDROO = u"R1"_s;
        office.OZNAKAPERIODA = u"2024"_s;
        ASSERT_TRUE(session->access<SMOTRAROO>().fetch(SMOTRAROO::Key::PO_ROO));
    }

    static QString golden(const char *name) { return QStringLiteral(HERDBOOK_TEST_DATA "/") + QString::fromLatin1(name); }
};

TEST_P(KozePrints, PrintsASupplementsRecordWithItsCategoryCountsAndTheMainOrganisationsLine)
{
    core::FixedClock clock(QDateTime(QDate(2024, 6, 2), QTime(9, 30)));
    core::ClockOverride fixed(clock);
    addHead(2, u"SANSKA"_s, u"V1"_s, 4, 3, 2);
    // Goats, young does of 365 and 366 days, bucks, young stock and a category of none.
    for (int n = 1; n <= 11; ++n) {
        const int category = n <= 4 ? 1 : n <= 7 ? 2 : n <= 9 ? 3 : n == 10 ? 4 : 9;
        const qint32 born = n == 5 ? show - 365 : n == 6 ? show - 366 : day(2021, 3, 1);
        addItem(2, u"SANSKA"_s, n, category, born, n == 3 ? u"OLD03"_s : QString());
    }
    // A note of the field's whole 30 characters stays within its column, over the block's lines.
    ASSERT_TRUE(data::Statement(*session, u"UPDATE {KZAPO_NS} SET NAPOMENA = 'GRLO PREGLEDANO BEZ PRIMEDBI 1' WHERE TETOVIR = '01'"_s).exec());
    select(2, u"SANSKA"_s);
    report::testing::expectMatchesGolden(render(flock::shows::commissionRecordPrint<KozeShows>(*session, false)),
                                         golden("record.txt"));
}

TEST_P(KozePrints, PrintsTheAutochthonousRecordWithTheHoldingsFilledFirst)
{
    core::FixedClock clock(QDateTime(QDate(2024, 6, 2), QTime(9, 30)));
    core::ClockOverride fixed(clock);
    addHolding(u"V1"_s, u"H1"_s, u"Salaš 5"_s);
    addGoat(u"RS01"_s, u"01"_s, u"V1"_s, [](Ovce &o) { o.HID = u"H1"_s; });
    addHead(0, u"BALKANSKA"_s, u"V1"_s, 2, 0, 0);
    addItem(0, u"BALKANSKA"_s, 1, 1, day(2021, 3, 1));
    addItem(0, u"BALKANSKA"_s, 2, 1, day(2021, 3, 1), u"OLD02"_s);
    addItem(0, u"BALKANSKA"_s, 3, 1, day(2021, 3, 1));
    // The identifier change as stored: RS01's old number is its current one
    // (printed as old and new), RS02's another, RS03 has none (nothing shown).
    ASSERT_TRUE(data::Statement(*session, u"UPDATE {KZAPO_NS} SET STARI_ID = '' WHERE TETOVIR = '03'"_s).exec());
    select(0, u"BALKANSKA"_s);
    report::testing::expectMatchesGolden(render(flock::shows::commissionRecordPrint<KozeShows>(*session, true)),
                                         golden("record_autochthonous.txt"));
    data::Statement st(*session, u"SELECT HID FROM {KZAPO_NS} WHERE TETOVIR = '01'"_s);
    ASSERT_TRUE(st.exec() && st.next());
    EXPECT_EQ(st.value(0).toString().trimmed(), u"H1"_s);
}

TEST_P(KozePrints, PrintsTheYearsHeadsWithTheirTotals)
{
    core::FixedClock clock(QDateTime(QDate(2024, 6, 2), QTime(9, 30)));
    core::ClockOverride fixed(clock);
    addHead(0, u"SANSKA"_s, u"V1"_s, 5, 2, 1);
    addHead(1, u"SANSKA"_s, u"V1"_s, 2, 0, 0);
    addHead(0, u"BALKANSKA"_s, u"V3"_s, 7, 1, 0);
    report::testing::expectMatchesGolden(render(flock::shows::yearsRecordsPrint<KozeShows>(*session, 2024, false)),
                                         golden("years.txt"));
}

TEST_P(KozePrints, PrintsTheCentralShowsByOfficeOwnerAndHolding)
{
    core::FixedClock clock(QDateTime(QDate(2024, 6, 2), QTime(9, 30)));
    core::ClockOverride fixed(clock);
    addRow(u"R1"_s, 2024, u"B1"_s, u"RS001"_s, u"T1"_s, 11, day(2024, 5, 10), 2);
    addRow(u"R1"_s, 2024, u"B1"_s, u"RS002"_s, u"T2"_s, 0, day(2024, 5, 10), 1, [](SMOTRAGOO &r) {
        r.VUNA = 0;
        r.OCENAOBLIK = 0;
    });
    addRow(u"R1"_s, 2024, u"B3"_s, u"RS003"_s, u"T3"_s, 0, day(2024, 5, 11), 3, [](SMOTRAGOO &r) { r.KLASA = u"IA"_s; });
    addRow(u"R1"_s, 2023, u"B1"_s, u"RS001"_s, u"T1"_s, 11, day(2023, 5, 10), 7);
    addRow(u"R2"_s, 2023, u"B3"_s, u"RS004"_s, u"T4"_s, 0, day(2023, 6, 1), 1);
    ASSERT_NO_FATAL_FAILURE(summariseAndSelectOffice());
    report::testing::expectMatchesGolden(render(flock::shows::officeSummaryPrint<KozeShows>(*session)), golden("offices.txt"));
    report::testing::expectMatchesGolden(render(flock::shows::ownerSummaryPrint<KozeShows>(*session)), golden("owners.txt"));
    report::testing::expectMatchesGolden(render(flock::shows::showRowsPrint<KozeShows>(*session, false)), golden("officerows.txt"));
}

// The longest office, identifier and tattoo the central rows hold (19
// characters), a holding's twelve digits and a milk of five digits print
// whole in the three show prints, none over the next column.
TEST_P(KozePrints, TheShowPrintsKeepTheLongestIdentifiersWhole)
{
    core::FixedClock clock(QDateTime(QDate(2024, 6, 2), QTime(9, 30)));
    core::ClockOverride fixed(clock);
    const QString roo = u"ROO4567890123456789"_s, holding = u"123456789012"_s, acs = u"RS12345678901234567"_s,
                  tattoo = u"TET4567890123456789"_s;
    ASSERT_TRUE(datatest::insertRow<koze::VLASNICI>(*session, [&](koze::VLASNICI &v) {
        v.SH_VLASNIKA = u"V9"_s;
        v.IME = u"Vlasnik V9"_s;
        v.BPG = holding;
    }));
    // A lactation's milk of five digits, as its field holds it.
    addRow(roo, 2024, holding, acs, tattoo, 1234567, day(2024, 5, 10), 2, [](SMOTRAGOO &r) { r.VUNA = 12345.67; });
    flock::shows::RegistryShows shows(*session, registryShowProfile(), core::Clock::current());
    ASSERT_TRUE(shows.open());
    ASSERT_TRUE(shows.summarise(u"M12"_s).isEmpty());
    SMOTRAROO &office = session->record<SMOTRAROO>();
    office.IDOOO = u"M12"_s;
    office.IDROO = roo;
    office.OZNAKAPERIODA = u"2024"_s;
    ASSERT_TRUE(session->access<SMOTRAROO>().fetch(SMOTRAROO::Key::PO_ROO));
    SMOTRAVLA &owner = session->record<SMOTRAVLA>();
    owner.IDOOO = u"M12"_s;
    owner.IDROO = roo;
    owner.OZNAKAPERIODA = u"2024"_s;
    owner.ID_VLASNIKA = holding;
    const QString offices = render(flock::shows::officeSummaryPrint<KozeShows>(*session));
    EXPECT_TRUE(offices.contains(roo)) << offices.toStdString();
    const QString owners = render(flock::shows::ownerSummaryPrint<KozeShows>(*session));
    EXPECT_TRUE(owners.contains(holding)) << owners.toStdString();
    for (const bool oneOwner : {false, true}) {
        const QString rows = render(flock::shows::showRowsPrint<KozeShows>(*session, oneOwner));
        for (const QString &whole : {holding, acs, tattoo, u"12,345.67"_s})
            EXPECT_TRUE(rows.contains(whole)) << whole.toStdString() << "\n" << rows.toStdString();
    }
}

// The show prints and the commission record written as PDF files carry their
// document information, and the show prints title their progress windows.
TEST_P(KozePrints, ShowPrintsNameTheirPdfDocumentAndProgressWindow)
{
    if (!report::testing::toolAvailable(u"pdfinfo"_s))
        GTEST_SKIP() << "pdfinfo is not installed; the PDF's document information is not read";
    core::FixedClock clock(QDateTime(QDate(2024, 6, 2), QTime(9, 30)));
    core::ClockOverride fixed(clock);
    addRow(u"R1"_s, 2024, u"B1"_s, u"RS001"_s, u"T1"_s, 11, day(2024, 5, 10), 2);
    ASSERT_NO_FATAL_FAILURE(summariseAndSelectOffice());
    SMOTRAVLA &owner = session->record<SMOTRAVLA>();
    owner.IDOOO = u"M12"_s;
    owner.IDROO = u"R1"_s;
    owner.OZNAKAPERIODA = u"2024"_s;
    owner.ID_VLASNIKA = u"B1"_s;
    addHead(0, u"SANSKA"_s, u"V1"_s, 1, 0, 0);
    addItem(0, u"SANSKA"_s, 1, 1, day(2021, 3, 1));
    select(0, u"SANSKA"_s);
    const struct
    {
        const char *print, *progress, *title, *subject, *keywords;
        std::unique_ptr<report::ViewReport> report;
    } cases[] = {
        {"IspisSmotreROO", "Report SMOTRAVLA", "SMOTRAVLA Report", "IspisSmotreVLA", "IspisSmotreVLA",
         flock::shows::officeSummaryPrint<KozeShows>(*session)},
        {"IspisSmotreVLA", "Report SMOTRAVLA", "SMOTRAVLA Report", "IspisSmotreVLA", "IspisSmotreVLA",
         flock::shows::ownerSummaryPrint<KozeShows>(*session)},
        {"IspisSmotraGrlaROO", "Report SMOTRAROO", "SMOTRAROO Report", "IspisSmotraGrlaROO", "IspisSmotraGrlaROO",
         flock::shows::showRowsPrint<KozeShows>(*session, false)},
        {"IspisSmotraGrlaVLA", "Report SMOTRAROO", "SMOTRAROO Report", "IspisSmotraGrlaROO", "IspisSmotraGrlaROO",
         flock::shows::showRowsPrint<KozeShows>(*session, true)},
        {"IspisZapisnikaO_NS", "Report Ovce", "Zapisnik", "Zapisnik", "",
         flock::shows::commissionRecordPrint<KozeShows>(*session, false)},
    };
    QTemporaryDir dir;
    for (const auto &c : cases) {
        EXPECT_EQ(c.report->controller().progressTitle(), QString::fromLatin1(c.progress)) << c.print;
        report::PdfReportWriter pdf;
        pdf.setFileName(dir.filePath(QString::fromLatin1(c.print) + u".pdf"_s));
        report::ReportRequest request;
        ASSERT_EQ(c.report->runTo(pdf, request), report::ReportOutcome::Completed) << c.print;
        const QString info = report::testing::runTool(u"pdfinfo"_s, {pdf.fileName()});
        for (const auto &[label, value] : {std::pair{"Title:           ", c.title}, std::pair{"Author:          ", "Ovce"},
                                           std::pair{"Subject:         ", c.subject}, std::pair{"Keywords:        ", c.keywords}})
            EXPECT_TRUE(info.contains(QString::fromLatin1(label) + QString::fromLatin1(value) + u'\n'))
                << c.print << " " << label << info.toStdString();
    }
}

TEST_P(KozePrints, PrintsAnOwnersRowsUnderTheListsQueryOnce)
{
    core::FixedClock clock(QDateTime(QDate(2024, 6, 2), QTime(9, 30)));
    core::ClockOverride fixed(clock);
    addRow(u"R1"_s, 2024, u"B1"_s, u"RS001"_s, u"T1"_s, 11, day(2024, 5, 10), 2, [](SMOTRAGOO &r) { r.KLASA = u"E"_s; });
    addRow(u"R1"_s, 2024, u"B1"_s, u"RS002"_s, u"T2"_s, 0, day(2024, 5, 10), 1);
    addRow(u"R1"_s, 2024, u"B3"_s, u"RS003"_s, u"T3"_s, 0, day(2024, 5, 11), 3, [](SMOTRAGOO &r) { r.KLASA = u"E"_s; });
    SMOTRAVLA &owner = session->record<SMOTRAVLA>();
    owner.IDOOO = u"M12"_s;
    owner.IDROO = u"R1"_s;
    owner.OZNAKAPERIODA = u"2024"_s;
    owner.ID_VLASNIKA = u"B1"_s;
    owner.NAZIVV = u"Vlasnik V1"_s;
    report::TextRenderer text;
    report::ReportRequest request;
    request.pendingFilter = u"SMO:KLASA = 'E'"_s;
    EXPECT_EQ(flock::shows::showRowsPrint<KozeShows>(*session, true)->runTo(text, request), report::ReportOutcome::Completed);
    report::testing::expectMatchesGolden(text.text(), golden("ownerrows.txt"));
}

TEST_P(KozePrints, PrintsAnOwnersGoatsWithTheirSummaryAndBlankAveragesWithoutADivisor)
{
    core::FixedClock clock(QDateTime(QDate(2024, 6, 2), QTime(9, 30)));
    core::ClockOverride fixed(clock);
    state->setSetting(u"GODINA"_s, u"2024"_s);
    // No yearling and no kid of the working year: their averages print blank.
    // "ELITA" (kept in three characters) counts as E, "---" in no class.
    struct Goat
    {
        const char *acs;
        const char *sex;
        const char *klass;
        double milk;
        int milkKg;
        double weight;
    } const goats[] = {{"RS01", "M", "E", 0, 0, 80}, {"RS02", "Ž", "ELITA", 410, 400, 55},
                       {"RS03", "Ž", "---", 380, 370, 50}, {"RS04", "Ž", "II", 300, 290, 45}};
    for (const Goat &g : goats)
        addGoat(QString::fromLatin1(g.acs), QString::fromLatin1(g.acs).right(2), u"V1"_s, [&](Ovce &o) {
            o.POL = QString::fromUtf8(g.sex);
            o.KLASA = QString::fromLatin1(g.klass);
            o.VUNA = g.milk;
            o.MLEKAKG = qint16(g.milkKg);
            o.MASA = g.weight;
            o.RBNASMOTRI = quint16(QString::fromLatin1(g.acs).right(2).toInt() + 20);   // the show numbers 21 to 24
        });
    addGoat(u"RS05"_s, u"05"_s, u"V1"_s, [](Ovce &o) { o.IZBACISASMOTRE = 1; });   // kept from shows: neither listed nor summed
    session->record<VLASNICI>().SH_VLASNIKA = u"V1"_s;
    ASSERT_TRUE(session->access<VLASNICI>().fetch(VLASNICI::Key::PO_SHVLASNIKA));
    report::TextRenderer text;
    report::ReportRequest request;
    EXPECT_EQ(flock::shows::flockSheetPrint<KozeShows>(*session)->runTo(text, request), report::ReportOutcome::Completed);
    report::testing::expectMatchesGolden(text.text(), golden("goatsheet.txt"));
}

INSTANTIATE_TEST_SUITE_P(Engines, KozePrints, HB_ENGINES);

} // namespace
