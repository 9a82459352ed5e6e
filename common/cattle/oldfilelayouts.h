#pragma once
// The previous program generation's files of the cattle programs: those Krave
// and Goveda kept alike are listed here once, and each program adds its own
// (the files it alone had, and those whose records differ).
#include "common/admin/oldfiles.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <span>

namespace common::cattle {

// The shared files with the program's `own`, in the order the take-over reads
// them (by the old declaration's name, INASI before INBIK). The program's own
// layouts must outlive the list.
QList<const common::OldFileLayout *> oldFileLayouts(std::span<const common::OldFileLayout> own);
// The layout of a short file name ("grla") among `layouts`, without regard to
// case; null for a file that is not among them.
const common::OldFileLayout *oldFileLayout(const QList<const common::OldFileLayout *> &layouts, const QString &file);

} // namespace common::cattle
