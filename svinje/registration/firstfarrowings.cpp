/*
 * Reads the selected first farrowings with one SQL statement and turns each row into a numbered
 * XML record. The selection's day numbers, office and optional owner become bound parameters, and
 * the records are collected in memory before any bytes are made. A failed execution or a read that
 * breaks off returns the failure text without bytes, so a caller never gets a partial file. The
 * path is built separately from the same selection, with the owner or the office number in the
 * name.
 */
#include "firstfarrowings.h"

#include "svinje/registers/registerxml.h"

#include "platform/core/clippedtext.h"
#include "platform/core/daynumber.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"

#include <QtCore/QDate>

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

// Pads to at least two digits and never cuts: 7 gives "07", 12 gives "12" and 123 gives "123".
QString zeroFilledTwoDigits(int n)
{
    return u"%1"_s.arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

FileBytes firstFarrowingXml(data::Session &session, const FirstFarrowingSelection &selection)
{
    const QString period = core::dateOf(selection.from).toString(u"dd-MM-yyyy"_s) + u"_"_s
                           + core::dateOf(selection.to).toString(u"dd-MM-yyyy"_s);
    RegisterXml xml{.root = u"prvopraskinje"_s, .comment = u"prvopraskinje_"_s + period,
                    .record = u"prvopraskinja"_s, .attribute = u"redni_broj"_s, .records = {}, .failure = {}};
    const bool oneOwner = !selection.owner.trimmed().isEmpty();
    // A missing litter number counts as 0 and so passes as a first litter, a missing IZBACI counts
    // as not set, and missing or blank HB and RB count as no number. The owner's condition enters
    // the text only when an owner is named.
    data::Statement st(session,
                       u"SELECT s.TETOVIR, s.ID, s.RASA, p.DATUM, v.SIFRA, v.IME, l.IDROO FROM {SPRAS} p"
                       u" JOIN {SVINJE} s ON s.SH_VLASNIKA = p.SH_VLAM AND s.TETOVIR = p.TETOVIRM"
                       u" LEFT JOIN {VLASNICI} v ON v.SH_VLASNIKA = s.SH_VLASNIKA"
                       u" LEFT JOIN {MESTA} m ON m.SH_MESTA = v.SH_MESTA"
                       u" LEFT JOIN {Sluzbe} l ON l.SH_SLUZBE = m.SH_SLUZBE"
                       u" WHERE p.DATUM >= :od AND p.DATUM <= :do AND COALESCE(p.LEGLO, 0) <= 1"
                       u" AND l.SH_SLUZBE = :sluzba AND COALESCE(s.IZBACI, 0) = 0"
                       u" AND RTRIM(COALESCE(s.HB, '')) = '' AND RTRIM(COALESCE(s.RB, '')) = ''%1"
                       u" ORDER BY p.KNJIGA, p.GODINA, p.REDBR, p.SH_VLAM, p.TETOVIRM, p.DATUM"_s
                           .arg(oneOwner ? u" AND p.SH_VLAM = :vlasnik"_s : QString()));
    st.bind(u"od"_s, selection.from);
    st.bind(u"do"_s, selection.to);
    st.bind(u"sluzba"_s, selection.service);
    // The parameter exists in the statement only under the same condition, so the two tests must
    // stay alike.
    if (oneOwner)
        st.bind(u"vlasnik"_s, selection.owner.trimmed());
    if (const data::Result r = st.exec(); !r)
        return {.bytes = {}, .failure = r.text()};
    int running = 0;
    while (st.next()) {
        RegisterXml::Record r;
        // The numbering follows the query's order and starts at 1.
        r.attribute = QString::number(++running);
        r.children = {{u"krmaca_tetovir"_s, core::clipped(st.value(0))},
                      {u"krmaca_id"_s, core::clipped(st.value(1))},
                      {u"krmaca_rasa"_s, core::clipped(st.value(2))},
                      {u"datum_zprasenja"_s, core::dateOf(st.value(3).toInt()).toString(u"dd.MM.yyyy"_s)},
                      {u"odgajivac"_s, core::clipped(st.value(4))},
                      {u"odgajivac_ime"_s, core::clipped(st.value(5))},
                      {u"id_roo"_s, zeroFilledTwoDigits(st.value(6).toInt())}};
        xml.records.append(r);
    }
    // The loop ends the same way after the last row and after a broken read; only this check tells
    // them apart.
    if (const data::Result r = st.readResult(); !r)
        return {.bytes = {}, .failure = r.text()};
    return {.bytes = registerXmlBytes(xml), .failure = {}};
}

QString firstFarrowingXmlPath(const FirstFarrowingSelection &selection, int officeNumber)
{
    const QString owner = core::clipped(selection.owner);
    return owner.isEmpty() ? u"c:\\tolvenk\\xml\\prvopraskinje_roo_"_s + zeroFilledTwoDigits(officeNumber) + u".XML"_s
                           : u"c:\\tolvenk\\xml\\prvopraskinje_"_s + owner + u".XML"_s;
}

} // namespace svinje
