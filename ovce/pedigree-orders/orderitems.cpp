/*
 * Builds order items from the register in the session's shared table buffers. fillOrderFromHolding
 * picks the sheep, either the marked ones or the owner's living ones, and for each calls
 * fillItemFromRegister, which follows the sheep to its owner, place and office and writes the
 * result into the PEDO buffer. That method inserts nothing: fillOrderFromHolding clears the buffer
 * before it, then sets the order and item numbers and inserts.
 */
#include "orderitems.h"

#include "ovce_dict/tables/AOVCE.h"
#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/PEDO.h"
#include "ovce_dict/tables/Sluzbe.h"
#include "ovce_dict/tables/VLASNICI.h"

#include "platform/core/clippedtext.h"
#include "platform/core/daynumber.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

using core::clipped;

// The parent's identifier and herd-book number: the sheep's own, else the
// parent's row (by its identifier for the number, by the owner and the
// parent's tattoo for the identifier).
void parent(data::Session &s, const QString &owner, const QString &tattoo, const QString &ownId, const QString &ownHb,
            bool idByTattoo, QString *id, QString *hb)
{
    data::TableAccess &a = s.access<AOVCE>();
    AOVCE &row = s.record<AOVCE>();
    *id = clipped(ownId);
    *hb = clipped(ownHb);
    // The number is sought before the identifier, so an identifier found by tattoo below brings no
    // number with it.
    if (hb->isEmpty() && !id->isEmpty()) {
        a.clearBuffer();
        row.ACS = *id;
        if (a.fetch(AOVCE::Key::PO_ACS))
            *hb = clipped(row.HB);
    }
    // The key pairs the tattoo with the owner's code, so the parent is sought in that one holding;
    // a blank tattoo is not looked up.
    if (idByTattoo && id->isEmpty() && !clipped(tattoo).isEmpty()) {
        a.clearBuffer();
        row.SH_VLASNIKA = owner;
        row.TETOVIR = clipped(tattoo);
        if (a.fetch(AOVCE::Key::PO_VL_TET))
            *id = clipped(row.ACS);
    }
}

} // namespace

QString orderItemRegister(qint32 number, qint16 year)
{
    // 12 and 2024 give "12 2024"; 12 and 0 give "12 ", trimmed to "12". The year is padded to four
    // digits. The cut at 11 takes from the end: 1234567 and 2024 become "1234567 202".
    QString text = QString::number(number) + u' ';
    if (year != 0)
        text += u"%1"_s.arg(year, 4, 10, QChar(u'0'));
    return text.trimmed().left(11);
}

qint16 orderItemShowYear(qint32 showDay)
{
    const QDate day = core::dateOf(showDay);
    if (!day.isValid())
        return 0;
    // 30 September 2023 gives 2023, 1 October 2023 gives 2024.
    return qint16(day.year() + (day.month() > 9 ? 1 : 0));
}

bool fillItemFromRegister(data::Session &s, const QString &acs, const OrderFill &fill, bool parentIdByTattoo)
{
    for (const data::TableDef *t : {&VLASNICI::def(), &MESTA::def(), &Sluzbe::def(), &Ovce::def(), &AOVCE::def()})
        if (!s.access(*t).open())
            return false;
    // Closes the five tables on every return from here on, the early one for a missing sheep
    // included.
    struct Closer
    {
        data::Session &s;
        ~Closer()
        {
            for (const data::TableDef *t : {&VLASNICI::def(), &MESTA::def(), &Sluzbe::def(), &Ovce::def(), &AOVCE::def()})
                s.access(*t).close();
        }
    } closer{s};
    Ovce &sheep = s.record<Ovce>();
    sheep.ACS = acs;
    if (!s.access<Ovce>().fetch(Ovce::Key::PO_ACS))
        return false;
    const Ovce o = sheep;
    VLASNICI &owner = s.record<VLASNICI>();
    owner.SH_VLASNIKA = o.SH_VLASNIKA;
    const bool ownerFound = bool(s.access<VLASNICI>().fetch(VLASNICI::Key::PO_SHVLASNIKA));
    MESTA &place = s.record<MESTA>();
    place.SH_MESTA = owner.SH_MESTA;
    // Each lookup runs only when the one before it succeeded, so an unknown owner leaves place and
    // office unread and their item fields 0 or blank.
    const bool placeFound = ownerFound && s.access<MESTA>().fetch(MESTA::Key::PO_SIFRI);
    Sluzbe &office = s.record<Sluzbe>();
    office.SH_SLUZBE = placeFound ? place.SH_SLUZBE : qint16(0);
    const bool officeFound = placeFound && s.access<Sluzbe>().fetch(Sluzbe::Key::PO_SHSLUZBE);

    PEDO &item = s.record<PEDO>();
    item.TETOVIR = o.TETOVIR;
    item.HB = o.HB;
    item.ID = o.ACS;
    item.DATUMR = o.DATUM;
    item.POL = o.POL;
    item.RASA = o.RASA;
    item.REGBR = orderItemRegister(o.BROJ_REGISTRA, o.GODREG);
    // A SILJEZE other than 0 decides before the sex does; otherwise M gives ovan and anything
    // else, a blank included, gives ovca.
    item.KATEGORIJA = o.SILJEZE != 0 ? u"šilježe"_s : (clipped(o.POL) == u"M"_s ? u"ovan"_s : u"ovca"_s);
    item.RBSMOTRA = o.RBNASMOTRI;
    item.GODSMOTRA = orderItemShowYear(o.DATUMSMOTRE);
    item.ROO = placeFound ? place.SH_SLUZBE : qint16(0);
    item.NAZIV_ROO = officeFound ? clipped(office.NAZIV1) : QString();
    item.NAZIV_OOO = fill.organisationName;
    QString id, hb;
    parent(s, clipped(o.SH_VLASNIKA), o.TETOVIR_O, o.O_ID, o.O_HB, parentIdByTattoo, &id, &hb);
    item.TETOVIR_O = o.TETOVIR_O;
    item.ID_O = id;
    item.HB_O = hb;
    parent(s, clipped(o.SH_VLASNIKA), o.TETOVIR_M, o.M_ID, o.M_HB, parentIdByTattoo, &id, &hb);
    item.TETOVIR_M = o.TETOVIR_M;
    item.ID_M = id;
    item.HB_M = hb;
    item.SH_ODG.clear();
    item.NAZIV_O = fill.buyerName;
    item.ADRESA_O = fill.buyerAddress;
    item.MESTO_O = fill.buyerPlace;
    item.SH_VLA = o.SH_VLASNIKA;
    item.NAZIV_V = ownerFound ? clipped(owner.IME) : QString();
    item.ADRESA_V = ownerFound ? clipped(owner.ADRESA) : QString();
    item.MESTO_V = placeFound ? clipped(place.NAZIV) : QString();
    item.DATUM_PROD = fill.sold;
    // The && binds tighter than the ?:, so DA needs both the flag in fill and a sheep whose POL is
    // not M.
    item.BREMENITOST = fill.pregnant && clipped(o.POL) != u"M"_s ? u"DA"_s : u"NE"_s;
    item.DEO = o.DEO;
    item.MDEO = o.MDEO;
    item.ODEO = o.ODEO;
    item.KLJUC = o.KLJUC;
    item.MKLJUC = o.MKLJUC;
    item.OKLJUC = o.OKLJUC;
    return true;
}

data::Result fillOrderFromHolding(data::Session &s, const OrderFill &fill, int *added)
{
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
        // An unknown owner without marked sheep is a success with no items; with marks the work
        // goes on, since each sheep brings its own owner.
        if (!found && fill.marked.isEmpty())
            return {};
    }
    // The owner's living sheep in tattoo order.
    QStringList ids = fill.marked;
    if (ids.isEmpty()) {
        // A DATUMIZL of null or 0 counts as living, and ACS settles the order between equal
        // tattoos.
        data::Statement st(s, u"SELECT ACS FROM {Ovce} WHERE SH_VLASNIKA = :owner AND COALESCE(DATUMIZL, 0) = 0 ORDER BY TETOVIR, ACS"_s);
        st.bind(u"owner"_s, fill.owner);
        if (data::Result r = st.exec(); !r)
            return r;
        while (st.next())
            ids << st.value(0).toString();
    }
    qint16 number = 1;
    for (const QString &acs : ids) {
        // Clearing first keeps the previous sheep's values out of fields that the fill does not
        // set.
        items.clearBuffer();
        if (!fillItemFromRegister(s, acs, fill, true))
            continue;
        PEDO &item = s.record<PEDO>();
        item.BROJ = fill.order;
        item.RB = number;
        // An item the key refuses is left out and takes no number.
        if (data::Result r = items.insert(); !r) {
            // The number moves on only after a successful insert: of four sheep with the second
            // refused as a duplicate, the others get 1, 2 and 3.
            if (r.code() == data::DuplicateKey)
                continue;
            // Any other failure ends the run with earlier items already inserted, so undoing them
            // is up to the caller's transaction.
            return r;
        }
        ++number;
        ++*added;
    }
    return {};
}

} // namespace ovce
