#pragma once
// The files of Krave's previous program generation: their record layouts (data
// in oldfilelayouts.cpp). The record format, its decoding and the readers are
// the shell's (common/schema/oldfiles.h).

#include "common/schema/oldfiles.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace krave {

using common::decodeOldRecord;
using common::encodeOldRecord;
using common::FlatOldFileReader;
using common::oldDateBytes;
using common::oldDateToDay;
using common::OldField;
using common::OldFileLayout;
using common::OldFileReader;
using common::OldType;

// The 37 files, in the order the migration reads them.
QList<const OldFileLayout *> oldFileLayouts();
// The layout of a short file name (case ignored), or nullptr.
const OldFileLayout *oldFileLayout(const QString &file);

} // namespace krave
