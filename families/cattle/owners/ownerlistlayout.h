#pragma once
// The columns of the cattle owners' list "EVIDENCIJA VLASNIKA GRLA" that Krave
// and Goveda print (by name, by code, of a place): two lines an owner in
// 7 points, each column as wide as its longest value measures, so that no
// text runs into the next. The first line holds the code, name, personal
// number, place, address, first holding, first phone and the contract's
// number; the second under them the holding number (BPG), the e-mail, the
// second holding and phone and the contract's date, then a rule.
//
//     report::ColumnReport r = cattle::ownerListReport(name, header, pictures);
//     report::ReportDefinition d = r.definition();
//     cattle::addOwnerListSecondLine(detailBandOf(d), pictures);

#include "platform/data/condition.h"
#include "platform/data/error.h"
#include "platform/report/columnreport.h"
#include "platform/report/columns.h"
#include "platform/report/reportdefinition.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace data { class Session; }
namespace report { class ReportEngine; class Row; }

namespace cattle {

// The pictures of the personal number (13 digits) and the holding number (12),
// the program's: with leading zeros, or blank when zero.
struct OwnerListPictures
{
    QString personalNumber;
    QString holding;
};

QList<report::Column> ownerListColumns(const OwnerListPictures &pictures);
// The list `name` under the program's `header` (28 mm, the columns' titles at
// 18): the owners' columns, "Ukupno:" with their count, "Strana" below.
report::ColumnReport ownerListReport(const QString &name, const QList<report::Item> &header,
                                     const OwnerListPictures &pictures);
// Adds the second line and the rule under it to the list's detail band.
void addOwnerListSecondLine(report::Band &detail, const OwnerListPictures &pictures);
// The pages of `columns` (an ownerListReport) with each owner's second line.
report::ReportDefinition ownerListDefinition(const report::ColumnReport &columns, const OwnerListPictures &pictures);
// The owners the lists print: active cattle owners, without the pseudo-owner 999.
data::Condition activeCattleOwners();

// How the organisation's name, address and place head a print: as the
// settings hold them, or without their surrounding blanks.
enum class OrganisationText { AsStored, Trimmed };
// The organisation's name, address and place, one under the other at the top left.
QList<report::Item> organisationLines(OrganisationText text);

// What an owner print that stops at a failed read tells: what was not read,
// that nothing was printed, what to do, then the engine's words.
QString ownerPrintNotPrinted(const QString &what, const data::Result &failed);
// The report values HID1 .. HID<count> of the row's owner (its SH_VLASNIKA):
// his first holding identifiers in identifier order. The text to fail the
// print with when they could not be read, never fewer holdings than he has.
QString setOwnerHoldings(data::Session &session, report::ReportEngine &engine, const report::Row &row, int count);

// The list of the inactive breeders (IspisNeaktivnihO) under the program's
// `header` (30 mm, the columns' titles at 20): the owner's code in `codePicture`,
// name, address, place, the day the contract ended and why; today's date and
// the time below. On a portrait page the columns take their 8-point titles'
// room; on a landscape one (`kInactiveOwnersLandscapeWidth` mm of columns)
// each holds its longest value, the reason's 50 letters in capitals too, in
// 7 points.
inline constexpr double kInactiveOwnersLandscapeWidth = 262;
report::ColumnReport inactiveOwnersPrint(const QList<report::Item> &header, const QString &codePicture,
                                         QPageLayout::Orientation orientation = QPageLayout::Portrait);

} // namespace cattle
