#pragma once
// Texts of a column that holds few spellings (a status, a milking, an
// animal's owner in its own rows), each made once for a run over many rows:
// a row whose bytes match one made before shares its text, trimmed.

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>
#include <QtCore/QString>

#include <algorithm>
#include <utility>
#include <vector>

namespace common::lactation {

inline bool sameBytes(QByteArrayView a, QByteArrayView b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

class TrimmedTexts
{
public:
    // The UTF-8 `bytes` as text, trimmed; a null view (NULL) reads as a null text.
    const QString &of(QByteArrayView bytes)
    {
        if (bytes.isNull())
            return m_null;
        for (const auto &[raw, text] : m_made)
            if (sameBytes(raw, bytes))
                return text;
        if (m_made.size() >= 16)
            m_made.clear();
        return m_made.emplace_back(bytes.toByteArray(), QString::fromUtf8(bytes).trimmed()).second;
    }

private:
    std::vector<std::pair<QByteArray, QString>> m_made;
    QString m_null;
};

} // namespace common::lactation
