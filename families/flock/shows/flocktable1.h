#pragma once
// Table 1 of one owner's flock: the owner's live animals of the register by
// category (the young-stock flag and the age), the young of the birth
// register born since 30 September a year back on request, printed in the
// order chosen with the holding's block and the totals, and, when the run is
// final, the printed rows sent to the central table under the run's mark in
// one transaction. A program declares its register, its birth register, its
// categories and the form's words; the lines are classified by the Table 1
// component (table1.h) and printed from memory, so two runs never meet.

#include "common/shows/table1.h"
#include "common/shows/table1report.h"
#include "common/shows/table1window.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace data {
class Session;
struct TableDef;
}
namespace report { class PageSink; }
namespace ui { struct ProcedureCall; enum class ResponseCode; }

namespace flock::shows {

// The columns of the list, in the order a form prints them.
enum class FlockTable1Column { Line, Id, Tattoo, HerdBook, Category, Show };

struct FlockTable1Profile
{
    QString name;   // the report's name (its place in the INI file)
    // The register: identifier, tattoo, owner, sex, birth day, young-stock
    // flag, herd-book number, culling day, left out of shows, show line.
    const data::TableDef *animals = nullptr;
    int ownerTattooOrder = -1;   // the register's key by owner and tattoo
    struct
    {
        int id = -1, tattoo = -1, owner = -1, sex = -1, born = -1, young = -1, herdBook = -1, culled = -1,
            excluded = -1, show = -1;
    } animal;
    // The birth register: the young's identifier, tattoo, owner, birth day,
    // description, use and defect.
    const data::TableDef *births = nullptr;
    struct
    {
        int id = -1, tattoo = -1, owner = -1, day = -1, description = -1, use = -1, defect = -1;
    } birth;
    QString defectDescription;   // a young so described is not listed ("sa manom")
    QStringList goneUses;        // nor one of these uses (culled, died)
    QString foreignMark;         // nor one whose defect begins so (another organisation's)
    // The holdings (owner, identifier) and the offices (code, registration number).
    const data::TableDef *holdings = nullptr, *offices = nullptr;
    int holdingOwner = -1, holdingId = -1, officeCode = -1, officeNumber = -1;
    // The central table the final rows go to (IDOOO, IDROO, IDPKPO, RB, ID,
    // TETOVIR, KATEGORIJA, HB, REGBR, SMOTRA, OZNAKA, VREME).
    const data::TableDef *central = nullptr;
    QString organisationIdSetting;       // the organisation's ID in the central registry (three digits)
    QString registrationNumberSetting;   // the organisation's registration number
    // The categories: a grown female, a grown male, young stock over a year,
    // young stock, the young under 183 days; `totals` in the closing band's
    // order (the stored word and the word printed).
    QString female, male, older, yearling, newborn;
    QList<common::shows::Table1Category> totals;
    // The form: its title, the rows of its first table (the categories and the
    // total), the columns in order, what joins the place and the address.
    QString title;
    QStringList summaryRows;
    QList<FlockTable1Column> columns;
    QString addressJoin;
};

// The orders the run offers ("PO KATEKORIJI" first).
QStringList flockTable1Orders();

// The owner the table is made for, as the owner's and the place's buffers hold it.
struct FlockTable1Owner
{
    QString code, name, address, placeName;
    int office = 0;   // the place's regional office
    QString holdingNumber;
};

struct FlockTable1Run
{
    qint32 today = 0;
    bool youngStock = false;   // the young of the birth register too
    QString query;             // the list's query over the register (the filter language)
};

// The owner's table; `sent` gets its lines in the order read (the register's
// animals by tattoo, then the young by birth day), the order the central rows
// are numbered in. Empty with `error` when a read fails.
common::shows::Table1 readFlockTable1(data::Session &session, const FlockTable1Profile &p, const FlockTable1Owner &owner,
                       const FlockTable1Run &run, QList<common::shows::Table1Line> *sent, QString *error,
                       const common::shows::Table1Progress &progress = nullptr);

// The lines in the order chosen (one of flockTable1Orders()), each order's
// ties by identifier.
void orderFlockTable1(QList<common::shows::Table1Line> &lines, const QString &order);

// The run's mark, "iii-yyyy-mm-dd-hhmmss"; empty when the organisation's ID
// does not fit its three digits.
QString flockTable1Mark(int organisation, const QDateTime &at);

struct FlockTable1Sent
{
    bool sent = false;
    QString mark;      // the mark the rows went under (a later second when the first was used)
    int rows = 0;      // rows inserted
    QString failure;   // the database's message when nothing was sent
};

// Sends `lines` (numbered from 1 in their order) under the first mark from
// `at` on that the organisation has not used, all rows or none.
FlockTable1Sent sendFlockTable1(data::Session &session, const FlockTable1Profile &p, const FlockTable1Owner &owner,
                                const QList<common::shows::Table1Line> &lines, int organisation, const QDateTime &at);

// The owner's first three holding identifiers in their order.
QStringList flockTable1Holdings(data::Session &session, const FlockTable1Profile &p, const QString &owner);

// The printed form; `mark` at the foot of every page.
report::ReportDefinition flockTable1Definition(const FlockTable1Profile &p, const common::shows::Table1 &table,
                                               const common::shows::Table1Heading &heading, const QString &mark);
common::shows::Table1Heading flockTable1Heading(const FlockTable1Profile &p, const FlockTable1Owner &owner, const QStringList &holdings);

// The whole run for the owner: the order, the two questions, the reading
// under "Obrada u toku...", the send, the print through the output choice
// (onto `sink` when given: tests); `query` narrows the register's animals.
ui::ResponseCode runFlockTable1(const ui::ProcedureCall &call, const FlockTable1Profile &p,
                                const FlockTable1Owner &owner, const QString &query = QString(),
                                report::PageSink *sink = nullptr);

} // namespace flock::shows
