/*
 * Decides whether an animal belongs on an owner's extract and turns the chosen rows into XML.
 * extractRow has lastEvent find the newest farrowing or mating within the bounds the extract's
 * kind allows, then judges the animal by that event. extractXml and extractXmlPath do not touch
 * the database; they work from rows and codes the caller already holds.
 */
#include "extracts.h"

#include "requestxml.h"

#include "svinje/registers/registerxml.h"

#include "platform/core/clippedtext.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

// The last event read of an animal: from `start` (none: the first) up to `end` (none: the last).
struct LastEvent
{
    qint32 date = 0;
    int litter = 0;
    data::Result read;   // failed: the animal's events could not be read
};

// Sorts the newest event first and takes one row. An animal without events gives date 0, litter 0
// and a successful read.
LastEvent lastEvent(data::Session &session, bool sow, const QString &owner, const QString &breeder,
                    const QString &tattoo, std::optional<qint32> start, std::optional<qint32> end)
{
    // A sow is looked up by owner code, a boar by breeder code. The boar's query selects a
    // constant 0, so both have a litter in the second column.
    QString sql = sow ? u"SELECT DATUM, LEGLO FROM {SPRAS} WHERE SH_VLAM = :who AND TETOVIRM = :tattoo"_s
                      : u"SELECT DATUM, 0 FROM {PRIPUST} WHERE SH_O = :who AND TETOVIR_O = :tattoo"_s;
    if (start)
        sql += u" AND DATUM >= :start"_s;
    if (end)
        sql += u" AND DATUM <= :end"_s;
    sql += sow ? u" ORDER BY DATUM DESC, RECNO DESC"_s : u" ORDER BY DATUM DESC"_s;
    data::Statement st(session, sql);
    st.bind(u"who"_s, sow ? owner : breeder);
    st.bind(u"tattoo"_s, tattoo);
    if (start)
        st.bind(u"start"_s, *start);
    if (end)
        st.bind(u"end"_s, *end);
    LastEvent out;
    if (out.read = st.exec(); !out.read)
        return out;
    if (st.next())
        out = {st.value(0).toInt(), st.value(1).toInt(), {}};
    // Tells an animal without events from a read that failed, as next() gives no row in either
    // case.
    out.read = st.readResult();
    return out;
}

} // namespace

std::optional<ExtractRow> extractRow(data::Session &session, const ExtractSelection &s, const ExtractAnimal &a,
                                     const QString &letterPosition, data::Result *readFailure)
{
    const bool sow = core::clipped(a.sex) != u"M"_s;
    std::optional<qint32> start, end;
    if (s.kind == ExtractKind::Period)
        start = s.from;
    // With different dates, a sow's events before `from` are not read; with equal dates they are.
    // For from = to = 100, a farrowing on day 80 is found and dated on a supplement row; for 90 to
    // 100 the date stays 0.
    if (s.kind == ExtractKind::FirstFarrowing && sow && s.from != s.to)
        start = s.from;
    if (s.kind != ExtractKind::Whole)
        end = s.to;
    const LastEvent last = lastEvent(session, sow, a.owner, a.breeder, a.tattoo, start, end);
    if (!last.read) {
        if (readFailure)
            *readFailure = last.read;
        return std::nullopt;
    }
    const bool inPeriod = s.from <= last.date && last.date <= s.to;
    bool printed = true;
    if (s.kind == ExtractKind::Period)
        printed = inPeriod;
    // A boar's litter is 0, so he gets on this extract only as a supplement, which needs both the
    // animal's mark and the user's consent.
    if (s.kind == ExtractKind::FirstFarrowing)
        printed = (last.litter == 1 && inPeriod) || (a.supplement == 1 && s.supplement);
    if (!printed)
        return std::nullopt;
    const IdentifierParts id = splitIdentifier(a.id, letterPosition);
    return ExtractRow{core::clipped(a.hb), core::clipped(a.rb), core::clipped(a.mb), core::clipped(a.id), id.letter,
                      id.number, core::clipped(a.sex), core::clipped(a.breed), last.date};
}

// The owner's code is padded to three digits, so code 7 ends the comment with "_007".
QByteArray extractXml(const QList<ExtractRow> &rows, const QString &ownerName, const QString &ownerCode)
{
    RegisterXml xml{.root = u"izvod"_s,
                    .comment = core::clipped(ownerName) + u"_"_s + u"%1"_s.arg(ownerCode.trimmed().toInt(), 3, 10, QLatin1Char('0')),
                    .record = u"grlo"_s, .attribute = u"redni_broj"_s, .records = {}, .failure = {}};
    int running = 0;
    for (const ExtractRow &r : rows) {
        RegisterXml::Record record;
        record.attribute = QString::number(++running);
        record.children = {{u"hb_broj"_s, r.hb},       {u"rb_broj"_s, r.rb}, {u"maticni_broj"_s, r.mb},
                           {u"id_broj"_s, r.id},       {u"pol"_s, r.sex},    {u"rasa"_s, r.breed},
                           {u"datum_prasenja_skoka"_s, core::Picture::cached(u"@d6.b"_s).format(r.last)}};
        xml.records.append(record);
    }
    return registerXmlBytes(xml);
}

QString extractXmlPath(ExtractKind kind, const QString &owner)
{
    return (kind == ExtractKind::FirstFarrowing ? u"c:\\tolvenk\\xml\\izvod1_"_s : u"c:\\tolvenk\\xml\\izvod_"_s)
           + core::clipped(owner) + u".xml"_s;
}

} // namespace svinje
