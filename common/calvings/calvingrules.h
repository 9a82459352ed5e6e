#pragma once
// The rules of a calving that hold in every program: which insemination led
// to it, the calf's breed and gene share decided from the cow and the bull,
// the calf's breed-gene composition from both parents, and the register
// designation a registered calving shows. Values in, values out: the forms
// ask the questions and write the rows.

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <optional>

namespace common {

// ---- the insemination of a calving ----

// The days before a birth within which a service can have led to it: from
// `firstDay` down to `lastDay` days before, both ends included, and how far
// back a birth form reads the dam's services (`scanDays`, the window then
// picks from what was read). The gestation is the species', so the program
// declares it (the cattle's: 315, 225 and 330); -1 is a window not declared,
// which holds no service.
struct ServiceWindow
{
    int firstDay = -1;
    int lastDay = -1;
    int scanDays = -1;
    bool declared() const { return firstDay >= 0 && lastDay >= 0 && lastDay <= firstDay; }
};

bool inInseminationWindow(const ServiceWindow &window, qint32 calvingDay, qint32 inseminationDay);

// A finding that rules an insemination out: beginning with "-", or "NEG" in
// its first three characters (any case).
bool negativeFinding(const QString &finding);

// Which findings rule an insemination out of a calving form's pick: "-" or
// "NEG" (negativeFinding), or only a finding beginning with "-".
enum class FindingRule { DashOrNegative, Dash };
bool rulesOut(const QString &finding, FindingRule rule);

struct InseminationRecord
{
    qint32 day = 0;
    QString bull;
    qint32 checkDay = 0;
    QString finding;
};

// Which of the inseminations in the window a form takes: the calving form of
// an animal the latest, the register's calving form the earliest.
enum class InseminationPick { Latest, Earliest };

// The insemination that led to a calving on `calvingDay`, of `records` in any
// order; none when no insemination with a finding that counts lies in the window.
std::optional<InseminationRecord> inseminationOfCalving(const QList<InseminationRecord> &records, qint32 calvingDay,
                                                        const ServiceWindow &window, InseminationPick pick,
                                                        FindingRule rule = FindingRule::DashOrNegative);

// The register's calving form fills an empty insemination from every
// insemination in the window whose finding does not begin with "-", taken in
// date order: the date of the latest, and the check date and the bull of the
// earliest that has one.
struct InseminationFill
{
    qint32 day = 0;        // 0: none in the window
    qint32 checkDay = 0;
    QString bull;
};
InseminationFill inseminationFill(QList<InseminationRecord> records, qint32 calvingDay, const ServiceWindow &window);

// ---- the calf's breed from the cow and the bull ----

struct BreedInput
{
    QString cowBreed;          // the cow's breed code
    double cowShare = 0;       // the cow's share of her first breed (0: not kept, taken as 100)
    QString bullBreed;         // the bull's breed text as the bull list keeps it
    double bullShare = 0;      // the bull's share of his first breed (0: not kept, taken as 100)
    QString calfBreed;         // the calf's breed as the form holds it
    double calfShare = 0;
    bool registered = false;   // the calving is already in the register
};

enum class BreedQuestion { None, DifferentBreeds, LowShare };

struct BreedDecision
{
    bool decided = false;      // false: nothing changes (a registered calving)
    bool cowShareTo100 = false; // the cow's share is stored as 100
    QString firstBreed;        // the calf's first gene breed: the cow's breed
    QString calfBreed;
    double calfShare = 0;
    BreedQuestion question = BreedQuestion::None;
};

// The program's breeds as a birth form decides the offspring's: the code of a
// crossbreed, and the share of its first breed below which an offspring of
// one breed is offered as a crossbreed, by breed (a breed not listed has no
// threshold). Nothing is declared by default: without a crossbreed code no
// question is asked and nothing becomes a crossbreed.
struct BreedThreshold
{
    QStringList breeds;        // codes, compared in capitals
    double share = 0;
};
struct CalfBreedRules
{
    QString crossbreed = QString();
    QList<BreedThreshold> thresholds = {};
    // The sire's breed as his list keeps it, made a breed code (the cattle's
    // bull list writes "Simentalac" for SIM); empty: the text itself, in capitals.
    std::function<QString(const QString &)> sireBreedCode = {};
};

// The threshold of `breed` (0: none).
double crossbreedThreshold(const CalfBreedRules &rules, const QString &breed);

// The decision before the questions; answer() applies the user's answer.
BreedDecision decideCalfBreed(const BreedInput &input, const CalfBreedRules &rules);
// "DA" to the question: the offspring becomes the crossbreed (different breeds:
// at half the dam's share).
void answerBreedQuestion(BreedDecision &decision, const BreedInput &input, bool yes, const CalfBreedRules &rules);
// The text of the decision's question, empty for none.
QString breedQuestionText(const BreedDecision &decision);

// ---- the calf's breed-gene composition ----

struct BreedShare
{
    QString breed;
    double share = 0;
};

// Up to four shares, the largest first: the sire's and the dam's pairs summed
// by the first three characters of the breed and halved. A dam without any
// composition gives her own breed at 100. Equal shares keep the order of
// their breed codes.
QList<BreedShare> calfGeneShares(const QList<BreedShare> &sire, const QList<BreedShare> &dam, const QString &damBreed);

// ---- the register designation ----

// The designation a register list shows (14 characters): the printed number
// when the calving has one, otherwise the book, the year in four digits and
// the number in five, zeros blank ("H05 2019    37").
QString registerDesignation(const QString &printed, const QString &book, int year, int number);

// The book a calving is registered under when a form saves it: the book
// chosen on the form once the calving has a year and a number, or a printed
// register reference; none when it has neither; otherwise the stored one.
QString calvingBook(const QString &chosen, const QString &stored, int year, int number, const QString &printed);

// A register year typed without its number: the form refuses to save it.
bool yearWithoutNumber(int year, int number);
inline const char kYearWithoutNumberText[] = "Niste uneli broj registra, a uneli ste godinu !";

// A calving row's identifier: the day number in five digits, the time of day
// in seven and a drawn number from 1 to 999 in three (15 characters).
QString calvingRowId(qint32 day, int timeOfDay, int drawn);

} // namespace common
