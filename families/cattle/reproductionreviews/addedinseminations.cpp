/*
 * Finds the cows whose last calving has a bull but no insemination since, and writes the one or
 * two inseminations the rule gives them. addInseminations checks the rule and the roles, reads all
 * the cows into a list, then works through that list with one transaction per cow, whose rows
 * insertOne sends through a single shared table access. What happened is gathered in
 * AddedInseminations, which addedMessages turns into the texts for the user. A refused row does
 * not stop the run, while a lost connection does.
 */
#include "families/cattle/reproductionreviews/addedinseminations.h"

#include "platform/core/clock.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

namespace cattle::reviews {
using namespace ::common::reviews;

// The counts of refused rows are told after either opening message, since cows finished before a
// lost connection may have had refusals too.
QStringList addedMessages(const AddedInseminations &outcome)
{
    QStringList out;
    if (outcome.lost.isError()) {
        QString said = QStringLiteral("Veza sa bazom podataka je prekinuta, pa je dopisivanje zaustavljeno. Pre prekida je"
                                      " dopisano osemenjavanja: %1, broj grla: %2; ostala grla nisu obrađena.")
                           .arg(outcome.written)
                           .arg(outcome.cows);
        // Only a loss after all of the cow's rows were sent leaves it open whether they are
        // stored, so only then is she named.
        if (outcome.lostAtCommit)
            said += QStringLiteral(" Za grlo %1 se ne zna da li su osemenjavanja upisana.").arg(outcome.lostCow);
        said += QStringLiteral(" Kada veza bude ponovo uspostavljena, pokrenite dopisivanje ponovo: grla koja već imaju"
                               " osemenjavanja posle telenja neće ih dobiti ponovo.");
        const QString words = outcome.lost.engineWords().trimmed();
        out << (words.isEmpty() ? said : said + QLatin1Char('\n') + words);
    } else {
        out << QStringLiteral("Uspesno je dopisano %1 osemenjavanja").arg(outcome.cows, 7);
    }
    // The database's words are put in by the last arg(), so a percent sign with a digit in them is
    // not taken for a place marker.
    if (outcome.refused > 0)
        out << QStringLiteral("Nije dopisano %1 osemenjavanja: baza podataka ih je odbila (%2). Proverite podatke tih grla"
                              " i pokrenite dopisivanje ponovo.")
                   .arg(outcome.refused)
                   .arg(outcome.refusal);
    return out;
}

namespace {

struct Cow
{
    QString id;
    qint32 calved = 0;
    QString bull;
};

// Sends one row through `access`, which must already be open. The columns are looked up by their
// role names; one the table lacks, or a value that cannot be set, returns an error before anything
// is inserted.
data::Result insertOne(data::TableAccess &access, const ReviewServices &services, const Cow &cow, qint32 on,
                       const QString &finding)
{
    // The same buffer serves every row of the run: without clearing, values of the previous row
    // could go into this one.
    access.clearBuffer();
    const data::TableDef &def = access.def();
    const QList<QPair<QString, QVariant>> values{
        {services.animal, cow.id}, {services.bull, cow.bull}, {services.day, on}, {services.finding, finding}};
    for (const auto &[column, value] : values) {
        const int field = def.fieldIndex(column.toLatin1().constData());
        if (field < 0)
            return data::Error(-1, QStringLiteral("%1 (%2) ?").arg(column, services.table));
        if (data::Result r = access.setSqlValue(field, value); !r)
            return r;
    }
    return access.insert();
}

} // namespace

// `out.result` tells only of the checks and the reading. It stays good when the connection goes
// during writing, so a caller must look at `lost` as well.
AddedInseminations addInseminations(data::Session &session, const ReviewTables &t, const InseminationRule &rule,
                                    qint32 until, int office, core::Clock &clock,
                                    const std::function<void(int, int)> &step)
{
    AddedInseminations out;
    // `second` must lie beyond `firstTo`, so that the two windows never overlap and the second day
    // always falls after the first: 84, 120 and 135 pass, while a rule left at its zeros is
    // refused here.
    if (rule.firstFrom <= 0 || rule.firstTo < rule.firstFrom || rule.second <= rule.firstTo) {
        out.result = data::Error(-1, QStringLiteral("The added inseminations' rule has no days."));
        return out;
    }
    const ReviewAnimals &a = t.animals;
    const ReviewBirths &b = t.births;
    const ReviewServices &o = t.services;
    const bool all = office == kAllOffices;
    // With all offices the place and office roles are not used in the query, so the identifier,
    // itself already in the list, takes their position and they may stay empty. The heifer role is
    // missing from the list because the query does without it.
    for (const QString &role : {a.table, a.identifier, a.status, a.culled, b.table, b.dam, b.day, b.bull, b.rowId, o.table,
                                o.animal, o.bull, o.day, o.finding, all ? a.identifier : a.place,
                                all ? a.identifier : t.places.table, all ? a.identifier : t.places.code,
                                all ? a.identifier : t.places.office}) {
        if (role.isEmpty()) {
            out.result = data::Error(-1, QStringLiteral("The added inseminations' tables are not named."));
            return out;
        }
    }
    const data::TableDef *def = session.dictionary().table(o.table.toLatin1().constData());
    if (!def) {
        out.result = data::Error(-1, o.table);
        return out;
    }
    data::TableAccess &access = session.access(*def);
    if (out.result = access.open(); !out.result)
        return out;
    QList<Cow> cows;
    {
        // Each cow's last calving up to the day, its bull and her latest insemination.
        const QString heifer = a.heifer.isEmpty() ? QString() : QStringLiteral(" AND COALESCE(g.%1, 0) = 0").arg(a.heifer);
        // ROW_NUMBER keeps one calving per cow, the latest up to `until`, and of two on the same
        // day the one with the higher row id. MAX has no upper date, so an insemination after
        // `until` also counts. A null status reads as not culled. The first arg() fills %1 to %9,
        // the second %10 to %14, so a new marker shifts both. The fixed order also makes the
        // random days repeatable with a seed, as they are drawn cow by cow.
        data::Statement st(session, QStringLiteral(
            "WITH C AS (SELECT p.%1 AS AID, p.%2 AS DT, p.%3 AS BULL, ROW_NUMBER() OVER (PARTITION BY p.%1"
            " ORDER BY p.%2 DESC, p.%4 DESC) AS N FROM {%5} p WHERE p.%2 > 0 AND p.%2 <= :until)"
            " SELECT g.%6, c.DT, c.BULL, (SELECT MAX(o.%7) FROM {%8} o WHERE o.%9 = g.%6) FROM {%10} g"
            " JOIN C c ON c.AID = g.%6 AND c.N = 1%11 WHERE COALESCE(g.%12, '') <> :culled%13%14"
            " ORDER BY g.%6")
                                        .arg(b.dam, b.day, b.bull, b.rowId, b.table, a.identifier, o.day, o.table, o.animal)
                                        .arg(a.table,
                                             all ? QString()
                                                 : QStringLiteral(" JOIN {%1} m ON m.%2 = g.%3")
                                                       .arg(t.places.table, t.places.code, a.place),
                                             a.status, heifer,
                                             all ? QString() : QStringLiteral(" AND m.%1 = :office").arg(t.places.office)));
        st.bind(QStringLiteral("culled"), a.culled);
        st.bind(QStringLiteral("until"), until);
        // The text contains :office only when one office is asked for.
        if (!all)
            st.bind(QStringLiteral("office"), office);
        if (out.result = st.exec(); !out.result)
            return out;
        while (st.next()) {
            const Cow cow{st.value(0).toString().trimmed(), st.value(1).toInt(), st.value(2).toString().trimmed()};
            const qint32 latest = st.value(3).isNull() ? 0 : st.value(3).toInt();
            // An insemination on the day of calving itself counts as one since. A calving without
            // a bull drops the cow; no earlier calving is tried in its place.
            if (cow.calved == 0 || cow.bull.isEmpty() || latest >= cow.calved)
                continue;
            cows.append(cow);
        }
        // A read that broke off midway ends the run here, before the first insert, rather than
        // working on part of the cows.
        if (out.result = st.readResult(); !out.result)
            return out;
    }
    for (int i = 0; i < cows.size(); ++i) {
        if (step)
            step(i, int(cows.size()));
        const Cow &cow = cows.at(i);
        const int days = until - cow.calved;
        QList<QPair<qint32, QString>> rows;
        if (days <= rule.none)
            continue;
        // With the days 84, 84 to 120 and 135: at 100 days one insemination falls 84 to 100 days
        // after calving; at 140 days the first falls at 84 to 120 and the second at 135 to 140.
        // The upper bounds keep every day from passing `until`.
        if (days < rule.second) {
            rows.append({cow.calved + clock.random(rule.firstFrom, std::min(rule.firstTo, days)), rule.single});
        } else {
            rows.append({cow.calved + clock.random(rule.firstFrom, rule.firstTo), rule.first});
            rows.append({cow.calved + clock.random(rule.second, days), rule.last});
        }
        // Counted apart for this cow and added to the totals only once her transaction has ended,
        // because a failed one undoes rows already counted.
        int written = 0;
        int refused = 0;
        QString refusal;
        bool sent = false;
        // A refused row leaves the transaction going, so her other row can still be stored; only a
        // lost connection returns an error from inside.
        const data::Result r = data::Transaction::run(session, [&]() -> data::Result {
            for (const auto &[on, finding] : rows) {
                if (const data::Result one = insertOne(access, o, cow, on, finding); one) {
                    ++written;
                } else if (one.code() == data::ConnectionLost) {
                    return one;
                } else if (refused++ == 0) {
                    refusal = one.text();
                }
            }
            // Reached only when every row was tried, so a connection lost with this set went at
            // the commit.
            sent = true;
            return {};
        });
        if (!r) {
            // A lost server stops the run; nothing of this cow is counted.
            // Any other failure of the transaction refuses her rows.
            if (r.code() == data::ConnectionLost) {
                out.lost = r.error();
                out.lostCow = cow.id;
                out.lostAtCommit = sent;
                break;
            }
            // If one of two rows was refused and the commit then failed, the counts become 2
            // refused and 0 written.
            refused = int(rows.size());
            refusal = r.text();
            written = 0;
        }
        // Must come before the addition below: a total still at zero marks the run's first
        // refusal, whose words are kept.
        if (refused > 0 && out.refused == 0)
            out.refusal = refusal;
        out.refused += refused;
        out.written += written;
        if (written > 0)
            ++out.cows;
    }
    return out;
}

} // namespace cattle::reviews
