// The owner forms: what the application counts (the heifers of the young stock
// at 365 and 900 days, a calf already in the register once, three breeds, the
// owners whose young stock counts nothing), and each form over its drawing as
// text (holdings, the place texts, the subsidy's calculation), its whole
// rendering compared with the one under data/.

#include "letterstest.h"

#include "krave/letters/ownerforms.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/HIDOVI.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Podmlad.h"
#include "platform/core/daynumber.h"
#include "platform/data/tests/support/tableaway.h"
#include "platform/report/page.h"
#include "platform/report/painterrenderer.h"
#include "reportgolden.h"

#include <QtGui/QImage>

using namespace Qt::StringLiterals;

namespace {

using Kind = krave::OwnerForm::Kind;

// The fixture sets up three owners in one place: 0001 with full details, 0002 inactive and 999.
// The database and the session come from the base class, and the tests add the animals, young
// stock and holdings they need through herd, calf() and insertRow. form() turns one kind of form
// into text, which the tests search piece by piece and then compare whole with a golden file.
class OwnerFormTest : public letterstest::LettersTest
{
protected:
    void SetUp() override
    {
        LettersTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns from that function alone, so without
        // this check the lines below would still run, on a session that may not be there.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The municipality is given because the forms print it together with the place, as
        // "Sombor/Čonoplja" or "Sombor, Čonoplja".
        herd.place(u"25000"_s, u"Čonoplja"_s, [](krave::MESTA &m) { m.OPSTINA = u"Sombor"_s; });
        herd.owner(u"0001"_s, u"Žarić Šćepan"_s, u"25000"_s, [](krave::VLASNICI &v) {
            v.JMBG = u"0101970800001"_s;
            v.BPG = u"700000000001"_s;
            v.ADRESA = u"Glavna 7"_s;
            v.TELEFON1 = u"025111"_s;
            v.TELEFON2 = u"064222"_s;
        });
        // Owners 0002 and 999 are the two whose young stock must count as nothing, though both
        // still get an application page.
        herd.owner(u"0002"_s, u"Bivši"_s, u"25000"_s, [](krave::VLASNICI &v) { v.NEAKTIVAN = 1; });
        herd.owner(u"999"_s, u"Nepoznat"_s, u"25000"_s);
    }

    void calf(const QString &id, const QString &owner, int ageOnYearEnd, const QString &sex = u"Ž"_s,
              const std::function<void(krave::Podmlad &)> &more = {})
    {
        // A failed insert ends calf() but not the test that called it; the failure is still
        // reported.
        ASSERT_TRUE(datatest::insertRow<krave::Podmlad>(*session, [&](krave::Podmlad &p) {
            p.IDG = id;
            p.TETOVIR_GR = id;
            p.SH_VLASNIKA = owner;
            p.POL = sex;
            // The age is turned into a birth date counted back from 31 December 2024. An age of
            // 365 gives 1 January 2024, since 2024 has 366 days, and 900 gives 15 July 2022.
            p.DATUM = core::dayNumber(2024, 12, 31) - ageOnYearEnd;
            p.REGBR = ++calves;   // the primary key (book, year, number) made unique
            // The caller's changes run last, so they can override any value set above.
            if (more)
                more(p);
        }));
    }

    // Numbers the calves of one test. Each test has its own fixture object, so the count starts at
    // 0 again.
    int calves = 0;

    QString form(Kind kind, const krave::SubsidyCalculation &calc = {}, const QString &order = QString())
    {
        // The form object owns the controller and the request that render() takes by reference, so
        // it has to live until the text is made.
        krave::OwnerForm f(*session, kind, order, calc);
        return render(f.controller(), f.request());
    }
};

TEST_P(OwnerFormTest, ApplicationCountsAnimalsBreedsAndYoungStockOnTheYearEnd)
{
    // RS01, RS03 and RS04 are the cows, RS02 and RS05 the heifers. RS06 has status "I" and must
    // add neither to the cows nor to the breeds.
    const struct { const char *id, *breed; int heifer; const char *status; } animals[] = {
        {"RS01", "A", 0, "Ž"}, {"RS02", "B", 1, "Ž"}, {"RS03", "A", 0, "Ž"}, {"RS04", "C", 0, "Ž"},
        {"RS05", "D", 1, "Ž"}, {"RS06", "E", 0, "I"}};
    for (const auto &a : animals)
        herd.animal(QString::fromLatin1(a.id), u"0001"_s, [&](krave::GRLA &g) {
            g.TETOVIR_GR = QString::fromLatin1(a.id);
            g.RASA = QString::fromLatin1(a.breed);
            g.JUNICA = quint8(a.heifer);
            g.STATUS = QString::fromUtf8(a.status);
        });
    // Both ends of the age range count: 365 and 900 days are in, while 364 and 901, each one day
    // past an end, are out.
    calf(u"P365"_s, u"0001"_s, 365);
    calf(u"P900"_s, u"0001"_s, 900);
    calf(u"P364"_s, u"0001"_s, 364);
    calf(u"P901"_s, u"0001"_s, 901);
    // The next calves are 500 days old, well inside the range, so what keeps each of them out is
    // its sex, status, culling or owner and not its age.
    calf(u"PM"_s, u"0001"_s, 500, u"M"_s);
    calf(u"PDEAD"_s, u"0001"_s, 500, u"Ž"_s, [](krave::Podmlad &p) { p.STATUS_T = u"M"_s; });
    calf(u"PCULL"_s, u"0001"_s, 500, u"Ž"_s, [](krave::Podmlad &p) { p.IZLUCEN = 1; });
    calf(u"RS02"_s, u"0001"_s, 500);   // already in the register, counted there
    calf(u"Q1"_s, u"0002"_s, 500);
    calf(u"Q2"_s, u"999"_s, 500);

    const krave::ApplicationCounts c = krave::applicationCounts(*session, u"0001"_s, 2024);
    EXPECT_EQ(c.cows, 3);
    // Two heifers come from the register (RS02, RS05) and two from the young stock (P365, P900).
    // If the calf RS02 were counted again the sum would be 5.
    EXPECT_EQ(c.heifers, 2 + 2);
    // Breed A is listed once though two cows have it, and D of the heifer RS05 is left out because
    // the list holds three breeds.
    EXPECT_EQ(c.breeds, (QStringList{u"A"_s, u"B"_s, u"C"_s}));
    EXPECT_EQ(krave::applicationCounts(*session, u"0002"_s, 2024).heifers, 0);
    EXPECT_EQ(krave::applicationCounts(*session, u"999"_s, 2024).heifers, 0);

    // Every owner gets a page, the inactive one and "999" too, in the order chosen.
    const QString text = form(Kind::Application, {}, u"po prezimenu"_s);
    // The title stands once on a page, so counting it counts the pages, one for each of the three
    // owners.
    EXPECT_EQ(text.count(u"P R I J A V A"_s), 3);
    // By code 0001 would come first; by name that owner comes last, so these two checks tell the
    // chosen order from the order by code.
    EXPECT_LT(text.indexOf(u"Bivši"_s), text.indexOf(u"Nepoznat"_s));
    EXPECT_LT(text.indexOf(u"Nepoznat"_s), text.indexOf(u"Žarić Šćepan"_s));
    EXPECT_TRUE(text.contains(u"Krave: | 3 | Junice: | 4"_s)) << text.toStdString();
    report::testing::expectMatchesGolden(text, QStringLiteral(HERDBOOK_TEST_DATA "/applications_by_name.txt"));
}

TEST_P(OwnerFormTest, FormsOverTheirDrawingsWithTheOwnersValues)
{
    // The holdings go in out of order, so RS1, RS2, RS3 in the output can come only from sorting
    // and not from the order of insertion.
    for (const char *hid : {"RS6", "RS1", "RS5", "RS2", "RS4", "RS3"})
        ASSERT_TRUE(datatest::insertRow<krave::HIDOVI>(*session, [&](krave::HIDOVI &h) {
            h.SH_VLASNIKA = u"0001"_s;
            h.HID = QString::fromLatin1(hid);
        }));
    // The selection holds for the rest of the test, and the three forms below all print this
    // owner.
    selectOwner(u"0001"_s);
    QString text = form(Kind::LandRequest);
    EXPECT_TRUE(text.contains(u"[drawing zahtevzem"_s)) << text.toStdString();
    for (const char *want : {"PS Sombor", "Žarić Šćepan", "0101970800001", "700000000001", "GOVEDA", "Sombor/Čonoplja",
                             "| RS1 | RS2 | RS3", "025111"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(want))) << want;
    // The form has room for three holdings, so the fourth in order must not appear.
    EXPECT_FALSE(text.contains(u"RS4"_s));
    report::testing::expectMatchesGolden(text, QStringLiteral(HERDBOOK_TEST_DATA "/land_request.txt"));

    text = form(Kind::Coordination);
    EXPECT_TRUE(text.contains(u"[drawing koogoveda"_s));
    for (const char *want : {"Žarić Šćepan", "Sombor/Čonoplja", "Glavna 7", "PS Sombor"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(want))) << want;
    report::testing::expectMatchesGolden(text, QStringLiteral(HERDBOOK_TEST_DATA "/coordination.txt"));

    text = form(Kind::Subsidy);
    EXPECT_TRUE(text.contains(u"[drawing Podsticaj2023"_s));
    // The working year stands twice on this form; SubsidyCalculationRow shows that it comes from
    // the setting "Godina".
    EXPECT_EQ(text.count(u"2024"_s), 2);
    for (const char *want : {"Sombor, Čonoplja", "Glavna 7", "064222", "| RS1 | RS2 | RS3"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(want))) << want;
    // The row with KRAVE belongs to the calculated kind, so the plain subsidy form must not have
    // it.
    EXPECT_FALSE(text.contains(u"KRAVE"_s));
    report::testing::expectMatchesGolden(text, QStringLiteral(HERDBOOK_TEST_DATA "/subsidy.txt"));
}

// A form whose owner's holdings, animals or young stock cannot be read stops
// and says what was not read, that nothing was printed and what to do, then
// the engine's words: no page with blank holdings or wrong counts.
TEST_P(OwnerFormTest, FormsStopWhenTheOwnersRowsCannotBeRead)
{
    selectOwner(u"0001"_s);
    // Each case names a form, the table taken away and the start of the message expected. The
    // application is tried twice because its counts need both the register and the young stock.
    const struct { Kind kind; const data::TableDef *away; const char *told; } cases[] = {
        {Kind::LandRequest, &krave::HIDOVI::def(), "Identifikatori gazdinstava (HID) vlasnika 0001 nisu pročitani"},
        {Kind::Coordination, &krave::HIDOVI::def(), "Identifikatori gazdinstava (HID) vlasnika 0001 nisu pročitani"},
        {Kind::Subsidy, &krave::HIDOVI::def(), "Identifikatori gazdinstava (HID) vlasnika 0001 nisu pročitani"},
        {Kind::SubsidyCalculated, &krave::HIDOVI::def(), "Identifikatori gazdinstava (HID) vlasnika 0001 nisu pročitani"},
        {Kind::Application, &krave::GRLA::def(), "Grla i podmladak vlasnika"},
        {Kind::Application, &krave::Podmlad::def(), "Grla i podmladak vlasnika"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(krave::OwnerForm::procedureName(c.kind).toStdString() + " without " + c.away->label);
        // The table is away for one pass of the loop, so each case runs with just its own table
        // missing. It is declared before the form and so outlives it.
        datatest::TableAway away(*session, *c.away);
        krave::OwnerForm f(*session, c.kind, QString(), {.animals = 2, .copies = 1});
        expectStopsTelling(f.controller(), f.request(), QString::fromUtf8(c.told));
    }
}

TEST_P(OwnerFormTest, SubsidyCalculationRow)
{
    selectOwner(u"0001"_s);
    krave::SubsidyCalculation calc;
    // Only the number of animals is set; the rate of 25,000.00 is the one already in place, and 12
    // x 25,000 gives 300,000.00.
    calc.animals = 12;
    QString text = form(Kind::SubsidyCalculated, calc);
    EXPECT_TRUE(text.contains(u"1. | KRAVE | 12 | 25,000.00 | 300,000.00"_s)) << text.toStdString();
    report::testing::expectMatchesGolden(text, QStringLiteral(HERDBOOK_TEST_DATA "/subsidy_calculated.txt"));
    // With no animals the count cell disappears from the text, while the rate and an amount of
    // 0.00 are still printed.
    calc.animals = 0;
    text = form(Kind::SubsidyCalculated, calc);
    EXPECT_TRUE(text.contains(u"1. | KRAVE | 25,000.00 | 0.00"_s)) << text.toStdString();
    // A working year that is no number prints blank.
    state->setSetting(u"Godina"_s, u"god."_s);
    text = form(Kind::Subsidy);
    EXPECT_FALSE(text.contains(u"2024"_s));
}

TEST_P(OwnerFormTest, EachDrawingLiesInsideThePageMargins)
{
    selectOwner(u"0001"_s);
    for (Kind kind : {Kind::LandRequest, Kind::Coordination, Kind::Subsidy}) {
        krave::OwnerForm f(*session, kind);
        // The controller is given a pointer to this collector, so it must stay alive while the
        // report runs.
        report::PageCollector pages;
        f.controller().setFixedOutput(&pages);
        ASSERT_EQ(f.controller().run(f.request()), report::ReportOutcome::Completed);
        // This has to be fatal, because first() below needs a page to exist.
        ASSERT_EQ(pages.pages.size(), 1);
        const double dpi = 50;
        const QImage page = report::pageImage(pages.pages.first(), dpi);
        // At 50 dots an inch, 14 mm is 27.56 and is cut to 27 pixels. The full 15 mm would be
        // about 29.5, so a line drawn right on the margin is not counted as outside because of
        // rounding.
        const int margin = int(14 / 25.4 * dpi);   // 15 mm, less a millimetre
        int inked = 0, outside = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (qGray(page.pixel(x, y)) < 128) {
                    ++inked;
                    if (x < margin || y < margin || x >= page.width() - margin)
                        ++outside;
                }
        // An empty page would pass the margin check below, so the drawing must first be shown to
        // have left ink.
        EXPECT_GT(inked, 1000) << krave::OwnerForm::procedureName(kind).toStdString();
        EXPECT_EQ(outside, 0) << krave::OwnerForm::procedureName(kind).toStdString();
    }
}

// Every test above runs once for each engine in LETTERS_ENGINES.
INSTANTIATE_TEST_SUITE_P(Engines, OwnerFormTest, LETTERS_ENGINES);

} // namespace
