#include "closedbatches.h"

#include "common/lactation/lactationstore.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/ZLaktac.h"

#include <QtCore/QSet>

#include <optional>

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

std::optional<AnimalFacts> animalFacts(data::Session &s, const QString &animal, data::Result *result)
{
    data::Statement st(s, u"SELECT DATUM, RASA, TETOVIR_GR FROM {GRLA} WHERE IDG = :idg"_s);
    st.bind(u"idg"_s, animal);
    *result = st.exec();
    if (!*result || !st.next())
        return std::nullopt;
    return AnimalFacts{st.value(0).toInt(), st.value(1).toString().trimmed(), st.value(2).toString().trimmed()};
}

QString lactationKey(const QString &animal, int number)
{
    return animal.trimmed().toUpper() + u'\x1f' + QString::number(number);
}

// The tables a run reads with its own statements, created when missing.
data::Result openTables(data::Session &s)
{
    for (data::TableAccess *a : {&s.access<ZLaktac>(), &s.access<Promene>(), &s.access<GRLA>()}) {
        if (data::Result r = a->open(); !r)
            return r;
        a->close();
    }
    return {};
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

RebuildResult rebuildClosedLactations(data::Session &session, const BatchProgress &progress)
{
    RebuildResult out;
    if (out.result = openTables(session); !out.result)
        return out;
    // The closed lactations already kept: they stay as they are.
    QSet<QString> kept;
    {
        data::Statement st(session, u"SELECT IDG, RBR FROM {ZLaktac}"_s);
        if (out.result = st.exec(); !out.result)
            return out;
        while (st.next())
            kept.insert(lactationKey(st.value(0).toString(), st.value(1).toInt()));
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
    }
    out.closingDays = int(closings.size());
    const lac::LactationStore store(session);
    QString loadedAnimal;
    lac::LactationInput input;
    std::optional<AnimalFacts> facts;
    qint64 done = 0;
    for (const ClosingTestDay &z : std::as_const(closings)) {
        ++done;
        const QString key = lactationKey(z.animal, z.number);
        if (kept.contains(key)) {
            if (progress && !progress(done, closings.size()))
                break;
            continue;
        }
        kept.insert(key);   // a later closing test day of the same lactation adds nothing
        if (z.animal != loadedAnimal) {
            loadedAnimal = z.animal;
            if ((out.result = store.testDays(z.animal, &input.testDays))
                && (out.result = store.calvings(z.animal, &input.calvings))) {
            } else {
                return out;
            }
            facts = animalFacts(session, z.animal, &out.result);
            if (!out.result)
                return out;
        }
        input.number = z.number;
        input.closingDate = z.date;
        input.birthDate = facts ? facts->birth : 0;
        const lac::Outcome computed = lac::compute(lac::Rule::Rebuild, input);
        if (!computed.ok()) {
            ++out.noCalving;
        } else {
            lac::ClosedRow row;
            row.animal = z.animal;
            row.owner = z.owner;
            row.place = z.place;
            row.tattoo = facts ? facts->tattoo : z.tattoo;
            row.breed = facts ? facts->breed : QString();
            row.figures = computed.lactation;
            if (!facts)   // no birth date to count the ages from
                row.figures.ageAtCalving = row.figures.ageAtInsemination = {};
            bool added = false;
            if (out.result = store.writeClosed(row, lac::LactationStore::Write::AddMissing, &added); !out.result)
                return out;
            out.added += added ? 1 : 0;
        }
        if (progress && !progress(done, closings.size()))
            break;
    }
    return out;
}

RecomputeResult recomputeClosedLactations(data::Session &session, const RecomputeOptions &options,
                                          const BatchProgress &progress, const RecomputeShown &shown)
{
    RecomputeResult out;
    if (out.result = openTables(session); !out.result)
        return out;
    struct Stored
    {
        QString animal;
        int number;
        qint32 date;
        lac::StoredFigures figures;
    };
    QList<Stored> rows;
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
            Stored s{st.value(0).toString().trimmed(), st.value(1).toInt(), st.value(2).toInt(), {}};
            s.figures = {st.value(3).toDouble(), st.value(4).toDouble(), st.value(5).toDouble(),
                         st.value(6).toDouble(), st.value(7).toInt(),    st.value(8).toInt(),
                         st.value(9).toDouble(), st.value(10).toDouble()};
            rows.append(s);
        }
    }
    const lac::LactationStore store(session);
    qint64 done = 0;
    for (const Stored &stored : std::as_const(rows)) {
        ++done;
        if (progress && !progress(done, total))
            break;
        if (options.onlyImplausible && lac::hasStandardValues(stored.figures))
            continue;
        const std::optional<AnimalFacts> facts = animalFacts(session, stored.animal, &out.result);
        if (!out.result)
            return out;
        if (!facts) {
            out.missingAnimal = true;   // the run ends here, as it always has
            break;
        }
        lac::LactationInput input;
        input.number = stored.number;
        input.birthDate = facts->birth;
        if ((out.result = store.testDays(stored.animal, &input.testDays))
            && (out.result = store.calvings(stored.animal, &input.calvings))) {
        } else {
            return out;
        }
        const std::optional<lac::TestDay> closing =
            lac::closingDay(input.testDays, stored.number, lac::ClosingChoice::Earliest);
        if (!closing)
            continue;   // reopened meanwhile: neither counted nor changed
        if (shown)
            shown(stored.date, stored.animal, out.recomputed + 1);
        input.closingDate = closing->date;
        const lac::Outcome computed = lac::compute(lac::Rule::Recompute, input);
        if (!computed.ok())
            continue;
        lac::ClosedRow row;
        row.animal = stored.animal;
        row.breed = facts->breed;
        row.figures = computed.lactation;
        if (out.result = store.writeClosed(row, lac::LactationStore::Write::RefreshExisting); !out.result)
            return out;
        ++out.recomputed;
    }
    return out;
}

} // namespace krave
