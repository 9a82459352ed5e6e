#pragma once
// The rows of a data::View as a report reads them: a page at a time (each
// page's statement released at once), every value named "PREFIX:FIELD" after
// its table, and also plain "FIELD" for the first table of the view that has it
// (so the primary table's fields read without their prefix).
//
// The list's filter text is turned into a condition by the filter language
// over the view's tables (`filterLanguage`, installed by the constructor that
// takes the view alone; another translator may replace it); it narrows the
// report's own filter, it does not replace it.

#include "platform/data/condition.h"
#include "platform/report/rowsource.h"

#include <functional>
#include <memory>

namespace data {
class View;
struct TableDef;
} // namespace data

namespace report {

class ViewRowSource : public RowSource
{
public:
    using FilterTranslator = std::function<std::optional<data::Condition>(const QString &text, QString *error)>;

    // The rows of `view` named after its tables (as joined when the source
    // opens), the list's filter read by the filter language. The view must
    // outlive the source.
    explicit ViewRowSource(data::View &view, int pageRows = 200);
    // `tables` are the view's tables in the order they were joined (the primary
    // table first); no filter translator is installed.
    ViewRowSource(data::View &view, QList<const data::TableDef *> tables, int pageRows = 200);
    ~ViewRowSource() override;

    // The report's own filter and range; set before open().
    void setBaseFilter(const data::Condition &filter);
    void setFilterTranslator(FilterTranslator translator);

    bool open(QString *error) override;
    bool applyFilter(const QString &filter, QString *error) override;
    std::optional<qint64> count() override;
    bool next(Row &row) override;
    QString readError() const override;
    bool failureWorded() const override;
    void close() override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// The filter language over the view's tables (each known by its prefix, and
// the primary table's fields without one; the tables as joined when a text is
// translated), conditions written for the view's engine. Refused text comes
// back with the reason.
ViewRowSource::FilterTranslator filterLanguage(data::View &view);

} // namespace report
