/*
 * Copies the animals of one sale order, with their births, production and a ram's pairings, into
 * the transfer tables under a single code, and writes a matching request head and items.
 * handOverFlockOrder runs a HandOver, which looks up and opens the tables, then in one transaction
 * picks the code, deletes what an earlier run left, copies item by item and stamps the order with
 * the code. Rows travel as Row objects matched by field name; births are copied by a statement
 * inside the database instead. cullHandedOver is a separate step that marks the order's animals
 * with their sale day and a cause.
 */
#include "flockhandover.h"

#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/dialect.h"
#include "platform/data/exec.h"
#include "platform/data/repeatedstatement.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

#include <QtCore/QHash>
#include <QtCore/QRandomGenerator>

#include <algorithm>
#include <typeinfo>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace flock::extracts {

namespace {

// The six nearest ancestors: their position, the field of the animal naming
// the ancestor's tattoo, whether the position keeps the tattoo in its block
// too, and the milk details a female position takes.
struct Ancestor
{
    // Doubles as the prefix of field names: "OM" with "_HB" gives "OM_HB" in the transfer row, and
    // with "_ID" the animal's field holding that ancestor's identifier.
    const char *position;
    const char *tattoo;
    bool tattooInBlock;
    // The first name is a whole field of the transfer row, unlike the suffixes of blockFields();
    // the second is the field of the ancestor's own row.
    QList<QPair<const char *, const char *>> milk;
};

const QList<Ancestor> &ancestors()
{
    static const QList<Ancestor> list = {
        {"O", "TETOVIR_O", true, {}},
        {"M", "TETOVIR_M", true, {{"M_MLECNOST", "MLECNOST"}, {"M_PROTEINI", "PROTEINI"}, {"M_MMAST", "MMAST"}}},
        {"OO", "OO", false, {}},
        {"OM", "OM", false, {{"OM_MLECNOST", "MLECNOST"}}},
        {"MO", "MO", false, {}},
        {"MM", "MM", false, {{"MM_MLECNOST", "MLECNOST"}}},
    };
    return list;
}

// A block's fields filled from the ancestor's own (suffix, the ancestor's field).
const QList<QPair<const char *, const char *>> &blockFields()
{
    // With position "O" the pair "_PEDBR", "BROJPEDIGREA" fills O_PEDBR from the BROJPEDIGREA of
    // the ancestor found for "O".
    static const QList<QPair<const char *, const char *>> list = {
        {"_ID", "ACS"},          {"_HB", "HB"},       {"_DATUM", "DATUM"}, {"_PEDBR", "BROJPEDIGREA"},
        {"_KLASA", "KLASA"},     {"_MASA", "MASA"},   {"_PLODNOST", "PLODN"}, {"_VUNA", "VUNA"},
    };
    return list;
}

// The index of a table's field by name, found once a thread and then remembered
// (the rows of a hand-over ask it for every field of every row).
int fieldOf(const data::TableDef &table, const char *name)
{
    // Keyed by the definition's address, so a TableDef must stay in place for as long as the
    // thread uses it. Being thread_local, the cache needs no lock.
    thread_local QHash<const data::TableDef *, QHash<QByteArray, int>> known;
    QHash<QByteArray, int> &fields = known[&table];
    // The lookup key borrows the caller's bytes without copying them. The insert below makes a
    // copy of its own, because a name may come from a temporary such as position + suffix, which
    // is gone after the call.
    const QByteArray key = QByteArray::fromRawData(name, qsizetype(qstrlen(name)));
    if (auto it = fields.constFind(key); it != fields.cend())
        return *it;
    // An unknown name is remembered too, as a negative index, which the readers and writers of Row
    // test for.
    const int i = table.fieldIndex(name);
    fields.insert(QByteArray(name), i);
    return i;
}

// For each field of `to`, the field of `from` of the same name (-1 for none).
const QList<int> &sameNames(const data::TableDef &to, const data::TableDef &from)
{
    // The direction matters: the key is (to, from), and the map is indexed by the fields of `to`.
    thread_local QHash<QPair<const data::TableDef *, const data::TableDef *>, QList<int>> known;
    auto it = known.find({&to, &from});
    if (it == known.end()) {
        QList<int> map;
        map.reserve(to.fieldCount);
        for (int i = 0; i < to.fieldCount; ++i)
            map << from.fieldIndex(to.fields[i].name);
        it = known.insert({&to, &from}, map);
    }
    // The reference points into the hash, and a later call with a new pair may move the entries.
    // Use it up before asking for another pair, as copyFrom does.
    return *it;
}

// One row of a table in its declaration order, its fields read and written by name.
class Row
{
public:
    Row(const data::TableDef &table, QVariantList values = {}) : m_table(&table), m_values(std::move(values))
    {
        // A Row made without values, or with too few, is padded with null values, so that any
        // valid field index can be written straight away.
        if (m_values.size() < table.fieldCount)
            m_values.resize(table.fieldCount);
    }
    int index(const char *name) const { return fieldOf(*m_table, name); }
    QVariant get(const char *name) const
    {
        const int i = index(name);
        return i >= 0 ? m_values.value(i) : QVariant();
    }
    QString text(const char *name) const { return get(name).toString().trimmed(); }
    void set(const char *name, const QVariant &value)
    {
        // A name the table doesn't have is passed over silently, and get() gives a null value for
        // one. This lets the same field names be tried on tables that differ, but a misspelt name
        // shows up nowhere.
        if (const int i = index(name); i >= 0)
            m_values[i] = value;
    }
    bool blank(const char *name) const
    {
        const int i = index(name);
        const QVariant v = i >= 0 ? m_values.value(i) : QVariant();
        if (v.isNull())
            return true;
        const data::FieldType t = m_table->fields[i].type;
        if (t == data::FieldType::CString || t == data::FieldType::String || t == data::FieldType::PString)
            return v.toString().trimmed().isEmpty();
        // A number counts as blank when it is zero, so an ancestor's value may replace a stored 0
        // in writeAnimal.
        return v.toDouble() == 0;
    }
    // The fields `from` holds by the same names.
    void copyFrom(const Row &from)
    {
        // Fields without a namesake in `from` keep what they had. A namesake overwrites even when
        // its value is null, so values set by hand must be set after the copy.
        const QList<int> &map = sameNames(*m_table, *from.m_table);
        for (int i = 0; i < m_table->fieldCount; ++i)
            if (const int f = map[i]; f >= 0)
                m_values[i] = from.m_values.value(f);
    }
    const QVariantList &values() const { return m_values; }

private:
    const data::TableDef *m_table;
    QVariantList m_values;
};

class HandOver
{
public:
    // Tables, request and random source are held by reference and must outlive the object. It
    // serves one run: the code, the counts and the births' running number are not reset for a
    // second one.
    HandOver(data::Session &s, const FlockHandOverTables &t, const FlockHandOverRequest &r, const FlockCodeRandom &random)
        : s(s), t(t), r(r), random(random)
    {
    }

    FlockHandOverOutcome run()
    {
        // The slots count the rows written for animals, births, production, plan ewes and plan
        // periods, in that order; writePairings relies on the last two being 3 and 4.
        out.rows = {0, 0, 0, 0, 0};
        if (out.result = resolve(); !out.result)
            return out;
        // An organisation not linked with the central registry has no number
        // there: a code under "000" would name no one.
        if (r.organisation <= 0) {
            out.result = data::Error(data::BackEndError,
                                     u"Organizacija %1 nije povezana sa centralnim registrom: grla se ne mogu predati."_s
                                         .arg(r.registrationNumber));
            return out;
        }
        // The code has three places for the organisation. Padding to three digits would let 1000
        // through as four, making the code 16 characters long and breaking the test of length and
        // position in chooseCode.
        if (r.organisation > 999) {
            out.result = data::Error(data::BackEndError,
                                     u"Organizacija %1 ne može da preda grla: kod prenosa nosi broj organizacije do 999."_s
                                         .arg(r.organisation));
            return out;
        }
        // Every table stays open for the run, so that its reads and inserts are prepared once.
        QList<data::TableAccess *> opened;
        // These are the pointers that resolve() has filled, so it must have succeeded first. The
        // loop stops at the first table that fails to open, and `opened` then lists just those to
        // be closed again.
        for (const data::TableDef *def : {animals, births, production, planEwes, planPeriods, breeds, owners, places,
                                          orders, items, xxAnimals, xxBirths, xxProduction, xxPlanEwes, xxPlanPeriods,
                                          requestHead, requestItems}) {
            data::TableAccess &a = s.access(*def);
            if (out.result = a.open(); !out.result)
                break;
            opened << &a;
        }
        // The reads, deletes and inserts of work() belong to one transaction, so a failure halfway
        // doesn't leave the old transfer rows deleted and the new ones incomplete.
        if (out.result)
            out.result = data::Transaction::run(s, [this] { return work(); });
        for (data::TableAccess *a : std::as_const(opened))
            a->close();
        // The counters were raised while the rows were being written, so after a failure they
        // would report rows that didn't stay. The code and the number of items are left as they
        // are; the result tells whether the hand-over took place.
        if (!out.result) {
            out.animals = 0;
            out.rows = {0, 0, 0, 0, 0};
        }
        return out;
    }

private:
    data::Result resolve()
    {
        const QList<QPair<QString, const data::TableDef **>> named = {
            {t.animals, &animals},         {t.births, &births},
            {t.production, &production},   {t.planEwes, &planEwes},
            {t.planPeriods, &planPeriods}, {t.breeds, &breeds},
            {t.owners, &owners},           {t.places, &places},
            {t.orders, &orders},           {t.items, &items},
            {t.transferAnimals, &xxAnimals}, {t.transferBirths, &xxBirths},
            {t.transferProduction, &xxProduction}, {t.transferPlanEwes, &xxPlanEwes},
            {t.transferPlanPeriods, &xxPlanPeriods}, {t.requestHead, &requestHead},
            {t.requestItems, &requestItems}};
        // The lookup is finished for the whole list before the first table is opened, so a name
        // missing from the dictionary ends the run before any table is touched.
        for (const auto &[label, def] : named) {
            *def = s.dictionary().table(label.toLatin1().constData());
            if (!*def)
                return data::Error(data::BackEndError, u"Predaja ne nalazi tabelu %1 u rečniku programa: javite se podršci programa."_s.arg(label));
        }
        // Opened once each, so that a table not there yet is made before the transaction.
        for (const auto &named : named) {
            data::TableAccess &a = s.access(**named.second);
            if (data::Result opened = a.open(); !opened)
                return opened;
            a.close();
        }
        return {};
    }

    // The statements name a table by its dictionary label in braces, but a column by its database
    // name, taken from column().
    static QString braced(const data::TableDef &table) { return u"{"_s + QString::fromLatin1(table.label) + u"}"_s; }
    static QString column(const data::TableDef &table, const char *name)
    {
        // The name must be a field of the table: the index found is used directly, without the
        // test for a missing field that Row makes.
        return QString::fromLatin1(table.fields[table.fieldIndex(name)].column);
    }

    // The rows of `table` whose field `name` is `value`.
    data::Result rowsWhere(const data::TableDef &table, const char *name, const QVariant &value, std::vector<Row> *rows)
    {
        data::TableAccess &a = s.access(table);
        if (data::Result opened = a.open(); !opened)
            return opened;
        std::vector<QVariantList> read;
        const data::Result result = a.selectRows({table.fieldIndex(name)}, {value}, &read);
        a.close();
        // Rows are appended to what the vector already holds, so callers pass an empty one. They
        // test the result before they look at the rows, as an empty vector alone doesn't tell a
        // failed read from one that matched nothing.
        for (QVariantList &values : read)
            rows->emplace_back(table, std::move(values));
        return result;
    }

    data::Result insert(const Row &row, const data::TableDef &table)
    {
        data::TableAccess &a = s.access(table);
        if (data::Result opened = a.open(); !opened)
            return opened;
        // The values go into the record buffer by position, so `row` must have been built on the
        // same table definition as `table`.
        data::Result result = a.loadRow(row.values());
        if (result)
            result = a.insert();
        a.close();
        return result;
    }

    // The code the order carries (resent), else one no transfer row holds.
    data::Result chooseCode(const Row &head)
    {
        // A kept code is accepted if it has the 5-3-5 shape's 15 characters and this
        // organisation's number at positions 6 to 8: "00042-036-00007" fits organisation 36.
        // Keeping it is what lets work() find and delete the rows of the earlier hand-over.
        const QString kept = head.text("KOD");
        if (kept.size() == 15 && kept.mid(6, 3) == u"%1"_s.arg(r.organisation, 3, 10, QChar(u'0'))) {
            out.code = kept;
            return {};
        }
        // The limit keeps a random source that repeats itself from looping for ever inside the
        // transaction.
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QString code = drawnFlockCode(r.organisation, random);
            qint64 held = 0;
            for (const data::TableDef *xx : {xxAnimals, xxBirths, xxProduction, xxPlanEwes, xxPlanPeriods}) {
                qint64 n = 0;
                data::TableAccess &a = s.access(*xx);
                if (data::Result opened = a.open(); !opened)
                    return opened;
                const data::Result counted = a.count({xx->fieldIndex("KOD")}, {code}, &n);
                a.close();
                if (!counted)
                    return counted;
                // The counts of the five transfer tables are added up, since a code may be held in
                // one of them and absent from the others, for instance where an animal has no
                // births.
                held += n;
            }
            if (held == 0) {
                out.code = code;
                return {};
            }
        }
        return data::Error(data::BackEndError, u"Nije izvučen nijedan slobodan kod prenosa: pokušajte predaju ponovo."_s);
    }

    data::Result readBreeds()
    {
        std::vector<Row> all;
        data::TableAccess &a = s.access(*breeds);
        if (data::Result opened = a.open(); !opened)
            return opened;
        std::vector<QVariantList> read;
        const data::Result result = a.selectRows({}, {}, &read);
        a.close();
        for (const QVariantList &values : read) {
            const Row breed(*breeds, values);
            // Names are compared trimmed and in capitals. If two rows carry the same name, the one
            // read last decides the number.
            breedNumbers.insert(breed.text("RASA").toUpper(), breed.get("IDRASE").toInt());
        }
        return result;
    }
    // A breed not in the table gets 0; the hand-over goes on.
    int breedNumber(const QString &breed) const { return breedNumbers.value(breed.trimmed().toUpper(), 0); }

    data::Result work()
    {
        std::vector<Row> heads;
        if (data::Result read = rowsWhere(*orders, "BROJ", r.order, &heads); !read)
            return read;
        if (heads.empty())
            return data::Error(data::RecordNotFound, u"Nalog %1 ne postoji."_s.arg(r.order));
        const Row &head = heads.front();
        // The code must be settled before the deletes below, which pick the earlier transfer rows
        // by it, and before any row is written.
        if (data::Result chosen = chooseCode(head); !chosen)
            return chosen;
        if (data::Result read = readBreeds(); !read)
            return read;

        // What an earlier hand-over of the order left.
        for (const data::TableDef *xx : {xxBirths, xxAnimals, xxProduction, xxPlanEwes, xxPlanPeriods})
            if (data::Result removed = data::exec(s, u"DELETE FROM %1 WHERE %2 = :kod"_s.arg(braced(*xx), column(*xx, "KOD")),
                                                  {{u"kod"_s, out.code}});
                !removed)
                return removed;
        // The request tables carry no code here, so their old rows are found by registration
        // number and order number. In these two tables IDOOO holds the registration number, while
        // in the transfer tables it holds the organisation's number.
        for (const data::TableDef *request : {requestItems, requestHead})
            if (data::Result removed = data::exec(s, u"DELETE FROM %1 WHERE %2 = :org AND %3 = :broj"_s.arg(
                                                         braced(*request), column(*request, "IDOOO"), column(*request, "BROJ")),
                                                  {{u"org"_s, r.registrationNumber}, {u"broj"_s, r.order}});
                !removed)
                return removed;

        std::vector<Row> orderItems;
        if (data::Result read = rowsWhere(*items, "BROJ", r.order, &orderItems); !read)
            return read;
        // The order of RB is also the order in which the animals are written and the births
        // numbered, so the running numbers don't depend on how the database returns the items.
        std::sort(orderItems.begin(), orderItems.end(),
                  [](const Row &a, const Row &b) { return a.get("RB").toInt() < b.get("RB").toInt(); });
        out.items = int(orderItems.size());
        if (r.progress)
            r.progress(0, out.items);
        // Day numbers count whole days: a sale on day 80000 gives 79635 as the first day accepted.
        // An order without a sale day gives -365, which lets every pairing with a day of 0 or
        // later through.
        const qint32 windowStart = head.get("DATUM_PRODAJE").toInt() - 365;
        for (const Row &item : orderItems) {
            std::vector<Row> found;
            if (data::Result read = rowsWhere(*animals, "ACS", item.text("ID"), &found); !read)
                return read;
            // An item whose animal isn't in the animals table is left out altogether: no transfer
            // rows, no request item, no progress step. out.animals can therefore end below
            // out.items.
            if (found.empty())
                continue;
            ++out.animals;
            if (r.progress)
                r.progress(out.animals, out.items);
            const Row &animal = found.front();
            const bool male = animal.text("POL") == t.male;
            if (data::Result written = writeAnimal(animal, item); !written)
                return written;
            if (data::Result written = writeBirths(animal, male); !written)
                return written;
            if (data::Result written = writeProduction(animal); !written)
                return written;
            // The plan tables are searched by the ram's identifier, so there is nothing to look up
            // for a female.
            if (male)
                if (data::Result written = writePairings(animal, windowStart); !written)
                    return written;
            if (data::Result written = writeRequestItem(item); !written)
                return written;
        }

        // Storing the code on the order is what makes the next hand-over a resend under the same
        // code. It shares the transaction with the rows, so order and transfer tables agree.
        if (data::Result stored = data::exec(s, u"UPDATE %1 SET %2 = :kod, %3 = :day WHERE %4 = :broj"_s.arg(
                                                    braced(*orders), column(*orders, "KOD"), column(*orders, "DATUM_KODA"),
                                                    column(*orders, "BROJ")),
                                             {{u"kod"_s, out.code}, {u"day"_s, r.today}, {u"broj"_s, r.order}});
            !stored)
            return stored;
        // Comes last because the head carries the number of animals, which is known once the loop
        // has ended.
        return writeRequestHead(head);
    }

    data::Result writeAnimal(const Row &animal, const Row &item)
    {
        Row xx(*xxAnimals);
        // The copy comes first; the lines after it replace values that must differ in the
        // transfer, and would be lost if set earlier.
        xx.copyFrom(animal);
        xx.set("JAG_BR_REG", animal.get("JAG_BR_REG").toString());
        // The owner comes from the order's item, not from the animal. The ancestor search below
        // still reads the owner from `animal`, whose own flock the tattoos belong to.
        xx.set("SH_VLASNIKA", item.get("SH_VLA"));
        xx.set("IDOOO", r.organisation);
        xx.set("KOD", out.code);
        xx.set("DATUM_KODA", r.today);
        xx.set("IDRASE", breedNumber(animal.text("RASA")));
        for (const Ancestor &a : ancestors()) {
            Row ancestor(*animals);
            // If no ancestor is found, the position keeps whatever the animal's own row held for
            // it, and the next position is tried.
            if (!findAncestor(animal, a, &ancestor))
                continue;
            const QByteArray position(a.position);
            const QByteArray tattoo = position + "_TETOVIR";
            if (a.tattooInBlock && xx.blank(tattoo.constData()))
                xx.set(tattoo.constData(), ancestor.get("TETOVIR"));
            for (const auto &[suffix, own] : blockFields()) {
                const QByteArray field = position + suffix;
                // The animal's own record wins; the ancestor fills gaps. A field the transfer
                // table lacks counts as blank too, and set() then passes over it.
                if (xx.blank(field.constData()))
                    xx.set(field.constData(), ancestor.get(own));
            }
            for (const auto &[field, own] : a.milk)
                if (xx.blank(field))
                    xx.set(field, ancestor.get(own));
        }
        ++out.rows[0];
        return insert(xx, *xxAnimals);
    }

    // The ancestor the animal's owner keeps under its tattoo, else the one of its identifier.
    bool findAncestor(const Row &animal, const Ancestor &a, Row *found)
    {
        const QString tattoo = animal.text(a.tattoo);
        if (!tattoo.isEmpty()) {
            data::TableAccess &access = s.access(*animals);
            if (!access.open())
                return false;
            std::vector<QVariantList> read;
            // A tattoo is looked up together with the owner, because the number alone may occur in
            // several flocks. Where several animals match, the first one read is taken.
            const bool ok = access.selectRows({animals->fieldIndex("SH_VLASNIKA"), animals->fieldIndex("TETOVIR")},
                                              {animal.text("SH_VLASNIKA"), tattoo}, &read)
                            && !read.empty();
            access.close();
            if (ok) {
                *found = Row(*animals, read.front());
                return true;
            }
        }
        // Reached when the tattoo is empty or found nothing. For position "MO" the identifier is
        // read from the animal's MO_ID.
        const QString id = animal.text((QByteArray(a.position) + "_ID").constData());
        if (id.isEmpty())
            return false;
        std::vector<Row> byId;
        if (!rowsWhere(*animals, "ACS", id, &byId) || byId.empty())
            return false;
        *found = byId.front();
        return true;
    }

    // The statement that copies the births of one animal (a female's as their
    // dam, a male's offspring under the placeholder dam and day 0) into the
    // transfer table in the order of the birth day, then the row, each with its
    // running number after :base; the columns as a row-by-row copy through the
    // record buffer leaves them (texts without trailing blanks, blanks for
    // none).
    QString birthsStatement(bool male) const
    {
        const data::Dialect &d = s.dialect();
        const auto isText = [](const data::FieldDef &f) {
            return f.type == data::FieldType::CString || f.type == data::FieldType::String
                   || f.type == data::FieldType::PString || f.type == data::FieldType::Memo;
        };
        const auto blank = [&](const data::FieldDef &f) { return isText(f) ? u"''"_s : u"0"_s; };
        const auto source = [&](const char *name) { return u"p."_s + column(*births, name); };
        // Adding 1000000 and dropping the first character pads the number to six digits: with
        // :base 4, the first row gives 1000005 and so "000005". RECNO as second key settles births
        // of the same day. The cast of :base gives the parameter a type inside the expression.
        const QString run = d.cast(u"1000000 + %1 + ROW_NUMBER() OVER (ORDER BY %2, %3)"_s.arg(
                                       d.cast(u":base"_s, u"INTEGER"_s), source("DATUM"), source("RECNO")),
                                   u"VARCHAR(7)"_s);
        QStringList columns, values;
        // Goes through the transfer table's fields, so columns and values stay in step and each
        // column gets exactly one expression.
        for (int i = 0; i < xxBirths->fieldCount; ++i) {
            const data::FieldDef &f = xxBirths->fields[i];
            const QByteArray name(f.name);
            QString e;
            // The order of the branches matters: the special names must be caught before the
            // general copy by name, which would otherwise take the source's value for them. A
            // field with neither a special rule nor a namesake gets an empty text or 0.
            if (male && name == "TETOVIR_M")
                e = u":mark"_s;
            else if (male && name == "DATUM")
                e = u"0"_s;
            else if (name == "BROJ_REGISTRA")
                e = u"0"_s;
            else if (name == "SH_VLASNIKA" || name == "REGVLASNIK")
                e = u"''"_s;
            else if (name == "MATBROJ_OOO")
                e = u"CASE WHEN RTRIM(COALESCE(%1, '')) = '' THEN :reg ELSE RTRIM(%1) END"_s.arg(source("MATBROJ_OOO"));
            else if (name == "IDOOO")
                e = d.cast(u":org"_s, u"INTEGER"_s);
            else if (name == "KOD")
                e = u":kod"_s;
            else if (name == "DATUM_KODA")
                e = d.cast(u":today"_s, u"INTEGER"_s);
            else if (name == "IDRASE")
                e = u"COALESCE((SELECT MAX(b.%1) FROM %2 b WHERE %3 = %4), 0)"_s.arg(
                    column(*breeds, "IDRASE"), braced(*breeds), d.fold(u"LTRIM(b."_s + column(*breeds, "RASA") + u')'),
                    d.fold(u"LTRIM("_s + source("RASA") + u')'));
            else if (name == "RECNO")
                e = d.concat({u":prefix"_s, d.substring(run, u"2"_s, u"6"_s)});
            else if (const int from = births->fieldIndex(f.name); from >= 0)
                e = isText(f) ? u"RTRIM(COALESCE(%1, ''))"_s.arg(source(f.name))
                              : u"COALESCE(%1, %2)"_s.arg(source(f.name), blank(f));
            else
                e = blank(f);
            columns << QString::fromLatin1(f.column);
            values << e;
        }
        // A male's births are found by IDO, a female's by IDM. The expressions go in through one
        // arg call with several arguments, so text already inserted isn't searched again for place
        // markers.
        return u"INSERT INTO %1 (%2) SELECT %3 FROM %4 p WHERE %5 = :acs"_s.arg(
            braced(*xxBirths), columns.join(u", "_s), values.join(u", "_s), braced(*births),
            source(male ? "IDO" : "IDM"));
    }

    data::Result writeBirths(const Row &animal, bool male)
    {
        // The two sexes need different SQL, so each has a statement of its own, built when the
        // first animal of that sex comes up and reused for the rest of the run.
        std::unique_ptr<data::RepeatedStatement> &st = male ? maleBirths : femaleBirths;
        if (!st)
            st = std::make_unique<data::RepeatedStatement>(s, birthsStatement(male));
        // RECNO becomes registration number, code and running number in one text. :base is the
        // count of births copied so far, which keeps the numbers apart between animals.
        const data::Result written = st->exec({{u"acs"_s, animal.text("ACS")},
                                               {u"mark"_s, t.offspringMark},
                                               {u"reg"_s, r.registrationNumber},
                                               {u"org"_s, r.organisation},
                                               {u"kod"_s, out.code},
                                               {u"today"_s, r.today},
                                               {u"prefix"_s, r.registrationNumber.trimmed() + out.code},
                                               {u"base"_s, birthRun}});
        if (!written)
            return written;
        // If the first animal had 4 births, they were numbered 000001 to 000004, and the next
        // animal goes on at 000005. The births of both sexes share this one counter.
        birthRun += st->rowsAffected();
        out.rows[1] += st->rowsAffected();
        return {};
    }

    data::Result writeProduction(const Row &animal)
    {
        std::vector<Row> rows;
        if (data::Result read = rowsWhere(*production, "ACS", animal.text("ACS"), &rows); !read)
            return read;
        for (const Row &record : rows) {
            Row xx(*xxProduction);
            xx.copyFrom(record);
            // Set after the copy, so that the organisation, code and day of this transfer, and a
            // breed number of 0, replace whatever the production record brought along.
            xx.set("IDOOO", r.organisation);
            xx.set("KOD", out.code);
            xx.set("DATUM_KODA", r.today);
            xx.set("IDRASE", 0);
            if (data::Result written = insert(xx, *xxProduction); !written)
                return written;
            ++out.rows[2];
        }
        return {};
    }

    data::Result writePairings(const Row &ram, qint32 windowStart)
    {
        const QList<QPair<const data::TableDef *, const data::TableDef *>> plans = {{planEwes, xxPlanEwes},
                                                                                   {planPeriods, xxPlanPeriods}};
        // p chooses both the pair of tables and the counter: 0 is the ewes in rows[3], 1 the
        // periods in rows[4]. Changing the order of the list would swap the counts.
        for (int p = 0; p < plans.size(); ++p) {
            std::vector<Row> rows;
            if (data::Result read = rowsWhere(*plans[p].first, "ID", ram.text("ACS"), &rows); !read)
                return read;
            for (const Row &plan : rows) {
                // The first day of the window is included: with a start of 79635, a pairing on
                // 79635 is copied and one on 79634 is not. There is no upper limit.
                if (plan.get("ODDANA").toInt() < windowStart)
                    continue;
                Row xx(*plans[p].second);
                xx.copyFrom(plan);
                // The code is the one value replaced here; the rest of the row is what the plan
                // held under the same names.
                xx.set("KOD", out.code);
                if (data::Result written = insert(xx, *plans[p].second); !written)
                    return written;
                ++out.rows[3 + p];
            }
        }
        return {};
    }

    data::Result writeRequestItem(const Row &item)
    {
        Row request(*requestItems);
        // The request describes the animal as the order's item recorded it, not as the animals
        // table has it now.
        for (const char *field : {"BROJ", "TETOVIR", "ID", "KLJUC", "DEO", "HB", "POL", "RASA", "BREMENITOST"})
            request.set(field, item.get(field));
        request.set("IDOOO", r.registrationNumber);
        request.set("IDRASE", breedNumber(item.text("RASA")));
        // The item keeps the birth day as a day number, while the request table takes a date.
        request.set("DATUMR", core::dateOf(item.get("DATUMR").toInt()));
        return insert(request, *requestItems);
    }

    data::Result writeRequestHead(const Row &head)
    {
        Row request(*requestHead);
        request.set("IDOOO", r.registrationNumber);
        request.set("BROJ", r.order);
        request.set("DATUM", core::dateOf(head.get("DATUM").toInt()));
        // The same day is stored twice, above as a date and here as the plain day number.
        request.set("DATUM_VINTREL", head.get("DATUM"));
        std::vector<Row> seller;
        if (data::Result read = rowsWhere(*owners, "SH_VLASNIKA", head.text("SH_VLASNIKA"), &seller); !read)
            return read;
        // A seller who isn't found doesn't stop the hand-over; his fields, and the place that
        // depends on him, stay null. A failed read does stop it.
        if (!seller.empty()) {
            request.set("BPG_PRODAVCA", seller.front().get("BPG"));
            request.set("NAZIV_P", seller.front().get("IME"));
            request.set("ADRESA_P", seller.front().get("ADRESA"));
            std::vector<Row> place;
            if (data::Result read = rowsWhere(*places, "SH_MESTA", seller.front().text("SH_MESTA"), &place); !read)
                return read;
            if (!place.empty())
                request.set("MESTO_P", place.front().get("NAZIV"));
        }
        request.set("NAZIV_K", head.get("NAZIV_V"));
        request.set("ADRESA_K", head.get("ADRESA_V"));
        request.set("MESTO_K", head.get("MESTO_V"));
        // Counts the animals actually found and copied, which may be fewer than the order's items.
        request.set("UKUPNO_GRLA", out.animals);
        return insert(request, *requestHead);
    }

    data::Session &s;
    const FlockHandOverTables &t;
    const FlockHandOverRequest &r;
    const FlockCodeRandom &random;
    FlockHandOverOutcome out;
    const data::TableDef *animals = nullptr, *births = nullptr, *production = nullptr, *planEwes = nullptr,
                         *planPeriods = nullptr, *breeds = nullptr, *owners = nullptr, *places = nullptr,
                         *orders = nullptr, *items = nullptr, *xxAnimals = nullptr, *xxBirths = nullptr,
                         *xxProduction = nullptr, *xxPlanEwes = nullptr, *xxPlanPeriods = nullptr,
                         *requestHead = nullptr, *requestItems = nullptr;
    // Breed names in capitals to their numbers; filled by readBreeds() before the first item, as
    // breedNumber() answers 0 until then.
    QHash<QString, int> breedNumbers;
    int birthRun = 0;   // the births' running number, across the animals
    std::unique_ptr<data::RepeatedStatement> femaleBirths, maleBirths;
};

} // namespace

FlockCodeRandom secureFlockCodeRandom()
{
    core::Clock &clock = core::Clock::current();
    // A clock of a derived class takes over the drawing, so that a program running on a substitute
    // clock also gets its random numbers from there. That clock is captured by reference and must
    // outlive the returned function.
    if (typeid(clock) != typeid(core::Clock))
        return [&clock](qint32 low, qint32 high) { return clock.random(low, high); };
    return [](qint32 low, qint32 high) {
        // bounded() leaves out its upper limit, hence the + 1, which makes `high` itself possible.
        // The 64-bit arithmetic keeps that addition from overflowing at the largest qint32.
        return qint32(QRandomGenerator::system()->bounded(qint64(low), qint64(high) + 1));
    };
}

QString drawnFlockCode(int organisation, const FlockCodeRandom &random)
{
    // An empty text is the answer to a number that doesn't fit three digits. Zero is accepted
    // here, although HandOver::run refuses it before a code is drawn.
    if (organisation < 0 || organisation > 999)
        return {};
    const FlockCodeRandom draw = random ? random : secureFlockCodeRandom();
    // Draws of 42 and 7 for organisation 36 give "00042-036-00007". The zero padding keeps the
    // length at 15, which chooseCode checks when an order is sent again.
    return u"%1-%2-%3"_s.arg(draw(0, 99999), 5, 10, QChar(u'0'))
        .arg(organisation, 3, 10, QChar(u'0'))
        .arg(draw(0, 99999), 5, 10, QChar(u'0'));
}

FlockHandOverOutcome handOverFlockOrder(data::Session &session, const FlockHandOverTables &tables,
                                        const FlockHandOverRequest &request, const FlockCodeRandom &random)
{
    // The temporary lives until run() has returned, and so do the arguments it refers to; the
    // outcome is returned by value.
    return HandOver(session, tables, request, random).run();
}

data::Result cullHandedOver(data::Session &session, const FlockHandOverTables &tables, quint32 order, const QString &cause,
                            int *culled)
{
    // Looked up afresh, since this function works without a HandOver and needs just two of the
    // tables.
    const data::TableDef *animals = session.dictionary().table(tables.animals.toLatin1().constData());
    const data::TableDef *items = session.dictionary().table(tables.items.toLatin1().constData());
    if (!animals || !items)
        return data::Error(data::BackEndError, u"Predaja ne nalazi tabelu grla ili stavki naloga u rečniku programa: javite se podršci programa."_s);
    const auto col = [](const data::TableDef &t, const char *name) {
        return QString::fromLatin1(t.fields[t.fieldIndex(name)].column);
    };
    data::TableAccess &a = session.access(*items);
    if (data::Result opened = a.open(); !opened)
        return opened;
    // The items are read in full and their table closed before the transaction starts, which then
    // holds nothing but the updates.
    std::vector<QVariantList> read;
    const data::Result listed = a.selectRows({items->fieldIndex("BROJ")}, {order}, &read);
    a.close();
    if (!listed)
        return listed;
    const QString sql = u"UPDATE {%1} SET %2 = :day, %3 = :cause WHERE %4 = :id"_s.arg(
        QString::fromLatin1(animals->label), col(*animals, "DATUMIZL"), col(*animals, "UZROK"), col(*animals, "ACS"));
    // Each sold animal on its own item's sale day, all in one transaction.
    int total = 0;
    const data::Result result = data::Transaction::run(session, [&]() -> data::Result {
        // Starts from zero within the body, so the total belongs to this pass alone.
        total = 0;
        for (const QVariantList &values : read) {
            const Row item(*items, values);
            int n = 0;
            if (data::Result r = data::exec(session, sql,
                                            {{u"day"_s, item.get("DATUM_PROD").toInt()}, {u"cause"_s, cause},
                                             {u"id"_s, item.text("ID")}},
                                            &n);
                !r)
                return r;
            // Adds the rows actually changed: an item whose identifier matches no animal adds 0
            // and is no error.
            total += n;
        }
        return {};
    });
    // After a failed transaction the count is 0, whatever had been added up. The returns further
    // up don't touch *culled, so it keeps the caller's value there.
    if (culled)
        *culled = result ? total : 0;
    return result;
}

} // namespace flock::extracts
