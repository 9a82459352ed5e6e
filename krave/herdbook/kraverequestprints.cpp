/*
 * Builds the landscape entry form for the main herd-book and runs it as a print. One builder,
 * requestForm, lays out the header, the numbered rows and the closing block with its two signature
 * boxes, and a FormOptions value decides what differs between the variants. requestReport fills
 * the options for the request windows, while letter swaps in other columns, row values and joins
 * for the work table ZAHB. Header texts come from the session's buffers and the program settings
 * while the form is being built, whereas row numbers and joined texts are computed record by
 * record as the report runs. The two print functions add the caller's query as a pending filter
 * before they start the run.
 */
#include "kraverequestprints.h"
#include "families/cattle/owners/joinedparts.h"

#include "families/cattle/requests/requestprints.h"

#include "krave_dict/tables/HBBROJ.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/VLASNICI.h"
#include "krave_dict/tables/ZAHB.h"
#include "krave_dict/tables/ZAHTEVHB.h"
#include "krave_dict/tables/ZAHTEVHBS.h"
#include "krave_dict/tables/ZAHTEVHBV.h"
#include "platform/core/clippedtext.h"
#include "platform/core/clock.h"
#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/filterexpression.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/report/columnreport.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/valuescope.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/reportui/orderdialog.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtGui/QTextDocument>

using namespace Qt::StringLiterals;

namespace krave::herdbook {

namespace {

using report::Item;

QString programSetting(const QString &name)
{
    return ui::AppState::instance().setting(name);
}

// The holding's place and address, an empty one left out with its comma.
QString placeAndAddress(const report::Row &row)
{
    // The cut at 60 characters matches the @s60 picture of the MESTOADRESAHID column, for which
    // both row handlers compute this text. With both parts present the result reads like "Place,
    // Street 5"; with only one there is no comma.
    return core::joinedPresent({core::clipped(row.value(u"HIDMESTO"_s).toString()),
                                core::clipped(row.value(u"HIDADRESA"_s).toString())},
                               {u", "_s})
        .left(60);
}

// A column runs from `from` to `to` on the form's horizontal scale of 0 to 275. Only the left edge
// gets a vertical rule, so a column has to start where its neighbour ends, or the rules and the
// texts drift apart.
struct FormColumn
{
    QString title1, title2;
    QString field;   // a field of the row, or a computed value's name
    QString picture;
    double from, to;
};

const QList<FormColumn> &formColumns()
{
    // RB, OTACTEXT and MESTOADRESAHID are not read from the row: the record handler in requestForm
    // sets them on the engine before the row prints. The second entry has a role of its own,
    // because the closing block counts over its field.
    static const QList<FormColumn> columns{
        {u"Редни"_s, u"број"_s, u"RB"_s, u"@n7"_s, 0, 14},
        {u"ИД број"_s, {}, u"IDG"_s, u"@s13"_s, 14, 36},
        {u"Тетовир број"_s, {}, u"TETOVIR_GR"_s, u"@s13"_s, 36, 60},
        {u"Датум"_s, u"рођења"_s, u"DATUMR"_s, u"@d5"_s, 60, 74},
        {u"Редни број у"_s, u"регистру телади"_s, u"REGISTAR"_s, u"@s20"_s, 74, 98},
        {u"Отац"_s, u"ХБ број и име"_s, u"OTACTEXT"_s, u"@s25"_s, 98, 134},
        {u"ИД мајке"_s, {}, u"IDM"_s, u"@s13"_s, 134, 158},
        {u"Ред.бр."_s, u"смотра"_s, u"RB_SMOTRA"_s, u"@n6b"_s, 158, 170},
        {u"ВЛАСНИК"_s, {}, u"VLASNIK"_s, u"@s50"_s, 170, 205},
        {u"ХИД"_s, {}, u"HID"_s, u"@s12"_s, 205, 223},
        {u"МЕСТО  И АДРЕСА ХИДа"_s, {}, u"MESTOADRESAHID"_s, u"@s60"_s, 223, 275},
    };
    return columns;
}

// The defaults describe the plain line print, and a caller names only what differs. The callers
// use designated initializers, which C++ accepts only in declaration order, so moving a member
// here can stop them from compiling.
struct FormOptions
{
    QString name;
    QString sireSeparator;       // between the sire's number and name
    bool codeInFooter = false;
    bool confirmationFirst = false;   // the regional organisation's block at the left
    int firmWidth = 50;
    bool regionalFromRow = false;     // the regional organisation of the group's rows (SLU:), not of the request
    bool signerAboveCaption = false;  // the head's name over "(руководилац)" (else under it)
    QList<FormColumn> columns = formColumns();
    QStringList group = {u"RASA"_s};  // a change in any starts a new numbered list
    // Three cases are told apart: no value prints the request's own date, a date text prints as
    // given, and an empty text leaves the place for the date blank. The letter uses the last one
    // when it gets no show date.
    std::optional<QString> headerDate = std::nullopt; // the date under the place; none: the request's date
    // The row's own values (sire text, holding, ...); empty: those of a request line.
    std::function<void(report::ReportEngine &, const report::Row &)> values = {};
    // The columns whose text is longer than their cell holds on one line: the
    // owner's name (50 characters) and the holding's place and address (60)
    // stand on two lines in a smaller face.
    QStringList wrapped = {u"VLASNIK"_s, u"MESTOADRESAHID"_s};
};

// A column's value wrapped within its cell, as plain text.
report::Item wrappedField(const FormColumn &c)
{
    // The name is copied because the lambda runs when rows print, by which time the column list
    // behind `c` may be gone. The cell keeps one unit free at each side: for a column from 170 to
    // 205 the text starts at 171 and is 33 wide. Its height of 5.8 stays within the detail band of
    // 6.
    const QString field = c.field;
    return report::Item::richText(c.from + 1, 0.1, c.to - c.from - 2, 5.8,
                                  [field](const report::ValueScope &scope) {
                                      auto doc = std::make_shared<QTextDocument>();
                                      doc->setPlainText(core::clipped(scope.value(field).toString()));
                                      return doc;
                                  })
        .points(6);
}

// The request form over `table`'s lines, grouped by breed.
std::unique_ptr<report::ViewReport> requestForm(data::Session &s, const data::TableDef &table, const FormOptions &o)
{
    // The head is copied from the session's buffer here, so the right request must be in that
    // buffer before the form is built. Loading another one afterwards does not change the header.
    const ZAHTEVHB head = s.record<ZAHTEVHB>();
    const Sluzbe regional = cattle::requestOffice<ZAHTEVHB, Sluzbe>(s);
    const QString firm = programSetting(u"NAZIVFIRME"_s);
    report::ReportDefinition def(o.name);
    def.page.orientation = QPageLayout::Landscape;
    // The group keeps the name "breed" even when o.group also holds the owner. The closing band
    // and its count refer to it by that name, so the three have to be renamed together.
    def.addGroup({.name = u"breed"_s, .fields = o.group});

    report::Band &top = def.addBand(report::Band::pageHeader(48));
    top.add(Item::text(0, 0, u"ПОДНОСИЛАЦ ЗАХТЕВА"_s).bold());
    top.add(Item::line(0, 5, 80, 5));
    top.add(Item::text(0, 6, firm.left(40)));
    top.add(Item::text(0, 11, u"М.П."_s));
    top.add(Item::text(200, 0, programSetting(u"Mesto"_s).left(30)));
    top.add(Item::text(200, 5, o.headerDate ? *o.headerDate : core::Picture::cached(u"@d6."_s).format(head.DATUM)));
    top.add(report::titleText(60, 17, u"ЗАХТЕВ ЗА УПИС У ГЛАВНУ МАТИЧНУ ЕВИДЕНЦИЈУ ЖЕНСКИХ ГРЛА"_s));
    top.add(Item::box(0, 30, 275, 13));
    top.add(Item::text(14, 30.5, u"ПОДАЦИ О ГРЛУ"_s));
    report::Band &detail = def.addBand(report::Band::detail(6));
    for (const FormColumn &c : o.columns) {
        // Seven points, so that the longest title stays inside its column.
        top.add(Item::text(c.from + 1, 35, c.title1).points(7));
        if (!c.title2.isEmpty())
            top.add(Item::text(c.from + 1, 39, c.title2).points(7));
        // A column starting at 0 gets no rule, in the header or in the rows. The header rules
        // begin at 34, below the caption that spans the columns inside the box from 30 to 43.
        if (c.from > 0)
            top.add(Item::line(c.from, 34, c.from, 43));
        // The test goes by field name, so a column is wrapped only if its field is spelled as in
        // o.wrapped. The letter's owner column is VLA:IME and therefore stays on one line, while
        // its place and address wrap.
        if (o.wrapped.contains(c.field))
            detail.add(wrappedField(c));
        else
            detail.add(Item::field(c.from + 1, 1, c.field, c.picture));
        if (c.from > 0)
            detail.add(Item::line(c.from, 0, c.from, 6));
    }
    detail.add(Item::line(0, 6, 275, 6));

    report::Band &close = def.addBand(report::Band::groupFooter(u"breed"_s, 80));
    close.add(Item::text(0, 3, u"МолимоВас да"_s));
    // Counts the rows of the closing group over the field of the second column, IDG on the request
    // form and ID on the letter. A new column list has to keep a field of the row in that
    // position.
    close.add(Item::total(22, 3, report::TotalKind::Count, o.columns.value(1).field, u"@n7"_s)
                  .over(report::TotalScope::Group, u"breed"_s));
    close.add(Item::text(40, 3, u"грла (навести колико грла) упишете у Главну матичну евиденцију и издате ХБ бројеве"_s));
    close.add(Item::text(0, 10, u"РАСА:"_s).bold());
    close.add(Item::field(15, 10, u"RASA"_s, u"@s25"_s).bold());
    // Each head signs on the line over "(руководилац)", or is named under it.
    const double captionY = o.signerAboveCaption ? 64 : 58, signerY = o.signerAboveCaption ? 58 : 64;
    // The two signature blocks take their left edge as a parameter so that they can change places.
    // A block is 120 wide, so the positions 0 and 150 give 0 to 120 and 150 to 270, both inside
    // the width of 275.
    const auto basic = [&](double x) {
        close.add(Item::box(x, 18, 120, 58));
        close.add(Item::text(x + 2, 20, u"ПОДАТКЕ ОВЕРАВА"_s).bold());
        close.add(Item::text(x + 2, 25, u"ОСНОВНА ОДГАЈИВАЧКА ОРГАНИЗАЦИЈА"_s));
        close.add(Item::text(x + 2, 32, firm.left(o.firmWidth)));
        close.add(Item::text(x + 2, 45, u"______________ год. М.П."_s));
        close.add(Item::text(x + 60, captionY, u"(руководилац)"_s));
        close.add(Item::text(x + 60, signerY, programSetting(u"Kadar2"_s)));
    };
    const auto confirming = [&](double x) {
        close.add(Item::box(x, 18, 120, 58));
        close.add(Item::text(x + 2, 20, u"ПОДАТКЕ ПОТВРЂУЈЕ"_s).bold());
        close.add(Item::text(x + 2, 25, u"РЕГИОНАЛНА ОДГАЈИВАЧКА ОРГАНИЗАЦИЈА"_s));
        close.add(Item::line(x + 2, 31, x + 118, 31));
        // A text item is fixed when the form is built and suits a request with one regional
        // organisation. The field item takes its value from the rows, so it can differ from group
        // to group, but it needs a view in which Sluzbe is joined.
        if (o.regionalFromRow)
            close.add(Item::field(x + 2, 32, u"SLU:NAZIV1"_s, u"@s30"_s));
        else
            close.add(Item::text(x + 2, 32, core::clipped(regional.NAZIV1)));
        close.add(Item::line(x + 2, 37, x + 118, 37));
        close.add(Item::text(x + 2, 38, u"Назив регионалне одгајивачке организације"_s));
        close.add(Item::text(x + 2, 45, u"______________ год. М.П."_s));
        close.add(Item::text(x + 60, captionY, u"(руководилац)"_s));
        if (o.regionalFromRow)
            close.add(Item::field(x + 60, signerY, u"SLU:OLICE"_s, u"@s30"_s));
        else
            close.add(Item::text(x + 60, signerY, core::clipped(regional.OLICE)));
    };
    if (o.confirmationFirst) {
        confirming(0);
        basic(150);
    } else {
        basic(0);
        confirming(150);
    }

    report::Band &foot = def.addBand(report::Band::pageFooter(8));
    foot.add(Item::text(240, 1, u"Strana"_s));
    foot.add(Item::pageNumber(255, 1));
    if (o.codeInFooter)
        foot.add(Item::field(0, 1, u"KOD"_s, u"@s30"_s).bold());

    auto print = std::make_unique<report::ViewReport>(s, table, def);
    const QString separator = o.sireSeparator;
    const QStringList groupFields = o.group;
    const auto values = o.values;
    // The handler captures copies, not `o`: it runs after requestForm has returned, when the
    // caller's options may no longer exist.
    print->onRecord([separator, groupFields, values](report::ReportEngine &e, const report::Row &row) {
        QString group;
        // The bar after each value keeps neighbouring fields apart. Without it the values "1" and
        // "23" would give the same key as "12" and "3", and the numbering would run on across two
        // groups.
        for (const QString &f : groupFields)
            group += row.value(f).toString() + QLatin1Char('|');
        // The row is compared only with the one printed before it, through values kept on the
        // engine. Rows of breeds HF, HF, SIM get the numbers 1, 2, 1. An RB of 0 means that no row
        // has been numbered yet, so the first row starts at 1.
        const bool same = e.value(u"RB"_s).toInt() > 0 && e.value(u"LASTGROUP"_s).toString() == group;
        e.setValue(u"RB"_s, same ? e.value(u"RB"_s).toInt() + 1 : 1);
        e.setValue(u"LASTGROUP"_s, group);
        // A handler of the caller's own replaces the two assignments below and does not add to
        // them. It has to set OTACTEXT and MESTOADRESAHID itself if its columns show them.
        if (values)
            return values(e, row);
        // With the separator "," a sire 123 named MAX gives "123,MAX", with a blank "123 MAX". The
        // separator is written even if one part is empty, and the cut at 25 matches the column's
        // picture.
        e.setValue(u"OTACTEXT"_s, (core::clipped(row.value(u"OTAC"_s).toString()) + separator
                                   + core::clipped(row.value(u"OTAC_IME"_s).toString()))
                                      .left(25));
        e.setValue(u"MESTOADRESAHID"_s, placeAndAddress(row));
    });
    return print;
}

// The request letter over the request work table of the first-calver and
// register requests: one list per breed (and owner), the dam's second
// identifier first, the sire "HB,name", the show's date in the header.
std::unique_ptr<report::ViewReport> letter(data::Session &s, bool byOwner, qint32 showDate)
{
    FormOptions o{.name = byOwner ? u"IspisHBZahtevaVL"_s : u"IspisHBZahteva"_s, .sireSeparator = u","_s,
                  .confirmationFirst = true, .regionalFromRow = true};
    // The same scale of 0 to 275 with other widths and another order. The computed columns RB,
    // IDM, OTACTEXT, BRREG and MESTOADRESAHID get their values from the handlers, and the fields
    // with the prefixes VLA: and SLU: rely on the joins made at the end of this function.
    o.columns = {
        {u"Редни"_s, u"број"_s, u"RB"_s, u"@n7"_s, 0, 14},
        {u"ИД број"_s, {}, u"ID"_s, u"@s13"_s, 14, 36},
        {u"Тетовир број"_s, {}, u"TETOVIR"_s, u"@s13"_s, 36, 60},
        {u"Датум"_s, u"рођења"_s, u"DATUM"_s, u"@d5"_s, 60, 74},
        {u"Ред.бр."_s, u"смотра"_s, u"RBSMOTRA"_s, u"@n6b"_s, 74, 86},
        {u"ВЛАСНИК"_s, {}, u"VLA:IME"_s, u"@s25"_s, 86, 121},
        {u"МЕСТО  И АДРЕСА ХИДа"_s, {}, u"MESTOADRESAHID"_s, u"@s60"_s, 121, 173},
        {u"ХИД"_s, {}, u"HID"_s, u"@s12"_s, 173, 191},
        {u"Редни број у"_s, u"регистру телади"_s, u"BRREG"_s, u"@s15"_s, 191, 215},
        {u"Отац"_s, u"ХБ број и име"_s, u"OTACTEXT"_s, u"@s25"_s, 215, 251},
        {u"ИД мајке"_s, {}, u"IDM"_s, u"@s20"_s, 251, 275},
    };
    if (byOwner)
        o.group = {u"RASA"_s, u"SH_VLASNIKA"_s};
    o.headerDate = showDate ? core::Picture::cached(u"@d6."_s).format(showDate) : QString();
    o.values = [](report::ReportEngine &e, const report::Row &row) {
        const QString dam2 = core::clipped(row.value(u"M_ID2"_s).toString());
        // The dam's first identifier is only the fallback for rows whose second one is blank after
        // clipping.
        e.setValue(u"IDM"_s, dam2.isEmpty() ? core::clipped(row.value(u"M_ID"_s).toString()) : dam2);
        e.setValue(u"OTACTEXT"_s, cattle::sireAndName(core::clipped(row.value(u"O_HB"_s).toString()),
                                                      core::clipped(row.value(u"O_IME"_s).toString()))
                                      .left(25));
        const qint32 number = row.value(u"BROJREG"_s).toInt();
        // Book, year and number are joined with blanks, the year padded to four digits: book A,
        // year 7 and number 123 give "A 0007 123". A number of 0 counts as no register entry, and
        // the text in REGBR is shown instead.
        e.setValue(u"BRREG"_s, number != 0 ? (core::clipped(row.value(u"KNJIGA"_s).toString()) + u" "_s
                                              + u"%1"_s.arg(row.value(u"GODREG"_s).toInt(), 4, 10, QLatin1Char('0'))
                                              + u" "_s + QString::number(number)).left(15)
                                           : core::clipped(row.value(u"REGBR"_s).toString()));
        e.setValue(u"MESTOADRESAHID"_s, placeAndAddress(row));
    };
    auto print = requestForm(s, ZAHB::def(), o);
    data::View &v = print->view();
    // The joins form a chain from line to owner, owner to place and place to regional
    // organisation, each one given the index of the table it hangs on. They are outer joins so
    // that a line without an owner or place still appears on the letter.
    const int owner = v.join(VLASNICI::def(), data::View::Join::LeftOuter, {{ZAHB::F::SH_VLASNIKA.index, VLASNICI::F::SH_VLASNIKA.index}});
    const int place = v.join(MESTA::def(), data::View::Join::LeftOuter, {{VLASNICI::F::SH_MESTA.index, MESTA::F::SH_MESTA.index}}, owner);
    v.join(Sluzbe::def(), data::View::Join::LeftOuter, {{MESTA::F::SH_SLUZBE.index, Sluzbe::F::SH_SLUZBE.index}}, place);
    return print;
}

} // namespace

std::unique_ptr<report::ViewReport> requestReport(data::Session &s, RequestPrint kind)
{
    const QString lines = kind == RequestPrint::AllLines ? u"IspisZahtevaHBS"_s : u"IspisZahtevaHBV"_s;
    // Central and Request have a layout of their own. The remaining kinds share the plain one, and
    // only the report name chosen above differs between them.
    const FormOptions options = kind == RequestPrint::Central
                                    ? FormOptions{.name = u"IspisZahtevaHBGOO"_s, .sireSeparator = u","_s, .codeInFooter = true,
                                                  .firmWidth = 60}
                                    : kind == RequestPrint::Request
                                          ? FormOptions{.name = u"IspisZahtevaHB"_s, .sireSeparator = u" "_s, .codeInFooter = true,
                                                        .confirmationFirst = true, .signerAboveCaption = true}
                                          : FormOptions{.name = lines, .sireSeparator = u","_s};
    auto print = cattle::requestPrint<HBBROJ, ZAHTEVHBS, ZAHTEVHB, ZAHTEVHBV, VLASNICI, MESTA>(
        s, kind,
        {.word = u"KRAVE"_s, .address = "Adresa", .place = "Mesto", .headerHeight = 40, .titleY = 32, .titleTop = 14,
         .numberTop = 21, .datePicture = u"@d5"_s},
        [&](const data::TableDef &table) { return requestForm(s, table, options); });
    // The signed request's progress window has a title of its own.
    if (print && kind == RequestPrint::Request)
        print->controller().setProgressTitle(u"Report KZKRAVE"_s);
    return print;
}

void printRequest(data::Session &session, RequestPrint kind, const data::FilterExpression &query, QWidget *parent)
{
    // No report means there is nothing to run, and the function ends without a message.
    auto print = requestReport(session, kind);
    if (!print)
        return;
    // Only the writer's address is given to the controller, so the run has to take place while
    // this local object is alive, that is, before the function returns.
    report::PdfReportWriter writer;
    const QString name = kind == RequestPrint::ByOwner ? u"IspisZahtevaHBVrek"_s : u"ZahtevHBKrave"_s;
    report::PdfDocumentInfo info;
    info.subject = info.producer = name;
    info.creator = kind == RequestPrint::ByOwner ? u"Krave"_s : u"Grla"_s;
    writer.setDocumentInfo(info);
    if (kind != RequestPrint::ByOwner)
        writer.setScanCopy(true, 200);
    print->controller().setPdfWriter(&writer);
    print->request().pendingFilter = query.text();
    reportui::runReport(print->controller(), print->request(), parent);
}

} // namespace krave::herdbook

namespace krave::herdbook {

const QStringList &letterOrders()
{
    // The position matters as well as the text: requestLetter compares its argument with the
    // second entry. Entries may be reworded here, but swapping them swaps the sort orders.
    static const QStringList orders{u"PO_RB na smotri"_s, u"PO ID4"_s};
    return orders;
}

std::unique_ptr<report::ViewReport> requestLetter(data::Session &session, bool byOwner, qint32 showDate,
                                                  const QString &order)
{
    auto print = letter(session, byOwner, showDate);
    data::View &v = print->view();
    using F = ZAHB::F;
    // Breed comes first because the form closes a list whenever the breed changes, so unsorted
    // rows would split one breed into several lists. An order text that is not the second entry
    // sorts by RBSMOTRA. The identifier at the end settles ties, so equal numbers print in the
    // same sequence.
    v.orderBy({{0, F::RASA.index}, {0, order == letterOrders().value(1) ? F::ID4.index : F::RBSMOTRA.index}, {0, F::ID.index}});
    return print;
}

void printRequestLetter(data::Session &session, bool byOwner, qint32 showDate, const data::FilterExpression &query,
                        QWidget *parent)
{
    // The order is asked before the report is built, so leaving the dialog without a choice costs
    // nothing and prints nothing.
    const std::optional<QString> order = reportui::chooseOrder(letterOrders(), parent);
    if (!order)
        return;
    auto print = requestLetter(session, byOwner, showDate, *order);
    print->request().pendingFilter = query.text();
    reportui::runReport(print->controller(), print->request(), parent);
}

} // namespace krave::herdbook
