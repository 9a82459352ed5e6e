/*
 * Turns each builder call into one inserted row: the call hands datatest::insertRow the session
 * and a function that fills the record. The call's own arguments go in first, then the herd's
 * defaults where that kind of row has them, then the caller's `more`, so a later step overrides an
 * earlier one. The calls for culled animals and calvings insert nothing themselves; they wrap
 * `more` and go through the animal and event calls. m_session is called anew for each row, and
 * each call returns the same herd so that calls chain.
 */
#include "kravetestsupport.h"

#include "krave_dict/milk.h"
#include "krave_dict/owners.h"
#include "krave_dict/register.h"
#include "krave_dict/reproduction.h"
#include "platform/data/tabledef.h"

namespace kravetest {

namespace {

template<class Record>
void fillWith(Record &record, const Herd::More<Record> &more)
{
    // `more` and the herd's defaults are empty unless a test sets them, and calling an empty
    // std::function throws.
    if (more)
        more(record);
}

} // namespace

Herd &Herd::office(int code, const QString &name, const More<krave::Sluzbe> &more)
{
    datatest::insertRow<krave::Sluzbe>(m_session(), [&](krave::Sluzbe &r) {
        r.SH_SLUZBE = qint16(code);
        r.NAZIV1 = name;
        fillWith(r, more);
    });
    return *this;
}

Herd &Herd::place(const QString &code, const QString &name, const More<krave::MESTA> &more)
{
    datatest::insertRow<krave::MESTA>(m_session(), [&](krave::MESTA &r) {
        r.SH_MESTA = code;
        r.NAZIV = name;
        fillWith(r, more);
    });
    return *this;
}

Herd &Herd::owner(const QString &code, const QString &name, const QString &place, const More<krave::VLASNICI> &more)
{
    datatest::insertRow<krave::VLASNICI>(m_session(), [&](krave::VLASNICI &r) {
        r.SH_VLASNIKA = code;
        r.IME = name;
        r.SH_MESTA = place;
        fillWith(r, ownerDefaults);
        fillWith(r, more);
    });
    return *this;
}

Herd &Herd::animal(const QString &id, const QString &owner, const More<krave::GRLA> &more)
{
    datatest::insertRow<krave::GRLA>(m_session(), [&](krave::GRLA &r) {
        r.IDG = id;
        r.SH_VLASNIKA = owner;
        fillWith(r, animalDefaults);
        fillWith(r, more);
    });
    return *this;
}

Herd &Herd::culled(const QString &id, const QString &owner, qint32 day, int reason, const More<krave::GRLA> &more)
{
    // By the time this function runs, animal has applied animalDefaults, so a default status
    // cannot undo the culling; only the caller's `more`, run last, can.
    return animal(id, owner, [&](krave::GRLA &g) {
        g.STATUS = QStringLiteral("I");
        g.DATIM_IZLUCENJA = day;
        g.SIFRA_RIZL = quint8(reason);
        fillWith(g, more);
    });
}

Herd &Herd::cullingReason(int code, const QString &reason)
{
    datatest::insertRow<krave::RIZL>(m_session(), [&](krave::RIZL &r) {
        r.SIFRA = quint8(code);
        r.RAZLOG = reason;
    });
    return *this;
}

Herd &Herd::event(const QString &id, const More<krave::Promene> &more)
{
    datatest::insertRow<krave::Promene>(m_session(), [&](krave::Promene &r) {
        r.IDG = id;
        fillWith(r, more);
        // Tested after `more`, so an id set by the caller stays and uses up no number; otherwise
        // the herd's first is R000001, the next R000002.
        if (r.RECID.isEmpty())
            r.RECID = QStringLiteral("R%1").arg(++m_events, 6, 10, QLatin1Char('0'));
    });
    return *this;
}

Herd &Herd::calving(const QString &id, qint32 day, int parity, const More<krave::Promene> &more)
{
    return event(id, [&](krave::Promene &r) {
        r.DATUM_T = day;
        r.PARITET = qint16(parity);
        // Runs after the day and parity are set, so a default that names either replaces the
        // argument.
        fillWith(r, calvingDefaults);
        fillWith(r, more);
    });
}

Herd &Herd::testDay(const QString &id, qint32 day, double milk, const More<krave::UPARENO> &more)
{
    datatest::insertRow<krave::UPARENO>(m_session(), [&](krave::UPARENO &r) {
        r.IDG = id;
        r.DATUM = day;
        r.MLEKO = milk;
        fillWith(r, more);
        // Samples count apart from events: the first blank code becomes B00000001.
        if (r.BCODE.isEmpty())
            r.BCODE = QStringLiteral("B%1").arg(++m_samples, 8, 10, QLatin1Char('0'));
    });
    return *this;
}

Herd &Herd::insemination(const QString &id, qint32 day, const More<krave::Osemen> &more)
{
    datatest::insertRow<krave::Osemen>(m_session(), [&](krave::Osemen &r) {
        r.IDG = id;
        r.DATUM_O = day;
        fillWith(r, more);
    });
    return *this;
}

Herd &Herd::lactation(const QString &id, int number, const More<krave::ZLaktac> &more)
{
    datatest::insertRow<krave::ZLaktac>(m_session(), [&](krave::ZLaktac &r) {
        r.IDG = id;
        r.RBR = qint16(number);
        fillWith(r, more);
    });
    return *this;
}

} // namespace kravetest
