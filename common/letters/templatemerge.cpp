#include "templatemerge.h"

#include "platform/exchange/rtfreader.h"
#include "platform/exchange/rtfwriter.h"

#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>

namespace common {

namespace {

constexpr qsizetype kMarkerLimit = 255;

// The first marker found in `text` from `from` on: the earliest place, and at
// one place the marker listed first. False when none is left.
bool firstMarker(const QString &text, qsizetype from, const QList<exchange::TemplateMarker> &markers,
                 Qt::CaseSensitivity sensitivity, qsizetype *at, qsizetype *which)
{
    *at = -1;
    for (qsizetype i = 0; i < markers.size(); ++i) {
        const qsizetype found = text.indexOf(markers[i].marker, from, sensitivity);
        if (found >= 0 && (*at < 0 || found < *at)) {
            *at = found;
            *which = i;
        }
    }
    return *at >= 0;
}

// The whole document once from its start: each marker found is replaced by its
// value (taking the format of the marker's first character) and the search
// goes on behind the value.
int replaceInOnePass(QTextDocument *document, const QList<exchange::TemplateMarker> &markers,
                     Qt::CaseSensitivity sensitivity)
{
    int count = 0;
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        qsizetype from = 0;
        qsizetype at = 0;
        qsizetype which = 0;
        while (firstMarker(block.text(), from, markers, sensitivity, &at, &which)) {
            const exchange::TemplateMarker &m = markers[which];
            cursor.setPosition(block.position() + int(at));
            cursor.movePosition(QTextCursor::NextCharacter);
            const QTextCharFormat format = cursor.charFormat();
            cursor.setPosition(block.position() + int(at));
            cursor.setPosition(block.position() + int(at + m.marker.size()), QTextCursor::KeepAnchor);
            cursor.insertText(m.value, format);
            from = at + m.value.size();
            ++count;
        }
    }
    cursor.endEditBlock();
    return count;
}

// Replace-all without the whole-word condition: every occurrence, the value
// taking the format of the marker's first character (one pass with one marker).
int replaceAllAnywhere(QTextDocument *document, const QString &find, const QString &replacement,
                       Qt::CaseSensitivity sensitivity)
{
    return replaceInOnePass(document, {{find, replacement}}, sensitivity);
}

} // namespace

int TemplateMerge::merge(QTextDocument *document, const QList<exchange::TemplateMarker> &markers) const
{
    if (m_rule.onePass) {
        QList<exchange::TemplateMarker> cut;
        for (const exchange::TemplateMarker &m : markers)
            if (!m.marker.isEmpty())
                cut.append({m.marker.left(kMarkerLimit), m.value.left(kMarkerLimit)});
        return replaceInOnePass(document, cut, m_rule.caseSensitivity);
    }
    int count = 0;
    for (const exchange::TemplateMarker &m : markers) {
        const QString marker = m.marker.left(kMarkerLimit);
        if (marker.isEmpty())
            continue;
        const QString value = m.value.left(kMarkerLimit);
        count += m_rule.wholeWords
                     ? exchange::replaceAllWholeWords(document, marker, value, m_rule.caseSensitivity)
                     : replaceAllAnywhere(document, marker, value, m_rule.caseSensitivity);
    }
    return count;
}

QByteArray TemplateMerge::mergeRtf(const QByteArray &rtf, const QList<exchange::TemplateMarker> &markers) const
{
    QTextDocument document;
    document.setUndoRedoEnabled(false);
    exchange::RtfReader::read(rtf, &document);
    merge(&document, markers);
    return exchange::RtfWriter::write(&document);
}

} // namespace common
