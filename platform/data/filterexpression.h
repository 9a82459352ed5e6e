#pragma once
// The filter language of lists, queries and prints, parsed once into a value
// that renders as parameterised SQL (a data::Condition) and evaluates on one
// row in memory, with the same answer both ways.
//
//   PRO:DATUM_T >= ODDATUMA AND PRO:DATUM_T <= DODATUMA
//   INRANGE(SPE:DATUMI, ODDATUMA, DODATUMA) AND NOT SPE:RASA = 'HF'
//   UPPER(SUB(MES:NAZIV, 1, 3)) = 'ČAČ' OR INSTRING('ov', VLA:IME, 1, 1)
//   ukdana > 365 AND SPE:DATUMT < TODAY() - 30
//
// Operands: field labels (PREFIX:FIELD of the view's tables), named values
// that a window registers (a value read at each use, such as the period
// ODDATUMA, or an expression over the row, such as ukdana), numbers and
// 'texts' ('' is a quote). Operators, loosest first: OR; AND; NOT and ~;
// comparisons = <> ~= != < <= =< > >= =>; + - and & (joins texts); * / %;
// unary minus. Functions: SUB(text, start, length), UPPER(text),
// INRANGE(value, low, high), TODAY(), INSTRING(sub, text [, step [, start]]).
// Keywords and function names are read without regard to case.
//
// Meaning, the same in SQL and in memory:
// - Dates are day numbers: a DATE column compares with a day number, and a
//   missing date (SQL NULL) counts as 0. Any NULL counts as 0 or blank.
// - Texts compare without their trailing blanks; a field of a case-insensitive
//   key compares with Serbian letters folded (the column's own order in SQL),
//   and so do texts made from it (SUB, &) and INSTRING searches in them. The
//   order (<, >) of such made texts is the folded text's own in SQLite and the
//   Serbian one in PostgreSQL: compare them for equality only.
// - A number or text where a truth is needed is true when not 0 or blank.
// - Whole numbers stay within 64 bits: a text whose integer result could
//   leave them (past what its fields and numbers can reach) is refused when
//   parsed, never wrapped, turned floating or left to the engine's error.
//   x % -1 is 0; % takes whole numbers only. Nesting is limited to 200
//   levels, and to what the engines' SQL parsers take of the text's SQL.
// - Chains of AND and OR run at any length; a text that would bind more
//   values than the engines take in one statement is refused when parsed,
//   with a message in Serbian (see the README).
// - A comparison of a column with a value it cannot hold (past its type's
//   range, a fraction against whole numbers) is decided as in memory, never
//   left to the engine. SUB takes whole numbers for its start and length,
//   however large.
// - Division by 0 gives 0. INSTRING gives the step number where `sub` occurs
//   (0 when it does not); in SQL it gives 1 or 0, so test it for 0 only. It
//   searches from its start; its step and start are whole numbers from 1 to
//   2147483647, anything else is refused when parsed. In SQL the step is not
//   followed: test a step other than 1 in memory only.
// - Texts order alike in SQL on every engine and in memory (< <= > >=): see
//   Dialect::textOrder.
// - A part without fields (TODAY() - 30, ODDATUMA) is computed when the
//   condition is made and bound as one parameter.
// No value is ever written into the SQL text.

#include "condition.h"

#include <QtCore/QString>
#include <QtCore/QVariant>

#include <functional>
#include <memory>

namespace data {

class Dialect;
class Session;
class View;
struct TableDef;
struct ViewRow;

// The names a filter text may use: the tables of the view it filters (by
// their prefixes) and the named values a window registers. Copies share the
// registrations.
class FilterScope
{
public:
    FilterScope();
    ~FilterScope();
    FilterScope(const FilterScope &);
    FilterScope &operator=(const FilterScope &);

    // A table of the view by its index there (0 = the primary table).
    void addTable(int viewTable, const TableDef &table);
    // A named value read each time a condition is made or a row evaluated.
    void addValue(const QString &name, std::function<QVariant()> value);
    // A named value computed from the row, written in the filter language
    // ("SPE:DATUMI - SPE:DATUM").
    void addExpression(const QString &name, const QString &text);
    // The day TODAY() gives; the program's clock unless set.
    void setToday(std::function<qint32()> today);

    struct Private;
    const Private &impl() const { return *d; }

private:
    std::shared_ptr<Private> d;
};

class FilterExpression
{
public:
    FilterExpression();   // empty: every row passes
    ~FilterExpression();
    FilterExpression(const FilterExpression &);
    FilterExpression &operator=(const FilterExpression &);

    // Parses `text`; an empty text gives an empty expression. On an error the
    // expression is invalid and errorText() tells where and why.
    static FilterExpression parse(const QString &text, const FilterScope &scope);

    bool isEmpty() const;
    bool isValid() const;
    QString text() const;
    QString errorText() const;

    // The condition for a view whose tables are the scope's, with the named
    // values read now. Empty for an empty or invalid expression.
    Condition condition(const Dialect &dialect) const;

    // The expression's value as SQL for such a view ({t0}, {t1} ... stand for
    // its tables, :names for the bound values), for totals the database computes.
    struct SqlValue
    {
        QString sql;
        QVariantMap parameters;
    };
    SqlValue valueSql(const Dialect &dialect) const;

    // The stored value of (view table, field) of the row being tested, as the
    // database gives it (NULL, a date, a text, a number).
    using RowValues = std::function<QVariant(int table, int field)>;
    // The expression's value on one row (a number, a text or a bool); true when empty.
    QVariant evaluate(const RowValues &row) const;
    // The same; an integer result that leaves 64 bits (possible only through a
    // named value larger than a field) gives an invalid value and `error`.
    QVariant evaluate(const RowValues &row, QString *error) const;
    bool matches(const RowValues &row) const;
    bool matches(const View &view, const ViewRow &row) const;
    // On the session's record buffers of the scope's tables.
    bool matchesBuffers(Session &session) const;

    struct Node;

private:
    std::shared_ptr<const Node> m_root;
    FilterScope m_scope;
    QString m_text;
    QString m_error;
    bool m_valid = true;
};

} // namespace data
