#pragma once
// Where a report's rows come from. A view of platform/data, a list's work
// table or rows built in memory all serve a report through this interface.

#include "platform/report/row.h"

#include <QtCore/QList>

#include <functional>
#include <optional>

namespace report {

class RowSource
{
public:
    virtual ~RowSource() = default;

    // Opens the rows for reading from the first one; false with `error` set when
    // they cannot be read.
    virtual bool open(QString *error) = 0;
    // Narrows the open rows by a filter expression in the list's filter language
    // (the query a list hands to its print). False when the text is refused.
    virtual bool applyFilter(const QString &filter, QString *error) = 0;
    // The number of rows the reading will deliver, when it can be known up
    // front (it sizes the progress bar).
    virtual std::optional<qint64> count() { return std::nullopt; }
    // The next row; false at the end, and also when the rows could not be
    // read on: then `readError()` says why.
    virtual bool next(Row &row) = 0;
    // Why the last `next()` stopped before the end of the rows; empty after a
    // true end.
    virtual QString readError() const { return {}; }
    // Whether the text of the last failure (of open(), applyFilter() or the
    // read readError() tells of) is worded for the user already: what happened
    // and what to do, the engine's words after. A raw text (a driver's error,
    // its DETAIL and HINT lines and all) is worded by whoever shows it.
    virtual bool failureWorded() const { return false; }
    virtual void close() {}
};

// Rows held in memory (tests, small prints prepared by a procedure). A filter
// is applied through the evaluator the owner installs; without one any filter
// text is refused.
class MemoryRowSource : public RowSource
{
public:
    using FilterEvaluator = std::function<bool(const QString &filter, const Row &row)>;

    explicit MemoryRowSource(QList<Row> rows = {});
    void append(const Row &row) { m_rows.append(row); }
    void setFilterEvaluator(FilterEvaluator evaluator) { m_evaluator = std::move(evaluator); }
    QString appliedFilter() const { return m_filter; }

    bool open(QString *error) override;
    bool applyFilter(const QString &filter, QString *error) override;
    std::optional<qint64> count() override;
    bool next(Row &row) override;

private:
    bool passes(const Row &row) const;

    QList<Row> m_rows;
    FilterEvaluator m_evaluator;
    QString m_filter;
    qsizetype m_position = 0;
};

} // namespace report
