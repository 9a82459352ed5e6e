/*
 * Builds two prints over the young-stock table and hands each back ready to run, with its bands,
 * joins, order and base filter set. Tables, keys and fields are looked up in the session's
 * dictionary by the names held in YoungStockTables, and become numbers through the small helpers
 * at the top. What limits a print is taken while it is built: the owner's or the book's code from
 * the record buffers, the period from the application's state. The buffers must therefore hold the
 * right row before a builder is called. The list's query is not handled here; the caller puts it
 * into the request of the finished print.
 */
#include "youngstockprints.h"

#include "common/roles/rolemap.h"
#include "platform/core/clippedtext.h"
#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"
#include "platform/data/view.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportengine.h"
#include "platform/ui/appstate.h"

using namespace Qt::StringLiterals;

namespace cattle {
using namespace ::common;

namespace {

using report::Item;
using C = data::Condition;
using J = data::View::Join;

// Precondition: the label is in the session's dictionary; the assertion names the one that is not.
// The lookup goes through Latin-1, so a label with letters outside that set would not match.
const data::TableDef &tableOf(const data::Session &s, const QString &label)
{
    const data::TableDef *t = s.dictionary().table(label.toLatin1().constData());
    Q_ASSERT_X(t, "youngstockprints", qPrintable(label));
    return *t;
}

// The number returned is the key's position in table.keys, which is what orderByKey takes. Upper
// and lower case count as equal, and the first matching key wins.
int keyOf(const data::TableDef &table, const QString &name)
{
    for (int k = 0; k < table.keyCount; ++k)
        if (QString::fromUtf8(table.keys[k].name).compare(name, Qt::CaseInsensitive) == 0)
            return k;
    Q_ASSERT_X(false, "youngstockprints", qPrintable(name));
    return 0;
}

// Conditions, joins and buffer reads want a field's number, while the roles carry its name. A
// negative index means that the table has no such field, so the assertion checks for it before the
// number is used.
int fieldOf(const data::TableDef &table, const QString &name)
{
    const int i = table.fieldIndex(name.toLatin1().constData());
    Q_ASSERT_X(i >= 0, "youngstockprints", qPrintable(name));
    return i;
}

// For values known while the report is built, such as the period or a setting: the result is fixed
// text. Values that change from calf to calf go in as Item::field, which carries its picture with
// it.
QString shownAs(const QString &picture, const QVariant &value)
{
    return core::Picture::cached(picture).format(value);
}

} // namespace

QString bufferText(data::Session &s, const char *label, const char *field)
{
    return bufferText(s, QString::fromLatin1(label), QString::fromLatin1(field));
}

// Gives what the buffer holds at the moment of the call, so a later change of row does not alter
// text already taken. A null value comes out as an empty string.
QString bufferText(data::Session &s, const QString &label, const QString &field)
{
    const data::TableDef &t = tableOf(s, label);
    return core::clipped(s.access(t).sqlValue(fieldOf(t, field)).toString());
}

// The owner's young stock in tattoo order: transferred, culled and dead-born
// calves too, unless the list's query leaves them out.
std::unique_ptr<report::ViewReport> ownerYoungStockPrint(data::Session &s, const YoungStockTables &t)
{
    const BirthTables::YoungStock &y = t.birth.youngStock;
    // Code and name are read from the same owners' buffer during the build, so the heading and the
    // filter below speak of the same owner.
    const QString owner = bufferText(s, t.owners, t.ownerCode);
    const data::TableDef &young = tableOf(s, y.table);
    report::ColumnReport columns{
        .name = QStringLiteral("IspisPodmlatkaV"),
        .title = QStringLiteral("Podmlad Report"),
        .header = {Item::text(0, 0, shownAs(QStringLiteral("@s25"), bufferText(s, t.owners, t.ownerName))).bold()},
        .titleY = 12,
        .columns = {{t.texts.identifier, y.identifier, QStringLiteral("@s13"), 0},
                    {QStringLiteral("TETOVIR"), y.tattoo, QStringLiteral("@s13"), 28},
                    {QStringLiteral("BROJ REGISTRA"), y.book, QStringLiteral("@s3"), 56},
                    {QString(), y.registerYear, QStringLiteral("@n04b"), 64},
                    {QString(), y.registerNumber, QStringLiteral("@n_5b"), 74},
                    {QStringLiteral("IME_GRLA"), y.name, QStringLiteral("@s20"), 88},
                    {QStringLiteral("Datum"), y.birthDay, QStringLiteral("@d5"), 130},
                    {QStringLiteral("POL"), t.further.sex, QStringLiteral("@s1"), 150},
                    {QStringLiteral("OTAC"), y.sire, QStringLiteral("@s15"), 158}},
        .footer = {Item::pageNumber(0, 2, QStringLiteral("@pStrana <<#p"))}};
    columns.headerHeight = 18;
    // Must come before definition(), which makes the bands from the columns left in the list. Each
    // remaining column keeps its own position, so a dropped one leaves a gap and nothing moves up.
    columns.columns.removeIf([](const report::Column &c) { return c.field.isEmpty(); });   // a role left empty
    // The lines go into the finished definition because they belong to its detail band. Each
    // stands 1 to the left of a column: 27 before 28, 55 before 56, up to 157 before 158. The
    // columns at 64 and 74 get none, so book, year and number read as one group under BROJ
    // REGISTRA. A column moved above needs its line moved too.
    report::ReportDefinition def = columns.definition();
    // Vertical lines between the columns of each line.
    for (report::Band &band : def.bands)
        if (band.kind == report::BandKind::Detail)
            for (double x : {27.0, 55.0, 87.0, 129.0, 149.0, 157.0})
                band.add(Item::line(x, 0, x, columns.detailHeight));
    auto print = std::make_unique<report::ViewReport>(s, young, def);
    print->view().orderByKey(keyOf(young, t.byOwner));
    // Table 0 is the young stock, the view's own table.
    print->setBaseFilter(C::compare(0, fieldOf(young, y.owner), C::Op::Equal, owner));
    return print;
}

// The list has four entries whatever the settings hold, so an empty setting keeps its line and
// those after it stay in place.
QStringList instituteLetterhead()
{
    QStringList lines;
    for (int i = 1; i <= 4; ++i)
        lines << ui::AppState::instance().setting(QStringLiteral("Institut%1").arg(i));
    return lines;
}

// Two lines per calf; the page footer names the breed of the page's last calf.
std::unique_ptr<report::ViewReport> institutePrint(data::Session &s, const QStringList &letterhead,
                                                   const YoungStockTables &t)
{
    const BirthTables::YoungStock &y = t.birth.youngStock;
    ui::AppState &state = ui::AppState::instance();
    const ui::Period period = state.period();
    // A report date of 0 means that none was given, and today's date is used. The header and the
    // foot both print this one value.
    const qint32 reportDay = period.reportDate ? period.reportDate : state.today();
    report::ReportDefinition def(QStringLiteral("IspisProizIns"));
    def.page.orientation = QPageLayout::Landscape;
    // The register's book and year end at 286 mm: margins of 5 mm left and right hold them.
    def.page.margins = QMarginsF(5, 10, 5, 10);
    report::Band &header = def.addBand(report::Band::pageHeader(44));
    const QString d5 = QStringLiteral("@d5");
    header.add(Item::text(0, 0, shownAs(QStringLiteral("@s30"), state.setting(QStringLiteral("NAZIVFIRME")))));
    header.add(Item::text(0, 4, shownAs(QStringLiteral("@s30"), state.setting(QStringLiteral("ADRESA")))));
    header.add(Item::text(0, 8, shownAs(QStringLiteral("@s30"), state.setting(QStringLiteral("MESTO")))));
    header.add(Item::text(0, 12, QStringLiteral("Datum:")));
    header.add(Item::text(14, 12, shownAs(d5, reportDay)));
    header.add(Item::text(100, 0, QStringLiteral("P R E G L E D")).bold());
    header.add(Item::text(100, 4, QStringLiteral("proizvodnje i ocene kvaliteta teladi u")));
    header.add(Item::text(100, 8, QStringLiteral("vremenu od")));
    header.add(Item::text(120, 8, shownAs(d5, period.from)));
    header.add(Item::text(138, 8, QStringLiteral("do")));
    header.add(Item::text(144, 8, shownAs(d5, period.to)));
    header.add(Item::text(100, 12, QStringLiteral("(u cilju progenotestiranja bikova i")));
    header.add(Item::text(100, 16, QStringLiteral("daljeg korišćenja podmlatka)")));
    header.add(Item::text(100, 20, QStringLiteral("Strana")));
    header.add(Item::pageNumber(114, 20, QStringLiteral("@n3")));
    // Lines stand 4 apart, at 0, 4, 8 and 12. A shorter list leaves the rest blank, and entries
    // past the fourth are ignored, which keeps them clear of the column headings from 24 down.
    for (int i = 0; i < letterhead.size() && i < 4; ++i)
        header.add(Item::text(200, 4.0 * i, letterhead.at(i)));
    // Column headings, each word group on a line of its own so that it stays
    // inside its column: the upper lines over the lower, as the detail's two
    // lines stand.
    // "T e l e t a:" heads the calf's four columns (birth, name, sex, sire),
    // each column's own caption a line below it, where the program asks so;
    // else the name's column alone. An empty text keeps its line free.
    const bool overFour = t.instituteCalfOverFourColumns;
    const QString calf = u"T e l e t a:"_s;
    // The x values are repeated by the detail fields below, so moving a column means changing both
    // places.
    const struct { double x; QStringList upper, lower; } titles[] = {
        {0, {u"Redni broj"_s}, {}},
        {14, overFour ? QStringList{calf, u"datum"_s, u"rođenja"_s} : QStringList{u"datum"_s, u"rođenja"_s}, {u"TETOVIR"_s}},
        {42, {overFour ? QString() : calf, u"I M E"_s}, {u"ID"_s}},
        {84, overFour ? QStringList{QString(), u"POL"_s} : QStringList{u"POL"_s}, {}},
        {94, overFour ? QStringList{QString(), u"OTAC"_s} : QStringList{u"OTAC"_s}, {u"TETOVIR MAJKE"_s}},
        {128, {u"Osemenjena:"_s, u"Datum"_s}, {u"R.br."_s}},
        {154, overFour ? QStringList{} : QStringList{u"Br. spiska"_s}, overFour ? QStringList{u"Br. spiska"_s} : QStringList{}},
        {172, {u"Tok telenja"_s, u"(n,isp,i,f,c.r)"_s}, {u"Težina"_s, u"porođajna i"_s, u"sa 120 d."_s}},
        {200, {u"Bremenita"_s, u"dana"_s}, {u"rođeno"_s, u"živo"_s, u"mrtvo"_s}},
        {222, {u"Ocenjivanje teladi:"_s, u"Anomalije"_s, u"A1-31"_s, u"ostalo"_s}, {u"opšta ocena"_s}},
        {248, {u"Korišćenje"_s, u"podmlatka:"_s, u"isporučeno"_s, u"za klanje"_s}, {u"težina kg"_s}},
        {272, {u"Reg."_s, u"broj"_s}, {}}};
    // The longest upper list has four texts, the last at 24 + 3 * 2.6 = 31.8, above the lower
    // block at 35. The longest lower list has three, ending at 35 + 2 * 2.6 = 40.2, inside the
    // header's 44. A longer list has to be checked against these limits.
    constexpr double kUpperY = 24, kLowerY = 35, kTitleStep = 2.6;
    // Inside this loop t is a heading and hides the parameter t, the tables.
    for (const auto &t : titles) {
        // An empty text adds no item but still counts in i. With overFour, POL is the second entry
        // and stands at 26.6; without it, it is the first and stands at 24.
        for (int i = 0; i < t.upper.size(); ++i)
            if (!t.upper.at(i).isEmpty())
                header.add(Item::text(t.x, kUpperY + kTitleStep * i, t.upper.at(i)).points(6));
        for (int i = 0; i < t.lower.size(); ++i)
            header.add(Item::text(t.x, kLowerY + kTitleStep * i, t.lower.at(i)).points(6));
    }
    report::Band &detail = def.addBand(report::Band::detail(9));
    const YoungStockTables::Further &more = t.further;
    // An optional role's field, left out when the program leaves it empty.
    const auto further = [&detail](double x, double y, const QString &role, const QString &picture) {
        // An empty role adds nothing and its place stays blank; the other fields have positions of
        // their own and do not shift.
        if (!role.isEmpty())
            detail.add(Item::field(x, y, role, picture));
    };
    // REDNI is no field of the table but a value of the report, raised by the onRecord handler at
    // the end.
    detail.add(Item::field(0, 0, QStringLiteral("REDNI"), QStringLiteral("@n_5")));
    detail.add(Item::field(14, 0, y.birthDay, d5));
    detail.add(Item::field(14, 4, y.tattoo, QStringLiteral("@s13")));
    further(42, 0, y.name, QStringLiteral("@s20"));
    detail.add(Item::field(42, 4, y.identifier, t.instituteIdentifierPicture));
    further(84, 4, more.sex, QStringLiteral("@s1"));
    detail.add(Item::field(94, 0, y.sire, QStringLiteral("@s15")));
    const data::TableDef &dams = tableOf(s, t.dams);
    // This value comes from the joined dam's row, so its name is built from the table and the
    // field, unlike the plain names of the calf's own fields.
    detail.add(Item::field(94, 4, filterName(dams, t.birth.animals.tattoo),
                           QStringLiteral("@s13")));
    further(128, 0, t.serviceDay, d5);
    further(128, 4, more.parity, QStringLiteral("@n2"));
    further(172, 0, more.course, QStringLiteral("@s1"));
    further(172, 4, more.weight, QStringLiteral("@n2"));
    further(182, 4, more.weight120, QStringLiteral("@n3b"));
    further(200, 0, t.daysCarried, QStringLiteral("@n4"));
    further(200, 4, t.deadBorn, QStringLiteral("@s1"));
    further(222, 0, more.anomalies, QStringLiteral("@s2"));
    further(230, 0, more.other, QStringLiteral("@s5"));
    further(222, 4, more.grade, QStringLiteral("@s10"));
    further(248, 0, more.deliveryDay, QStringLiteral("@d5b"));
    further(248, 4, more.culledWeight, QStringLiteral("@n3b"));
    detail.add(Item::field(272, 0, y.book, QStringLiteral("@s3")));
    detail.add(Item::field(279, 0, y.registerYear, QStringLiteral("@n04")));
    detail.add(Item::field(272, 4, y.registerNumber, QStringLiteral("@n_5b")));
    // The page's foot: a row of five boxes, read left to right: the breed;
    // who certifies the data (the selection organisation's zootechnician and
    // veterinarian, with their stamp); the agricultural station's check with
    // its stamp, date and signature; a stamp of its own; who certifies the
    // data entered later, with a signature.
    report::Band &footer = def.addBand(report::Band::pageFooter(30));
    // Each box starts where the one before it ends: 0 + 56 = 56, 56 + 72 = 128, 128 + 64 = 192,
    // 192 + 28 = 220, and the last ends at 286. A changed width means moving the boxes after it
    // and the texts inside them.
    const struct { double x, w; } boxes[] = {{0, 56}, {56, 72}, {128, 64}, {192, 28}, {220, 66}};
    for (const auto &b : boxes)
        footer.add(Item::box(b.x, 0, b.w, 28));
    footer.add(Item::text(2, 2, QStringLiteral("Rasa:")));
    footer.add(Item::field(2, 8, y.breed, QStringLiteral("@s25")));
    footer.add(Item::text(58, 2, QStringLiteral("Tačnost podataka overava")));
    footer.add(Item::text(58, 7, QStringLiteral("Zootehničar")));
    footer.add(Item::text(96, 7, QStringLiteral("Veterinar")));
    footer.add(Item::text(58, 12, QStringLiteral("Selekcijske organizacije")));
    footer.add(Item::text(84, 20, QStringLiteral("M. P.")));
    footer.add(Item::text(130, 2, QStringLiteral("Kontrolu izvršio zootehničar")));
    footer.add(Item::text(130, 7, QStringLiteral("poljoprivredne stanice")));
    footer.add(Item::text(130, 14, QStringLiteral("M. P.")));
    footer.add(Item::text(150, 14, QStringLiteral("Datum:")));
    footer.add(Item::text(164, 14, shownAs(d5, reportDay)));
    footer.add(Item::text(150, 22, QStringLiteral("(potpis)")));
    footer.add(Item::text(200, 12, QStringLiteral("M. P.")));
    footer.add(Item::text(222, 2, QStringLiteral("Naknadne podatke")));
    footer.add(Item::text(222, 7, QStringLiteral("overava")));
    footer.add(Item::text(222, 12, QStringLiteral("zootehničar")));
    footer.add(Item::text(222, 22, QStringLiteral("(potpis)")));

    const data::TableDef &young = tableOf(s, y.table);
    const data::TableDef &owners = tableOf(s, t.owners);
    const data::TableDef &places = tableOf(s, t.places);
    const data::TableDef &offices = tableOf(s, t.offices);
    auto print = std::make_unique<report::ViewReport>(s, young, def);
    data::View &v = print->view();
    // Each join returns the number that the next one hangs on, so the order owner, place, office
    // is fixed; the dam hangs on the calf itself. The joins are left outer so that a calf without
    // a matching row is still printed and counted.
    const int owner = v.join(owners, J::LeftOuter, {{fieldOf(young, y.owner), fieldOf(owners, t.ownerCode)}});
    const int place = v.join(places, J::LeftOuter, {{fieldOf(owners, t.ownerPlace), fieldOf(places, t.placeCode)}}, owner);
    v.join(offices, J::LeftOuter, {{fieldOf(places, t.placeOffice), fieldOf(offices, t.officeCode)}}, place);
    v.join(dams, J::LeftOuter, {{fieldOf(young, y.dam), fieldOf(dams, t.birth.animals.identifier)}});
    v.orderByKey(keyOf(young, t.byRegister));
    const int born = fieldOf(young, y.birthDay);
    // Both ends of the period count: a calf born on the first or on the last day is in. These are
    // the same two dates that the header prints.
    print->setBaseFilter(C::compare(0, fieldOf(young, y.book), C::Op::Equal, bufferText(s, t.books, t.bookCode))
                         && C::compare(0, born, C::Op::GreaterOrEqual, period.from)
                         && C::compare(0, born, C::Op::LessOrEqual, period.to));
    // With no value set yet, toInt() gives 0, so the first calf gets 1 and the next 2. Nothing
    // here sets the number back, so it runs on from page to page, in the order of the register key
    // chosen above.
    print->onRecord([](report::ReportEngine &e, const report::Row &) {
        e.setValue(QStringLiteral("REDNI"), e.value(QStringLiteral("REDNI")).toInt() + 1);
    });
    return print;
}

} // namespace cattle
