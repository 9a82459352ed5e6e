#pragma once
// One row of a report's record set: named values. Names compare without
// regard to case ("SPE:IDG" = "spe:idg").

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QVariant>

#include <initializer_list>
#include <utility>

namespace report {

class Row
{
public:
    Row() = default;
    Row(std::initializer_list<std::pair<QString, QVariant>> values);

    void set(const QString &name, const QVariant &value);
    QVariant value(const QString &name) const;
    bool contains(const QString &name) const;
    bool isEmpty() const { return m_values.isEmpty(); }
    QStringList names() const;

private:
    QHash<QString, QVariant> m_values; // keys in upper case
};

} // namespace report
