#include "ereport.h"

#include "families/cattle/reviews/commissionereport.h"
#include "families/cattle/ereports/herdreports.h"
#include "goveda_dict/tables/EIKZKRAVE.h"

namespace goveda {

// Every commission-record row of the year whose owner, animal, place and
// regional organisation exist; the sex from the animal register, the breed as
// evaluated cut to three characters; the holding is not sent. The short
// identifier and the breed are part of the central key: a line without them
// goes with an empty text.
common::ereports::CentralReport commissionEReport()
{
    common::ereports::CentralReport r = cattle::commissionEReport({.table = &EIKZKRAVE::def(),
                                                                   .animalSex = QStringLiteral("g.POL"),
                                                                   .keyTextsNeverNull = true,
                                                                   .trueBreedCut = true,
                                                                   .holding = false});
    // Every line of the year, found or not its owner, animal, place and
    // regional organisation: those the joins leave out are told after the
    // send. An organisation marked "BG" keeps its lines home on purpose and
    // does not count.
    r.candidates = QStringLiteral("{SMOTRAS} ss LEFT JOIN {Sluzbe} l ON l.SH_SLUZBE = ss.SH_SLUZBE "
                                  "WHERE ss.GODINA = :e_god AND COALESCE(l.NS_BG, '') <> 'BG'");
    return r;
}

common::ereports::ReportWindowDeclaration commissionEReportWindow()
{
    common::ereports::ReportWindowDeclaration w;
    w.period = cattle::ereports::eiperiodiPeriod(QStringLiteral("KZ"));
    w.title = QStringLiteral("e-Izvestaji (Komisijski zapisnici)");
    w.caption = QStringLiteral("e-izvestaji (Komisijski zapisnici)");
    w.question = QStringLiteral("Slanje svih komisijskih zapisnika u GOO?");
    w.questionIcon = ui::MessageIcon::Exclamation;
    w.report = commissionEReport();
    // What a line left out lacks, in this report's words.
    w.texts.leftOut = QStringLiteral("Izostavljeno slogova: %1 (bez vlasnika, grla u matičnoj evidenciji, mesta ili ROO). "
                                     "Dopunite šifarnike i matičnu evidenciju, pa pošaljite ponovo.");
    w.texts.leftOutUncounted = QStringLiteral("Komisijski zapisnici su poslati u GOO, ali nije prebrojano koliko je "
                                              "slogova izostavljeno (bez vlasnika, grla u matičnoj evidenciji, mesta ili "
                                              "ROO), pa se ne zna da li izveštaj obuhvata sve. Proverite poslate slogove "
                                              "u listi i po potrebi pošaljite ponovo; ako se greška ponovi, javite je "
                                              "podršci.");
    w.organisationIdSetting = QStringLiteral("MATICNIBROJ");
    w.countCaption = QStringLiteral("UKGRLA:");
    w.sentDateFormat = QStringLiteral("dd-MM-yyyy");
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
