#include "textencoding.h"

#include <QtCore/QStringConverter>

namespace exchange {

namespace {

// The Windows code pages are converted by the converters that Qt offers by
// name. A byte that the code page leaves undefined comes back from them as the
// C1 control of the same value, which no Windows code page produces for a
// defined byte: that is how undefined bytes are recognised.
QByteArray converterName(int codePage)
{
    if (codePage == 65001)
        return "UTF-8";
    return "windows-" + QByteArray::number(codePage);
}

bool knownCodePage(int codePage)
{
    return codePage == 65001 || (codePage >= 1250 && codePage <= 1258) || codePage == 874;
}

} // namespace

static int codePageOf(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Cp1250: return 1250;
    case TextEncoding::Cp1251: return 1251;
    case TextEncoding::Utf8: return 65001;
    }
    return 1250;
}

QString encodingName(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Cp1250: return QStringLiteral("windows-1250");
    case TextEncoding::Cp1251: return QStringLiteral("windows-1251");
    case TextEncoding::Utf8: return QStringLiteral("UTF-8");
    }
    return QString();
}

QByteArray encodeText(const QString &text, TextEncoding encoding, bool *ok)
{
    return encodeCodePage(text, codePageOf(encoding), ok);
}

QString decodeText(const QByteArray &bytes, TextEncoding encoding, bool *ok)
{
    return decodeCodePage(bytes, codePageOf(encoding), ok);
}

QString decodeCodePage(const QByteArray &bytes, int codePage, bool *ok)
{
    if (!knownCodePage(codePage))
        codePage = 1252;
    if (codePage == 65001) {
        QStringDecoder decoder(QStringDecoder::Utf8);
        QString text = decoder.decode(bytes);
        if (ok)
            *ok = !decoder.hasError();
        return text;
    }
    QStringDecoder decoder(converterName(codePage).constData());
    QString text = decoder.decode(bytes);
    bool good = decoder.isValid() && !decoder.hasError();
    for (QChar &c : text) {
        if (c.unicode() >= 0x80 && c.unicode() <= 0x9f) {
            c = QChar::ReplacementCharacter;
            good = false;
        }
    }
    if (ok)
        *ok = good;
    return text;
}

QByteArray encodeCodePage(const QString &text, int codePage, bool *ok)
{
    if (!knownCodePage(codePage))
        codePage = 1252;
    if (codePage == 65001) {
        if (ok)
            *ok = true;
        return text.toUtf8();
    }
    QStringEncoder encoder(converterName(codePage).constData());
    QByteArray bytes = encoder.encode(text);
    bool good = encoder.isValid() && !encoder.hasError();
    // The converter writes SUB (0x1a) for a character it cannot map; the files
    // have always carried '?' there.
    if (!good || bytes.contains('\x1a')) {
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            if (bytes.at(i) == '\x1a' && !text.contains(QChar(0x1a))) {
                bytes[i] = '?';
                good = false;
            }
        }
    }
    if (ok)
        *ok = good;
    return bytes;
}

} // namespace exchange
