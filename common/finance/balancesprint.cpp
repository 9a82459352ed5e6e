/*
 * Prints the balances work table as a list with totals. A static layout names its fields by table
 * prefix and column, and the constructor supplies what they refer to: the joined tables, the sort
 * order and the heading's values. Layout and joins must therefore be changed together.
 */
#include "balancesprint.h"

#include "platform/data/session.h"
#include "platform/data/tabledef.h"
#include "platform/data/view.h"
#include "platform/report/reportdefinition.h"

using namespace Qt::StringLiterals;
using report::Band;
using report::Item;

namespace common {

namespace {

report::ReportDefinition balancesDefinition()
{
    report::ReportDefinition r(u"IspisFStanja"_s);
    r.title = u"FStanja Report"_s;
    // A group without fields has no value to break on, so it spans the whole list and its footer
    // prints the sums once, at the end.
    r.addGroup({.name = u"all"_s, .fields = {}});
    Band &header = r.addBand(Band::pageHeader(30));
    // NAZIVFIRME, ODDATUMA and DODATUMA are not table columns; the constructor hands them over as
    // start values under exactly these names.
    header.items = {
        Item::field(0, 0, u"NAZIVFIRME"_s, u"@s45"_s).bold(),
        Item::field(0, 5, u"ODDATUMA"_s, u"@d5"_s), Item::text(16, 5, u" - "_s), Item::field(21, 5, u"DODATUMA"_s, u"@d5"_s),
        Item::text(55, 12, u"STANJA FINANSIJSKIH KARTICA"_s).points(12).bold(),
        Item::box(0, 22, 190, 7),
    };
    const struct { const char *title; double x; } titles[] = {
        {"Šifra", 1}, {"Prezime i ime", 12}, {"Mesto", 62}, {"Duguje", 118}, {"Potražuje", 143}, {"Saldo", 172}};
    for (const auto &t : titles)
        header.add(Item::text(t.x, 23.5, QString::fromUtf8(t.title)).bold());
    r.addBand(Band::detail(5)).items = {
        Item::field(1, 0, u"FST:SH_VLASNIKA"_s, u"@s4"_s), Item::field(12, 0, u"FST:IME"_s, u"@s25"_s),
        Item::field(62, 0, u"MES:NAZIV"_s, u"@s25"_s), Item::field(108, 0, u"FST:DUGUJE"_s, u"@n-12.2b"_s),
        Item::field(134, 0, u"FST:POTRAZUJE"_s, u"@n-12.2b"_s), Item::field(162, 0, u"FST:SALDO"_s, u"@n-12.2"_s)};
    // Sums over the group "all" rather than a page, so the totals cover every printed row.
    const auto sum = [](double x, const char *field) {
        return Item::total(x, 2, report::TotalKind::Sum, QString::fromLatin1(field), u"@n-12.2"_s)
            .over(report::TotalScope::Group, u"all"_s);
    };
    r.addBand(Band::groupFooter(u"all"_s, 8)).items = {Item::line(105, 1, 190, 1), sum(108, "FST:DUGUJE"),
                                                        sum(134, "FST:POTRAZUJE"), sum(162, "FST:SALDO")};
    r.addBand(Band::pageFooter(8)).items = {Item::text(165, 2, u"Strana"_s), Item::pageNumber(178, 2)};
    return r;
}

} // namespace

BalancesPrint::BalancesPrint(data::Session &session, const FinanceProfile &profile, const QString &organisationName,
                             qint32 from, qint32 to)
{
    const data::Dictionary &d = session.dictionary();
    // The profile's three labels must be in the session's dictionary; only the offices below are
    // optional.
    const data::TableDef &balances = *d.table(profile.balances.toLatin1().constData());
    const data::TableDef &owners = *d.table(profile.owners.toLatin1().constData());
    const data::TableDef &places = *d.table(profile.places.toLatin1().constData());
    m_print = std::make_unique<report::ViewReport>(session, balances, balancesDefinition());
    // The view belongs to the report, so the joins and the order set here are those it prints
    // with.
    data::View &v = m_print->view();
    using J = data::View::Join;
    const int owner = v.join(owners, J::LeftOuter, {{balances.fieldIndex("SH_VLASNIKA"), owners.fieldIndex("SH_VLASNIKA")}});
    // Joined through the owner, not the balance row, hence the owner's join as the last argument.
    // Left joins keep a balance whose owner or place is missing.
    const int place = v.join(places, J::LeftOuter, {{owners.fieldIndex("SH_MESTA"), places.fieldIndex("SH_MESTA")}}, owner);
    // The offices too, so that a list's query over them narrows the print as it narrowed the list.
    if (const data::TableDef *offices = d.table("Sluzbe"))
        v.join(*offices, J::LeftOuter, {{places.fieldIndex("SH_SLUZBE"), offices->fieldIndex("SH_SLUZBE")}}, place);
    // Name order comes from the table's own key, whatever order the list on screen shows.
    v.orderByKey(balances.keyIndex("Po_Imenu"));
    m_print->setStartValues({{u"NAZIVFIRME"_s, organisationName}, {u"ODDATUMA"_s, from}, {u"DODATUMA"_s, to}});
}

BalancesPrint::~BalancesPrint() = default;

} // namespace common
