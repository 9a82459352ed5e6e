#include "flockprofile.h"

#include "common/requests/lineprofile.h"

#include "platform/data/dialect.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace flock::requests {
using namespace ::common;
using namespace ::common::requests;

namespace {

// The SQL text with the roles' placeholders ({@animals}) named as the program names its tables.
QString named(const FlockTables &t, QString sql)
{
    const std::pair<const char16_t *, const QString *> roles[] = {
        {u"{@animals}", &t.animals}, {u"{@owners}", &t.owners},   {u"{@places}", &t.places},
        {u"{@offices}", &t.offices}, {u"{@breeds}", &t.breeds},   {u"{@holdings}", &t.holdings},
        {u"{@births}", &t.births},   {u"{@lines}", &t.lines}};
    for (const auto &[role, label] : roles)
        sql.replace(QString::fromUtf16(role), u'{' + *label + u'}');
    return sql;
}


// A text of the flock register clipped to the width of the line's column.
QString clip(const data::Dialect &d, const QString &e, int width)
{
    return d.substring(textOrBlank(e), u"1"_s, QString::number(width));
}

QString blank(const QString &e)
{
    return u"RTRIM(COALESCE(%1, '')) = ''"_s.arg(e);
}

// The parent's rows a line's number is looked for in, in turn: the one found
// by tattoo under the same owner (when the rules look there), then the one
// found by identifier; `field` of the first found.
QString foundParent(const char *byTattoo, const char *byId, bool tattooFirst, const char *field)
{
    const QString t = QString::fromLatin1(byTattoo), i = QString::fromLatin1(byId), f = QString::fromLatin1(field);
    QString found = u"WHEN %1.ACS IS NOT NULL THEN %1.%2 "_s.arg(i, f);
    if (tattooFirst)
        found.prepend(u"WHEN %1.ACS IS NOT NULL THEN %1.%2 "_s.arg(t, f));
    return found;
}

// A parent's herd-book number and part: the animal's own record, then the
// parent's row as foundParent gives it.
QString parentNumber(const data::Dialect &d, const char *own, const char *other, const char *byTattoo,
                     const char *byId, bool tattooFirst)
{
    const QString o = QString::fromLatin1(own), x = QString::fromLatin1(other);
    return clip(d, u"CASE WHEN NOT (%1) THEN o.%2 WHEN NOT (%3) THEN o.%4 %5ELSE '' END"_s
                       .arg(blank(u"o."_s + o), o, blank(u"o."_s + x), x,
                            foundParent(byTattoo, byId, tattooFirst, "HB")),
                13);
}

QString parentPart(const data::Dialect &d, const char *own, const char *other, const char *part, const char *byTattoo,
                   const char *byId, bool tattooFirst)
{
    const QString o = QString::fromLatin1(own), x = QString::fromLatin1(other), p = QString::fromLatin1(part);
    return clip(d, u"CASE WHEN NOT (%1) OR NOT (%2) THEN o.%3 %4ELSE o.%3 END"_s
                       .arg(blank(u"o."_s + o), blank(u"o."_s + x), p,
                            foundParent(byTattoo, byId, tattooFirst, "DEO")),
                1);
}

} // namespace

FlockTables flockRequestTables()
{
    return {.animals = u"Ovce"_s, .owners = u"VLASNICI"_s, .places = u"MESTA"_s, .offices = u"Sluzbe"_s,
            .breeds = u"Rase"_s, .holdings = u"HIDOVI"_s, .births = u"PJAG"_s, .head = u"ZAHTEVHB"_s,
            .ownerRows = u"ZAHTEVHBV"_s, .lines = u"ZAHTEVHBS"_s, .centralLines = u"HBBROJ"_s,
            .centralStatus = u"HBSTAT"_s, .registry = u"OVCEGOO"_s};
}

FlockRequestKind flockKindOf(const QString &vrsta)
{
    return vrsta.trimmed() == u"Redovan"_s ? FlockRequestKind::Regular : FlockRequestKind::Special;
}

RequestProfile flockRequestProfile(const data::Dialect &d, const FlockTables &t, FlockRequestKind kind,
                                   const FlockLineRules &rules)
{
    RequestProfile p;
    p.head = t.head;
    p.owners = t.ownerRows;
    p.lines = t.lines;
    p.centralLines = t.centralLines;
    p.centralStatus = t.centralStatus;
    p.animals = t.animals;
    p.events = t.births;
    p.lineAnimal = u"ID"_s;
    p.lineOwner = u"SH_VLASNIKA"_s;
    p.animalIdentifier = u"ACS"_s;
    p.animalHolding = u"HID"_s;
    p.eventAnimal = u"IDM"_s;
    p.eventDate = u"DATUM"_s;
    p.holdingNumber = u"HID"_s;
    p.holdingAddress = u"HIDADRESA"_s;
    p.holdingPlace = u"HIDMESTO"_s;
    p.holdingOwner = u"SH_VLASNIKA"_s;
    p.animalAlias = u"o"_s;
    p.removalTag = u"#A "_s;
    // The owner, its place and the place's office are outer joins: the fill's
    // rules refuse an animal whose owner, place or office is missing, while a
    // line added by hand takes its animal as it is.
    // A parent by tattoo (where the rules look there) is the least identifier
    // of the owner's animals with that tattoo; taken as COALESCE(ACS, '') so
    // that the planner finds the rows by owner and tattoo rather than walking
    // the owner's flock in identifier order.
    const auto byTattoo = [&rules](const char *alias, const char *tattoo) {
        if (!rules.parentsByTattoo)
            return QString();
        return u"LEFT JOIN {@animals} %1 ON %1.ACS = (SELECT MIN(COALESCE(a.ACS, '')) FROM {@animals} a "
               "WHERE a.SH_VLASNIKA = o.SH_VLASNIKA AND a.TETOVIR = o.%2 AND RTRIM(COALESCE(o.%2, '')) <> '') "_s
            .arg(QString::fromLatin1(alias), QString::fromLatin1(tattoo));
    };
    p.source = named(t, u"{@animals} o LEFT JOIN {@owners} v ON v.SH_VLASNIKA = o.SH_VLASNIKA "
               "LEFT JOIN {@places} m ON m.SH_MESTA = v.SH_MESTA "
               "LEFT JOIN {@offices} s ON s.SH_SLUZBE = m.SH_SLUZBE "
               "LEFT JOIN {@breeds} r ON r.RASA = o.RASA "
               "LEFT JOIN {@holdings} h ON h.SH_VLASNIKA = o.SH_VLASNIKA AND h.HID = o.HID "_s
               + byTattoo("ot", "TETOVIR_O") + u"LEFT JOIN {@animals} oi ON oi.ACS = o.O_ID "_s
               + byTattoo("mt", "TETOVIR_M") + u"LEFT JOIN {@animals} mi ON mi.ACS = o.M_ID"_s);
    p.sourceTables = {t.animals, t.owners, t.places, t.offices, t.breeds, t.holdings, t.births};
    p.lineColumns = {
        {u"BROJ"_s, u":broj"_s},
        {u"SH_VLASNIKA"_s, u"o.SH_VLASNIKA"_s},
        {u"VLASNIK"_s, clip(d, u"v.IME"_s, 25)},
        {u"SH_SLUZBE"_s, u"COALESCE(m.SH_SLUZBE, 0)"_s},
        {u"RASA"_s, clip(d, u"COALESCE(r.RASA, o.RASA)"_s, 25)},
        {u"ID"_s, u"o.ACS"_s},
        {u"TETOVIR"_s, clip(d, u"o.TETOVIR"_s, 12)},
        {u"DATUMR"_s, u"COALESCE(o.DATUM, 0)"_s},
        {u"POL"_s, clip(d, u"o.POL"_s, 1)},
        {u"REGISTAR"_s, u"CASE WHEN COALESCE(o.BROJ_REGISTRA, 0) = 0 THEN '%2' ELSE %1 END"_s.arg(
                             d.cast(u"o.BROJ_REGISTRA"_s, u"VARCHAR(20)"_s), rules.noRegisterNumber)},
        {u"O_DEO"_s, parentPart(d, "HBOCA", "O_HB", "ODEO", "ot", "oi", rules.parentsByTattoo)},
        {u"O_HB"_s, parentNumber(d, "HBOCA", "O_HB", "ot", "oi", rules.parentsByTattoo)},
        {u"O_TETOVIR"_s, clip(d, u"o.TETOVIR_O"_s, 12)},
        {u"M_DEO"_s, parentPart(d, "HBMAJKE", "M_HB", "MDEO", "mt", "mi", rules.parentsByTattoo)},
        {u"M_HB"_s, parentNumber(d, "HBMAJKE", "M_HB", "mt", "mi", rules.parentsByTattoo)},
        {u"M_TETOVIR"_s, clip(d, u"o.TETOVIR_M"_s, 12)},
        {u"RB_SMOTRA"_s, u"COALESCE(o.RBNASMOTRI, 0)"_s},
        {u"KLJUC"_s, u"COALESCE(o.KLJUC, 0)"_s},
        {u"OKLJUC"_s, u"COALESCE(o.OKLJUC, 0)"_s},
        {u"MKLJUC"_s, u"COALESCE(o.MKLJUC, 0)"_s},
        {u"HID"_s, clip(d, u"o.HID"_s, 12)},
        {u"HIDADRESA"_s, textOrBlank(u"h.HIDADRESA"_s)},
        {u"HIDMESTO"_s, textOrBlank(u"h.HIDMESTO"_s)},
    };
    // The scope of a fill: one regional office (-1: all) and one owner (blank or NULL: all).
    const QString scope = u"v.SH_VLASNIKA IS NOT NULL AND m.SH_MESTA IS NOT NULL AND s.SH_SLUZBE IS NOT NULL "
                          "AND (%1 < 0 OR s.SH_SLUZBE = %1) AND (COALESCE(%2, '') = '' OR o.SH_VLASNIKA = %2) "
                          "AND COALESCE(v.NEAKTIVAN, 0) = 0 AND RTRIM(COALESCE(o.ACS, '')) <> '' "
                          "AND COALESCE(o.DATUMIZL, 0) = 0"_s
                              .arg(d.cast(u":sluzba"_s, u"INTEGER"_s), d.cast(u":vlasnik"_s, u"VARCHAR(20)"_s));
    const QString from = d.cast(u":od"_s, u"INTEGER"_s), to = d.cast(u":do"_s, u"INTEGER"_s);
    if (kind == FlockRequestKind::Regular) {
        // A male must have sired young; the period must run forward.
        p.eligibility = named(t, scope + u" AND COALESCE(o.IZBACISAHBSPISKA, 0) = 0 AND COALESCE(o.IZBACISASMOTRE, 0) = 0 "
                                "AND COALESCE(o.SILJEZE, 0) = 0 AND %1 "
                                "AND (COALESCE(o.POL, '') <> 'M' OR EXISTS (SELECT 1 FROM {@births} j WHERE j.IDO = o.ACS)) "
                                "AND %2 <= %3"_s
                                    .arg(blank(u"o.HB"_s), from, to));
        // With the first-birth switch a female's first birth lies in the period (0 without one).
        p.firstCalver = named(t, u"(COALESCE(o.POL, '') = 'M' OR COALESCE((SELECT MIN(j.DATUM) FROM {@births} j "
                        "WHERE j.IDM = o.ACS), 0) BETWEEN %1 AND %2)"_s
                            .arg(from, to));
    } else {
        p.eligibility = named(t, scope + u" AND COALESCE(o.FLAG2, 0) <> 0"_s);
    }

    // The send: a line whose owner, breed, place or office is missing is not sent;
    // the office is the one of the owner's place.
    p.sendSource = named(t, u"{@lines} l JOIN {@owners} v ON v.SH_VLASNIKA = l.SH_VLASNIKA "
                   "JOIN {@breeds} r ON r.RASA = l.RASA "
                   "JOIN {@places} m ON m.SH_MESTA = v.SH_MESTA "
                   "JOIN {@offices} s ON s.SH_SLUZBE = m.SH_SLUZBE"_s);
    for (const char *c : {"BROJ", "SH_VLASNIKA", "VLASNIK", "SH_SLUZBE", "RASA", "ID", "TETOVIR", "DATUMR", "POL",
                          "REGISTAR", "O_DEO", "O_HB", "O_TETOVIR", "M_DEO", "M_HB", "M_TETOVIR", "RB_SMOTRA"})
        p.sendColumns << LineColumn{QString::fromLatin1(c), u"l."_s + QString::fromLatin1(c)};
    p.sendColumns << LineColumn{u"KLJUC"_s, u"0"_s} << LineColumn{u"OKLJUC"_s, u"0"_s}
                  << LineColumn{u"MKLJUC"_s, u"0"_s} << LineColumn{u"IDOOO"_s, u":org_id"_s}
                  << LineColumn{u"IDROO"_s, textOrBlank(u"s.MATBROJ"_s)}
                  << LineColumn{u"IDVLASNIKA"_s, textOrBlank(u"v.BPG"_s)}
                  << LineColumn{u"IDRASE"_s, u"COALESCE(r.IDRASE, 0)"_s} << LineColumn{u"ODBIJEN"_s, u"0"_s}
                  << LineColumn{u"NAPOMENA"_s, u"''"_s} << LineColumn{u"DEO"_s, u"''"_s} << LineColumn{u"HB"_s, u"''"_s};
    return p;
}

RegistryProfile flockRegistryProfile(const FlockTables &t)
{
    RegistryProfile g;
    g.registry = t.registry;
    g.key = u"GRLO"_s;
    g.sireKey = u"OTAC"_s;
    g.damKey = u"MAJKA"_s;
    g.earTag = u"USNAMARKICA"_s;
    g.idNumber = u"ID_BROJ"_s;
    g.idNumberFrom = 4;     // the identifier's number after its country and letter
    g.idNumberLength = 20;
    g.number = u"GME_HB"_s;
    g.part = u"GME_DEO"_s;
    g.refusal = u"ODBIJENO_OPIS"_s;
    g.animalNumber = u"HB"_s;
    g.animalPart = u"DEO"_s;
    g.completedKeys = {{u"KLJUC"_s, u"KLJUC"_s}, {u"MKLJUC"_s, u"MKLJUC"_s}, {u"OKLJUC"_s, u"OKLJUC"_s}};
    g.completedParts = {{u"MDEO"_s, u"M_DEO"_s}, {u"ODEO"_s, u"O_DEO"_s}};
    g.excludedMark = u"IZBACISAHBSPISKA"_s;
    g.supplementMark = u"FLAG1"_s;
    return g;
}

} // namespace flock::requests
