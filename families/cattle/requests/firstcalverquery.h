#pragma once
// The query of the first-calver list (SpisakPrvotelki) both cattle programs
// ask by: the owner, breed and place; the calving's day, calf's sire and
// register; the regional organisation, treasury and assistant; the show
// number; the dam's identifiers and tattoo; the class; the first-calver's
// herd-book and register numbers and sire; the linear evaluation's day; the
// mark taking her off the list; the owner's code and the calf's sex and
// status. The program gives the pictures it asks some of them in and
// whether the texts are asked in any letter case.

#include "platform/ui/list/listdeclaration.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace cattle {

struct FirstCalverQueryLook
{
    QString calvingDay;       // DATUM TELENJA
    QString calfSire;         // OTAC TELETA
    QString registerYear;     // GODINA REGISTRA
    QString registerNumber;   // BROJ REGISTRA
    QString dam;              // ID MAJKE, ID2 MAJKE
    QString grade;            // KLASA
    QString linearDay;        // DATUM LO
    QString offList;          // IZBACI SA SPISKA
    bool anyLetterCase = false;   // the texts compared in capitals
    bool everyItemInCapitals = false;   // the days and numbers named in capitals too (still compared as what they are)
};

QList<ui::QueryField> firstCalverQuery(const FirstCalverQueryLook &look);

} // namespace cattle
