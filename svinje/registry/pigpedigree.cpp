/*
 * Turns a position in the pedigree into the register's column name and looks that name up in the
 * table definition; "OM" gives the fields OM and ODG_OM.
 */
#include "pigpedigree.h"

#include "svinje_dict/tables/SVINJE.h"

using namespace Qt::StringLiterals;

namespace svinje {

QString ancestorTattooName(const QString &position)
{
    return position == "O"_L1 ? u"OTAC"_s : position == "M"_L1 ? u"MAJKA"_s : position;
}

int ancestorTattooField(const QString &position)
{
    return SVINJE::def().fieldIndex(ancestorTattooName(position).toLatin1().constData());
}

int ancestorBreederField(const QString &position)
{
    return SVINJE::def().fieldIndex((u"ODG_"_s + ancestorTattooName(position)).toLatin1().constData());
}

} // namespace svinje
