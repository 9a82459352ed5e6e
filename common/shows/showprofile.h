#pragma once
// What a species' shows differ in: the tables (by dictionary label), the breed
// groups a commission record is numbered in, which breeds keep two scores in
// the register, the status of a culled animal and the linear-evaluation mark.
// The cattle programs' is `cattleShowProfile()`; the other species give their
// own labels and groups.

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace common::shows {

// The lines of one numbered group: a breed in `breeds`, or one that begins
// with one of `prefixes`.
struct BreedGroup
{
    QString name;              // "HF": the work row's mark and the question's
    QStringList breeds;        // "HF", "RHF"
    QStringList prefixes = {}; // "B"
    // The register keeps this group's two scores apart (frame in O1, udder in O2,
    // the four general score fields zero).
    bool twoScores = false;
};

struct ShowProfile
{
    // Tables by their dictionary labels.
    QString shows = QStringLiteral("SMOTRAO");
    QString orders = QStringLiteral("SMOTRAN");
    QString lines = QStringLiteral("SMOTRAS");
    QString animals = QStringLiteral("GRLA");
    QString owners = QStringLiteral("VLASNICI");
    QString places = QStringLiteral("MESTA");
    QString holdings = QStringLiteral("HIDOVI");
    QString bulls = QStringLiteral("BIKOVI");
    QString inseminations = QStringLiteral("Osemen");
    QString events = QStringLiteral("Promene");

    QList<BreedGroup> groups;             // in the order they are numbered
    QString culledStatus = QStringLiteral("I");
    // A breed registered apart and stored under another on the line (RHF as HF).
    QString realBreed = QStringLiteral("RHF");
    QString storedBreed = QStringLiteral("HF");
    // The linear-evaluation number: kept below `linearLimit`, written after `linearMark`.
    int linearLimit = 50000;
    QString linearMark = QStringLiteral("LO:");

    // What the take-over fills besides the lines common to every species.
    // `inseminations` empty: no insemination date is taken. `matings` set: a
    // male animal's last date is its last natural mating, not a calving.
    QString matings;                  // label of the natural matings (animal IDG, day DATUM)
    QString maleSex = QStringLiteral("M");
    bool herdKinds = false;           // the line keeps the animal's herd kind (VRSTA)
    bool damFromSecondId = false;     // an empty dam identifier takes the second one
    bool breedAsEvaluated = false;    // the breed as evaluated is the breed itself
    bool entryNumberAsName = false;   // the name holds the entry number's digits, not the linear mark
    // The take-over of scores leaves the lines scored for good (OCENJENO).
    bool scoresKeepPermanent = false;

    // The group of a breed code; nullptr when the breed is in none.
    const BreedGroup *groupOf(const QString &breed) const;
};

// Dairy and dual-purpose cattle: HF (HF, RHF; two scores), SIM, BS (B...), MEL (M...).
ShowProfile cattleShowProfile();

// Beef cattle: no breed groups (the lines are numbered per breed and herd
// kind), the herd kind kept on the line, the males' natural matings.
ShowProfile beefShowProfile();

// The herd kinds of beef cattle: fattening animals (one sequence over all
// owners), autochthonous breeds and suckler cows (numbered per owner).
inline const QString kFattening = QStringLiteral("Tovne");
inline const QString kAutochthonous = QStringLiteral("Autohtone");
inline const QString kSuckler = QStringLiteral("Dojilje");

} // namespace common::shows
