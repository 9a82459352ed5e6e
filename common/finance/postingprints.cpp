/*
 * Builds two printable reports over the postings table: one owner's ledger card for a period, and
 * the lines of one order. Each constructor finds its tables by the names in the profile, gives the
 * layout to a ViewReport, then adds joins, key order and a base filter to it. Values that are not
 * read from the view's rows, such as the firm's name, go in last as start values. The layouts
 * refer to those values by name, so a name changed in one place must be changed in the other.
 */
#include "postingprints.h"

#include "financeengine.h"

#include "platform/data/exec.h"

#include "platform/data/session.h"
#include "platform/data/tabledef.h"
#include "platform/data/view.h"
#include "platform/report/reportdefinition.h"

using namespace Qt::StringLiterals;
using report::Band;
using report::Item;

namespace common {

namespace {

// Lays out the card: firm, period and owner in the page header, one detail line a posting, then
// the balance and the two sums in the group footer.
report::ReportDefinition cardDefinition()
{
    report::ReportDefinition r(u"IspisFKarice"_s);
    r.title = u"FPromene Report"_s;
    // Groups on the owner's code. The base filter admits a single owner, so the whole card forms
    // one group and its footer closes the report.
    r.addGroup({.name = u"card"_s, .fields = {u"FPR:SH_VLASNIKA"_s}});
    Band &header = r.addBand(Band::pageHeader(36));
    header.items = {
        Item::field(0, 0, u"NAZIVFIRME"_s, u"@s30"_s).bold(), Item::field(0, 4, u"ADRESA"_s, u"@s30"_s),
        Item::field(0, 8, u"TELEFONI"_s, u"@s35"_s),
        Item::text(80, 0, u"KARTICA"_s).points(12).bold(),
        Item::field(72, 7, u"ODDATUMA"_s, u"@d5"_s), Item::text(88, 7, u" - "_s), Item::field(93, 7, u"DODATUMA"_s, u"@d5"_s),
        Item::field(130, 0, u"VLA:IME"_s, u"@s25"_s).bold(), Item::field(130, 4, u"VLA:ADRESA"_s, u"@s25"_s),
        Item::field(130, 8, u"MES:NAZIV"_s, u"@s25"_s),
        Item::box(0, 27, 190, 7),
        Item::text(1, 28.5, u"NALOG"_s).bold(), Item::text(25, 28.5, u"DATUM"_s).bold(),
        Item::text(45, 28.5, u"OPIS"_s).bold(), Item::text(130, 28.5, u"DUGUJE"_s).bold(),
        Item::text(160, 28.5, u"POTRAŽUJE"_s).bold(),
    };
    // The header shows the owner's name, address and place, which come from the joined rows, so it
    // has to wait until the first band has a record behind it.
    header.holdUntilFirstBand = true;
    r.addBand(Band::detail(5)).items = {
        Item::field(1, 0, u"FPR:NALOG"_s, u"@s10"_s), Item::field(25, 0, u"FPR:DATUM"_s, u"@d5"_s),
        Item::field(45, 0, u"FPR:OPIS"_s, u"@s30"_s), Item::field(120, 0, u"FPR:DUGUJE"_s, u"@n-12.2b"_s),
        Item::field(155, 0, u"FPR:POTRAZUJE"_s, u"@n-12.2b"_s)};
    // SALDO is a start value worked out before printing, while the two totals add up the detail
    // lines: debits of 100 and 50 give 150. The totals stand at 120 and 155, the same positions as
    // the amounts above them.
    r.addBand(Band::groupFooter(u"card"_s, 9)).items = {
        Item::line(100, 1, 190, 1),
        Item::text(60, 2, u"SALDO:"_s).bold(), Item::field(75, 2, u"SALDO"_s, u"@n-12.2"_s).bold(),
        Item::total(120, 2, report::TotalKind::Sum, u"FPR:DUGUJE"_s, u"@n-12.2b"_s).over(report::TotalScope::Group, u"card"_s),
        Item::total(155, 2, report::TotalKind::Sum, u"FPR:POTRAZUJE"_s, u"@n-12.2b"_s).over(report::TotalScope::Group, u"card"_s)};
    r.addBand(Band::pageFooter(8)).items = {Item::text(165, 2, u"Strana"_s), Item::pageNumber(178, 2)};
    return r;
}

report::ReportDefinition orderLinesDefinition()
{
    report::ReportDefinition r(u"IspisFPromena"_s);
    r.title = u"FPromene Report"_s;
    // With no fields there is no value for the group to break on, so all the lines fall into one
    // group and its footer carries the sums of the whole order.
    r.addGroup({.name = u"all"_s, .fields = {}});
    Band &header = r.addBand(Band::pageHeader(34));
    header.items = {
        Item::field(0, 0, u"NAZIVFIRME"_s, u"@s45"_s).bold(), Item::field(0, 4, u"ADRESA"_s, u"@s45"_s),
        Item::field(0, 8, u"MESTO"_s, u"@s45"_s),
        Item::text(60, 14, u"STAVKE FINANSIJSKOG NALOGA"_s).points(12).bold(),
        Item::field(60, 20, u"FPR:NALOG"_s, u"@s10"_s).bold(), Item::field(85, 20, u"NALOGOPIS"_s, u"@s30"_s),
        Item::box(0, 26, 190, 7),
    };
    // Captions and their horizontal positions. They go through fromUtf8 because "Šifra" is not
    // plain ASCII. At 27.5 they sit inside the box, which runs from 26 to 33 in a header 34 high.
    const struct { const char *title; double x; } titles[] = {
        {"DATUM", 1}, {"Opis", 18}, {"Šifra", 72}, {"Prezime i ime", 84}, {"Duguje", 145}, {"Potrazuje", 170}};
    for (const auto &t : titles)
        header.add(Item::text(t.x, 27.5, QString::fromUtf8(t.title)).bold());
    r.addBand(Band::detail(5)).items = {
        Item::field(1, 0, u"FPR:DATUM"_s, u"@d5"_s), Item::field(18, 0, u"FPR:OPIS"_s, u"@s30"_s),
        Item::field(72, 0, u"FPR:SH_VLASNIKA"_s, u"@s4"_s), Item::field(84, 0, u"VLA:IME"_s, u"@s25"_s),
        Item::field(132, 0, u"FPR:DUGUJE"_s, u"@n-12.2b"_s), Item::field(160, 0, u"FPR:POTRAZUJE"_s, u"@n-12.2b"_s)};
    // The totals start at 132 and 160, where the detail band puts its amounts; move one and the
    // other must follow.
    r.addBand(Band::groupFooter(u"all"_s, 8)).items = {
        Item::line(130, 1, 190, 1),
        Item::total(132, 2, report::TotalKind::Sum, u"FPR:DUGUJE"_s, u"@n-12.2b"_s).over(report::TotalScope::Group, u"all"_s),
        Item::total(160, 2, report::TotalKind::Sum, u"FPR:POTRAZUJE"_s, u"@n-12.2b"_s).over(report::TotalScope::Group, u"all"_s)};
    r.addBand(Band::pageFooter(8)).items = {Item::text(165, 2, u"Strana"_s), Item::pageNumber(178, 2)};
    return r;
}

} // namespace

// Prepares the card of `owner` for the days `from` to `to`, given as day numbers.
LedgerCardPrint::LedgerCardPrint(data::Session &session, const FinanceProfile &profile,
                                 const FinanceOrganisation &organisation, const QString &owner, qint32 from, qint32 to)
{
    const data::Dictionary &d = session.dictionary();
    // The lookups are dereferenced at once, so the profile has to name tables that the session's
    // dictionary holds.
    const data::TableDef &postings = *d.table(profile.postings.toLatin1().constData());
    const data::TableDef &owners = *d.table(profile.owners.toLatin1().constData());
    const data::TableDef &places = *d.table(profile.places.toLatin1().constData());
    m_print = std::make_unique<report::ViewReport>(session, postings, cardDefinition());
    data::View &v = m_print->view();
    // An outer join, so a posting whose owner has no row still prints, with the owner's fields
    // empty. The returned index `o` is kept for the next join: the place code is in the owner's
    // row, not in the posting, so places must hang on owners.
    const int o = v.join(owners, data::View::Join::LeftOuter, {{postings.fieldIndex("SH_VLASNIKA"), owners.fieldIndex("SH_VLASNIKA")}});
    v.join(places, data::View::Join::LeftOuter, {{owners.fieldIndex("SH_MESTA"), places.fieldIndex("SH_MESTA")}}, o);
    v.orderByKey(postings.keyIndex("Po_Vlasniku"));
    // Index 0 in both conditions is the postings table, the view's primary one.
    m_print->setBaseFilter(
        data::Condition::compare(0, postings.fieldIndex("SH_VLASNIKA"), data::Condition::Op::Equal, owner)
        && data::Condition::between(0, postings.fieldIndex("DATUM"), from, to));
    // The engine gets the same owner and period as the filter above; keep the two in step, or the
    // balance and the printed lines will describe different postings.
    core::Decimal balance;
    (void)FinanceEngine(session, profile).ownerBalance(owner, from, to, &balance);
    // The period goes in as raw day numbers, which the header's date pictures format. The balance
    // is rounded to the two decimals its picture shows, so 1234.567 goes in as 1234.57.
    m_print->setStartValues({{u"NAZIVFIRME"_s, organisation.name},
                             {u"ADRESA"_s, organisation.address},
                             {u"TELEFONI"_s, organisation.phones},
                             {u"ODDATUMA"_s, from},
                             {u"DODATUMA"_s, to},
                             {u"SALDO"_s, balance.rounded(2).toString()}});
}

LedgerCardPrint::~LedgerCardPrint() = default;

// Prepares the lines of `order`. Places are not joined here, since the header's MESTO is the
// organisation's own place.
OrderLinesPrint::OrderLinesPrint(data::Session &session, const FinanceProfile &profile,
                                 const FinanceOrganisation &organisation, const QString &order)
{
    const data::Dictionary &d = session.dictionary();
    const data::TableDef &postings = *d.table(profile.postings.toLatin1().constData());
    const data::TableDef &owners = *d.table(profile.owners.toLatin1().constData());
    m_print = std::make_unique<report::ViewReport>(session, postings, orderLinesDefinition());
    data::View &v = m_print->view();
    v.join(owners, data::View::Join::LeftOuter, {{postings.fieldIndex("SH_VLASNIKA"), owners.fieldIndex("SH_VLASNIKA")}});
    v.orderByKey(postings.keyIndex("Po_Nalogu"));
    m_print->setBaseFilter(data::Condition::compare(0, postings.fieldIndex("NALOG"), data::Condition::Op::Equal, order));
    data::Result found;
    // The description belongs to the order, not to its lines, so it is read once by a separate
    // query. The table name is spliced into the text because a name cannot be a bound parameter;
    // the order number is bound as :n.
    const QVariant text = data::scalar(session, u"SELECT OPIS FROM {%1} WHERE NALOG = :n"_s.arg(profile.orders),
                                       {{u"n"_s, order}}, &found);
    m_print->setStartValues({{u"NAZIVFIRME"_s, organisation.name},
                             {u"ADRESA"_s, organisation.address},
                             {u"MESTO"_s, organisation.place},
                             {u"NALOGOPIS"_s, text.toString()}});
}

OrderLinesPrint::~OrderLinesPrint() = default;

} // namespace common
