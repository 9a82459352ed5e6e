/*
 * Builds the SQL for a show's commission lines from the table and column names of a profile and
 * runs it step by step: an owner's animals become lines, the lines get holdings, classes, scores
 * and serial numbers, and numbering carries the results back to the animal register. The methods
 * that write lines first ask refusal() whether the profile names what they need. Work that must
 * stand or fall together goes through data::Transaction::run; that hands back a bare data::Result,
 * so the lambda leaves the step's mark and message in a variable outside it. Both numbering
 * methods write the lines' numbers before they update the register.
 */
#include "showengine.h"

#include "showsteps_p.h"
#include "showyear.h"

#include "platform/data/connection.h"
#include "platform/data/dialect.h"
#include "platform/data/exec.h"
#include "platform/data/repeatedstatement.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

#include <QtCore/QHash>

namespace common::shows {

namespace {

using steps::failureOf;
using steps::run;
using steps::Values;

// Marks the lines a take-over inserted until its completing statements ran.
constexpr int kNewLine = -1;

// The names y, m and owner are the ones inOrder() writes into its condition, so the two must
// change together. The owner is trimmed here, which lets a padded code from a caller match the
// stored one.
Values orderValues(const OrderKey &order)
{
    return {{QStringLiteral("y"), order.year}, {QStringLiteral("m"), order.mark}, {QStringLiteral("owner"), order.owner.trimmed()}};
}

} // namespace

ShowEngine::ShowEngine(data::Session &session, ShowProfile profile) : m_session(session), m_profile(std::move(profile)) {}

data::Result ShowEngine::open()
{
    const ShowProfile &p = m_profile;
    // Some of these labels may be empty: the take-over tests sires, services, births and matings
    // before it uses them.
    return steps::openTables(m_session, {p.shows, p.orders.table, p.lines.table, p.animals.table, p.owners.table,
                                         p.places.table, p.holdings.table, p.sires.table, p.services.table, p.births.table,
                                         p.matings.table});
}

// The guard the other methods start with: an ok result means go on, anything else is returned to
// the caller before a statement runs. A name in `alsoMissing` makes the refusal certain, whatever
// missingRoles() finds; "klass" alone gives "The show profile leaves empty: klass."
StepResult ShowEngine::refusal(ShowWork work, const QString &alsoMissing) const
{
    StepResult out;
    QStringList missing = missingRoles(m_profile, work);
    if (!alsoMissing.isEmpty())
        missing << alsoMissing;
    if (missing.isEmpty())
        return out;
    out.result = data::Error(data::BackEndError,
                             QStringLiteral("The show profile leaves empty: %1.").arg(missing.join(QStringLiteral(", "))));
    out.message = failureOf(out.result, QString());
    return out;
}

namespace {

// A serial number past what the lines' column holds: refused, nothing numbered.
StepResult tooHighNumber(const QString &group, qint64 number)
{
    // The callers return this result from inside their transaction, which is what keeps the old
    // numbers in place as the message promises. The group's name stands twice in the text, and one
    // arg() call fills both places.
    StepResult out;
    out.mark = QStringLiteral("S");
    out.message = QStringLiteral("Redni brojevi nisu kreirani (ostali su kakvi su bili): grlo %1 dobilo bi redni broj %2, "
                                 "a najveći redni broj u komisijskom zapisniku je %3. Smanjite poslednji redni broj %1, "
                                 "pa pokušajte ponovo.")
                      .arg(group)
                      .arg(number)
                      .arg(kHighestSerialNumber);
    out.result = data::Error(data::ValueOutOfRange, QStringLiteral("Serial number %1 past %2.").arg(number).arg(kHighestSerialNumber));
    return out;
}

// The free functions below have no engine whose t() they could call, so they write a table as its
// label in braces and leave the resolving to the statement that runs the text.
QString braced(const QString &label)
{
    return QLatin1Char('{') + label + QLatin1Char('}');
}

// The take-over's INSERT ... SELECT of an owner's animals into new lines (the
// values it binds beside the order's added to `insertValues`).
QString takeOverInsert(const ShowProfile &p, const data::Dialect &d, Values &insertValues)
{
    const LineColumns &l = p.lines;
    const AnimalColumns &a = p.animals;
    const QString L = braced(l.table);
    const QString A = braced(a.table);
    // The line's columns and what each takes: `G` the animal, `V` its owner,
    // `M` the owner's place, `H` the owner's holding of the animal.
    QStringList columns, taken;
    // Columns and expressions are added in pairs or not at all, because INSERT ... SELECT matches
    // them by position alone. A role the profile leaves empty so drops out on both sides, and the
    // order of the calls is free.
    auto take = [&](const QString &column, const QString &value) {
        if (column.isEmpty())
            return;
        columns << column;
        taken << value;
    };
    take(l.year, QStringLiteral(":y"));
    take(l.mark, QStringLiteral(":m"));
    // Stored in the number column because the completing statements need a way to tell the lines
    // just inserted from lines the order held before; a real serial number starts at 1 and cleared
    // lines hold 0.
    take(l.number, QString::number(kNewLine));
    take(l.office, QStringLiteral("M.") + p.places.office);
    take(l.place, QStringLiteral("M.") + p.places.code);
    take(l.showDay, QStringLiteral(":day"));
    take(l.owner, QStringLiteral(":owner"));
    take(l.identifier, QStringLiteral("G.") + a.identifier);
    take(l.birthDay, QStringLiteral("G.") + a.birthDay);
    // The breed stored and the breed as evaluated: a breed registered apart is
    // stored under another (and kept as evaluated), or the breed is both.
    const QString breed = QStringLiteral("G.") + a.breed;
    // The animal's breed is raised to capitals in the SQL but this value is not, so the profile is
    // expected to give it in capitals. The two values are added just when the expressions below
    // name them.
    if (!p.realBreed.isEmpty())
        insertValues += {{QStringLiteral("real"), p.realBreed}, {QStringLiteral("stored"), p.storedBreed}};
    take(l.breed, p.realBreed.isEmpty() ? breed : QStringLiteral("CASE WHEN UPPER(%1) = :real THEN :stored ELSE %1 END").arg(breed));
    if (p.breedAsEvaluated)
        take(l.evaluatedBreed, breed);
    else if (!a.breedNote.isEmpty())
        take(l.evaluatedBreed, p.realBreed.isEmpty()
                                   ? QStringLiteral("G.") + a.breedNote
                                   : QStringLiteral("CASE WHEN UPPER(%1) = :real THEN :real ELSE G.%2 END").arg(breed, a.breedNote));
    // The linear-evaluation number is compared as a number: below the limit it
    // stays (written unpadded after the mark), a day number above it is no
    // evaluation number and leaves the mark empty.
    if (!a.entryNumber.isEmpty()) {
        // An example with a limit of 1000 and the mark "L": 123 becomes "L123", while 0, 1000 and
        // 45000 leave the name empty. A NULL entry number fails the comparison and falls to the
        // ELSE branch, so it gives an empty name too.
        const QString entry = QStringLiteral("G.") + a.entryNumber;
        const QString digits = d.cast(entry, QStringLiteral("VARCHAR(12)"));
        if (p.entryNumberAsName) {
            take(l.name, QStringLiteral("COALESCE(%1, '')").arg(digits));
        } else {
            insertValues += {{QStringLiteral("limit"), p.linearLimit}, {QStringLiteral("lo"), p.linearMark}};
            take(l.name, QStringLiteral("CASE WHEN %1 > 0 AND %1 < :limit THEN %2 ELSE '' END")
                             .arg(entry, d.concat({QStringLiteral(":lo"), digits})));
        }
    }
    if (!p.places.name.isEmpty())
        take(l.placeName, QStringLiteral("M.") + p.places.name);
    take(l.holding, QStringLiteral("G.") + a.holding);
    // The holding's code above comes from the animal, its address and place from the holdings
    // table. An animal whose holding is not registered for its owner still gets a line, with the
    // code filled and these two empty.
    take(l.holdingAddress, QStringLiteral("COALESCE(H.%1, '')").arg(p.holdings.address));
    take(l.holdingPlace, QStringLiteral("COALESCE(H.%1, '')").arg(p.holdings.place));
    if (!a.kind.isEmpty())
        take(l.kind, QStringLiteral("COALESCE(G.%1, '')").arg(a.kind));
    for (const auto &[line, animal] : p.copiedColumns)
        take(line, QStringLiteral("G.") + animal);
    // Each start value gets a bound name from its index, :s0, :s1 and so on, so any number of them
    // can be added without clashing with the named values of the order.
    for (int i = 0; i < p.startValues.size(); ++i) {
        const QString name = QStringLiteral("s%1").arg(i);
        take(p.startValues[i].first, QLatin1Char(':') + name);
        insertValues += {{name, p.startValues[i].second}};
    }
    // Owner and place are inner joins: an animal whose owner or owner's place is not registered
    // gives no line. A culled animal still counts if its culling day lies after the visit: with a
    // visit on day 500, culling on 501 keeps it, while 500 or no day leaves it out. takeOver() may
    // append a further AND, so the text must end inside the WHERE and the OR must keep its
    // brackets. The first arg() call leaves %10, the owners' place column, to the second.
    return QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 G JOIN %5 V ON V.%6 = G.%7 "
                                    "JOIN %8 M ON M.%9 = V.%10 ")
                         .arg(L, columns.join(QStringLiteral(", ")), taken.join(QStringLiteral(", ")), A, braced(p.owners.table),
                              p.owners.code, a.owner, braced(p.places.table), p.places.code)
                         .arg(p.owners.place)
                     + QStringLiteral("LEFT JOIN %1 H ON H.%2 = G.%3 AND H.%4 = G.%5 "
                                      "WHERE G.%3 = :owner AND (COALESCE(G.%6, '') <> :culled OR G.%7 > :day)")
                           .arg(braced(p.holdings.table), p.holdings.owner, a.owner, p.holdings.holding, a.holding, a.status,
                                a.cullingDay);
}

// The statements that complete the new lines after the take-over, each with
// its mark: the dam's second identifier, book and part, the sire's name, the
// last service, birth and natural mating, and the lines' numbers cleared.
QList<std::pair<QString, QString>> completingStatements(const ShowProfile &p, const QString &newLines, bool *withMatings)
{
    const LineColumns &l = p.lines;
    const AnimalColumns &a = p.animals;
    const QString L = braced(l.table);
    const QString A = braced(a.table);
QList<std::pair<QString, QString>> completing;
    // `newLines` opens with WHERE, so each further condition is added with AND. This step comes
    // before A1, which looks the dam up by the column filled here; in the other order such a dam
    // would keep an empty book.
    if (p.damFromSecondId && !l.dam.isEmpty() && !l.secondDam.isEmpty())
        completing.append({QStringLiteral("A11"), QStringLiteral("UPDATE %1 SET %2 = %3%4 AND (%2 IS NULL OR %2 = '')")
                                                      .arg(L, l.dam, l.secondDam, newLines)});
    // The EXISTS test leaves a line alone when its dam is not in the register; without it the
    // subselect would write NULL over the empty book.
    if (!l.dam.isEmpty() && !l.damBook.isEmpty() && !a.book.isEmpty()) {
        const QString dam = QStringLiteral("FROM %1 D WHERE D.%2 = %3.%4").arg(A, a.identifier, L, l.dam);
        QString set = QStringLiteral("%1 = (SELECT D.%2 %3)").arg(l.damBook, a.book, dam);
        // The part travels with the book under the same condition: it is rewritten where the book
        // is empty, even if a part already stands there, so that both come from the same animal.
        if (!l.damPart.isEmpty() && !a.part.isEmpty())
            set += QStringLiteral(", %1 = (SELECT D.%2 %3)").arg(l.damPart, a.part, dam);
        completing.append({QStringLiteral("A1"), QStringLiteral("UPDATE %1 SET %2%3 AND (%4 IS NULL OR %4 = '') "
                                                                "AND EXISTS (SELECT 1 %5)")
                                                     .arg(L, set, newLines, l.damBook, dam)});
    }
    if (const ShowProfile::Sires &s = p.sires; !s.table.isEmpty() && !l.sire.isEmpty()) {
        // The line's sire is matched with the book column of the sires table, and the name and
        // identifier come from the row found. There is no EXISTS test here as in A1: a sire that
        // is not found sets both columns to an empty string.
        const QString sire = QStringLiteral("FROM %1 B WHERE B.%2 = %3.%4").arg(braced(s.table), s.book, L, l.sire);
        completing.append({QStringLiteral("D"), QStringLiteral("UPDATE %1 SET %2 = COALESCE((SELECT B.%3 %4), ''), "
                                                               "%5 = COALESCE((SELECT B.%6 %4), '')%7")
                                                    .arg(L, l.sireName, s.name, sire, l.sireIdentifier, s.identifier, newLines)});
    }
    // The last dated event of the line's animal on or before the visit.
    auto lastDated = [&](const DatedEvents &e, const QString &into, const QString &more) {
        // Picks the highest day above 0 that does not pass the line's own show day, and writes 0
        // where there is none. With events on days 100, 150 and 210 and a show on day 200 the line
        // gets 150.
        return QStringLiteral("UPDATE %1 SET %2 = COALESCE((SELECT MAX(P.%3) FROM %4 P WHERE P.%5 = %1.%6 "
                              "AND P.%3 > 0 AND P.%3 <= %1.%7), 0)%8%9")
            .arg(L, into, e.day, braced(e.table), e.animal, l.identifier, l.showDay, newLines, more);
    };
    if (!p.services.table.isEmpty() && !l.lastService.isEmpty())
        completing.append({QStringLiteral("E"), lastDated(p.services, l.lastService, QString())});
    // A male's last date is its last natural mating, where the program keeps them.
    const bool matings = *withMatings = !p.matings.table.isEmpty() && !a.sex.isEmpty();
    // Looks the sex up in the register by the line's identifier. An animal not found there counts
    // as not male and falls to the births statement.
    const QString male = QStringLiteral("EXISTS (SELECT 1 FROM %1 G WHERE G.%2 = %3.%4 AND G.%5 = :male)")
                             .arg(A, a.identifier, L, l.identifier, a.sex);
    if (!p.births.table.isEmpty() && !l.lastBirth.isEmpty())
        completing.append({QStringLiteral("F"), lastDated(p.births, l.lastBirth, matings ? QStringLiteral(" AND NOT ") + male
                                                                                         : QString())});
    // F and F1 divide the new lines between them: the same test stands negated in F and plain
    // here, so both can write the lastBirth column without touching each other's lines.
    if (matings && !l.lastBirth.isEmpty())
        completing.append({QStringLiteral("F1"), lastDated(p.matings, l.lastBirth, QStringLiteral(" AND ") + male)});
    // Must stay last. The statements before it find their lines by the mark -1 in the number
    // column, and once it is 0 they would match nothing. Afterwards 0 says the line has no serial
    // number yet.
    completing.append({QStringLiteral("Z"), QStringLiteral("UPDATE %1 SET %2 = 0%3").arg(L, l.number, newLines)});
    return completing;
}

} // namespace

QString ShowEngine::inOrder() const
{
    // Begins with a space and WHERE so it can be put straight after a table name or a SET list,
    // and callers narrow it with a further AND. It covers the whole order, whatever number the
    // lines carry.
    const LineColumns &l = m_profile.lines;
    return QStringLiteral(" WHERE %1 = :y AND %2 = :m AND %3 = :owner").arg(l.year, l.mark, l.owner);
}

// Inserts the lines under the mark -1, completes them and clears the mark, all in one transaction,
// so no line is left half filled or still marked. On success the step returned is that of the
// INSERT, not of the last completing statement.
StepResult ShowEngine::takeOver(const OrderKey &order, qint32 visitDay, TakeOverScope scope)
{
    if (StepResult refused = refusal(ShowWork::TakeOver); !refused.ok())
        return refused;
    const data::Dialect &d = m_session.dialect();
    const ShowProfile &p = m_profile;
    const LineColumns &l = p.lines;
    const AnimalColumns &a = p.animals;
    const QString L = t(l.table);
    const QString A = t(a.table);
    // Narrows the order to the lines this run inserts; lines the order already holds keep their
    // number of 0 or more and are not touched by the completing statements.
    const QString newLines = inOrder() + QStringLiteral(" AND %1 = %2").arg(l.number).arg(kNewLine);
    Values values = orderValues(order);
    values += {{QStringLiteral("day"), visitDay}};

    // A copy, because takeOverInsert() adds the breeds, marks and start values that the INSERT
    // alone names; the completing statements run on the shorter set.
    Values insertValues = values;
    insertValues += {{QStringLiteral("culled"), p.culledStatus}};
    QString insert = takeOverInsert(p, d, insertValues);
    QString insertMark = QStringLiteral("A");
    if (scope == TakeOverScope::NotShownThisYear) {
        // Asked before the transaction starts, so nothing has been written when a profile without
        // this column is refused.
        if (a.lastShowDay.isEmpty())
            return refusal(ShowWork::TakeOver, QStringLiteral("animals.lastShowDay"));
        // An animal without a last show counts as day 0, which lies before the year's start, and
        // is taken. Both bounds belong to the year: with a year from 100 to 464, a last show on 99
        // or 465 is taken and one on 100 or 464 is not.
        insert += QStringLiteral(" AND (COALESCE(G.%1, 0) < :from OR G.%1 > :to)").arg(a.lastShowDay);
        insertValues += {{QStringLiteral("from"), workingYearStart(order.year)}, {QStringLiteral("to"), workingYearEnd(order.year)}};
        insertMark = QStringLiteral("Ad");
    }

    // Two results are kept apart: `inserted` is the answer on success, `failed` carries the mark
    // and words of whichever statement stopped the work.
    StepResult inserted;
    StepResult failed;
    const data::Result r = data::Transaction::run(m_session, [&]() -> data::Result {
        inserted = run(m_session, insertMark, insert, insertValues);
        if (!inserted.ok()) {
            failed = inserted;
            return inserted.result;
        }
        bool matings = false;
        const QList<std::pair<QString, QString>> completing = completingStatements(p, newLines, &matings);
        Values completingValues = values;
        if (matings)
            completingValues += {{QStringLiteral("male"), p.maleSex}};
        for (const auto &[mark, sql] : completing) {
            // Most of the completing statements do not ask for the sex, so its value goes just to
            // those whose text names :male.
            StepResult s = run(m_session, mark, sql, sql.contains(QStringLiteral(":male")) ? completingValues : values);
            if (!s.ok()) {
                failed = s;
                return s.result;
            }
        }
        return {};
    });
    if (!r) {
        if (failed.ok()) {   // the commit itself failed
            failed.result = r;
            failed.message = failureOf(r, QString());
        }
        // After a failure none of the inserted lines remain, so a row count left by the step must
        // not reach the caller.
        failed.rows = 0;
        return failed;
    }
    return inserted;
}

// Serves an order, an office or a whole show, depending on the scope. number() and numberByKind()
// call it inside their own transaction, so the one opened here is then nested in theirs.
StepResult ShowEngine::fillHoldings(const HoldingScope &scope, HoldingLines lines)
{
    if (StepResult refused = refusal(ShowWork::Holdings); !refused.ok())
        return refused;
    const LineColumns &l = m_profile.lines;
    const ShowProfile::Holdings &h = m_profile.holdings;
    const QString L = t(l.table);
    // Used three times as the source of a value and once in EXISTS, so all four see the same row.
    // The holding's code comes from the animal, but the holding must belong to the line's owner;
    // if the animal now stands in someone else's holding nothing matches and the line stays as it
    // is.
    const QString holding = QStringLiteral("FROM %1 G JOIN %2 H ON H.%3 = G.%4 AND H.%5 = %6.%7 WHERE G.%8 = %6.%9")
                                .arg(t(m_profile.animals.table), t(h.table), h.holding, m_profile.animals.holding, h.owner, L,
                                     l.owner, m_profile.animals.identifier, l.identifier);
    QString sql = QStringLiteral("UPDATE %1 SET %3 = (SELECT H.%4 %2), %5 = (SELECT H.%6 %2), %7 = (SELECT H.%8 %2) "
                                 "WHERE %9 = :y AND %10 = :m AND EXISTS (SELECT 1 %2)")
                      .arg(L, holding, l.holding, h.holding, l.holdingAddress, h.address, l.holdingPlace, h.place, l.year)
                      .arg(l.mark);
    Values values{{QStringLiteral("y"), scope.show.year}, {QStringLiteral("m"), scope.show.mark}};
    // An owner of blanks means every owner of the show, which is how the numbering methods call
    // it.
    if (!scope.owner.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND %1 = :owner").arg(l.owner);
        values += {{QStringLiteral("owner"), scope.owner.trimmed()}};
    }
    // A negative office means all offices; 0 is taken as an office of its own.
    if (scope.office >= 0) {
        sql += QStringLiteral(" AND %1 = :office").arg(l.office);
        values += {{QStringLiteral("office"), scope.office}};
    }
    // Keeps a holding already on the line. Without this condition each matching line is
    // overwritten from the register.
    if (lines == HoldingLines::WithoutHolding)
        sql += QStringLiteral(" AND (%1 IS NULL OR %1 = '')").arg(l.holding);
    StepResult out;
    out.result = data::Transaction::run(m_session, [&] {
        out = run(m_session, QStringLiteral("h"), sql, values);
        return out.result;
    });
    // The statement may have run well and the commit failed; `out` then has an error without
    // words, and they are added here.
    if (!out.result && out.message.isEmpty())
        out.message = failureOf(out.result, QStringLiteral("h"));
    return out;
}

StepResult ShowEngine::takeOverClasses(const OrderKey &order)
{
    // The class columns are optional for the other work on scores, so an empty one on either side
    // is named here as an extra missing role.
    if (StepResult refused = refusal(ShowWork::Scores, m_profile.lines.klass.isEmpty() || m_profile.animals.klass.isEmpty()
                                                           ? QStringLiteral("klass")
                                                           : QString());
        !refused.ok())
        return refused;
    const QString L = t(m_profile.lines.table);
    // Ends inside its WHERE, so that the statement below can add its test for a NULL class to the
    // same text.
    const QString animal = QStringLiteral("FROM %1 G WHERE G.%2 = %3.%4")
                               .arg(t(m_profile.animals.table), m_profile.animals.identifier, L, m_profile.lines.identifier);
    const QString &lk = m_profile.lines.klass;
    const QString &ak = m_profile.animals.klass;
    // Fills lines without a class and keeps a class already given. The EXISTS test passes over
    // animals that are not registered or have a NULL class, which would otherwise turn an empty
    // string into NULL.
    return run(m_session, QStringLiteral("A"),
               QStringLiteral("UPDATE %1 SET %2 = (SELECT G.%3 %4)%5 AND (%2 IS NULL OR %2 = '') "
                              "AND EXISTS (SELECT 1 %4 AND G.%3 IS NOT NULL)")
                   .arg(L, lk, ak, animal, inOrder()),
               orderValues(order));
}

// Each score is a statement of its own, with no transaction around them: a failure is noted and
// the next score is still tried. An empty list therefore means that all went well, and a list with
// entries may stand beside scores that were filled.
QList<StepResult> ShowEngine::takeOverScores(const OrderKey &order)
{
    if (StepResult refused = refusal(ShowWork::Scores); !refused.ok())
        return {refused};
    const LineColumns &l = m_profile.lines;
    const AnimalColumns &a = m_profile.animals;
    const QString L = t(l.table);
    const QString A = t(a.table);
    // The order counts, since E and F fill the same line columns as A and D from the two-score
    // columns. number() stores 0 as the general frame of a two-score animal and its frame in the
    // first score: with 0 and 7, A leaves 0 and E writes 7; with a general frame of 8, A writes 8
    // and E finds nothing to do.
    const QList<std::tuple<QString, QString, QString>> steps{
        {QStringLiteral("A"), l.scores.frame, a.scores.frame},   {QStringLiteral("B"), l.scores.form, a.scores.form},
        {QStringLiteral("C"), l.scores.muscling, a.scores.muscling}, {QStringLiteral("D"), l.scores.udder, a.scores.udder},
        {QStringLiteral("E"), l.scores.frame, a.firstScore},     {QStringLiteral("F"), l.scores.udder, a.secondScore},
    };
    // Every line with the score still 0 is filled, one scored for good as well.
    QList<StepResult> failures;
    for (const auto &[mark, line, animal] : steps) {
        if (line.isEmpty() || animal.isEmpty())
            continue;
        // COALESCE stands on both sides: a NULL score on the line counts as 0 and is filled, and
        // an animal that is missing or has no score gives 0 rather than NULL.
        const QString sql = QStringLiteral("UPDATE %1 SET %3 = COALESCE((SELECT G.%4 FROM %2 G WHERE G.%5 = %1.%6), 0)%7 "
                                           "AND COALESCE(%3, 0) = 0")
                                .arg(L, A, line, animal, a.identifier, l.identifier, inOrder());
        StepResult s = run(m_session, mark, sql, orderValues(order));
        if (!s.ok())
            failures << s;
    }
    return failures;
}

StepResult ShowEngine::deleteLines(const OrderKey &order)
{
    if (StepResult refused = refusal(ShowWork::Scores); !refused.ok())
        return refused;
    // Removes all lines of the order, numbered or not. The animals keep the number and show day
    // that numbering wrote into the register.
    return run(m_session, QString(), QStringLiteral("DELETE FROM %1%2").arg(t(m_profile.lines.table), inOrder()),
               orderValues(order));
}

data::Result ShowEngine::storeLineCount(const OrderKey &order, int lines)
{
    const ShowProfile::Orders &o = m_profile.orders;
    // Naming "orders" makes refusal() return an error even when the roles for the scores are
    // complete, so this branch cannot end in success.
    if (o.table.isEmpty() || o.year.isEmpty() || o.mark.isEmpty() || o.owner.isEmpty() || o.lineCount.isEmpty())
        return refusal(ShowWork::Scores, QStringLiteral("orders")).result;
    Values values = orderValues(order);
    values += {{QStringLiteral("n"), lines}};
    // Changes an order that exists and does not create one: where no row matches, the count is
    // stored nowhere.
    return run(m_session, QString(),
               QStringLiteral("UPDATE %1 SET %2 = :n WHERE %3 = :y AND %4 = :m AND %5 = :owner")
                   .arg(t(o.table), o.lineCount, o.year, o.mark, o.owner),
               values)
        .result;
}

// Returns -1 on failure, so that 0 can mean an order without lines. `failure` may be null; where
// given it is written on success too, which clears an error left from an earlier call.
int ShowEngine::lineCount(const OrderKey &order, data::Result *failure)
{
    data::Result r = refusal(ShowWork::Scores).result;
    int n = -1;
    if (r) {
        data::Statement st(m_session, QStringLiteral("SELECT COUNT(*) FROM %1%2").arg(t(m_profile.lines.table), inOrder()));
        for (const auto &[name, value] : orderValues(order))
            st.bind(name, value);
        r = st.exec();
        if (r && st.next())
            n = st.value(0).toInt();
        // Reads to the end before readResult() is asked, so its answer covers the whole read.
        while (r && st.next()) {}
        if (r)
            r = st.readResult();
        // COUNT(*) gives a row even for an empty order. Having none, with no error reported, is
        // therefore made a failure instead of passing for zero lines.
        if (r && n < 0)
            r = data::Error(data::RecordNotFound, QStringLiteral("The count of the order's lines gave no row."));
    }
    if (failure)
        *failure = r;
    return r ? n : -1;
}

// Every group of the profile is in the map, at 0 where no number was read, so callers find a start
// for each group without testing.
QMap<QString, int> ShowEngine::lastNumbers(int year, int office)
{
    QMap<QString, int> out;
    for (const BreedGroup &g : m_profile.groups)
        out.insert(g.name, 0);
    if (!refusal(ShowWork::Numbering).ok())
        return out;
    const LineColumns &l = m_profile.lines;
    // The maximum is taken over all shows of the year in the office, the main one and its
    // supplements alike.
    data::Statement st(m_session, QStringLiteral("SELECT %2, MAX(%3) FROM %1 WHERE %4 = :y AND %5 = :office GROUP BY %2")
                                      .arg(t(l.table), l.breed, l.number, l.year, l.office));
    st.bind(QStringLiteral("y"), year);
    st.bind(QStringLiteral("office"), office);
    if (!st.exec())
        return out;
    // The database groups by breed, the sequence runs by breed group, so several rows may fall to
    // one group and the highest wins: breeds at 12 and 30 in the same group give 30. A breed
    // outside every group is passed over.
    while (st.next())
        if (const BreedGroup *g = m_profile.groupOf(st.value(0).toString()))
            out[g->name] = std::max(out.value(g->name), st.value(1).toInt());
    return out;
}

// Called inside the numbering transactions before the other shows' numbers are read. A label the
// dictionary does not know gives an ok result without a lock.
data::Result ShowEngine::lockLines()
{
    const data::TableDef *def = m_session.dictionary().table(m_profile.lines.table.toLatin1().constData());
    if (!def)
        return {};
    return data::lockForWrite(m_session, *def);
}

// The lock comes before the read; the other way round another workstation could number lines
// between the two and the same number would be given twice.
data::Result ShowEngine::lockLinesAndRaise(const ShowKey &show, int office, QHash<QString, int> *next)
{
    const LineColumns &l = m_profile.lines;
    if (data::Result r = lockLines(); !r)
        return r;
    // The show being numbered is left out, since its own numbers are about to be replaced. With a
    // start of 40, another show at 52 and this one at 60, the group goes on from 52 and its next
    // line gets 53.
    data::Statement st(m_session, QStringLiteral("SELECT %2, MAX(%3) FROM %1 WHERE %4 = :y AND %5 = :office AND %6 <> :m "
                                                 "GROUP BY %2")
                                      .arg(t(l.table), l.breed, l.number, l.year, l.office, l.mark));
    st.bind(QStringLiteral("y"), show.year);
    st.bind(QStringLiteral("office"), office);
    st.bind(QStringLiteral("m"), show.mark);
    if (data::Result r = st.exec(); !r)
        return r;
    // Raises a start and does not lower it: a start the user set above the stored numbers is kept.
    while (st.next())
        if (const BreedGroup *g = m_profile.groupOf(st.value(0).toString()))
            (*next)[g->name] = std::max(next->value(g->name), st.value(1).toInt());
    if (data::Result r = st.readResult(); !r)
        return r;
    return {};
}

// The callers read the result by position: owner, identifier, breed, `more`, show day, frame,
// form, muscling, udder, class. number() asks for the line's number as `more`, numberByKind() for
// its kind.
QString ShowEngine::numberedLines(const QString &more) const
{
    const LineColumns &l = m_profile.lines;
    // A score the profile does not keep becomes the literal 0, and a missing class an empty
    // string, so the later columns stay at their positions.
    auto orZero = [](const QString &c) { return c.isEmpty() ? QStringLiteral("0") : c; };
    return QStringLiteral("SELECT %1, %2, %3, %4, %5, %6, %7, %8, ")
               .arg(l.owner, l.identifier, l.breed, more, l.showDay, orZero(l.scores.frame), orZero(l.scores.form),
                    orZero(l.scores.muscling))
           + QStringLiteral("%2, %3 FROM %1 WHERE %4 = :y AND %5 = :m AND %6 = :office ORDER BY %7, %8, %9")
                 .arg(t(l.table), orZero(l.scores.udder), l.klass.isEmpty() ? QStringLiteral("''") : l.klass, l.year, l.mark,
                      l.office, l.owner, l.birthDay, l.identifier);
}

// Finds one line by order and identifier, which takes for granted that an identifier stands once
// in an order; two such lines would get the same number. Both numbering methods supply the values
// n, y, m, owner and idg.
QString ShowEngine::numberingStatement() const
{
    const LineColumns &l = m_profile.lines;
    return QStringLiteral("UPDATE %1 SET %2 = :n WHERE %3 = :y AND %4 = :m AND %5 = :owner AND %6 = :idg")
        .arg(t(l.table), l.number, l.year, l.mark, l.owner, l.identifier);
}

// Fills missing holdings, reads the lines, numbers them by breed group and writes the results into
// the register, all in one transaction: a failure anywhere leaves lines and animals as they were.
// The rows returned count the lines given a number, not the animals updated.
StepResult ShowEngine::number(const ShowKey &show, int office, const QMap<QString, int> &starts,
                              const std::function<void(int done, int total)> &progress)
{
    if (StepResult refused = refusal(ShowWork::Numbering); !refused.ok())
        return refused;
    struct Line
    {
        // The lines are built by brace initialisation from the columns of numberedLines(), so the
        // members must keep that query's order.
        QString owner, idg, breed;
        int number = 0;
        QVariant day, okvir, forma, muskuloz, vime, klasa;
    };
    StepResult out;
    StepResult failed;
    int numbered = 0;
    const AnimalColumns &a = m_profile.animals;
    const data::Result r = data::Transaction::run(m_session, [&]() -> data::Result {
        failed = fillHoldings({show, QString(), office}, HoldingLines::WithoutHolding);
        if (!failed.ok())
            return failed.result;

        // The lines in ranking order: owner, birth date, then the identifier
        // (so equal owners and birth dates still number the same every time).
        QList<Line> lines;
        {
            // The current number is read along because a line whose breed belongs to no group is
            // not renumbered: it keeps this number, and the write-back stores it with the animal.
            data::Statement st(m_session, numberedLines(m_profile.lines.number));
            st.bind(QStringLiteral("y"), show.year);
            st.bind(QStringLiteral("m"), show.mark);
            st.bind(QStringLiteral("office"), office);
            if (data::Result e = st.exec(); !e) {
                failed = {e, QStringLiteral("H"), failureOf(e, QStringLiteral("H"))};
                return e;
            }
            while (st.next())
                lines.append({st.value(0).toString(), st.value(1).toString(), st.value(2).toString(), st.value(3).toInt(),
                              st.value(4), st.value(5), st.value(6), st.value(7), st.value(8), st.value(9)});
            if (data::Result e = st.readResult(); !e) {
                failed = {e, QStringLiteral("H"), failureOf(e, QStringLiteral("H"))};
                return e;
            }
        }
        // The fill, then a number and a write-back for each line.
        const int steps = 1 + 2 * int(lines.size());
        int done = 0;
        const auto advance = [&](int by = 1) {
            done += by;
            if (progress)
                progress(done, steps);
        };
        advance();
        // Holds the last number given in each group, not the one to come. A group missing from
        // `starts` begins at 0, so its first line gets 1.
        QHash<QString, int> next;
        for (const BreedGroup &g : m_profile.groups)
            next.insert(g.name, starts.value(g.name));
        // A supplement goes on after the numbers the year's other shows of the
        // organisation hold now, read under the lines' write lock: another
        // workstation may have numbered one since the last numbers were read.
        if (show.mark != 0) {
            if (data::Result e = lockLinesAndRaise(show, office, &next); !e) {
                failed = {e, QStringLiteral("H"), failureOf(e, QStringLiteral("H"))};
                return e;
            }
        }
        data::RepeatedStatement numbering(m_session, numberingStatement());
        for (Line &line : lines) {
            // Counts the line before its group is looked up, so lines passed over below still move
            // the progress on.
            advance();
            const BreedGroup *g = m_profile.groupOf(line.breed);
            if (!g)
                continue;
            // Tested before counting on, so the highest number itself can still be given. Lines
            // numbered earlier in this loop are undone with the transaction. The sum for the
            // message is made in 64 bits, so adding 1 cannot overflow.
            if (next.value(g->name) >= kHighestSerialNumber) {
                failed = tooHighNumber(QStringLiteral("grupe %1").arg(g->name), qint64(next.value(g->name)) + 1);
                return failed.result;
            }
            line.number = ++next[g->name];
            const data::Result r = numbering.exec({{QStringLiteral("n"), line.number}, {QStringLiteral("y"), show.year},
                                                   {QStringLiteral("m"), show.mark}, {QStringLiteral("owner"), line.owner},
                                                   {QStringLiteral("idg"), line.idg}});
            if (!r) {
                failed = {r, g->name.left(1), failureOf(r, g->name.left(1))};
                return r;
            }
            ++numbered;
        }
        // The write-back: number and show date always; the scores and class only
        // into animals not scored for good. A two-score breed keeps frame and
        // udder in its two score columns and zero in the general score fields.
        auto keep = [&a](const QString &value, const QString &column) {
            // Wraps a value so that a scored-for-good animal gets its own column back: with the
            // flag at 0 or NULL a new frame of 7 is stored, with the flag at 1 the old frame
            // stays. A profile without the flag takes the value directly.
            return a.scoredForGood.isEmpty()
                       ? value
                       : QStringLiteral("CASE WHEN COALESCE(%1, 0) = 0 THEN %2 ELSE %3 END").arg(a.scoredForGood, value, column);
        };
        // One statement for the two-score groups ("C"), one for the others ("D").
        std::unique_ptr<data::RepeatedStatement> writeBack[2];
        // Runs over all lines, also those without a group; they count as not two-score and use the
        // statement marked D.
        for (const Line &line : lines) {
            const BreedGroup *g = m_profile.groupOf(line.breed);
            const bool two = g && g->twoScores;
            const QString mark = two ? QStringLiteral("C") : QStringLiteral("D");
            std::unique_ptr<data::RepeatedStatement> &statement = writeBack[two ? 0 : 1];
            // Prepared when the first line of its kind comes, so a show without two-score breeds
            // does not prepare that statement at all.
            if (!statement) {
                // The number and show day stand outside keep() and are updated for animals scored
                // for good as well. Roles with an empty column are dropped by
                // writeBackStatement(), so the whole list can be given for any profile.
                const QString sql = writeBackStatement({
                    {a.showNumber, QStringLiteral(":n")},
                    {a.lastShowDay, QStringLiteral(":day")},
                    {a.scoringDay, keep(QStringLiteral(":day"), a.scoringDay)},
                    {a.scores.frame, keep(two ? QStringLiteral("0") : QStringLiteral(":okvir"), a.scores.frame)},
                    {a.scores.form, keep(two ? QStringLiteral("0") : QStringLiteral(":forma"), a.scores.form)},
                    {a.scores.muscling, keep(two ? QStringLiteral("0") : QStringLiteral(":muskuloz"), a.scores.muscling)},
                    {a.scores.udder, keep(two ? QStringLiteral("0") : QStringLiteral(":vime"), a.scores.udder)},
                    {a.firstScore, keep(two ? QStringLiteral(":okvir") : QStringLiteral("0"), a.firstScore)},
                    {a.secondScore, keep(two ? QStringLiteral(":vime") : QStringLiteral("0"), a.secondScore)},
                    {a.klass, keep(QStringLiteral(":klasa"), a.klass)},
                });
                if (sql.isEmpty()) {
                    // Whether the text is empty depends on the columns alone, so this happens at
                    // the first line or not at all. The progress is brought to its end in one go:
                    // with 10 lines there are 21 steps, 11 are done and 10 are added.
                    advance(steps - done);
                    break;   // the program keeps nothing of the show in its register
                }
                statement = std::make_unique<data::RepeatedStatement>(m_session, sql);
            }
            // Both statements get the same eight values, although the two-score one names neither
            // :forma nor :muskuloz. A NULL score becomes 0 here.
            const data::Result r = statement->exec({{QStringLiteral("n"), line.number},
                                                    {QStringLiteral("day"), line.day},
                                                    {QStringLiteral("idg"), line.idg},
                                                    {QStringLiteral("klasa"), line.klasa.toString().trimmed()},
                                                    {QStringLiteral("okvir"), line.okvir.toDouble()},
                                                    {QStringLiteral("vime"), line.vime.toDouble()},
                                                    {QStringLiteral("forma"), line.forma.toDouble()},
                                                    {QStringLiteral("muskuloz"), line.muskuloz.toDouble()}});
            if (!r) {
                failed = {r, mark, failureOf(r, mark)};
                return r;
            }
            advance();
        }
        return {};
    });
    if (!r) {
        // If no step recorded a failure, the error came from the transaction itself and has no
        // words yet.
        if (failed.ok()) {
            failed.result = r;
            failed.message = failureOf(r, QString());
        }
        failed.rows = 0;
        return failed;
    }
    out.rows = numbered;
    return out;
}

// Each pair is a column and the SQL expression it takes, not a value; values are bound later by
// name. An empty text tells the caller that the profile keeps none of these columns and there is
// nothing to run.
QString ShowEngine::writeBackStatement(const QList<std::pair<QString, QString>> &set) const
{
    QStringList assignments;
    for (const auto &[column, value] : set)
        if (!column.isEmpty())
            assignments << column + QStringLiteral(" = ") + value;
    if (assignments.isEmpty())
        return {};
    return QStringLiteral("UPDATE %1 SET %2 WHERE %3 = :idg")
        .arg(t(m_profile.animals.table), assignments.join(QStringLiteral(", ")), m_profile.animals.identifier);
}

// Gives each breed and kind found in the year and office with the highest number the other shows
// hold. The rows are meant as the `last` of numberByKind(), which numbers just the groups in that
// list.
LastNumbers ShowEngine::lastNumbersByKind(const ShowKey &show, int office)
{
    LastNumbers out;
    if (out.result = refusal(ShowWork::NumberingByKind).result; !out.ok())
        return out;
    const LineColumns &l = m_profile.lines;
    // A line without a kind counts under the sequence kind, the same rule numberByKind() later
    // stores in the lines.
    const QString kind = QStringLiteral("CASE WHEN %1 IS NULL OR %1 = '' THEN :sequence ELSE %1 END").arg(l.kind);
    // This show's numbers count as 0 instead of being filtered out, so a breed and kind that occur
    // here alone still give a row. A group at 8 here and 15 elsewhere gives 15, one at 8 here
    // alone gives 0. Spellings that differ in case form one group, and MIN picks the one returned.
    data::Statement st(m_session, QStringLiteral("SELECT MIN(%3), MIN(%2), MAX(CASE WHEN %4 = :m THEN 0 ELSE %5 END) "
                                                 "FROM %1 WHERE %6 = :y AND %7 = :office "
                                                 "GROUP BY UPPER(%3), UPPER(%2) ORDER BY UPPER(MIN(%3)), UPPER(MIN(%2))")
                                      .arg(t(l.table), kind, l.breed, l.mark, l.number, l.year, l.office));
    st.bind(QStringLiteral("sequence"), m_profile.sequenceKind);
    st.bind(QStringLiteral("m"), show.mark);
    st.bind(QStringLiteral("y"), show.year);
    st.bind(QStringLiteral("office"), office);
    if (out.result = st.exec(); !out.ok())
        return out;
    while (st.next())
        out.rows.append({office, st.value(0).toString(), st.value(1).toString(), std::max(0, st.value(2).toInt())});
    // Last numbers read in part would leave the groups not read unnumbered.
    if (out.result = st.readResult(); !out.ok())
        out.rows.clear();
    return out;
}

// Like number(), but the sequences run by breed and kind, and `last` also decides which groups are
// numbered: lines of a group not in it end at 0.
StepResult ShowEngine::numberByKind(const ShowKey &show, int office, const QList<LastNumber> &last)
{
    if (StepResult refused = refusal(ShowWork::NumberingByKind); !refused.ok())
        return refused;
    struct Line
    {
        QString owner, idg, breed, kind;
        int number = 0;
        QVariant day;
        double okvir = 0, forma = 0, muskuloz = 0, vime = 0;
    };
    // The line break keeps breed and kind apart, so "AB" with "C" and "A" with "BC" stay two
    // groups. Trimming and capitals make the key match the database's grouping by UPPER.
    auto groupOf = [](const QString &breed, const QString &kind) {
        return breed.trimmed().toUpper() + QLatin1Char('\n') + kind.trimmed().toUpper();
    };
    QHash<QString, int> lastOf;
    for (const LastNumber &n : last)
        lastOf.insert(groupOf(n.breed, n.kind), n.last);

    const LineColumns &l = m_profile.lines;
    const AnimalColumns &a = m_profile.animals;
    const QString L = t(l.table);
    const QString scope = QStringLiteral(" WHERE %1 = :y AND %2 = :m AND %3 = :office").arg(l.year, l.mark, l.office);
    const Values values{{QStringLiteral("y"), show.year}, {QStringLiteral("m"), show.mark}, {QStringLiteral("office"), office}};
    StepResult failed;
    int numbered = 0;
    const data::Result r = data::Transaction::run(m_session, [&]() -> data::Result {
        failed = fillHoldings({show, QString(), office}, HoldingLines::WithoutHolding);
        if (!failed.ok())
            return failed.result;
        // Clears the show's old numbers first, so a line passed over below ends without a number;
        // number() would leave it the old one.
        failed = run(m_session, QStringLiteral("DS"), QStringLiteral("UPDATE %1 SET %2 = 0%3").arg(L, l.number, scope), values);
        if (!failed.ok())
            return failed.result;
        Values kindValues = values;
        kindValues += {{QStringLiteral("sequence"), m_profile.sequenceKind}};
        // Stored before the lines are read, so each line read below already carries a kind to be
        // grouped by.
        failed = run(m_session, QStringLiteral("DV"),
                     QStringLiteral("UPDATE %1 SET %2 = :sequence%3 AND (%2 IS NULL OR %2 = '')").arg(L, l.kind, scope),
                     kindValues);
        if (!failed.ok())
            return failed.result;

        QList<Line> lines;
        {
            data::Statement st(m_session, numberedLines(l.kind));
            for (const auto &[name, value] : values)
                st.bind(name, value);
            if (data::Result e = st.exec(); !e) {
                failed = {e, QStringLiteral("S"), failureOf(e, QStringLiteral("S"))};
                return e;
            }
            // The number starts at 0 and the kind takes its place in the query; the remaining
            // columns follow the order of the members. The class is read by the query but not used
            // here.
            while (st.next())
                lines.append({st.value(0).toString(), st.value(1).toString(), st.value(2).toString(), st.value(3).toString(), 0,
                              st.value(4), st.value(5).toDouble(), st.value(6).toDouble(), st.value(7).toDouble(),
                              st.value(8).toDouble()});
            if (data::Result e = st.readResult(); !e) {
                failed = {e, QStringLiteral("S"), failureOf(e, QStringLiteral("S"))};
                return e;
            }
        }
        // The sequence kind goes on after what the year's other shows hold
        // now as well, read under the lines' write lock: another workstation
        // may have numbered one since the last numbers were read.
        {
            // Still needed after the update above: that touched this show alone, and lines of the
            // year's other shows may have no kind yet.
            const QString kind = QStringLiteral("CASE WHEN %1 IS NULL OR %1 = '' THEN :sequence ELSE %1 END").arg(l.kind);
            data::Result e = lockLines();
            data::Statement st(m_session, QStringLiteral("SELECT MIN(%2), MIN(%3), MAX(%4) FROM %1 WHERE %5 = :y AND %6 = :office "
                                                         "AND %7 <> :m GROUP BY UPPER(%2), UPPER(%3)")
                                              .arg(L, l.breed, kind, l.number, l.year, l.office, l.mark));
            // A failed lock skips the read and falls into the same error branch as a failed
            // statement.
            if (e) {
                for (const auto &[name, value] : kindValues)
                    st.bind(name, value);
                e = st.exec();
            }
            if (!e) {
                failed = {e, QStringLiteral("S"), failureOf(e, QStringLiteral("S"))};
                return e;
            }
            // Raises groups the caller listed and adds none, so a group left out of `last` stays
            // unnumbered even if other shows have numbers for it.
            while (st.next())
                if (auto found = lastOf.find(groupOf(st.value(0).toString(), st.value(1).toString())); found != lastOf.end())
                    found.value() = std::max(found.value(), st.value(2).toInt());
            if (e = st.readResult(); !e) {
                failed = {e, QStringLiteral("S"), failureOf(e, QStringLiteral("S"))};
                return e;
            }
        }
        // The sequence kind continues its breed's sequence over all owners;
        // the other kinds start again at each owner.
        // Every number is given first: one past what the lines' column holds
        // refuses the numbering before a line is numbered.
        QHash<QString, int> next;
        const QString sequence = m_profile.sequenceKind.toUpper();
        // Points into `lines`, so that list must not grow or be copied and changed until the
        // numbers are written.
        QList<Line *> toWrite;
        for (Line &line : lines) {
            const QString group = groupOf(line.breed, line.kind);
            const auto found = lastOf.constFind(group);
            if (found == lastOf.constEnd())
                continue;
            const bool oneSequence = line.kind.trimmed().toUpper() == sequence;
            // An example with a last number of 20: owner A with two lines of the sequence kind and
            // owner B with one get 21, 22 and 23. In another kind they get 1, 2 and again 1,
            // because the owner is part of that counter's key.
            const QString counter = oneSequence ? group : group + QLatin1Char('\n') + line.owner.trimmed().toUpper();
            if (!next.contains(counter))
                next.insert(counter, oneSequence ? found.value() : 0);
            // Worked out in 64 bits, so the test against the highest number comes before any
            // narrowing to int.
            const qint64 number = qint64(next.value(counter)) + 1;
            if (number > kHighestSerialNumber) {
                failed = tooHighNumber(QStringLiteral("rase %1, vrste %2").arg(line.breed.trimmed(), line.kind.trimmed()),
                                       number);
                return failed.result;
            }
            next[counter] = int(number);
            line.number = int(number);
            toWrite.append(&line);
        }
        data::RepeatedStatement numbering(m_session, numberingStatement());
        for (const Line *numberedLine : toWrite) {
            const Line &line = *numberedLine;
            const data::Result e = numbering.exec({{QStringLiteral("n"), line.number}, {QStringLiteral("y"), show.year},
                                                   {QStringLiteral("m"), show.mark}, {QStringLiteral("owner"), line.owner},
                                                   {QStringLiteral("idg"), line.idg}});
            if (!e) {
                failed = {e, QStringLiteral("S"), failureOf(e, QStringLiteral("S"))};
                return e;
            }
            ++numbered;
        }
        // Sets the four general scores as they stand on the line and zeroes the two-score columns,
        // so an animal does not hold both kinds of score after this numbering.
        const QString scoredSql = writeBackStatement({
            {a.showNumber, QStringLiteral(":n")},
            {a.lastShowDay, QStringLiteral(":day")},
            {a.scoringDay, QStringLiteral(":day")},
            {a.scores.frame, QStringLiteral(":okvir")},
            {a.scores.form, QStringLiteral(":forma")},
            {a.scores.muscling, QStringLiteral(":muskuloz")},
            {a.scores.udder, QStringLiteral(":vime")},
            {a.firstScore, QStringLiteral("0")},
            {a.secondScore, QStringLiteral("0")},
        });
        // For lines without a score: number and show day alone, so that scores the animal has from
        // before are not replaced by zeros.
        const QString unscoredSql = writeBackStatement({{a.showNumber, QStringLiteral(":n")}, {a.lastShowDay, QStringLiteral(":day")}});
        if (scoredSql.isEmpty() || unscoredSql.isEmpty())
            return {};   // the program keeps nothing of the show in its register
        data::RepeatedStatement scored(m_session, scoredSql);
        data::RepeatedStatement unscored(m_session, unscoredSql);
        // Runs over all lines, not just those in `toWrite`; an animal whose line was passed over
        // gets the number 0 and the show day.
        for (const Line &line : lines) {
            // One score other than 0 is enough to write all four, so a line with a frame of 7 and
            // nothing else sets the animal's other three to 0.
            const bool hasScore = line.okvir != 0 || line.forma != 0 || line.muskuloz != 0 || line.vime != 0;
            const data::Result e =
                hasScore ? scored.exec({{QStringLiteral("n"), line.number}, {QStringLiteral("day"), line.day},
                                        {QStringLiteral("okvir"), line.okvir}, {QStringLiteral("forma"), line.forma},
                                        {QStringLiteral("muskuloz"), line.muskuloz}, {QStringLiteral("vime"), line.vime},
                                        {QStringLiteral("idg"), line.idg}})
                         : unscored.exec({{QStringLiteral("n"), line.number}, {QStringLiteral("day"), line.day},
                                          {QStringLiteral("idg"), line.idg}});
            if (!e) {
                failed = {e, QStringLiteral("D"), failureOf(e, QStringLiteral("D"))};
                return e;
            }
        }
        return {};
    });
    if (!r) {
        if (failed.ok()) {
            failed.result = r;
            failed.message = failureOf(r, QString());
        }
        failed.rows = 0;
        return failed;
    }
    StepResult out;
    // Built afresh rather than returned from `failed`, which by now holds the outcome of an
    // earlier step and its row count.
    out.rows = numbered;
    return out;
}

} // namespace common::shows
