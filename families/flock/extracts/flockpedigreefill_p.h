/*
 * Fills pedigree items from the animals' register through typed records, for one animal or for a
 * whole order. The batch gathers identifiers, marked ones or the owner's living animals, and for
 * each has the single-animal filling write the item's buffer before it sets the order and number
 * and inserts the row. The single filling in turn asks the parents' look-up twice, for the father
 * and for the mother. They all work on the session's one buffer per table, so the item's buffer
 * must be cleared before each filling and inserted before the next.
 */
#pragma once
// The items filled from the register, of FlockPedigreeOrders.
// Included by flockpedigreeorders.h.

namespace flock::extracts {

// Returns success with *added at 0 when the owner is unknown and nothing is marked. Any insert
// error but a duplicate is handed back at once, with the items inserted so far counted in *added.
template<class T>
data::Result FlockPedigreeOrders<T>::fillOrderFromHolding(data::Session &s, const FlockPedigreeFill &fill, int *added)
{
    using namespace Qt::StringLiterals;
    *added = 0;
    data::TableAccess &items = s.access<PEDO>();
    if (data::Result opened = items.open(); !opened)
        return opened;
    struct Closer
    {
        data::TableAccess &a;
        ~Closer() { a.close(); }
    } closer{items};
    VLASNICI &owner = s.record<VLASNICI>();
    owner.SH_VLASNIKA = fill.owner;
    {
        data::TableAccess &owners = s.access<VLASNICI>();
        if (data::Result opened = owners.open(); !opened)
            return opened;
        const bool found = bool(owners.fetch(VLASNICI::Key::PO_SHVLASNIKA));
        owners.close();
        // The owner's row matters only for collecting the holding; marked animals are taken
        // without it.
        if (!found && fill.marked.isEmpty())
            return {};
    }
    // The owner's living animals in tattoo order.
    QStringList ids = fill.marked;
    if (ids.isEmpty()) {
        // An animal counts as living when its DATUMIZL is NULL or 0. Ordering by ACS after the
        // tattoo settles the order of animals that share one.
        data::Statement st(s, u"SELECT ACS FROM {"_s + common::extracts::labelOf(Ovce::def())
                                  + u"} WHERE SH_VLASNIKA = :owner AND COALESCE(DATUMIZL, 0) = 0 ORDER BY TETOVIR, ACS"_s);
        st.bind(u"owner"_s, fill.owner);
        if (data::Result r = st.exec(); !r)
            return r;
        while (st.next())
            ids << st.value(0).toString();
    }
    qint16 number = 1;
    for (const QString &acs : ids) {
        items.clearBuffer();
        // An identifier the register does not know is passed over without using up a number: with
        // 1 given to the first animal and the second unknown, the third gets 2.
        if (!fillItemFromRegister(s, acs, fill, true))
            continue;
        PEDO &item = s.record<PEDO>();
        item.BROJ = fill.order;
        item.RB = number;
        // An item the key refuses is left out and takes no number.
        if (data::Result r = items.insert(); !r) {
            if (r.code() == data::DuplicateKey)
                continue;
            return r;
        }
        ++number;
        ++*added;
    }
    return {};
}

// Fills the item's buffer and leaves BROJ and RB to the caller. It returns false when a table does
// not open or the animal is not found; a missing owner, place or office only leaves its fields
// empty or 0.
template<class T>
bool FlockPedigreeOrders<T>::fillItemFromRegister(data::Session &s, const QString &acs, const FlockPedigreeFill &fill,
                                 bool parentIdByTattoo)
{
    const data::TableDef *tables[] = {&VLASNICI::def(), &MESTA::def(), &Sluzbe::def(), &Ovce::def(), &AOVCE::def()};
    for (const data::TableDef *t : tables)
        if (!s.access(*t).open())
            return false;
    struct Closer
    {
        data::Session &s;
        const data::TableDef *const (&tables)[5];
        ~Closer()
        {
            for (const data::TableDef *t : tables)
                s.access(*t).close();
        }
    } closer{s, tables};
    Ovce &animal = s.record<Ovce>();
    animal.ACS = acs;
    if (!s.access<Ovce>().fetch(Ovce::Key::PO_ACS))
        return false;
    // A copy by value, not a reference: the fields below keep the animal's values whatever is
    // later read into the session's buffer.
    const Ovce o = animal;
    VLASNICI &owner = s.record<VLASNICI>();
    owner.SH_VLASNIKA = o.SH_VLASNIKA;
    const bool ownerFound = bool(s.access<VLASNICI>().fetch(VLASNICI::Key::PO_SHVLASNIKA));
    MESTA &place = s.record<MESTA>();
    place.SH_MESTA = owner.SH_MESTA;
    // The place counts only with its owner found, and the office only with its place, so rows left
    // in the buffers by an earlier animal are not used.
    const bool placeFound = ownerFound && s.access<MESTA>().fetch(MESTA::Key::PO_SIFRI);
    Sluzbe &office = s.record<Sluzbe>();
    office.SH_SLUZBE = placeFound ? place.SH_SLUZBE : qint16(0);
    const bool officeFound = placeFound && s.access<Sluzbe>().fetch(Sluzbe::Key::PO_SHSLUZBE);

    const FlockPedigreeWords &w = words();
    const bool male = core::clipped(o.POL) == w.male;
    PEDO &item = s.record<PEDO>();
    item.TETOVIR = o.TETOVIR;
    item.HB = o.HB;
    item.ID = o.ACS;
    item.DATUMR = o.DATUM;
    item.POL = o.POL;
    item.RASA = o.RASA;
    item.REGBR = flockpedigree::itemRegister(o.BROJ_REGISTRA, o.GODREG);
    // A non-zero SILJEZE decides alone; the sex is looked at only when it is 0.
    item.KATEGORIJA = o.SILJEZE != 0 ? w.youngCategory : (male ? w.maleCategory : w.femaleCategory);
    item.RBSMOTRA = o.RBNASMOTRI;
    item.GODSMOTRA = flockpedigree::itemShowYear(o.DATUMSMOTRE);
    item.ROO = placeFound ? place.SH_SLUZBE : qint16(0);
    item.NAZIV_ROO = officeFound ? core::clipped(office.NAZIV1) : QString();
    item.NAZIV_OOO = fill.organisationName;
    QString id, hb;
    parent(s, core::clipped(o.SH_VLASNIKA), o.TETOVIR_O, o.O_ID, o.O_HB, parentIdByTattoo, &id, &hb);
    item.TETOVIR_O = o.TETOVIR_O;
    item.ID_O = id;
    item.HB_O = hb;
    parent(s, core::clipped(o.SH_VLASNIKA), o.TETOVIR_M, o.M_ID, o.M_HB, parentIdByTattoo, &id, &hb);
    item.TETOVIR_M = o.TETOVIR_M;
    item.ID_M = id;
    item.HB_M = hb;
    item.SH_ODG.clear();
    item.NAZIV_O = fill.buyerName;
    item.ADRESA_O = fill.buyerAddress;
    item.MESTO_O = fill.buyerPlace;
    item.SH_VLA = o.SH_VLASNIKA;
    item.NAZIV_V = ownerFound ? core::clipped(owner.IME) : QString();
    item.ADRESA_V = ownerFound ? core::clipped(owner.ADRESA) : QString();
    item.MESTO_V = placeFound ? core::clipped(place.NAZIV) : QString();
    item.DATUM_PROD = fill.sold;
    // The condition takes both parts together: "DA" needs the order's pregnancy and an animal that
    // is not male, and everything else gets "NE".
    item.BREMENITOST = fill.pregnant && !male ? QStringLiteral("DA") : QStringLiteral("NE");
    // The herd-book parts and the registry's keys come with an order's
    // batch only; an item entered by hand keeps them empty.
    item.DEO = parentIdByTattoo ? o.DEO : QString();
    item.MDEO = parentIdByTattoo ? o.MDEO : QString();
    item.ODEO = parentIdByTattoo ? o.ODEO : QString();
    item.KLJUC = parentIdByTattoo ? o.KLJUC : 0;
    item.MKLJUC = parentIdByTattoo ? o.MKLJUC : 0;
    item.OKLJUC = parentIdByTattoo ? o.OKLJUC : 0;
    return true;
}

// Looks a parent up in the alias table, whose buffer is separate from the animal's. The two steps
// run in this order on purpose of the result: an identifier found by tattoo does not bring a
// herd-book number with it.
template<class T>
void FlockPedigreeOrders<T>::parent(data::Session &s, const QString &owner, const QString &tattoo, const QString &ownId,
                   const QString &ownHb, bool idByTattoo, QString *id, QString *hb)
{
    data::TableAccess &a = s.access<AOVCE>();
    AOVCE &row = s.record<AOVCE>();
    *id = core::clipped(ownId);
    *hb = core::clipped(ownHb);
    if (hb->isEmpty() && !id->isEmpty()) {
        a.clearBuffer();
        row.ACS = *id;
        if (a.fetch(AOVCE::Key::PO_ACS))
            *hb = core::clipped(row.HB);
    }
    // Only a batch looks by tattoo, and only for a parent with a tattoo but no identifier. Owner
    // and tattoo are the two key parts the search is held to.
    if (idByTattoo && id->isEmpty() && !core::clipped(tattoo).isEmpty()) {
        a.clearBuffer();
        row.SH_VLASNIKA = owner;
        row.TETOVIR = core::clipped(tattoo);
        // The first of the owner's animals under the tattoo (the key may
        // order them on by identifier).
        if (a.first(AOVCE::Key::PO_VL_TET, 2))
            *id = core::clipped(row.ACS);
    }
}

} // namespace flock::extracts
