/*
 * Builds, sends and reads back the herd-book extract of an owner's animals, and marks the females
 * whose first birth falls in a period. flockExtractRows collects the owner's animals into
 * FlockExtractRow records, which sendFlockExtract takes to insert into the central table and count
 * in the order line within one transaction. flockSentRows and flockOrderSentRows turn those
 * central rows back into the same records, and flockExtractSummary counts them by part. The two
 * halves meet in the order line's KOD: sending writes it, the order-wide reads look it up, and
 * clearFlockLine empties it. Likewise, markFlockFirstBirths writes the FLAG1 that a supplement
 * selection reads. The functions keep no state between calls, and failures travel as data::Result.
 */
#include "flockextract.h"
#include "common/extracts/sqltables.h"

#include "platform/core/clippedtext.h"
#include "platform/core/atomicfile.h"
#include "platform/core/codepage.h"
#include "platform/core/daynumber.h"
#include "platform/data/dialect.h"
#include "platform/data/session.h"
#include "platform/data/repeatedstatement.h"
#include "platform/data/statement.h"
#include "platform/data/tabledef.h"

#include <QtCore/QFile>
#include <QtCore/QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace flock::extracts {
using namespace ::common;
using namespace ::common::extracts;

namespace {

// The year turns on 1 October: 30 September 2023 gives 2023, 1 October 2023 gives 2024. A day that
// is no valid date gives 0.
int flockSeasonYear(qint32 day)
{
    const QDate d = core::dateOf(day);
    return d.isValid() ? d.year() + (d.month() >= 10 ? 1 : 0) : 0;
}

// The number of GODn and RBSMOTRAn column pairs. The SELECT is built from it and the result is
// read by it, so the animals' table must have a pair for every slot up to this number.
constexpr int kFlockShowSlots = 8;

} // namespace

// Only the comparison ignores case, the text itself is not changed: "rb 12" stays "rb 12", while
// "123" becomes "HB:123".
QString flockHerdBookNumber(const QString &herdBook)
{
    const QString n = core::clipped(herdBook);
    return n.left(2).toUpper() == "RB"_L1 ? n : u"HB:"_s + n;
}

// The October rule applies to the order's day alone. A cut-off of 15 November 2023 gives 2023, but
// an order of that day without a cut-off gives 2024.
int flockExtractYear(qint32 orderDay, qint32 cutOff)
{
    if (cutOff > 0)
        return core::dateOf(cutOff).year();
    return flockSeasonYear(orderDay);
}

// Order 42, day 8123 and clock 512 give "00042-08123-0000512". The widths are minimums: a longer
// number is not cut and makes the code longer.
QString flockExtractCode(qint32 order, qint32 today, qint32 clock)
{
    return u"%1-%2-%3"_s.arg(order, 5, 10, QLatin1Char('0')).arg(today, 5, 10, QLatin1Char('0')).arg(clock, 7, 10, QLatin1Char('0'));
}

// Number 123 of 2021 gives "   123/2021", and two zeros give six blanks, the slash and four
// blanks, so the slash keeps its place for numbers of up to six digits.
QString flockRegisterNumber(qint32 number, int year)
{
    return (number ? u"%1"_s.arg(number, 6) : u"      "_s) + u'/'
           + (year ? u"%1"_s.arg(year, 4, 10, QLatin1Char('0')) : u"    "_s);
}

// With a cut-off in 2022 and a last show on 5 November 2022, the extract year 2022 lies before the
// show's 2023, so the ordinal comes from the history slots of 2022. With a last show in May 2022
// both years are 2022 and the row's own number stands.
int flockSupplementShowNumber(const FlockExtractRow &row, qint32 orderDay, qint32 cutOff)
{
    const int year = flockExtractYear(orderDay, cutOff);
    if (cutOff <= 0 || year >= flockSeasonYear(row.showDay))
        return row.showNumber;
    int ordinal = 0;
    // The loop does not stop at the first match, so when two slots hold the same year the later
    // one wins.
    for (const auto &[slotYear, slotOrdinal] : row.shows)
        if (slotYear == year)
            ordinal = slotOrdinal;
    return ordinal;
}

QList<FlockExtractRow> flockExtractRows(data::Session &session, const FlockExtractTables &t,
                                        const FlockSelection &selection, data::Result *error)
{
    // One result runs through the whole function: each later query is skipped once r has failed,
    // and the failure is handed over at the end.
    QList<FlockExtractRow> out;
    data::Result r = openTables(session, {t.animals, t.births, t.owners, t.places, t.offices, t.holdings, t.breeds});
    QStringList history;
    for (int i = 1; i <= kFlockShowSlots; ++i)
        history << u"g.GOD%1, g.RBSMOTRA%1"_s.arg(i);
    // The supplement asks for the mark alone; the conditions on culling, shows and herd-book
    // number belong to the ordinary extract. COALESCE lets an empty field count as 0 or as empty
    // text, where a bare comparison with NULL would drop the animal.
    const QString which = selection.supplement
        ? u"COALESCE(g.FLAG1, 0) = 1"_s
        : u"COALESCE(g.IZBACISASMOTRE, 0) = 0 AND COALESCE(g.DATUMIZL, 0) = 0 AND COALESCE(g.HB, '') <> '' "
          "AND COALESCE(g.IZBACISAIZVODA, 0) = 0"_s;
    // A parent's number: by the identifier, or with `byTattoo` first by the tattoo among the owner's
    // animals (of several with that tattoo, the first by identifier).
    const auto parent = [&](const QString &tattoo, const QString &alias) {
        // Here the number comes from the parent's own row, joined by identifier under the alias o
        // or d; it is NULL when no such animal is in the table.
        if (!selection.byTattoo)
            return alias + u".HB"_s;
        // The same FROM and WHERE serve both the EXISTS and the MIN, so the test and the lookup
        // cannot disagree. An animal found by tattoo decides the matter even without a herd-book
        // number: the result is then empty and the joined parent is not asked.
        const QString within = u"FROM {%1} x WHERE x.SH_VLASNIKA = g.SH_VLASNIKA AND x.TETOVIR = g.%2"_s.arg(t.animals, tattoo);
        return u"CASE WHEN EXISTS (SELECT 1 %1) THEN (SELECT COALESCE(f.HB, '') FROM {%3} f WHERE f.ACS = "
               "(SELECT MIN(x.ACS) %1)) ELSE %2.HB END"_s.arg(within, alias, t.animals);
    };
    if (r) {
        // The joins are LEFT joins and the WHERE looks only at the animal, so an animal without a
        // known owner, place, office, holding or breed still comes out, with those fields empty.
        // The first arg call fills %1 to %8 and the second the two parent expressions, %9 and %10.
        // The reads below go by position, so a column added in the middle shifts every index after
        // it.
        data::Statement s(session, u"SELECT g.ACS, g.TETOVIR, g.POL, g.RASA, g.DEO, g.HB, g.DATUM, g.RBNASMOTRI, g.DATUMSMOTRE, "
                                   "g.KLJUC, g.MKLJUC, g.OKLJUC, g.TETOVIR_O, g.O_HB, g.O_ID, %9, g.ODEO, "
                                   "g.TETOVIR_M, g.M_HB, g.M_ID, %10, g.MDEO, g.BROJ_REGISTRA, g.GODREG, "
                                   "g.HID, h.HIDADRESA, h.HIDMESTO, g.SH_VLASNIKA, v.IME, v.ADRESA, m.NAZIV, v.BPG, v.IDPO_O, "
                                   "s.MATBROJ, r.RASA, r.IDRASE, g.NAZIVOOO_SMOTRA, %1 "
                                   "FROM {%2} g LEFT JOIN {%2} o ON o.ACS = g.O_ID LEFT JOIN {%2} d ON d.ACS = g.M_ID "
                                   "LEFT JOIN {%3} v ON v.SH_VLASNIKA = g.SH_VLASNIKA LEFT JOIN {%4} m ON m.SH_MESTA = v.SH_MESTA "
                                   "LEFT JOIN {%5} s ON s.SH_SLUZBE = m.SH_SLUZBE "
                                   "LEFT JOIN {%6} h ON h.SH_VLASNIKA = g.SH_VLASNIKA AND h.HID = g.HID "
                                   "LEFT JOIN {%7} r ON r.RASA = g.RASA "
                                   "WHERE g.SH_VLASNIKA = :owner AND %8"_s
                                       .arg(history.join(u", "_s), t.animals, t.owners, t.places, t.offices, t.holdings,
                                            t.breeds, which)
                                       .arg(parent(u"TETOVIR_O"_s, u"o"_s), parent(u"TETOVIR_M"_s, u"d"_s)));
        s.bind(u"owner"_s, core::clipped(selection.owner));
        r = s.exec();
        while (r && s.next()) {
            const auto text = [&](int i) { return core::clipped(s.value(i).toString()); };
            const auto number = [&](int i) { return s.value(i).toInt(); };
            FlockExtractRow l;
            l.id = text(0);
            l.tattoo = text(1);
            l.sex = text(2);
            l.breed = text(3);
            l.part = text(4);
            l.number = flockHerdBookNumber(text(5));
            l.born = number(6);
            l.showNumber = number(7);
            l.showDay = number(8);
            l.key = number(9);
            l.damKey = number(10);
            l.sireKey = number(11);
            l.sireTattoo = text(12);
            // The number stored with the animal comes first; the one looked up through the parent,
            // column 15, only fills a gap. The dam's columns 18 and 20 work the same way.
            l.sireNumber = !text(13).isEmpty() ? text(13) : text(15);
            l.sireId = text(14);
            l.sirePart = text(16);
            l.damTattoo = text(17);
            l.damNumber = !text(18).isEmpty() ? text(18) : text(20);
            l.damId = text(19);
            l.damPart = text(21);
            l.registerNumber = number(22);
            l.registerYear = number(23);
            l.holding = text(24);
            l.holdingAddress = text(25);
            l.holdingPlace = text(26);
            l.owner = text(27);
            l.ownerName = text(28);
            l.ownerAddress = text(29);
            l.ownerPlace = text(30);
            l.holdingNumber = text(31);
            l.registryHolding = number(32);
            l.office = text(33);
            // r.RASA is NULL only when the join found no breed, since the join itself compares
            // that field. This tells an unknown breed from a known one whose number reads as 0.
            l.breedKnown = !s.value(34).isNull();
            l.breedNumber = number(35);
            l.showOrganisation = text(36);
            // The history pairs close the column list: slot 0 is read from columns 37 and 38, slot
            // 7 from 51 and 52. The 37 must follow any change in the number of columns before
            // them.
            for (int i = 0; i < kFlockShowSlots; ++i)
                l.shows.append({number(37 + 2 * i), number(38 + 2 * i)});
            out << l;
        }
        if (r)
            r = s.readResult();
    }
    // A female's last birth and a male's last service up to the cut-off, from the owner's
    // animals' births in the order of their day.
    QHash<QString, qint32> lastBirth, lastService;
    // The first pass collects the females by IDM with the day DATUM, the second the males by IDO
    // with the day DATUM_O.
    for (const bool male : {false, true}) {
        if (!r)
            break;
        const QString parent = male ? u"IDO"_s : u"IDM"_s;
        data::Statement s(session, u"SELECT p.%1, p.DATUM, p.DATUM_O FROM {%2} p JOIN {%3} g ON g.ACS = p.%1 "
                                   "WHERE g.SH_VLASNIKA = :owner ORDER BY p.%1, p.DATUM, p.RECNO"_s
                                       .arg(parent, t.births, t.animals));
        s.bind(u"owner"_s, core::clipped(selection.owner));
        r = s.exec();
        while (r && s.next()) {
            const QString id = core::clipped(s.value(0).toString());
            const qint32 day = s.value(male ? 2 : 1).toInt();
            // Rows past the cut-off are skipped and each remaining one overwrites the one before,
            // so the last in the query's order stays. For a female with births on days 100, 200
            // and 300 and a cut-off of 250, day 200 is kept.
            if (selection.cutOff > 0 && day > selection.cutOff)
                continue;
            (male ? lastService : lastBirth)[id] = day;
        }
        if (r)
            r = s.readResult();
    }
    // By tattoo within the owner: a female's last birth as the dam, a male's last service.
    QHash<QString, qint32> birthByTattoo, serviceByTattoo;
    // Needed only when animals are matched by tattoo. The query is limited to births recorded
    // under this owner, because a tattoo is used here as a key within one owner and not across the
    // register.
    if (r && selection.byTattoo) {
        data::Statement s(session, u"SELECT p.TETOVIR_M, p.TETOVIR_O, p.DATUM, p.DATUM_O FROM {%1} p WHERE p.SH_VLASNIKA = :owner "
                                   "ORDER BY p.DATUM, p.RECNO"_s.arg(t.births));
        s.bind(u"owner"_s, core::clipped(selection.owner));
        r = s.exec();
        while (r && s.next()) {
            if (selection.cutOff > 0 && s.value(2).toInt() > selection.cutOff)
                continue;
            birthByTattoo[core::clipped(s.value(0).toString())] = s.value(2).toInt();
            serviceByTattoo[core::clipped(s.value(1).toString())] = s.value(3).toInt();
        }
        if (r)
            r = s.readResult();
    }
    // An animal absent from the hashes gets 0 from value(), which stands for no known day;
    // sendFlockExtract later stores that as NULL.
    for (FlockExtractRow &l : out) {
        const bool isMale = l.sex.compare(t.male, Qt::CaseInsensitive) == 0;
        if (!selection.byTattoo)
            l.last = isMale ? lastService.value(l.id) : lastBirth.value(l.id);
        else if (isMale)   // by his tattoo when his identifier gives no service day
            l.last = lastService.value(l.id) ? lastService.value(l.id) : serviceByTattoo.value(l.tattoo);
        else
            l.last = birthByTattoo.value(l.tattoo);
    }
    // The owner's animals by sex (descending), birth and identifier.
    std::stable_sort(out.begin(), out.end(), [](const FlockExtractRow &a, const FlockExtractRow &b) {
        // Case is ignored here and in the identifiers, so "m" and "M" fall into one group. The
        // positive test turns the order round and puts the higher letter first.
        if (const int c = QString::compare(a.sex, b.sex, Qt::CaseInsensitive); c != 0)
            return c > 0;
        if (a.born != b.born)
            return a.born < b.born;
        return QString::compare(a.id, b.id, Qt::CaseInsensitive) < 0;
    });
    if (error)
        *error = r;
    // A failed read gives no partial list. An empty list alone therefore does not tell a failure
    // from an owner without animals; the caller has to look at error.
    return r ? out : QList<FlockExtractRow>{};
}

FlockSendOutcome sendFlockExtract(data::Session &session, const FlockExtractTables &t, const QList<FlockExtractRow> &rows,
                                  const FlockSend &send)
{
    FlockSendOutcome out;
    out.result = openTables(session, {t.sent, t.orderLines});
    // The dictionary's definition of the central table supplies the column widths used below.
    // Without it the function stops before anything is written.
    const data::TableDef *central = session.dictionary().table(t.sent.toLatin1().constData());
    if (out.result && !central)
        out.result = data::Error(data::BackEndError, t.sent);
    if (!out.result)
        return out;
    const data::Dialect &dialect = session.dialect();
    // A CASE without ELSE yields NULL, so day 0 is stored as no date and not as the first day of
    // the numbering.
    const auto date = [&](const QString &name) {
        const QString p = dialect.cast(u':' + name, u"INTEGER"_s);
        return u"CASE WHEN %1 > 0 THEN %2 END"_s.arg(p, dialect.dayToDate(p));
    };
    // Each name serves twice, as the column and as the name of its bound value. A column added
    // here also needs a value in the row loop or among the constants, unless it gets a literal as
    // DATUM_OVERE does.
    const QStringList columns{u"IDOOO"_s, u"IDROO"_s, u"IDPKPO"_s, u"IDRASE"_s, u"SH_VLASNIKA"_s, u"ID_VLASNIKA"_s,
                              u"REDBR"_s, u"BROJGME"_s, u"ID"_s, u"TETOVIR"_s, u"POL"_s, u"RASA"_s, u"DATUMR"_s,
                              u"RBSMOTRA"_s, u"DATUM_P"_s, u"TETOVIR_O"_s, u"HB_O"_s, u"TETOVIR_M"_s, u"HB_M"_s,
                              u"OZNAKA"_s, u"VREME"_s, u"DEO"_s, u"MDEO"_s, u"ODEO"_s, u"KLJUC"_s, u"MKLJUC"_s,
                              u"OKLJUC"_s, u"IME_VLASNIKA"_s, u"ADRESA_VLASNIKA"_s, u"MESTO_VLASNIKA"_s, u"GODINA"_s,
                              u"OVEREN"_s, u"DATUM_OVERE"_s, u"HID"_s, u"HIDADRESA"_s, u"HIDMESTO"_s, u"IDO"_s, u"IDM"_s,
                              u"BROJ_REGISTRA"_s};
    QStringList values;
    for (const QString &c : columns)
        values << (c == "DATUMR"_L1 || c == "DATUM_P"_L1 ? date(c) : c == "DATUM_OVERE"_L1 ? u"NULL"_s : u':' + c);
    // A text cut to what its column holds.
    QHash<QString, int> widths;
    for (const QString &c : columns) {
        const int i = central ? central->fieldIndex(c.toLatin1().constData()) : -1;
        // A width of 0 means unknown, for a column missing from the definition or one without a
        // character limit, and fit then leaves the text whole.
        widths.insert(c, i >= 0 ? central->fields[i].maxChars : 0);
    }
    const auto fit = [&widths](const QString &column, const QString &value) {
        const int chars = widths.value(column);
        return chars > 0 ? value.left(chars) : value;
    };
    const QString vreme = send.now.toString(u"yyyy-MM-dd HH:mm:ss"_s);
    // The counts are gathered apart from out, so a run that fails half way reports zeros and not
    // the rows it had reached.
    FlockSendOutcome counted;
    out.result = data::Transaction::run(session, [&]() -> data::Result {
        // Prepared once, its values bound by position at every row.
        data::RepeatedStatement s(session, u"INSERT INTO {%1} (%2) VALUES (%3)"_s.arg(t.sent, columns.join(u", "_s),
                                                                                    values.join(u", "_s)));
        // The map lives through all rows. The values set before the loop are the same for the
        // whole extract; every other one must be set anew for each row, or it would carry over
        // from the animal before.
        QVariantMap bound;
        const auto text = [&](const QString &column, const QString &value) { bound.insert(column, fit(column, value)); };
        text(u"IDOOO"_s, core::clipped(send.organisation));
        text(u"OZNAKA"_s, send.code);
        text(u"VREME"_s, vreme);
        bound.insert(u"GODINA"_s, send.year);
        bound.insert(u"OVEREN"_s, 0);
        int n = 0;
        for (const FlockExtractRow &l : rows) {
            text(u"IDROO"_s, l.office);
            bound.insert(u"IDPKPO"_s, l.registryHolding);
            bound.insert(u"IDRASE"_s, l.breedNumber);
            text(u"SH_VLASNIKA"_s, l.owner);
            text(u"ID_VLASNIKA"_s, l.holdingNumber);
            // Numbered from 1 in the order of the list passed in, so the caller's sorting becomes
            // the stored row number that the reading functions sort by.
            bound.insert(u"REDBR"_s, ++n);
            text(u"BROJGME"_s, l.number);
            text(u"ID"_s, l.id);
            text(u"TETOVIR"_s, l.tattoo);
            text(u"POL"_s, l.sex);
            text(u"RASA"_s, l.breed);
            bound.insert(u"DATUMR"_s, l.born);
            bound.insert(u"RBSMOTRA"_s, l.showNumber);
            bound.insert(u"DATUM_P"_s, l.last);
            text(u"TETOVIR_O"_s, l.sireTattoo);
            text(u"HB_O"_s, l.sireNumber);
            text(u"TETOVIR_M"_s, l.damTattoo);
            text(u"HB_M"_s, l.damNumber);
            text(u"DEO"_s, l.part);
            text(u"MDEO"_s, l.damPart);
            text(u"ODEO"_s, l.sirePart);
            bound.insert(u"KLJUC"_s, l.key);
            bound.insert(u"MKLJUC"_s, l.damKey);
            bound.insert(u"OKLJUC"_s, l.sireKey);
            text(u"IME_VLASNIKA"_s, l.ownerName);
            text(u"ADRESA_VLASNIKA"_s, l.ownerAddress);
            text(u"MESTO_VLASNIKA"_s, l.ownerPlace);
            text(u"HID"_s, l.holding);
            text(u"HIDADRESA"_s, l.holdingAddress);
            text(u"HIDMESTO"_s, l.holdingPlace);
            text(u"IDO"_s, l.sireId);
            text(u"IDM"_s, l.damId);
            text(u"BROJ_REGISTRA"_s, flockRegisterNumber(l.registerNumber, l.registerYear));
            // Leaving at the first failed row hands the error to the transaction, and the order
            // line is not touched.
            if (data::Result w = s.exec(bound); !w)
                return w;
            ++counted.rows;
            // Everything that is not B goes to the second count, so the two always add up to the
            // rows: parts "A", "B", "b" and empty give 2 and 2.
            ++(l.part.compare(u"B"_s, Qt::CaseInsensitive) == 0 ? counted.partB : counted.others);
        }
        data::Statement line(session, u"UPDATE {%1} SET KOD = :kod, BROJ_GRLA = :n, UKUPNO_B = :b, UKUPNO_C = :c "
                                      "WHERE BROJ = :broj AND SH_VLASNIKA = :owner"_s.arg(t.orderLines));
        line.bind(u"kod"_s, send.code);
        line.bind(u"n"_s, counted.rows);
        line.bind(u"b"_s, counted.partB);
        line.bind(u"c"_s, counted.others);
        line.bind(u"broj"_s, send.order);
        line.bind(u"owner"_s, core::clipped(send.owner));
        if (data::Result w = line.exec(); !w)
            return w;
        // Exactly one order line has to take the code. If none matches the order and owner, or
        // more than one does, the error undoes the inserted rows too, so no rows stay in the
        // central table under a code that no line holds.
        if (line.rowsAffected() != 1)
            return data::Error(data::BackEndError, u"%1 %2/%3"_s.arg(t.orderLines).arg(send.order).arg(core::clipped(send.owner)));
        return {};
    });
    if (out.result) {
        out.rows = counted.rows;
        out.partB = counted.partB;
        out.others = counted.others;
    }
    return out;
}

namespace {

// The central layout's columns as the rows read them back.
const QString kSentColumns = u"r.REDBR, r.ID, r.TETOVIR, r.POL, r.RASA, r.DEO, r.BROJGME, r.DATUMR, r.RBSMOTRA, r.DATUM_P, "
                             "r.TETOVIR_O, r.HB_O, r.IDO, r.TETOVIR_M, r.HB_M, r.IDM, r.HID, r.HIDADRESA, r.HIDMESTO, "
                             "r.SH_VLASNIKA, r.IME_VLASNIKA, r.ADRESA_VLASNIKA, r.MESTO_VLASNIKA, r.ID_VLASNIKA, r.GODINA, "
                             "r.OZNAKA, r.BROJ_REGISTRA, r.IDPKPO"_s;

// The day may arrive as a date, as text or as a number. "2023-04-15 00:00:00" is read from its
// first ten characters; "45000" is no ISO date and is taken as the day number itself; text that is
// neither gives 0.
qint32 sentDay(const QVariant &v)
{
    if (v.isNull())
        return 0;
    if (v.metaType().id() == QMetaType::QDate || v.metaType().id() == QMetaType::QDateTime)
        return core::dayNumber(v.toDate());
    const QDate d = QDate::fromString(v.toString().left(10), Qt::ISODate);
    return d.isValid() ? core::dayNumber(d) : v.toInt();
}

// Runs a statement whose values are already bound and whose columns are kSentColumns in that
// order; the indexes below depend on it. Fields the list does not carry, such as the keys, the
// show history and the parents' parts, keep their defaults.
QList<FlockExtractRow> readSentRows(data::Statement &s, data::Result &r)
{
    QList<FlockExtractRow> out;
    r = s.exec();
    while (r && s.next()) {
        const auto text = [&](int i) { return core::clipped(s.value(i).toString()); };
        FlockExtractRow l;
        l.serial = s.value(0).toInt();
        l.id = text(1);
        l.tattoo = text(2);
        l.sex = text(3);
        l.breed = text(4);
        l.part = text(5);
        // Taken as stored, because the prefix was added before sending; passing "HB:123" through
        // flockHerdBookNumber again would give "HB:HB:123".
        l.number = text(6);
        l.born = sentDay(s.value(7));
        l.showNumber = s.value(8).toInt();
        l.last = sentDay(s.value(9));
        l.sireTattoo = text(10);
        l.sireNumber = text(11);
        l.sireId = text(12);
        l.damTattoo = text(13);
        l.damNumber = text(14);
        l.damId = text(15);
        l.holding = text(16);
        l.holdingAddress = text(17);
        l.holdingPlace = text(18);
        l.owner = text(19);
        l.ownerName = text(20);
        l.ownerAddress = text(21);
        l.ownerPlace = text(22);
        l.holdingNumber = text(23);
        l.year = s.value(24).toInt();
        l.code = text(25);
        l.registerText = text(26);
        l.registryHolding = s.value(27).toInt();
        out << l;
    }
    if (r)
        r = s.readResult();
    return out;
}

} // namespace

// Works on whichever table is named, so the central rows and the certified copy share one reader.
// Rows need both the organisation and the code to match.
QList<FlockExtractRow> flockSentRows(data::Session &session, const QString &table, const QString &organisation,
                                     const QString &code, data::Result *error)
{
    data::Result r = openTables(session, {table});
    QList<FlockExtractRow> out;
    if (r) {
        data::Statement s(session, u"SELECT %1 FROM {%2} r WHERE r.IDOOO = :org AND r.OZNAKA = :code "
                                   "ORDER BY r.IDPKPO, r.REDBR, r.ID"_s.arg(kSentColumns, table));
        s.bind(u"org"_s, core::clipped(organisation));
        s.bind(u"code"_s, core::clipped(code));
        out = readSentRows(s, r);
    }
    if (error)
        *error = r;
    return r ? out : QList<FlockExtractRow>{};
}

QList<FlockExtractRow> flockOrderSentRows(data::Session &session, const FlockExtractTables &t, qint32 order,
                                          const QString &organisation, bool byCode, data::Result *error)
{
    data::Result r = openTables(session, {t.sent, t.orderLines});
    QList<FlockExtractRow> out;
    if (r) {
        // EXISTS keeps a central row single even if several order lines match it, where a join
        // would repeat it. A line without a code matches nothing, which is how a line emptied by
        // clearFlockLine drops out. The owner's code follows the name in the sorting, so that
        // owners of the same name are not mixed.
        data::Statement s(session, u"SELECT %1 FROM {%2} r WHERE r.IDOOO = :org AND EXISTS (SELECT 1 FROM {%3} z "
                                   "WHERE z.BROJ = :broj AND z.SH_VLASNIKA = r.SH_VLASNIKA AND z.KOD = r.OZNAKA "
                                   "AND COALESCE(z.KOD, '') <> '') ORDER BY %4, r.REDBR, r.ID"_s
                                       .arg(kSentColumns, t.sent, t.orderLines,
                                            byCode ? u"r.SH_VLASNIKA"_s : u"r.IME_VLASNIKA, r.SH_VLASNIKA"_s));
        s.bind(u"org"_s, core::clipped(organisation));
        s.bind(u"broj"_s, order);
        out = readSentRows(s, r);
    }
    if (error)
        *error = r;
    return r ? out : QList<FlockExtractRow>{};
}

QString flockIdFileName(const QString &folder, const QString &owner, const QString &code, const QString &suffix)
{
    QString name = core::clipped(owner) + u' ' + core::clipped(code);
    static const std::pair<char16_t, char16_t> letters[] = {
        {u',', u' '}, {u';', u' '}, {u'"', u' '}, {u'/', u'_'}, {u'č', u'c'}, {u'ć', u'c'}, {u'Č', u'C'}, {u'Ć', u'C'},
        {u'š', u's'}, {u'Š', u'S'}, {u'ž', u'z'}, {u'Ž', u'Z'}, {u'đ', u'd'}, {u'Đ', u'D'}};
    // Only the owner and code are cleaned; the folder is added afterwards, so its slashes survive.
    // No replacement character is itself on the left side of the table, so the order of the pairs
    // does not matter.
    for (QChar &c : name)
        for (const auto &[from, to] : letters)
            if (c == QChar(from))
                c = QChar(to);
    QString base = folder;
    if (!base.isEmpty() && !base.endsWith(u'/') && !base.endsWith(u'\\'))
        base += u'/';
    // The suffix " OVCE.txt" has 9 characters, which leaves 140 for folder and name together. A
    // longer text loses its end, the code first.
    return (base + name).left(149 - int(suffix.size())) + suffix;
}

// Identifiers are cut to 20 characters, and the last line ends with CR LF like the others. An
// empty list still writes the heading line.
data::Result writeFlockIdFile(const QString &path, const QString &owner, const QString &code, const QStringList &ids)
{
    QString text = core::clipped(owner) + u'-' + core::clipped(code) + u"\r\n"_s;
    for (const QString &id : ids)
        text += id.left(20) + u"\r\n"_s;
    // Whole or not at all; the message names the file and the cause.
    QString message;
    if (!core::writeWholeFile(path, core::encodeText(text, core::CodePage::Cp1250), &message))
        return data::Error(data::BackEndError, message);
    return {};
}

FirstBirthOutcome markFlockFirstBirths(data::Session &session, const FlockExtractTables &t, const FirstBirthMarks &marks)
{
    FirstBirthOutcome out;
    out.result = openTables(session, {t.animals, t.births, t.owners, t.places});
    if (!out.result)
        return out;
    // The owner's place (of the office when one is named), the owner active for the marking.
    const QString animal = u"{%1}.SH_VLASNIKA"_s.arg(t.animals);
    // The condition is tied to the animal through the table's own name and not an alias, so the
    // same text fits both the UPDATE and the SELECT below. The :office parameter is in it only
    // when an office is given.
    const auto placed = [&](const QString &more) {
        return u"EXISTS (SELECT 1 FROM {%1} v JOIN {%2} m ON m.SH_MESTA = v.SH_MESTA WHERE v.SH_VLASNIKA = %3%4%5)"_s.arg(
            t.owners, t.places, animal, marks.office ? u" AND m.SH_SLUZBE = :office"_s : QString(), more);
    };
    // The clearing runs ahead of the marking's transaction and does not ask whether the owner is
    // active, so it also removes marks that the marking would not set. Without an office it covers
    // every animal, whatever its owner or place.
    if (marks.clearFirst) {
        data::Statement clear(session, marks.office ? u"UPDATE {%1} SET FLAG1 = 0 WHERE %2"_s.arg(t.animals, placed(QString()))
                                                    : u"UPDATE {%1} SET FLAG1 = 0"_s.arg(t.animals));
        if (marks.office)
            clear.bind(u"office"_s, marks.office);
        out.cleared = clear.exec();
        out.step = out.cleared ? 0 : (marks.office ? 'A' : 'B');
    }
    // An office's marking takes only the places whose office is in the register of offices.
    const QString active = u" AND COALESCE(v.NEAKTIVAN, 0) = 0"_s;
    const QString listed = marks.office ? u" AND EXISTS (SELECT 1 FROM {%1} s WHERE s.SH_SLUZBE = m.SH_SLUZBE)"_s.arg(t.offices)
                                        : QString();
    if (marks.range) {
        data::Statement rows(session, u"SELECT COUNT(*) FROM {%1}"_s.arg(t.animals));
        // A failed count is reported as 0 and does not stop the marking. The number covers the
        // whole table, males and culled animals included, so the count read may end below it.
        marks.range(rows.exec() && rows.next() ? rows.value(0).toLongLong() : 0);
    }
    // The living females with an identifier and a herd-book number, each with whether
    // her owner (active, placed, of the office) and her first birth let her be marked.
    data::Statement pick(session, u"SELECT ACS, CASE WHEN %2 AND COALESCE((SELECT MIN(p.DATUM) FROM {%3} p "
                                  "WHERE p.IDM = {%1}.ACS), 0) BETWEEN :od AND :do THEN 1 ELSE 0 END FROM {%1} "
                                  "WHERE COALESCE(ACS, '') <> '' AND COALESCE(HB, '') <> '' AND COALESCE(DATUMIZL, 0) = 0 "
                                  "AND COALESCE(POL, '') <> :male ORDER BY ACS"_s
                                      .arg(t.animals, placed(active + listed), t.births));
    pick.bind(u"male"_s, t.male);
    // The period is tested against the earliest birth only, both ends included. For births on days
    // 44100 and 44500 and a period of 44400 to 44600 the earliest is 44100, so the female is not
    // marked. One without births counts as day 0 and is marked only if the period contains 0.
    pick.bind(u"od"_s, marks.from);
    pick.bind(u"do"_s, marks.to);
    // Bound under the same condition that put :office into the text; the two must change together.
    if (marks.office)
        pick.bind(u"office"_s, marks.office);
    out.result = data::Transaction::run(session, [&]() -> data::Result {
        if (const data::Result r = pick.exec(); !r)
            return r;
        // The whole selection is read into memory first, so the query has ended before the first
        // UPDATE changes the table it reads from.
        QList<QPair<QString, bool>> females;
        while (pick.next())
            females.append({pick.value(0).toString(), pick.value(1).toInt() == 1});
        if (const data::Result read = pick.readResult(); !read)
            return read;
        data::RepeatedStatement mark(session, u"UPDATE {%1} SET FLAG1 = 1 WHERE ACS = :acs"_s.arg(t.animals));
        for (const auto &[id, marked] : females) {
            ++out.read;
            if (marked) {
                if (const data::Result r = mark.exec({{u"acs"_s, id}}); !r)
                    return r;
                ++out.marked;
            }
            // Called for every female read, marked or not, and while the transaction is still
            // open, so the work done in it prolongs the transaction. With 100 given in marks.read,
            // the third female reports 103.
            if (marks.shown)
                marks.shown(marks.read + out.read, marks.marked + out.marked);
        }
        return {};
    });
    // A failed transaction leaves no new marks, so their count goes back to 0; read still tells
    // how far the pass came.
    if (!out.result)
        out.marked = 0;
    return out;
}

QList<FlockSummaryRow> flockExtractSummary(data::Session &session, const FlockExtractTables &t, qint32 order,
                                                const QString &organisation, data::Result *error)
{
    QList<FlockSummaryRow> out;
    data::Result r = openTables(session, {t.sent, t.orderLines, t.owners});
    const data::Dialect &dialect = session.dialect();
    // COALESCE turns a missing part into empty text; a NULL would not equal '' and the row would
    // never reach the register count.
    const QString part = dialect.fold(u"COALESCE(i.DEO, '')"_s);
    if (r) {
        // Central rows are taken by organisation and by any code of the order. Name, place and
        // holding number are grouped as they were sent, so an owner sent with two different places
        // gives two summary rows.
        data::Statement s(session, u"SELECT i.SH_VLASNIKA, i.IME_VLASNIKA, i.MESTO_VLASNIKA, i.ID_VLASNIKA, i.HID, i.RASA, i.OZNAKA, "
                                   "SUM(CASE WHEN %4 = 'A' THEN 1 ELSE 0 END), SUM(CASE WHEN %4 = 'B' THEN 1 ELSE 0 END), "
                                   "SUM(CASE WHEN %4 = 'C' THEN 1 ELSE 0 END), "
                                   "SUM(CASE WHEN %4 = '' AND %5 LIKE 'RB%' THEN 1 ELSE 0 END), COUNT(*) "
                                   "FROM {%1} i WHERE i.IDOOO = :org "
                                   "AND i.OZNAKA IN (SELECT z.KOD FROM {%2} z WHERE z.BROJ = :broj AND COALESCE(z.KOD, '') <> '') "
                                   "AND EXISTS (SELECT 1 FROM {%3} v WHERE v.SH_VLASNIKA = i.SH_VLASNIKA AND v.BPG = i.ID_VLASNIKA) "
                                   "GROUP BY i.SH_VLASNIKA, i.IME_VLASNIKA, i.MESTO_VLASNIKA, i.ID_VLASNIKA, i.HID, i.RASA, i.OZNAKA"_s
                                       .arg(t.sent, t.orderLines, t.owners, part, dialect.fold(u"COALESCE(i.BROJGME, '')"_s)));
        s.bind(u"org"_s, core::clipped(organisation));
        s.bind(u"broj"_s, order);
        r = s.exec();
        while (r && s.next()) {
            const auto text = [&](int i) { return core::clipped(s.value(i).toString()); };
            // The seven texts fill the members of FlockSummaryRow in the order of their
            // declaration, so that order and the column order have to stay the same.
            FlockSummaryRow row{text(0), text(1), text(2), text(3), text(4), text(5), text(6)};
            row.partA = s.value(7).toInt();
            row.partB = s.value(8).toInt();
            row.partC = s.value(9).toInt();
            row.register_ = s.value(10).toInt();
            row.total = s.value(11).toInt();
            // The four counted classes exclude one another, so this cannot go below 0: of 10 rows
            // with 3 A, 4 B, 1 C and 1 register row, 1 is left. It holds other part letters and
            // rows with neither part nor "RB" number.
            row.unassigned = row.total - row.partA - row.partB - row.partC - row.register_;
            out << row;
        }
        if (r)
            r = s.readResult();
    }
    if (error)
        *error = r;
    return r ? out : QList<FlockSummaryRow>{};
}

// Only the order line changes; rows sent earlier stay in the central table, but flockOrderSentRows
// no longer finds them through this line. The result is that of the statement alone and does not
// tell whether a line matched.
data::Result clearFlockLine(data::Session &session, const FlockExtractTables &t, qint32 order, const QString &owner)
{
    data::Result r = openTables(session, {t.orderLines});
    if (!r)
        return r;
    data::Statement line(session, u"UPDATE {%1} SET KOD = '', BROJ_GRLA = 0, UKUPNO_B = 0, UKUPNO_C = 0 "
                                  "WHERE BROJ = :broj AND SH_VLASNIKA = :owner"_s.arg(t.orderLines));
    line.bind(u"broj"_s, order);
    line.bind(u"owner"_s, core::clipped(owner));
    return line.exec();
}

} // namespace flock::extracts
