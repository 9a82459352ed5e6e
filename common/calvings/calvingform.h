#pragma once
// What the programs' calving forms do alike to their calving row, over any
// program's calving and animal records (fields by their dictionary names).

#include "calvinginseminations.h"

#include <QtCore/QString>

namespace data { class Session; }

namespace common {

// The text without its trailing blanks.
inline QString calvingFormText(const QString &text)
{
    QString t = text;
    while (!t.isEmpty() && t.back().isSpace())
        t.chop(1);
    return t;
}

// A new calving of `cow`: her ID, the order "TELE", a normal course ("N"), a
// female calf alive ("Ž"), the parity after her last and her breed.
template<class Calving, class Cow>
void primeNewCalving(Calving &p, const Cow &cow)
{
    p.IDG = calvingFormText(cow.IDG);
    p.NALOG = QStringLiteral("TELE");
    p.TOK = QStringLiteral("N");
    p.POL = QStringLiteral("Ž");
    p.STATUS_T = QStringLiteral("Ž");
    p.PARITET = decltype(p.PARITET)(cow.RBR + 1);
    p.RASA = cow.RASA;
}

// A dated calving with no insemination date takes it from the inseminations
// before it (inseminationFill: the latest's date, and the earliest's check
// date and bull where the row has none); true when the row changed.
template<class Calving>
bool fillEmptyInsemination(data::Session &session, const CalvingTables::Services &services, Calving &p)
{
    if (p.DATUM_T == 0 || p.DAT_OS != 0)
        return false;
    const InseminationFill fill =
        inseminationFill(inseminationsBeforeCalving(session, services, calvingFormText(p.IDG), p.DATUM_T), p.DATUM_T);
    if (fill.day == 0)
        return false;
    p.DAT_OS = fill.day;
    if (p.DATUM_K == 0)
        p.DATUM_K = fill.checkDay;
    if (calvingFormText(p.BIK_OS).isEmpty())
        p.BIK_OS = fill.bull;
    return true;
}

} // namespace common
