/*
 * Finds a pig's parent by breeder code and tattoo and shapes it for printing. find asks parentOf,
 * which remembers every answer, misses included, and turns to read only for a new key; read runs
 * the one prepared statement and keeps the first failure for the caller to ask about afterwards.
 */
#include "parentlookup.h"

#include "pigshows.h"

#include "platform/data/repeatedstatement.h"

using namespace Qt::StringLiterals;

namespace svinje {

ParentLookup::ParentLookup(data::Session &session)
    : m_read(std::make_unique<data::RepeatedStatement>(
          session, u"SELECT TETOVIR, HB, RB, SI, KLASA FROM {SVINJE} WHERE SH_ODG = :odg AND TETOVIR = :tetovir"_s))
{
}

ParentLookup::~ParentLookup() = default;

ParentRecord ParentLookup::find(const QString &breeder, const QString &ownersCode, const QString &tattoo,
                                const QString &written, int width)
{
    ParentRecord p;
    // A written number that begins with RB is passed as both numbers; any other is passed as hb
    // alone.
    QString hb = written, rb = written.startsWith(u"RB"_s) ? written : QString();
    if (const Found &seen = parentOf(breeder, ownersCode, tattoo); seen.found) {
        p.tattoo = seen.tattoo;
        hb = seen.hb;
        rb = seen.rb;
        p.klass = seen.klass;
    } else {
        p.tattoo = tattoo;
    }
    p.herdBook = herdBookText(hb, rb, 0, width);
    return p;
}

const ParentLookup::Found &ParentLookup::parentOf(const QString &breeder, const QString &ownersCode,
                                                  const QString &tattoo)
{
    const QString code = breeder.trimmed().isEmpty() ? ownersCode.trimmed() : breeder.trimmed();
    // The key ignores case and outer spaces, so " ab1" and "AB1" share one read.
    const QString key = code.toUpper() + u'|' + tattoo.trimmed().toUpper();
    auto seen = m_seen.constFind(key);
    if (seen == m_seen.cend())
        seen = m_seen.insert(key, read(code, tattoo.trimmed()));
    // The reference points into the hash, so use it before the next parentOf call, whose insert
    // may move the entries.
    return *seen;
}

ParentLookup::Found ParentLookup::read(const QString &code, const QString &tattoo)
{
    Found f;
    data::Result r = m_read->open({{u"odg"_s, code}, {u"tetovir"_s, tattoo}});
    if (r && m_read->next())
        f = {true, m_read->value(0).toString(), m_read->value(1).toString(), m_read->value(2).toString(),
             m_read->value(4).toString(), m_read->value(3).toDouble()};
    else if (r)
        r = m_read->readResult();
    // Only the first failure is kept; later ones don't replace it.
    if (!r && m_failure)
        m_failure = r;
    // Closed on every path, so the statement can be opened again for the next parent.
    m_read->close();
    return f;
}

} // namespace svinje
