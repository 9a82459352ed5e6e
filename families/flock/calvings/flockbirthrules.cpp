/*
 * Decides a birth row's register year, litter, service day, previous birth and OK checks from the
 * profile and the facts handed in, without reading a table or showing a message. Days are whole
 * day numbers, so ages and gaps are plain subtractions, and 0 stands for no day. The checks come
 * back as a list of steps for the form to carry out. The one state kept between calls is the
 * start-up shift.
 */
#include "flockbirthrules.h"

#include "common/birthregister/birthregister.h"
#include "platform/core/clock.h"

namespace flock {
using namespace ::common;

namespace {

// Answers a pointer into the profile's own list, valid only while that profile lives and its
// litters are unchanged; null for an undeclared type.
const LitterType *litterOf(const FlockBirthProfile &profile, const QString &type)
{
    const QString code = type.trimmed();
    for (const LitterType &l : profile.litters)
        if (l.code == code)
            return &l;
    return nullptr;
}

// 0 means not drawn yet.
int g_startupShift = 0;

} // namespace

int flockRegisterYear(const FlockBirthProfile &profile, qint32 day)
{
    return birthregister::livestockYear(day, {profile.yearStartMonth, 1});
}

int litterSize(const FlockBirthProfile &profile, const QString &type)
{
    const LitterType *l = litterOf(profile, type);
    return l ? l->size : 0;
}

QString singleLitter(const FlockBirthProfile &profile)
{
    for (const LitterType &l : profile.litters)
        if (l.size == 1)
            return l.code;
    return {};
}

qint32 serviceDayAtOk(const FlockBirthProfile &profile, qint32 birthDay, qint32 serviceDay, const QString &type,
                      core::Clock &clock)
{
    // Only a day before the birth survives: for a birth on day 1000, 999 stays, while 0 and 1000
    // are replaced.
    if (serviceDay != 0 && serviceDay < birthDay)
        return serviceDay;
    const LitterType *l = litterOf(profile, type);
    if (!l)
        return serviceDay;
    // Equal limits use no random draw. With limits 148 and 152 and a draw of 150, a birth on day
    // 1000 gives service day 850.
    const int days = l->serviceMin == l->serviceMax ? l->serviceMin : clock.random(l->serviceMin, l->serviceMax);
    return birthDay - days;
}

// Example: estimate 150, scan 180 to 120, sign -1, shift 5, birth on day 1000. The estimate is 850
// and a plan must begin from 820 to 880. A period 840 to 900 gives 845; a period 848 to 900 also
// matches, but 845 falls outside it, so 850 stays.
ServiceProposal proposeServiceDay(const ProposalRule &rule, qint32 birthDay, const QList<MatingPeriod> &periods,
                                  int shift)
{
    ServiceProposal out;
    out.serviceDay = birthDay - rule.estimate;
    // `scanFrom` must be the larger number of days, or the window is empty and no plan is taken.
    const qint32 firstFrom = birthDay - rule.scanFrom;
    const qint32 lastFrom = birthDay - rule.scanTo;
    for (const MatingPeriod &p : periods) {
        if (p.fromDay < firstFrom || p.fromDay > lastFrom || !p.found)
            continue;
        if (out.serviceDay < p.fromDay || out.serviceDay > p.toDay)
            continue;
        const qint32 shifted = out.serviceDay + rule.shiftSign * shift;
        if (shifted >= p.fromDay && shifted <= p.toDay)
            out.serviceDay = shifted;
        out.plan = p;
        break;
    }
    return out;
}

int flockStartupShift()
{
    // Setting the shift to 0 therefore makes the next call draw again.
    if (g_startupShift == 0)
        g_startupShift = core::Clock::current().random(4, 6);
    return g_startupShift;
}

void setFlockStartupShift(int shift)
{
    g_startupShift = shift;
}

// The rows come latest first, as a search from the dam's last day backwards
// reads them: a row of the birth's own day is a sibling of a multiple birth
// unless it is a single, which then is the previous birth itself.
qint32 previousBirthDay(const FlockBirthProfile &profile, const QList<DamBirth> &latestFirst, qint32 day)
{
    // Example for day 500: rows 500 (twin), 500 (twin), 300 give 300; a single on 500 gives 500.
    const QString single = singleLitter(profile);
    for (const DamBirth &b : latestFirst) {
        if (b.day != day)
            return b.day;
        if (b.type.trimmed() == single)
            return b.day;
    }
    return 0;
}

QList<FlockBirthStep> flockBirthChecks(const FlockBirthProfile &profile, const FlockBirthFacts &f)
{
    const FlockBirthChecks &c = profile.checks;
    QList<FlockBirthStep> steps;
    // Tells whether the step refuses, so a caller can add it and leave in one condition.
    auto add = [&steps](FlockBirthStep::Kind kind, const QString &text, bool beep = true) {
        steps.append({kind, text, beep});
        return kind == FlockBirthStep::Refuse;
    };
    if (profile.parentsRequired && (f.dam.trimmed().isEmpty() || f.sire.trimmed().isEmpty()))
        if (add(FlockBirthStep::Refuse, c.parentsMissing))
            return steps;
    // A male as the dam, or a female as the sire, is a wrong identifier typed
    // or picked, never a birth to store.
    if (f.damMale && add(FlockBirthStep::Refuse, c.damMale.arg(f.dam.trimmed())))
        return steps;
    if (f.sireFemale && add(FlockBirthStep::Refuse, c.sireFemale.arg(f.sire.trimmed())))
        return steps;
    if (f.day < f.damBirth && add(FlockBirthStep::Refuse, c.beforeDamBirth))
        return steps;
    if (f.day > f.today && add(FlockBirthStep::Refuse, c.future))
        return steps;
    // Asked for new rows only. Without an earlier birth `previous` is 0 and the gap is the whole
    // day number.
    if (f.insert && f.day - f.previous < c.previousBirthMin)
        add(FlockBirthStep::Ask, c.previousBirth);
    if (f.day - f.damBirth < c.damMinAge)
        add(FlockBirthStep::Warn, c.damYoung);
    if (f.checkSire && !f.sireFound)
        add(FlockBirthStep::Warn, c.sireMissing, false);
    // When the sire's existence is not checked here, his age is still measured from the birth day
    // given.
    if ((f.sireFound || !f.checkSire) && f.serviceDay - f.sireBirth < c.sireMinAge)
        add(FlockBirthStep::Warn, c.sireYoung);
    if (f.checkSire && f.sireFound)
        add(FlockBirthStep::Kinship, QString(), false);
    if (f.previous == 0 && f.day - f.damBirth > c.damOldAge)
        add(FlockBirthStep::Warn, c.damOld);
    // Comes last, so the questions and warnings before it are already in the list ahead of this
    // refusal.
    if (f.duplicate)
        add(FlockBirthStep::Refuse, c.duplicate);
    return steps;
}

} // namespace flock
