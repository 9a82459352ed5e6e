// The rules of a calving as values: the insemination window and which
// insemination a form takes, the calf's breed from the cow and the bull, the
// calf's gene composition from both parents, the register designation.

#include "common/calvings/calvingrules.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using namespace common;

const qint32 kCalving = 50000;

// A cattle program's declarations: the window from 315 to 225 days before,
// and its breeds' thresholds with the crossbreed MEL.
const ServiceWindow kWindow{.firstDay = 315, .lastDay = 225, .scanDays = 330};
const CalfBreedRules kBreeds{.crossbreed = QStringLiteral("MEL"),
                             .thresholds = {{{QStringLiteral("SIM")}, 87.5},
                                            {{QStringLiteral("HF"), QStringLiteral("BS")}, 92.5}},
                             .sireBreedCode = [](const QString &bull) {
                                 // Trimming and upper-casing come first, so the comparisons need
                                 // one spelling: "Simentalac" becomes SIM, "BRAUN" becomes BS and
                                 // RHF counts as HF. Other text comes back upper-cased, as JER
                                 // does.
                                 const QString b = bull.trimmed().toUpper();
                                 return b == QLatin1String("RHF") ? QStringLiteral("HF")
                                        : b.startsWith(QLatin1String("BRA")) ? QStringLiteral("BS")
                                        : b.startsWith(QLatin1String("SIM")) ? QStringLiteral("SIM")
                                                                             : b;
                             }};

TEST(CalvingRules, InseminationWindowHoldsBetweenTheDeclaredDays)
{
    // Both ends belong to the window: 225 and 315 days are in, 224 and 316 out. The value -10 puts
    // the service after the calving, which is out as well.
    const struct { int before; bool in; } cases[] = {
        {224, false}, {225, true}, {270, true}, {315, true}, {316, false}, {0, false}, {-10, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(inInseminationWindow(kWindow, kCalving, kCalving - c.before), c.in) << c.before;
    // A window the program did not declare holds no service.
    EXPECT_FALSE(inInseminationWindow(ServiceWindow{}, kCalving, kCalving - 270));
    // The same 270 days would fall inside kWindow, so the empty result comes from the undeclared
    // window alone.
    EXPECT_FALSE(inseminationOfCalving({{kCalving - 270, QStringLiteral("B"), 0, {}}}, kCalving, ServiceWindow{},
                                       InseminationPick::Latest));
}

TEST(CalvingRules, InseminationOfCalvingByPickAndFinding)
{
    // 316 and 224 days lie just outside the window and 315 on its edge. The services at 230 and
    // 228 days are inside but carry a negative finding, written once as "-" and once as "neg.".
    const QList<InseminationRecord> records{
        {kCalving - 316, QStringLiteral("OUT1"), 0, QString()},
        {kCalving - 315, QStringLiteral("FIRST"), kCalving - 280, QStringLiteral("+")},
        {kCalving - 250, QStringLiteral("MID"), 0, QString()},
        {kCalving - 230, QStringLiteral("NEGATIVE"), 0, QStringLiteral("-")},
        {kCalving - 228, QStringLiteral("NEGWORD"), 0, QStringLiteral("neg.")},
        {kCalving - 224, QStringLiteral("OUT2"), 0, QString()},
    };
    const auto latest = inseminationOfCalving(records, kCalving, kWindow, InseminationPick::Latest);
    ASSERT_TRUE(latest);
    EXPECT_EQ(latest->bull, QStringLiteral("MID"));   // the later ones in the window are negative
    const auto earliest = inseminationOfCalving(records, kCalving, kWindow, InseminationPick::Earliest);
    ASSERT_TRUE(earliest);
    EXPECT_EQ(earliest->bull, QStringLiteral("FIRST"));
    EXPECT_EQ(earliest->checkDay, kCalving - 280);
    // The register's form takes the earliest: 300 before over 250 before.
    const QList<InseminationRecord> two{{kCalving - 250, QStringLiteral("B250"), 0, {}},
                                        {kCalving - 300, QStringLiteral("B300"), 0, {}}};
    EXPECT_EQ(inseminationOfCalving(two, kCalving, kWindow, InseminationPick::Earliest)->bull, QStringLiteral("B300"));
    EXPECT_EQ(inseminationOfCalving(two, kCalving, kWindow, InseminationPick::Latest)->bull, QStringLiteral("B250"));
    // One service too early, one negative and one too late leave nothing to pick, and the result
    // is empty.
    EXPECT_FALSE(inseminationOfCalving({records[0], records[3], records[5]}, kCalving, kWindow, InseminationPick::Latest));
}

// The register's form: the date of the latest insemination in the window, the
// check date and the bull of the earliest that has them; only a finding
// beginning with "-" rules one out.
TEST(CalvingRules, InseminationFillOfTheRegistersForm)
{
    // The expected values of one case can come from different records. With services 300 and 250
    // days before, the day is the later one's, while check day and bull are those of B300. When
    // the record at 300 days has neither, both come from B250. The services outside the window
    // carry check days 1 and 2, which would show in the result if they were let in.
    const struct Case {
        const char *name;
        QList<InseminationRecord> records;
        qint32 day, check;
        const char *bull;
    } cases[] = {
        {"300 and 250 days before",
         {{kCalving - 250, QStringLiteral("B250"), kCalving - 200, {}}, {kCalving - 300, QStringLiteral("B300"), kCalving - 260, {}}},
         kCalving - 250, kCalving - 260, "B300"},
        {"the earliest without check or bull",
         {{kCalving - 300, QString(), 0, {}}, {kCalving - 250, QStringLiteral("B250"), kCalving - 200, {}}},
         kCalving - 250, kCalving - 200, "B250"},
        {"a negative finding skipped, NEG. not",
         {{kCalving - 300, QStringLiteral("B300"), 0, QStringLiteral("-")},
          {kCalving - 260, QStringLiteral("B260"), 0, QStringLiteral("NEG.")},
          {kCalving - 230, QStringLiteral("B230"), 0, QStringLiteral(" -1")}},
         kCalving - 260, 0, "B260"},
        {"the ends of the window",
         {{kCalving - 316, QStringLiteral("OUT"), 1, {}}, {kCalving - 315, QStringLiteral("IN315"), 0, {}},
          {kCalving - 225, QStringLiteral("IN225"), 0, {}}, {kCalving - 224, QStringLiteral("OUT"), 2, {}}},
         kCalving - 225, 0, "IN315"},
        {"none in the window", {{kCalving - 224, QStringLiteral("OUT"), 2, {}}}, 0, 0, ""},
    };
    for (const Case &c : cases) {
        // A finding of " -1" counts as beginning with "-" in spite of its leading blank, so the
        // service at 230 days is passed over and the one at 260 gives the day. "NEG." rules
        // nothing out here, unlike "neg." in inseminationOfCalving.
        const InseminationFill f = inseminationFill(c.records, kCalving, kWindow);
        EXPECT_EQ(f.day, c.day) << c.name;
        EXPECT_EQ(f.checkDay, c.check) << c.name;
        // An empty and a null QString compare equal in Qt, so "" also stands for a bull that was
        // left unset.
        EXPECT_EQ(f.bull, QString::fromLatin1(c.bull)) << c.name;
    }
}

TEST(CalvingRules, BreedDecision)
{
    // Where the breeds agree, the expected share is the mean of the parents' shares: 80 and 100
    // give 90, which is below 92.5 for HF but not below 87.5 for SIM. A share of 0 is taken as
    // 100, so a SIM cow with 0 and a bull with 50 give 75 and a question. Different breeds are
    // expected with a share of 0.
    const struct Case {
        const char *name, *cow;
        double cowShare;
        const char *bull;
        double bullShare;
        const char *calf;
        bool registered;
        BreedQuestion question;
        double share;
        bool shareTo100;
    } cases[] = {
        {"HF below 92.5", "HF", 80, "HF", 100, "HF", false, BreedQuestion::LowShare, 90, false},
        {"BS below 92.5", "BS", 80, "BRAUN", 100, "BS", false, BreedQuestion::LowShare, 90, false},
        {"SIM not below 87.5", "SIM", 80, "Simentalac", 100, "SIM", false, BreedQuestion::None, 90, false},
        {"RHF bull is HF", "HF", 100, "RHF", 100, "HF", false, BreedQuestion::None, 100, false},
        {"other breed no threshold", "JER", 10, "JER", 10, "JER", false, BreedQuestion::None, 10, false},
        {"different breeds", "SIM", 100, "HF", 100, "SIM", false, BreedQuestion::DifferentBreeds, 0, false},
        {"calf already MEL", "SIM", 100, "HF", 100, "MEL", false, BreedQuestion::None, 0, false},
        {"MEL cow", "MEL", 50, "HF", 100, "MEL", false, BreedQuestion::None, 0, false},
        {"cow share 0 taken as 100", "SIM", 0, "SIM", 100, "SIM", false, BreedQuestion::None, 100, true},
        {"cow share 0 with a half bull", "SIM", 0, "SIM", 50, "SIM", false, BreedQuestion::LowShare, 75, true},
        {"bull share 0 taken as 100", "HF", 100, "HF", 0, "HF", false, BreedQuestion::None, 100, false},
        {"bull share 0 with a crossbred cow", "HF", 80, "HF", 0, "HF", false, BreedQuestion::LowShare, 90, false},
        {"both shares 0", "SIM", 0, "SIM", 0, "SIM", false, BreedQuestion::None, 100, true},
        {"registered calving", "HF", 80, "HF", 100, "HF", true, BreedQuestion::None, 0, false},
    };
    for (const Case &c : cases) {
        const BreedInput in{QString::fromLatin1(c.cow), c.cowShare, QString::fromLatin1(c.bull), c.bullShare,
                            QString::fromLatin1(c.calf), 0, c.registered};
        const BreedDecision d = decideCalfBreed(in, kBreeds);
        // A registered calving is left undecided, with no question and a share of 0, although its
        // 80 and 100 would otherwise ask.
        EXPECT_EQ(d.decided, !c.registered) << c.name;
        EXPECT_EQ(d.question, c.question) << c.name;
        EXPECT_DOUBLE_EQ(d.calfShare, c.share) << c.name;
        // True only when the cow's 0 was raised to 100; a bull's 0 is raised too, but leaves this
        // false.
        EXPECT_EQ(d.cowShareTo100, c.shareTo100) << c.name;
        if (!c.registered) {
            EXPECT_EQ(d.firstBreed, QString::fromLatin1(c.cow)) << c.name;
        }
    }
}

// A program that declares no crossbreed asks nothing: the calf keeps its breed.
TEST(CalvingRules, BreedDecisionWithoutDeclaredRules)
{
    const BreedInput low{QStringLiteral("HF"), 80, QStringLiteral("HF"), 100, QStringLiteral("HF"), 0, false};
    const BreedDecision d = decideCalfBreed(low, CalfBreedRules{});
    EXPECT_TRUE(d.decided);
    EXPECT_EQ(d.question, BreedQuestion::None);
    EXPECT_EQ(d.calfBreed, QStringLiteral("HF"));
    EXPECT_DOUBLE_EQ(crossbreedThreshold(kBreeds, QStringLiteral("bs ")), 92.5);
    // With no threshold declared the limit is 0, and the calf's 90 above is not below it.
    EXPECT_DOUBLE_EQ(crossbreedThreshold(CalfBreedRules{}, QStringLiteral("SIM")), 0);
}

TEST(CalvingRules, BreedQuestionsAndAnswers)
{
    const BreedInput low{QStringLiteral("HF"), 80, QStringLiteral("HF"), 100, QStringLiteral("HF"), 0, false};
    BreedDecision d = decideCalfBreed(low, kBreeds);
    EXPECT_EQ(breedQuestionText(d), QStringLiteral("PROCENAT GENA: 90.00 Promeni rasu u MELEZ?"));
    // answerBreedQuestion writes into the decision it is given, so a copy takes the "no" and d
    // stays unanswered for the "yes".
    BreedDecision no = d;
    answerBreedQuestion(no, low, false, kBreeds);
    EXPECT_EQ(no.calfBreed, QStringLiteral("HF"));
    EXPECT_DOUBLE_EQ(no.calfShare, 90);
    answerBreedQuestion(d, low, true, kBreeds);
    EXPECT_EQ(d.calfBreed, QStringLiteral("MEL"));
    EXPECT_DOUBLE_EQ(d.calfShare, 90);

    // The 33 is the calf's own share. Answered "no" it comes back with the breed SIM; answered
    // "yes" the calf becomes MEL with 40, half of the cow's 80.
    const BreedInput mixed{QStringLiteral("SIM"), 80, QStringLiteral("HF"), 100, QStringLiteral("SIM"), 33, false};
    BreedDecision m = decideCalfBreed(mixed, kBreeds);
    EXPECT_EQ(breedQuestionText(m), QStringLiteral("Majka i otac nisu iste rase! Promeni rasu u MELEZ?"));
    BreedDecision keep = m;
    answerBreedQuestion(keep, mixed, false, kBreeds);
    EXPECT_EQ(keep.calfBreed, QStringLiteral("SIM"));
    EXPECT_DOUBLE_EQ(keep.calfShare, 33);
    answerBreedQuestion(m, mixed, true, kBreeds);
    EXPECT_EQ(m.calfBreed, QStringLiteral("MEL"));
    EXPECT_DOUBLE_EQ(m.calfShare, 40);
}

TEST(CalvingRules, CalfGeneShares)
{
    using L = std::vector<std::pair<const char *, double>>;
    const auto shares = [](const L &l) {
        QList<BreedShare> out;
        for (const auto &[breed, share] : l)
            out.append({QString::fromLatin1(breed), share});
        return out;
    };
    // Each parent gives half of its shares and equal breeds are added: SIM 100 / 2 + 50 / 2 = 75
    // and HF 50 / 2 = 25. Only three characters of a breed count, so SIMENTAL and SIM merge. The
    // rows come by falling share, filled up to four with empty ones. Of five breeds the smallest,
    // DDD with 5, is dropped and the rest keep their values, adding up to 95.
    const struct Case {
        const char *name;
        L sire, dam;
        L expected;
    } cases[] = {
        {"sim and hf", {{"SIM", 100}}, {{"SIM", 50}, {"HF", 50}}, {{"SIM", 75}, {"HF", 25}, {"", 0}, {"", 0}}},
        {"hf and rhf", {{"HF", 62.5}, {"RHF", 37.5}}, {{"HF", 100}}, {{"HF", 81.25}, {"RHF", 18.75}, {"", 0}, {"", 0}}},
        {"first three characters", {{"SIMENTAL", 100}}, {{"SIM", 100}}, {{"SIM", 100}, {"", 0}, {"", 0}, {"", 0}}},
        {"sire without composition", {}, {{"SIM", 100}}, {{"SIM", 50}, {"", 0}, {"", 0}, {"", 0}}},
        {"dam without composition", {{"HF", 100}}, {{"", 0}}, {{"BSX", 100}, {"", 0}, {"", 0}, {"", 0}}},
        {"five breeds keep four",
         {{"AAA", 40}, {"BBB", 30}, {"CCC", 20}, {"DDD", 10}},
         {{"EEE", 100}},
         {{"EEE", 50}, {"AAA", 20}, {"BBB", 15}, {"CCC", 10}}},
    };
    for (const Case &c : cases) {
        // The third argument is the breed for a dam without composition: the calf is then BSX at
        // 100 even with an HF sire of 100. A sire without one adds nothing, so SIM stays at 50.
        const QList<BreedShare> got = calfGeneShares(shares(c.sire), shares(c.dam), QStringLiteral("BSX"));
        ASSERT_EQ(got.size(), 4) << c.name;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(got[i].breed, QString::fromLatin1(c.expected[i].first)) << c.name << " " << i;
            EXPECT_DOUBLE_EQ(got[i].share, c.expected[i].second) << c.name << " " << i;
        }
    }
}

TEST(CalvingRules, RegisterDesignationAndRowId)
{
    // Book, blank, year in four places, blank, number right-aligned in five, which puts four
    // blanks before 37. A zero year and number leave 1 + 4 + 1 + 5 = 11 blanks.
    EXPECT_EQ(registerDesignation(QString(), QStringLiteral("H05"), 2019, 37), QStringLiteral("H05 2019    37"));
    EXPECT_EQ(registerDesignation(QString(), QStringLiteral("H05"), 0, 0), QStringLiteral("H05") + QString(11, QLatin1Char(' ')));
    // A designation already present wins over book, year and number, and loses its trailing blank.
    EXPECT_EQ(registerDesignation(QStringLiteral("R-7/2020 "), QStringLiteral("H05"), 2019, 37), QStringLiteral("R-7/2020"));
    EXPECT_EQ(registerDesignation(QString(), QStringLiteral("A1"), 21, 12345), QStringLiteral("A1 0021 12345"));
    // The day is followed by seven digits and then three, both zero-filled: 45000, 0000123, 007.
    // The values 8639999 and 999 fill their places, and the id still has 15 characters.
    EXPECT_EQ(calvingRowId(45000, 123, 7), QStringLiteral("450000000123007"));
    EXPECT_EQ(calvingRowId(45000, 8639999, 999).size(), 15);
}

} // namespace
