#pragma once
// The 28 files of the previous program generation, in the order they are
// taken over. Each file's record is the layout of the table it feeds, field
// for field in the same order, less the fields the old program did not keep
// and with the old types where they differ (a shorter text, an unsigned
// number, a memo kept beside the record); the layouts are made from the
// dictionary with those differences, so no field is listed twice.

#include "common/schema/oldfiles.h"

#include <QtCore/QList>

namespace svinje {

QList<const common::OldFileLayout *> oldFileLayouts();

} // namespace svinje
