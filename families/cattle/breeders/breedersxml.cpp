// The breeders list as XML: the stock counted by two grouped statements over
// every owner of the list (animals, calves), the owners read with their place
// and office in one more, the document built in memory. The age limits
// compare strictly, so an animal on a boundary day is in no age class.

#include "families/cattle/breeders/breedersxml.h"
#include "common/breeders/statements_p.h"

#include "common/roles/rolemap.h"
#include "platform/core/daynumber.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"
#include "platform/core/atomicfile.h"
#include "platform/core/codepage.h"
#include "platform/exchange/xmldocument.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace cattle::breeders {
using namespace ::common::breeders;

namespace {

// Runs a grouped count (owner, breed number, the classes' sums) into `counts`.
data::Result readCounts(data::Session &session, const BreedersXmlProfile &p, const QString &sql, const QVariantMap &values,
                        qint32 reportDate, const QList<StockClass> &classes, StockCounts &counts)
{
    // Each limit becomes the birth day of an animal exactly that old at the report date, so a
    // later day means a younger one: reporting on day 80000 with a limit of 183 binds 79817.
    data::Statement st(session, sql);
    for (int i = 0; i < 3; ++i)
        st.bind(u"age%1"_s.arg(i), reportDate - p.ageDays[size_t(i)]);
    for (auto it = values.begin(); it != values.end(); ++it)
        st.bind(it.key(), it.value());
    if (data::Result r = st.exec(); !r)
        return r;
    while (st.next()) {
        // The code is trimmed because breedersXml looks owners up by trimmed code. The first
        // access makes a zeroed entry, and adding lets both statements fill it.
        BreedCounts &c = counts[st.value(0).toString().trimmed()][st.value(1).toInt()];
        for (int i = 0; i < classes.size(); ++i)
            c[classes[i]] += st.value(2 + i).toInt();
    }
    // The loop also ends when a read fails, so this result tells a full count from one cut short.
    return st.readResult();
}

QString periodText(qint32 day)
{
    const QDate d = core::dateOf(day);
    return d.isValid() ? d.toString(u"dd-MM-yyyy"_s) : u"00-00-0000"_s;
}

} // namespace

// Optional parts are checked only when the profile names them. The owners' contact columns are not
// asked for, since breedersXml reads an empty one as empty text.
QStringList missingRoles(const BreedersXmlProfile &p)
{
    common::RoleCheck check;
#define HB_ROLE(member) HERDBOOK_ROLE(p, member)
    check.need({HB_ROLE(work), HB_ROLE(workOwner), HB_ROLE(animals.table), HB_ROLE(animals.identifier), HB_ROLE(animals.owner),
             HB_ROLE(animals.breed), HB_ROLE(animals.birthDay), HB_ROLE(breeds.table), HB_ROLE(breeds.code),
             HB_ROLE(breeds.number), HB_ROLE(owners.table), HB_ROLE(owners.code), HB_ROLE(owners.place),
             HB_ROLE(places.table), HB_ROLE(places.code), HB_ROLE(places.office), HB_ROLE(offices.table),
             HB_ROLE(offices.code), HB_ROLE(root), HB_ROLE(element), HB_ROLE(totalElement)});
    if (!p.animals.status.isEmpty())
        check.need({HB_ROLE(culledStatus)});
    if (p.countBulls || !p.births.table.isEmpty())
        check.need({HB_ROLE(maleSex)});
    if (p.countBulls)
        check.need({HB_ROLE(animals.sex)});
    if (!p.births.table.isEmpty())
        check.need({HB_ROLE(births.owner), HB_ROLE(births.breed), HB_ROLE(births.sex), HB_ROLE(births.day)});
    if (!p.services.table.isEmpty())
        check.need({HB_ROLE(services.animal), HB_ROLE(services.finding), HB_ROLE(services.day), HB_ROLE(pregnantFinding)});
    // The males' name is needed even when countBulls is false, as its element is then written with
    // 0.
    if (std::any_of(p.classElements.begin(), p.classElements.end(), [](const QString &name) { return name.isEmpty(); }))
        check.missing << u"classElements"_s;
#undef HB_ROLE
    return check.missing;
}

// Runs one statement over the animals and, when the profile has births, one over those. An error
// in the second leaves the first one's counts in `counts`, so use them only after success.
data::Result countStock(data::Session &session, const BreedersXmlProfile &p, qint32 reportDate, StockCounts &counts)
{
    counts.clear();
    if (const QStringList missing = missingRoles(p); !missing.isEmpty())
        return data::Error(data::BackEndError, u"The breeders file's profile leaves empty: %1."_s.arg(missing.join(u", "_s)));
    QStringList tables{p.work, p.animals.table, p.breeds.table};
    for (const QString &t : {p.services.table, p.births.table})
        if (!t.isEmpty())
            tables << t;
    if (data::Result r = common::breeders::Internal::openTables(session, tables); !r)
        return r;
    const BreedersXmlProfile::Animals &a = p.animals;
    const QString born = u"g."_s + a.birthDay;
    // With no young column the young classes are switched off by 1 = 0 and every animal kept is an
    // adult. With one, the adult condition looks at the flag alone, so a male whose flag is 0 or
    // null is among the adults too.
    const QString heifer = a.young.isEmpty() ? u"1 = 0 AND "_s : u"g.%1 = 1 AND "_s.arg(a.young);
    const QString adult = a.young.isEmpty() ? u"1 = 1"_s : u"COALESCE(g.%1, 0) = 0"_s.arg(a.young);
    // EXISTS counts an animal once however many matching services she has; a service whose day is
    // null or 0 does not make her pregnant.
    const QString pregnant = p.services.table.isEmpty()
                                 ? u"1 = 0"_s
                                 : u"EXISTS (SELECT 1 FROM {%1} o WHERE o.%2 = g.%3 AND o.%4 = :finding "
                                   "AND COALESCE(o.%5, 0) <> 0)"_s
                                       .arg(p.services.table, p.services.animal, a.identifier, p.services.finding,
                                            p.services.day);
    QVariantMap values{{u"finding"_s, p.pregnantFinding}, {u"male"_s, p.maleSex}, {u"culled"_s, p.culledStatus}};
    // The first arg call fills %1 to %9, the second %10 to %15, so a new marker shifts the
    // arguments of both. IN, unlike a join, keeps an owner listed twice from doubling the counts,
    // while the inner join drops animals whose breed code is not among the breeds. With limits of
    // 183, 365 and 730 days, a young female aged 183 is in Young6To12, one aged 365 or 730 in no
    // age class.
    const QString animals =
        u"SELECT g.%10, r.%11, %1, %2, %3, %4, %5, %9 FROM {%6} g JOIN {%7} r ON r.%12 = g.%13 "
        "WHERE %14 AND g.%10 IN (SELECT %15 FROM {%8}) "
        "GROUP BY g.%10, r.%11"_s
            .arg(common::breeders::Internal::countWhen(adult), common::breeders::Internal::countWhen(heifer + pregnant),
                 common::breeders::Internal::countWhen(heifer + born + u" < :age2"_s),
                 common::breeders::Internal::countWhen(heifer + born + u" < :age1 AND "_s + born + u" > :age2"_s),
                 common::breeders::Internal::countWhen(heifer + born + u" <= :age0 AND "_s + born + u" > :age1"_s), a.table, p.breeds.table, p.work,
                 p.countBulls ? common::breeders::Internal::countWhen(u"COALESCE(g.%1, '') = :male"_s.arg(a.sex)) : u"0"_s)
            .arg(a.owner, p.breeds.number, p.breeds.code, a.breed,
                 a.status.isEmpty() ? u"1 = 1"_s : u"COALESCE(g.%1, '') <> :culled"_s.arg(a.status), p.workOwner);
    // The classes must stand in the order of the statement's sums, because readCounts matches them
    // by position from column 2 on.
    if (data::Result r = readCounts(session, p, animals, values, reportDate,
                                    {Adult, Pregnant, Young24, Young12To24, Young6To12, Bulls}, counts);
        !r)
        return r;
    const BreedersXmlProfile::Births &b = p.births;
    if (b.table.isEmpty())
        return {};
    const QString day = u"c."_s + b.day;
    const QString male = u"COALESCE(c.%1, '') = :male AND "_s.arg(b.sex);
    QString kept = u"1 = 1"_s;
    QVariantMap calfValues{{u"male"_s, p.maleSex}};
    if (!b.status.isEmpty() && !p.lostStatus.isEmpty()) {
        kept += u" AND COALESCE(c.%1, '') <> :lost"_s.arg(b.status);
        calfValues.insert(u"lost"_s, p.lostStatus);
    }
    if (!b.mark.isEmpty() && !p.leftOutMarks.isEmpty()) {
        QStringList marks;
        // Each mark gets its own parameter, so two give NOT IN (:mark0, :mark1). Without the
        // COALESCE a null mark would make the condition null and drop the row.
        for (int i = 0; i < p.leftOutMarks.size(); ++i) {
            marks << u":mark%1"_s.arg(i);
            calfValues.insert(u"mark%1"_s.arg(i), p.leftOutMarks[i]);
        }
        kept += u" AND COALESCE(c.%1, '') NOT IN (%2)"_s.arg(b.mark, marks.join(u", "_s));
    }
    // A birth with no sex recorded counts as female, and females count here only below the first
    // limit. With limits of 183 and 365 days, a male of exactly either age is in no class.
    const QString calves =
        u"SELECT c.%8, r.%9, %1, %2, %3, %4 FROM {%5} c JOIN {%6} r ON r.%10 = c.%11 "
        "WHERE %12 AND c.%8 IN (SELECT %13 FROM {%7}) GROUP BY c.%8, r.%9"_s
            .arg(common::breeders::Internal::countWhen(u"COALESCE(c.%1, '') <> :male AND "_s.arg(b.sex) + day + u" > :age0"_s),
                 common::breeders::Internal::countWhen(male + day + u" < :age1"_s),
                 common::breeders::Internal::countWhen(male + day + u" < :age0 AND "_s + day + u" > :age1"_s),
                 common::breeders::Internal::countWhen(male + day + u" > :age0"_s), b.table, p.breeds.table, p.work, b.owner, p.breeds.number)
            .arg(p.breeds.code, b.breed, kept, p.workOwner);
    return readCounts(session, p, calves, calfValues, reportDate, {FemaleCalves, Males12, Males6To12, MaleCalves}, counts);
}

// The words may stand anywhere in the text, and the order of the tests decides when several fit:
// "Slobodno bez ispusta, kombinovano" gives 1, not 5. An empty text gives 6.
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

unsigned housingKeys(const QString &keeping)
{
    const QString k = keeping.toUpper();
    auto has = [&k](const char *part) { return k.contains(QLatin1StringView(part)); };
    const bool loose = has("SLOBOD");
    const bool tied = has("VEZAN");
    // A key's position is its bit number, so the order must follow the housing elements in
    // breedersXml, with bit 6 for "ostalo". "Slobodno bez ispusta, kombinovano" sets bits 1 and 5,
    // which makes 34.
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
    // The sign stays off while the commas go in, or -123456 would become -,123,456.
    QString digits = QString::number(count < 0 ? -count : count);
    for (int i = int(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(i, u',');
    if (count < 0)
        digits.prepend(u'-');
    // Longer texts are not cut: 1234567 gives the nine characters 1,234,567.
    return digits.rightJustified(7);
}

// countStock comes first and opens the work table that the owners' statement reads as well.
// `bytes` is assigned only after the last owner was read, so an error leaves it as it was.
data::Result breedersXml(data::Session &session, const BreedersXmlProfile &p, const BreedersXmlRun &run,
                         QByteArray &bytes)
{
    StockCounts counts;
    if (data::Result r = countStock(session, p, run.to, counts); !r)
        return r;
    if (data::Result r = common::breeders::Internal::openTables(session, {p.owners.table, p.places.table, p.offices.table}); !r)
        return r;
    // The owner's identity in the order of the file's elements; a column the
    // program keeps none of reads empty.
    const BreedersXmlProfile::Owners &o = p.owners;
    // The owner code is column 0, so the office name is column 1, the five numbers 2 to 6 and the
    // way of keeping 14. The loops below read by these positions.
    QStringList identityColumns{u"s."_s + p.offices.name};
    for (const QString &column : {o.farmNumber, o.holding, o.personalNumber, o.registrationNumber, o.taxNumber, o.name, o.address})
        identityColumns << u"v."_s + column;
    identityColumns << u"m."_s + p.places.name << u"m."_s + p.places.municipality;
    for (const QString &column : {o.phone, o.mobile, o.email, o.keeping})
        identityColumns << u"v."_s + column;
    // An alias with no column name after it becomes '', which keeps the later columns in their
    // places.
    for (QString &column : identityColumns)
        if (column.endsWith(u'.'))
            column = u"''"_s;
    // DISTINCT gives an owner listed twice one record, and the left joins keep an owner whose own,
    // place or office row is missing.
    data::Statement owners(session,
                           u"SELECT q.%5, %6 FROM (SELECT DISTINCT %5 FROM {%1}) q "
                           "LEFT JOIN {%2} v ON v.%7 = q.%5 "
                           "LEFT JOIN {%3} m ON m.%8 = v.%9 "
                           "LEFT JOIN {%4} s ON s.%10 = m.%11 ORDER BY q.%5"_s
                               .arg(p.work, o.table, p.places.table, p.offices.table, p.workOwner,
                                    identityColumns.join(u", "_s), o.code, p.places.code, o.place)
                               .arg(p.offices.code, p.places.office));
    if (data::Result r = owners.exec(); !r)
        return r;
    static const char *const identity[] = {"roo", "ooo", "bpg", "hid", "jmbg", "maticni_broj", "pib",
                                           "naziv_odgajivaca", "adresa", "mesto", "opstina", "fiksni",
                                           "mobilni", "e_mail"};
    static const char *const prefixes[] = {"", "", "BPG:", "HID:", "JMBG:", "MB:", "PIB:"};
    static const char *const housing[] = {"slobodno_sa_ispustima", "slobodno_bez_ispusta", "slobodno_pasnjacki",
                                          "vezano_sa_ispustima", "vezano_bez_ispusta", "kombinovano"};
    // The document streamed in the form the platform's XML writer gives it
    // (a record of 135 elements for thousands of owners is too many for its
    // tree): declaration, root, comment, one record per owner.
    constexpr core::CodePage codePage = core::CodePage::Cp1250;
    QString out = u"<?xml version=\"1.0\" encoding=\"windows-1250\" ?>\r\n<"_s + p.root + u">\r\n<!-- "_s
                  + periodText(run.from) + u'_' + periodText(run.to) + u" -->\r\n"_s;
    // The text goes in as it stands, so callers must pass it escaped; the counts need no escaping.
    auto element = [&out](const QString &name, const QString &text) {
        if (text.isEmpty()) {
            out += u"  <"_s + name + u"/>\r\n"_s;
            return;
        }
        out += u"  <"_s + name + u">\r\n"_s + text + u"\r\n  </"_s + name + u">\r\n"_s;
    };
    const QString organisation = exchange::xmlText(run.organisation.trimmed(), codePage);
    int ordinal = 0;
    while (owners.next()) {
        const QString owner = owners.value(0).toString().trimmed();
        auto text = [&owners](int column) {
            QString t = owners.value(column).toString();
            while (t.endsWith(u' '))
                t.chop(1);
            return t;
        };
        out += u" <"_s + p.element + u" redni_broj=\""_s
               + exchange::xmlText(QString::number(++ordinal).rightJustified(4), codePage, true) + u"\">\r\n"_s;
        // Element i takes column i, except that "roo" takes the office name from column 1 and
        // "ooo" the organisation. Elements 2 to 6 are never empty, as the prefix is added even to
        // an empty value: "bpg" then holds "BPG:".
        for (int i = 0; i < 14; ++i) {
            QString value = i == 1 ? organisation : exchange::xmlText(text(i < 1 ? 1 : i), codePage);
            if (i >= 2 && i <= 6)
                value.prepend(QLatin1StringView(prefixes[i]));
            element(QLatin1StringView(identity[i]), value);
        }
        // Only the breeds in `written` enter the total, and an owner without counts still gets
        // every element. With 10 adults and 3 in Young24, 2 of them pregnant, the total is 13, or
        // 15 with totalOfAll. The males are otherwise left out because the adult condition has
        // already counted those without the young flag.
        qint64 total = 0;
        const QHash<int, BreedCounts> mine = counts.value(owner);
        for (const XmlBreed &b : p.written) {
            const BreedCounts c = mine.value(b.number, BreedCounts{});
            const QString prefix = b.prefix + u'_';
            for (int k = 0; k < StockClassCount; ++k) {
                const int n = k == Bulls && !p.countBulls ? 0 : c[k];
                // A pregnant heifer is in her age class too: counted once,
                // unless the total is the plain sum.
                if (p.totalOfAll || (k != Bulls && k != Pregnant))
                    total += n;
                element(prefix + p.classElements[size_t(k)], countText(n));
            }
        }
        // Either the one class that matches first, or every class whose words
        // match ("ostalo" then the total when no other matched).
        unsigned kept = 1u << housingClass(text(14));
        if (p.housingByWords) {
            // The mask 0x3f covers the six named ways. "Kombinovano, ostalo" keeps bits 5 and 6,
            // so the whole total is written under both.
            kept = housingKeys(text(14));
            if ((kept & 0x3fu) == 0)
                kept |= 1u << 6;
        }
        for (int i = 0; i < 6; ++i)
            element(QLatin1StringView(housing[i]), countText(kept & (1u << i) ? total : 0));
        element("ostalo"_L1, countText(kept & (1u << 6) ? total : 0));
        element(p.totalElement, countText(total));
        out += u" </"_s + p.element + u">\r\n"_s;
    }
    if (data::Result r = owners.readResult(); !r)
        return r;
    out += u"</"_s + p.root + u">\r\n"_s;
    bytes = core::encodeText(out, codePage);
    return {};
}

data::Result saveBreedersXml(data::Session &session, const BreedersXmlProfile &profile, const BreedersXmlRun &run,
                             const QString &path)
{
    // The document is complete before the folder or the file is touched, so a failed count or read
    // changes nothing on disk.
    QByteArray bytes;
    if (data::Result r = breedersXml(session, profile, run, bytes); !r)
        return r;
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (QString message; !core::writeWholeFile(path, bytes, &message))
        return data::Error(data::FileCreationError, message);
    return {};
}

} // namespace cattle::breeders
