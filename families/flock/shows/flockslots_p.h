#pragma once
// How the flock engines read and write an animal's measurement and class
// slots: the columns in one order, read from a statement's row and bound as
// ":s0", ":s1", ... for "col = :sN" lists.

#include "registryshows.h"

#include "platform/data/statement.h"

#include <QtCore/QVariantMap>

namespace flock::shows::flockslots {

class SlotColumns
{
public:
    explicit SlotColumns(const FlockShowColumns &animals) : m_animals(animals)
    {
        for (const MeasurementSlotColumns &m : animals.measurements) {
            m_columns << m.day << m.weight << m.horns;
            m_columns += m.measures;
        }
        for (const ClassSlotColumns &c : animals.classes) {
            m_columns << c.year << c.klass << c.number;
            m_widths << c.width;
        }
    }

    // The columns, each after `prefix` ("G."), for a select list.
    QStringList select(const QString &prefix) const
    {
        QStringList out;
        for (const QString &c : m_columns)
            out << prefix + c;
        return out;
    }
    // "col = :s0, ..." for an UPDATE.
    QString set() const
    {
        QStringList out;
        for (int c = 0; c < m_columns.size(); ++c)
            out << QStringLiteral("%1 = :s%2").arg(m_columns[c]).arg(c);
        return out.join(QStringLiteral(", "));
    }
    int size() const { return int(m_columns.size()); }
    const QList<int> &classWidths() const { return m_widths; }

    // The slots from the statement's columns from `first` on (a Statement or
    // a RepeatedStatement).
    template<class Row>
    ShowHistory read(const Row &st, int first) const
    {
        ShowHistory h;
        int c = first;
        for (const MeasurementSlotColumns &m : m_animals.measurements) {
            Measurement slot;
            slot.day = st.value(c++).toInt();
            slot.weight = st.value(c++).toDouble();
            slot.horns = st.value(c++).toInt();
            for (int i = 0; i < m.measures.size(); ++i)
                slot.measures << st.value(c++).toInt();
            h.measurements << slot;
        }
        for (int i = 0; i < m_animals.classes.size(); ++i) {
            YearClass slot;
            slot.year = st.value(c++).toInt();
            slot.klass = st.value(c++).toString().trimmed();
            slot.number = st.value(c++).toInt();
            h.classes << slot;
        }
        return h;
    }
    void bind(const ShowHistory &h, QVariantMap &values) const
    {
        int c = 0;
        auto put = [&](const QVariant &v) { values.insert(QStringLiteral("s%1").arg(c++), v); };
        for (const Measurement &m : h.measurements) {
            put(m.day);
            put(m.weight);
            put(m.horns);
            for (int v : m.measures)
                put(v);
        }
        for (const YearClass &k : h.classes) {
            put(k.year);
            put(k.klass);
            put(k.number);
        }
    }

private:
    const FlockShowColumns &m_animals;
    QStringList m_columns;
    QList<int> m_widths;
};

} // namespace flock::shows::flockslots
