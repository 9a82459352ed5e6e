#pragma once
// The young-stock list: the young-stock register in one of four ranges, each
// with its fixed filter, joins and columns.
//
// | range      | rows                                   | order           | dead-born calves |
// |------------|----------------------------------------|-----------------|------------------|
// | Owner      | the owner's, not transferred or culled  | owner, tattoo   | left out         |
// | Breeder    | the same                                | owner, tattoo   | maroon           |
// | BookPeriod | the book's, born in ODDATUMA..DODATUMA  | book, year, no. | maroon           |
// | Dam        | the dam's                               | dam, birth date | maroon           |
//
// Under the list: the owner's and the place's names (the caller's, or the
// highlighted row's), the row's grade and "Ukupno:" with the rows counted by
// the database. The list's own actions (prints, the transfer) are the
// program's, added to the declaration.

#include "youngstockform.h"

#include "platform/ui/list/listwindow.h"

#include <functional>

class QLabel;

namespace cattle {

enum class YoungStockRange { Owner, Breeder, BookPeriod, Dam };

struct YoungStockListOptions
{
    YoungStockTables tables;               // the program's fill
    YoungStockRange range = YoungStockRange::Owner;
    QString form;                          // the form's procedure; empty: the list changes nothing
    std::function<QVariant()> rangeValue;  // the owner's code, the book's code, the dam's identifier
    // The owner's and place's names shown under the list; empty: the highlighted row's.
    std::function<QString()> ownerName;
    std::function<QString()> placeName;
    std::function<QString()> heading;      // a line above the list (the book's name); empty: none
    QString queryFamily;
    // Actions (prints, the transfer) and anything else the program adds.
    std::function<void(ui::ListDeclaration &)> more;
};

class YoungStockList : public ui::ListWindow
{
public:
    YoungStockList(const ui::ProcedureCall &call, YoungStockListOptions options);

    // The young-stock table of the list.
    const data::TableDef &youngStock() const;
    int youngField(const char *name) const;
    int youngField(const QString &name) const;

protected:
    void declare(ui::ListDeclaration &d) override;
    void primeRecord() override;
    int startup() override;

private:
    void updateLabels();
    QString rowText(int table, const QString &field) const;

    YoungStockListOptions m_options;
    int m_owners = -1;
    int m_places = -1;
    QLabel *m_owner = nullptr;
    QLabel *m_place = nullptr;
    QLabel *m_grade = nullptr;
    QLabel *m_count = nullptr;
    qint64 m_shownCount = 0;   // "Ukupno:" as last counted
};

} // namespace cattle
