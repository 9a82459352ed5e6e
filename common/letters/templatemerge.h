#pragma once
// The merge of a letter or contract template: each marker of a list, in order,
// replaced over the whole document by its value. How a marker matches is the
// program's rule: as a whole word (never inside a longer word, so "U.OOO" leaves
// "U.OOOMESTO" alone) or anywhere, with letter case ignored or not; either
// marker by marker over the whole document, or in one pass over it.
//
//     common::TemplateMerge merge;                       // whole words, case ignored
//     QByteArray letter = merge.mergeRtf(templateRtf, {{"U.IME", owner.IME.trimmed()}, ...});

#include "platform/exchange/templatemerge.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>

class QTextDocument;

namespace common {

struct MatchRule
{
    bool wholeWords = true;
    Qt::CaseSensitivity caseSensitivity = Qt::CaseInsensitive;
    // One pass over the document (markers match anywhere, `wholeWords` aside):
    // at each place the first marker of the list
    // that starts there is replaced and the search goes on after its value, so
    // a value that holds a marker's text is never replaced again.
    bool onePass = false;
};

class TemplateMerge
{
public:
    explicit TemplateMerge(MatchRule rule = {}) : m_rule(rule) {}

    const MatchRule &rule() const { return m_rule; }

    // Replaces every marker in order (marker and value each cut to 255
    // characters; an empty marker is passed over, an empty value deletes the
    // marker) and returns how many replacements were made. Text a replacement
    // inserts is not searched again for the same marker.
    int merge(QTextDocument *document, const QList<exchange::TemplateMarker> &markers) const;
    // The same on stored RTF; the result is RTF again, never cut.
    QByteArray mergeRtf(const QByteArray &rtf, const QList<exchange::TemplateMarker> &markers) const;

private:
    MatchRule m_rule;
};

} // namespace common
