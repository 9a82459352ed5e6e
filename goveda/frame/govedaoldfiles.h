#pragma once
// The 29 files of Goveda's previous program generation: their record layouts
// (data in oldfilelayouts.cpp), in the order the take-over reads them. The
// record format, its decoding and the readers are the shell's
// (common/schema/oldfiles.h).

#include "common/schema/oldfiles.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace goveda {

using common::OldField;
using common::OldFileLayout;
using common::OldType;

QList<const OldFileLayout *> oldFileLayouts();
// The layout of a short file name (case ignored), or nullptr.
const OldFileLayout *oldFileLayout(const QString &file);

} // namespace goveda
