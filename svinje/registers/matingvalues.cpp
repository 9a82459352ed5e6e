/*
 * Works out a mating's values with three statements prepared once per reader and bound again for
 * each mating. The litter reads run first because they set the bounds of the cycle within which
 * the services are then counted. A failed read does not stop the work: the defaults stand in and
 * the first error text is kept for the reader's whole life, so callers must check it.
 */
#include "matingvalues.h"

#include "platform/data/statement.h"

using namespace Qt::StringLiterals;

namespace svinje {

struct MatingValuesReader::Private
{
    Private(data::Session &s, qint32 f, qint32 t, SowMark m)
        : from(f), to(t), mark(m),
          next(s, u"SELECT DATUM, REDBR FROM {SPRAS} WHERE SH_VLAM = :owner AND TETOVIRM = :sow AND DATUM >= :day"
                  " ORDER BY DATUM, RECNO"_s),
          before(s, u"SELECT MAX(DATUM) FROM {SPRAS} WHERE SH_VLAM = :owner AND TETOVIRM = :sow AND DATUM < :day"_s),
          services(s, u"SELECT DATUM FROM {PRIPUST} WHERE SH_V = :owner AND TETOVIR_K = :sow AND DATUM >= :start"
                      " AND DATUM < :limit ORDER BY DATUM"_s)
    {
    }
    // Runs `st`; a failure reads as no row, the first one kept for the caller.
    bool ran(data::Statement &st)
    {
        if (data::Result r = st.exec(); !r) {
            if (failure.isEmpty())
                failure = r.text();
            return false;
        }
        return true;
    }
    // A read `st` could not finish is a failure as a run's is.
    void readWhole(const data::Statement &st)
    {
        if (data::Result r = st.readResult(); !r && failure.isEmpty())
            failure = r.text();
    }

    qint32 from, to;
    SowMark mark;
    data::Statement next, before, services;
    QString failure;
};

MatingValuesReader::MatingValuesReader(data::Session &session, qint32 from, qint32 to, SowMark mark)
    : d(std::make_unique<Private>(session, from, to, mark))
{
}

MatingValuesReader::~MatingValuesReader() = default;

QString MatingValuesReader::failure() const
{
    return d->failure;
}

MatingValues MatingValuesReader::of(const MatingOfSow &m)
{
    MatingValues v;
    const QString owner = m.sowOwner.trimmed();
    const QString sow = m.sow.trimmed();
    for (data::Statement *st : {&d->next, &d->before, &d->services}) {
        st->bind(u"owner"_s, owner);
        st->bind(u"sow"_s, sow);
    }
    // The bounds start as the period's ends and give way to litter dates when found; the upper one
    // is exclusive.
    qint32 limit = d->to;
    d->next.bind(u"day"_s, m.day);
    if (d->ran(d->next) && d->next.next()) {
        limit = d->next.value(0).toInt();
        // A number above 1 tells of an earlier farrowing even when no earlier litter is recorded.
        if (d->mark == SowMark::ByNextNumber && d->next.value(1).toInt() > 1)
            v.mark = u"K"_s;
    }
    qint32 start = d->from;
    d->before.bind(u"day"_s, m.day);
    // MAX returns a row even over no litters, so null is what means none.
    if (d->ran(d->before) && d->before.next() && !d->before.value(0).isNull()) {
        start = d->before.value(0).toInt();
        v.mark = u"K"_s;
    }
    if (v.mark.isEmpty())
        v.mark = u"N"_s;
    d->services.bind(u"start"_s, start);
    d->services.bind(u"limit"_s, limit);
    if (d->ran(d->services)) {
        // With litters on days 100 and 220 and services on 130 and 151, the mating of day 151 gets
        // place 2. With no match among the first five, place keeps its default of 1.
        for (int place = 1; place <= 5 && d->services.next(); ++place)
            if (d->services.value(0).toInt() == m.day) {
                v.place = place;
                break;
            }
        // A read broken off midway ends the loop just as the last row does; only this check tells
        // them apart.
        d->readWhole(d->services);
    }
    const QString own = m.kind.trimmed();
    const bool otherBreeder = m.boarBreeder.trimmed().compare(owner, Qt::CaseInsensitive) != 0;
    // A recorded kind wins, cut to two characters; the breeder is compared only without one.
    v.kind = !own.isEmpty() ? own.left(2) : otherBreeder ? u"VO"_s : u"PP"_s;
    return v;
}

} // namespace svinje
