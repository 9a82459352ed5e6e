// The rules of a small ruminant's birth row over a flock's declaration:
// register years at the start month's edge, the service proposals from the
// plans (with the shift kept or dropped at the period's edge), the service
// day at OK by litter type through a seeded clock, the previous birth with
// the twins' rule, the checks of an OK in their order, and the kinship
// comparisons in table order.

#include "families/flock/calvings/flockbirthrules.h"
#include "families/flock/calvings/kinship.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using flock::FlockBirthStep;

qint32 day(int y, int m, int d)
{
    return core::dayNumber(y, m, d);
}

// The profile the tests share. A litter row holds its type, its size and the fewest and most days
// from service to birth, so J is one young after 148 to 152 days. In the two proposal rules the
// first number is the days counted back from the birth, the second how far back a plan may start,
// and the last the direction of the shift.
flock::FlockBirthProfile flock()
{
    flock::FlockBirthProfile p;
    p.yearStartMonth = 10;
    p.litters = {{u"J"_s, 1, 148, 152}, {u"B"_s, 2, 150, 150}, {u"T"_s, 3, 149, 149}, {u"4"_s, 4, 149, 149}};
    p.entryForm = {153, 310, 152, 1};
    p.damForm = {145, 310, 144, -1};
    p.parentsRequired = true;
    p.checks = {.previousBirthMin = 180, .damMinAge = 450, .sireMinAge = 366, .damOldAge = 730,
                .parentsMissing = u"parents"_s, .beforeDamBirth = u"before"_s, .future = u"future"_s,
                .previousBirth = u"previous"_s, .damYoung = u"young"_s, .sireMissing = u"nosire"_s,
                .sireYoung = u"sireyoung"_s, .damOld = u"old"_s, .duplicate = u"duplicate"_s};
    return p;
}

// The year turns once, on 1 October: the day before still belongs to 2024, and 1 January does not
// raise 2025 again.
TEST(FlockBirthRules, RegisterYearTurnsOnTheFirstOfTheStartMonth)
{
    const auto p = flock();
    EXPECT_EQ(flock::flockRegisterYear(p, day(2024, 9, 30)), 2024);
    EXPECT_EQ(flock::flockRegisterYear(p, day(2024, 10, 1)), 2025);
    EXPECT_EQ(flock::flockRegisterYear(p, day(2024, 12, 31)), 2025);
    EXPECT_EQ(flock::flockRegisterYear(p, day(2025, 1, 1)), 2025);
}

// The estimate is 153 days before the birth, here 29 September 2024. Every case passes a shift of
// 5, so the expected day shows whether the shift was kept or dropped.
TEST(FlockBirthRules, ServiceProposalFromThePlans)
{
    const qint32 birth = day(2025, 3, 1);
    const qint32 estimate = birth - 153;
    struct Case
    {
        const char *name;
        flock::ProposalRule rule;
        QList<flock::MatingPeriod> periods;
        qint32 expected;
        // The ram of the plan chosen; empty when no plan is expected.
        const char *ram;
    } cases[] = {
        {"no plan", flock().entryForm, {}, estimate, ""},
        {"the plan covers the estimate, shift kept", flock().entryForm,
         {{u"R1"_s, estimate - 10, estimate + 10}}, estimate + 5, "R1"},
        {"the shift would leave the period", flock().entryForm, {{u"R1"_s, estimate - 10, estimate + 3}},
         estimate, "R1"},
        {"the period's last day is the estimate", flock().entryForm, {{u"R1"_s, estimate - 10, estimate}},
         estimate, "R1"},
        {"a plan beside the estimate is passed over", flock().entryForm,
         {{u"R1"_s, estimate - 40, estimate - 20}, {u"R2"_s, estimate - 5, estimate + 30}}, estimate + 5, "R2"},
        {"a plan without its ram row", flock().entryForm,
         {{u"R1"_s, estimate - 10, estimate + 10, false}}, estimate, ""},
        {"a plan that starts before the scan", flock().entryForm,
         {{u"R1"_s, birth - 311, estimate + 10}}, estimate, ""},
        {"the dam's form subtracts", flock().damForm, {{u"R1"_s, birth - 160, birth - 100}}, birth - 150, "R1"},
        {"the dam's form keeps 145 at the period's start", flock().damForm,
         {{u"R1"_s, birth - 146, birth - 100}}, birth - 145, "R1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // On the entry form the shift moves the day later, to estimate + 5; if the period ends at
        // estimate + 3 the shift is dropped but the ram stays. The dam's form moves it earlier,
        // from birth - 145 to birth - 150, and a period starting at birth - 146 leaves it at 145.
        // A plan starting at birth - 311 is passed over although it covers the estimate, being one
        // day beyond the 310.
        const flock::ServiceProposal s = flock::proposeServiceDay(c.rule, birth, c.periods, 5);
        EXPECT_EQ(s.serviceDay, c.expected);
        EXPECT_EQ(s.plan ? s.plan->ram : QString(), QString::fromLatin1(c.ram));
    }
}

TEST(FlockBirthRules, ServiceDayAtOkByLitterType)
{
    const auto p = flock();
    // The fixed seed makes the draws the same in every run, so the count of distinct values below
    // cannot change by chance.
    core::FixedClock clock(QDateTime(QDate(2025, 3, 1), QTime(10, 0)), 7);
    const qint32 birth = day(2025, 3, 1);
    QSet<int> drawn;
    for (int i = 0; i < 200; ++i) {
        const int before = birth - flock::serviceDayAtOk(p, birth, 0, u"J"_s, clock);
        ASSERT_GE(before, 148);
        ASSERT_LE(before, 152);
        drawn.insert(before);
    }
    // All five day counts from 148 to 152 must turn up, which shows that both ends of the range
    // can be drawn.
    EXPECT_EQ(drawn.size(), 5);
    // A service day of 0, on the birth itself or after it is replaced by the litter type's; an
    // earlier one, as 160 days before, is kept. Where the fewest and most days are equal the
    // result is fixed, and an unknown type leaves 0.
    EXPECT_EQ(flock::serviceDayAtOk(p, birth, 0, u"B"_s, clock), birth - 150);
    EXPECT_EQ(flock::serviceDayAtOk(p, birth, birth, u"T"_s, clock), birth - 149);
    EXPECT_EQ(flock::serviceDayAtOk(p, birth, birth + 3, u"4"_s, clock), birth - 149);
    EXPECT_EQ(flock::serviceDayAtOk(p, birth, birth - 160, u"B"_s, clock), birth - 160);
    EXPECT_EQ(flock::serviceDayAtOk(p, birth, 0, u"X"_s, clock), 0);
    EXPECT_EQ(flock::litterSize(p, u"4"_s), 4);
    EXPECT_EQ(flock::litterSize(p, u"X"_s), 0);
}

TEST(FlockBirthRules, PreviousBirthPassesOverTheSiblingsOfAMultipleBirth)
{
    const auto p = flock();
    const qint32 d = day(2025, 3, 1);
    EXPECT_EQ(flock::previousBirthDay(p, {}, d), 0);
    // A birth of type B on the same day is a sibling and is passed over, giving the one 300 days
    // before. With type J the same day counts as a previous birth.
    EXPECT_EQ(flock::previousBirthDay(p, {{d, u"B"_s}, {d - 300, u"J"_s}}, d), d - 300);
    EXPECT_EQ(flock::previousBirthDay(p, {{d, u"J"_s}, {d - 300, u"J"_s}}, d), d);
    // A birth later than the day asked about is returned as well, so the result may lie after that
    // day.
    EXPECT_EQ(flock::previousBirthDay(p, {{d + 20, u"J"_s}, {d, u"J"_s}}, d), d + 20);
}

// Flattens the steps to their texts, in order, so that a case can be compared as one list. The
// kinship step is given a fixed word in place of its text.
QStringList texts(const QList<FlockBirthStep> &steps)
{
    QStringList out;
    for (const FlockBirthStep &s : steps)
        out << (s.kind == FlockBirthStep::Kinship ? u"kinship"_s : s.text);
    return out;
}

TEST(FlockBirthRules, ChecksOfAnOkInTheirOrder)
{
    const auto p = flock();
    const qint32 d = day(2025, 3, 1);
    // These facts pass every check: the dam is 600 days old, between 450 and 730, her last birth
    // was 400 days ago, over 180, and the ram was 400 days old at the service, over 366. Each case
    // then disturbs only what it tests.
    flock::FlockBirthFacts base;
    base.dam = u"DAM"_s;
    base.sire = u"RAM"_s;
    base.day = d;
    base.today = d;
    base.damBirth = d - 600;
    base.previous = d - 400;
    base.sireFound = true;
    base.serviceDay = d - 150;
    base.sireBirth = d - 150 - 400;
    struct Case
    {
        const char *name;
        std::function<void(flock::FlockBirthFacts &)> set;
        QStringList expected;
    } cases[] = {
        {"all in order", [](auto &) {}, {u"kinship"_s}},
        {"parents missing", [](auto &f) { f.sire.clear(); }, {u"parents"_s}},
        {"before the dam's birth", [d](auto &f) { f.damBirth = d + 1; }, {u"before"_s}},
        {"in the future", [d](auto &f) { f.day = d + 1; }, {u"future"_s}},
        {"179 days after the previous", [d](auto &f) { f.previous = d - 179; }, {u"previous"_s, u"kinship"_s}},
        {"180 days after the previous", [d](auto &f) { f.previous = d - 180; }, {u"kinship"_s}},
        {"a change is not asked", [d](auto &f) { f.previous = d - 10; f.insert = false; }, {u"kinship"_s}},
        {"dam 449 days old", [d](auto &f) { f.damBirth = d - 449; }, {u"young"_s, u"kinship"_s}},
        {"dam 450 days old", [d](auto &f) { f.damBirth = d - 450; }, {u"kinship"_s}},
        {"ram 365 days at the service", [](auto &f) { f.sireBirth = f.serviceDay - 365; },
         {u"sireyoung"_s, u"kinship"_s}},
        {"ram 366 days at the service", [](auto &f) { f.sireBirth = f.serviceDay - 366; }, {u"kinship"_s}},
        {"sire missing", [](auto &f) { f.sireFound = false; }, {u"nosire"_s}},
        {"731 days without a previous", [d](auto &f) { f.previous = 0; f.damBirth = d - 731; },
         {u"kinship"_s, u"old"_s}},
        {"730 days without a previous", [d](auto &f) { f.previous = 0; f.damBirth = d - 730; }, {u"kinship"_s}},
        {"731 days with a previous", [d](auto &f) { f.damBirth = d - 731; }, {u"kinship"_s}},
        {"duplicate identifier", [](auto &f) { f.duplicate = true; }, {u"kinship"_s, u"duplicate"_s}},
        {"the dam's form tells neither sire nor kinship", [](auto &f) { f.checkSire = false; f.sireFound = false; },
         {}},
    };
    // A step that ends the checks stands alone in the expected list, as with missing parents, a
    // future day or a missing sire. One that lets them go on is followed by kinship, as with a
    // birth 179 days after the previous. The dam's old age is told only without a previous birth,
    // and from 731 days, not 730.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case, so that no change carries over to the next.
        flock::FlockBirthFacts f = base;
        c.set(f);
        EXPECT_EQ(texts(flock::flockBirthChecks(p, f)), c.expected);
    }
    // With parentsRequired off, the empty sire that stopped the checks above goes through to
    // kinship.
    flock::FlockBirthProfile goats = p;
    goats.parentsRequired = false;
    flock::FlockBirthFacts f = base;
    f.sire.clear();
    EXPECT_EQ(texts(flock::flockBirthChecks(goats, f)), QStringList{u"kinship"_s});
}

TEST(Kinship, MatchesInTableOrderWithTheirTextsExactly)
{
    flock::KinshipPedigree ram;
    // The blanks at the end must neither hinder the match with S1 nor show in the reported tattoo.
    ram.o = u"S1  "_s;     // the ram's sire is the ewe's sire: half-siblings
    ram.oo = u"G1"_s;      // the ram's sire's sire is the ewe's sire's sire, and compared with her sire
    ram.mm = u"D9"_s;
    flock::KinshipPedigree ewe;
    ewe.o = u"S1"_s;
    ewe.m = u"D9"_s;
    ewe.oo = u"G1"_s;
    ewe.mo = u"R7"_s;      // the ram is the ewe's dam's sire
    const auto warn = flock::kinshipMatches(flock::KinshipForm::Warning, u"R7"_s, ram, ewe);
    QStringList got;
    for (const auto &m : warn)
        got << m.text + m.tattoo;
    // The three matches come in table order, not in the order the pedigrees were filled. G1 stands
    // on both sides as oo but is not reported, because no row compares those two.
    EXPECT_EQ(got, (QStringList{u"O MO - Srodstvo ?R7"_s, u"OO O - Srodstvo? S1"_s, u"OMM MM - Srodstvo ?D9"_s}));
    const auto ask = flock::kinshipMatches(flock::KinshipForm::Ask, u"R7"_s, ram, ewe);
    got.clear();
    for (const auto &m : ask)
        got << m.text + m.tattoo;
    // The same pedigrees give the same three matches here, told with this form's own texts and
    // their leading blank.
    EXPECT_EQ(got, (QStringList{u" O MO - Srodstvo ?R7"_s, u" OO O - Srodstvo? S1"_s, u" OOM M - Srodstvo ?D9"_s}));
    // The sizes guard against a row lost or added unnoticed, which the few matches above would not
    // show.
    EXPECT_EQ(flock::kinshipRows(flock::KinshipForm::Warning).size(), 17);
    EXPECT_EQ(flock::kinshipRows(flock::KinshipForm::Ask).size(), 15);
    // Empty fields never match; case counts.
    EXPECT_TRUE(flock::kinshipMatches(flock::KinshipForm::Warning, QString(), {}, {}).isEmpty());
    // With an empty ram pedigree only the rows of the sire's own tattoo are compared. R7 then
    // meets r7 and emptied fields, and neither may match.
    flock::KinshipPedigree lower = ewe;
    lower.mo = u"r7"_s;
    lower.o.clear();
    lower.oo.clear();
    EXPECT_TRUE(flock::kinshipMatches(flock::KinshipForm::Warning, u"R7"_s, {}, lower).isEmpty());
}

} // namespace
