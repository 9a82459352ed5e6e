#pragma once
// Rich text stored as RTF, printed inside a report band: the item reads the
// field's RTF through platform/exchange's reader.
//
//     band.add(reportui::rtfItem(0, 8, 180, 120, QStringLiteral("UGO:TEKSTUGOVORA")));

#include "platform/report/item.h"

namespace reportui {

report::Item rtfItem(double x, double y, double w, double h, const QString &field);

} // namespace reportui
