#pragma once
// The printed forms of Table 1 (texts in Cyrillic): the land form (the block
// of the holding with the table of categories, the numbered list, the totals
// with the notes) and the change-of-owner form (the holding without the
// table, the list, the totals beside the organisation's signature line). The
// program fills the heading from its owner and place rows and runs the print.

#include "table1.h"

#include "platform/report/recordprocessor.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/rowsource.h"

#include <QtCore/QStringList>

namespace report { class PageSink; }

namespace common::shows {

struct Table1Heading
{
    QString owner;          // "Произвођач:"
    QString address;        // "Адреса:", place and address
    QStringList holdings;   // "ИД број:", side by side (at most three)
    QString organisation;   // the signature line of the change-of-owner form
};

// The land form: `profile`'s categories are the totals printed after the list, in order.
report::ReportDefinition table1Definition(const QString &name, const Table1Profile &profile, const Table1 &table,
                                          const Table1Heading &heading);
// The change-of-owner form: `categories` are its totals, in order.
report::ReportDefinition changeOfOwnerDefinition(const QString &name, const QList<Table1Category> &categories,
                                                 const Table1 &table, const Table1Heading &heading);

// The lines as the forms print them (ID, KATEGORIJA, HB, REGBR, SMOTRA).
report::MemoryRowSource table1Rows(const Table1 &table);

// Numbers the lines (RB) as they print.
class Table1Lines : public report::RecordProcessor
{
public:
    using RecordProcessor::RecordProcessor;
    Action onRecord(report::ReportEngine *engine, const report::Row &row) override;

private:
    int m_line = 0;
};

// Prints a form of `table` onto `sink` (tests, benchmarks); false when nothing printed.
bool renderTable1(const report::ReportDefinition &definition, const Table1 &table, report::PageSink &sink);

} // namespace common::shows
