#pragma once
// A pig's ancestors in its register row, by their position from the pig (O
// the sire, M the dam, "OM" the sire's dam, as common/registry's
// ancestorpositions.h names them): the tattoo in the field the position
// names, OTAC and MAJKA for the parents, and the breeder's code in "ODG_"
// and that name.

#include <QtCore/QString>

namespace svinje {

// "OTAC" for "O", "MAJKA" for "M", the position itself further back.
QString ancestorTattooName(const QString &position);
// The register's fields (SVINJE::Field) of the ancestor's tattoo and breeder.
int ancestorTattooField(const QString &position);
int ancestorBreederField(const QString &position);

} // namespace svinje
