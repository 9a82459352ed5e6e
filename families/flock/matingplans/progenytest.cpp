/*
 * Builds the landscape list of births grouped by owner and sire's tattoo, and registers the two
 * procedures that print it. progenyTestPrint lays out the columns, adds the groups and the
 * certification footer, then joins owner, place and office to the births so that heading and
 * footer can name them. The ProgenyRows value decides the order and which filter applies. Each
 * registered procedure builds a fresh print on the caller's session and hands it to runPrint.
 */
#include "progenytest.h"

#include "matingplanprofile.h"
#include "printsupport.h"
#include "windowsupport.h"

#include "families/flock/registry/flockprofile.h"

#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/report/columnreport.h"
#include "platform/report/viewreport.h"
#include "platform/ui/procedureregistry.h"

namespace flock::matingplans {
using namespace ::common;

namespace {

using report::Item;
using J = data::View::Join;
using namespace Internal;

} // namespace

// The caller owns the returned print, which has its order and filter set but has not been run.
// `male` matters for ProgenyRows::Male alone, `query` for ProgenyRows::Query alone.
std::unique_ptr<report::ViewReport> progenyTestPrint(data::Session &s, const MatingPlanProfile &p, ProgenyRows rows,
                                                     const QString &male, const QString &query)
{
    const flock::FlockProfile &f = *p.flock;
    const ProgenyTest &t = p.progeny;
    const data::TableDef &b = *f.births;
    const flock::BirthFields &bf = f.birthFields;
    const QString firm = setting(QStringLiteral("NAZIVFIRME"));
    // With ownerCodeAfterLabel the heading has the label at 0, the code at 18 and the name at 30;
    // without it the code comes first at 0, then the label at 15 and the name at 33. Fields of the
    // births go by plain(), those of joined tables by named(), since the births are the primary
    // table.
    report::ColumnReport layout{
        .name = rows == ProgenyRows::Query ? t.queryProcedure : t.maleProcedure,
        .orientation = QPageLayout::Landscape,
        .headerHeight = 30,
        .header = {Item::text(0, 0, firm), Item::text(0, 5, setting(QStringLiteral("MESTO"))),
                   Item::field(t.ownerCodeAfterLabel ? 18 : 0, 11, plain(b, bf.owner), QStringLiteral("@s4")),
                   Item::text(t.ownerCodeAfterLabel ? 0 : 15, 11, QStringLiteral("VLASNIK:")),
                   Item::field(t.ownerCodeAfterLabel ? 30 : 33, 11, named(*f.owners, f.related.ownerName),
                               QStringLiteral("@s25")),
                   report::titleText(110, 5, t.title), Item::text(200, 11, t.maleLabel),
                   Item::field(225, 11, plain(b, bf.sireTattoo), QStringLiteral("@s12"))},
        .titleY = 18,
        .columns = {{QStringLiteral("BROJ\nREGISTRA"), plain(b, bf.registerNumber), t.registerPicture, 0, 14},
                    {QString(), plain(b, bf.registerYear), QStringLiteral("@n04"), 16},
                    {t.dayColumn, plain(b, bf.birth), QStringLiteral("@d5"), 28},
                    {QStringLiteral("POL"), plain(b, bf.sex), QStringLiteral("@s2"), 48},
                    {QStringLiteral("TIP\nJ/B/T"), plain(b, bf.type), QStringLiteral("@s1"), 58},
                    {QStringLiteral("TETOVIR BROJ\nMAJKE"), plain(b, bf.damTattoo), QStringLiteral("@s12"), 70},
                    {QStringLiteral("TETOVIR BROJ\nOCA"), plain(b, bf.sireTattoo), QStringLiteral("@s12"), 98},
                    {t.weightColumn, plain(b, bf.weight), QStringLiteral("@n5.2"), 126, 12},
                    {t.youngColumn, plain(b, t.youngDescription), QStringLiteral("@s9"), 142},
                    {QStringLiteral("NAPOMENA"), plain(b, t.note), QStringLiteral("@s20"), 162},
                    {t.birthColumn, plain(b, t.birthDescription), QStringLiteral("@s16"), 205}},
        .footer = report::pageNumberFooter()};
    report::ReportDefinition def = layout.definition();
    def.addGroup({.name = QStringLiteral("owner"), .fields = {plain(b, bf.owner)}});
    // The owner is repeated in the fields so that two owners in succession with the same sire's
    // tattoo still get a group each.
    def.addGroup({.name = QStringLiteral("sire"), .fields = {plain(b, bf.owner), plain(b, bf.sireTattoo)}, .pageBreakAfter = true});
    // The footer is 40 high and its lowest items start at 30, so anything placed much further down
    // needs more height.
    report::Band &foot = def.addBand(report::Band::groupFooter(QStringLiteral("sire"), 40));
    foot.add(Item::text(0, 2, QStringLiteral("Ukupno:")));
    foot.add(Item::total(18, 2, report::TotalKind::Count, plain(b, bf.birth), QStringLiteral("@n6")));
    foot.add(Item::text(0, 12, QStringLiteral("Overava odgovorno lice:")));
    foot.add(Item::text(80, 12, QStringLiteral("Osnovna selekcijska služba")));
    foot.add(Item::text(80, 17, firm));
    foot.add(Item::text(170, 12, QStringLiteral("Regionalna selekcijska služba")));
    foot.add(Item::field(170, 17, named(*f.offices, p.officeName), QStringLiteral("@s30")));
    foot.add(Item::text(95, 30, QStringLiteral("M.P.")));
    foot.add(Item::text(185, 30, QStringLiteral("M.P.")));
    // The lines fall between the texts at 17 and the M.P. at 30.
    if (t.signatureLines) {
        foot.add(Item::line(80, 27, 150, 27));
        foot.add(Item::line(170, 27, 240, 27));
    }
    auto print = std::make_unique<report::ViewReport>(s, b, def);
    data::View &v = print->view();
    // Outer joins keep a birth whose owner, place or office has no row, so the count still takes
    // it in. Each join hangs on the one before, which fixes the order owner, place, office.
    const int owner = v.join(*f.owners, J::LeftOuter, {{bf.owner, f.related.ownerCode}});
    const int place = v.join(*f.places, J::LeftOuter, {{f.related.ownerPlace, f.related.placeCode}}, owner);
    v.join(*f.offices, J::LeftOuter, {{f.related.placeOffice, f.related.officeCode}}, place);
    if (rows == ProgenyRows::Male) {
        // The male's births; a birth without a sire's identifier is no one's.
        v.orderByKey(t.byMale);
        print->setBaseFilter(male.trimmed().isEmpty() ? data::Condition::sql(QStringLiteral("1 = 0"))
                                                      : data::Condition::compare(0, bf.sire, data::Condition::Op::Equal,
                                                                                 male.trimmed()));
    } else {
        // Groups break where the owner or tattoo changes from row to row, so this key has to bring
        // the births of one owner and sire together.
        v.orderByKey(t.byOwnerSire);
        print->request().pendingFilter = query;
    }
    return print;
}

void Internal::registerProgenyTestWindows(ui::ProcedureRegistry &registry, const MatingPlanProfile &p)
{
    // An empty maleProcedure leaves both procedures unregistered; a profile that names it has to
    // name queryProcedure too.
    if (p.progeny.maleProcedure.isEmpty())
        return;
    // The lambdas keep the profile's address, not a copy, so the profile must outlive the
    // registry's entries.
    const MatingPlanProfile *profile = &p;
    registry.add(p.progeny.maleProcedure, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                 [profile](const ui::ProcedureCall &call) {
                     data::Session &s = *call.session;
                     // maleId runs at each call of the procedure, not at registration.
                     auto print = progenyTestPrint(s, *profile, ProgenyRows::Male, maleId(s, *profile), QString());
                     return runPrint(call, *print);
                 });
    registry.add(p.progeny.queryProcedure, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                 [profile](const ui::ProcedureCall &call) {
                     data::Session &s = *call.session;
                     auto print = progenyTestPrint(s, *profile, ProgenyRows::Query, QString(), call.handed.query);
                     return runPrint(call, *print);
                 });
}

} // namespace flock::matingplans
