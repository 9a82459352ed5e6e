/*
 * Reads the items of one pedigree order into memory and joins them with a report definition that
 * prints one detail band per item. The constructor runs the query, fills the row source, picks the
 * definition by the kind of request and builds the processor and controller on top. The issue
 * request is laid out here in full, while the owner change passes a table of positions to a shared
 * definition. A failed read still leaves a complete print, with no rows and a text in `error`,
 * which printPedigreeRequest checks before it runs the report.
 */
#include "pedigreeprints.h"
#include "families/cattle/owners/joinedparts.h"
#include "failuretexts.h"
#include "centrallayouts.h"
#include "common/extracts/extractsql.h"

#include "platform/core/picture.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/report/recordprocessor.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/rowsource.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

using namespace Qt::StringLiterals;

namespace cattle::extracts {
using namespace ::common;
using namespace ::common::extracts;

namespace {

using report::Item;

// Cuts blanks at the end but keeps those in front, unlike QString::trimmed. The empty test comes
// first because back() needs at least one character; a value of blanks alone ends as an empty
// text.
QString trimmedText(const QVariant &v)
{
    QString s = v.toString();
    while (!s.isEmpty() && s.back().isSpace())
        s.chop(1);
    return s;
}

// Titles of one column, top to bottom, 3.5 mm apart.
void titles(report::Band &band, double x, double y, std::initializer_list<const char16_t *> lines)
{
    for (const char16_t *line : lines) {
        band.add(Item::text(x, y, QString::fromUtf16(line)).points(6));
        y += 3;
    }
}

// Each pair is a field name and its picture; the name has to match one the constructor sets in the
// row. With the step of 5, four fields from 1 stand at 1, 6, 11 and 16, inside the item band of
// 24.
void fields(report::Band &band, double x, double y, std::initializer_list<std::pair<const char16_t *, const char16_t *>> list,
            double step = 5)
{
    for (const auto &[name, picture] : list) {
        band.add(Item::field(x, y, QString::fromUtf16(name), QString::fromUtf16(picture)).points(7));
        y += step;
    }
}

// The last field of a column that may hold more than its width takes: it
// wraps at word ends onto the room below it, inside the column.
void wrapped(report::Band &band, double x, double y, double width, const char16_t *name, const char16_t *picture)
{
    // The height of 7 is the limit: from 16 the text may run down to 23, just above the item's
    // closing line at 23.5.
    band.add(Item::field(x, y, QString::fromUtf16(name), QString::fromUtf16(picture)).points(7).size(width, 7));
}

// The owner change as this engine's orders print it.
const OwnerChangeRequestLayout &ownerChangeLayout()
{
    // Built on the first call and kept from then on, so the reference handed out stays valid.
    static const OwnerChangeRequestLayout layout{
        .dayPicture = u"@d5"_s, .countPicture = u"@n4"_s, .birthPicture = u"@d5"_s, .salePicture = u"@d5b"_s,
        .showNumberPicture = u"@n13b"_s, .showYearPicture = u"@n4b"_s,
        .organisationLength = 60, .placeLength = 64, .breedLength = 25, .addressLength = 50, .taxNumberLength = 15,
        .letterHeight = 45, .titleX = 60, .titleY = 10, .titleWidth = 150, .sentenceX = 60, .stampX = 160, .stampY = 32,
        .signatureLineY = 40, .signatureCaptionY = 32, .signatureCaptionPoints = 0,
        .titlesHeight = 20, .itemHeight = 24, .numberTitles = {u"Редни"_s, u"број"_s}, .animalX = 16,
        .partTitleApart = false, .partX = 44, .partY = 11, .partField = cattle::pedigreeItemColumns().part,
        .birthX = 56, .showX = 90, .ownersX = 220,
        .closingHeight = 56, .closingX = 90, .closingY = 4, .closingStampY = 20, .notesY = 40,
        .pageTextX = 240, .pageNumberX = 252};
    return layout;
}

// The order's own data go into the bands as finished text, while the items' data are named fields
// filled from the rows. Titles and fields of a column repeat the same x, so moving a column means
// changing both.
report::ReportDefinition issueDefinition(const PedigreeOrderHead &order, const QString &organisation, const QString &place)
{
    report::ReportDefinition def(u"IspisPedigreNS"_s);
    def.title = u"GRLA Report"_s;
    def.page.orientation = QPageLayout::Landscape;
    // The count is trimmed because the sentence that uses it brings its own blanks on both sides.
    const QString day = core::Picture::cached(u"@d5"_s).format(QVariant(order.day));
    const QString count = core::Picture::cached(u"@n4"_s).format(QVariant(order.animals)).trimmed();

    report::Band &title = def.addBand(report::Band::reportHeader(44));
    title.add(Item::text(0, 0, organisation.trimmed().left(60)).bold());
    title.add(Item::text(0, 5, place.trimmed().left(64)));
    title.add(Item::text(0, 10, u"ДАТУМ: "_s + day));
    title.add(Item::text(60, 14, u"ЗАХТЕВ ЗА ИЗДАВАЊЕ ПЕДИГРЕА"_s).points(12).bold().width(150).align(report::Align::Center));
    title.add(Item::text(60, 24, u"Молимо вас да издате педигреа за "_s + count + u" грла говеда "_s
                                     + trimmedText(order.breed).left(25) + u" расе"_s));
    title.add(Item::text(160, 32, u"М.П."_s));
    title.add(Item::text(190, 32, u"Потпис власника/одгајивача грла"_s));
    title.add(Item::line(190, 40, 268, 40));

    report::Band &head = def.addBand(report::Band::pageHeader(20));
    head.add(Item::box(0, 0, 270, 19));
    report::Band &item = def.addBand(report::Band::detail(24));
    item.add(Item::line(0, 23.5, 270, 23.5));
    titles(head, 1, 1, {u"Редни", u"број"});
    fields(item, 1, 1, {{u"RB", u"@n6"}});
    head.add(Item::text(16, 1, u"Г Р Л О"_s).points(6).bold());
    titles(head, 16, 5, {u"Тетовир број", u"Број из ГМЕ      Део", u"Категорија", u"ИД број"});
    fields(item, 16, 1, {{u"TETOVIR", u"@s15"}, {u"HB", u"@s15"}, {u"KATEGORIJA", u"@s20"}, {u"ID", u"@s20"}});
    // Level with HB, the second field from 1 and so at 6. The title of this field is the end of
    // HB's title, set off by blanks inside that text, so a new x here also needs another number of
    // blanks there.
    fields(item, 44, 6, {{u"DEOGME", u"@s1"}});
    titles(head, 52, 5, {u"Датум рођења", u"Број регистра телади", u"Р.О.О.", u"O.O.O."});
    fields(item, 52, 1, {{u"DATUMR", u"@d5"}, {u"REGBR", u"@s20"}, {u"NAZIV_ROO", u"@s30"}});
    // Takes the fourth place of the column, at 16. Its width of 47 ends at 99, just before the
    // next column at 100; the same width from 100 ends at 147, before the column at 148.
    wrapped(item, 52, 16, 47, u"NAZIV_OOO", u"@s50");
    head.add(Item::text(100, 1, u"Селекц. смотра"_s).points(6).bold());
    titles(head, 100, 5, {u"Редни број", u"Година", u"Р.О.О.", u"O.O.O."});
    fields(item, 100, 1, {{u"RBSMOTRA", u"@n13"}, {u"GODSMOTRA", u"@n04b"}, {u"NAZIV_ROO", u"@s30"}});
    wrapped(item, 100, 16, 47, u"NAZIV_OOO", u"@s50");
    titles(head, 148, 1, {u"Отац:", u"Име и број из ГМЕ", u"Мајка:", u"Број из ГМЕ      Део", u"ИД број"});
    fields(item, 148, 1, {{u"IME_HB_O", u"@s40"}, {u"HB_M", u"@s15"}, {u"ID_M", u"@s20"}});
    fields(item, 176, 6, {{u"MDEOGME", u"@s1"}});
    head.add(Item::text(184, 1, u"Подаци о осемењавању"_s).points(6).bold());
    titles(head, 184, 5, {u"Датум", u"осемењавања", u"Бик осеменитељ", u"име и број из ГМЕ"});
    fields(item, 184, 1, {{u"DATUM_OS", u"@d5b"}});
    wrapped(item, 184, 7, 35, u"BIK_OS", u"@s40");
    titles(head, 220, 1, {u"Одгајивач/Власник грла", u"(име и презиме, место)", u"Нови власник грла",
                          u"(име и презиме, место)", u"Датум продаје грла"});
    // A name and place of 50 letters wrap at word ends inside the column, 50 mm to the frame's end.
    for (const auto &[y, name] : {std::pair{1.0, u"ODGAJIVACPED"_s}, {7.0, u"VLASNIKPED"_s}})
        item.add(Item::field(220, y, name, u"@s50"_s).points(7).size(50, 6));
    // The breeder takes 1 to 7 and the new owner 7 to 13, so the sale date starts where they end.
    fields(item, 220, 13, {{u"DATUM_PROD", u"@d5b"}});

    report::Band &close = def.addBand(report::Band::reportFooter(62));
    close.add(Item::text(0, 4, u"ГМЕ- главна матична евиденција"_s).points(7));
    close.add(Item::text(0, 8, u"Р.О.О. - регионална одгајивачка организација"_s).points(7));
    close.add(Item::text(0, 12, u"О.О.О. - основна одгајивачка организација"_s).points(7));
    close.add(Item::text(90, 4, u"ТРОШКОВЕ ИЗРАДЕ ПЕДИГРЕА ФАКТУРИСАТИ НА:"_s).bold());
    // These texts get no width to wrap in, so the cuts to 50 and 15 characters are what bound the
    // lines.
    close.add(Item::text(90, 9, trimmedText(order.invoiceName).left(50)));
    close.add(Item::text(90, 13, trimmedText(order.invoiceAddress).left(50)));
    close.add(Item::text(90, 17, u"ПИБ: "_s + trimmedText(order.invoiceTaxNumber).left(15)));
    close.add(Item::text(90, 23, u"ПЕДИГРЕ ДОСТАВИТИ:"_s).bold());
    close.add(Item::text(90, 28, trimmedText(order.deliveryName).left(50)));
    close.add(Item::text(90, 32, trimmedText(order.deliveryAddress).left(50)));
    close.add(Item::text(200, 20, u"М.П."_s));
    close.add(Item::line(210, 30, 268, 30));
    close.add(Item::text(0, 40, u"* ВАЖНЕ НАПОМЕНЕ"_s).bold());
    // Both pieces form one literal: the u in front and the _s at the end hold for the joined text,
    // and the blank between the words has to be inside one of the pieces.
    close.add(Item::text(0, 45, u"Трошкове израде педигреа се фактуришу на физичко лице само ако је уз Захтев приложена "
                                "уплатница са плаћеним трошковима"_s).points(7));
    close.add(Item::text(0, 49, u"Уз захтев за педигре неопходно је доставити матични лист грла"_s).points(7));
    close.add(Item::text(0, 53, u"За тачност података на захтеву одговара основна одгајивачка организација, подносилац "
                                "захтева"_s).points(7));

    report::Band &foot = def.addBand(report::Band::pageFooter(8));
    foot.add(Item::text(240, 1, u"Strana"_s));
    foot.add(Item::pageNumber(252, 1, u"@n3"_s));
    return def;
}

} // namespace

// The order of the steps matters: rows and definition come first, since the processor and the
// controller are given references to them. `error` may be null, and the failure is then told
// nowhere else.
PedigreeRequestPrint::PedigreeRequestPrint(data::Session &session, const ExtractProfile &profile,
                                           const PedigreeOrderHead &order, PedigreeRequest kind,
                                           const QString &organisation, const QString &place, QString *error)
{
    rows = std::make_unique<report::MemoryRowSource>();
    data::Result r = requireRoles({{"pedigree orders' items", &profile.pedigreeItems}});
    // The order of the columns is fixed by the loop below: 0 to 17 are paired with the list of
    // names, 18 to 23 are read by number. BIK_OS is 17 and NAZIV_O 18, so a column added in
    // between shifts those after it.
    data::Statement s(session, common::extracts::Internal::ExtractSql(profile)(u"SELECT RB, TETOVIR, HB, DEOGME, KATEGORIJA, ID, DATUMR, REGBR, NAZIV_ROO, NAZIV_OOO, "
                               "RBSMOTRA, GODSMOTRA, IME_HB_O, HB_M, MDEOGME, ID_M, DATUM_OS, BIK_OS, NAZIV_O, MESTO_O, "
                               "NAZIV_V, MESTO_V, DATUM_PROD, PEDIGRE FROM {pedigreeItems} WHERE BROJ = :o ORDER BY RB"_s));
    if (r) {
        s.bind(u"o"_s, order.number);
        r = s.exec();
    }
    if (!r) {
        if (error)
            *error = r.error().engineWords();
    } else {
        const QStringList names{u"RB"_s, u"TETOVIR"_s, u"HB"_s, u"DEOGME"_s, u"KATEGORIJA"_s, u"ID"_s, u"DATUMR"_s,
                                u"REGBR"_s, u"NAZIV_ROO"_s, u"NAZIV_OOO"_s, u"RBSMOTRA"_s, u"GODSMOTRA"_s,
                                u"IME_HB_O"_s, u"HB_M"_s, u"MDEOGME"_s, u"ID_M"_s, u"DATUM_OS"_s, u"BIK_OS"_s};
        while (s.next()) {
            report::Row row;
            for (int i = 0; i < names.size(); ++i)
                row.set(names[i], s.value(i));
            // The breeder and the new owner: name and place.
            row.set(u"ODGAJIVACPED"_s, nameAndPlace(trimmedText(s.value(18)), trimmedText(s.value(19))).left(50));
            // Cut after joining, so the 50 characters cover name and place together.
            row.set(u"VLASNIKPED"_s, nameAndPlace(trimmedText(s.value(20)), trimmedText(s.value(21))).left(50));
            row.set(u"DATUM_PROD"_s, s.value(22));
            row.set(u"PEDIGRE"_s, s.value(23));
            rows->append(row);
        }
        // next() answers false at the end of the rows and on a failed read alike, so the result is
        // asked for afterwards. Rows already read are dropped: if the seventh of ten items fails,
        // none is kept. The source is replaced here before the processor gets its reference to it.
        if (const data::Result read = s.readResult(); !read) {
            rows = std::make_unique<report::MemoryRowSource>();
            if (error)
                *error = read.error().engineWords();
        }
    }
    definition = std::make_unique<report::ReportDefinition>(
        kind == PedigreeRequest::Issue ? issueDefinition(order, organisation, place)
                                       : ownerChangeRequestDefinition(ownerChangeLayout(), order, organisation, place));
    processor = std::make_unique<report::RecordProcessor>(*rows);
    controller = std::make_unique<report::ReportController>(*definition, *processor);
    // The window of a report over the animal register.
    controller->setProgressTitle(profile.animals.table + u" Report"_s);
}

// Defined here because the header only declares the report classes, and unique_ptr needs the full
// type to delete its object. Members are destroyed in reverse order of declaration, so the
// controller goes before the objects it was built on.
PedigreeRequestPrint::~PedigreeRequestPrint() = default;

// To be called before the report is run. The print keeps the writer because the controller gets a
// bare pointer, which must stay valid throughout the run.
void PedigreeRequestPrint::scanPdfPages()
{
    pdf = std::make_unique<report::PdfReportWriter>();
    pdf->setScanCopy(true, 200);
    controller->setPdfWriter(pdf.get());
}

// Needs `call.session` to be set. An order without items is no failure: `error` stays empty and
// the report is run with no rows.
ui::ResponseCode printPedigreeRequest(const ui::ProcedureCall &call, const ExtractProfile &profile,
                                      const PedigreeOrderHead &order, PedigreeRequest kind, const QString &organisation,
                                      const QString &place, bool scannedPdf)
{
    QString error;
    PedigreeRequestPrint print(*call.session, profile, order, kind, organisation, place, &error);
    if (scannedPdf)
        print.scanPdfPages();
    // The print is complete even after a failed read, so this test is what keeps a request without
    // its items from being run.
    if (!error.isEmpty()) {
        ui::MessageBox::show(printUnread(u"Zahtev nije odštampan: stavke naloga %1 nisu pročitane."_s.arg(order.number),
                                         error),
                             QString(), ui::MessageIcon::Error, u"&OK"_s, 1, false, call.caller);
        return ui::ResponseCode::Cancelled;
    }
    report::ReportRequest request;
    return reportui::runReport(*print.controller, request, call.caller);
}

} // namespace cattle::extracts
