#pragma once
// The rules of a small ruminant's birth row, one row per young of a litter
// (a lambing, a kidding): its register year, the service day proposed from
// the mating plans and set at OK by the litter's type, its row identifier,
// the litter's size and the checks of an OK with their texts. Pure rules over
// the program's FlockBirthProfile; FlockBirthSave reads and writes the rows.
//
//     const flock::FlockBirthProfile &p = program.birthProfile();
//     w.registerYear = flock::flockRegisterYear(p, day);
//     const flock::ServiceProposal s = flock::proposeServiceDay(p.entryForm, day, periods, shift);

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace core { class Clock; }

namespace flock {

// One litter type of the program: its code on the row, how many young it
// holds and the days before the birth its service is set to at OK (a draw
// from `serviceMin` to `serviceMax`, both included; the same number: fixed).
struct LitterType
{
    QString code = {};
    int size = 0;
    int serviceMin = 0;
    int serviceMax = 0;
};

// How a birth form proposes the service day from the mating plans: the
// estimate `estimate` days before the birth; the plans of the dam whose
// first day lies from `scanFrom` to `scanTo` days before it; the start-up
// shift added (+1) or subtracted (-1) while the day stays inside the ram's period.
struct ProposalRule
{
    int estimate = 0;
    int scanFrom = 0;
    int scanTo = 0;
    int shiftSign = 1;
};

// The limits of the checks, in days, and their texts (the program's words).
struct FlockBirthChecks
{
    int previousBirthMin = 0;   // a birth closer than this to the dam's previous asks
    int damMinAge = 0;          // a younger dam is warned of
    int sireMinAge = 0;         // a younger sire at the service is warned of
    int damOldAge = 0;          // an older dam without a previous birth is warned of

    QString parentsMissing = {};
    QString beforeDamBirth = {};
    QString future = {};
    QString previousBirth = {};
    QString previousCaption = {};
    QString previousButtons = {};   // "accept|give up"; the second refuses
    QString damYoung = {};
    QString sireMissing = {};
    QString sireYoung = {};
    QString damOld = {};
    QString duplicate = {};
    QString damMale = {};       // the dam read by her identifier (%1) is a male: refused
    QString sireFemale = {};    // the sire read by his identifier (%1) is a female: refused
    QString keysMissing = {};
    QString unread = {};        // the register could not be read for the checks: nothing saved
    QString plansUnread = {};   // the mating plans could not be read: no sire proposed
};

// What a program declares of its births' rules. Nothing has a default.
struct FlockBirthProfile
{
    int yearStartMonth = 0;          // the register year starts on the first of this month
    QList<LitterType> litters = {};
    ProposalRule entryForm = {};     // the register's birth form
    ProposalRule damForm = {};       // the birth form of one dam
    bool parentsRequired = false;    // a birth without both parents' identifiers is refused
    bool parentKeys = false;         // the row carries the parents' registry keys
    bool kinshipOncePerOk = false;   // the register's form warns of kinship once per OK, not at each field pass
    // Leaving the sire's tattoo always looks the sire up, typed into or not
    // (else only a tattoo typed or set since the field was last left is).
    bool sireTattooLookedUpOnEveryLeave = false;
    // The application state's setting that holds the run's shift of the
    // service proposals (drawn by the program's start); empty, or not set:
    // flockStartupShift().
    QString shiftSetting = {};
    FlockBirthChecks checks = {};
};

// The register year of a birth: the calendar year, the next from the start month on.
int flockRegisterYear(const FlockBirthProfile &profile, qint32 day);

// The litter's size of a type; 0 for a type the program does not declare.
int litterSize(const FlockBirthProfile &profile, const QString &type);
// The type of a single birth (size 1); empty when none is declared.
QString singleLitter(const FlockBirthProfile &profile);

// The service day at OK: a day of 0, or one not before the birth, is set from
// the litter's type (drawn through `clock`); any other stays, as does a type
// the program does not declare.
qint32 serviceDayAtOk(const FlockBirthProfile &profile, qint32 birthDay, qint32 serviceDay, const QString &type,
                      core::Clock &clock);

// A ram's mating period the dam was planned in, in the order of the plans'
// first days; `found` false when the plan's ram row is missing.
struct MatingPeriod
{
    QString ram = {};
    qint32 fromDay = 0;
    qint32 toDay = 0;
    bool found = true;
};

struct ServiceProposal
{
    qint32 serviceDay = 0;   // the estimate, or the day the plan gave
    std::optional<MatingPeriod> plan = {};   // the plan used; none: the estimate alone
};

// The service day of a new birth: the estimate, then the first plan whose
// ram's period contains it, with the start-up shift applied while the
// shifted day stays inside that period.
ServiceProposal proposeServiceDay(const ProposalRule &rule, qint32 birthDay, const QList<MatingPeriod> &periods,
                                  int shift);

// The start-up shift of the service proposals: 4, 5 or 6, drawn once per run
// of the program from the clock's random source.
int flockStartupShift();
void setFlockStartupShift(int shift);

// A birth row of the dam as the previous-birth search reads it, latest first.
struct DamBirth
{
    qint32 day = 0;
    QString type = {};
};

// The dam's previous birth for a birth on `day`: her latest row, passing
// over the siblings of a multiple birth on that same day; 0 when none.
qint32 previousBirthDay(const FlockBirthProfile &profile, const QList<DamBirth> &latestFirst, qint32 day);

// What the checks of an OK know of the birth.
struct FlockBirthFacts
{
    bool insert = true;
    QString dam = {};
    QString sire = {};
    qint32 day = 0;
    qint32 today = 0;
    qint32 damBirth = 0;
    qint32 previous = 0;       // the dam's previous birth (previousBirthDay)
    bool sireFound = false;
    qint32 sireBirth = 0;
    qint32 serviceDay = 0;
    bool duplicate = false;    // another row carries the young's identifier
    bool damMale = false;      // the dam's row is a male's
    bool sireFemale = false;   // the sire's row is a female's
    bool checkSire = true;     // the sire's existence is told here (the dam's form: at the save)
};

// One step of an OK's checks, in their order: a refusal ends them, a question
// refuses on its second button, a warning goes on; Kinship is where the form
// compares the sire's and the dam's ancestors.
struct FlockBirthStep
{
    enum Kind { Refuse, Ask, Warn, Kinship };
    Kind kind = Warn;
    QString text = {};
    bool beep = true;
};
QList<FlockBirthStep> flockBirthChecks(const FlockBirthProfile &profile, const FlockBirthFacts &facts);

} // namespace flock
