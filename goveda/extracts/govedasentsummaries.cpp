/*
 * Lays out the printed owner-by-owner summaries of sent extracts and hands that layout to the
 * shared cattle summary code. One function builds the whole report definition, band by band, and
 * two flags taken from the kind switch its heading, columns, totals and signatures. The page
 * object, the print call and the registration all pass this same function, so a change to it
 * reaches all three. Settings, report date, working year and clock are read while the layout is
 * being built, so a definition already built keeps the values of that moment.
 */
#include "govedasentsummaries.h"
#include "govedaextractprofile.h"

#include "common/frame/workingyear.h"
#include "goveda_dict/tables/IZVNAL.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/core/picture.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportdefinition.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QLocale>

using namespace Qt::StringLiterals;

namespace goveda::extracts {

namespace {

namespace ex = common::extracts;
using cattle::extracts::summarySetting;
using report::Item;

// The summaries as the beef organisation prints them.
report::ReportDefinition sentSummaryLayout(cattle::extracts::SummaryKind kind, const QString &code)
{
    // A kind that is neither regional nor subsidy takes the else branches below and becomes the
    // main organisation's summary.
    const bool regional = kind == cattle::extracts::SummaryKind::Regional;
    const bool subsidy = kind == cattle::extracts::SummaryKind::Subsidy;
    ui::AppState &state = ui::AppState::instance();
    // The report date the period dialogs keep; today's until one is chosen.
    const qint32 reportDay = state.period().reportDate ? state.period().reportDate : state.today();
    report::ReportDefinition def(cattle::extracts::summaryProcedure(kind));
    // Bands 200 mm wide from 6 mm: the sheet less 6 mm left and 4 mm right.
    def.page.margins = QMarginsF(6, 10, 4, 10);
    def.title = u"QIZVOD Report"_s;
    if (regional)
        def.addGroup({.name = u"roo"_s, .fields = {u"QIZ:IDROO"_s}, .restartPageNumbers = true});

    // The framed headings close the page heading: 40 mm, the subsidy list's 50.
    const double h = subsidy ? 34 : 24;
    // The band must end where the 16 mm heading box ends: 24 + 16 = 40, or 34 + 16 = 50 for the
    // subsidy list, whose extra 10 mm hold the address lines and the longer title.
    report::Band &page = def.addBand(report::Band::pageHeader(h + 16));
    page.add(Item::text(0, 1, summarySetting(u"NAZIVFIRME"_s).left(64)).points(10).bold());
    if (subsidy) {
        page.add(Item::text(0, 6, summarySetting(u"ADRESA"_s).left(64)));
        page.add(Item::text(0, 11, summarySetting(u"MESTO"_s).left(64)));
        page.add(Item::text(0, 16, summarySetting(u"TELEFONI"_s).left(64)));
        page.add(Item::text(133, 1, u"UPRAVA ZA AGRARNA PLAĆANJA"_s));
        page.add(Item::text(133, 6, summarySetting(u"UAPMesto"_s)));
        page.add(Item::text(133, 11, summarySetting(u"UAPAdresa"_s)));
        page.add(report::titleText(30, 21, u"SPISAK ODGAJIVAČA KOJI PODNOSE ZAHTEV ZA PODSTICAJE"_s));
        // With no working year held, 0 is formatted in its place, so the list still prints but
        // names no real year.
        page.add(Item::text(30, 27, u"ZA KVALITETNA PRIPLODNA GRLA (TOVNE KRAVE) ZA "_s
                                        + core::Picture::cached(u"@n04"_s).format(common::heldWorkingYear().value_or(0))
                                        + u" GODINU"_s).points(10).bold());
    } else {
        if (regional)
            page.add(Item::field(0, 6, u"SLU:NAZIV1"_s, u"@s30"_s));
        // The code and the report date appear in this branch only; the subsidy list shows the
        // working year instead.
        page.add(Item::text(152, 1, code.left(20)));
        page.add(Item::text(20, 14, (regional ? u"Specifikacija predatih izvoda iz GME na dan "_s
                                              : u"Specifikacija predatih izvoda iz ME na dan "_s)
                                        + core::Picture::cached(u"@d6."_s).format(reportDay))
                     .points(10).bold());
    }
    // The framed headings; the part columns or, on the subsidy list, the holding.
    page.add(Item::box(0, h, 200, 16));
    // The line at 11 closes off the running number. The one at h + 7 puts the breeder heading
    // above two columns, which the line at 58 parts only below it.
    page.add(Item::line(11, h, 11, h + 16));
    page.add(Item::line(11, h + 7, 112, h + 7));
    page.add(Item::line(58, h + 7, 58, h + 16));
    page.add(Item::line(112, h, 112, h + 16));
    page.add(Item::line(180, h, 180, h + 16));
    page.add(Item::text(1, h + 6, u"R. br."_s));
    page.add(Item::text(50, h + 2, u"Odgajivač"_s));
    page.add(Item::text(13, h + 10, u"Prezime i ime"_s));
    page.add(Item::text(60, h + 10, u"Mesto"_s));
    page.add(Item::text(183, h + 6, u"Ukupno"_s));
    if (subsidy) {
        // Without the part dividers, the space from 112 to 180 stays one column for the holding.
        page.add(Item::text(130, h + 6, u"BPG"_s));
    } else {
        // Each divider stands 2 mm left of its heading, at 114, 136 and 156. The x values must
        // match `partAt` below, or the counts leave their headings.
        const struct { double x; const char16_t *text; } parts[] = {{116, u"B deo"}, {138, u"C deo"}, {158, u"D deo"}};
        for (const auto &p : parts) {
            page.add(Item::line(p.x - 2, h, p.x - 2, h + 16));
            page.add(Item::text(p.x, h + 6, QString::fromUtf16(p.text)));
        }
    }

    report::Band &detail = def.addBand(report::Band::detail(6));
    detail.add(Item::field(3, 1, u"RB"_s, u"@n_4"_s));
    detail.add(Item::field(13, 1, u"QIZ:IME"_s, u"@s25"_s));
    detail.add(Item::field(60, 1, u"QIZ:MESTO"_s, u"@s30"_s));
    // The order pairs with `partAt` by index, for the lines here and again for the sums in the
    // closing band.
    const char16_t *counted[] = {u"QIZ:SAHB", u"QIZ:SARB", u"QIZ:SAD"};
    const double partAt[] = {116, 138, 158};
    if (subsidy) {
        detail.add(Item::field(117, 1, u"QIZ:SH_VLASNIKA"_s, u"@s19"_s));
    } else {
        // The width of 18 keeps right-aligned figures inside their column: 138 + 18 = 156, exactly
        // the next divider.
        for (int i = 0; i < 3; ++i)
            detail.add(Item::field(partAt[i], 1, QString::fromUtf16(counted[i]), u"@n-14"_s).width(18).align(report::Align::Right));
    }
    detail.add(Item::field(184, 1, u"QIZ:UKUPNO"_s, u"@n7"_s).width(14).align(report::Align::Right));

    // The sums and signatures: per regional organisation, or once after the last line.
    report::Band &close = def.addBand(regional ? report::Band::groupFooter(u"roo"_s, 30) : report::Band::reportFooter(30));
    // The scope has to follow the footer chosen above: the group exists only for the regional
    // kind, so the other two sum over the whole report.
    const report::TotalScope scope = regional ? report::TotalScope::Group : report::TotalScope::Report;
    close.add(Item::line(0, 0.5, 200, 0.5));
    close.add(Item::text(60, 1.5, u"Ukupno:"_s).bold());
    if (!subsidy)
        for (int i = 0; i < 3; ++i)
            close.add(Item::total(partAt[i], 1.5, report::TotalKind::Sum, QString::fromUtf16(counted[i]), u"@n-14"_s)
                          .over(scope, u"roo"_s).width(18).align(report::Align::Right));
    close.add(Item::total(184, 1.5, report::TotalKind::Sum, u"QIZ:UKUPNO"_s, u"@n7"_s)
                  .over(scope, u"roo"_s).width(14).align(report::Align::Right));
    close.add(Item::text(127, 12, u"Osnovna odgajivačka organizacija"_s));
    close.add(Item::line(127, 24, 197, 24));
    // Both signature lines are 70 mm long, 12 to 82 and 127 to 197; the stamp mark takes the space
    // between when there is no left one.
    if (regional) {
        close.add(Item::text(12, 12, u"Regionalna odgajivačka organizacija"_s));
        close.add(Item::line(12, 24, 82, 24));
    } else {
        close.add(Item::text(95, 18, u"M.P."_s));
    }

    // Taken once, so the date and the time in the footer belong to the same instant.
    const QDateTime now = state.clock().now();
    report::Band &foot = def.addBand(report::Band::pageFooter(7));
    foot.add(Item::text(0, 2, u"Date: "_s + QLocale().toString(now.date(), QLocale::ShortFormat)).points(7));
    foot.add(Item::text(50, 2, u"Time: "_s + QLocale().toString(now.time(), QLocale::ShortFormat)).points(7));
    foot.add(Item::text(170, 2, u"Page "_s).points(7));
    foot.add(Item::pageNumber(180, 2).points(7));
    return def;
}

} // namespace

SentSummaryPages::SentSummaryPages(SentSummary kind, const QList<cattle::extracts::CodeSummaryRow> &lines, const QString &code,
                                   const QHash<QString, QString> &names)
    : cattle::extracts::SummaryPages(kind, lines, code, names, &sentSummaryLayout)
{
}

void printSentSummary(data::Session &s, SentSummary kind, const QString &code, QWidget *parent)
{
    // The setting's value is read here for this one call, whereas the registration below passes
    // the setting's name.
    cattle::extracts::printSummaryPages(s, extractProfile(), kind, summarySetting(u"MATICNIBROJ"_s), code, &sentSummaryLayout, parent);
}

void registerSentSummaries(ui::ProcedureRegistry &registry)
{
    cattle::extracts::registerSummaryPages<IZVNAL>(registry, extractProfile(), u"MATICNIBROJ"_s, &sentSummaryLayout);
}

} // namespace goveda::extracts
