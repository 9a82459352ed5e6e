#pragma once
// The printed calving register of one book for a period, in three members:
// by calving date (Latin, no groups), the register of matings and calf
// assessment (Cyrillic, grouped by register year, the staff and the regional
// service under the signature lines and the e-register code at the foot, the
// pseudo-owner's dams left out) and the same register in Latin for a book
// kept apart (grouped by year). Each year starts a new page, whose header
// names the year of its first row. The list's query narrows the rows once.
//
//     cattle::RegisterPrint print(session, program.tables, cattle::RegisterPrint::Kind::Breeding, values, query);
//     reportui::runReport(print.controller(), print.request(), parent);

#include "common/calvingregister/registertables.h"

#include <QtCore/QStringList>

#include <memory>
#include <optional>

namespace report {
class ReportController;
struct ReportRequest;
} // namespace report

namespace cattle {

struct RegisterPrintValues
{
    QString firm;            // the organisation's name, address and place
    QString address;
    QString place;
    qint32 reportDay = 0;    // the day printed above "Datum i mesto"
    QString book;            // the book's code and name
    QString bookName;
    qint32 from = 0;         // the period, both days included
    qint32 to = 0;
    QString code;            // the e-register's code ("." after a failed send)
    QString staffBasic;      // the staff printed under the basic organisation
    QString staffZootechnician;
    QString excludedOwner = QString();   // dams of this present owner (the program's pseudo-owner) are not in the Cyrillic register
    int copies = 1;
    bool datePlaceThird = false;   // the date-and-place signature line third of four, else first
    QString idPicture = QStringLiteral("@s13");   // the calf's and the dam's identifiers
    QString sirePicture = QStringLiteral("@s10");   // the sire's herd-book number in the print by date
    int headerWidth = 0;   // the organisation's lines cut to it (0: the name in 60 or 30, the rest whole)
};

class RegisterPrint
{
public:
    enum class Kind { ByDate, Breeding, Book };

    RegisterPrint(data::Session &session, const common::RegisterTables &tables, Kind kind, const RegisterPrintValues &values,
                  const QString &query = QString());
    ~RegisterPrint();
    RegisterPrint(const RegisterPrint &) = delete;
    RegisterPrint &operator=(const RegisterPrint &) = delete;

    report::ReportController &controller();
    report::ReportRequest &request();

    // The calvings the print lists (their `rowIdField`), in its order, from a
    // run of its own onto no paper; nullopt when it could not run. The print
    // is spent by it.
    std::optional<QStringList> listedCalvings(const QString &rowIdField);

    // The dam's line: name, tattoo and herd-book number; the grouped members
    // fall back to ", RB:" and the register number, then ", -----".
    static QString damText(Kind kind, const QString &name, const QString &tattoo, const QString &herdBook,
                           const QString &registerNumber);
    // The sire's name, "," and his herd-book number.
    static QString sireText(const QString &bullName, const QString &herdBook);
    // The remark of the Cyrillic register: the stored remark, else "TOV" for a
    // live male calf without ID (`male` the sex and `dead` the status the
    // program's map declares; either empty: no such remark).
    static QString remark(const QString &stored, const QString &sex, const QString &status, const QString &calf,
                          const QString &male, const QString &dead);
    // The report day and the organisation's place ("10/03/25, Šabac"), thirty characters at most.
    static QString datePlace(qint32 day, const QString &place);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace cattle
