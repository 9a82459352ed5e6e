/*
 * Lays out and runs the printed list of culled animals. The definition names its fields, the start
 * values fill those of the page header and closing lines, and the joined view of SPERIOD and GRLA
 * supplies the rows. A CulledPrint is built first, may then be narrowed with setQuery(), and is
 * run through its controller or runTo(). A process-wide output pointer is kept beside it for
 * callers to look up; the print itself does not consult it.
 */
#include "culledprint.h"

#include "printsupport.h"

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

namespace common::herdcounts {

using namespace report;

namespace {

// A column title in a box; rotated when the column is narrow.
void culledTitleBox(Band &band, double x, double width, const QString &title, bool rotated)
{
    // The box is 24 high from 30 and so ends at 54, inside the header band of 56. The text gets a
    // width 2 less than the box, to stay off its lines; in a column of 7 that leaves 5, which is
    // why such titles are rotated.
    band.add(Item::box(x, 30, width, 24));
    if (rotated)
        band.add(Item::text(x + 1, 30, title).rotated(90).size(width - 2, 23).points(7));
    else
        band.add(Item::text(x + 1, 31, title).size(width - 2, 22).points(7));
}

// What the page header and the closing lines print, set when the report starts.
ViewReport::StartValues culledStartValues(const CulledPrintValues &v)
{
    // The keys must match the field names used in culledPrintDefinition(). JEDINICA starts at the
    // last number already given, not at the first one to print.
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

ReportDefinition culledPrintDefinition()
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
    header.add(Item::text(90, 17, QStringLiteral("ЗА ПЕРИОД ОД")));
    header.add(Item::field(112, 17, QStringLiteral("ODDATUMA"), QStringLiteral("@d6.")));
    header.add(Item::text(132, 17, QStringLiteral("ДО")));
    header.add(Item::field(138, 17, QStringLiteral("DODATUMA"), QStringLiteral("@d6.")));
    // Each box starts where the one before it ends: 0 + 10 = 10, 10 + 22 = 32, and so on to 229 +
    // 56 = 285, the right end of the line under each row. Changing one width means moving the
    // boxes after it and the detail fields below them.
    culledTitleBox(header, 0, 10, QStringLiteral("Ред. бр"), true);
    culledTitleBox(header, 10, 22, QStringLiteral("ИД број грла"), false);
    culledTitleBox(header, 32, 16, QStringLiteral("Број/део у ГМЕ"), false);
    culledTitleBox(header, 48, 14, QStringLiteral("Датум рођења"), false);
    culledTitleBox(header, 62, 14, QStringLiteral("Датум излучења"), false);
    culledTitleBox(header, 76, 14, QStringLiteral("Датум посл. Т"), false);
    culledTitleBox(header, 90, 7, QStringLiteral("Т по реду"), true);
    culledTitleBox(header, 97, 24, QStringLiteral("Начин излучења"), false);
    culledTitleBox(header, 121, 46, QStringLiteral("Разлог излучења"), false);
    culledTitleBox(header, 167, 7, QStringLiteral("УБЗЛ"), true);
    culledTitleBox(header, 174, 12, QStringLiteral("УЖПМ"), false);
    culledTitleBox(header, 186, 11, QStringLiteral("MM"), false);
    culledTitleBox(header, 197, 11, QStringLiteral("MП"), false);
    culledTitleBox(header, 208, 7, QStringLiteral("УЖПТ"), true);
    culledTitleBox(header, 215, 7, QStringLiteral("БЖТ"), true);
    culledTitleBox(header, 222, 7, QStringLiteral("БМРТ"), true);
    culledTitleBox(header, 229, 56, QStringLiteral("Презиме и име,\nместо власника"), false);

    Band &detail = r.addBand(Band::detail(9));
    // JEDINICA is no column of the list but the running number that the onRecord handler raises
    // for each row.
    detail.add(Item::field(0, 1, QStringLiteral("JEDINICA"), QStringLiteral("@n8")).width(9).align(Align::Right));
    detail.add(Item::field(11, 1, QStringLiteral("IDG"), QStringLiteral("@s13")));
    detail.add(Item::field(33, 1, QStringLiteral("HB"), QStringLiteral("@s10")));
    detail.add(Item::field(45, 1, QStringLiteral("GRL:DEOGME"), QStringLiteral("@s1")));
    detail.add(Item::field(49, 1, QStringLiteral("DATUM"), QStringLiteral("@d5")));
    detail.add(Item::field(63, 1, QStringLiteral("DATUMI"), QStringLiteral("@d5")));
    detail.add(Item::field(77, 1, QStringLiteral("DATUMT"), QStringLiteral("@d5b")));
    detail.add(Item::field(90, 1, QStringLiteral("TEL"), QStringLiteral("@n2b")).width(6).align(Align::Right));
    detail.add(Item::field(98, 1, QStringLiteral("NACINIZLUCENJA"), QStringLiteral("@s15")));
    // The reason's code and its text share the box from 121 to 167: the code stands at 122, and
    // the text from 127 is held to a width of 39, ending at 166.
    detail.add(Item::field(122, 1, QStringLiteral("SIFRA_RIZL"), QStringLiteral("@n02b")));
    detail.add(Item::field(127, 1, QStringLiteral("RAZLOG_IZL"), QStringLiteral("@s60")).width(39));
    detail.add(Item::field(167, 1, QStringLiteral("UBZL"), QStringLiteral("@n2")).width(6).align(Align::Right));
    detail.add(Item::field(174, 1, QStringLiteral("UKML"), QStringLiteral("@n7")).width(11).align(Align::Right));
    detail.add(Item::field(186, 1, QStringLiteral("UKMM"), QStringLiteral("@n7")).width(10).align(Align::Right));
    detail.add(Item::field(197, 1, QStringLiteral("UKPROT"), QStringLiteral("@n7")).width(10).align(Align::Right));
    detail.add(Item::field(208, 1, QStringLiteral("UKTEL"), QStringLiteral("@n2")).width(6).align(Align::Right));
    detail.add(Item::field(215, 1, QStringLiteral("UKZIV"), QStringLiteral("@n2")).width(6).align(Align::Right));
    detail.add(Item::field(222, 1, QStringLiteral("UKMRT"), QStringLiteral("@n2")).width(6).align(Align::Right));
    detail.add(Item::field(230, 1, QStringLiteral("VLASNIK"), QStringLiteral("@s25")));
    // The place goes under the owner's name in the same column, which is why a row is 9 high.
    detail.add(Item::field(230, 5, QStringLiteral("MESTO"), QStringLiteral("@s25")));
    detail.add(Item::line(0, 9, 285, 9, 0.1));

    Band &footer = Internal::addPageNumberFooter(r);
    // The send's mark sits in the page footer, so it comes out on every page and not just at the
    // end of the list.
    footer.add(Item::field(240, 2, QStringLiteral("OZNAKA"), QStringLiteral("@s19")));

    Band &closing = r.addBand(Band::reportFooter(30));
    closing.add(Item::text(10, 6, QStringLiteral("Основна одгајивачка организација")));
    closing.add(Item::text(120, 12, QStringLiteral("M.П.")));
    closing.add(Item::line(180, 20, 250, 20));
    closing.add(Item::field(180, 22, QStringLiteral("KADAR"), QStringLiteral("@s30")));
    return r;
}

struct CulledPrint::Private
{
    // The print is built with the work table, so `work` has to stay declared before it. The
    // session's dictionary must know both SPERIOD and GRLA, as their definitions are dereferenced
    // at once.
    Private(data::Session &s, const CulledPrintValues &v)
        : work(*s.dictionary().table("SPERIOD")), print(s, work, culledPrintDefinition())
    {
        // The list's rows joined to their animals, in the order of ID4.
        const data::TableDef &animals = *s.dictionary().table("GRLA");
        // The inner join leaves out a work-table row whose animal is not in GRLA; such a row also
        // takes no number.
        print.view().join(animals, data::View::Join::Inner, {{work.fieldIndex("IDG"), animals.fieldIndex("IDG")}});
        print.view().orderByKey(work.keyIndex("PO_ID4"));
        print.setStartValues(culledStartValues(v));
        // Numbered on from the last number given.
        print.onRecord([](ReportEngine &e, const Row &) {
            // Raised before it is printed: with a last number of 40 the first row becomes 41 and
            // the second 42.
            e.setValue(QStringLiteral("JEDINICA"), e.value(QStringLiteral("JEDINICA")).toInt() + 1);
        });
    }
    const data::TableDef &work;
    ViewReport print;
};

CulledPrint::CulledPrint(data::Session &session, const CulledPrintValues &values)
    : d(std::make_unique<Private>(session, values))
{
}

// Defined here, where Private is complete, because std::unique_ptr needs the full type to delete
// it.
CulledPrint::~CulledPrint() = default;

ReportController &CulledPrint::controller()
{
    return d->print.controller();
}

void CulledPrint::setQuery(const data::Condition &query)
{
    // This print sets no filter of its own, so the query alone narrows the rows; without a call
    // the whole joined list is printed.
    d->print.setBaseFilter(query);
}

namespace {
// Null until a caller sets it. Only the pointer is kept, so the sink remains the caller's and has
// to live until another one or null is set.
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

ReportOutcome CulledPrint::runTo(PageSink &output, ReportRequest &request)
{
    return d->print.runTo(output, request);
}

} // namespace common::herdcounts
