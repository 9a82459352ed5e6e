#pragma once
// One table's record buffer and manager reached by the names a program's
// profile gives, for the laboratory runs of this library.

#include "platform/data/fieldvalue.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"

#include <QtCore/QByteArray>

#include <initializer_list>
#include <type_traits>
#include <vector>

namespace common::laboratory::Internal {

inline bool labNotFound(const data::Result &r)
{
    return r.code() == data::RecordNotFound;
}

// One table's record buffer and manager reached by the field and key names
// of the program's profile, so that the engine runs over any program's
// tables. A name is found through the table's hashed names; a run that names
// the same fields for every line finds them once before its first line
// (`at`, `reading`, `changing`) and reads and writes by what it found. A name
// the profile leaves empty (an optional role) reads as empty and is never written.
class LabRow
{
public:
    LabRow(data::Session &session, const QByteArray &label)
        : def(*session.dictionary().table(label.constData())), access(session.access(def)),
          buffer(session.buffer(def)), m_addresses(size_t(def.fieldCount))
    {
        def.bindBuffer(buffer, m_addresses.data());
    }
    int field(const QByteArray &name) const
    {
        return name.isEmpty() ? -1 : def.fieldIndex(name.constData());
    }
    int key(const QByteArray &name) const { return def.keyIndex(name.constData()); }

    // A field found once by its name (`at`), for a run that reads or sets it
    // for every line; -1: a role the profile leaves empty.
    struct At
    {
        int index = -1;
    };
    At at(const QByteArray &name) const { return {field(name)}; }

    QVariant value(At f) const
    {
        return f.index < 0 ? QVariant() : data::Internal::bufferValue(def.fields[f.index], m_addresses[size_t(f.index)]);
    }
    QVariant value(const QByteArray &name) const { return value(at(name)); }
    // The value as text, real or whole number; a field of that kind is read
    // without a QVariant made.
    QString text(At f) const
    {
        if (f.index >= 0 && data::Internal::isTextField(def.fields[f.index]))
            return data::Internal::textOf(def.fields[f.index], m_addresses[size_t(f.index)]);
        return value(f).toString();
    }
    QString text(const QByteArray &name) const { return text(at(name)); }
    double real(At f) const
    {
        if (f.index >= 0 && def.fields[f.index].type == data::FieldType::Real)
            return *static_cast<const double *>(m_addresses[size_t(f.index)]);
        return value(f).toDouble();
    }
    double real(const QByteArray &name) const { return real(at(name)); }
    qint32 number(At f) const
    {
        if (f.index >= 0) {
            const void *a = m_addresses[size_t(f.index)];
            switch (def.fields[f.index].type) {
            case data::FieldType::Byte: return *static_cast<const quint8 *>(a);
            case data::FieldType::Short: return *static_cast<const qint16 *>(a);
            case data::FieldType::UShort: return *static_cast<const quint16 *>(a);
            case data::FieldType::Long:
            case data::FieldType::Date:
            case data::FieldType::Time: return *static_cast<const qint32 *>(a);
            default: break;
            }
        }
        return value(f).toInt();
    }
    qint32 number(const QByteArray &name) const { return number(at(name)); }
    // A value the field cannot hold leaves the field as it was and is kept in
    // `refusal` (the first since it was last emptied): such a row is not written.
    void set(At f, const QVariant &v) { setWith(f, v, &data::Internal::setValue); }
    void set(const QByteArray &name, const QVariant &v) { set(at(name), v); }
    // The same for the values the runs set most, without a QVariant made.
    void set(At f, const QString &v) { setWith(f, v, &data::Internal::setText); }
    void set(const QByteArray &name, const QString &v) { set(at(name), v); }
    void set(At f, double v) { setWith(f, v, &data::Internal::setReal); }
    void set(const QByteArray &name, double v) { set(at(name), v); }
    void set(At f, int v) { setWith(f, qint64(v), &data::Internal::setWhole); }
    void set(const QByteArray &name, int v) { set(at(name), v); }

    // A keyed read found once by its names (`reading`): the key, its
    // components' fields and the fields read.
    struct Reading
    {
        int key = -1;
        QList<int> fields;
        QList<int> keyFields;
    };
    Reading reading(const QByteArray &keyName, std::initializer_list<QByteArray> fields) const
    {
        Reading r{key(keyName), {}, {}};
        r.fields.reserve(qsizetype(fields.size()));
        for (const QByteArray &n : fields)
            if (const int i = field(n); i >= 0)
                r.fields << i;
        const data::KeyDef &k = def.keys[r.key];
        if (r.fields.isEmpty())   // only optional roles asked: the row's presence is what counts
            r.fields << k.components[0].field;
        for (int c = 0; c < k.componentCount; ++c)
            r.keyFields << k.components[c].field;
        return r;
    }
    // The row of the buffer's key value, only the reading's fields read.
    data::Result lookup(const Reading &r) { return access.lookup(r.key, r.fields); }
    // The row of the buffer's `keyName` value, only `fields` read.
    data::Result lookup(const QByteArray &keyName, std::initializer_list<QByteArray> fields)
    {
        return lookup(reading(keyName, fields));
    }
    // The row of the buffer's key value, as `lookup`, for a key that allows
    // duplicates and mostly finds none: a count tells first whether there is
    // one, sparing the ordered read (which sorts the few rows by the primary
    // key) where there is none. `found` tells whether the row was read.
    data::Result lookupIfAny(const Reading &reading, bool *found)
    {
        *found = false;
        qint64 rows = 0;
        if (data::Result r = access.countMatching(reading.keyFields, &rows); !r)
            return r;
        if (rows == 0)
            return {};
        const data::Result r = lookup(reading);
        *found = bool(r);
        return labNotFound(r) ? data::Result() : r;
    }
    data::Result lookupIfAny(const QByteArray &keyName, std::initializer_list<QByteArray> fields, bool *found)
    {
        return lookupIfAny(reading(keyName, fields), found);
    }
    // A change of rows found once by its names (`changing`): the fields the
    // rows are found by and the fields set (-1: a role left empty, not set).
    struct Changing
    {
        QList<int> where;
        QList<int> set;
        bool whole = true;   // every field set is named: the values go as they are given
    };
    Changing changing(const QList<QByteArray> &where, const QList<QByteArray> &fields) const
    {
        Changing c;
        for (const QByteArray &n : where)
            c.where << field(n);
        for (const QByteArray &n : fields)
            c.set << field(n);
        c.whole = !c.set.contains(-1);
        return c;
    }
    // Sets the changing's fields to `values` (one each, in its order) in the
    // rows whose `where` fields hold `whereValues`; the values go as they
    // are given, none made into a QVariant.
    data::Result change(const Changing &c, std::initializer_list<data::BoundValue> whereValues,
                        std::initializer_list<data::BoundValue> values)
    {
        if (c.whole)
            return c.set.isEmpty() ? data::Result() : access.changeRows(c.where, whereValues, c.set, values);
        QList<int> f;
        std::vector<data::BoundValue> v;
        for (qsizetype i = 0; i < c.set.size(); ++i) {
            if (c.set.at(i) >= 0) {
                f << c.set.at(i);
                v.push_back(values.begin()[i]);
            }
        }
        if (f.isEmpty())
            return {};
        return access.changeRows(c.where, whereValues, f, v);
    }

    const data::TableDef &def;
    data::TableAccess &access;
    void *buffer;
    data::Result refusal;

private:
    template<class Value>
    void setWith(At f, std::type_identity_t<Value> v, data::Result (*store)(const data::FieldDef &, void *, Value))
    {
        if (f.index < 0)
            return;
        if (data::Result r = store(def.fields[f.index], m_addresses[size_t(f.index)], v); !r && refusal)
            refusal = r;
    }
    std::vector<void *> m_addresses;   // of each field in the buffer, found once
};

} // namespace common::laboratory::Internal
