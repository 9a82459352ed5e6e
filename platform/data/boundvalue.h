#pragma once
// A value bound to a statement as it is at hand, without a QVariant made: a
// text (a null text binds NULL, as a null QString in a QVariant does), a
// whole number, a real, or a QVariant as it is. The runs of a batch that bind
// a few values a row (RepeatedStatement's runs, the table manager's changes)
// take them so, each bound as SqlQuery::bindValue() binds the same value in a
// QVariant. It refers to the text or variant it was made from, which must
// outlive it (a braced list of values in the call that binds them).

#include <QtCore/QString>
#include <QtCore/QVariant>

namespace data {

class BoundValue
{
public:
    enum Kind { Text, Whole, Real, Variant };

    BoundValue(const QString &text) : m_kind(Text), m_text(&text) {}   // NOLINT: implicit on purpose
    BoundValue(int value) : m_kind(Whole), m_whole(value), m_int(true) {}   // NOLINT
    BoundValue(qint64 value) : m_kind(Whole), m_whole(value) {}   // NOLINT
    BoundValue(double value) : m_kind(Real), m_real(value) {}   // NOLINT
    BoundValue(const QVariant &value) : m_kind(Variant), m_variant(&value) {}   // NOLINT
    // A truth value binds differently on each engine: it goes as a QVariant.
    BoundValue(bool) = delete;

    Kind kind() const { return m_kind; }
    const QString &text() const { return *m_text; }
    qint64 whole() const { return m_whole; }
    double real() const { return m_real; }
    const QVariant &variant() const { return *m_variant; }
    // The same value in a QVariant, as a caller would have given it.
    QVariant toVariant() const
    {
        switch (m_kind) {
        case Text: return *m_text;
        case Whole: return m_int ? QVariant(int(m_whole)) : QVariant(qlonglong(m_whole));
        case Real: return m_real;
        case Variant: break;
        }
        return *m_variant;
    }

private:
    Kind m_kind;
    union {
        const QString *m_text;
        qint64 m_whole;
        double m_real;
        const QVariant *m_variant;
    };
    bool m_int = false;   // made from an int (a QVariant of it would hold an int)
};

} // namespace data
