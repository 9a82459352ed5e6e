#pragma once
// What Goveda's commission-record prints share: the organisation's settings
// and a value as trimmed text (their frames, headings and signatures are the
// family's, families/cattle/shows/commissionprintparts.h).

#include <QtCore/QString>
#include <QtCore/QVariant>

namespace goveda::printparts {

QString setting(const char *name);
QString trimmed(const QVariant &value);

} // namespace goveda::printparts
