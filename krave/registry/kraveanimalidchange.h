#pragma once
// Renaming one of Krave's animals: the identifier change of every program
// (common/registry/animalidchange.h) over Krave's animal profile. Its own
// row, the rows of the organisation's tables that refer to it, the dam
// references of its offspring and the re-tagging row, in one transaction.

#include "common/registry/animalidchange.h"

namespace krave {

class AnimalIdChange : public common::AnimalIdChange
{
public:
    // Renames `oldId` to `newId`; `today` (a day number) dates the re-tagging.
    static Result rename(data::Session &session, const QString &oldId, const QString &newId, qint32 today);
};

} // namespace krave
