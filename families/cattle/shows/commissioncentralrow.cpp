/*
 * Builds a flat name-to-value map from a joined report row, one value held by the report engine,
 * the organisation's name and the application's current day.
 */
#include "families/cattle/shows/commissioncentralrow.h"

#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/ui/appstate.h"

using namespace Qt::StringLiterals;

namespace cattle {

QVariantMap commissionCentralRow(const report::Row &row, const report::ReportEngine &engine, bool withHolding,
                                 const QString &organisation)
{
    // Each name serves twice: "HB" is read from SS:HB and stored under HB, so a column whose two
    // names differ can't go here.
    static const char *const same[] = {
        "GODINA", "OZNAKA",   "REDBR",  "SH_SLUZBE", "SH_MESTA", "SH_VLASNIKA", "IME_GRLA", "TETOVIR_GR", "HB",
        "IDG",    "ID4",      "KNJIGA", "GODREG",    "REGBR",    "REGISTAR2",   "OTAC",     "IME_BIKA",   "ID_BIKA",
        "TM",     "HBMAJKE",  "IDM2",   "OKVIR",     "FORMA",    "MUSKULOZ",    "VIME",     "KLASA",      "RASA",
        "MATBR",  "IME",      "NAZIV",  "JUNICA",    "PRAVARASA", "OCENJENO",   "NAPOMENA", "DEOGME",     "MDEOGME",
        "DATUMSMOTRE", "DATUM", "DATUM_T", "DATUM_O"};
    QVariantMap out;
    for (const char *f : same)
        out.insert(QString::fromLatin1(f), row.value(u"SS:"_s + QString::fromLatin1(f)));
    // Without the holding these three keys are absent from the map, not present with empty values.
    if (withHolding) {
        out.insert(u"HID"_s, row.value(u"SS:HID"_s));
        out.insert(u"HIDADRESA"_s, row.value(u"SS:HIDADRESA"_s));
        out.insert(u"HIDMESTO"_s, row.value(u"SS:HIDMESTO"_s));
    }
    // This comes from the engine, not the row, so both arguments must stand at the same animal.
    out.insert(u"IDM"_s, engine.value(u"IDMAJKE"_s));
    out.insert(u"IDROO"_s, row.value(u"SLU:MATBROJ"_s));
    // The line's own IME and NAZIV are already in the map, so the owner's and place's names go
    // under other keys.
    out.insert(u"VLASNIK"_s, row.value(u"VLA:IME"_s));
    out.insert(u"ADRESA"_s, row.value(u"VLA:ADRESA"_s));
    out.insert(u"MESTO"_s, row.value(u"MES:NAZIV"_s));
    out.insert(u"IDVLASNIKA"_s, row.value(u"VLA:BPG"_s));
    // A 70-character name loses its last 11 characters; a shorter one stays whole.
    out.insert(u"NAZIVOOO"_s, organisation.left(59));
    out.insert(u"DATUMSLANJA"_s, ui::AppState::instance().today());
    return out;
}

} // namespace cattle
