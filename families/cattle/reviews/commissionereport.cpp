/*
 * Describes one year's commission records as a central report: the joined source, its conditions
 * and the columns to send, each with its SQL or a value supplied at sending. The caller's look
 * switches parts on or off, and nothing is read or sent here. The column list is put together in
 * pieces because the optional columns have fixed places in it.
 */
#include "families/cattle/reviews/commissionereport.h"

using namespace Qt::StringLiterals;

namespace cattle {
using namespace ::common;

common::ereports::CentralReport commissionEReport(const CommissionEReportLook &look)
{
    using common::ereports::CentralColumn;
    using common::ereports::cut;
    using common::ereports::dayAsDate;
    using common::ereports::given;
    using common::ereports::source;
    // Decides three things that must go together: the join of GRLA, its entry among the source
    // tables and the POL column, whose SQL may speak of "g".
    const bool withAnimals = !look.animalSex.isEmpty();
    common::ereports::CentralReport r;
    r.table = look.table;
    r.byYear = true;
    // Inner joins, so a line lacking a partner is left out. Each added piece begins with a space,
    // which keeps the text valid with or without GRLA.
    r.source = u"{SMOTRAS} ss JOIN {VLASNICI} v ON v.SH_VLASNIKA = ss.SH_VLASNIKA"_s
               + (withAnimals ? u" JOIN {GRLA} g ON g.IDG = ss.IDG"_s : QString())
               + u" JOIN {MESTA} m ON m.SH_MESTA = ss.SH_MESTA JOIN {Sluzbe} l ON l.SH_SLUZBE = ss.SH_SLUZBE"_s;
    r.where = u"ss.GODINA = :e_god"_s;
    r.regionMark = u"l.NS_BG"_s;
    r.sourceTables = {u"SMOTRAS"_s, u"VLASNICI"_s};
    if (withAnimals)
        r.sourceTables << u"GRLA"_s;
    // Added after GRLA so that the list keeps the order of the joins.
    r.sourceTables << u"MESTA"_s << u"Sluzbe"_s;
    const QByteArray sex = look.animalSex.toLatin1();
    // With keyTextsNeverNull a line without ID4 sends '' instead of NULL; RASA below follows the
    // same switch.
    r.columns = {source("GODINA", "ss.GODINA"), source("OZNAKA", "ss.OZNAKA"), source("REDBR", "ss.REDBR"),
                 source("SH_SLUZBE", "ss.SH_SLUZBE"), source("IDROO", "l.MATBROJ"), source("SH_MESTA", "ss.SH_MESTA"),
                 dayAsDate("DATUMSMOTRE", "ss.DATUMSMOTRE"), source("SH_VLASNIKA", "ss.SH_VLASNIKA"),
                 source("IME_GRLA", "ss.IME_GRLA"), source("TETOVIR_GR", "ss.TETOVIR_GR"), source("HB", "ss.HB"),
                 source("IDG", "ss.IDG"), source("ID4", look.keyTextsNeverNull ? "COALESCE(ss.ID4, '')" : "ss.ID4"),
                 dayAsDate("DATUM", "ss.DATUM"), source("KNJIGA", "ss.KNJIGA"), source("GODREG", "ss.GODREG"),
                 source("REGBR", "ss.REGBR"), source("REGISTAR2", "ss.REGISTAR2")};
    if (withAnimals)
        r.columns << source("POL", sex.constData());
    // Similar names have different origins: IME and NAZIV come from the show line, VLASNIK and
    // MESTO from the owner's and the place's own tables.
    r.columns << source("OTAC", "ss.OTAC") << source("IME_BIKA", "ss.IME_BIKA") << source("TM", "ss.TM")
              << source("HBMAJKE", "ss.HBMAJKE") << source("IDM", "ss.IDM") << source("IDM2", "ss.IDM2")
              << source("OKVIR", "ss.OKVIR") << source("FORMA", "ss.FORMA") << source("MUSKULOZ", "ss.MUSKULOZ")
              << source("VIME", "ss.VIME") << source("KLASA", "ss.KLASA")
              << source("RASA", look.keyTextsNeverNull ? "COALESCE(ss.RASA, '')" : "ss.RASA")
              << dayAsDate("DATUM_T", "ss.DATUM_T") << source("MATBR", "ss.MATBR") << source("IME", "ss.IME")
              << source("NAZIV", "ss.NAZIV") << source("JUNICA", "ss.JUNICA")
              << (look.trueBreedCut ? cut("PRAVARASA", "ss.PRAVARASA") : source("PRAVARASA", "ss.PRAVARASA"))
              << source("ID_BIKA", "ss.ID_BIKA") << dayAsDate("DATUM_O", "ss.DATUM_O")
              << source("OCENJENO", "ss.OCENJENO") << source("NAPOMENA", "ss.NAPOMENA") << source("VLASNIK", "v.IME")
              << source("ADRESA", "v.ADRESA") << source("MESTO", "m.NAZIV")
              << given("NAZIVOOO", CentralColumn::OrganisationName) << given("DATUMSLANJA", CentralColumn::Today)
              << source("DEOGME", "ss.DEOGME") << source("MDEOGME", "ss.MDEOGME") << source("IDVLASNIKA", "v.BPG")
              << given("IDOOO", CentralColumn::OrganisationId);
    if (look.holding)
        r.columns << source("HID", "ss.HID") << source("HIDADRESA", "ss.HIDADRESA") << source("HIDMESTO", "ss.HIDMESTO");
    return r;
}

} // namespace cattle
