#pragma once
// The columns of Goveda's Cyrillic request forms: a title of one or two
// lines in the page header over each column, the column's field in the
// detail, the rules between the columns in both.

#include <span>

namespace report {
struct Band;
}

namespace goveda {

struct RequestColumn
{
    const char *title1;
    const char *title2;   // nullptr: a title of one line
    const char *field;
    const char *picture;
    double from;          // the column's left edge; the first column has no rule
    // A value longer than its cell holds on one line (an owner's name, a
    // holding's place and address) stands on two lines in a smaller face.
    bool wrapped = false;
    // The face of a value on one line: a value as long as its picture stands
    // inside its cell (an identifier of 14 characters in the form's 22 mm).
    double points = 8;
};

// Adds the titles to `top` at `titleY` (the second line 4 lower), the rules
// from 1 above them to 8 below them, and the fields with their rules to the
// 6 high `detail`; the last column ends at `right`. The titles are printed in
// `titlePoints`.
void addRequestColumns(report::Band &top, report::Band &detail, std::span<const RequestColumn> columns,
                       double titleY, double right = 275, double titlePoints = 8);

} // namespace goveda
