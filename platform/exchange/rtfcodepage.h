#pragma once
// Code pages of RTF text by Windows number. 1250 and 1251 are core's tables;
// foreign files may name others (1252 Western, 1253 Greek, ...), which are
// read through Qt's converters where Qt has them and as Latin-1 otherwise.

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QString>

namespace exchange::Internal {

QString decodeCodePage(const QByteArray &bytes, int codePage);

// The bytes 0x80 to 0xff of a code page by the characters they stand for.
const QHash<char16_t, uchar> &upperHalfBytes(int codePage);

// The Windows code page of an RTF font character set (\fcharset). The
// Western and default sets (0, 1) follow the document's code page, so that
// files written with Western fonts on a Central European or Cyrillic system
// read as they were typed.
int codePageOfCharset(int charset, int documentCodePage);

} // namespace exchange::Internal
