#pragma once
// IspisNalogaSmotre over a program's tables (the traits of showwindows.h): the
// orders of the show in the SMOTRAO buffer whose owner's place belongs to the
// regional organisation in the Sluzbe buffer, with the owner's address and
// place, the visit day and the number of animals, and their totals.

#include "showwindows.h"

#include "platform/core/clippedtext.h"
#include "platform/core/clock.h"
#include "platform/data/condition.h"
#include "platform/data/view.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"
#include "platform/ui/reportui/reportrunner.h"

namespace common::shows {

// How a program's list of orders looks.
struct ShowOrdersLook
{
    QString pageWord = QString();                        // before the page number ("Page"); empty: none
    bool ruled = false;                                  // the titles and rows boxed, lines between the columns
    QString animalsPicture = QStringLiteral("@n6");      // the animals and their sum
    bool desktopDateTime = false;                        // the footer's date and time in the desktop's short formats
    bool boxedTitles = false;                            // the column titles in a box across the sheet (not ruled)
};

template<class T>
std::unique_ptr<report::ViewReport> showOrdersReport(data::Session &session, const QString &organisation,
                                                     const ShowOrdersLook &look)
{
    using SMOTRAN = typename T::SMOTRAN;
    using SMOTRAO = typename T::SMOTRAO;
    using VLASNICI = typename T::VLASNICI;
    using MESTA = typename T::MESTA;
    using Sluzbe = typename T::Sluzbe;
    using F = typename SMOTRAN::Field;
    using J = data::View::Join;
    using C = data::Condition;
    using report::Item;
    const SMOTRAO &show = session.template record<SMOTRAO>();
    using windowparts::rowName;
    report::ColumnReport columns{
        .name = QStringLiteral("IspisNalogaSmotre"),
        .title = QStringLiteral("SMOTRAN Report"),
        .headerHeight = 30,
        .header = {Item::text(0, 0, organisation),
                   report::titleText(80, 6, QStringLiteral("SMOTRA ") + QString::number(show.GODINA).rightJustified(4, u'0')),
                   Item::text(0, 12, session.template record<Sluzbe>().NAZIV1.trimmed())},
        .titleY = 24,
        .columns = {{QStringLiteral("ŠIFRA"), rowName<SMOTRAN>("SH_VLASNIKA"), QStringLiteral("@s4"), 0},
                    {QStringLiteral("NAZIV VLASNIKA"), rowName<VLASNICI>("IME"), QStringLiteral("@s25"), 12},
                    {QStringLiteral("ADRESA I MESTO"), QStringLiteral("PUNAADRESA"), QStringLiteral("@s50"), 62},
                    {QStringLiteral("TELEFON"), rowName<VLASNICI>("TELEFON1"), QStringLiteral("@s10"), 140},
                    {QStringLiteral("DATUM"), rowName<SMOTRAN>("DATUM"), QStringLiteral("@d5"), 160},
                    {QStringLiteral("BROJ GRLA"), rowName<SMOTRAN>("UKGRLA"), look.animalsPicture, 178, look.ruled ? 20.0 : 0.0}},
        .countText = QStringLiteral("Ukupno gazdinstava:"),
        .footer = look.desktopDateTime
                      ? report::shortDateTimeFooter(ui::AppState::instance().today(), core::Clock::current().now().time())
                      : report::dateTimeFooter(ui::AppState::instance().today(), core::Clock::current().now().time()),
    };
    if (look.boxedTitles && !look.ruled)
        columns.header.append(Item::box(0, 23, 198, 7));
    if (look.ruled)
        // Ruled to 198 mm, the sheet's right margin.
        columns.rules = {.width = 198, .headerLines = {23, 30}, .headerTop = 23, .headerBottom = 30, .rows = true,
                         .rowLines = {5}, .first = true, .last = true};
    if (!look.pageWord.isEmpty())
        columns.footer.append(Item::text(168, 2, look.pageWord));
    report::ReportDefinition def = columns.definition();
    for (report::Band &band : def.bands)
        if (band.kind == report::BandKind::ReportFooter) {
            Item sum = Item::total(178, 2, report::TotalKind::Sum, rowName<SMOTRAN>("UKGRLA"), look.animalsPicture);
            // Under the ruled column, right-aligned in its width as the rows are.
            if (look.ruled)
                sum.width(20).align(report::Align::Right);
            band.add(sum);
        }
    auto print = std::make_unique<report::ViewReport>(session, SMOTRAN::def(), def);
    data::View &v = print->view();
    const int owner = v.join(VLASNICI::def(), J::LeftOuter, {{F::SH_VLASNIKA, VLASNICI::Field::SH_VLASNIKA}});
    const int place = v.join(MESTA::def(), J::LeftOuter, {{VLASNICI::Field::SH_MESTA, MESTA::Field::SH_MESTA}}, owner);
    v.orderByKey(SMOTRAN::Key::PO_OZNACI);
    print->setBaseFilter(C::compare(0, F::GODINA, C::Op::Equal, show.GODINA)
                         && C::compare(0, F::OZNAKA, C::Op::Equal, show.OZNAKA)
                         && C::compare(place, MESTA::Field::SH_SLUZBE, C::Op::Equal,
                                       session.template record<Sluzbe>().SH_SLUZBE));
    print->onRecord([place = rowName<MESTA>("NAZIV"), address = rowName<VLASNICI>("ADRESA")](report::ReportEngine &e,
                                                                                        const report::Row &row) {
        e.setValue(QStringLiteral("PUNAADRESA"),
                   core::joinedPresent({row.value(place).toString().trimmed(), row.value(address).toString().trimmed()},
                                       {QStringLiteral(", ")}));
    });
    return print;
}

// `pageWord` (when given, "Page") stands before the page number.
template<class T>
std::unique_ptr<report::ViewReport> showOrdersReport(data::Session &session, const QString &organisation,
                                                     const QString &pageWord = QString())
{
    return showOrdersReport<T>(session, organisation, ShowOrdersLook{.pageWord = pageWord});
}

template<class T>
ui::ResponseCode printShowOrders(data::Session &session, const QString &organisation, QWidget *parent,
                                 const QString &pageWord = QString())
{
    const std::unique_ptr<report::ViewReport> print = showOrdersReport<T>(session, organisation, pageWord);
    return reportui::runReport(print->controller(), print->request(), parent);
}

} // namespace common::shows
