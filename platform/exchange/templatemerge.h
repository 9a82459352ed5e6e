#pragma once
// Letters and contracts are rich-text templates with markers ("U.IME",
// "P:SALDO") that a merge replaces with one record's values. A marker matches
// as a whole word (not preceded or followed by a letter or digit) and without
// regard to letter case; the replacement takes the format of the marker's
// first character, so a bold marker gives a bold value.

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

class QTextDocument;

namespace exchange {

struct TemplateMarker
{
    QString marker;
    QString value;
};

// Replaces every whole-word, case-insensitive occurrence of `find` in the
// document with `replacement` (one undo step) and returns how many were
// replaced. An empty `find` replaces nothing. Text that a replacement
// inserts is not searched again.
int replaceAllWholeWords(QTextDocument *document, const QString &find, const QString &replacement,
                         Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive);

// Replaces the markers in the given order, each marker and value cut to 255
// characters; an empty marker is passed over, an empty value deletes the
// marker.
void mergeTemplate(QTextDocument *document, const QList<TemplateMarker> &markers);

// The same on stored RTF: reads the template, merges and writes the result.
QByteArray mergeRtfTemplate(const QByteArray &rtf, const QList<TemplateMarker> &markers);

} // namespace exchange
