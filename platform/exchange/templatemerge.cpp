/*
 * Fills marker words in a QTextDocument with values, in place, one block at a time.
 * mergeRtfTemplate parses RTF into a temporary document, passes it to mergeTemplate and writes the
 * result out again. mergeTemplate runs replaceAllWholeWords once per marker in list order, so a
 * value put in for one marker is still searched for the markers after it.
 */
#include "templatemerge.h"

#include "rtfreader.h"
#include "rtfwriter.h"

#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>

namespace exchange {

namespace {

constexpr qsizetype markerLimit = 255;

// An index of -1 or text.size() counts as no word character, so a match at either edge of a block
// passes.
bool isWordCharacter(const QString &text, qsizetype index)
{
    return index >= 0 && index < text.size() && text.at(index).isLetterOrNumber();
}

} // namespace

int replaceAllWholeWords(QTextDocument *document, const QString &find, const QString &replacement,
                         Qt::CaseSensitivity sensitivity)
{
    if (find.isEmpty())
        return 0;
    int count = 0;
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // Each replacement changes the block's text, so it is read again and the
        // search goes on after the inserted value.
        qsizetype from = 0;
        for (;;) {
            const QString text = block.text();
            const qsizetype at = text.indexOf(find, from, sensitivity);
            if (at < 0)
                break;
            const qsizetype end = at + find.size();
            if (isWordCharacter(text, at - 1) || isWordCharacter(text, end)) {
                // In "IMEIME IME", IME is turned down at 0 and 3 and replaced at 7.
                from = at + 1;
                continue;
            }
            cursor.setPosition(block.position() + int(at));
            // charFormat() describes the character before the cursor, so the cursor first steps
            // over the marker's first character.
            cursor.movePosition(QTextCursor::NextCharacter);
            const QTextCharFormat format = cursor.charFormat();
            cursor.setPosition(block.position() + int(at));
            cursor.setPosition(block.position() + int(end), QTextCursor::KeepAnchor);
            cursor.insertText(replacement, format);
            // Otherwise IME replaced by "IME 2" would match forever.
            from = at + replacement.size();
            ++count;
        }
    }
    cursor.endEditBlock();
    return count;
}

void mergeTemplate(QTextDocument *document, const QList<TemplateMarker> &markers)
{
    for (const TemplateMarker &m : markers) {
        const QString marker = m.marker.left(markerLimit);
        if (marker.isEmpty())
            continue;
        replaceAllWholeWords(document, marker, m.value.left(markerLimit));
    }
}

QByteArray mergeRtfTemplate(const QByteArray &rtf, const QList<TemplateMarker> &markers)
{
    QTextDocument document;
    document.setUndoRedoEnabled(false);
    RtfReader::read(rtf, &document);
    mergeTemplate(&document, markers);
    return RtfWriter::write(&document);
}

} // namespace exchange
