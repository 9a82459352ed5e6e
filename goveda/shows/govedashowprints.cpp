#include "govedashowprints.h"

#include "govedashows.h"
#include "printparts.h"

#include "families/cattle/shows/commissionprintparts.h"

#include "goveda/frame/govedaprofile.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Majke.h"
#include "goveda_dict/tables/SMOTRAN.h"
#include "goveda_dict/tables/SMOTRAO.h"
#include "goveda_dict/tables/SMOTRAS.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "common/shows/showprints.h"
#include "families/cattle/shows/showworkingrecord.h"
#include "platform/core/clippedtext.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"
#include "platform/ui/reportui/reportrunner.h"

namespace goveda {

namespace {

using namespace Qt::StringLiterals;
using report::Band;
using report::Item;

using printparts::trimmed;
QString settingText(const char *name)
{
    return printparts::setting(name);
}

// A landscape sheet in Cyrillic: three lines per animal in the commission's
// columns, the count and the signatures at the end.
report::ReportDefinition workingDefinition()
{
    report::ReportDefinition def(u"IspisRadnogKZ"_s);
    def.title = u"GRLA Report"_s;
    printparts::commissionSheet(def.page);
    const QList<double> x{0, 12, 58, 86, 96, 138, 162, 170, 186, 204, 275};
    Band &header = def.addBand(Band::pageHeader(48));
    header.add(Item::field(0, 0, u"NAZIVFIRME"_s, u"@s50"_s))
        .add(Item::field(0, 4, u"ADRESA"_s, u"@s50"_s))
        .add(Item::field(0, 8, u"MESTO"_s, u"@s50"_s))
        .add(Item::field(210, 0, u"SLUNAZIV"_s, u"@s30"_s))
        .add(Item::text(110, 0, u"SMOTRA - RADNA VERZIJA"_s).bold())
        .add(Item::field(110, 5, u"SO:OPIS"_s, u"@s29"_s))
        .add(Item::text(110, 11, u"КОМИСИЈСКИ ЗАПИСНИК"_s).points(12).bold())
        .add(Item::field(125, 17, u"SS:DATUMSMOTRE"_s, u"@d6.b"_s));
    const double top = 30;
    cattle::addCommissionHeadingFrame(header, x, top);
    auto heading = [&](double at, const QStringList &lines) { cattle::addCommissionHeading(header, at, top, lines); };
    heading(x[0], {u"Ред."_s, u"број"_s});
    heading(x[1], {u"Име и тетовир"_s, u"ХБ"_s, u"ИД број"_s});
    heading(x[2], {u"Датум рођења"_s, u"Број регистра"_s, u"телади"_s});
    heading(x[3], {u"Пол"_s});
    heading(x[4], {u"Отац: ХБ,име"_s, u"Мајка: Тетовир / ХБ"_s, u"Мајка: ИД број"_s});
    heading(x[5], {u"Линеарна"_s, u"оцена"_s});
    const QList<double> scores{138, 144, 150, 156};
    const QStringList titles{u"О"_s, u"М"_s, u"Ф"_s, u"В"_s};
    for (int i = 0; i < 4; ++i)
        header.add(Item::text(scores[i] + 1, top + 12, titles[i]).points(7));
    heading(x[6], {u"Кл."_s});
    heading(x[7], {u"Датум"_s, u"последњег"_s, u"телења"_s, u"и В.О."_s});
    heading(x[8], {u"Број"_s, u"матичног"_s, u"листа"_s});
    heading(x[9], {u"Власник"_s, u"Место"_s, u"Примедба"_s});

    Band &detail = def.addBand(Band::detail(18));
    for (int i = 1; i < x.size() - 1; ++i)
        detail.add(Item::line(x[i], 0, x[i], 18));
    detail.add(Item::line(0, 18, 275, 18));
    const double l1 = 1, l2 = 7, l3 = 13;
    detail.add(Item::field(x[0] + 1, l1, u"JUNE"_s, u"@s6"_s)).add(Item::field(x[0] + 1, l2, u"SS:REDBR"_s, u"@n6b"_s));
    detail.add(Item::field(x[1] + 1, l1, u"SS:IME_GRLA"_s, u"@s20"_s))
        .add(Item::field(x[1] + 25, l1, u"SS:TETOVIR_GR"_s, u"@s13"_s))
        .add(Item::field(x[1] + 1, l2, u"SS:HB"_s, u"@s10"_s))
        .add(Item::field(x[1] + 25, l2, u"SS:DEOGME"_s, u"@s1"_s))
        .add(Item::field(x[1] + 1, l3, u"SS:IDG"_s, u"@s14"_s))
        .add(Item::field(x[1] + 27, l3, u"SS:RASA"_s, u"@s19"_s));
    detail.add(Item::field(x[2] + 1, l1, u"SS:DATUM"_s, u"@d5"_s))
        .add(Item::field(x[2] + 1, l2, u"SS:KNJIGA"_s, u"@s3"_s))
        .add(Item::field(x[2] + 7, l2, u"SS:GODREG"_s, u"@n04"_s))
        .add(Item::field(x[2] + 16, l2, u"SS:REGBR"_s, u"@n_5"_s))
        .add(Item::field(x[2] + 1, l3, u"GRL:REGISTAR2"_s, u"@s14"_s));
    detail.add(Item::field(x[3] + 1, l1, u"GRL:POL"_s, u"@s1"_s))
        .add(Item::field(x[3] + 1, l2, u"GOD"_s, u"@n02"_s))
        .add(Item::field(x[3] + 1, l3, u"MES"_s, u"@n02"_s));
    detail.add(Item::field(x[4] + 1, l1, u"OTACHBIME"_s, u"@s40"_s))
        .add(Item::field(x[4] + 1, l2, u"SS:TM"_s, u"@s13"_s))
        .add(Item::field(x[4] + 22, l2, u"SS:HBMAJKE"_s, u"@s10"_s))
        .add(Item::field(x[4] + 1, l3, u"IDMAJKE"_s, u"@s13"_s));
    const QStringList fields{u"SS:OKVIR"_s, u"SS:MUSKULOZ"_s, u"SS:FORMA"_s, u"SS:VIME"_s};
    for (int i = 0; i < 4; ++i)
        detail.add(Item::field(scores[i] + 1, l2, fields[i], u"@n3.1B"_s));
    detail.add(Item::field(x[6] + 1, l2, u"SS:KLASA"_s, u"@s3"_s))
        .add(Item::field(x[7] + 1, l1, u"SS:DATUM_T"_s, u"@d5b"_s).points(7))
        .add(Item::field(x[7] + 1, l2, u"SS:DATUM_O"_s, u"@d5b"_s).points(7))
        .add(Item::field(x[8] + 1, l1, u"SS:MATBR"_s, u"@n06b"_s))
        .add(Item::field(x[8] + 1, l2, u"GRL:MATBR2"_s, u"@s10"_s))
        .add(Item::field(x[9] + 1, l1, u"VLA:IME"_s, u"@s25"_s))
        .add(Item::field(x[9] + 1, l2, u"MES:NAZIV"_s, u"@s25"_s));

    cattle::addCommissionSignatures(def.addBand(Band::reportFooter(50)), u"SLUNAZIV"_s, u"@s50"_s);
    Band &page = def.addBand(Band::pageFooter(6));
    page.add(Item::text(250, 1, u"Strana"_s)).add(Item::pageNumber(262, 1));
    return def;
}

} // namespace

YearsAndMonths ageAtVisit(qint32 birth, qint32 visit)
{
    const qint32 days = visit - birth;
    return {int(days / 365), int((((days % 365) + 365) % 365) / 31)};
}

std::unique_ptr<report::ViewReport> workingRecord(data::Session &session, const QString &order, const QString &query)
{
    auto print = cattle::showWorkingRecord<GovedaShows>(
        session, workingDefinition(),
        {settingText(settings::kOrganisationName), settingText("ADRESA"), settingText("MESTO")}, order, query,
        [](report::ReportEngine &e, const report::Row &row) {
            e.setValue(u"JUNE"_s, row.value(u"SS:JUNICA"_s).toInt() ? u"Junica"_s : QString());
            const QString idm = trimmed(row.value(u"GRL:IDM"_s));
            e.setValue(u"IDMAJKE"_s, idm.isEmpty() || idm == u"EXP"_s ? trimmed(row.value(u"GRL:IDM2"_s)) : idm);
            e.setValue(u"OTACHBIME"_s,
                       core::joinedPresent({trimmed(row.value(u"SS:OTAC"_s)), trimmed(row.value(u"SS:IME_BIKA"_s))},
                                                 {u","_s}));
            const YearsAndMonths age =
                ageAtVisit(row.value(u"SS:DATUM"_s).toInt(), row.value(u"SS:DATUMSMOTRE"_s).toInt());
            e.setValue(u"GOD"_s, age.years);
            e.setValue(u"MES"_s, age.months);
        });
    print->controller().setProgressTitle(u"Report GRLA"_s);
    print->controller().setDocumentInfo({.title = u"Zapisnik"_s});
    return print;
}

ui::ResponseCode printWorkingRecord(data::Session &session, const QString &query, QWidget *parent)
{
    return cattle::printShowWorkingRecord(
        [&](const QString &order) { return workingRecord(session, order, query); }, parent);
}

std::unique_ptr<report::ViewReport> showOrdersReport(data::Session &session)
{
    return common::shows::showOrdersReport<GovedaShows>(session, settingText(settings::kOrganisationName),
                                                        {.pageWord = QStringLiteral("Page"),
                                                         .ruled = true,
                                                         .animalsPicture = QStringLiteral("@n-14"),
                                                         .desktopDateTime = true});
}

ui::ResponseCode printShowOrders(data::Session &session, QWidget *parent)
{
    const std::unique_ptr<report::ViewReport> print = showOrdersReport(session);
    return reportui::runReport(print->controller(), print->request(), parent);
}

} // namespace goveda
