// The owners' prints as text: the owner list by name (active cattle owners
// only, the first two holdings, the register's query), the owner's animals in
// the order chosen (service periods to the day of printing, the dam's second
// identifier, the culled left out) and the inactive breeders of the period;
// the whole renderings of the last two are compared with those under data/.

#include "ownersfixture.h"

#include "krave/owners/ownerprints.h"
#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/HIDOVI.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/core/daynumber.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tests/support/tableaway.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/textrenderer.h"
#include "platform/ui/appstate.h"
#include "checkedpages.h"
#include "reportgolden.h"

#include <gtest/gtest.h>

namespace {

using namespace krave;

// Writes its rows through the test's session and prints from the windows' session, so a print
// reads what is in the database or in the windows' own record buffers.
class OwnerPrintTest : public ownerstest::OwnersTest
{
protected:
    void SetUp() override
    {
        OwnersTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Owners without the cattle flag are left out of the list by name, so it is set by default
        // here. It has to be in place before the first owner is added; a test that wants another
        // value overrides it in its own row.
        herd.ownerDefaults = [](VLASNICI &v) { v.GOVEDA = 1; };
        herd.place(QStringLiteral("00001"), QStringLiteral("Čačak")).place(QStringLiteral("00002"), QStringLiteral("Niš"));
    }

    // The print as text; `faults` (when given) gets what its pages show wrongly.
    QString print(OwnerRegisterPrint::Kind kind, const QString &order = QString(), const QString &query = QString(),
                  QStringList *faults = nullptr)
    {
        // The order and the query go to the print as a window would give them; empty strings mean
        // that neither was chosen. The day of printing is the fixed one, so the text does not
        // change from day to day.
        OwnerRegisterPrint p(*windows, kind, order, query, today());
        report::testing::CheckedPages text;
        p.controller().setFixedOutput(&text);
        // ASSERT cannot be used in a function that returns a value, so a failed run is recorded
        // here and whatever text there is still goes back to the test.
        EXPECT_EQ(p.controller().run(p.request()), report::ReportOutcome::Completed);
        if (faults)
            *faults = text.faults;
        return text.text();
    }

    // Adds one holding to an owner. It returns nothing so that ASSERT can be used, but a failure
    // leaves only this helper and not the test that called it.
    void holding(const char *owner, const char *hid)
    {
        ASSERT_TRUE(datatest::insertRow<HIDOVI>(*session, [&](HIDOVI &h) {
            h.SH_VLASNIKA = QString::fromLatin1(owner);
            h.HID = QString::fromLatin1(hid);
        }));
    }
};

TEST_P(OwnerPrintTest, OwnersByNameActiveCattleOwnersWithTwoHoldings)
{
    // The names run against the codes, Zoran being 0001 and Ana 0002, so a list sorted by code
    // would fail. Owner 999 is active and has cattle, and is still expected to be absent.
    herd.owner(QStringLiteral("0001"), QStringLiteral("Zoran"), QStringLiteral("00001"))
        .owner(QStringLiteral("0002"), QStringLiteral("Ana"), QStringLiteral("00002"))
        .owner(QStringLiteral("0003"), QStringLiteral("Neaktivni"), QStringLiteral("00001"), [](VLASNICI &v) { v.NEAKTIVAN = 1; })
        .owner(QStringLiteral("0004"), QStringLiteral("Ovčar"), QStringLiteral("00001"), [](VLASNICI &v) { v.GOVEDA = 0; })
        .owner(QStringLiteral("999"), QStringLiteral("Pseudo"), QStringLiteral("00001"));
    // The holdings are added out of order. The print must show HID100 and HID200, the two lowest,
    // and drop HID300 although it was written first.
    holding("0001", "HID300");
    holding("0001", "HID100");
    holding("0001", "HID200");
    const QString all = print(OwnerRegisterPrint::Kind::OwnersByName);
    EXPECT_LT(all.indexOf(QStringLiteral("Ana")), all.indexOf(QStringLiteral("Zoran")));
    // These names are read as UTF-8 because of the letter č; read as Latin-1, "Ovčar" would never
    // match and its absence would prove nothing.
    for (const char *absent : {"Neaktivni", "Ovčar", "Pseudo", "HID300"})
        EXPECT_FALSE(all.contains(QString::fromUtf8(absent))) << absent;
    EXPECT_LT(all.indexOf(QStringLiteral("HID100")), all.indexOf(QStringLiteral("HID200")));
    EXPECT_TRUE(all.contains(QStringLiteral("EVIDENCIJA VLASNIKA GRLA")));
    EXPECT_TRUE(all.contains(QStringLiteral("Ukupno:"))) << all.toStdString();

    // The query names a column of the places table, so it can be used only if the list joins each
    // owner to his place. Only Ana lives in Niš.
    const QString narrowed = print(OwnerRegisterPrint::Kind::OwnersByName, QString(), QStringLiteral("UPPER(MES:NAZIV) = 'NIŠ'"));
    EXPECT_TRUE(narrowed.contains(QStringLiteral("Ana")));
    EXPECT_FALSE(narrowed.contains(QStringLiteral("Zoran")));
}

// The list whose owners' holdings cannot be read stops and says so: no list
// with the HID column left blank.
TEST_P(OwnerPrintTest, OwnersByNameStopsWhenTheHoldingsCannotBeRead)
{
    herd.owner(QStringLiteral("0001"), QStringLiteral("Zoran"), QStringLiteral("00001"));
    // Held in a named variable so that the table stays away until the test ends, and with it
    // through the whole run of the print.
    datatest::TableAway away(*windows, HIDOVI::def());
    // The print is driven by hand here, because print() expects every run to complete and this one
    // must fail.
    OwnerRegisterPrint p(*windows, OwnerRegisterPrint::Kind::OwnersByName, QString(), QString(), today());
    report::TextRenderer text;
    p.controller().setFixedOutput(&text);
    EXPECT_EQ(p.controller().run(p.request()), report::ReportOutcome::Failed);
    const QString told = p.controller().errorString();
    // Only the beginning is compared: the rest comes from the database engine and differs from one
    // to another. The message must name the owner at whom the reading stopped.
    EXPECT_TRUE(told.startsWith(QStringLiteral("Identifikatori gazdinstava (HID) vlasnika 0001 nisu pročitani, pa ništa "
                                               "nije odštampano. Pokušajte ponovo")))
        << told.toStdString();
    EXPECT_GE(told.count(u'\n'), 1) << "the engine's words follow";
}

TEST_P(OwnerPrintTest, OwnerAnimalsInTheChosenOrder)
{
    herd.owner(QStringLiteral("0001"), QStringLiteral("Ana"), QStringLiteral("00001"))
        .owner(QStringLiteral("0002"), QStringLiteral("Bora"), QStringLiteral("00001"));
    // RS0000000002 is written before RS0000000001 and both have HB7, so the order expected below
    // cannot come from the order of writing. The culled animal with HB1 and the other owner's with
    // HB0 would both sort to the front if they were let in.
    herd.animal(QStringLiteral("RS0000000002"), QStringLiteral("0001"), [](GRLA &g) {
            g.CS4 = QStringLiteral("0002");
            g.HB = QStringLiteral("HB7");
            g.IDM2 = QStringLiteral("MAJKA2");
            g.DATUM_T = core::dayNumber(2024, 5, 1);
            g.DATUM_O = core::dayNumber(2024, 4, 1);   // before the calving: not counted
        })
        .animal(QStringLiteral("RS0000000001"), QStringLiteral("0001"), [](GRLA &g) {
            g.CS4 = QStringLiteral("0001");
            g.HB = QStringLiteral("HB7");
            g.IDM = QStringLiteral("MAJKA1");
            g.DATUM_T = core::dayNumber(2024, 3, 1);
            g.DATUM_O = core::dayNumber(2024, 4, 20);
        })
        .animal(QStringLiteral("RS0000000003"), QStringLiteral("0001"), [](GRLA &g) {
            g.CS4 = QStringLiteral("0003");
            g.HB = QStringLiteral("HB1");
            g.STATUS = QStringLiteral("I");
        })
        .animal(QStringLiteral("RS0000000004"), QStringLiteral("0002"), [](GRLA &g) { g.HB = QStringLiteral("HB0"); });
    // The print is given no owner code; it takes the owner from the VLASNICI record of the
    // windows' session. So the key is set, the table opened and the row fetched before printing,
    // as when a list stands on that owner.
    windows->record<VLASNICI>().SH_VLASNIKA = QStringLiteral("0001");
    ASSERT_TRUE(windows->access<VLASNICI>().open());
    ASSERT_TRUE(windows->access<VLASNICI>().fetch(VLASNICI::Key::Po_ShVlasnika));
    ASSERT_EQ(OwnerRegisterPrint::orders(OwnerRegisterPrint::Kind::OwnerAnimals).size(), 6);

    const QString text = print(OwnerRegisterPrint::Kind::OwnerAnimals, QStringLiteral("HB BROJU"));
    EXPECT_LT(text.indexOf(QStringLiteral("RS0000000001")), text.indexOf(QStringLiteral("RS0000000002")));
    EXPECT_FALSE(text.contains(QStringLiteral("RS0000000003")));   // culled
    EXPECT_FALSE(text.contains(QStringLiteral("RS0000000004")));   // another owner's
    EXPECT_TRUE(text.contains(QStringLiteral("MAJKA2")));           // the second dam identifier stands in
    const QStringList lines = text.split(QLatin1Char('\n'));
    // Finds the printed line of one animal, so that its dates and days are not mistaken for
    // another's. It gives an empty string when no line has the identifier.
    const auto lineOf = [&](const QString &id) {
        for (const QString &l : lines)
            if (l.contains(id))
                return l;
        return QString();
    };
    // 1 March to 20 April: 50 days; 1 May to the day of printing (1 June): 31, no insemination date.
    EXPECT_TRUE(lineOf(QStringLiteral("RS0000000001")).contains(QStringLiteral("20/04/24")));
    // The days are the last text of the line. From 1 March, 31 days lead to 1 April and 19 more to
    // 20 April, 50 in all.
    EXPECT_TRUE(lineOf(QStringLiteral("RS0000000001")).trimmed().endsWith(QStringLiteral("50")));
    // An insemination dated before the last calving belongs to an earlier service period, so its
    // date is left blank and the days run on to the day of printing.
    EXPECT_FALSE(lineOf(QStringLiteral("RS0000000002")).contains(QStringLiteral("01/04/24")));
    EXPECT_TRUE(lineOf(QStringLiteral("RS0000000002")).trimmed().endsWith(QStringLiteral("31"))) << text.toStdString();
    report::testing::expectMatchesGolden(text, QStringLiteral(HERDBOOK_TEST_DATA "/owner_animals_by_hb.txt"));

    // The query narrows the owner's own animals further; it does not replace the choice of owner.
    const QString narrowed = print(OwnerRegisterPrint::Kind::OwnerAnimals, QStringLiteral("PO ID"), QStringLiteral("GRL:CS4 = '0002'"));
    EXPECT_TRUE(narrowed.contains(QStringLiteral("RS0000000002")));
    EXPECT_FALSE(narrowed.contains(QStringLiteral("RS0000000001")));

    // Written to a PDF file, the print names itself in the document's information.
    OwnerRegisterPrint toPdf(*windows, OwnerRegisterPrint::Kind::OwnerAnimals, QStringLiteral("PO ID"), QString(), today());
    const std::optional<report::PdfDocumentInfo> info = toPdf.controller().documentInfo();
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->subject, QStringLiteral("IspisGrla"));
    EXPECT_EQ(info->producer, QStringLiteral("IspisGrla"));
    EXPECT_EQ(info->creator, QStringLiteral("Grla"));
}

// Every field of the owner's animals at its longest, names in capitals: no
// text of a line runs into the next column's.
TEST_P(OwnerPrintTest, OwnerAnimalsAtTheirLongestStandApart)
{
    herd.owner(QStringLiteral("0001"), QStringLiteral("STANOJEVIĆ-RADOSAVLJEVIĆ"), QStringLiteral("00001"));
    // The bull's HB is the same as the animal's OTAC below; that match is how the print finds the
    // bull's name, and without this row the name column would not be tested at full length.
    ASSERT_TRUE(datatest::insertRow<BIKOVI>(*session, [](BIKOVI &b) {
        b.HB = QStringLiteral("HB0001234567890");
        b.IME_BIKA = QStringLiteral("DRAGOSLAV ŠUMAR");
    }));
    herd.animal(QStringLiteral("RS12345678901"), QStringLiteral("0001"), [](GRLA &g) {
        g.TETOVIR_GR = QStringLiteral("1234567890123");
        g.HB = QStringLiteral("HB12345678");
        g.IME_GRLA = QStringLiteral("ŠUMADINKA MILOVANOVA");
        g.DATUM = core::dayNumber(2020, 4, 20);
        g.RASA = QStringLiteral("SIM");
        g.KLASA = QStringLiteral("III");
        g.OTAC = QStringLiteral("HB0001234567890");
        g.TM = QStringLiteral("1234567890123");
        g.IDM = QStringLiteral("RS1234567890");
        g.RB = QStringLiteral("1234567890");
        g.CS4 = QStringLiteral("8901");
        // The dates are far apart to make the number of days long too: 1096 days from 1 March 2021
        // to 1 March 2024 and 50 more give 1146, four digits.
        g.DATUM_T = core::dayNumber(2021, 3, 1);
        g.DATUM_O = core::dayNumber(2024, 4, 20);
    });
    windows->record<VLASNICI>().SH_VLASNIKA = QStringLiteral("0001");
    ASSERT_TRUE(windows->access<VLASNICI>().open());
    ASSERT_TRUE(windows->access<VLASNICI>().fetch(VLASNICI::Key::Po_ShVlasnika));
    QStringList faults;
    const QString text = print(OwnerRegisterPrint::Kind::OwnerAnimals, QString(), QString(), &faults);
    EXPECT_TRUE(text.contains(QStringLiteral("DRAGOSLAV ŠUMAR"))) << text.toStdString();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

TEST_P(OwnerPrintTest, InactiveBreedersOfThePeriodBothEndsIncluded)
{
    ui::Period period;
    period.from = core::dayNumber(2024, 1, 1);
    period.to = core::dayNumber(2024, 3, 31);
    period.reportDate = core::dayNumber(2024, 4, 2);
    // This print takes its period from the application state and not from its arguments, so the
    // period has to be set before the run.
    state->setPeriod(period);
    // The dates lie on the first day, on the last day and one day after it, 1 April. The fourth
    // owner has the inactive flag but no date of ending, and the flag alone does not bring him
    // into the list.
    herd.owner(QStringLiteral("0001"), QStringLiteral("Prvi dan"), QStringLiteral("00001"),
               [&](VLASNICI &v) { v.DATUMRASKIDA = period.from; })
        .owner(QStringLiteral("0002"), QStringLiteral("Poslednji dan"), QStringLiteral("00002"),
               [&](VLASNICI &v) { v.DATUMRASKIDA = period.to; })
        .owner(QStringLiteral("0003"), QStringLiteral("Posle"), QStringLiteral("00001"),
               [&](VLASNICI &v) { v.DATUMRASKIDA = period.to + 1; })
        .owner(QStringLiteral("0004"), QStringLiteral("Samo zastavica"), QStringLiteral("00001"), [](VLASNICI &v) { v.NEAKTIVAN = 1; });
    const QString text = print(OwnerRegisterPrint::Kind::InactiveBreeders);
    EXPECT_TRUE(text.contains(QStringLiteral("Prvi dan")));
    EXPECT_TRUE(text.contains(QStringLiteral("Poslednji dan")));
    // The space matters: "Posle" is also the beginning of "Poslednji dan", which must be printed,
    // so without it this check would fail on a correct list.
    EXPECT_FALSE(text.contains(QStringLiteral("Posle ")));
    EXPECT_FALSE(text.contains(QStringLiteral("Samo zastavica")));
    // Closed by the report date and the organisation's signature.
    EXPECT_TRUE(text.contains(QStringLiteral("DATUM: | 02/04/24 | OSNOVNA ODGAJIVAČKA ORGANIZACIJA"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("M.P.")));
    report::testing::expectMatchesGolden(text, QStringLiteral(HERDBOOK_TEST_DATA "/inactive_breeders.txt"));
    const QString narrowed = print(OwnerRegisterPrint::Kind::InactiveBreeders, QString(), QStringLiteral("UPPER(MES:NAZIV) = 'NIŠ'"));
    EXPECT_TRUE(narrowed.contains(QStringLiteral("Poslednji dan")));
    EXPECT_FALSE(narrowed.contains(QStringLiteral("Prvi dan")));
}

// The inactive breeders at their longest, in capitals, the reason's 50
// letters too: every text on the sheet, none over another.
TEST_P(OwnerPrintTest, InactiveBreedersAtTheirLongestStayOnTheSheet)
{
    ui::Period period;
    period.from = core::dayNumber(2024, 1, 1);
    period.to = core::dayNumber(2024, 12, 31);
    period.reportDate = core::dayNumber(2025, 1, 2);
    state->setPeriod(period);
    herd.place(QStringLiteral("00003"), QStringLiteral("GORNJI MILANOVAC - TAKOVO"));
    herd.owner(QStringLiteral("8888"), QStringLiteral("STANOJEVIĆ-RADOSAVLJEVIĆ"), QStringLiteral("00003"), [](VLASNICI &v) {
        v.ADRESA = QStringLiteral("KNEZA MIHAILA OBRENOVIĆA");
        // The date has to lie within the period set above, or the row would not be printed and
        // there would be nothing to measure.
        v.DATUMRASKIDA = core::dayNumber(2024, 12, 20);
        // Exactly 50 letters and spaces, which is why the last word is cut short.
        v.RAZLOGRASKIDA = QStringLiteral("PRESTANAK BAVLJENJA STOČARSTVOM ZBOG GODINA I BOLE");
    });
    QStringList faults;
    const QString text = print(OwnerRegisterPrint::Kind::InactiveBreeders, QString(), QString(), &faults);
    // Looks for the end of the reason, since a text cut to fit its column would lose its tail
    // first.
    EXPECT_TRUE(text.contains(QStringLiteral("ZBOG GODINA I BOLE"))) << text.toStdString();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Engines, OwnerPrintTest, OWNERS_ENGINES);

} // namespace
