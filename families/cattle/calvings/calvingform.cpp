/*
 * Fills columns of a birth row by the names a program's CalvingTables gives them, so one body of
 * code serves differently named tables. Both functions go through valueOf and setValue, where an
 * empty role reads as an invalid value and is not written. The changes stay in the birth buffer;
 * saving the row is left to the caller.
 */
#include "families/cattle/calvings/calvingform.h"

#include "platform/core/clippedtext.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

namespace cattle {
using namespace ::common;

namespace {

// The field of a role in a buffer; -1 for a role the program does not keep.
int roleField(const data::TableAccess &access, const QString &role)
{
    if (role.isEmpty())
        return -1;
    const int i = access.def().fieldIndex(role.toLatin1().constData());
    // A filled role has to name a column of this very table; only an empty one may end in -1.
    Q_ASSERT_X(i >= 0, "calvingform", qPrintable(role));
    return i;
}

QVariant valueOf(const data::TableAccess &access, const QString &role)
{
    const int i = roleField(access, role);
    return i < 0 ? QVariant() : access.sqlValue(i);
}

void setValue(data::TableAccess &access, const QString &role, const QVariant &value)
{
    if (const int i = roleField(access, role); i >= 0)
        (void)access.setSqlValue(i, value);
}

} // namespace

void primeNewCalving(data::TableAccess &birth, const data::TableAccess &dam, const CalvingTables &t)
{
    const CalvingTables::Births &b = t.births;
    setValue(birth, b.dam, core::clipped(valueOf(dam, t.animals.identifier)));
    for (const auto &[column, value] : b.newRow)
        setValue(birth, column, value);
    // A parity of 2 on the dam's row gives 3 here, and one with no value counts as 0 and gives 1.
    if (!t.animals.parity.isEmpty())
        setValue(birth, b.parity, valueOf(dam, t.animals.parity).toInt() + 1);
    if (!t.animals.breed.isEmpty())
        setValue(birth, b.breed, valueOf(dam, t.animals.breed));
}

bool fillEmptyInsemination(data::Session &session, const CalvingTables &t, data::TableAccess &birth,
                           data::Result *read)
{
    const CalvingTables::Births &b = t.births;
    const qint32 day = valueOf(birth, b.day).toInt();
    // Day 0 means no date: an undated birth has no window to search, and a service day already
    // entered is never replaced.
    if (day == 0 || b.serviceDay.isEmpty() || valueOf(birth, b.serviceDay).toInt() != 0)
        return false;
    const InseminationFill fill =
        inseminationFill(inseminationsBeforeCalving(session, t.services, core::clipped(valueOf(birth, b.dam)), day, read), day,
                         t.services.window);
    if (fill.day == 0)
        return false;
    setValue(birth, b.serviceDay, fill.day);
    if (!b.checkDay.isEmpty() && valueOf(birth, b.checkDay).toInt() == 0)
        setValue(birth, b.checkDay, fill.checkDay);
    if (!b.sire.isEmpty() && core::clipped(valueOf(birth, b.sire)).isEmpty())
        setValue(birth, b.sire, fill.bull);
    return true;
}

} // namespace cattle
