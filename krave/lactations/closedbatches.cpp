#include "closedbatches.h"
#include "animalhistories.h"
#include "lactationprofile.h"

#include "common/lactation/lactationstore.h"
#include "platform/data/connection.h"
#include "platform/data/opentables.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/ZLaktac.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QHash>
#include <QtCore/QSet>

#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace krave {

namespace {

namespace lac = common::lactation;

struct AnimalFacts
{
    qint32 birth = 0;
    QString breed;
    QString tattoo;
};

// The facts of every animal `condition` takes, keyed as the histories are.
data::Result animalFactsOf(data::Session &s, const QString &condition, const QVariantMap &values,
                           QHash<QString, AnimalFacts> *out)
{
    data::Statement st(s, u"SELECT IDG, DATUM, RASA, TETOVIR_GR FROM {GRLA} WHERE %1"_s.arg(condition));
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        st.bind(it.key(), it.value());
    if (data::Result r = st.exec(); !r)
        return r;
    while (st.next()) {
        out->insert(lac::LactationStore::historyKey(QString::fromUtf8(st.utf8(0))),
                    {qint32(st.integer(1)), QString::fromUtf8(st.utf8(2)).trimmed(),
                     QString::fromUtf8(st.utf8(3)).trimmed()});
    }
    return st.readResult();
}

QString lactationKey(const QString &animal, int number)
{
    return animal.trimmed().toUpper() + u'\x1f' + QString::number(number);
}

// The tables a run reads with its own statements, created when missing.
data::Result openTables(data::Session &s)
{
    return data::checkTableList(s, {&ZLaktac::def(), &Promene::def(), &GRLA::def()});
}

struct ClosingTestDay
{
    QString animal;
    int number = 0;
    qint32 date = 0;
    QString owner;
    QString place;
    QString tattoo;
};

} // namespace

RebuildResult rebuildClosedLactations(data::Session &session, const RebuildProgress &progress)
{
    RebuildResult out;
    const auto tell = [&](RebuildPhase phase, qint64 done, qint64 total) {
        return !progress || progress(phase, done, total);
    };
    if (out.result = openTables(session); !out.result)
        return out;
    qint64 events = 0;
    {
        data::Statement count(session, u"SELECT COUNT(*) FROM {Promene}"_s);
        if (out.result = count.exec(); !out.result)
            return out;
        events = count.next() ? count.value(0).toLongLong() : 0;
    }
    if (!tell(RebuildPhase::Read, 0, events))
        return out;
    // The closed lactations already kept: they stay as they are.
    QSet<QString> kept;
    {
        data::Statement st(session, u"SELECT IDG, RBR FROM {ZLaktac}"_s);
        if (out.result = st.exec(); !out.result)
            return out;
        while (st.next())
            kept.insert(lactationKey(st.value(0).toString(), st.value(1).toInt()));
        if (out.result = st.readResult(); !out.result)
            return out;
    }
    // Every closing test day of the database, the earliest of a lactation first.
    QList<ClosingTestDay> closings;
    {
        data::Statement st(session, u"SELECT IDG, RBR, DATUM_L, SH_VLASNIKA, SH_MESTA, TETOVIR_GR FROM {Promene} "
                                    "WHERE STATUS_L = :z AND DATUM_L > 0 ORDER BY IDG, DATUM_L, RECID"_s);
        st.bind(u"z"_s, u"Z"_s);
        if (out.result = st.exec(); !out.result)
            return out;
        while (st.next()) {
            closings.append({st.value(0).toString().trimmed(), st.value(1).toInt(), st.value(2).toInt(),
                             st.value(3).toString().trimmed(), st.value(4).toString().trimmed(),
                             st.value(5).toString().trimmed()});
        }
        if (out.result = st.readResult(); !out.result)
            return out;
    }
    out.closingDays = int(closings.size());
    // Every test day and calving of the animals with a closing test day, in one ordered pass.
    const lac::LactationStore store(session, lactationProfile());
    const QString withClosing = u"IDG IN (SELECT IDG FROM {Promene} WHERE STATUS_L = :z AND DATUM_L > 0)"_s;
    const QVariantMap values{{u"z"_s, u"Z"_s}};
    QHash<QString, lac::AnimalHistory> histories;
    QHash<QString, AnimalFacts> animals;
    if (out.result = store.histories(withClosing, values, &histories); !out.result)
        return out;
    if (out.result = animalFactsOf(session, withClosing, values, &animals); !out.result)
        return out;
    if (!tell(RebuildPhase::Read, events, events))
        return out;

    // Each closing test day's lactation, computed when the table lacks it.
    QList<lac::ClosedRow> missing;
    lac::LactationInput input;
    qint64 done = 0;
    if (!tell(RebuildPhase::Compute, 0, closings.size()))
        return out;
    for (const ClosingTestDay &z : std::as_const(closings)) {
        ++done;
        const QString key = lactationKey(z.animal, z.number);
        if (kept.contains(key)) {
            if (!tell(RebuildPhase::Compute, done, closings.size()))
                return out;
            continue;
        }
        kept.insert(key);   // a later closing test day of the same lactation adds nothing
        const QString animalKey = lac::LactationStore::historyKey(z.animal);
        const lac::AnimalHistory history = histories.value(animalKey);
        input.testDays = history.testDays;
        input.calvings = history.calvings;
        const std::optional<AnimalFacts> facts =
            animals.contains(animalKey) ? std::optional<AnimalFacts>(animals.value(animalKey)) : std::nullopt;
        input.number = z.number;
        input.closingDate = z.date;
        input.birthDate = facts ? facts->birth : 0;
        const lac::Outcome computed = lac::compute(lac::Rule::Rebuild, input);
        if (!computed.ok()) {
            ++out.noCalving;
        } else {
            lac::ClosedRow &row = missing.emplace_back();
            row.animal = z.animal;
            row.owner = z.owner;
            row.place = z.place;
            row.tattoo = facts ? facts->tattoo : z.tattoo;
            row.breed = facts ? facts->breed : QString();
            row.figures = computed.lactation;
            if (!facts)   // no birth date to count the ages from
                row.figures.ageAtCalving = row.figures.ageAtInsemination = {};
        }
        if (!tell(RebuildPhase::Compute, done, closings.size()))
            return out;
    }

    // The computed lactations into the table; a row another workstation added meanwhile stays.
    done = 0;
    if (!tell(RebuildPhase::Write, 0, missing.size()))
        return out;
    for (const lac::ClosedRow &row : std::as_const(missing)) {
        bool added = false;
        if (out.result = store.writeClosed(row, lac::LactationStore::Write::AddMissing, &added); !out.result)
            return out;
        out.added += added ? 1 : 0;
        if (!tell(RebuildPhase::Write, ++done, missing.size()))
            return out;
    }
    return out;
}

RecomputeResult recomputeClosedLactations(data::Session &session, const RecomputeOptions &options,
                                          const BatchProgress &progress, const RecomputeShown &shown)
{
    RecomputeResult out;
    if (out.result = openTables(session); !out.result)
        return out;
    // The period's rows, their identifiers kept as read in one buffer.
    struct Stored
    {
        Internal::KeptTexts::Text animal;
        int number;
        qint32 date;
        lac::StoredFigures figures;
    };
    std::vector<Stored> rows;
    Internal::KeptTexts identifiers;
    qint64 total = 0;
    {
        data::Statement count(session, u"SELECT COUNT(*) FROM {ZLaktac}"_s);
        if (out.result = count.exec(); !out.result)
            return out;
        total = count.next() ? count.value(0).toLongLong() : 0;
        data::Statement st(session, u"SELECT IDG, RBR, DATUM, MM, MM_S, PRO_PROC, PRO_PROC_S, BRDANA, TRAJANJE, LIT, "
                                    "LIT_S FROM {ZLaktac} WHERE DATUM >= :od AND DATUM <= :do ORDER BY DATUM, IDG"_s);
        st.bind(u"od"_s, options.from);
        st.bind(u"do"_s, options.to);
        if (out.result = st.exec(); !out.result)
            return out;
        while (st.next()) {
            Stored &s = rows.emplace_back();
            s.animal = identifiers.keep(st.utf8(0));
            s.number = int(st.integer(1));
            s.date = qint32(st.integer(2));
            s.figures = {st.real(3), st.real(4), st.real(5), st.real(6), int(st.integer(7)), int(st.integer(8)),
                         st.real(9), st.real(10)};
        }
        if (out.result = st.readResult(); !out.result)
            return out;
    }
    // The test days and calvings of the period's animals in one ordered pass,
    // then their birth dates and breeds.
    const lac::LactationStore store(session, lactationProfile());
    const QString inPeriod = u"IDG IN (SELECT IDG FROM {ZLaktac} WHERE DATUM >= :od AND DATUM <= :do)"_s;
    const QVariantMap values{{u"od"_s, options.from}, {u"do"_s, options.to}};
    Internal::AnimalHistories animals;
    if (out.result = animals.readHistories(session, lactationProfile().events, inPeriod, values); !out.result)
        return out;
    if (out.result = animals.readFacts(session, u"SELECT IDG, DATUM, RASA FROM {GRLA} WHERE "_s + inPeriod, values);
        !out.result)
        return out;
    // Rewritten rows are committed however the run ends, so a run that ends
    // early keeps what it rewrote. Between, the write lock is let go only as
    // often as other workstations need it to change rows meanwhile: well
    // within the time they wait for it, not after a fixed number of rows.
    // A commit the database refuses (another workstation held its read past
    // the wait) loses the rows rewritten since the last one: the run ends
    // there and tells it, counting only the rows kept.
    const int lockMs = qBound(100, session.connection().settings().busyTimeoutMs / 10, 1000);
    QElapsedTimer held;
    bool open = session.begin().ok();
    held.start();
    int kept = 0;
    const auto commitPending = [&]() -> data::Result {
        if (!open) {
            kept = out.recomputed;
            return {};
        }
        open = false;
        if (data::Result r = session.commit(); !r) {   // rolled back with it
            out.recomputed = kept;
            return r;
        }
        kept = out.recomputed;
        return {};
    };
    const auto ended = [&]() -> RecomputeResult {
        if (data::Result r = commitPending(); !r && out.result)
            out.result = r;
        return out;
    };
    qint64 done = 0;
    // One input and one row for the whole run: their lists and texts keep
    // their room from one lactation to the next.
    lac::LactationInput input;
    lac::ClosedRow row;
    for (const Stored &stored : rows) {
        ++done;
        if (progress && !progress(done, total))
            break;
        if (options.onlyImplausible && lac::hasStandardValues(stored.figures))
            continue;
        const QByteArrayView identifier = identifiers.bytes(stored.animal);
        const int animal = animals.find(identifier);
        if (animal < 0 || !animals.hasFacts(animal)) {
            out.missingAnimal = true;   // the run ends here, as it always has
            break;
        }
        animals.fill(animal, &input);
        input.number = stored.number;
        input.birthDate = animals.birth(animal);
        const std::optional<lac::TestDay> closing =
            lac::closingDay(input.testDays, stored.number, lac::ClosingChoice::Earliest);
        if (!closing)
            continue;   // reopened meanwhile: neither counted nor changed
        Internal::assignTrimmed(&row.animal, identifier);
        if (shown)
            shown(stored.date, row.animal, out.recomputed + 1);
        input.closingDate = closing->date;
        lac::Outcome computed = lac::compute(lac::Rule::Recompute, input);
        if (!computed.ok())
            continue;
        animals.breed(animal, &row.breed);
        row.figures = std::move(computed.lactation);
        row.closingDateKept = row.figures.closingDate == stored.date;
        if (out.result = store.writeClosed(row, lac::LactationStore::Write::RefreshExisting); !out.result)
            return ended();
        ++out.recomputed;
        if (held.hasExpired(lockMs)) {
            if (out.result = commitPending(); !out.result)
                return out;
            open = session.begin().ok();
            held.start();
        }
    }
    return ended();
}

} // namespace krave
