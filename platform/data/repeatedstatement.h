#pragma once
// A statement an engine runs once per row of a batch (a line numbered, an
// animal classed, a slip written): resolved and prepared once on the session's
// connection and kept by this object, its named values bound by position at
// each run. A Statement, by contrast, is made, bound and read for one run.

#include "boundvalue.h"
#include "error.h"

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtCore/QVariantMap>

#include <initializer_list>
#include <memory>

namespace data {

class Session;
class SqlQuery;

class RepeatedStatement
{
public:
    // `sql` as Statement takes it: tables by label, values by :name.
    RepeatedStatement(Session &session, const QString &sql);
    ~RepeatedStatement();
    RepeatedStatement(const RepeatedStatement &) = delete;
    RepeatedStatement &operator=(const RepeatedStatement &) = delete;
    // Runs it with `values` by name (a name not given is bound as null); a
    // statement that could not be prepared answers its error at every run.
    Result exec(const QVariantMap &values);
    // The rows the last exec() changed.
    int rowsAffected() const { return m_rows; }
    // Runs a SELECT with `values` as exec() does and keeps its rows for next()
    // and value() until the next run (or close()).
    Result open(const QVariantMap &values);
    // As exec() and open(), with the values given in the order their names first appear
    // in the text (a name used twice takes its one value at both places): an
    // engine's run over many rows makes no map for each of them.
    Result execInOrder(const QVariantList &values);
    Result openInOrder(const QVariantList &values);
    // The same with the values as they are at hand (texts, whole numbers,
    // reals), bound without a QVariant or a list made.
    Result execWith(std::initializer_list<BoundValue> values);
    Result openWith(std::initializer_list<BoundValue> values);
    // The next row of the last open(); false after the last one and when the
    // engine failed to read one, which readResult() then tells (as it tells
    // a run that failed).
    bool next();
    Result readResult() const;
    QVariant value(int column) const;
    // The current row's value as a whole number, a real or a text's UTF-8, as
    // Statement's integer(), real() and utf8() read it (no QVariant made on SQLite).
    qint64 integer(int column) const;
    double real(int column) const;
    QByteArrayView utf8(int column) const;
    // Lets the rows of the last open() go.
    void close();

private:
    std::unique_ptr<SqlQuery> m_query;
    QVariantList inOrder(const QVariantMap &values) const;
    QStringList m_names;   // the text's names, in the order they first appear
    QList<int> m_slots;    // for each '?' of the text, which of them it stands for
    mutable QByteArray m_utf8;   // a text utf8() made where the engine gave no bytes of its own
    Result m_prepared;
    Result m_ran;   // the last run: a failed one read nothing, as readResult() answers
    int m_rows = 0;
};

} // namespace data
