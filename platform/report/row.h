#pragma once
// One row of a report's record set: named values. Names compare without
// regard to case ("SPE:IDG" = "spe:idg").
//
// A row read from a query shares one name table among all the rows of the
// read (`Row::Layout`: each name's position in the values) and holds the
// values as they were read, so that making a row names nothing and copies no
// value; values set afterwards go on top.

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QVariant>

#include <initializer_list>
#include <memory>
#include <utility>

namespace report {

class Row
{
public:
    // Upper-case names and the position of each one's value; several names
    // may share a position.
    using Layout = QHash<QString, int>;

    Row() = default;
    Row(std::initializer_list<std::pair<QString, QVariant>> values);
    // The values of a read, named by `layout`.
    Row(std::shared_ptr<const Layout> layout, QVariantList values);
    // A layout of `names`, each at its place in the list.
    static std::shared_ptr<const Layout> layoutOf(const QStringList &names);

    void set(const QString &name, const QVariant &value);
    QVariant value(const QString &name) const;
    bool contains(const QString &name) const;
    bool isEmpty() const { return m_values.isEmpty() && m_read.isEmpty(); }
    QStringList names() const;

private:
    // The position of `name` in the read values, or -1.
    int position(const QString &name) const;

    QHash<QString, QVariant> m_values; // keys in upper case; set by name
    std::shared_ptr<const Layout> m_layout;
    QVariantList m_read;
};

} // namespace report
