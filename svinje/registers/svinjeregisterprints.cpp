/*
 * Turns a choice of register, book or owner, and period into a printable report. Each register is
 * plain data (columns, date and number fields, sort keys), which frameColumns sets into a common
 * heading and registerFrame into ruled bands. registerPrint then gives the view its order, its
 * filter and the start values, and hangs on it a callback that works out the values of each
 * record's line. The registered procedures read the book or owner buffers when they are called, so
 * the right record must already stand there. The frame depends on heights that agree: rules from
 * 22 to 38 mm, group headings at 24 and column titles from 28.
 */
#include "svinjeregisterprints.h"

#include "registerperiod.h"

#include "svinje_dict/tables/Knjige.h"
#include "svinje_dict/tables/SPRAS.h"
#include "svinje_dict/tables/Sluzbe.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "svinje/frame/printparts.h"
#include "svinje/frame/printprocedure.h"
#include "svinje/reproduction/litterprint.h"
#include "svinje/reproduction/periodlists.h"

#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/report/columnreport.h"
#include "platform/report/pagecheck.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/orderdialog.h"
#include "platform/ui/reportui/reportrunner.h"

#include <array>

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

using F = SPRAS::Field;
using Op = data::Condition::Op;
using report::Item;

// What one register prints beside the frame.
struct RegisterPrintLayout
{
    QString name = QString();       // the report's, its PDF's too
    QString title = QString();
    double titleX = -1;             // the title's x; -1: in the middle of the page
    bool landscape = true;
    QList<Item> groups = {};           // the group headings above the column titles
    QList<report::Column> columns = {};
    int dateField = F::DATUM;       // the period is of this date
    int numberField = F::REDBR;     // the older print's numbered litters
    int registerKey = SPRAS::Key::PO_REG, dateKey = SPRAS::Key::PO_DATUMU;
};

// The sow's columns at the four x (tattoo, breed, identifier, herd-book text).
QList<report::Column> registerSowColumns(const std::array<double, 4> &x)
{
    return {{u"тетовир"_s, u"SPR:TETOVIRM"_s, u"@s9"_s, x[0]},
            {u"раса"_s, u"SOW_RASA"_s, u"@s15"_s, x[1]},
            {u"ИД број"_s, u"SOW_ID"_s, u"@s18"_s, x[2]},
            {u"ХБ/РБ"_s, u"HBRBM"_s, u"@s10"_s, x[3]}};
}

// The boar's columns at the four x (his breeder and tattoo under one title,
// breed, herd-book text).
QList<report::Column> boarColumns(const std::array<double, 4> &x)
{
    return {{u"тетовир"_s, u"SPR:SH_VLAO"_s, u"@s4"_s, x[0]},
            {QString(), u"SPR:TETOVIRO"_s, u"@s9"_s, x[1]},
            {u"раса"_s, u"SPR:ORASA"_s, u"@s15"_s, x[2]},
            {u"ХБ/РБ"_s, u"HBRBO"_s, u"@s10"_s, x[3]}};
}

// The date, number and key fields keep their defaults, which are the farrowing's own. A group
// heading has the x of the first column it names (12, 98, 178, 209), so a column moved there needs
// its heading moved with it.
RegisterPrintLayout farrowingPrint()
{
    RegisterPrintLayout l{.name = u"IspisRegistra"_s, .title = u"РЕГИСТАР ПРАШЕЊА"_s, .titleX = 114};
    l.groups = {Item::text(12, 24, u"крмача"_s).points(7), Item::text(98, 24, u"нераст"_s).points(7),
                Item::text(178, 24, u"рођено"_s).points(7), Item::text(209, 24, u"аномалије"_s).points(7)};
    l.columns = {{u"Ред.\nброј"_s, u"SPR:REDBR"_s, u"@n6"_s, 0, 11}};
    l.columns << registerSowColumns({12, 24, 45, 70}) << report::Column{u"датум\nприпуста"_s, u"SPR:DATUMP"_s, u"@D5B"_s, 85}
              << boarColumns({98, 105, 119, 140});
    // The title of the females' column starts with an empty line so that its letter stands level
    // with the males' letter, on the second line under the shared word. UKM and UKZ are not fields
    // of the record: registerPrint's callback sets them for each litter.
    l.columns << QList<report::Column>{{u"датум\nпрашења"_s, u"SPR:DATUM"_s, u"@D5"_s, 156},
                                       {u"легло\nпо\nреду"_s, u"SPR:LEGLO"_s, u"@n2"_s, 171, 6},
                                       {u"живо\nм"_s, u"UKM"_s, u"@n2"_s, 178, 8},
                                       {u"\nж"_s, u"UKZ"_s, u"@n2"_s, 187, 8},
                                       {u"кг"_s, u"SPR:KG"_s, u"@n5b"_s, 196, 7},
                                       {u"мртво"_s, u"SPR:MRTVIH"_s, u"@n2"_s, 204, 4}};
    // Seven columns 5 mm apart, each 4 mm wide: i = 3 gives the title "4", the field SPR:A4 and x
    // = 224, and the last stands at 239, clear of the breeder's column at 248. A width below 5
    // also gets them the smallest title type in registerFrame.
    for (int i = 0; i < 7; ++i)
        l.columns.append({QString::number(i + 1), u"SPR:A%1"_s.arg(i + 1), i == 0 ? u"@n2b"_s : u"@n2B"_s, 209.0 + i * 5, 4});
    l.columns.append({u"одгајивач"_s, u"VLA_SIFRA"_s, u"@s4"_s, 248});
    return l;
}

RegisterPrintLayout pigletPrint()
{
    // The period and the newer print's order stay on the farrowing date, which is the piglets'
    // date of birth; only the number and the register key are the piglets' own.
    RegisterPrintLayout l{.name = u"IspisRegistraPras"_s, .title = u"РЕГИСТАР ПРАСАДИ"_s, .numberField = F::REGPRAS, .registerKey = SPRAS::Key::PO_REGPRA};
    l.groups = {Item::text(14, 24, u"тетовири прасади"_s).points(7), Item::text(100, 24, u"мајка"_s).points(7),
                Item::text(186, 24, u"отац"_s).points(7)};
    l.columns = {{u"Ред.\nброј"_s, u"SPR:REGPRAS"_s, u"@n6"_s, 0, 12},
                 {u"од"_s, u"ODTET"_s, u"@s6"_s, 14},
                 {u"до"_s, u"DOTET"_s, u"@s6"_s, 28},
                 {u"датум\nрођења"_s, u"SPR:DATUM"_s, u"@D5"_s, 42},
                 {u"раса"_s, u"PRASAD_RASA"_s, u"@s30"_s, 58}};
    l.columns << registerSowColumns({100, 116, 140, 170}) << boarColumns({186, 194, 210, 232})
              << report::Column{u"одгајивач"_s, u"VLA_SIFRA"_s, u"@s4"_s, 250};
    return l;
}

RegisterPrintLayout weaningPrint()
{
    // The date field and the date key change together, as do the number field and the register
    // key. Were only one of a pair changed, the print would select by one event and sort by
    // another. The page is upright, so the columns have to end within 194 mm.
    RegisterPrintLayout l{.name = u"IspisRegistraZal"_s, .title = u"РЕГИСТАР ЗАЛУЧЕЊА"_s, .landscape = false, .dateField = F::DATUMZ,
                          .numberField = F::REGZAL, .registerKey = SPRAS::Key::PO_REGZAL, .dateKey = SPRAS::Key::PO_DATUMZ};
    l.groups = {Item::text(41, 24, u"крмача"_s).points(7), Item::text(121, 24, u"залучено"_s).points(7)};
    l.columns = {{u"Ред.\nброј"_s, u"SPR:REGZAL"_s, u"@n6"_s, 0, 12},
                 {u"датум\nзалучења"_s, u"SPR:DATUMZ"_s, u"@D5"_s, 19}};
    l.columns << registerSowColumns({41, 55, 75, 101});
    l.columns << QList<report::Column>{{u"ком"_s, u"SPR:KOMZ"_s, u"@n2"_s, 121, 10},
                                       {u"кг"_s, u"SPR:KGZ"_s, u"@n5"_s, 148, 10},
                                       {u"одгајивач"_s, u"VLA_SIFRA"_s, u"@s4"_s, 168}};
    return l;
}

double pageWidth(const RegisterPrintLayout &l)
{
    // Millimetres across the columns: the length of the rules in registerFrame and the base for
    // centring in frameColumns, so both follow a change here.
    return l.landscape ? 275 : 194;
}

// In the order of PrintedRegister.
RegisterPrintLayout layoutOf(PrintedRegister kind)
{
    // The enumerator's number is the index and is not checked, so a new PrintedRegister needs its
    // function here at the same position.
    RegisterPrintLayout (*const layouts[])() = {&farrowingPrint, &pigletPrint, &weaningPrint};
    return layouts[int(kind)]();
}

// The orders the owner's register offers.
QList<report::ReportOrder> ownerOrders()
{
    // The second field settles ties, so one sow's litters come by date when the sow's tattoo
    // leads. The names are also the keys by which registerPrint finds the chosen order again.
    return {{u"PO DATUMU"_s, -1, {{0, F::DATUM}, {0, F::TETOVIRM}}},
            {u"PO TETOVIRU M"_s, -1, {{0, F::TETOVIRM}, {0, F::DATUM}}},
            {u"PO TETOVIRU O"_s, -1, {{0, F::TETOVIRO}, {0, F::DATUM}}},
            {u"PO BROJU REGISTRA"_s, -1, {{0, F::REDBR}, {0, F::TETOVIRM}}}};
}

// The frame every register is printed in.
report::ColumnReport frameColumns(const RegisterPrintLayout &l)
{
    // Items are centred by fixed offsets from the middle, not by measuring their text: on the wide
    // page 275 / 2 = 137.5 puts a title without its own x at 115.5 and the period from 113.5. A
    // much longer title needs its own titleX, as the farrowings' has 114.
    const double middle = pageWidth(l) / 2;
    const double left = l.landscape ? 0 : 2;   // the portrait page's letterhead stands 2 mm in
    // The field names here must match the keys in registerPrint's setStartValues, which supplies
    // their values.
    QList<Item> header{Item::field(left, 0, u"NAZIVFIRME"_s, u"@s45"_s).points(10),
                       Item::field(left, 4.5, u"ADRESA"_s, u"@s45"_s).points(10),
                       Item::field(left, 9, u"MESTO"_s, u"@s45"_s).points(10),
                       Item::field(l.landscape ? 103 : 68, 0, u"KNJ_NAZIV"_s, u"@s29"_s).points(12).bold(),
                       Item::field(l.landscape ? 259 : 176, 0, u"KNJ_KNJIGA"_s, u"@s5"_s).points(12).bold(),
                       Item::text(l.titleX >= 0 ? l.titleX : middle - 22, 10, l.title).points(10).bold(),
                       Item::text(middle - 24, 15, u"од"_s), Item::field(middle - 18, 15, u"ODDATUMA"_s, u"@d6."_s),
                       Item::text(middle + 2, 15, u"до"_s), Item::field(middle + 8, 15, u"DODATUMA"_s, u"@d6."_s),
                       Item::field(l.landscape ? 212 : 129, 15, u"SLU_NAZIV1"_s, u"@s30"_s)};
    header << l.groups;
    return report::ColumnReport{
        .name = l.name,
        .orientation = l.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
        .headerHeight = 39,
        .header = header,
        .titleY = 28,
        .columns = l.columns,
        .footer = report::pageNumberFooter(QString(), l.landscape ? 255 : 174, u"@pStrana <<#p"_s),
        .orders = ownerOrders()};
}

data::Condition selectionOf(const RegisterPrintLayout &l, const RegisterPrintSelection &s)
{
    // The owner's print is settled here alone: book, kind, numbering and the newer flag play no
    // part, and the period is of the farrowing date.
    if (!s.owner.isEmpty())
        return data::Condition::between(0, F::DATUM, s.from, s.to)
               && data::Condition::compare(0, F::SH_VLAM, Op::Equal, s.owner);
    data::Condition c = data::Condition::between(0, l.dateField, s.from, s.to)
                        && data::Condition::compare(0, F::KNJIGA, Op::Equal, s.book);
    // The older print takes only litters that have a number in this register. The farrowings must
    // also not be marked as outside the register; for piglets and weanings the number alone
    // decides.
    if (!s.newer) {
        c = c && data::Condition::compare(0, l.numberField, Op::NotEqual, 0);
        if (s.kind == PrintedRegister::Farrowings)
            c = c && data::Condition::compare(0, F::VANREGISTRA, Op::Equal, 0);
        return c;
    }
    // The newer print lets litters without a number in, so the outside mark is tested for every
    // kind.
    c = c && data::Condition::compare(0, F::VANREGISTRA, Op::Equal, 0);
    // A litter enters the piglet register once either of its two tattoo ranges has a start: ZTETOD
    // = 0 with MTETOD = 501 stays, both at 0 drops out.
    if (s.kind == PrintedRegister::Piglets)
        c = c && (data::Condition::compare(0, F::ZTETOD, Op::NotEqual, 0)
                  || data::Condition::compare(0, F::MTETOD, Op::NotEqual, 0));
    return c;
}

} // namespace

QStringList ownerRegisterOrders()
{
    // Taken from the same list that frameColumns gives the report, so a name picked in the dialog
    // is one that applyOrder can find.
    return report::ColumnReport{.orders = ownerOrders()}.orderNames();
}

// Works in two stages: the settings common to all registers go into the layout, then the bands
// built from it are corrected item by item. The layout is a copy, so the caller's stays as it was.
// Group headings must lie strictly between `top` and titleY, and column titles at titleY or below,
// since position is how the two are told apart.
report::ReportDefinition registerFrame(report::ColumnReport layout, double width, double top, double bottom, bool ruledRows)
{
    layout.margins = QMarginsF(6, 6, 6, 6);
    layout.titleLineHeight = 3;
    layout.titleFont = report::FontSpec{.points = 7};
    layout.detailHeight = 6;
    layout.detailY = 1;
    layout.footerHeight = 6;
    layout.rules = {.width = width, .headerLines = {top, bottom}, .headerTop = top, .headerBottom = bottom,
                    .rows = ruledRows, .rowLines = {5.5}, .first = true};
    for (report::Column &c : layout.columns)
        c.font.points = 6;
    layout.closingHeight = 24;
    layout.closing = {Item::text(26, 4, u"Основна одгајивачка организација"_s).points(8), Item::line(26, 14, 90, 14),
                      Item::text(42, 18, u"М.П."_s).points(8)};
    // The bands are made from the layout at this point; fonts, heights and rules set on it later
    // would not reach them.
    report::ReportDefinition def = layout.definition();
    // The titles of the narrow columns in smaller type, so that each stays whole within its rules.
    QHash<QString, double> narrow;
    // Sizes are kept by the text of a title's line, since the items no longer tell their column: a
    // width of 4 gives 4 points, 7 gives 5, and 9 or more, or no positive width, leaves the type
    // alone. Equal lines in two columns share one size, the later narrow column's.
    for (const report::Column &c : layout.columns)
        if (c.width > 0 && c.width < 9)
            for (const QString &line : c.title.split(u'\n'))
                narrow.insert(line, c.width < 5 ? 4 : 5);
    for (report::Item &item : bandOf(def, report::BandKind::PageHeader).items)
        if (item.kind == report::ItemKind::Text && narrow.contains(item.textOrField) && item.rect.y() >= layout.titleY)
            item.points(narrow.value(item.textOrField));
    // A group's heading stands on the heading's first line, above its
    // columns' titles: a rule that would run through its letters starts
    // below it, so the heading reads whole over the columns it names.
    report::Band &head = bandOf(def, report::BandKind::PageHeader);
    // Each heading's span from left to right, measured in its own font, so a longer word or larger
    // type clears more rules by itself.
    QList<std::pair<double, double>> groups;
    for (const report::Item &item : head.items)
        if (item.kind == report::ItemKind::Text && item.rect.y() > top && item.rect.y() < layout.titleY)
            groups.append({item.rect.x(), item.rect.x() + report::textWidthMm(item.textOrField, item.font_)});
    for (report::Item &item : head.items) {
        // Only upright rules that start at the top line are shortened. The exact comparison relies
        // on headerTop having been given this same `top`.
        if (item.kind != report::ItemKind::Line || item.line_.x1() != item.line_.x2() || item.line_.y1() != top)
            continue;
        // A rule strictly inside a heading starts half a millimetre above the titles, at 27.5 for
        // titleY = 28. One exactly at the heading's edge keeps its full height.
        const double x = item.line_.x1();
        for (const auto &[left, right] : groups)
            if (x > left && x < right)
                item.line_.setP1(QPointF(x, layout.titleY - 0.5));
    }
    return def;
}

std::unique_ptr<report::ViewReport> registerPrint(data::Session &session, const RegisterPrintSelection &selection)
{
    // The name has to be final before frameColumns copies it into the report. The owner's name
    // goes first and wins over the newer one's suffix.
    RegisterPrintLayout l = layoutOf(selection.kind);
    // The farrowings' two prints go by one name; the others' newer by its own.
    if (!selection.owner.isEmpty())
        l.name = u"IspisRegistraVlas"_s;
    else if (selection.newer && selection.kind != PrintedRegister::Farrowings)
        l.name += u"Nov"_s;
    const ui::AppState &state = ui::AppState::instance();
    // The farrowing register's lines are ruled between their columns as its heads are.
    auto print = std::make_unique<report::ViewReport>(
        session, SPRAS::def(),
        registerFrame(frameColumns(l), pageWidth(l), 22, 38, selection.kind == PrintedRegister::Farrowings));
    // The owner's print follows the order chosen by name. The others follow a key: by date for the
    // newer, which may hold litters without a number, and by register number for the older.
    if (!selection.owner.isEmpty())
        frameColumns(l).applyOrder(print->view(), selection.order);
    else
        print->view().orderByKey(selection.newer ? l.dateKey : l.registerKey);
    print->setBaseFilter(selectionOf(l, selection));
    // For the owner's print these are the lasting values of VLA_SIFRA and SLU_NAZIV1, as its
    // callback leaves them alone; for a book's register both start empty and are set from the
    // litter.
    print->setStartValues({{u"NAZIVFIRME"_s, state.organisationName()}, {u"ADRESA"_s, state.setting(u"ADRESA"_s)},
                           {u"MESTO"_s, state.setting(u"MESTO"_s)}, {u"ODDATUMA"_s, selection.from},
                           {u"DODATUMA"_s, selection.to}, {u"KNJ_KNJIGA"_s, selection.book},
                           {u"KNJ_NAZIV"_s, selection.bookName}, {u"VLA_SIFRA"_s, selection.ownerCode},
                           {u"SLU_NAZIV1"_s, selection.serviceName}});
    print->request().pendingFilter = selection.query;
    // The callback runs after this function has returned, so it holds a pointer and copies of the
    // two flags, not references to the parameters. The session must outlive the print.
    data::Session *s = &session;
    const bool owners = !selection.owner.isEmpty();
    const bool piglets = selection.kind == PrintedRegister::Piglets;
    // An empty return means the line's values are all set; otherwise it is the text of the failed
    // read, given back before the tattoos and counts are touched.
    print->onRecordChecked([s, owners, piglets](report::ReportEngine &e, const report::Row &row) {
        auto number = [&](const char *name) { return row.value(QLatin1String(name)).toInt(); };
        // The owner's register prints its owner and office as its opener left them.
        if (const QString notRead = setLitterLineValues(e, *s, row, !owners); !notRead.isEmpty())
            return notRead;
        // The piglet register's tattoos by the rule of its list.
        if (piglets) {
            const TattooSpan t = pigletRegisterTattoos(number("SPR:MTETOD"), number("SPR:MTETDO"), number("SPR:ZTETOD"),
                                                       number("SPR:ZTETDO"));
            // Formatted to text here because the column also has to show a stroke: a start or end
            // of 0 prints "/" in place of a number.
            const core::Picture &six = core::Picture::cached(u"@n_6"_s);
            e.setValue(u"ODTET"_s, t.first != 0 ? six.format(t.first) : u"/"_s);
            e.setValue(u"DOTET"_s, t.last != 0 ? six.format(t.last) : u"/"_s);
        }
        // The counts go through bornAlive together with the total born alive, and are set for
        // every kind, though only the farrowings have columns for them.
        const auto [males, females] = bornAlive(number("SPR:UKM"), number("SPR:UKZ"), number("SPR:ZIVIH"));
        e.setValue(u"UKM"_s, males);
        e.setValue(u"UKZ"_s, females);
        return QString();
    });
    return print;
}

void registerRegisterPrints(ui::ProcedureRegistry &registry)
{
    // Every print is of the book in the book buffer over the period its list
    // hands (else the program's), with the copies last chosen.
    const auto printOf = [](data::Session &s, const ui::ProcedureCall &call, RegisterPrintSelection selection) {
        const Knjige &book = s.record<Knjige>();
        const ui::Period period = registerPeriod(call);
        // Trimmed because selectionOf compares the book for equality; the name is only printed.
        selection.book = book.KNJIGA.trimmed();
        selection.bookName = book.NAZIV;
        selection.from = period.from;
        selection.to = period.to;
        auto print = registerPrint(s, selection);
        // A stored number of copies of 0 or less still prints one.
        print->request().copies = std::max(1, ui::AppState::instance().numberOfCopies());
        return print;
    };
    // Six procedures, named from the layouts with "Nov" for the newer. The farrowings' newer one
    // is called as IspisRegistraNov, although its report keeps the name IspisRegistra.
    for (const PrintedRegister kind : {PrintedRegister::Farrowings, PrintedRegister::Piglets, PrintedRegister::Weanings})
        for (const bool newer : {false, true})
            addPrint(registry, layoutOf(kind).name + (newer ? u"Nov"_s : QString()),
                     [printOf, kind, newer](data::Session &s, const ui::ProcedureCall &call) {
                         return printOf(s, call, {.kind = kind, .newer = newer, .query = call.handed.query});
                     });
    addPrint(registry, u"IspisRegistraVlas"_s,
             [printOf](data::Session &s, const ui::ProcedureCall &call) -> std::unique_ptr<report::ViewReport> {
                 const QString query = call.handed.query;
                 const std::optional<QString> order = reportui::chooseOrder(ownerRegisterOrders(), call.caller);
                 // Leaving the dialog without an order gives no print at all.
                 if (!order)
                     return nullptr;
                 // The owner's mark in the selection is what makes registerPrint take the owner's
                 // path, with its own name, filter and order. The kind stays at its default, the
                 // farrowings.
                 const VLASNICI &owner = s.record<VLASNICI>();
                 return printOf(s, call, {.query = query, .owner = owner.SH_VLASNIKA.trimmed(), .ownerCode = owner.SIFRA,
                                    .serviceName = s.record<Sluzbe>().NAZIV1, .order = *order});
             });
}

} // namespace svinje
