/*
 * Builds the printed herd count in two forms, chosen by one flag: per breed and office, or per
 * breed and holding. The flag reaches every step: it picks the layout, the work table and its
 * joins, and the table list the row source gets, so these must agree on table and field names.
 * Rows flow from the view through the row source and record processor to the report controller,
 * which fills the bands. The count tables are only read here, so they must be filled before a run.
 */
#include "herdcountprint.h"

#include "printsupport.h"

#include "krave_dict/owners.h"
#include "krave_dict/worktables.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/report/item.h"
#include "platform/report/recordprocessor.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewrowsource.h"

namespace krave::reviews {

using namespace report;

namespace {

// What the page header prints, set when the report starts.
Internal::StartValues startValues(const HerdCountPrintValues &v)
{
    // The names are the ones the page header's fields use without a table prefix. GODINA is
    // printed by the office form only.
    return {{QStringLiteral("NAZIVFIRME"), v.organisationName},
            {QStringLiteral("ADRESAFIRME"), v.organisationAddress},
            {QStringLiteral("MESTOFIRME"), v.organisationPlace},
            {QStringLiteral("GODINA"), v.year},
            {QStringLiteral("NADAN"), v.reference}};
}

} // namespace

// Lays out both forms with one running x position, advanced once for the titles and again for the
// detail fields. The office form adds up to 20 + 9 x 16 + 18 + 20 = 202 wide, the holding form to
// 60 + 20 + 9 x 16 + 18 = 242.
ReportDefinition herdCountPrintDefinition(bool holding)
{
    ReportDefinition r(holding ? QStringLiteral("IspisBrojnogStanjaGaz") : QStringLiteral("IspisBrojnogStanja"));
    r.page.orientation = QPageLayout::Landscape;
    r.page.margins = QMarginsF(8, 8, 8, 8);
    // The prefix names the count table in field references; the remaining column names are the
    // same in both tables, so one layout loop serves both.
    const QString prefix = holding ? QStringLiteral("GODG:") : QStringLiteral("GOD:");
    // A group changes when SH_SLUZBE differs from the row before, so rows of one office must
    // arrive together. The key po_sluzbi set in prepared gives that order.
    r.addGroup({.name = QStringLiteral("office"), .fields = {prefix + QStringLiteral("SH_SLUZBE")}});

    Band &header = r.addBand(Band::pageHeader(44));
    header.add(Item::field(0, 0, QStringLiteral("NAZIVFIRME"), QStringLiteral("@s50")).bold());
    // The holding form has no SLU: fields, because its view does not join Sluzbe.
    if (holding) {
        header.add(Item::field(0, 5, QStringLiteral("ADRESAFIRME"), QStringLiteral("@s50")));
        header.add(Item::field(0, 10, QStringLiteral("MESTOFIRME"), QStringLiteral("@s50")));
        header.add(Item::text(40, 17, QStringLiteral("BROJNO STANJE GOVEDA U KONTROLISANIM ZAPATIMA NA DAN")).points(11).bold());
        header.add(Item::field(190, 17, QStringLiteral("NADAN"), QStringLiteral("@d6.")).points(11).bold());
    } else {
        header.add(Item::text(0, 5, QStringLiteral("Organizacija:")));
        header.add(Item::field(25, 5, QStringLiteral("ADRESAFIRME"), QStringLiteral("@s40")));
        header.add(Item::field(110, 5, QStringLiteral("MESTOFIRME"), QStringLiteral("@s30")));
        header.add(Item::field(0, 10, QStringLiteral("SLU:NAZIV1"), QStringLiteral("@s30")));
        header.add(Item::field(70, 10, QStringLiteral("SLU:MESTO"), QStringLiteral("@s20")));
        // The heading is placed in four pieces so that the year and the day can stand inside the
        // sentence. A longer text or a larger point size needs the x positions moved.
        header.add(Item::text(20, 17, QStringLiteral("BROJNO STANJE GOVEDA U")).points(11).bold());
        header.add(Item::field(75, 17, QStringLiteral("GODINA"), QStringLiteral("@n_4")).points(11).bold());
        header.add(Item::text(88, 17, QStringLiteral("GODINI U KONTROLISANIM ZAPATIMA NA DAN")).points(11).bold());
        header.add(Item::field(185, 17, QStringLiteral("NADAN"), QStringLiteral("@d6.")).points(11).bold());
    }
    double x = 0;
    // Puts a title at the current x and then moves x by the column's width, so the order of the
    // calls is the order of the columns. In the holding form VLASNIK stands at 0, RASA at 60,
    // Bikova at 80 and Krava at 96.
    auto title = [&](double width, const QString &top, const QString &bottom) {
        header.add(Item::text(x, 28, top).points(7));
        if (!bottom.isEmpty())
            header.add(Item::text(x, 33, bottom).points(7));
        x += width;
    };
    if (holding)
        title(60, QStringLiteral("VLASNIK"), QString());
    title(20, QStringLiteral("RASA"), QString());
    title(16, QStringLiteral("Bikova"), QString());
    title(16, QStringLiteral("Krava"), QString());
    // A title shared by two columns is given once, with the first; the second passes an empty top
    // line and only its own lower line. The same holds for the two pairs below.
    title(16, QStringLiteral("Junica"), QStringLiteral("Steonih"));
    title(16, QString(), QStringLiteral("Pred vo"));
    title(16, QStringLiteral("Junad od 6-12 meseci"), QStringLiteral("M"));
    title(16, QString(), QStringLiteral("Ž"));
    title(16, QStringLiteral("Telad do 6 meseci"), QStringLiteral("M"));
    title(16, QString(), QStringLiteral("Ž"));
    title(16, QStringLiteral("Tov"), QString());
    title(18, QStringLiteral("Ukupno"), QStringLiteral("goveda"));
    if (!holding)
        title(20, QStringLiteral("Prosečno krava"), QStringLiteral("(hr. dana)"));
    // By now x is the sum of all column widths, so the rule ends where the last column does.
    header.add(Item::line(0, 40, x, 40, 0.2));

    if (!holding) {
        Band &office = r.addBand(Band::groupHeader(QStringLiteral("office"), 7));
        office.add(Item::field(0, 1, QStringLiteral("SLU:NAZIV1"), QStringLiteral("@s30")).bold());
    }
    // The detail fields must repeat the title widths step by step, or the numbers slide out from
    // under their titles.
    Band &detail = r.addBand(Band::detail(6));
    x = 0;
    if (holding) {
        detail.add(Item::field(0, 1, QStringLiteral("VLA:IME"), QStringLiteral("@s25")));
        x = 60;
    }
    detail.add(Item::field(x, 1, prefix + QStringLiteral("RASA"), QStringLiteral("@s3")));
    x += 20;
    // The order follows the nine 16-wide titles from Bikova to Tov. Each field is 14 wide in a
    // step of 16, which leaves a gap of 2 between right-aligned numbers.
    for (const char *f : {"BIKOVA", "KRAVAPOSLE", "JUNICES", "JUNICEO", "JUNADM", "JUNADZ", "TELADM", "TELADZ", "TOV"}) {
        detail.add(Item::field(x, 1, prefix + QString::fromLatin1(f), QStringLiteral("@n7")).width(14).align(Align::Right));
        x += 16;
    }
    detail.add(Item::field(x, 1, prefix + QStringLiteral("UKUPNO"), QStringLiteral("@n7")).width(16).align(Align::Right));
    x += 18;
    if (!holding)
        detail.add(Item::field(x, 1, prefix + QStringLiteral("HRDANI"), QStringLiteral("@n9")).width(18).align(Align::Right));
    // The footer holds no items, so it only leaves a space after each office's holdings.
    if (holding)
        r.addBand(Band::groupFooter(QStringLiteral("office"), 4));

    Internal::addPageNumberFooter(r);
    return r;
}

// Members are initialised in the order they are declared, and each one uses those above it: the
// source needs the joined view, the processor the source, the controller the definition and the
// processor. Reordering them would hand out members not yet built.
struct HerdCountPrint::Private
{
    Private(data::Session &s, const HerdCountPrintValues &v, bool holding)
        : definition(herdCountPrintDefinition(holding)), view(s, holding ? GODOBRG::def() : GODOBR::def()),
          source(prepared(view, holding), tables(holding)), processor(source),
          controller(Internal::valuesController(definition, processor,
                                                holding ? QStringLiteral("Report GODOBRG") : QStringLiteral("Report GODOBR"),
                                                startValues(v)))
    {
    }
    static data::View &prepared(data::View &view, bool holding)
    {
        if (holding) {
            // The inner join drops count rows whose owner is not in VLASNICI. The index it returns
            // ties MESTA to the owner rather than to the count table; a missing place keeps the
            // row.
            const int owner = view.join(VLASNICI::def(), data::View::Join::Inner,
                                        {{GODOBRG::Field::SH_VLASNIKA, VLASNICI::Field::SH_VLASNIKA}});
            view.join(MESTA::def(), data::View::Join::LeftOuter, {{VLASNICI::Field::SH_MESTA, MESTA::Field::SH_MESTA}}, owner);
            view.orderByKey(GODOBRG::Key::po_sluzbi);
        } else {
            // The outer join keeps the counts of an office that has no row in Sluzbe.
            view.join(Sluzbe::def(), data::View::Join::LeftOuter, {{GODOBR::Field::SH_SLUZBE, Sluzbe::Field::SH_SLUZBE}});
            view.orderByKey(GODOBR::Key::po_sluzbi);
        }
        return view;
    }
    // Lists the main table first and then the joined ones, in the order prepared joins them. A
    // join added there belongs here too.
    static QList<const data::TableDef *> tables(bool holding)
    {
        if (holding)
            return {&GODOBRG::def(), &VLASNICI::def(), &MESTA::def()};
        return {&GODOBR::def(), &Sluzbe::def()};
    }
    ReportDefinition definition;
    data::View view;
    ViewRowSource source;
    RecordProcessor processor;
    std::unique_ptr<ReportController> controller;
};

HerdCountPrint::HerdCountPrint(data::Session &session, const HerdCountPrintValues &values, bool holding)
    : d(std::make_unique<Private>(session, values, holding))
{
}

// Defined here, where Private is complete, because unique_ptr needs the full type to delete it.
HerdCountPrint::~HerdCountPrint() = default;

void HerdCountPrint::setQuery(const data::Condition &query)
{
    d->source.setBaseFilter(query);
}

ReportController &HerdCountPrint::controller()
{
    // The controller stays owned by this object, so the reference must not outlive it.
    return *d->controller;
}

ReportOutcome HerdCountPrint::runTo(PageSink &output, ReportRequest &request)
{
    // Runs the same controller that controller() hands out, so what a caller set on it applies
    // here.
    return Internal::runToOutput(*d->controller, output, request);
}

} // namespace krave::reviews
