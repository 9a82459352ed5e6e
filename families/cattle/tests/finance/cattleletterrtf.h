#pragma once
// The letters' tests of both cattle programs (balance letters, contracts)
// write a template as RTF and read a merged letter back as plain text.

#include "platform/exchange/rtfreader.h"
#include "platform/exchange/rtfwriter.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtGui/QTextDocument>

namespace cattletest {

// `text` as the RTF a letter template is stored in.
inline QByteArray rtfOf(const QString &text)
{
    QTextDocument doc;
    doc.setPlainText(text);
    return exchange::RtfWriter::write(&doc);
}

// The plain text of an RTF letter.
inline QString textOf(const QByteArray &rtf)
{
    QTextDocument doc;
    exchange::RtfReader::read(rtf, &doc);
    return doc.toPlainText();
}

} // namespace cattletest
