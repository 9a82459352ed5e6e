#include "numberrequests.h"

#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"

using namespace Qt::StringLiterals;

namespace common::requests {

namespace {

// The work table's columns and the animal's values, the sire's name and the holding looked up.
const QString kRequestColumns = u"IDOOO, IDROO, IDPKPO, RASA, HBRB, ID, ID4, TETOVIR, DATUM, KNJIGA, GODREG, BROJREG, "
                                "REGBR, O_IME, O_HB, M_ID, M_ID2, RBSMOTRA, SH_VLASNIKA, VLAMES, HID, HIDADRESA, HIDMESTO"_s;
const QString kRequestValues = u":org, 0, 0, COALESCE(g.RASA, ''), '', g.IDG, COALESCE(g.CS4, ''), COALESCE(g.TETOVIR_GR, ''), "
                               "COALESCE(g.DATUM, 0), COALESCE(g.KNJIGA, ''), COALESCE(g.GODREG, 0), COALESCE(g.REGBR, 0), "
                               "COALESCE(g.REGISTAR2, ''), COALESCE(b.IME_BIKA, ''), COALESCE(g.OTAC, ''), COALESCE(g.IDM, ''), "
                               "COALESCE(g.IDM2, ''), COALESCE(g.RBNASMOTRI, 0), COALESCE(g.SH_VLASNIKA, ''), '', "
                               "COALESCE(g.HID, ''), COALESCE(h.HIDADRESA, ''), COALESCE(h.HIDMESTO, '')"_s;
const QString kRequestSource = u"{GRLA} g LEFT JOIN {BIKOVI} b ON b.HB = g.OTAC "
                               "LEFT JOIN {HIDOVI} h ON h.SH_VLASNIKA = g.SH_VLASNIKA AND h.HID = g.HID"_s;
const QString kNoNumberYet = u"COALESCE(g.HB, '') = '' AND COALESCE(g.RB, '') = '' AND COALESCE(g.STATUS, '') <> 'I' "
                             "AND COALESCE(g.FLAG2, 0) = 0 AND COALESCE(g.JUNICA, 0) = 0"_s;

} // namespace

StepResult fillNumberRequest(data::Session &session, const NumberRequestFill &fill)
{
    StepResult out;
    out.tag = fill.tag;
    for (const char *label : {"ZAHB", "GRLA", "BIKOVI", "HIDOVI", "Promene", "VLASNICI", "MESTA"}) {
        if (out.result = session.access(*session.dictionary().table(label)).open(); !out.result)
            return out;
    }
    QString source = kRequestSource;
    QString where = kNoNumberYet;
    if (fill.fromRegister) {
        source += u" JOIN {VLASNICI} v ON v.SH_VLASNIKA = g.SH_VLASNIKA JOIN {MESTA} m ON m.SH_MESTA = v.SH_MESTA"_s;
        where += u" AND COALESCE(v.NEAKTIVAN, 0) <> 1 AND m.SH_SLUZBE = :sluzba"_s;
        if (fill.firstCalversOnly)
            where += u" AND (SELECT MIN(p.PARITET) FROM {Promene} p WHERE p.IDG = g.IDG AND p.DATUM_T BETWEEN :od AND :do) = 1"_s;
    } else {
        // Each animal once, however many first calvings it has in the period.
        where += u" AND EXISTS (SELECT 1 FROM {Promene} p WHERE p.IDG = g.IDG AND p.PARITET = 1 "
                 "AND p.DATUM_T BETWEEN :od AND :do)"_s;
    }
    if (fill.linearRequired)
        where += u" AND COALESCE(g.DATUMLO, 0) <> 0"_s;
    if (!fill.animalCondition.isEmpty())
        where += u" AND "_s + fill.animalCondition;
    const QString sql = u"INSERT INTO {#ZAHB} (%1) SELECT %2 FROM %3 WHERE %4"_s.arg(kRequestColumns, kRequestValues,
                                                                                    source, where);
    data::Statement st(session, sql);
    const QVariantMap values{{u"org"_s, fill.organisation}, {u"od"_s, fill.from}, {u"do"_s, fill.to},
                             {u"sluzba"_s, fill.office}};
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (sql.contains(u':' + it.key()))
            st.bind(it.key(), it.value());
    }
    out.result = st.exec();
    if (out.result)
        out.rows = st.rowsAffected();
    return out;
}

} // namespace common::requests
