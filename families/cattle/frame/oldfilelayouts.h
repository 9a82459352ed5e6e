#pragma once
// The previous program generation's files of the cattle programs: those Krave
// and Goveda kept alike are listed here once, and each program adds its own
// (the files it alone had, and those whose records differ). The records that
// differ begin alike (the animals, the owners, the offices, the breeds) or
// differ only in the table they feed (the show lists): their shared fields
// are here, and a program names what its records carry after them.
#include "common/schema/oldfiles.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <initializer_list>
#include <span>
#include <vector>

namespace cattle {

// The shared files with the program's `own`, in the order the take-over reads
// them (by the old declaration's name, INASI before INBIK). The program's own
// layouts must outlive the list.
QList<const common::OldFileLayout *> oldFileLayouts(std::span<const common::OldFileLayout> own);
// The layout of a short file name ("grla") among `layouts`, without regard to
// case; null for a file that is not among them.
const common::OldFileLayout *oldFileLayout(const QList<const common::OldFileLayout *> &layouts, const QString &file);

// The fields both programs' records begin with: the animal (grla, up to the
// linear scoring date DATUMLO), the owner (vlasnici, up to SHKVIRN), the
// office (sluzbe, up to OLICE) and the breed (rase, its name); and the whole
// record of a show list (kzkrave).
std::span<const common::OldField> oldAnimalFields();
std::span<const common::OldField> oldOwnerFields();
std::span<const common::OldField> oldOfficeFields();
std::span<const common::OldField> oldBreedFields();
std::span<const common::OldField> oldShowListFields();

// `shared` followed by the program's `own` fields, as one record's fields.
std::vector<common::OldField> oldFieldsWith(std::span<const common::OldField> shared,
                                            std::initializer_list<common::OldField> own);
// A layout over `fields` (which must outlive it); `notCarried` as in
// common::OldFileLayout.
common::OldFileLayout makeOldFileLayout(const char *prefix, const char *file, int recordSize, const char *table,
                                        std::span<const common::OldField> fields, const char *notCarried = "");

} // namespace cattle
