#pragma once
// File names that every file system takes: the characters Windows refuses
// (< > : " / \ | ? * and control characters) become '_', trailing dots and
// blanks go, reserved device names (CON, PRN, AUX, NUL, COM1..9, LPT1..9) get
// a leading '_', and the name is cut so that it stays within 255 bytes of
// UTF-8, keeping its extension. Letters of any script stay as they are.

#include <QtCore/QString>

namespace report {

QString safeFileName(const QString &name);
// `folder` joined with the safe form of `name`, the whole path cut to
// `maxPathLength` characters (the extension kept).
QString safeFilePath(const QString &folder, const QString &name, int maxPathLength = 255);

} // namespace report
