/*
 * Builds the origin list of one owner's animals, one report row for each animal that passes the
 * filters. The owner comes from the session's VLASNICI record. A list query, if given, is first
 * turned into a set of identifiers, then a single joined statement reads animal, sire, dam and
 * dam's sire together, and the set is applied while the rows are read. A failure at any step gives
 * an empty list.
 */
#include "ownerorigins.h"

#include "holdingtable1.h"

#include "families/cattle/owners/ownerfills.h"
#include "families/cattle/owners/originlist.h"
#include "goveda_dict/tables/BIKOVI.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "platform/data/opentables.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"

using namespace Qt::StringLiterals;

namespace goveda {

QList<report::Row> ownerOriginRows(data::Session &session, const QString &query, QString *error)
{
    // The owner must already be loaded in the session's record, as no owner is passed in.
    const QString owner = session.record<VLASNICI>().SH_VLASNIKA.trimmed();
    if (data::Result r = data::openTableList(session, {&GRLA::def(), &BIKOVI::def()}); !r) {
        if (error)
            *error = r.error().engineWords();
        return {};
    }
    // An unset optional means no narrowing at all, while an empty set would let no animal through.
    // The two must stay distinct.
    std::optional<QSet<QString>> allowed;
    if (!query.trimmed().isEmpty()) {
        allowed = queriedAnimals(session, owner, query, error);
        if (!allowed)
            return {};
    }
    // The dam by the dam shown, the bulls by their herd-book numbers.
    data::Statement st(session,
                       u"SELECT g.IDG, g.TETOVIR_GR, g.DATUM, g.RASA, g.KLASA, g.STATUS, g.OTAC, g.IDM, g.IDM2, g.JUNICA, "
                       "b.IME_BIKA, m.IDG, m.OTAC, mb.IME_BIKA, m.IDM, m.IDM2 FROM {GRLA} g "
                       "LEFT JOIN {BIKOVI} b ON b.HB = g.OTAC "
                       "LEFT JOIN {GRLA} m ON m.IDG = CASE WHEN COALESCE(g.IDM, '') = '' THEN g.IDM2 ELSE g.IDM END "
                       "LEFT JOIN {BIKOVI} mb ON mb.HB = m.OTAC "
                       "WHERE g.SH_VLASNIKA = :owner AND g.SH_VLASNIKA <> :none AND COALESCE(g.STATUS, '') <> :culled "
                       "ORDER BY g.TETOVIR_GR, g.IDG"_s);
    st.bind(u"owner"_s, owner);
    st.bind(u"none"_s, u"999"_s);
    st.bind(u"culled"_s, u"I"_s);
    if (data::Result r = st.exec(); !r) {
        if (error)
            *error = r.error().engineWords();
        return {};
    }
    QList<report::Row> rows;
    while (st.next()) {
        cattle::OriginAnimal a;
        a.id = st.value(0).toString();
        // Identifiers are compared trimmed and in upper case, so the set has to hold them in that
        // form.
        if (allowed && !allowed->contains(a.id.trimmed().toUpper()))
            continue;
        a.tattoo = st.value(1).toString();
        a.born = st.value(2).toInt();
        a.breed = st.value(3).toString();
        a.grade = st.value(4).toString();
        a.status = st.value(5).toString();
        a.sire = st.value(6).toString();
        a.dam = st.value(7).toString();
        a.secondDam = st.value(8).toString();
        a.heifer = st.value(9).toInt() != 0;
        a.sireName = st.value(10).toString();
        // With both dam fields blank the join could still match a record whose own identifier is
        // blank, so a joined row alone does not prove a dam.
        a.damFound = !st.value(11).isNull() && !cattle::shownDam(a.dam, a.secondDam).isEmpty();
        a.damSire = st.value(12).toString();
        a.damSireName = st.value(13).toString();
        a.damDam = st.value(14).toString();
        a.damSecondDam = st.value(15).toString();
        rows.append(cattle::originRow(a, cattle::originCells()));
    }
    // The loop also ends when reading breaks off, so this check keeps a partial list from passing
    // as complete.
    if (const data::Result r = st.readResult(); !r) {
        if (error)
            *error = r.error().engineWords();
        return {};
    }
    return rows;
}

} // namespace goveda
