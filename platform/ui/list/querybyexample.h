#pragma once
// Query-by-example: the platform's query form over a list's fields (title,
// field label, picture). Each field takes an operator and a value; OK joins
// them into one filter text of the filter language, which the list applies
// and hands to the prints it starts. Queries the user saves under a name are
// kept in the INI file in the section "QBE_<family>", so several lists that
// share a family share their saved queries. A value is read as the form reads
// it: through the field's picture and, where the field is a column of whole
// numbers, within what that column holds.

#include "listdeclaration.h"

#include "platform/core/typedvalue.h"
#include "platform/data/filterexpression.h"

#include <QtCore/QStringList>

#include <optional>

class QWidget;

namespace ui {

class QueryByExample
{
public:
    enum class Operator { Equal, NotEqual, Greater, GreaterOrEqual, Less, LessOrEqual, Contains, BeginsWith };
    struct Entry
    {
        int field = 0;          // index into fields()
        Operator op = Operator::Equal;
        QString value;          // as typed, read through the field's picture
    };

    QueryByExample(const QString &family, const QList<QueryField> &fields, const data::FilterScope &scope);
    // The query of a list's declaration: its query fields, each of which that
    // names a column of the list's tables (or its UPPER) takes that column's
    // range of whole numbers.
    QueryByExample(const QString &family, const ListDeclaration &list, const data::FilterScope &scope);

    QString family() const { return m_family; }
    const QList<QueryField> &fields() const { return m_fields; }
    static QStringList operatorTexts();

    // The filter text of the entries (those with a value), joined by AND. On
    // a value its picture cannot read, or a whole number past what its column
    // holds, an empty text and `error` names the field and why.
    QString textOf(const QList<Entry> &entries, QString *error = nullptr) const;
    // Parses a filter text in the list's scope.
    data::FilterExpression filterOf(const QString &text) const;

    // The query chosen last (its entries fill the form the next time).
    QString text() const { return m_text; }
    QList<Entry> entries() const { return m_entries; }
    void setEntries(const QList<Entry> &entries);
    void setText(const QString &text);

    // Saved queries of the family.
    QStringList savedNames() const;
    QString saved(const QString &name) const;
    void save(const QString &name, const QString &text);
    void remove(const QString &name);

    // The query form; true when the user accepted it (the query may be empty then: no filter).
    bool ask(QWidget *parent);

private:
    QString section() const { return QStringLiteral("QBE_") + m_family; }

    QString m_family;
    QList<QueryField> m_fields;
    // Per field, the whole numbers its column holds (none: not known, or not such a column).
    QList<std::optional<core::NumberRange>> m_ranges;
    data::FilterScope m_scope;
    QString m_text;
    QList<Entry> m_entries;
};

} // namespace ui
