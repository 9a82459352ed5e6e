#pragma once
// The single-byte code pages in which the programs exchange text: 1250 for
// Serbian Latin (files, XML, INI files), 1251 for Cyrillic; UTF-8 where a file
// is known to be Unicode. Use these instead of QStringConverter, which knows
// neither code page without ICU.

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace core {

enum class CodePage { Cp1250, Cp1251, Utf8 };

// Bytes of `text` in `codePage`; a character the code page cannot hold
// becomes '?'.
QByteArray encodeText(const QString &text, CodePage codePage);
// Text of `bytes` read in `codePage`. The few byte values that a code page
// leaves unassigned come back as the control character of the same number
// (as Windows reads them), so that decoding and encoding again keeps them.
QString decodeText(const QByteArray &bytes, CodePage codePage);

// True when every character of `text` has a byte in `codePage`.
bool canEncode(const QString &text, CodePage codePage);

// The code page for a name as the exchange files and XML headers give it:
// "windows-1250", "cp1250", "1250", "windows-1251", "utf-8" (any case).
// Returns false, leaving `codePage` unchanged, for a name it does not know.
bool codePageFromName(const QString &name, CodePage *codePage);
// "windows-1250", "windows-1251" or "UTF-8".
QString codePageName(CodePage codePage);

} // namespace core
