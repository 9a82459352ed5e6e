// The milking control sheet of an owner: the ewes in milk only, each with
// her last lactation, its days, her last lambing and her last control with
// the milking sampled; the bar codes decode to the tattoo and the owner's
// laboratory code.

#include "milkwindowfixture.h"

#include "checkedpages.h"
#include "families/flock/milkrecording/seasoncontrolsheet.h"
#include "ovce_dict/tables/Rase.h"
#include "platform/report/page.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/report/painterrenderer.h"
#include "platform/ui/reportui/barcodeencoders.h"
#include "reportgolden.h"

#include <QtCore/QDateTime>
#include <QtCore/QTemporaryDir>
#include "platform/core/clock.h"
#include "ovce_dict/tables/MESTA.h"

using namespace Qt::StringLiterals;

namespace {

using namespace ovce_milk_test;

// Builds one owner's flock in which the added animals differ from a plain ewe by a single trait
// each, so a wrong choice of rows points to the rule that failed.
class OvceControlSheet : public MilkWindowTest
{
protected:
    void SetUp() override
    {
        MilkWindowTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it has to
        // be asked for here before the session is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        state->setSetting(u"NAZIVFIRME"_s, u"Odgajivačka organizacija"_s);
        // The lactation's days are counted up to the current date; a fixed clock keeps them, and
        // the golden text, the same on every run.
        clock = std::make_unique<core::FixedClock>(QDateTime(QDate(2024, 6, 1), QTime(10, 0)));
        // The clock is handed over as a bare pointer, so the member must outlive its use and
        // TearDown has to detach it.
        core::Clock::setCurrent(clock.get());
        data::Session &s = *session;
        for (const auto &[breed, number] : {std::pair{"Lakon", 3}, std::pair{"Pramenka", 4}}) {
            ASSERT_TRUE(datatest::insertRow<ovce::Rase>(s, [&](ovce::Rase &r) {
                r.RASA = QString::fromLatin1(breed);
                r.IDRASE = number;
            }));
        }
        // Of these six only E10 is expected among the bar codes, beside E1 and E2; having no
        // lactation does not leave her out.
        ewe("RS0000000004", "E4", "0001", 0);   // a ram
        ewe("RS0000000005", "E5", "0001", 0);   // culled
        ewe("RS0000000006", "E6", "0001", 0);   // a yearling
        ewe("RS0000000007", "E7", "0001", 0);   // left out of the shows
        ewe("RS0000000008", "E8", "0001", 0);   // another breed
        ewe("RS0000000010", "E10", "0001", 0);  // no lactation, no test day
        // Sets the breed of every row, so it must run before the update that gives E8 another one,
        // or that exception would be overwritten.
        run(u"UPDATE {Ovce} SET RASA = 'Lakon'"_s);
        run(u"UPDATE {Ovce} SET POL = 'M' WHERE ACS = 'RS0000000004'"_s);
        run(u"UPDATE {Ovce} SET DATUMIZL = 5 WHERE ACS = 'RS0000000005'"_s);
        run(u"UPDATE {Ovce} SET SILJEZE = 1 WHERE ACS = 'RS0000000006'"_s);
        run(u"UPDATE {Ovce} SET IZBACISASMOTRE = 1 WHERE ACS = 'RS0000000007'"_s);
        run(u"UPDATE {Ovce} SET RASA = 'Pramenka' WHERE ACS = 'RS0000000008'"_s);
        // Has to be the same day as the fixed clock above, since the start of E1's lactation is
        // counted back from it.
        const qint32 today = day(2024, 6, 1);
        // E1: this year's open lactation of 120 days, sampled in the morning;
        // an older test day of last year does not count.
        lactationFrom("RS0000000001", 2023, 1, "Z", day(2023, 2, 1));
        // 120 days before 1 June 2024 is 2 February 2024, with 29 February counted; the sheet must
        // print 120 days.
        lactationFrom("RS0000000001", 2024, 2, "A", today - 120);
        // The amounts are evening first, then morning: K1 holds 0.9 and 0.4. They differ within
        // each control, so exchanged milkings would show in the golden text.
        control("K1", "RS0000000001", 2023, day(2023, 5, 1), "Veče", 0.9, 0.4);
        control("K2", "RS0000000001", 2024, day(2024, 5, 20), "Jutro", 0.4, 1.1);
        // E2: a closed lactation, the evening sampled.
        lactationFrom("RS0000000002", 2024, 1, "Z", day(2024, 2, 5));
        control("K3", "RS0000000002", 2024, day(2024, 5, 21), "Veče", 0.8, 0.6);
        // This is a reference to the shared owner buffer, from which the sheet learns whose ewes
        // to print. It is emptied first so that nothing but the code set below leads the fetch.
        VLASNICI &v = windows->record<VLASNICI>();
        v = VLASNICI();
        v.SH_VLASNIKA = u"0001"_s;
        ASSERT_TRUE(windows->access<VLASNICI>().open());
        ASSERT_TRUE(windows->access<VLASNICI>().fetch(VLASNICI::Key::PO_SHVLASNIKA));
        // These fields change only the buffer and are not stored. They must follow the fetch,
        // which would otherwise fill the buffer over them.
        v.SH_MESTA = u"M1"_s;
        v.ADRESA = u"Kralja Petra Prvog Oslobodioca 112"_s;
        v.TELEFON1 = u"025/412-345"_s;
        v.TELEFON2 = u"064/1234-567"_s;
        // The place name goes straight into its buffer as well; no MESTA row is read for it here.
        windows->record<MESTA>().NAZIV = u"Sombor"_s;
    }

    // Runs even when SetUp was skipped or failed. The clock is detached while the member still
    // owns it, so no later code reaches a destroyed one.
    void TearDown() override
    {
        core::Clock::setCurrent(nullptr);
        MilkWindowTest::TearDown();
    }

    using VLASNICI = ovce::VLASNICI;
    using MESTA = ovce::MESTA;

    // The start is a day number like those from day(). A failed insert ends only this helper and
    // SetUp goes on, but the fatal failure keeps the test body from running.
    void lactationFrom(const char *acs, int year, int number, const char *status, qint32 start)
    {
        ASSERT_TRUE(datatest::insertRow<ovce::KPROIZ>(*session, [&](ovce::KPROIZ &k) {
            k.ID = QString::fromLatin1(acs);
            k.GODINA = qint16(year);
            k.RBLAKT = qint16(number);
            k.STATUSL = QString::fromLatin1(status);
            k.DATUM = start;
        }));
    }

    void control(const char *barcode, const char *acs, int year, qint32 on, const char *milking, double evening,
                 double morning)
    {
        ASSERT_TRUE(datatest::insertRow<ovce::KMLEKO>(*session, [&](ovce::KMLEKO &k) {
            k.BCODE = QString::fromLatin1(barcode);
            k.ID = QString::fromLatin1(acs);
            k.GODINA = qint16(year);
            k.DATUM = on;
            // "Veče" holds a letter outside Latin-1, stored as two bytes in UTF-8; fromLatin1
            // would turn it into two wrong characters.
            k.JV = QString::fromUtf8(milking);
            k.VECE = evening;
            k.JUTRO = morning;
        }));
    }

    std::unique_ptr<core::FixedClock> clock;
};

TEST_P(OvceControlSheet, TheEwesInMilkPrintTheirLactationLambingAndLastControl)
{
    reportui::installBarcodeEncoders();
    const auto sheet = ovce::controlSheet(*windows);
    report::testing::CheckedPages pages;
    ASSERT_EQ(sheet->runTo(pages), report::ReportOutcome::Completed);
    EXPECT_TRUE(pages.faults.isEmpty()) << pages.faults.join(u'\n').toStdString();
    const QString text = pages.text();
    report::testing::expectMatchesGolden(text, QStringLiteral(HERDBOOK_TEST_DATA "/controlsheet.txt"));
    // States the day count apart from the golden file, so a changed golden text cannot hide a
    // wrong count.
    EXPECT_TRUE(text.contains(u"DANA: | 120"_s)) << text.toStdString();
    // The PDF carries the application name, and the subject and program name.
    const std::optional<report::PdfDocumentInfo> info = sheet->controller().documentInfo();
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->creator, u"Ovce"_s);
    EXPECT_EQ(info->subject, u"SpisakUGrla"_s);
    EXPECT_EQ(info->producer, u"SpisakUGrla"_s);
}

TEST_P(OvceControlSheet, TheBarCodesDecodeToTheTattooAndTheLaboratoryCode)
{
    reportui::installBarcodeEncoders();
    const auto sheet = ovce::controlSheet(*windows);
    report::PageCollector pages;
    ASSERT_EQ(sheet->runTo(pages), report::ReportOutcome::Completed);
    ASSERT_FALSE(pages.pages.isEmpty());
    // Asked only after the sheet has run, so a sheet that fails or has no pages is reported even
    // where the tool is missing.
    if (!report::testing::toolAvailable(u"zbarimg"_s))
        GTEST_SKIP() << "zbarimg is not installed (zbar-tools); the symbols were not decoded";
    QTemporaryDir dir;
    const QString file = dir.filePath(u"sheet.png"_s);
    ASSERT_TRUE(report::testing::savePageForScanning(pages.pages.first(), 300, file));
    int code = -1;
    // The options work in order: every symbology is switched off, then Code 39 alone is switched
    // on, so stray patterns are not read as other codes.
    const QString out = report::testing::runTool(
        u"zbarimg"_s, {u"-q"_s, u"--raw"_s, u"-Sdisable"_s, u"-Scode39.enable"_s, file}, &code);
    QStringList decoded = out.split(u'\n', Qt::SkipEmptyParts);
    for (QString &d : decoded)
        d = d.trimmed();
    // The tool's order need not be that of the sheet. Sorting compares character by character,
    // which puts E10 before E2.
    decoded.sort();
    // 123 is the owner's laboratory code and the rest are tattoos. Any of E4 to E8 appearing here
    // would mean that an excluded animal was printed.
    EXPECT_EQ(decoded, (QStringList{u"123"_s, u"E1"_s, u"E10"_s, u"E2"_s})) << out.toStdString();
}

// An owner's ewes, their lactations, test days or lambings that cannot be
// read make no sheet that would pass for the whole one: the read's failure is
// given, and told in Serbian with the engine's words after.
TEST_P(OvceControlSheet, ASheetWhoseRowsCannotBeReadIsRefused)
{
    // One table is missing at a time, so each of the four reads has to report its own failure.
    for (const data::TableDef *away : {&ovce::Ovce::def(), &ovce::KPROIZ::def(), &ovce::KMLEKO::def(), &ovce::PJAG::def()}) {
        SCOPED_TRACE(away->label);
        tableAway(*away, true);
        data::Result read;
        (void)ovce::controlSheet(*windows, &read);
        // The table is put back before the assertion, which would leave the test on failure, and
        // before the next pass takes another away.
        tableAway(*away, false);
        ASSERT_FALSE(read);
        const QString told = flock::seasonControlSheetUnread(read);
        EXPECT_TRUE(told.startsWith(u"Kontrolni list nije odštampan: grla vlasnika, njihove laktacije, kontrole ili "
                                    "jarenja nisu pročitani. Pokušajte ponovo; ako se greška ponovi, javite je podršci.\n"_s))
            << told.toStdString();
        // Everything after the first line break is the engine's own text; it must not be blank, or
        // the cause would be lost.
        EXPECT_FALSE(told.section(u'\n', 1).trimmed().isEmpty());
    }
    // With all tables back the same call must succeed, which shows that the refusals came from the
    // missing tables and that none of them lingers.
    data::Result read;
    (void)ovce::controlSheet(*windows, &read);
    EXPECT_TRUE(read) << read.text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Engines, OvceControlSheet, HB_ENGINES);

} // namespace
