/*
 * Prints the list of culled animals by turning a layout into a report definition and running it
 * over the work table joined to the animals. The page header, footer and signature lines take
 * their texts from named start values, and the running row number is one of those values, raised
 * as records arrive. missingCulledPrintRole must return an empty string before a CulledPrint is
 * built, because the constructor looks up the same names without checking them again. A
 * process-wide output pointer is stored here too, but CulledPrint itself does not read it.
 */
#include "culledprint.h"

#include "printsupport.h"

#include "common/roles/rolemap.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/tabledef.h"
#include "platform/data/view.h"
#include "platform/report/item.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"

#include <atomic>

namespace cattle::herdcounts {
using namespace ::common;

using namespace report;

namespace {

// A column title in a box; rotated when the column is narrow.
void culledTitleBox(Band &band, double x, double width, const QString &title, bool rotated)
{
    // The box runs from 30 to 54, so it ends inside the page header band, which is 56 high.
    // Changing either height means checking the other.
    band.add(Item::box(x, 30, width, 24));
    if (rotated)
        band.add(Item::text(x + 1, 30, title).rotated(90).size(width - 2, 23).points(7));
    else
        band.add(Item::text(x + 1, 31, title).size(width - 2, 22).points(7));
}

// What the page header and the closing lines print, set when the report starts.
ViewReport::StartValues culledStartValues(const CulledPrintValues &v)
{
    // Each name must match the one an Item::field in culledPrintDefinition uses, as the name is
    // the only link between a value and its place on the page.
    return {{QStringLiteral("JEDINICA"), v.lastNumber},
            {QStringLiteral("OZNAKA"), v.sendCode},
            {QStringLiteral("NAZIVFIRME"), v.organisationName},
            {QStringLiteral("MESTOFIRME"), v.organisationPlace},
            {QStringLiteral("SLU:NAZIV1"), v.officeName},
            {QStringLiteral("SLU:OLICE"), v.officeManager},
            {QStringLiteral("IZABRANARASA"), v.breed},
            {QStringLiteral("ODDATUMA"), v.from},
            {QStringLiteral("DODATUMA"), v.to},
            {QStringLiteral("KADAR"), v.staff}};
}

} // namespace

// Checks in three steps, each relying on the one before: roles left empty, then the two tables,
// then the key within the work table.
QString missingCulledPrintRole(const CulledPrintLayout &layout, const data::Dictionary &dictionary)
{
    RoleCheck check;
    // Titles and detail items are not asked for. A layout without them passes and prints rows with
    // nothing but their number.
    check.need({HERDBOOK_ROLE(layout, work), HERDBOOK_ROLE(layout, workAnimal), HERDBOOK_ROLE(layout, animals),
                HERDBOOK_ROLE(layout, animalIdentifier), HERDBOOK_ROLE(layout, order)});
    if (!check.missing.isEmpty())
        return check.missing.join(u", ");
    for (const QString *label : {&layout.work, &layout.animals})
        if (!dictionary.table(label->toLatin1().constData()))
            return *label;
    // keyOf gives a negative number for a key the table lacks. The work table is known to exist
    // here, since the loop above has already returned otherwise.
    if (Internal::keyOf(Internal::tableOf(dictionary, layout.work), layout.order) < 0)
        return layout.order;
    return QString();
}

ReportDefinition culledPrintDefinition(const CulledPrintLayout &layout)
{
    ReportDefinition r(QStringLiteral("IspisIzlucenih"));
    r.page.orientation = QPageLayout::Landscape;
    r.page.margins = QMarginsF(6, 6, 6, 6);

    Band &header = r.addBand(Band::pageHeader(56));
    header.add(Item::field(0, 0, QStringLiteral("NAZIVFIRME"), QStringLiteral("@s50")).bold());
    header.add(Item::field(0, 5, QStringLiteral("SLU:NAZIV1"), QStringLiteral("@s30")));
    header.add(Item::field(0, 10, QStringLiteral("MESTOFIRME"), QStringLiteral("@s30")));
    header.add(Item::text(90, 4, QStringLiteral("СПИСАК ИЗЛУЧЕНИХ ГРЛА РАСЕ")).points(12).bold());
    header.add(Item::field(175, 4, QStringLiteral("IZABRANARASA"), QStringLiteral("@s10")).points(12).bold());
    header.add(Item::field(90, 11, QStringLiteral("SLU:OLICE"), QStringLiteral("@s30")));
    // Each date a blank after its label.
    header.add(Item::text(90, 17, QStringLiteral("ЗА ПЕРИОД ОД")));
    header.add(Item::field(115, 17, QStringLiteral("ODDATUMA"), QStringLiteral("@d6.")));
    header.add(Item::text(135, 17, QStringLiteral("ДО")));
    header.add(Item::field(141, 17, QStringLiteral("DODATUMA"), QStringLiteral("@d6.")));
    // The first 10 across belong to the row number, so the layout's own titles and items have to
    // start at 10 or further right.
    culledTitleBox(header, 0, 10, QStringLiteral("Ред. бр"), true);
    for (const CulledPrintTitle &t : layout.titles)
        culledTitleBox(header, t.x, t.width, t.text, t.rotated);

    Band &detail = r.addBand(Band::detail(9));
    detail.add(Item::field(0, 1, QStringLiteral("JEDINICA"), QStringLiteral("@n8")).width(9).align(Align::Right));
    for (const Item &item : layout.detail)
        detail.add(item);
    // The rule lies on the bottom edge of the 9 high band and separates the rows. Its length of
    // 285 is a landscape A4 width of 297 less the two side margins of 6.
    detail.add(Item::line(0, 9, 285, 9, 0.1));

    Band &footer = Internal::addPageNumberFooter(r);
    // This test and the one in the closing band are opposites, so the mark is placed in exactly
    // one of the two bands.
    if (!layout.markAfterRows)
        footer.add(Item::field(240, 2, QStringLiteral("OZNAKA"), QStringLiteral("@s19")));

    // The two extra units make room for the mark at 27, below the staff name at 22.
    Band &closing = r.addBand(Band::reportFooter(layout.markAfterRows ? 32 : 30));
    closing.add(Item::text(10, 6, QStringLiteral("Основна одгајивачка организација")));
    closing.add(Item::text(120, 12, QStringLiteral("М.П.")));
    closing.add(Item::line(180, 20, 250, 20));
    closing.add(Item::field(180, 22, QStringLiteral("KADAR"), QStringLiteral("@s30")));
    if (layout.markAfterRows)
        closing.add(Item::field(180, 27, QStringLiteral("OZNAKA"), QStringLiteral("@s19")));
    return r;
}

struct CulledPrint::Private
{
    Private(data::Session &s, const CulledPrintLayout &layout, const CulledPrintValues &v)
        : work(Internal::tableOf(s.dictionary(), layout.work)), print(s, work, culledPrintDefinition(layout))
    {
        // The list's rows joined to their animals, in the order of the layout's key.
        const data::TableDef &animals = Internal::tableOf(s.dictionary(), layout.animals);
        // With an inner join, a work row whose animal is not found prints no line.
        print.view().join(animals, data::View::Join::Inner,
                          {{Internal::fieldOf(work, layout.workAnimal), Internal::fieldOf(animals, layout.animalIdentifier)}});
        print.view().orderByKey(Internal::keyOf(work, layout.order));
        print.setStartValues(culledStartValues(v));
        // Numbered on from the last number given.
        print.onRecord([](ReportEngine &e, const Row &) {
            // The value starts at lastNumber and is raised for each record: with a last number of
            // 41 the first row is 42 and the next 43.
            e.setValue(QStringLiteral("JEDINICA"), e.value(QStringLiteral("JEDINICA")).toInt() + 1);
        });
    }
    // Must stay declared before print, whose initialiser uses it. It is only a reference, so the
    // table definition has to outlive this object.
    const data::TableDef &work;
    ViewReport print;
};

CulledPrint::CulledPrint(data::Session &session, const CulledPrintLayout &layout, const CulledPrintValues &values)
    : d(std::make_unique<Private>(session, layout, values))
{
}

CulledPrint::~CulledPrint() = default;

ReportController &CulledPrint::controller()
{
    return d->print.controller();
}

void CulledPrint::setQuery(const data::Condition &query)
{
    d->print.setBaseFilter(query);
}

namespace {
// Not owned: nothing here deletes the sink, so whoever sets it keeps it alive until the pointer is
// replaced or set to null. Being atomic protects the pointer, not the use of the sink behind it.
std::atomic<PageSink *> g_culledOutput{nullptr};
} // namespace

void setCulledPrintOutput(PageSink *output)
{
    g_culledOutput.store(output);
}

PageSink *culledPrintOutput()
{
    return g_culledOutput.load();
}

// Writes to the sink passed in and ignores the one stored by setCulledPrintOutput.
ReportOutcome CulledPrint::runTo(PageSink &output, ReportRequest &request)
{
    return d->print.runTo(output, request);
}

} // namespace cattle::herdcounts
