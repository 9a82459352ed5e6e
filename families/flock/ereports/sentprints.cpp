/*
 * Builds three landscape prints over the rows one organisation sent in one request period and
 * hands each back to its caller to be run. A builder lays out the bands in a report definition,
 * moves it into a ViewReport, then sets the view's order, the base filter and a handler for each
 * record. The handler puts day numbers and running numbers into the engine under names without the
 * table's prefix, and the detail band reads these by the same names, so the two sides have to
 * change together. Totals are left to the engine, by total items in the footers.
 */
#include "sentprints.h"

#include "families/flock/ereports/printbands.h"

#include "common/roles/rolemap.h"
#include "platform/core/daynumber.h"
#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/tabledef.h"
#include "platform/data/view.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"

using namespace Qt::StringLiterals;

namespace flock::ereports {
using namespace ::common;
using namespace ::common::ereports;

namespace {

using report::Item;
using report::TotalKind;
using report::TotalScope;

// The period's rows of the organisation.
data::Condition periodRows(const data::TableDef &t, const RequestPeriod &period, const QString &organisationId)
{
    // Both tests must hold: the mark alone could also match rows another organisation sent for the
    // same period. Spaces round the given id are dropped before the comparison, while the mark is
    // compared as it stands.
    return data::Condition::compare(0, t.fieldIndex("IDOOO"), data::Condition::Op::Equal, organisationId.trimmed())
           && data::Condition::compare(0, t.fieldIndex("OZNAKAPERIODA"), data::Condition::Op::Equal, period.period.mark);
}

void titles(report::Band &band, double x, double y, std::initializer_list<const char16_t *> lines, double points = 6)
{
    // Each line must end in a zero character, as fromUtf16 is given no length; the u"" literals
    // passed here do.
    for (const char16_t *line : lines) {
        band.add(Item::text(x, y, QString::fromUtf16(line)).points(points));
        y += 3;
    }
}

// A central date as a day number (the engines give a date or its ISO text).
QVariant dayOf(const QVariant &value)
{
    // A value that is already a QDate is taken directly. Otherwise the first ten characters are
    // parsed, so that a time part does not spoil the date: "2024-03-05T08:00:00" is read as
    // 2024-03-05.
    const QDate date = value.typeId() == QMetaType::QDate ? value.toDate()
                                                          : QDate::fromString(value.toString().left(10), Qt::ISODate);
    // A null, empty or unreadable date becomes day 0 and not an empty variant, so the engine gets
    // a number for it on every record and no date of the record before stays behind.
    return date.isValid() ? QVariant(core::dayNumber(date.year(), date.month(), date.day())) : QVariant(0);
}

// The row's dates as day numbers, under the names "D_<column>".
void setDays(report::ReportEngine &e, const report::Row &r, const QString &prefix, std::initializer_list<const char *> columns)
{
    // The column is read with the table's prefix and written without it: DATUM becomes D_DATUM. A
    // date shown in a detail band under such a name has to be listed in that print's call, or it
    // is not filled here.
    for (const char *c : columns)
        e.setValue(u"D_"_s + QString::fromLatin1(c), dayOf(r.value(prefix + QString::fromLatin1(c))));
}

} // namespace

// The group's fields, the leading sort columns and the key in the record handler are all owner,
// then breed. A change to one of the three needs the same change in the other two, or the footers
// and the running numbers no longer fit the same rows.
std::unique_ptr<report::ViewReport> productivityPrint(data::Session &session, const data::TableDef &t,
                                                      const RequestPeriod &period, const SentPrintTexts &texts)
{
    const QString p = filterPrefix(t);
    auto f = [&p](const char *name) { return p + QString::fromLatin1(name); };
    report::ReportDefinition def(u"IspisKontroleProduktiv"_s);
    def.page.orientation = QPageLayout::Landscape;
    def.addGroup({.name = u"owner"_s, .fields = {f("VLASNIK"), f("RASA")}, .restartPageNumbers = true});

    report::Band &head = def.addBand(report::Band::pageHeader(40));
    // The name is cut to the width given by the texts; left() returns a shorter name whole.
    head.add(Item::text(0, 0, texts.organisation.left(texts.productivityNameWidth)).bold());
    head.add(Item::text(90, 6, u"KONTROLA PRODUKTIVNOSTI "_s + texts.species).points(11).bold());
    head.add(Item::text(100, 12, u"period od "_s + printedAs(u"@D6.", period.period.from) + u" do "_s
                                     + printedAs(u"@D6.", period.period.to)));
    head.add(Item::text(0, 18, u"Farma/Vlasnik:"_s));
    head.add(Item::field(24, 18, f("VLASNIK"), u"@s50"_s));
    head.add(Item::text(110, 18, u"Adresa:"_s));
    head.add(Item::field(124, 18, f("MESTO"), u"@s50"_s));
    head.add(Item::text(210, 18, u"Rasa:"_s));
    head.add(Item::field(220, 18, f("RASA"), u"@s25"_s));
    // The frame runs from y 24 to 40, the foot of the 40 mm header. Heading lines have to stay
    // inside it; the lowest of them start at y 32.
    head.add(Item::box(0, 24, 277, 16));
    titles(head, 1, 26, {u"Red.", u"br."});
    head.add(Item::text(12, 25, texts.animal).points(6).bold());
    titles(head, 12, 29, {u"Tetovir"});
    titles(head, 36, 29, {u"Broj iz GME"});
    titles(head, 60, 29, {u"ID grla"});
    titles(head, 86, 29, {u"Datum", u"rođenja"});
    titles(head, 102, 26, {u"Datum", u"posl."});
    head.add(Item::text(102, 32, texts.lastBirth).points(6));
    head.add(Item::text(118, 25, texts.origin).points(6).bold());
    titles(head, 118, 29, {u"Tetovir oca"});
    titles(head, 142, 29, {u"Tetovir majke"});
    titles(head, 166, 26, {u"Broj"});
    head.add(Item::text(166, 29, texts.births).points(6));
    titles(head, 180, 26, {u"Prinos"});
    head.add(Item::text(180, 29, texts.yield).points(6));
    titles(head, 196, 26, {u"Telesna", u"masa"});
    head.add(Item::text(212, 25, u"Prosečan broj "_s + texts.youngPlural).points(6).bold());
    titles(head, 212, 29, {u"na rođenju"});
    titles(head, 228, 29, {u"na zalučenju"});
    // Over the last two columns in smaller type, so that it ends inside the right margin.
    head.add(Item::text(244, 25, u"Prosečna telesna masa "_s + texts.youngPlural).points(5).bold());
    titles(head, 244, 29, {u"na rođenju"});
    titles(head, 260, 29, {u"na zalučenju"});

    report::Band &row = def.addBand(report::Band::detail(5));
    row.add(Item::field(1, 0, u"RB"_s, u"@n-7"_s).points(7));
    struct Column { double x; const char *field; const char16_t *picture; };
    // The x positions repeat those of the headings above, so a column and its title have to be
    // moved together. Names starting with "D_" are values the record handler sets and take no
    // prefix; the others are columns of the table and get it.
    for (const Column &c : {Column{12, "TETOVIR", u"@s19"}, Column{36, "HB", u"@s19"}, Column{60, "ACS", u"@s19"},
                            Column{86, "D_DATUM", u"@d5"}, Column{102, "D_DATUM_PJ", u"@D5"}, Column{118, "TETOVIR_O", u"@s19"},
                            Column{142, "TETOVIR_M", u"@s19"}, Column{166, "BROJJ", u"@n3"}, Column{180, "PRINOS", u"@n10.2"},
                            Column{196, "TMASA", u"@n10.2"}, Column{212, "BROJ_ROD", u"@n10.2"},
                            Column{228, "BROJ_ZAL", u"@n10.2"}, Column{244, "MASA_ROD", u"@n10.2"},
                            Column{260, "MASA_ZAL", u"@n10.2"}})
        row.add(Item::field(c.x, 0, qstrncmp(c.field, "D_", 2) == 0 ? QString::fromLatin1(c.field) : f(c.field),
                            QString::fromUtf16(c.picture))
                    .points(7));

    // The sums and the averages over the ewes printed, of a group or of the report.
    auto totals = [&](report::Band &band, TotalScope scope, bool count) {
        // A group's total needs the name of its group as well as the scope, a report's total the
        // scope alone. With this choice made here, one layout serves both footers.
        auto over = [scope](Item item) { return scope == TotalScope::Group ? item.over(scope, u"owner"_s) : item.over(scope); };
        band.add(Item::text(1, 1, u"Ukupno:"_s).bold().points(7));
        // Asked for in the report's footer only. In an owner's footer it is left out, where the
        // last running number of the group already tells how many rows it has.
        if (count)
            band.add(over(Item::total(30, 1, TotalKind::Count, f("ACS"), u"@n-7"_s)).points(7));
        band.add(over(Item::total(160, 1, TotalKind::Sum, f("BROJJ"), u"@n-7"_s)).points(7));
        band.add(over(Item::total(180, 1, TotalKind::Sum, f("PRINOS"), u"@n7"_s)).points(7));
        band.add(over(Item::total(196, 1, TotalKind::Sum, f("TMASA"), u"@n7"_s)).points(7));
        band.add(Item::text(1, 6, u"Prosek:"_s).bold().points(7));
        band.add(over(Item::total(160, 6, TotalKind::Average, f("BROJJ"), u"@n7.2"_s)).points(7));
        struct Average { double x; const char *field; };
        // Each average carries its own x, so leaving out BROJ_ZAL when weanedAverage is false does
        // not shift the others.
        for (const Average &a : {Average{180, "PRINOS"}, Average{196, "TMASA"}, Average{212, "BROJ_ROD"},
                                 Average{228, "BROJ_ZAL"}, Average{244, "MASA_ROD"}})
            if (texts.weanedAverage || qstrcmp(a.field, "BROJ_ZAL") != 0)
                band.add(over(Item::total(a.x, 6, TotalKind::Average, f(a.field), u"@n10.2"_s)).points(7));
    };
    totals(def.addBand(report::Band::groupFooter(u"owner"_s, 11)), TotalScope::Group, false);
    report::Band &grand = def.addBand(report::Band::reportFooter(11));
    // Without the break the grand total could follow the last owner's rows on the same page, and
    // without the restart it would carry on that owner's page numbers.
    grand.pageBreakBefore = true;
    grand.restartPageNumbers = true;
    totals(grand, TotalScope::Report, true);

    report::Band &foot = def.addBand(report::Band::pageFooter(6));
    foot.add(Item::pageNumber(250, 1, u"@pStrana <<#p"_s).points(7));

    // The definition is moved into the print, so its bands must be complete by now and def is not
    // to be used below.
    auto print = std::make_unique<report::ViewReport>(session, t, std::move(def));
    print->controller().setProgressTitle(u"Report PJAG"_s);
    // Owner and breed lead because a group ends when either changes: sorted by tattoo first, one
    // owner would fall into many small groups, each with its own footer.
    print->view().orderBy({{0, t.fieldIndex("VLASNIK")}, {0, t.fieldIndex("RASA")}, {0, t.fieldIndex("TETOVIR")}});
    // The fixed part of the selection. A query handed over by the user reaches the print
    // separately, through its request, and is not part of this filter.
    print->setBaseFilter(periodRows(t, period, period.organisationId));
    // The running number within the owner and breed.
    auto group = std::make_shared<std::pair<QString, int>>();
    // The handler outlives this function inside the returned print, so it is given copies of the
    // names. The helper f refers to the local p and must not be captured there.
    const QString owner = f("VLASNIK"), breed = f("RASA");
    print->onRecord([group, owner, breed, p](report::ReportEngine &e, const report::Row &r) {
        setDays(e, r, p, {"DATUM", "DATUM_PJ"});
        // The separator keeps different pairs apart: without it owner "AB" with breed "C" and
        // owner "A" with breed "BC" would both give "ABC". It also keeps a key from being empty,
        // so the first record differs from the empty starting key.
        const QString key = r.value(owner).toString() + QChar(1) + r.value(breed).toString();
        if (key != group->first)
            *group = {key, 0};
        // Raised before it is set, so a new key starts at 1: two rows of one owner and breed get 1
        // and 2, and the first row of the owner's next breed gets 1 again.
        e.setValue(u"RB"_s, ++group->second);
    });
    return print;
}

std::unique_ptr<report::ViewReport> registerPrint(data::Session &session, const data::TableDef &t,
                                                  const RequestPeriod &period, const SentPrintTexts &texts)
{
    const QString p = filterPrefix(t);
    // Here f decides on the prefix itself: "D_DATUM" stays as it is, "TETOVIR" gets the prefix.
    // The cell loop below can therefore pass its names through f without a test of its own.
    auto f = [&p](const char *name) { return qstrncmp(name, "D_", 2) == 0 ? QString::fromLatin1(name) : p + QString::fromLatin1(name); };
    report::ReportDefinition def(u"IzvodRegistra"_s);
    def.page.orientation = QPageLayout::Landscape;
    // Margins of 6 mm give the remarks' column room for its titles inside the frame.
    def.page.margins = QMarginsF(6, 10, 6, 10);
    // Read after the margins are set, since it follows from them: a page 297 mm wide leaves 297 -
    // 6 - 6 = 285. The header's frame uses it and so keeps up with a change of the margins.
    const double width = def.page.contentMm().width();

    report::Band &head = def.addBand(report::Band::pageHeader(46));
    head.add(Item::text(0, 0, texts.organisation.left(organisationWidth)).bold());
    head.add(Item::text(0, 5, texts.address.left(organisationWidth)));
    head.add(Item::text(0, 10, texts.place.left(organisationWidth)));
    head.add(Item::text(110, 4, texts.birthsTitle).points(11).bold());
    head.add(Item::text(105, 10, u"од "_s + printedAs(u"@D5", period.period.from) + u" до "_s + printedAs(u"@D5", period.period.to)));
    head.add(Item::pageNumber(240, 4, u"@pЛист број <<#p"_s));
    head.add(Item::box(0, 16, width, 30));
    // The upright headings are anchored at y 44, 2 mm above the foot of the frame (16 + 30 = 46),
    // and read upwards from there.
    head.add(Item::text(2, 44, u"Редни број"_s).points(6).rotated(90));
    head.add(Item::text(12, 17, u"О Д Г А Ј И В А Ч"_s).points(6).bold());
    titles(head, 12, 21, {u"БПГ", u"Место", u",Име и презиме"});
    head.add(Item::text(62, 17, texts.young).points(6).bold());
    titles(head, 62, 21, {u"Тетовир", u"ИД број"});
    titles(head, 88, 21, {u"Пол", u"Оцена"});
    head.add(Item::text(98, 17, texts.birth).points(6).bold());
    titles(head, 98, 21, {u"Датум"});
    titles(head, 114, 21, {u"Тип", u"Оцена"});
    head.add(Item::text(124, 17, u"О Т А Ц"_s).points(6).bold());
    titles(head, 124, 21, {u"Тетовир", u"ХБ/РБ"});
    titles(head, 150, 21, {u"ИД број"});
    head.add(Item::text(176, 17, u"М А Ј К А"_s).points(6).bold());
    titles(head, 176, 21, {u"Тетовир", u"ХБ/РБ"});
    titles(head, 202, 21, {u"ИД број"});
    head.add(Item::text(228, 17, u"ТЕЖИНА (кг)"_s).points(6).bold());
    head.add(Item::text(230, 44, texts.atBirth).points(6).rotated(90));
    head.add(Item::text(238, 44, u"30 дана"_s).points(6).rotated(90));
    titles(head, 244, 21, {u"Датум"});
    head.add(Item::text(258, 44, u"залуч."_s).points(6).rotated(90));
    head.add(Item::text(264, 44, u"Класа"_s).points(6).rotated(90));
    titles(head, 268, 21, {u"Примедба", u"М/У", u"Аном."});

    report::Band &row = def.addBand(report::Band::detail(9));
    struct Cell { double x, y; const char *field; const char16_t *picture; };
    // A row takes two lines, told apart by y: 0 is the upper and 4 the lower, both within the
    // band's 9 mm. As in the header, x ties a cell to its title.
    for (const Cell &c : {Cell{1, 0, "D_BROJ", u"@n6b"}, Cell{1, 4, "GODREG", u"@n04"}, Cell{12, 0, "ID_VLASNIKA", u"@s19"},
                          Cell{12, 4, "ADRESA", u"@s49"}, Cell{62, 0, "TETOVIR", u"@s12"}, Cell{62, 4, "ACS", u"@s20"},
                          Cell{88, 0, "POL", u"@s1"}, Cell{88, 4, "OCENA", u"@n1"}, Cell{98, 0, "D_DATUM", u"@d5"},
                          Cell{114, 0, "TIP", u"@s1"}, Cell{114, 4, "OCENAJAG", u"@n1b"}, Cell{124, 0, "TETOVIR_O", u"@s12"},
                          Cell{124, 4, "O_HB", u"@s19"}, Cell{150, 0, "O_ID", u"@s20"}, Cell{176, 0, "TETOVIR_M", u"@s12"},
                          Cell{176, 4, "M_HB", u"@s19"}, Cell{202, 0, "M_ID", u"@s20"}, Cell{228, 0, "TEZINA", u"@n5.2b"},
                          Cell{236, 0, "TEZINA30", u"@n5.2b"}, Cell{244, 0, "D_DATUMZ", u"@d5b"}, Cell{256, 0, "TEZINAZ", u"@n5.2b"},
                          Cell{264, 0, "KLASA", u"@s3"}, Cell{268, 0, "NAPOM", u"@s20"}})
        row.add(Item::field(c.x, c.y, f(c.field), QString::fromUtf16(c.picture)).points(7));

    report::Band &close = def.addBand(report::Band::reportFooter(8));
    close.add(Item::total(1, 2, TotalKind::Count, f("ACS"), u"@n-14"_s).over(TotalScope::Report).points(7).bold());
    report::Band &foot = def.addBand(report::Band::pageFooter(6));
    foot.add(Item::pageNumber(250, 1, u"@pСтрана <<#p"_s).points(7));

    auto print = std::make_unique<report::ViewReport>(session, t, std::move(def));
    // No group is defined here, so this order alone keeps the rows of a breed, and within it those
    // of a register year, together.
    print->view().orderBy({{0, t.fieldIndex("IDRASE")}, {0, t.fieldIndex("GODREG")}, {0, t.fieldIndex("BROJ_REGISTRA")}});
    print->setBaseFilter(periodRows(t, period, period.organisationId));
    const QString number = p + u"BROJ_REGISTRA"_s;
    // A register number that does not read as a whole number is set as 0, which is what toInt
    // returns when it fails.
    print->onRecord([p, number](report::ReportEngine &e, const report::Row &r) {
        setDays(e, r, p, {"DATUM", "DATUMZ"});
        // The register number is kept as text; the remarks stay blank for notes by hand.
        e.setValue(u"D_BROJ"_s, r.value(number).toString().trimmed().toInt());
        e.setValue(u"NAPOM"_s, QString());
    });
    return print;
}

// The order dialog offers these texts and culledPrint compares the chosen one with its own
// literals. A text changed only here would no longer match there, and the print would fall back to
// the order by owner.
QStringList culledPrintOrders()
{
    return {u"PO VLASNIKU"_s, u"PO TETOVIRU"_s, u"PO ID BROJU"_s, u"PO DATUMU RODJENJA"_s, u"PO DATUMU IZLUCENJA"_s};
}

std::unique_ptr<report::ViewReport> culledPrint(data::Session &session, const data::TableDef &t, const RequestPeriod &period,
                                                const QString &order, const SentPrintTexts &texts)
{
    const QString p = filterPrefix(t);
    auto f = [&p](const char *name) { return p + QString::fromLatin1(name); };
    report::ReportDefinition def(u"IspisIzlucenih"_s);
    def.page.orientation = QPageLayout::Landscape;

    report::Band &head = def.addBand(report::Band::pageHeader(34));
    head.add(Item::text(0, 0, u"Основна одгајивачка организација:"_s));
    head.add(Item::text(60, 0, texts.organisation.left(organisationWidth)).bold());
    head.add(Item::text(100, 6, u"СПИСАК ИЗЛУЧЕНИХ ГРЛА"_s).points(11).bold());
    head.add(Item::text(110, 12, period.period.mark));
    head.add(Item::box(0, 18, 277, 16));
    titles(head, 1, 20, {u"Ред.", u"Бр."});
    titles(head, 14, 20, {u"ИД број грла", u"ХБ број грла/", u"РБ број грла"});
    titles(head, 54, 20, {u"Датум рођења", u"Датум излучења"});
    titles(head, 80, 20, {u"Датум после"});
    head.add(Item::text(80, 23, texts.afterBirths).points(6));
    head.add(Item::text(80, 26, texts.birthOrder).points(6));
    titles(head, 106, 20, {u"Разлог излучења", u"Разлог шкартирања"});
    titles(head, 160, 20, {u"УБЈ"});
    titles(head, 160, 24, {u"УБЖЈ"});
    titles(head, 172, 24, {u"БМЈ"});
    titles(head, 184, 24, {u"БЈА"});
    titles(head, 198, 20, {u"Име, презиме и место власника"});

    report::Band &row = def.addBand(report::Band::detail(9));
    // POL and RB are the handler's values, not columns, hence no prefix. The table has a POL
    // column too; its prefixed name is read in the handler to decide on the mark shown here.
    row.add(Item::field(1, 0, u"POL"_s, u"@s1"_s).points(7));
    row.add(Item::field(1, 4, u"RB"_s, u"@n-14"_s).points(7));
    struct Cell { double x, y; const char *field; const char16_t *picture; };
    for (const Cell &c : {Cell{14, 0, "ID", u"@s20"}, Cell{14, 4, "HBRB", u"@s19"}, Cell{54, 0, "D_DATUMR", u"@d6."},
                          Cell{54, 4, "D_DATUMI", u"@D6."}, Cell{80, 0, "D_DATUM_PJ", u"@D6.b"}, Cell{80, 4, "RB_JAG", u"@n2b"},
                          Cell{106, 0, "RAZLOG_I", u"@s29"}, Cell{106, 4, "RAZLOG_S", u"@s29"}, Cell{160, 0, "UBJ", u"@n5"},
                          Cell{160, 4, "UBZ", u"@n5"}, Cell{172, 4, "BMJ", u"@n5"}, Cell{184, 4, "BJA", u"@n5"},
                          Cell{198, 0, "VLASNIK", u"@s25"}, Cell{198, 4, "MESTO", u"@s25"},
                          Cell{266, 0, "SH_SLUZBE", u"@n02b"}})
        row.add(Item::field(c.x, c.y, qstrncmp(c.field, "D_", 2) == 0 ? QString::fromLatin1(c.field) : f(c.field),
                            QString::fromUtf16(c.picture))
                    .points(7));

    addDatedPageFooter(def);

    auto print = std::make_unique<report::ViewReport>(session, t, std::move(def));
    print->controller().setProgressTitle(u"Report IZLUCENO"_s);
    // Trimmed and put in capitals, so " po tetoviru " also selects the order by tattoo. The order
    // by owner is not tested for: it is the last branch and takes an empty or unknown text as
    // well.
    const QString chosen = order.trimmed().toUpper();
    const int tattoo = t.fieldIndex("TETOVIR");
    if (chosen == u"PO TETOVIRU"_s)
        print->view().orderBy({{0, tattoo}});
    else if (chosen == u"PO ID BROJU"_s)
        print->view().orderBy({{0, t.fieldIndex("ID")}});
    else if (chosen == u"PO DATUMU RODJENJA"_s)
        print->view().orderBy({{0, t.fieldIndex("DATUMR")}, {0, tattoo}});
    else if (chosen == u"PO DATUMU IZLUCENJA"_s)
        print->view().orderBy({{0, t.fieldIndex("DATUMI")}, {0, tattoo}});
    else
        print->view().orderBy({{0, t.fieldIndex("VLASNIK")}, {0, tattoo}});
    print->setBaseFilter(periodRows(t, period, period.organisationId));
    // One count for the whole list, shared with the handler so that it lasts from record to
    // record; it is not reset when the owner changes.
    auto count = std::make_shared<int>(0);
    const QString sex = f("POL");
    print->onRecord([count, sex, p](report::ReportEngine &e, const report::Row &r) {
        setDays(e, r, p, {"DATUMR", "DATUMI", "DATUM_PJ"});
        // Set on every record, to an empty text when the sex is not "M", so that a mark does not
        // carry over to the next animal.
        e.setValue(u"POL"_s, r.value(sex).toString().trimmed() == u"M"_s ? u"*"_s : QString());
        e.setValue(u"RB"_s, ++*count);
    });
    return print;
}

} // namespace flock::ereports
