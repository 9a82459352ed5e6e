/*
 * Works out a calving's insemination, the calf's breed and gene shares, and the register texts
 * from plain values, with no state kept between calls. The insemination functions share one window
 * test and one reading of findings. The breed decision runs in steps: decideCalfBreed may leave a
 * question, breedQuestionText words it, and answerBreedQuestion applies the answer to the same
 * decision. Codes are clipped and put in capitals before they are compared.
 */
#include "calvingrules.h"

#include "platform/core/clippedtext.h"

#include <algorithm>
#include <map>

namespace common {

namespace {

QString breedKey(const QString &breed)
{
    return core::clipped(breed).left(3).toUpper();
}

} // namespace

bool inInseminationWindow(const ServiceWindow &window, qint32 calvingDay, qint32 inseminationDay)
{
    if (!window.declared())
        return false;
    // An insemination after the calving gives a negative distance and falls outside, since a
    // declared window ends at 0 or more. With 315 and 225, distances of 225 and 315 both count,
    // 224 and 316 don't.
    const qint32 before = calvingDay - inseminationDay;
    return before >= window.lastDay && before <= window.firstDay;
}

bool negativeFinding(const QString &finding)
{
    const QString f = finding.trimmed();
    return f.startsWith(QLatin1Char('-')) || f.left(3).toUpper() == QLatin1String("NEG");
}

bool rulesOut(const QString &finding, FindingRule rule)
{
    return rule == FindingRule::Dash ? finding.trimmed().startsWith(QLatin1Char('-')) : negativeFinding(finding);
}

std::optional<InseminationRecord> inseminationOfCalving(const QList<InseminationRecord> &records, qint32 calvingDay,
                                                        const ServiceWindow &window, InseminationPick pick,
                                                        FindingRule rule)
{
    std::optional<InseminationRecord> found;
    for (const InseminationRecord &r : records) {
        // A day of 0 is an empty date, not an early one, and is passed over before the window is
        // tried.
        if (r.day <= 0 || !inInseminationWindow(window, calvingDay, r.day) || rulesOut(r.finding, rule))
            continue;
        // The comparison is strict, so of two inseminations on the same day the first in the list
        // is kept.
        if (!found || (pick == InseminationPick::Latest ? r.day > found->day : r.day < found->day))
            found = r;
    }
    return found;
}

InseminationFill inseminationFill(QList<InseminationRecord> records, qint32 calvingDay, const ServiceWindow &window)
{
    // The loop below relies on date order: the day is overwritten each time and ends as the
    // latest, while the check date and the bull are taken once and stay the earliest's. The stable
    // sort keeps records of one day in the order given.
    std::stable_sort(records.begin(), records.end(),
                     [](const InseminationRecord &a, const InseminationRecord &b) { return a.day < b.day; });
    InseminationFill fill;
    for (const InseminationRecord &r : records) {
        if (r.day <= 0 || !inInseminationWindow(window, calvingDay, r.day)
            || rulesOut(r.finding, FindingRule::Dash))
            continue;
        fill.day = r.day;
        if (fill.checkDay == 0)
            fill.checkDay = r.checkDay;
        if (core::clipped(fill.bull).isEmpty())
            fill.bull = core::clipped(r.bull);
    }
    return fill;
}

double crossbreedThreshold(const CalfBreedRules &rules, const QString &breed)
{
    const QString b = core::clipped(breed).toUpper();
    for (const BreedThreshold &t : rules.thresholds)
        for (const QString &code : t.breeds)
            if (core::clipped(code).toUpper() == b)
                return t.share;
    // 0 also works as "no threshold", because a share from 0 up is never below it.
    return 0;
}

BreedDecision decideCalfBreed(const BreedInput &input, const CalfBreedRules &rules)
{
    BreedDecision d;
    d.calfBreed = input.calfBreed;
    d.calfShare = input.calfShare;
    // A registered calving goes back with its own breed and share and with decided false, so the
    // caller can tell that nothing is to be stored.
    if (input.registered)
        return d;
    d.decided = true;
    d.cowShareTo100 = input.cowShare == 0;
    const double cowShare = d.cowShareTo100 ? 100.0 : input.cowShare;
    const QString cowBreed = core::clipped(input.cowBreed).toUpper();
    const QString bullBreed = rules.sireBreedCode ? rules.sireBreedCode(input.bullBreed)
                                                  : core::clipped(input.bullBreed).toUpper();
    const QString crossbreed = core::clipped(rules.crossbreed).toUpper();
    d.firstBreed = core::clipped(input.cowBreed);
    // With no crossbreed code, or a cow that is a crossbreed herself, there is nothing to ask and
    // the calf's share stays as entered.
    if (crossbreed.isEmpty() || cowBreed == crossbreed)
        return d;
    if (cowBreed != bullBreed) {
        // A calf already entered as the crossbreed isn't asked about again.
        if (core::clipped(input.calfBreed).toUpper() != crossbreed)
            d.question = BreedQuestion::DifferentBreeds;
        return d;
    }
    // A bull of the cow's breed whose share was never kept (0) counts as
    // pure-bred, as the cow does: halving a share nobody entered would make
    // a calf of two pure-bred parents a crossbreed.
    const double bullShare = input.bullShare == 0 ? 100.0 : input.bullShare;
    d.calfShare = (cowShare + bullShare) / 2;
    // A share equal to the threshold raises no question. For example, a cow at 100 and a bull at
    // 60 give 80, which is asked about under a threshold of 81 but not of 80.
    if (d.calfShare < crossbreedThreshold(rules, cowBreed))
        d.question = BreedQuestion::LowShare;
    return d;
}

void answerBreedQuestion(BreedDecision &decision, const BreedInput &input, bool yes, const CalfBreedRules &rules)
{
    if (!yes || decision.question == BreedQuestion::None)
        return;
    decision.calfBreed = core::clipped(rules.crossbreed);
    // Only different breeds change the share here, to half the cow's, with 0 taken as 100. After a
    // low share the mean already worked out stays.
    if (decision.question == BreedQuestion::DifferentBreeds)
        decision.calfShare = (input.cowShare == 0 ? 100.0 : input.cowShare) / 2;
}

QString breedQuestionText(const BreedDecision &decision)
{
    switch (decision.question) {
    case BreedQuestion::DifferentBreeds:
        return QStringLiteral("Majka i otac nisu iste rase! Promeni rasu u MELEZ?");
    case BreedQuestion::LowShare:
        // Two decimals padded to five places: 5.5 shows as " 5.50", and 100.00 is longer and shown
        // whole.
        return QStringLiteral("PROCENAT GENA: ") + QString::number(decision.calfShare, 'f', 2).rightJustified(5)
               + QStringLiteral(" Promeni rasu u MELEZ?");
    case BreedQuestion::None:
        break;
    }
    return {};
}

QList<BreedShare> calfGeneShares(const QList<BreedShare> &sire, const QList<BreedShare> &dam, const QString &damBreed)
{
    // The result has four entries in every case, the unused ones with an empty breed and share 0,
    // so callers may index all four.
    QList<BreedShare> out(4);
    const bool damHasNone = std::all_of(dam.cbegin(), dam.cend(),
                                        [](const BreedShare &s) { return core::clipped(s.breed).isEmpty(); });
    // An empty list counts as no composition too. The dam's breed then stands alone at 100 and the
    // sire's pairs are not read.
    if (damHasNone) {
        out[0] = {core::clipped(damBreed).left(3), 100.0};
        return out;
    }
    std::map<QString, double> sums;   // by breed key: equal shares keep key order
    for (const QList<BreedShare> *parent : {&sire, &dam})
        for (const BreedShare &s : *parent)
            if (!core::clipped(s.breed).isEmpty())
                sums[breedKey(s.breed)] += s.share;
    QList<BreedShare> list;
    // Halving follows the summing: a sire with SIM 100 and a dam with SIM 50 and HOL 50 give SIM
    // 75 and HOL 25.
    for (const auto &[key, sum] : sums)
        list.append({key, sum / 2});
    // The map hands the breeds over in key order, and the stable sort keeps that order among equal
    // shares.
    std::stable_sort(list.begin(), list.end(), [](const BreedShare &a, const BreedShare &b) { return a.share > b.share; });
    for (int i = 0; i < 4 && i < list.size(); ++i)
        out[i] = list[i];
    return out;
}

QString registerDesignation(const QString &printed, const QString &book, int year, int number)
{
    if (!core::clipped(printed).isEmpty())
        return core::clipped(printed);
    // Zeros become blanks of the same width, so the year and the number keep their places in a
    // list.
    const QString y = year == 0 ? QStringLiteral("    ") : QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'));
    const QString n = number == 0 ? QStringLiteral("     ") : QStringLiteral("%1").arg(number, 5);
    return core::clipped(book) + QLatin1Char(' ') + y + QLatin1Char(' ') + n;
}

QString calvingBook(const QString &chosen, const QString &stored, int year, int number, const QString &printed)
{
    // A printed reference is enough by itself, even with the year and number both 0.
    if (!core::clipped(printed).isEmpty() || (year != 0 && number != 0))
        return chosen;
    if (year == 0 && number == 0)
        return QString();
    // Just one of the two is given, such as 2024 without a number, so the registration is
    // incomplete and the stored book is left alone.
    return stored;
}

bool yearWithoutNumber(int year, int number)
{
    return year != 0 && number == 0;
}

QString calvingRowId(qint32 day, int timeOfDay, int drawn)
{
    // The remainders keep each part within its width and the zeros fill it, so the length is fixed
    // for values from 0 up: day 81234, time 123456 and drawn 7 give "812340123456007".
    return QStringLiteral("%1%2%3")
        .arg(day % 100000, 5, 10, QLatin1Char('0'))
        .arg(timeOfDay % 10000000, 7, 10, QLatin1Char('0'))
        .arg(drawn % 1000, 3, 10, QLatin1Char('0'));
}

} // namespace common
