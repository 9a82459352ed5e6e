/*
 * Lays out the printed summaries of the extracts sent under a code and connects them to the shared
 * summary code of the cattle family. summaryLayout builds one definition from the kind and the
 * code; the two flags taken from the kind decide on the heading, the columns, the grouping and the
 * signatures. SummaryPrint, printSummary and registerSummaries hand the address of that function
 * on, so the shared code asks for the layout when it needs one. The rows come in through the QIZ
 * fields, whose names must match those the shared code supplies.
 */
#include "kravesummaries.h"
#include "krave/herdbook/kraveextractprofile.h"

#include "common/frame/workingyear.h"
#include "krave_dict/tables/IZVNAL.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/core/picture.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportdefinition.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QLocale>

using namespace Qt::StringLiterals;

namespace krave::extracts {

namespace {

namespace ex = common::extracts;
using cattle::extracts::summarySetting;
using report::Item;

// The summaries as the dairy organisation prints them.
report::ReportDefinition summaryLayout(cattle::extracts::SummaryKind kind, const QString &code)
{
    // Neither flag set means the main organisation's summary: it shares the "B" and "C" columns
    // with the regional one and the closing at the end of the report with the subsidy list.
    const bool regional = kind == cattle::extracts::SummaryKind::Regional;
    const bool subsidy = kind == cattle::extracts::SummaryKind::Subsidy;
    ui::AppState &state = ui::AppState::instance();
    // A report date of 0 counts as not set and today takes its place.
    const qint32 reportDay = state.period().reportDate ? state.period().reportDate : state.today();
    report::ReportDefinition def(cattle::extracts::summaryProcedure(kind));
    // Bands 200 mm wide from 6 mm: the sheet less 6 mm left and 4 mm right.
    def.page.margins = QMarginsF(6, 10, 4, 10);
    if (regional)
        def.addGroup({.name = u"roo"_s, .fields = {u"QIZ:IDROO"_s}, .pageBreakAfter = true});

    // The subsidy heading has address lines and a title down to 32 mm, so its column headings
    // start at 44 instead of 16. The band is 12 mm longer than that, 56 or 28 mm, which holds the
    // 11 mm box drawn below.
    const double headerTop = subsidy ? 44 : 16;
    report::Band &page = def.addBand(report::Band::pageHeader(headerTop + 12));
    page.add(Item::text(0, 0, summarySetting(u"NAZIVFIRME"_s).left(64)).bold());
    if (subsidy) {
        page.add(Item::text(0, 5, summarySetting(u"Adresa"_s).left(64)));
        page.add(Item::text(0, 9, summarySetting(u"Mesto"_s).left(64)));
        page.add(Item::text(0, 13, summarySetting(u"Telefoni"_s).left(64)));
        page.add(Item::text(120, 5, u"Ministarstvo poljoprivrede"_s));
        page.add(Item::text(120, 9, u"Uprava za agrarna plaćanja"_s));
        page.add(Item::text(120, 13, u"Beograd"_s));
        page.add(report::titleText(20, 24, u"SPISAK ODGAJIVAČA KOJI PODNOSE ZAHTEV ZA PODSTICAJE"_s));
        page.add(Item::text(40, 32, u"ZA KVALITETNA PRIPLODNA GRLA (KRAVE) ZA "_s
                                        + core::Picture::cached(u"@n04"_s).format(common::heldWorkingYear().value_or(0))
                                        + u" GODINU"_s).bold());
    } else {
        if (regional)
            page.add(Item::field(0, 4.5, u"SLU:NAZIV1"_s, u"@s30"_s));
        page.add(Item::text(150, 0, code.left(20)));
        page.add(Item::text(0, 9, (regional ? u"Specifikacija predatih izvoda iz GME na dan "_s
                                            : u"Specifikacija predatih izvoda iz ME na dan "_s)
                                      + core::Picture::cached(u"@d6."_s).format(reportDay)).bold());
    }
    // The framed heading row.
    const double h = headerTop;
    // The uprights drawn inside this box, at 14, 67, 120, 140 or 145 and 162, mark the columns.
    // The detail fields and totals repeat these positions as plain numbers, so a moved column has
    // to be changed in all three places.
    page.add(Item::box(0, h, 185, 11));
    page.add(Item::line(14, h, 14, h + 11));
    page.add(Item::line(120, h, 120, h + 11));
    // Splits the heading between 14 and 120 only: the breeder stands above, name and place below,
    // which is why the upright at 67 starts at this line.
    page.add(Item::line(14, h + 5, 120, h + 5));
    page.add(Item::line(67, h + 5, 67, h + 11));
    page.add(Item::text(1, h + 3, u"R. br."_s));
    page.add(Item::text(58, h + 1, u"Odgajivač"_s));
    page.add(Item::text(16, h + 6.5, u"Prezime i ime"_s));
    page.add(Item::text(69, h + 6.5, u"Mesto"_s));
    if (subsidy) {
        page.add(Item::line(145, h, 145, h + 11));
        page.add(Item::text(122, h + 3, u"BPG"_s));
        page.add(Item::text(147, h + 3, u"HID"_s));
    } else {
        page.add(Item::line(140, h, 140, h + 11));
        page.add(Item::text(122, h + 3, u"B deo"_s));
        page.add(Item::text(142, h + 3, u"C deo"_s));
    }
    page.add(Item::line(162, h, 162, h + 11));
    page.add(Item::text(164, h + 3, u"Ukupno"_s));

    report::Band &detail = def.addBand(report::Band::detail(5));
    detail.add(Item::field(1, 0.5, u"RB"_s, u"@n_4"_s));
    detail.add(Item::field(16, 0.5, u"QIZ:IME"_s, u"@s25"_s));
    detail.add(Item::field(69, 0.5, u"QIZ:MESTO"_s, u"@s30"_s));
    if (subsidy) {
        detail.add(Item::field(122, 0.5, u"QIZ:SH_VLASNIKA"_s, u"@s15"_s));
        detail.add(Item::field(147, 0.5, u"QIZ:HID"_s, u"@s12"_s));
    } else {
        // The widths end the figures 1 mm before the next upright: 120 + 19 = 139 before 140, and
        // 140 + 21 = 161 before 162.
        detail.add(Item::field(120, 0.5, u"QIZ:SAHB"_s, u"@n-14"_s).width(19).align(report::Align::Right));
        detail.add(Item::field(140, 0.5, u"QIZ:SARB"_s, u"@n-14"_s).width(21).align(report::Align::Right));
    }
    detail.add(Item::field(162, 0.5, u"QIZ:UKUPNO"_s, u"@n7"_s).width(22).align(report::Align::Right));

    // The totals with the signatures: per regional organisation, or once at the end.
    report::Band &close = def.addBand(regional ? report::Band::groupFooter(u"roo"_s, 34) : report::Band::reportFooter(34));
    // The totals' scope has to go with the band they stand in: sums of the group in the group's
    // footer, sums of the whole report in the report's footer.
    const report::TotalScope scope = regional ? report::TotalScope::Group : report::TotalScope::Report;
    close.add(Item::line(0, 0.5, 185, 0.5));
    close.add(Item::text(69, 1.5, u"Ukupno:"_s).bold());
    if (!subsidy) {
        // Same position, width, picture and alignment as the detail field, so the sum stands under
        // its column.
        close.add(Item::total(120, 1.5, report::TotalKind::Sum, u"QIZ:SAHB"_s, u"@n-14"_s)
                      .over(scope, u"roo"_s).width(19).align(report::Align::Right));
        close.add(Item::total(140, 1.5, report::TotalKind::Sum, u"QIZ:SARB"_s, u"@n-14"_s)
                      .over(scope, u"roo"_s).width(21).align(report::Align::Right));
    }
    close.add(Item::total(162, 1.5, report::TotalKind::Sum, u"QIZ:UKUPNO"_s, u"@n7"_s)
                  .over(scope, u"roo"_s).width(22).align(report::Align::Right));
    // The regional list is signed by both organisations and has no stamp place.
    if (!regional)
        close.add(Item::text(30, 12, u"M.P."_s));
    // The main organisation signs on the right in all kinds; the regional kind adds a second line
    // on the left.
    close.add(Item::line(115, 24, 185, 24));
    close.add(Item::text(115, 26, u"Osnovna odgajivačka organizacija"_s));
    if (regional) {
        close.add(Item::line(0, 24, 70, 24));
        close.add(Item::text(0, 26, u"Regionalna odgajivačka organizacija"_s));
    }

    // Read once, so that the date and the time in the foot belong to the same moment.
    const QDateTime now = state.clock().now();
    report::Band &foot = def.addBand(report::Band::pageFooter(7));
    foot.add(Item::text(0, 2, u"Date: "_s + core::Picture::cached(u"@D17"_s).format(core::dayNumber(now.date()))).points(7));
    foot.add(Item::text(50, 2, u"Time: "_s + QLocale().toString(now.time(), QLocale::ShortFormat)).points(7));
    foot.add(Item::text(160, 2, u"Page"_s).points(7));
    foot.add(Item::pageNumber(170, 2).points(7));
    return def;
}

} // namespace

SummaryPrint::SummaryPrint(SummaryKind kind, const QList<cattle::extracts::CodeSummaryRow> &lines, const QString &code,
                           const QHash<QString, QString> &regionalNames)
    : cattle::extracts::SummaryPages(kind, lines, code, regionalNames, &summaryLayout)
{
}

void printSummary(data::Session &s, SummaryKind kind, const QString &code, QWidget *parent)
{
    // The value of the setting goes in here, while registerSummaries passes the setting's name.
    cattle::extracts::printSummaryPages(s, herdbook::extractProfile(), kind, summarySetting(u"MaticniBrojOOO"_s), code, &summaryLayout, parent);
}

void registerSummaries(ui::ProcedureRegistry &registry)
{
    cattle::extracts::registerSummaryPages<IZVNAL>(registry, herdbook::extractProfile(), u"MaticniBrojOOO"_s, &summaryLayout);
}

} // namespace krave::extracts
