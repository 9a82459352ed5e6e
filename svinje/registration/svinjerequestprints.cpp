/*
 * Turns a registration request in the session's buffers into a printable report, for the female
 * and the male tables alike. Two templates build the reports, one for the animals' lines and one
 * for the owners; both get their page frame from requestList and their base filter from the
 * buffered record. printOf picks between them by kind and adds the caller's query on top. The
 * head, or for one owner's print the owner line, must be in the buffer before a print is built,
 * since its number is read at that moment.
 */
#include "svinjerequestprints.h"

#include "requestsides.h"
#include "requestxml.h"

#include "svinje/frame/printprocedure.h"
#include "svinje/frame/svinjeprofile.h"

#include "svinje_dict/tables/MESTA.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "platform/core/clock.h"
#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

using report::Item;
using C = data::Condition;
using namespace requestsides;

// A column `width` mm wide, where a rule may stand on either side: the field
// 1 mm inside it, the title centred over it.
report::Column column(const QString &title, const char *field, const char *picture, double width, report::Align align)
{
    // The 2 taken off are the 1 mm kept free on either side: a column given as 19 has a field 17
    // wide.
    return {.title = title,
            .field = QString::fromLatin1(field),
            .picture = QString::fromLatin1(picture),
            .width = width - 2,
            .align = align,
            .titleAlign = report::Align::Center};
}

// A list of `columns` side by side under their titles at `y`, over a page
// footer with the day, the time and the page.
report::ColumnReport requestList(const char *name, double headerHeight, QList<Item> header, double y,
                                 const QList<report::Column> &columns)
{
    // The day and the time are taken when the print is built, so the footer shows that moment and
    // not the one at which a page is printed.
    ui::AppState &state = ui::AppState::instance();
    return {.name = QString::fromLatin1(name),
            .headerHeight = headerHeight,
            .header = header,
            .titleY = y + 1,
            .columns = report::sideBySide(columns, 2, 1),
            .detailHeight = 6,
            .detailY = 1,
            .footerHeight = 6,
            .footer = report::shortDateTimeFooter(state.today(), state.clock().now().time(), 172, u"@pPage <<#p"_s)};
}

// T brings the side's tables, print names and sex, so both books share this layout. `oneOwner`
// changes two things, the print's name and the filter; the columns and the numbering are the same
// for both.
template<class T>
std::unique_ptr<report::ViewReport> linesPrint(data::Session &s, bool oneOwner)
{
    using L = typename T::Lines;
    const bool female = T::sex == RequestSex::Female;
    const QList<Item> header{
        report::titleText(female ? 42 : 44, 1,
                          female ? u"ZAHTEV ZA REGISTRACIJU ŽENSKIH GRLA"_s : u"ZAHTEV ZA REGISTRACIJU MUŠKIH GRLA"_s),
        Item::text(46, 11, ui::AppState::instance().setting(u"NAZIVFIRME"_s).left(64)), Item::line(62, 15, 122, 15),
        Item::text(62, 16, u"Osnovna odgajivačka organizacija"_s)};
    // The widths add up to 194 (19 + 21 + 16 + 44 + 38 + 31 + 25), the width given to the rules
    // below. A column made wider has to be taken from another, or the rules' width changed with
    // it. RB, IDSLOVO and IDBROJ are set row by row in onRecord.
    report::ColumnReport list = requestList(
        oneOwner ? T::ownerPrint : T::requestPrint, 38, header, 26,
        {column(u"REDNI BROJ"_s, "RB", "@n5", 19, report::Align::Right),
         column(u"TETOVIR"_s, "TETOVIR", "@s9", 21, report::Align::Center),
         column(u"ID SLOVO"_s, "IDSLOVO", "@s1", 16, report::Align::Center),
         column(u"ID BROJ"_s, "IDBROJ", "@s17", 44, report::Align::Center),
         column(u"RASA"_s, "RASA", "@s20", 38, report::Align::Center),
         column(u"DATUM PRVOG O/P"_s, "DATUMP", "@d5b", 31, report::Align::Left),
         column(female ? u" ŠIFRA ODG."_s : u"ŠIFRA ODG."_s, "SH_ODG", "@s4", 25, report::Align::Center)});
    // The titles framed and parted by rules, each row ruled alike and closed by a rule under it.
    list.rules = {.width = 194, .headerLines = {26, 32}, .headerTop = 26, .headerBottom = 32, .rows = true,
                  .rowLines = {6}, .gap = 1, .first = true, .last = true};
    auto print = std::make_unique<report::ViewReport>(s, L::def(), list.definition());
    print->view().orderByKey(L::Key::PO_BROJU);
    // One owner's lines are the owner line's; the whole request is the head's,
    // whichever owner line the buffer last held (none, before a list loads one).
    const typename T::Owners &owner = s.record<typename T::Owners>();
    // For one owner the number comes from the owner line too, so both conditions describe the same
    // buffered row.
    C filter = C::compare(0, L::F::BROJ.index, C::Op::Equal,
                          oneOwner ? owner.BROJ : s.record<typename T::Head>().BROJ);
    if (oneOwner)
        filter = filter && C::compare(0, L::F::SH_VLASNIKA.index, C::Op::Equal, owner.SH_VLASNIKA);
    print->setBaseFilter(filter);
    // Read once and copied into the callback, which runs while the report prints, after this
    // function has returned.
    const QString letter = ui::AppState::instance().setting(QString::fromLatin1(settings::kLetterPosition));
    print->onRecord([letter](report::ReportEngine &e, const report::Row &row) {
        // The row number counts on from the value the engine holds: after a row numbered 4 the
        // next one prints 5.
        e.setValue(u"RB"_s, e.value(u"RB"_s).toInt() + 1);
        // The letter and the number stand in columns of their own, so the ID is split here, by the
        // position the setting gives.
        const IdentifierParts id = splitIdentifier(row.value(u"ID"_s).toString(), letter);
        e.setValue(u"IDSLOVO"_s, id.letter);
        // 17 is the length of the column's picture, @s17.
        e.setValue(u"IDBROJ"_s, id.number.left(17));
    });
    return print;
}

// Lists the owner lines of the head in the buffer. The head's number serves twice, in the page
// header and in the filter, so the title and the rows speak of the same request.
template<class T>
std::unique_ptr<report::ViewReport> ownersPrint(data::Session &s)
{
    using O = typename T::Owners;
    const typename T::Head &head = s.record<typename T::Head>();
    const QList<Item> header{
        Item::text(1, 1, ui::AppState::instance().setting(u"NAZIVFIRME"_s).left(64)),
        report::titleText(54, 6, u"SPISAK VLASNIKA NA ZAHTEVU ZA"_s),
        report::titleText(53, 12, T::sex == RequestSex::Female ? u"REGISTRACIJU ŽENSKIH GRLA"_s : u"REGISTRACIJU MUŠKIH GRLA"_s),
        Item::text(61, 18, u"ZAHTEV"_s), Item::text(78, 18, core::Picture::cached(u"@n05"_s).format(head.BROJ)),
        Item::text(95, 18, u"OD"_s), Item::text(103, 18, core::Picture::cached(u"@d5"_s).format(head.DATUM)),
        Item::box(0, 25, 197, 6)};
    // The titles framed; the rows are not ruled.
    report::ColumnReport list = requestList(T::ownersPrint, 37, header, 25,
                                            {column(u"ŠIFRA"_s, "SH_VLASNIKA", "@s4", 30, report::Align::Center),
                                             column(u"ŠIFRA ODG."_s, "SH_ODG", "@s4", 29, report::Align::Center),
                                             column(u"VLASNIK"_s, "VLA:IME", "@s50", 59, report::Align::Center),
                                             column(u"MESTO"_s, "MES:NAZIV", "@s25", 48, report::Align::Center),
                                             column(u"UKUPNO GRLA"_s, "UKGRLA", "@n-14", 31, report::Align::Right)});
    // The number of owners under the first two columns, the animals' sum under theirs.
    list.columns.last().total = report::TotalKind::Sum;
    // Room for the closing line, which holds the count of owners and the sum of animals side by
    // side.
    list.closingHeight = 7;
    list.totalY = 1;
    // 59 is the width of the first two columns together, 30 + 29, so the count stands centred
    // under both.
    list.closing = {Item::total(0, 1, report::TotalKind::Count, u"SH_VLASNIKA"_s, u"@n7"_s).width(59).align(report::Align::Center)};
    auto print = std::make_unique<report::ViewReport>(s, O::def(), list.definition());
    data::View &v = print->view();
    // Left outer, so that an owner line whose code is not found in VLASNICI still prints and still
    // counts in the totals. The index returned lets the next join hang on this one.
    const int owner = v.join(VLASNICI::def(), data::View::Join::LeftOuter,
                             {{O::F::SH_VLASNIKA.index, VLASNICI::F::SH_VLASNIKA.index}});
    // The place belongs to the owner, not to the request's line, hence the join through `owner`;
    // an owner without a known place keeps the row.
    v.join(MESTA::def(), data::View::Join::LeftOuter, {{VLASNICI::F::SH_MESTA.index, MESTA::F::SH_MESTA.index}}, owner);
    v.orderByKey(O::def().primaryKey());
    print->setBaseFilter(C::compare(0, O::F::BROJ.index, C::Op::Equal, head.BROJ));
    return print;
}

// The base filter set by the builder ties the print to its request; the query goes in separately
// as the pending filter, so it does not replace that tie.
template<class T>
std::unique_ptr<report::ViewReport> printOf(data::Session &s, RequestPrintKind kind, const QString &query)
{
    std::unique_ptr<report::ViewReport> print =
        kind == RequestPrintKind::Owners ? ownersPrint<T>(s) : linesPrint<T>(s, kind == RequestPrintKind::OneOwner);
    print->request().pendingFilter = query;
    return print;
}

template<class T>
void registerSidePrints(ui::ProcedureRegistry &registry)
{
    const struct
    {
        const char *name;
        RequestPrintKind kind;
    } prints[] = {{T::requestPrint, RequestPrintKind::Request},
                  {T::ownerPrint, RequestPrintKind::OneOwner},
                  {T::ownersPrint, RequestPrintKind::Owners}};
    // `kind` is copied into the callback, because `prints` is gone when this function returns and
    // the procedure is called later. The query is taken from the call itself, so a list can hand
    // over its own.
    for (const auto &p : prints)
        addPrint(registry, QString::fromLatin1(p.name), [kind = p.kind](data::Session &s, const ui::ProcedureCall &call) {
            return printOf<T>(s, kind, call.handed.query);
        });
}

} // namespace

// The sex is known only at run time, the tables at compile time; this is where one becomes the
// other. For OneOwner the owner line has to be loaded as well, as both its number and its owner's
// code are read.
std::unique_ptr<report::ViewReport> requestPrint(data::Session &session, RequestSex sex, RequestPrintKind kind,
                                                 const QString &query)
{
    return sex == RequestSex::Female ? printOf<Female>(session, kind, query) : printOf<Male>(session, kind, query);
}

void registerRequestPrints(ui::ProcedureRegistry &registry)
{
    registerSidePrints<Female>(registry);
    registerSidePrints<Male>(registry);
}

} // namespace svinje
