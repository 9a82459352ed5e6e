// The registration application's counts on the report date (the 183-day
// bounds of heifers and calves, herd-book and register cows, inseminated
// heifers), the name split at the last blank, who records, and the printed form.

#include "kravetestsupport.h"
#include "platform/core/tests/qtprint.h"

#include "common/applications/applicant.h"
#include "krave/herdbook/applications.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/HIDOVI.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Osemen.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/core/daynumber.h"
#include "platform/data/tableaccess.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/data/statement.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "programprocedures.h"

#include "reportgolden.h"

using namespace Qt::StringLiterals;
namespace apps = common::applications;

namespace {

// One owner with animals placed on both sides of each counting rule. The tests expect exact
// counts, so an animal or calving added here changes the numbers in CountsOnTheReportDate and the
// whole printed forms.
class ApplicationsTest : public kravetest::EngineTest
{
protected:
    void SetUp() override
    {
        // The base opens the session. Its skip or failure does not stop this method by itself, so
        // the check below returns before the session is used.
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        kravetest::Herd herd(*session);
        // The breed is given to each animal as a default, and an animal's own function can replace
        // it, as the one called SIM does. It must be set before the first animal is added.
        herd.animalDefaults = [](krave::GRLA &g) { g.RASA = u"HF"_s; };
        // The owner's name ends in two blanks on purpose, as stored names may. SHASIST 98 is the
        // value that brings the assistance note onto the printed form.
        herd.place(u"P1"_s, u"Bogatić"_s)
            .owner(u"0001"_s, u"Petrović Marko Ivan  "_s, u"P1"_s, [](krave::VLASNICI &v) {
                v.SHASIST = 98;
                v.ADRESA = u"Glavna 1"_s;
            })
            .animal(u"HB1"_s, u"0001"_s, [](krave::GRLA &g) { g.HB = u"123"_s; })
            .animal(u"RB1"_s, u"0001"_s, [](krave::GRLA &g) { g.HB = u"rb77"_s; })
            .animal(u"RB2"_s, u"0001"_s, [](krave::GRLA &g) { g.RB = u"55"_s; })
            .animal(u"NO1"_s, u"0001"_s, [](krave::GRLA &g) { g.RB = u"."_s; })
            .animal(u"CUL"_s, u"0001"_s, [](krave::GRLA &g) { g.STATUS = u"I"_s; })
            .animal(u"SIM"_s, u"0001"_s, [](krave::GRLA &g) { g.RASA = u"SIM"_s; })
            .animal(u"J183"_s, u"0001"_s, [this](krave::GRLA &g) { heifer(g, day - 183); })
            .animal(u"J184"_s, u"0001"_s, [this](krave::GRLA &g) { heifer(g, day - 184); })
            .animal(u"J200"_s, u"0001"_s, [this](krave::GRLA &g) { heifer(g, day - 200); })
            .insemination(u"J200"_s, day - 20, [](krave::Osemen &o) { o.NALAZ = QString(); })
            .insemination(u"J184"_s, day - 20, [](krave::Osemen &o) { o.NALAZ = u"-"_s; });
        // All calves hang on the dam HB1 and differ just in identifier, day, status and mark, so
        // each row tests one reason for being counted or left out.
        auto calf = [&](const char *id, qint32 d, const QString &status, const QString &mark) {
            herd.calving(u"HB1"_s, d, 2, [&](krave::Promene &p) {
                p.SH_VLASNIKA = u"0001"_s;
                p.RASA = u"HF"_s;
                p.ID_TELETA = QString::fromLatin1(id);
                p.STATUS_T = status;
                p.OZNAKA = mark;
            });
        };
        // Calves are counted below 183 days and heifers above it: T182 is a calf, J184 a heifer,
        // while T183 and J183, exactly 183 days old, fall in neither count.
        calf("T183", day - 183, {}, {});   // too old
        calf("T182", day - 182, {}, {});
        calf("T0", day, {}, {});
        calf("T1", day + 1, {}, {});        // after the report date
        calf("TM", day - 5, u"M"_s, {});    // dead
        // The mark U alone keeps this calf out; its day and status would let it count.
        calf("TU", day - 5, {}, u"U"_s);
        calf("", day - 5, {}, {});          // no calf identifier
        // One holding more than the form has room for, so that the print test can see H4 left out.
        for (int i = 1; i <= 4; ++i)
            datatest::insertRow<krave::HIDOVI>(*session, [&](krave::HIDOVI &h) {
                h.SH_VLASNIKA = u"0001"_s;
                h.HID = u"H%1"_s.arg(i);
                h.HIDADRESA = u"Put %1"_s.arg(i);
                h.HIDMESTO = u"Selo"_s;
            });
    }
    // JUNICA = 1 is what separates these animals from the cows; their birth day then decides
    // whether they are old enough to count.
    void heifer(krave::GRLA &g, qint32 born)
    {
        g.JUNICA = 1;
        g.DATUM = born;
    }
    // A fixed day keeps the results independent of the clock. Counted back from 1 August 2025, 183
    // days give 30 January and 184 days give 29 January. The initialiser runs before SetUp, which
    // already needs the value.
    const qint32 day = core::dayNumber(2025, 8, 1);
};

} // namespace

// Each TEST_P of the fixture runs once for every engine in KRAVE_ENGINES.
INSTANTIATE_TEST_SUITE_P(Engines, ApplicationsTest, KRAVE_ENGINES);

TEST_P(ApplicationsTest, CountsOnTheReportDate)
{
    data::Result error;
    // The owner, breed and day are passed as arguments, so this test needs neither the session's
    // owner record nor a period.
    const apps::HerdCounts c = apps::countHerd(*session, krave::herdbook::applicantTables(), u"0001"_s, u"HF"_s, day, &error);
    ASSERT_TRUE(error) << error.text().toStdString();
    // CUL is left out by its status and SIM by its breed. NO1 stays a cow although its RB is just
    // a dot.
    EXPECT_EQ(c.cows, 4);              // HB1, RB1, RB2, NO1
    EXPECT_EQ(c.herdBook, 1);          // HB1
    // The prefix decides, not the field: "rb77" stands in HB and still counts as a register
    // number. NO1 is in neither group, so 1 and 2 do not add up to the 4 cows.
    EXPECT_EQ(c.registered, 2);        // RB1 ("rb77"), RB2
    EXPECT_EQ(c.heifers, 2);           // J184, J200
    // J184 was inseminated on the same day, but its finding "-" keeps it out.
    EXPECT_EQ(c.pregnantHeifers, 1);   // J200: an empty finding counts
    EXPECT_EQ(c.calves, 2);            // T182, T0
    // 4 cows, 2 heifers and 2 calves; the pregnant heifer is already among the heifers and is not
    // added again.
    EXPECT_EQ(c.total(), 8);
}

// These functions need no database, so the test runs once and not per engine.
TEST(ApplicantName, SplitsAtTheLastBlank)
{
    // Trailing blanks are dropped before the split, otherwise the first case would give an empty
    // first name. A name without a blank, such as a cooperative's, goes whole into the surname.
    const struct { const char *name, *first, *surname; } cases[] = {
        {"Petrović Marko Ivan  ", "Ivan", "Petrović Marko"},
        {"Jović Ana", "Ana", "Jović"},
        {"Zadruga", "", "Zadruga"},
    };
    for (const auto &c : cases) {
        const apps::PersonName n = apps::splitName(QString::fromUtf8(c.name));
        EXPECT_EQ(n.firstName, QString::fromUtf8(c.first)) << c.name;
        EXPECT_EQ(n.surname, QString::fromUtf8(c.surname)) << c.name;
    }
    // 98 and 99 both name the breeder as recorder and differ in the note alone; 5 stands for the
    // other answer, the assistant.
    EXPECT_EQ(apps::recordedBy(98), u"Odgajivač"_s);
    EXPECT_EQ(apps::recordingNote(98), u"(uz asistenciju kontrolnog asistenta)"_s);
    EXPECT_EQ(apps::recordedBy(99), u"Odgajivač"_s);
    EXPECT_TRUE(apps::recordingNote(99).isEmpty());
    EXPECT_EQ(apps::recordedBy(5), u"Kontrolni asistent"_s);
}

TEST_P(ApplicationsTest, TheFormPrintsTheOwnerAndThreeHoldings)
{
    ui::AppState state;
    // applicationReport takes no owner argument: it prints the one whose key stands in the
    // session's VLASNICI record.
    krave::VLASNICI &owner = session->record<krave::VLASNICI>();
    owner.SH_VLASNIKA = u"0001"_s;
    auto print = krave::herdbook::applicationReport(*session, krave::herdbook::ApplicationBreed::HF, false, day);
    report::TextRenderer text;
    ASSERT_EQ(print->runTo(text), report::ReportOutcome::Completed);
    const QString t = text.text();
    // The form's own text is Cyrillic while the owner's data is printed as stored, in Latin
    // letters.
    EXPECT_TRUE(t.contains(u"ХОЛШТАЈН-ФРИЗИЈСКЕ"_s));
    EXPECT_TRUE(t.contains(u"Petrović Marko"_s));
    EXPECT_TRUE(t.contains(u"Put 3, Selo"_s));
    EXPECT_FALSE(t.contains(u"Put 4"_s));
    EXPECT_TRUE(t.contains(u"Glavna 1, Bogatić"_s));
    EXPECT_TRUE(t.contains(u"(uz asistenciju kontrolnog asistenta)"_s));
    // Without an address the owner's line holds his place alone, no lone comma.
    exec(u"UPDATE {VLASNICI} SET ADRESA = '' WHERE SH_VLASNIKA = '0001'"_s);
    // A second report is made after the update, so that the emptied address is what it reads.
    auto bare = krave::herdbook::applicationReport(*session, krave::herdbook::ApplicationBreed::HF, false, day);
    report::TextRenderer without;
    ASSERT_EQ(bare->runTo(without), report::ReportOutcome::Completed);
    // The place must follow the column bar directly; the next check rules out the comma that joins
    // address and place.
    EXPECT_TRUE(without.text().contains(u"| Bogatić"_s)) << without.text().toStdString();
    EXPECT_FALSE(without.text().contains(u", Bogatić"_s)) << without.text().toStdString();
}

// The forms compared whole: a natural person's Holstein-Friesian form and a
// legal entity's Brown Swiss form, each with its blanks for hand filling, the
// consent and the signatures.
TEST_P(ApplicationsTest, TheFormsPrintWhole)
{
    ui::AppState state;
    state.setSetting(u"NAZIVFIRME"_s, u"PSS Mačva"_s);
    krave::VLASNICI &owner = session->record<krave::VLASNICI>();
    owner.SH_VLASNIKA = u"0001"_s;
    // Breed and legal status are both varied, so two forms cover each value of the flag. The
    // fixture has no BS animal, so the second form is compared without animals of its breed.
    const struct
    {
        krave::herdbook::ApplicationBreed breed;
        bool legal;
        const char *expected;
    } forms[] = {{krave::herdbook::ApplicationBreed::HF, false, "/application_hf.txt"},
                 {krave::herdbook::ApplicationBreed::BS, true, "/application_bs_p.txt"}};
    for (const auto &f : forms) {
        auto print = krave::herdbook::applicationReport(*session, f.breed, f.legal, day);
        // Graphics are left out of the text, so the comparison covers the words and their places.
        report::TextRenderer text(report::TextRenderer::Options{.graphics = false});
        ASSERT_EQ(print->runTo(text), report::ReportOutcome::Completed);
        report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA) + QString::fromLatin1(f.expected));
    }
}

// An owner whose animals or holdings cannot be read gets no form that would
// show him without them: each application says so and what to do, then the
// engine's words, and prints nothing.
TEST_P(ApplicationsTest, AnApplicationWhoseCountsCannotBeReadIsToldAndNotPrinted)
{
    ui::AppState state;
    ui::Period period;
    // The registered procedures get no date argument and take it from the period; it equals the
    // day given to applicantReadable below, so both ask the same question.
    period.reportDate = day;
    state.setPeriod(period);
    session->record<krave::VLASNICI>().SH_VLASNIKA = u"0001"_s;
    const uitest::ProgramProcedures procedures(&krave::herdbook::registerApplications);
    ui::ProcedureCall caller;
    // The fixture owns the session and the caller merely borrows it. The empty deleter keeps the
    // shared pointer from destroying it a second time.
    caller.session = std::shared_ptr<data::Session>(session.get(), [](data::Session *) {});
    // One case takes away a table needed for the counts, the other the holdings.
    const struct { const char *breaks; const char *procedure; krave::herdbook::ApplicationBreed breed; } cases[] = {
        {"ALTER TABLE {Osemen} RENAME TO zz_osemen_gone", "IspisPrijaveHF", krave::herdbook::ApplicationBreed::HF},
        {"ALTER TABLE {HIDOVI} RENAME TO zz_hidovi_gone", "IspisPrijaveBS_P", krave::herdbook::ApplicationBreed::BS},
    };
    for (const auto &c : cases) {
        exec(QString::fromLatin1(c.breaks));
        // The same reading is done directly to learn the engine's own words, which differ between
        // engines and end the expected message.
        const data::Result failed = krave::herdbook::applicantReadable(*session, c.breed, day);
        ASSERT_FALSE(failed) << c.procedure;
        // A new recorder in each pass starts with no messages, so the count of one below belongs
        // to this procedure alone.
        ui::MessageRecorder messages;
        EXPECT_EQ(ui::ProcedureRegistry::program().call(QString::fromLatin1(c.procedure), ui::RequestCode::None, caller, nullptr),
                  ui::ResponseCode::Cancelled);
        ASSERT_EQ(messages.messages().size(), 1) << c.procedure;
        EXPECT_EQ(messages.messages()[0].text,
                  u"Prijava nije odštampana: brojno stanje grla ili gazdinstva vlasnika nisu pročitani iz baze. Pokušajte "
                  u"ponovo; ako se greška ponovi, javite je podršci.\n"_s + failed.error().engineWords().trimmed())
            << c.procedure;
    }
}
