// The pedigree order's items filled from the register: one animal's item,
// and an order's items from the seller's holding or the marked animals.

#include "flockpedigreeparts.h"

#include "common/extracts/extractprofile.h"

#include "platform/core/clippedtext.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"

#include <memory>

namespace flock::extracts::flockpedigree {

using namespace Qt::StringLiterals;

namespace {

// The parent's identifier and herd-book number: the animal's own, else the
// parent's row (by its identifier for the number, by the owner and the
// parent's tattoo for the identifier).
void parent(data::Session &s, const FlockPedigreeTables &t, const QString &owner, const QString &tattoo,
            const QString &ownId, const QString &ownHb, bool idByTattoo, QString *id, QString *hb)
{
    // The alias gives the parent's look-ups a record buffer of their own, so the animal's row in
    // the main buffer is not what these reads fill.
    data::TableAccess &a = s.access(*t.animalsAlias);
    const Record row(s, *t.animalsAlias);
    *id = core::clipped(ownId);
    *hb = core::clipped(ownHb);
    // Needs an identifier and no number of its own: a parent with an identifier but an empty
    // number is looked up, while one with both, or with neither, is not read here. A failed fetch
    // leaves the number empty.
    if (hb->isEmpty() && !id->isEmpty()) {
        a.clearBuffer();
        row.text("ACS") = *id;
        if (a.fetch(row.key("PO_ACS")))
            *hb = core::clipped(row.text("HB"));
    }
    // Comes after the number's look-up, so a parent found by its tattoo brings its identifier only
    // and the number stays as it was. An animal without a tattoo for this parent is skipped, since
    // the search would otherwise run on the owner alone.
    if (idByTattoo && id->isEmpty() && !core::clipped(tattoo).isEmpty()) {
        a.clearBuffer();
        row.text("SH_VLASNIKA") = owner;
        row.text("TETOVIR") = core::clipped(tattoo);
        // The first of the owner's animals under the tattoo (the key may
        // order them on by identifier).
        if (a.first(row.key("PO_VL_TET"), 2))
            *id = core::clipped(row.text("ACS"));
    }
}

} // namespace

// Writes the items' record buffer and inserts nothing; the order and the item's number (BROJ, RB)
// are left for the caller to set. False means that a table did not open or that the register has
// no such animal. A missing owner, place or office is no failure: the fields drawn from it are
// left empty or 0. With parentIdByTattoo the item is filled as part of an order's batch.
bool fillItemFromRegister(data::Session &s, const FlockPedigreeTables &t, const QString &acs,
                          const FlockPedigreeFill &fill, bool parentIdByTattoo)
{
    const data::TableDef *tables[] = {t.owners, t.places, t.offices, t.animals, t.animalsAlias};
    for (const data::TableDef *table : tables)
        if (!s.access(*table).open())
            return false;
    // Made only once all five tables are open, it closes them on every return below, the one for
    // an animal not found included.
    struct Closer
    {
        data::Session &s;
        const data::TableDef *const (&tables)[5];
        ~Closer()
        {
            for (const data::TableDef *table : tables)
                s.access(*table).close();
        }
    } closer{s, tables};
    const data::TableDef &animals = *t.animals;
    const Record animal(s, animals);
    animal.text("ACS") = acs;
    if (!s.access(animals).fetch(animal.key("PO_ACS")))
        return false;
    // The animal's row as it was read, whatever the parents' look-ups read after it.
    const std::unique_ptr<void, void (*)(void *)> copy(animals.createBuffer(), animals.destroyBuffer);
    // From here on the fields of the animal are read through o, which looks at this copy and not
    // at the session's buffer.
    animals.copyBuffer(copy.get(), s.buffer(animals));
    const Record o(animals, copy.get());
    const Record owner(s, *t.owners), place(s, *t.places), office(s, *t.offices);
    owner.text("SH_VLASNIKA") = o.text("SH_VLASNIKA");
    const bool ownerFound = bool(s.access(*t.owners).fetch(owner.key("PO_SHVLASNIKA")));
    place.text("SH_MESTA") = owner.text("SH_MESTA");
    // Each look-up hangs on the one before it: without the owner the place is not fetched, and
    // without the place neither is the office. A key left over in a buffer therefore never brings
    // in another owner's place.
    const bool placeFound = ownerFound && s.access(*t.places).fetch(place.key("PO_SIFRI"));
    office.set("SH_SLUZBE", placeFound ? place.whole("SH_SLUZBE") : 0);
    const bool officeFound = placeFound && s.access(*t.offices).fetch(office.key("PO_SHSLUZBE"));

    const FlockPedigreeWords &w = *t.words;
    const bool male = core::clipped(o.text("POL")) == w.male;
    const Record item(s, *t.items);
    // These four have the same name in the register and in the item; the fields whose names differ
    // are copied one by one below.
    for (const char *same : {"TETOVIR", "HB", "POL", "RASA"})
        item.text(same) = o.text(same);
    item.text("ID") = o.text("ACS");
    item.set("DATUMR", o.value("DATUM"));
    item.text("REGBR") = itemRegister(qint32(o.whole("BROJ_REGISTRA")), qint16(o.whole("GODREG")));
    // The young animal's mark goes before the sex: a male with SILJEZE 1 gets the young category,
    // and the male one only with SILJEZE 0.
    item.text("KATEGORIJA") = o.whole("SILJEZE") != 0 ? w.youngCategory : (male ? w.maleCategory : w.femaleCategory);
    item.set("RBSMOTRA", o.value("RBNASMOTRI"));
    item.set("GODSMOTRA", int(itemShowYear(qint32(o.whole("DATUMSMOTRE")))));
    item.set("ROO", placeFound ? place.whole("SH_SLUZBE") : 0);
    item.text("NAZIV_ROO") = officeFound ? core::clipped(office.text("NAZIV1")) : QString();
    item.text("NAZIV_OOO") = fill.organisationName;
    const QString seller = core::clipped(o.text("SH_VLASNIKA"));
    QString id, hb;
    parent(s, t, seller, o.text("TETOVIR_O"), o.text("O_ID"), o.text("O_HB"), parentIdByTattoo, &id, &hb);
    item.text("TETOVIR_O") = o.text("TETOVIR_O");
    item.text("ID_O") = id;
    item.text("HB_O") = hb;
    parent(s, t, seller, o.text("TETOVIR_M"), o.text("M_ID"), o.text("M_HB"), parentIdByTattoo, &id, &hb);
    item.text("TETOVIR_M") = o.text("TETOVIR_M");
    item.text("ID_M") = id;
    item.text("HB_M") = hb;
    item.text("SH_ODG").clear();
    // The buyer goes into the item's _O fields and the seller, read from the owners' table, into
    // the _V fields. Only the seller's side depends on what the look-ups found.
    item.text("NAZIV_O") = fill.buyerName;
    item.text("ADRESA_O") = fill.buyerAddress;
    item.text("MESTO_O") = fill.buyerPlace;
    item.text("SH_VLA") = o.text("SH_VLASNIKA");
    item.text("NAZIV_V") = ownerFound ? core::clipped(owner.text("IME")) : QString();
    item.text("ADRESA_V") = ownerFound ? core::clipped(owner.text("ADRESA")) : QString();
    item.text("MESTO_V") = placeFound ? core::clipped(place.text("NAZIV")) : QString();
    item.set("DATUM_PROD", fill.sold);
    item.text("BREMENITOST") = fill.pregnant && !male ? u"DA"_s : u"NE"_s;
    // The herd-book parts and the registry's keys come with an order's
    // batch only; an item entered by hand keeps them empty.
    for (const char *part : {"DEO", "MDEO", "ODEO"})
        item.text(part) = parentIdByTattoo ? o.text(part) : QString();
    for (const char *key : {"KLJUC", "MKLJUC", "OKLJUC"})
        item.set(key, parentIdByTattoo ? o.whole(key) : 0);
    return true;
}

// Fills and inserts one item for each identifier, the marked ones if there are any, else those of
// the seller's holding. A seller missing from the owners with nothing marked is a success with no
// items. An insert that fails for a reason other than a duplicate ends the run at once, and *added
// then tells how many items went in before it.
data::Result fillOrderFromHolding(data::Session &s, const FlockPedigreeTables &t, const FlockPedigreeFill &fill,
                                  int *added)
{
    *added = 0;
    data::TableAccess &items = s.access(*t.items);
    if (data::Result opened = items.open(); !opened)
        return opened;
    struct Closer
    {
        data::TableAccess &a;
        ~Closer() { a.close(); }
    } closer{items};
    const Record owner(s, *t.owners);
    owner.text("SH_VLASNIKA") = fill.owner;
    {
        data::TableAccess &owners = s.access(*t.owners);
        if (data::Result opened = owners.open(); !opened)
            return opened;
        const bool found = bool(owners.fetch(owner.key("PO_SHVLASNIKA")));
        owners.close();
        // Marked animals are named by identifier and do not need the seller's row, so a missing
        // seller ends the work only when nothing is marked.
        if (!found && fill.marked.isEmpty())
            return {};
    }
    // The owner's living animals in tattoo order.
    QStringList ids = fill.marked;
    if (ids.isEmpty()) {
        // COALESCE lets a DATUMIZL of NULL count like 0, so both kinds of rows are taken as
        // living. All the identifiers are gathered before the first item is inserted.
        data::Statement st(s, u"SELECT ACS FROM {"_s + common::extracts::labelOf(*t.animals)
                                  + u"} WHERE SH_VLASNIKA = :owner AND COALESCE(DATUMIZL, 0) = 0 ORDER BY TETOVIR, ACS"_s);
        st.bind(u"owner"_s, fill.owner);
        if (data::Result r = st.exec(); !r)
            return r;
        while (st.next())
            ids << st.value(0).toString();
        // The loop ends both when the rows run out and when reading breaks off; this tells the two
        // apart, so that a list cut short does not become an order.
        if (data::Result r = st.readResult(); !r)
            return r;
    }
    const Record item(s, *t.items);
    qint16 number = 1;
    for (const QString &acs : ids) {
        // Emptied for each animal, so that nothing of the previous item stays in a field the
        // filling does not set.
        items.clearBuffer();
        if (!fillItemFromRegister(s, t, acs, fill, true))
            continue;
        item.set("BROJ", fill.order);
        item.set("RB", int(number));
        // An item the key refuses is left out and takes no number.
        if (data::Result r = items.insert(); !r) {
            if (r.code() == data::DuplicateKey)
                continue;
            return r;
        }
        // Moves on only after a successful insert, which keeps the numbers without gaps: of three
        // animals whose second is refused, the first gets 1, the third gets 2, and *added ends at
        // 2.
        ++number;
        ++*added;
    }
    return {};
}

} // namespace flock::extracts::flockpedigree
