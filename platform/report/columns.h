#pragma once
// Ordinary lists in one table: each column's title, field, picture and place,
// turned into the title items of a header band and the field items of a detail
// band. Numbers (pictures @N) are right-aligned in their width unless told
// otherwise.
//
//     addColumns(header, 14, detail, 0, {
//         {.title = "Šifra", .field = "SH_MESTA", .picture = "@s5", .x = 0, .width = 12},
//         {.title = "Grla", .field = "GRLA", .picture = "@n6", .x = 113, .width = 15},
//     });

#include "platform/report/reportdefinition.h"

#include <optional>

namespace report {

struct Column
{
    QString title = QString(); // may hold "\n" for a title of two lines
    QString field = QString();
    QString picture = QString();
    double x = 0;
    double width = 0;
    std::optional<Align> align = std::nullopt; // default: right for numbers, else left
    FontSpec font = FontSpec();
    // A column report's title in the column's width, aligned so; unset: at x in its own width.
    std::optional<Align> titleAlign = std::nullopt;
    // A column report's title in this type rather than the report's title font.
    std::optional<FontSpec> titleFont = std::nullopt;
    // A column report's closing band: this total of the field under the column,
    // in its width and alignment (in `totalPicture`, or the column's picture).
    std::optional<TotalKind> total = std::nullopt;
    QString totalPicture = QString();
};

void addColumns(Band &titles, double titleY, Band &detail, double detailY, const QList<Column> &columns);

// `columns` placed side by side from `x`, each after the width of the one
// before and `gap` mm apart; a column without a title stands straight after
// the one before (it goes on under that column's title). Their own x is ignored.
//
//     sideBySide({{.title = "Red.br.", .field = "REGBR", .picture = "@n6", .width = 12},
//                 {.title = "Datum", .field = "DATUM", .picture = "@D5", .width = 22}}, 1)   // x 0 and 13
QList<Column> sideBySide(QList<Column> columns, double gap, double x = 0);

} // namespace report
