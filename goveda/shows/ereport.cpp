#include "ereport.h"

#include "goveda_dict/tables/EIKZKRAVE.h"

namespace goveda {

using common::ereports::CentralColumn;
using common::ereports::cut;
using common::ereports::dayAsDate;
using common::ereports::given;
using common::ereports::source;

// Every commission-record row of the year whose owner, animal, place and
// regional organisation exist; the sex from the animal register, the breed as
// evaluated cut to three characters; the holding is not sent. The short
// identifier and the breed are part of the central key: a line without them
// goes with an empty text.
common::ereports::CentralReport commissionEReport()
{
    common::ereports::CentralReport r;
    r.table = &EIKZKRAVE::def();
    r.byYear = true;
    r.source = QStringLiteral("{SMOTRAS} ss JOIN {VLASNICI} v ON v.SH_VLASNIKA = ss.SH_VLASNIKA JOIN {GRLA} g ON g.IDG = ss.IDG"
                              " JOIN {MESTA} m ON m.SH_MESTA = ss.SH_MESTA JOIN {Sluzbe} l ON l.SH_SLUZBE = ss.SH_SLUZBE");
    r.where = QStringLiteral("ss.GODINA = :e_god");
    r.regionMark = QStringLiteral("l.NS_BG");
    r.sourceTables = {QStringLiteral("SMOTRAS"), QStringLiteral("VLASNICI"), QStringLiteral("GRLA"), QStringLiteral("MESTA"),
                      QStringLiteral("Sluzbe")};
    r.columns = {source("GODINA", "ss.GODINA"), source("OZNAKA", "ss.OZNAKA"), source("REDBR", "ss.REDBR"),
                 source("SH_SLUZBE", "ss.SH_SLUZBE"), source("IDROO", "l.MATBROJ"), source("SH_MESTA", "ss.SH_MESTA"),
                 dayAsDate("DATUMSMOTRE", "ss.DATUMSMOTRE"), source("SH_VLASNIKA", "ss.SH_VLASNIKA"),
                 source("IME_GRLA", "ss.IME_GRLA"), source("TETOVIR_GR", "ss.TETOVIR_GR"), source("HB", "ss.HB"),
                 source("IDG", "ss.IDG"), source("ID4", "COALESCE(ss.ID4, '')"), dayAsDate("DATUM", "ss.DATUM"), source("KNJIGA", "ss.KNJIGA"),
                 source("GODREG", "ss.GODREG"), source("REGBR", "ss.REGBR"), source("REGISTAR2", "ss.REGISTAR2"),
                 source("POL", "g.POL"), source("OTAC", "ss.OTAC"), source("IME_BIKA", "ss.IME_BIKA"), source("TM", "ss.TM"),
                 source("HBMAJKE", "ss.HBMAJKE"), source("IDM", "ss.IDM"), source("IDM2", "ss.IDM2"),
                 source("OKVIR", "ss.OKVIR"), source("FORMA", "ss.FORMA"), source("MUSKULOZ", "ss.MUSKULOZ"),
                 source("VIME", "ss.VIME"), source("KLASA", "ss.KLASA"), source("RASA", "COALESCE(ss.RASA, '')"),
                 dayAsDate("DATUM_T", "ss.DATUM_T"), source("MATBR", "ss.MATBR"), source("IME", "ss.IME"),
                 source("NAZIV", "ss.NAZIV"), source("JUNICA", "ss.JUNICA"), cut("PRAVARASA", "ss.PRAVARASA"),
                 source("ID_BIKA", "ss.ID_BIKA"), dayAsDate("DATUM_O", "ss.DATUM_O"), source("OCENJENO", "ss.OCENJENO"),
                 source("NAPOMENA", "ss.NAPOMENA"), source("VLASNIK", "v.IME"), source("ADRESA", "v.ADRESA"),
                 source("MESTO", "m.NAZIV"), given("NAZIVOOO", CentralColumn::OrganisationName),
                 given("DATUMSLANJA", CentralColumn::Today), source("DEOGME", "ss.DEOGME"), source("MDEOGME", "ss.MDEOGME"),
                 source("IDVLASNIKA", "v.BPG"), given("IDOOO", CentralColumn::OrganisationId)};
    return r;
}

common::ereports::ReportWindowDeclaration commissionEReportWindow()
{
    common::ereports::ReportWindowDeclaration w;
    w.kind = QStringLiteral("KZ");
    w.title = QStringLiteral("e-Izvestaji (Komisijski zapisnici)");
    w.caption = QStringLiteral("e-izvestaji (Komisijski zapisnici)");
    w.question = QStringLiteral("Slanje svih komisijskih zapisnika u GOO?");
    w.report = commissionEReport();
    w.organisationIdSetting = QStringLiteral("MATICNIBROJ");
    w.countCaption = QStringLiteral("UKGRLA:");
    w.periodCaption = [](const common::ereports::Period &p) {
        return QString::number(p.year).rightJustified(4, u'0');
    };
    w.list = [](ui::ListDeclaration &d) {
        using F = EIKZKRAVE::Field;
        d.order(QStringLiteral("&1) ROO"), EIKZKRAVE::Key::PO_RB).locatorField = F::OZNAKA;
        d.column(QStringLiteral("Red.br."), F::REDBR, QStringLiteral("@n6"));
        d.column(QStringLiteral("GODINA"), F::GODINA, QStringLiteral("@n04"));
        d.column(QStringLiteral("O"), F::OZNAKA, QStringLiteral("@n1"));
        d.column(QStringLiteral("ROO"), F::SH_SLUZBE, QStringLiteral("@n02"));
        d.column(QStringLiteral("IDG"), F::IDG, QStringLiteral("@s14"));
        d.column(QStringLiteral("ID 4"), F::ID4, QStringLiteral("@s4"));
        d.column(QStringLiteral("TETOVIR"), F::TETOVIR_GR, QStringLiteral("@s13"));
        d.column(QStringLiteral("DATUM"), F::DATUMSMOTRE, QStringLiteral("@d5b"));
        d.column(QStringLiteral("RASA"), F::RASA, QStringLiteral("@s3"));
        d.column(QStringLiteral("KLASA"), F::KLASA, QStringLiteral("@s3"));
        const std::pair<const char *, int> scores[] = {{"O", F::OKVIR}, {"F", F::FORMA}, {"M", F::MUSKULOZ}, {"V", F::VIME}};
        for (const auto &[heading, field] : scores)
            d.column(QString::fromLatin1(heading), field, QStringLiteral("@n3.1B"));
        d.column(QStringLiteral("VLASNIK"), F::VLASNIK, QStringLiteral("@s49"));
    };
    return w;
}

} // namespace goveda
