/*
 * Builds the ancestor block of one animal by walking the positions in order. Filler copies what
 * the animal's own row holds, then looks for the ancestor's register row and fills the gaps from
 * it, computing a figure where the register has none; outside rows serve the nearer positions the
 * register does not know. The row found last sits in the session's buffer of its table, so its
 * values must be taken before the next lookup overwrites or clears it. The first failed read stops
 * the walk and travels out with the block.
 */
#include "ancestorblock.h"

#include "families/flock/certificates/tablecolumns.h"
#include "common/registry/ancestorpositions.h"
#include "platform/core/clippedtext.h"

#include "platform/data/fieldvalue.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"
#include "platform/report/row.h"

using namespace Qt::StringLiterals;

namespace flock {

namespace {

// common/certificates' columns, labels and text fields of the dictionary.
namespace tc = ::flock::tablecolumns;

bool isDate(const data::TableDef &table, int field)
{
    return table.fields[field].type == data::FieldType::Date
           || table.fields[field].meaning == data::FieldMeaning::DayNumber;
}

// A text cut to what `field` of `table` holds (a stored tattoo of 15
// characters is looked up by the 12 of the register's field).
QString cutTo(const data::TableDef &table, const QString &field, const QString &text)
{
    const int f = tc::fieldOf(&table, field);
    const int chars = f < 0 ? 0 : table.fields[f].maxChars;
    return core::clipped(chars > 0 ? text.left(chars) : text);
}

// An invalid QVariant is empty either way, since it reads as an empty string and as 0. With
// `zeroOrLess` a -1 is empty as well; without it -1 is a value.
bool emptyValue(const QVariant &v, bool text, bool zeroOrLess)
{
    if (text)
        return v.toString().trimmed().isEmpty();
    return zeroOrLess ? v.toDouble() <= 0 : v.toDouble() == 0;
}

// Hands a failed read to the caller that asked for it; answers whether it was ok.
bool readOk(const data::Result &r, data::Result *failed)
{
    // Written on failure alone, so the caller's result must start out as ok, and a later success
    // does not erase an earlier failure.
    if (!r && failed)
        *failed = r;
    return r.ok();
}

// Reads the first row of `sql` into the session's buffer of `table`; the
// buffer is cleared when there is none. A statement, a row or a value that
// could not be read is a failure in `failed`, not an ancestor missing.
bool readFirst(data::Session &session, const data::TableDef &table, const QString &sql, const QVariantMap &values,
               data::Result &failed)
{
    data::Statement statement(session, sql);
    statement.bind(values);
    data::Result r = statement.exec();
    if (r && statement.next()) {
        r = statement.readInto(table, session.buffer(table));
        if (r)
            return true;
    } else if (r) {
        // next() answers false both at the end of the rows and on a failed read; readResult()
        // tells the two apart.
        r = statement.readResult();
    }
    if (!r)
        failed = r;
    // Without this the buffer would still hold the ancestor of an earlier position, whose values
    // could then be read for this one.
    session.access(table).clearBuffer();
    return false;
}

// Young per litter over a statement's rows of litter types (column 0): the
// young counted, the litters summed from the types' shares. Rows cut short by
// a failed read give no figure.
double youngPerLitter(data::Statement &statement, const QList<LitterShare> &shares, data::Result *failed)
{
    if (!readOk(statement.exec(), failed))
        return 0;
    qint64 young = 0;
    qint64 thousandths = 0;
    while (statement.next()) {
        // Each row is one young, so a type missing from `shares` raises the young without raising
        // the litters.
        ++young;
        const QString type = core::clipped(statement.value(0).toString());
        for (const LitterShare &s : shares)
            if (s.type == type)
                thousandths += s.thousandths;
    }
    if (!readOk(statement.readResult(), failed))
        return 0;
    // Two rows of a type with share 500 and one of a type with 1000 give 3 * 1000 / 2000 = 1.5.
    // When no share was summed the answer is 0 instead of a division by zero.
    return thousandths == 0 ? 0.0 : double(young) * 1000.0 / double(thousandths);
}

// Serves one animal for the length of one fillAncestorBlock call: session, profile and animal row
// are held by reference or pointer and must outlive it. Once a read has failed it stays failed,
// because m_unread is not reset.
class Filler
{
public:
    Filler(data::Session &session, const AncestorBlockProfile &profile, const void *animal)
        : m_session(session), m_p(profile), m_animal(animal)
    {
    }

    QVariant own(const QString &field) const
    {
        const int f = tc::fieldOf(m_p.animals, field);
        return f < 0 ? QVariant() : data::fieldValue(*m_p.animals, m_animal, f);
    }
    QString ownText(const QString &field) const { return own(field).toString(); }

    QString tattooField(const QString &position) const
    {
        for (const auto &[p, field] : m_p.tattooFields)
            if (p == position)
                return field;
        return position;
    }

    // The ancestor's own row in the ancestors' buffer: by the animal's owner
    // and the tattoo, else by the stored identifier; an empty one finds
    // nothing. A failed read looks no further.
    bool findRegistered(const QString &tattoo, const QString &id)
    {
        // The failed() test between the two tries tells "not there" from "not read": after a
        // failed read the second try could settle on a different row although the first was left
        // unanswered.
        if (m_p.identifierFirst)
            return findById(id) || (!failed() && findByTattoo(tattoo));
        return findByTattoo(tattoo) || (!failed() && findById(id));
    }

    bool failed() const { return m_unread.failed(); }
    const UnreadFigures &unread() const { return m_unread; }

    // Keeps the first read that failed, with what it was to read.
    void note(const data::Result &r, const QString &what)
    {
        if (!r && !failed())
            m_unread = {what, r};
    }
    data::Result &lookups()
    {
        // readFirst writes its result on failure and leaves it alone on success, so an old failure
        // must be wiped before a new lookup.
        m_lookup = data::Result();
        return m_lookup;
    }
    void noteLookup() { note(m_lookup, u"o precima"_s); }

    bool findByTattoo(const QString &tattoo)
    {
        const data::TableDef &t = *m_p.ancestors;
        const QString owner = tc::columnOf(t, m_p.ownerField);
        const QString tattooColumn = tc::columnOf(t, m_p.tattooField);
        // The owner is the animal's own, so an ancestor registered under another owner can be
        // reached by identifier but not here.
        const QString key = ownText(m_p.ownerField).trimmed();
        const QString cut = cutTo(t, m_p.tattooField, tattoo);
        // Owner and tattoo are fixed by the WHERE, so the identifier decides the order: of two
        // rows sharing both, the one with the lowest identifier is taken.
        if (!cut.trimmed().isEmpty()
            && readFirst(m_session, t,
                         u"SELECT * FROM %1 WHERE %2 = :o AND %3 = :t ORDER BY %2, %3, %4"_s.arg(
                             tc::labelOf(t), owner, tattooColumn, tc::columnOf(t, idRegisterField())),
                         {{u"o"_s, key}, {u"t"_s, cut}}, lookups()))
            return true;
        // When a blank tattoo skipped the lookup, m_lookup still holds the previous result; that
        // changes nothing, since a failure in it was already noted.
        noteLookup();
        return false;
    }

    bool findById(const QString &id)
    {
        const data::TableDef &t = *m_p.ancestors;
        if (id.trimmed().isEmpty())
            return false;
        const bool found =
            readFirst(m_session, t,
                      u"SELECT * FROM %1 WHERE %2 = :id"_s.arg(tc::labelOf(t), tc::columnOf(t, idRegisterField())),
                      {{u"id"_s, core::clipped(id)}}, lookups());
        noteLookup();
        return found;
    }

    QString idRegisterField() const
    {
        // The register's identifier column is found through the value whose suffix equals idSuffix
        // ("_ID", say), so the profile must list the identifier among its values.
        for (const AncestorValue &v : m_p.values)
            if (v.ownSuffix == m_p.idSuffix)
                return v.registerField;
        return QString();
    }

    QVariant registered(const QString &field) const
    {
        // Meaningful after a find that answered true. The computations read through their own
        // statements and leave this buffer alone, so fromRegister can go on calling it between
        // them.
        const int f = tc::fieldOf(m_p.ancestors, field);
        return f < 0 ? QVariant() : data::fieldValue(*m_p.ancestors, m_session.buffer(*m_p.ancestors), f);
    }

    // The position's outside row, by its tattoo and its parents' (each cut to
    // the key's width); none when any of the three is empty.
    bool findOutside(const QString &position)
    {
        if (!m_p.outside)
            return false;
        const data::TableDef &t = *m_p.outside;
        const QString tattoo = cutTo(t, m_p.outsideTattoo, ownText(tattooField(position)));
        // The parents' tattoos come straight from the fields named by the longer position, "OO"
        // and "OM" for "O", without the tattooFields mapping that the position's own tattoo goes
        // through.
        const QString sire = cutTo(t, m_p.outsideSire, ownText(position + u'O'));
        const QString dam = cutTo(t, m_p.outsideDam, ownText(position + u'M'));
        if (tattoo.trimmed().isEmpty() || sire.trimmed().isEmpty() || dam.trimmed().isEmpty())
            return false;
        const bool found = readFirst(m_session, t,
                                     u"SELECT * FROM %1 WHERE %2 = :t AND %3 = :o AND %4 = :m"_s.arg(
                                         tc::labelOf(t), tc::columnOf(t, m_p.outsideTattoo),
                                         tc::columnOf(t, m_p.outsideSire), tc::columnOf(t, m_p.outsideDam)),
                                     {{u"t"_s, tattoo}, {u"o"_s, sire}, {u"m"_s, dam}}, lookups());
        noteLookup();
        return found;
    }

    QVariant outside(const QString &field) const
    {
        const int f = tc::fieldOf(m_p.outside, field);
        return f < 0 ? QVariant() : data::fieldValue(*m_p.outside, m_session.buffer(*m_p.outside), f);
    }

    void fill(AncestorBlock &block, int k, const QString &position)
    {
        const QString tattoo = ownText(tattooField(position));
        block.set(u"TETOVIR"_s, k, core::clipped(tattoo));
        // Empty values are set too; the later steps ask block.value() what is still to be filled.
        for (const AncestorValue &v : m_p.values)
            block.set(v.name, k, own(position + v.ownSuffix));
        const QString id = ownText(position + m_p.idSuffix);
        if (findRegistered(tattoo, id)) {
            fromRegister(block, k, position, tattoo);
            return;
        }
        // A failed lookup does not prove the ancestor absent from the register, so the outside
        // table is not asked.
        if (failed())
            return;
        // Positions 1-2 are the parents, 3-6 the grandparents and 7-14 the great-grandparents, so
        // the default limit of 6 stops after the grandparents.
        if (k <= m_p.outsideUpTo && findOutside(position))
            fromOutside(block, k, position);
    }

    void fromRegister(AncestorBlock &block, int k, const QString &position, const QString &tattoo)
    {
        // A blank tattoo gets here when the row was found by identifier; the register's tattoo is
        // then shown.
        if (tattoo.trimmed().isEmpty())
            block.set(u"TETOVIR"_s, k, core::clipped(registered(m_p.tattooField).toString()));
        // The figures are searched under the register row's own tattoo and owner, not the sheet's
        // text, which may be blank or longer than the register's field.
        const QString tattooOf = registered(m_p.tattooField).toString();
        const QString ownerOf = registered(m_p.ownerField).toString();
        for (const AncestorValue &v : m_p.values) {
            // A value the animal table has no field for is skipped altogether, computation
            // included, since that field also gives the type for the empty test.
            const int f = tc::fieldOf(m_p.animals, position + v.ownSuffix);
            if (f < 0)
                continue;
            const bool text = tc::isTextField(*m_p.animals, f);
            if (!emptyValue(block.value(v.name, k), text, false))
                continue;
            QVariant value = registered(v.registerField);
            if (value.isValid() && !emptyValue(value, text, false)) {
                block.set(v.name, k, value);
                continue;
            }
            // An empty register value still replaces the empty own one, and it stays if no
            // computation follows.
            if (value.isValid())
                block.set(v.name, k, value);
            if (k > v.computedUpTo)
                continue;
            const bool female = common::ancestry::isFemale(position);
            const QString idOf = registered(idRegisterField()).toString();
            data::Result r;
            if (v.computed == AncestorComputed::Fertility) {
                // litterDamId decides the route for sires too, so a profile that gives it must
                // give litterSireId as well. A computed 0 is stored like any other figure.
                block.set(v.name, k,
                          m_p.litterDamId.isEmpty() ? litterFertility(m_session, m_p, tattooOf, ownerOf, female, &r)
                                                    : litterFertilityById(m_session, m_p, idOf, female, &r));
                note(r, u"o plodnosti predaka"_s);
            } else if (v.computed == AncestorComputed::ProductionAverage) {
                block.set(v.name, k,
                          m_p.productionId.isEmpty() ? productionAverage(m_session, m_p, tattooOf, ownerOf, &r)
                                                     : productionAverageById(m_session, m_p, idOf, &r));
                note(r, u"o proizvodnji predaka"_s);
            } else if (v.computed == AncestorComputed::ProductionShare) {
                block.set(v.name, k, productionShareById(m_session, m_p, idOf, v.shareField, &r));
                note(r, u"o proizvodnji predaka"_s);
            }
            if (failed())
                return;
        }
    }

    void fromOutside(AncestorBlock &block, int k, const QString &position)
    {
        for (const AncestorValue &v : m_p.values) {
            const int f = tc::fieldOf(m_p.animals, position + v.ownSuffix);
            if (f < 0 || v.outsideField.isEmpty())
                continue;
            // Unlike in the register's step, a date at or below 0 counts as empty here, and
            // nothing is computed for an outside ancestor.
            if (emptyValue(block.value(v.name, k), tc::isTextField(*m_p.animals, f), isDate(*m_p.animals, f)))
                block.set(v.name, k, outside(v.outsideField));
        }
    }

private:
    data::Session &m_session;
    const AncestorBlockProfile &m_p;
    const void *m_animal;
    data::Result m_lookup;
    UnreadFigures m_unread;
};

} // namespace

QStringList ancestorBlockPositions()
{
    // One to three letters of O and M make 2 + 4 + 8 = 14 positions; index plus one is the
    // position number in the block's keys.
    return common::ancestry::positions(1, 3);
}

void AncestorBlock::putInto(report::Row &row) const
{
    // The keys already carry the position: "ID" at position 1 is stored as "ID1" and leaves as
    // "POR_ID1". The hash gives them in no fixed order.
    for (auto it = m_values.begin(); it != m_values.end(); ++it)
        row.set(u"POR_"_s + it.key(), it.value());
}

AncestorBlock fillAncestorBlock(data::Session &session, const AncestorBlockProfile &profile, const void *animal)
{
    AncestorBlock block;
    Filler filler(session, profile, animal);
    const QStringList positions = ancestorBlockPositions();
    // A failure ends the walk after the position it happened in, so the later positions stay
    // unset.
    for (int k = 1; k <= positions.size() && !filler.failed(); ++k)
        filler.fill(block, k, positions[k - 1]);
    block.setUnread(filler.unread());
    return block;
}

double litterFertility(data::Session &session, const AncestorBlockProfile &profile, const QString &tattoo,
                       const QString &owner, bool female, data::Result *failed)
{
    // A blank tattoo could otherwise gather the owner's litters whose parent has no tattoo
    // recorded.
    if (!profile.litters || tattoo.trimmed().isEmpty())
        return 0;
    const data::TableDef &t = *profile.litters;
    data::Statement statement(session, u"SELECT %1 FROM %2 WHERE %3 = :o AND %4 = :t"_s.arg(
                                           tc::columnOf(t, profile.litterType), tc::labelOf(t), tc::columnOf(t, profile.litterOwner),
                                           tc::columnOf(t, female ? profile.litterDamTattoo : profile.litterSireTattoo)));
    statement.bind(u"o"_s, owner.trimmed());
    statement.bind(u"t"_s, core::clipped(tattoo));
    return youngPerLitter(statement, profile.shares, failed);
}

double productionAverage(data::Session &session, const AncestorBlockProfile &profile, const QString &tattoo,
                         const QString &owner, data::Result *failed)
{
    if (!profile.production || tattoo.trimmed().isEmpty())
        return 0;
    const data::TableDef &t = *profile.production;
    data::Statement statement(session, u"SELECT %1 FROM %2 WHERE %3 = :o AND %4 = :t"_s.arg(
                                           tc::columnOf(t, profile.productionValue), tc::labelOf(t),
                                           tc::columnOf(t, profile.productionOwner), tc::columnOf(t, profile.productionTattoo)));
    statement.bind(u"o"_s, owner.trimmed());
    statement.bind(u"t"_s, core::clipped(tattoo));
    if (!readOk(statement.exec(), failed))
        return 0;
    double sum = 0;
    int rows = 0;
    while (statement.next()) {
        // Rows with value 0 count as well: 200, 0 and 250 average to 450 / 3 = 150.
        sum += statement.value(0).toDouble();
        ++rows;
    }
    // The loop also ends on a failed read, and an average over the rows read so far would look
    // like a true figure.
    if (!readOk(statement.readResult(), failed))
        return 0;
    return rows == 0 ? 0.0 : sum / rows;
}

namespace {

// Sums of `columns` over the rows of `table` whose `key` is `id` (an empty
// identifier has none); the row count last. All 0 when the rows could not be
// read to their end.
QList<double> sumsById(data::Session &session, const data::TableDef &table, const QString &key, const QString &id,
                       const QStringList &columns, data::Result *failed)
{
    // For two columns the list is sum, sum, row count; callers index it by that layout, so the
    // order of `columns` matters.
    QList<double> sums(columns.size() + 1, 0.0);
    if (id.trimmed().isEmpty())
        return sums;
    QStringList selected;
    for (const QString &c : columns)
        selected << tc::columnOf(table, c);
    data::Statement statement(session, u"SELECT %1 FROM %2 WHERE %3 = :id"_s.arg(
                                           selected.join(u", "_s), tc::labelOf(table), tc::columnOf(table, key)));
    statement.bind(u"id"_s, core::clipped(id));
    if (!readOk(statement.exec(), failed))
        return sums;
    while (statement.next()) {
        for (int i = 0; i < columns.size(); ++i)
            sums[i] += statement.value(i).toDouble();
        sums.last() += 1;
    }
    if (!readOk(statement.readResult(), failed))
        sums.fill(0.0);
    return sums;
}

} // namespace

double litterFertilityById(data::Session &session, const AncestorBlockProfile &profile, const QString &id, bool female,
                           data::Result *failed)
{
    const QString key = female ? profile.litterDamId : profile.litterSireId;
    if (!profile.litters || key.isEmpty() || id.trimmed().isEmpty())
        return 0;
    const data::TableDef &t = *profile.litters;
    data::Statement statement(session, u"SELECT %1 FROM %2 WHERE %3 = :id"_s.arg(
                                           tc::columnOf(t, profile.litterType), tc::labelOf(t), tc::columnOf(t, key)));
    statement.bind(u"id"_s, core::clipped(id));
    return youngPerLitter(statement, profile.shares, failed);
}

double productionAverageById(data::Session &session, const AncestorBlockProfile &profile, const QString &id,
                             data::Result *failed)
{
    if (!profile.production || profile.productionId.isEmpty())
        return 0;
    const QList<double> s =
        sumsById(session, *profile.production, profile.productionId, id, {profile.productionValue}, failed);
    // One column was asked for, so s[1] is the row count; an empty identifier or a failed read
    // leaves it 0.
    return s[1] == 0 ? 0.0 : s[0] / s[1];
}

double productionShareById(data::Session &session, const AncestorBlockProfile &profile, const QString &id,
                           const QString &field, data::Result *failed)
{
    if (!profile.production || profile.productionId.isEmpty() || field.isEmpty())
        return 0;
    const QList<double> s =
        sumsById(session, *profile.production, profile.productionId, id, {field, profile.productionValue}, failed);
    // Two columns were asked for, so s[1] is the summed production value and not the row count: 12
    // over 300 gives 4.0 per cent. Dividing the sums lets rows with more production weigh more.
    return s[1] == 0 ? 0.0 : s[0] / s[1] * 100.0;
}

} // namespace flock
