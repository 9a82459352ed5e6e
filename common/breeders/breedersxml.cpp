// The breeders list as XML: the stock counted by two grouped statements over
// every owner of the list (animals, calves), the owners read with their place
// and office in one more, the document built in memory. Each age series is
// consecutive, so an animal on a boundary day is counted once.

#include "breedersxml.h"
#include "statements_p.h"

#include "platform/core/daynumber.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"
#include "platform/core/codepage.h"
#include "platform/exchange/xmldocument.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>

using namespace Qt::StringLiterals;

namespace common::breeders {

namespace {

// Runs a grouped count (owner, breed number, the classes' sums) into `counts`.
data::Result readCounts(data::Session &session, const QString &sql, qint32 reportDate,
                        const QList<StockClass> &classes, StockCounts &counts)
{
    data::Statement st(session, sql);
    // The limits are day numbers: for report date 80000 they are 79817, 79635 and 79270. A smaller
    // number is an earlier day, so an older animal.
    st.bind(u"d183"_s, reportDate - 183);
    st.bind(u"d365"_s, reportDate - 365);
    st.bind(u"d730"_s, reportDate - 730);
    if (data::Result r = st.exec(); !r)
        return r;
    while (st.next()) {
        // Columns 0 and 1 are the owner and the breed number, and class i stands in column 2 + i,
        // so `classes` must follow the order of the SELECT. Counts are added, not set, because
        // owner codes that differ only in outer spaces meet in one entry.
        BreedCounts &c = counts[st.value(0).toString().trimmed()][st.value(1).toInt()];
        for (int i = 0; i < classes.size(); ++i)
            c[classes[i]] += st.value(2 + i).toInt();
    }
    return {};
}

// A day without a valid date is written as zeros. The text stands inside an XML comment, where two
// hyphens in a row are not allowed; single ones are.
QString periodText(qint32 day)
{
    const QDate d = core::dateOf(day);
    return d.isValid() ? d.toString(u"dd-MM-yyyy"_s) : u"00-00-0000"_s;
}

} // namespace

// Fills `counts` by owner, breed number and class. The owners are taken from the work table, which
// must therefore hold the list already. Clearing comes first because readCounts adds to what it
// finds.
data::Result countStock(data::Session &session, const BreedersXmlProfile &p, qint32 reportDate, StockCounts &counts)
{
    counts.clear();
    if (data::Result r = Internal::openTables(session, {p.work, p.animals, p.breeds, p.inseminations, p.events}); !r)
        return r;
    // Pregnant tests the inseminations and not the age, so a heifer can count there and in an age
    // class. With report date 80000, a heifer of day 79635 is in Young12To24 and not in
    // Young6To12; one later than day 79817 is in no age class.
    const QString heifer = u"g.JUNICA = 1 AND "_s;
    // The sums stand in the order of the class list given to readCounts below, which is why %9,
    // the bulls, follows %5. Changing one order alone would put counts under the wrong class. The
    // join leaves out animals whose breed is not in the breed table and merges breeds that share a
    // number.
    const QString animals =
        u"SELECT g.SH_VLASNIKA, r.IDRASE, %1, %2, %3, %4, %5, %9 FROM {%6} g JOIN {%7} r ON r.RASA = g.RASA "
        "WHERE COALESCE(g.STATUS, '') <> 'I' AND g.SH_VLASNIKA IN (SELECT SH_VLASNIKA FROM {%8}) "
        "GROUP BY g.SH_VLASNIKA, r.IDRASE"_s
            .arg(Internal::countWhen(u"COALESCE(g.JUNICA, 0) = 0"_s),
                 Internal::countWhen(heifer + u"EXISTS (SELECT 1 FROM {%1} o WHERE o.IDG = g.IDG AND o.NALAZ = '+' "
                                   "AND COALESCE(o.DATUM_O, 0) <> 0)"_s.arg(p.inseminations)),
                 Internal::countWhen(heifer + u"g.DATUM <= :d730"_s),
                 Internal::countWhen(heifer + u"g.DATUM <= :d365 AND g.DATUM > :d730"_s),
                 Internal::countWhen(heifer + u"g.DATUM <= :d183 AND g.DATUM > :d365"_s), p.animals, p.breeds, p.work,
                 p.countBulls ? Internal::countWhen(u"COALESCE(g.POL, '') = 'M'"_s) : u"0"_s);
    if (data::Result r = readCounts(session, animals, reportDate,
                                    {Adult, Pregnant, Young24, Young12To24, Young6To12, Bulls}, counts);
        !r)
        return r;
    const QString male = u"COALESCE(c.POL, '') = 'M' AND "_s;
    // Females count only when younger than 183 days, males in three age classes. With report date
    // 80000, a male of day 79635 is in Males12, one of day 79817 in Males6To12 and one of day
    // 79818 in MaleCalves. A null sex counts as not male.
    const QString calves =
        u"SELECT c.SH_VLASNIKA, r.IDRASE, %1, %2, %3, %4 FROM {%5} c JOIN {%6} r ON r.RASA = c.RASA "
        "WHERE COALESCE(c.STATUS_T, '') <> 'M' AND COALESCE(c.OZNAKA, '') NOT IN ('U', 'I') "
        "AND c.SH_VLASNIKA IN (SELECT SH_VLASNIKA FROM {%7}) GROUP BY c.SH_VLASNIKA, r.IDRASE"_s
            .arg(Internal::countWhen(u"COALESCE(c.POL, '') <> 'M' AND c.DATUM_T > :d183"_s),
                 Internal::countWhen(male + u"c.DATUM_T <= :d365"_s),
                 Internal::countWhen(male + u"c.DATUM_T <= :d183 AND c.DATUM_T > :d365"_s),
                 Internal::countWhen(male + u"c.DATUM_T > :d183"_s), p.events, p.breeds, p.work);
    return readCounts(session, calves, reportDate, {FemaleCalves, Males12, Males6To12, MaleCalves}, counts);
}

// The first match wins, so the order of the tests decides when a text fits several: "slobodno sa
// ispustima, pasnjacki" gives 0 and not 2. Letter case does not matter. A text that fits none, the
// empty one included, gives 6.
int housingClass(const QString &keeping)
{
    const QString k = keeping.toUpper();
    auto has = [&k](const char *part) { return k.contains(QLatin1StringView(part)); };
    if (has("SLOBOD") && has("SA"))
        return 0;
    if (has("SLOBOD") && has("BEZ"))
        return 1;
    if (has("SLOBOD") && has("PA"))
        return 2;
    if (has("VEZAN") && has("SA"))
        return 3;
    if (has("VEZAN") && has("BEZ"))
        return 4;
    if (has("KOMBINOVAN"))
        return 5;
    return 6;
}

// Bits 0 to 5 stand for the same classes as the numbers of housingClass, but every match is kept:
// "slobodno sa ispustima, pasnjacki" sets bits 0 and 2, so the result is 5. Bit 6 needs its own
// word; a text without any match gives 0.
unsigned housingKeys(const QString &keeping)
{
    const QString k = keeping.toUpper();
    auto has = [&k](const char *part) { return k.contains(QLatin1StringView(part)); };
    const bool loose = has("SLOBOD");
    const bool tied = has("VEZAN");
    const bool keys[] = {loose && has("SA"), loose && has("BEZ"), loose && has("PA"), tied && has("SA"),
                         tied && has("BEZ"), has("KOMBINOVAN"), has("OSTAL")};
    unsigned bits = 0;
    for (int i = 0; i < 7; ++i)
        if (keys[i])
            bits |= 1u << i;
    return bits;
}

QString countText(qint64 count)
{
    // The sign is left off until the digits are grouped, so no comma can follow it: -123456
    // becomes -123,456.
    QString digits = QString::number(count < 0 ? -count : count);
    // Working from the right keeps the remaining positions valid: 1234567 gets a comma at 4, then
    // at 1, and becomes 1,234,567.
    for (int i = int(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(i, u',');
    if (count < 0)
        digits.prepend(u'-');
    // Pads to seven characters, so 1234 gives two spaces and 1,234. A longer text is not cut.
    return digits.rightJustified(7);
}

// Ages are reckoned at run.to; run.from appears only in the period comment. `bytes` is assigned at
// the very end, so a failed statement leaves it unchanged.
data::Result breedersXml(data::Session &session, const BreedersXmlProfile &p, const BreedersXmlRun &run,
                         QByteArray &bytes)
{
    StockCounts counts;
    if (data::Result r = countStock(session, p, run.to, counts); !r)
        return r;
    if (data::Result r = Internal::openTables(session, {p.owners, p.places, p.offices}); !r)
        return r;
    // DISTINCT gives one record per owner even when the work table holds a row per owner and
    // breed. The left joins keep an owner whose details, place or office are not found. The column
    // numbers used below follow this SELECT.
    data::Statement owners(session,
                           u"SELECT q.SH_VLASNIKA, s.NAZIV1, v.BPG, v.HID, v.JMBG, v.MATBROJ, v.PIB, v.IME, v.ADRESA, "
                           "m.NAZIV, m.OPSTINA, v.TELEFON1, v.TELEFON2, v.EMAIL, v.NACINDRZANJA "
                           "FROM (SELECT DISTINCT SH_VLASNIKA FROM {%1}) q "
                           "LEFT JOIN {%2} v ON v.SH_VLASNIKA = q.SH_VLASNIKA "
                           "LEFT JOIN {%3} m ON m.SH_MESTA = v.SH_MESTA "
                           "LEFT JOIN {%4} s ON s.SH_SLUZBE = m.SH_SLUZBE ORDER BY q.SH_VLASNIKA"_s
                               .arg(p.work, p.owners, p.places, p.offices));
    if (data::Result r = owners.exec(); !r)
        return r;
    // From 2 on, entry i names column i of the owners' statement. Entry 0 takes column 1, and
    // entry 1 takes the organisation given with the run.
    static const char *const identity[] = {"roo", "ooo", "bpg", "hid", "jmbg", "maticni_broj", "pib",
                                           "naziv_odgajivaca", "adresa", "mesto", "opstina", "fiksni",
                                           "mobilni", "e_mail"};
    static const char *const prefixes[] = {"", "", "BPG:", "HID:", "JMBG:", "MB:", "PIB:"};
    // Indexed by the same class number as the counts, so the order must stay that of the
    // StockClass values.
    static const char *const classes[] = {"krave", "bikovi", "steone_junice", "junice_24", "junice_12_24",
                                          "junice_6_12", "telad_z", "junad_m_12", "junad_m_6_12", "telad_m"};
    static const char *const housing[] = {"slobodno_sa_ispustima", "slobodno_bez_ispusta", "slobodno_pasnjacki",
                                          "vezano_sa_ispustima", "vezano_bez_ispusta", "kombinovano"};
    // The document streamed in the form the platform's XML writer gives it
    // (a record of 135 elements for thousands of owners is too many for its
    // tree): declaration, root, comment, one record per owner.
    constexpr core::CodePage codePage = core::CodePage::Cp1250;
    // The encoding declared here must agree with `codePage`, in which the finished text is
    // encoded.
    QString out = u"<?xml version=\"1.0\" encoding=\"windows-1250\" ?>\r\n<"_s + p.root + u">\r\n<!-- "_s
                  + periodText(run.from) + u'_' + periodText(run.to) + u" -->\r\n"_s;
    // Writes the text as it is given, so callers pass it already escaped by xmlText or made up of
    // digits.
    auto element = [&out](QLatin1StringView name, const QString &text) {
        if (text.isEmpty()) {
            out += u"  <"_s + name + u"/>\r\n"_s;
            return;
        }
        out += u"  <"_s + name + u">\r\n"_s + text + u"\r\n  </"_s + name + u">\r\n"_s;
    };
    const QString organisation = exchange::xmlText(run.organisation.trimmed(), codePage);
    int ordinal = 0;
    while (owners.next()) {
        // Trimmed as readCounts trims its keys; otherwise the lookup in `counts` would miss the
        // owner.
        const QString owner = owners.value(0).toString().trimmed();
        auto text = [&owners](int column) {
            QString t = owners.value(column).toString();
            while (t.endsWith(u' '))
                t.chop(1);
            return t;
        };
        out += u" <"_s + p.element + u" redni_broj=\""_s
               + exchange::xmlText(QString::number(++ordinal).rightJustified(4), codePage, true) + u"\">\r\n"_s;
        for (int i = 0; i < 14; ++i) {
            QString value = i == 1 ? organisation : exchange::xmlText(text(i < 1 ? 1 : i), codePage);
            // The prefix is put before an empty value too, so the element then holds "BPG:"
            // instead of closing itself. `prefixes` ends at index 6, which the upper limit
            // respects.
            if (i >= 2 && i <= 6)
                value.prepend(QLatin1StringView(prefixes[i]));
            element(QLatin1StringView(identity[i]), value);
        }
        qint64 total = 0;
        const QHash<int, BreedCounts> mine = counts.value(owner);
        // Only the breeds in p.written are printed and enter the total. A breed the owner does not
        // keep still gets its elements, with zeros, so each record has the same set of them.
        for (const XmlBreed &b : p.written) {
            const BreedCounts c = mine.value(b.number, BreedCounts{});
            const QByteArray prefix = b.prefix.toLatin1() + '_';
            for (int k = 0; k < StockClassCount; ++k) {
                const int n = k == Bulls && !p.countBulls ? 0 : c[k];
                // A pregnant heifer is in her age class too: counted once,
                // unless the total is the plain sum.
                if (p.totalOfAll || (k != Bulls && k != Pregnant))
                    total += n;
                const QByteArray name = prefix + classes[k];
                element(QLatin1StringView(name), countText(n));
            }
        }
        // Either the one class that matches first, or every class whose words
        // match ("ostalo" then the total when no other matched).
        unsigned kept = 1u << housingClass(text(14));
        // The mask 0x3f covers the six named classes. The total is not divided among matches: a
        // text that fits two classes writes the whole total under both.
        if (p.housingByWords) {
            kept = housingKeys(text(14));
            if ((kept & 0x3fu) == 0)
                kept |= 1u << 6;
        }
        for (int i = 0; i < 6; ++i)
            element(QLatin1StringView(housing[i]), countText(kept & (1u << i) ? total : 0));
        element("ostalo"_L1, countText(kept & (1u << 6) ? total : 0));
        element("ukupno_goveda"_L1, countText(total));
        out += u" </"_s + p.element + u">\r\n"_s;
    }
    out += u"</"_s + p.root + u">\r\n"_s;
    bytes = core::encodeText(out, codePage);
    return {};
}

// The document is complete in memory before the path is touched, so a failed statement leaves an
// existing file alone.
data::Result saveBreedersXml(data::Session &session, const BreedersXmlProfile &profile, const BreedersXmlRun &run,
                             const QString &path)
{
    QByteArray bytes;
    if (data::Result r = breedersXml(session, profile, run, bytes); !r)
        return r;
    // The result is not tested here; a folder that could not be made shows when the file is
    // opened.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // The tests stop at the first failure. QSaveFile writes to a temporary file that commit puts
    // in place, so after a short write an earlier file at the path is still whole.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return data::Error(data::FileCreationError, file.errorString());
    return {};
}

} // namespace common::breeders
