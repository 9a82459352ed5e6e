#pragma once
// The documents a window has merged and not yet printed: each a whole RTF text
// (never cut to a field's size) under a number. Numbers go on from the last one
// for as long as the queue lives, also after it is emptied.
//
// A list keeps its queue on its session (session.attachment<LetterQueue>()),
// so two lists open at once never share documents, a print procedure called
// on the list's session finds the list's documents, and the queue goes with
// the session.

#include <QtCore/QByteArray>
#include <QtCore/QList>

namespace common {

struct LetterDocument
{
    quint32 number = 0;
    QByteArray rtf;
};

class LetterQueue
{
public:
    // Appends a document and returns its number (the last number plus 1).
    quint32 add(QByteArray rtf);
    const QList<LetterDocument> &documents() const { return m_documents; }
    bool isEmpty() const { return m_documents.isEmpty(); }
    void clear() { m_documents.clear(); }

private:
    QList<LetterDocument> m_documents;
    quint32 m_last = 0;
};

} // namespace common
