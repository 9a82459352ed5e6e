#pragma once
// Which pedigree sheet and which of its outputs an animal gets: by its sex
// (exactly the male code, trailing blanks aside) and by the layout code of
// the regional office that serves its owner's place (the second layout only
// for exactly its code; any other code, or no place or office, the first).
//
//     const QString procedure = flock::dispatchedSheet(dispatch, animal.POL, office.NS_BG, SheetOutput::Pdf);

#include "common/certificates/sheetreport.h"

#include <QtCore/QString>

namespace flock {

// A sheet's three procedures.
struct SheetProcedures
{
    QString preview, pdf, printer;

    QString of(common::SheetOutput output) const
    {
        return output == common::SheetOutput::Preview ? preview : output == common::SheetOutput::Pdf ? pdf : printer;
    }
};

struct SheetDispatch
{
    QString male;           // the sex code of a male
    QString secondLayout;   // the office's code of the second layout
    SheetProcedures female, femaleSecond, maleFirst, maleSecond;
};

inline QString dispatchedSheet(const SheetDispatch &d, QString sex, QString layout, common::SheetOutput output)
{
    while (!sex.isEmpty() && sex.back().isSpace())
        sex.chop(1);
    while (!layout.isEmpty() && layout.back().isSpace())
        layout.chop(1);
    const bool second = layout == d.secondLayout;
    if (sex == d.male)
        return (second ? d.maleSecond : d.maleFirst).of(output);
    return (second ? d.femaleSecond : d.female).of(output);
}

} // namespace flock
