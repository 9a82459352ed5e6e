/*
 * Builds the printed lists over the lines of one extract order and an XML export of its owners,
 * and registers the procedures that run them. Each procedure reads the order from the record
 * buffers through `profile.print->order`, so the caller's session must already hold the wanted
 * order. The summary by parts counts its rows first, sorts them in memory and feeds them to a
 * report of its own; the subsidy list, the offices' list and the export instead take their rows
 * from `profile.lines`. The printed lists come back as heap objects that own what their controller
 * refers to, and such an object has to live until `runReport` returns. The registered calls hold
 * the profile by reference, so it must outlive the registry.
 */
#include "flockextractsummaries.h"
#include "flockfailure.h"
#include "installationtext.h"

#include "common/frame/ruminantsettings.h"
#include "common/frame/workingyear.h"

#include "platform/core/clippedtext.h"
#include "platform/core/clock.h"
#include "platform/core/dataroot.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/exchange/xmldocument.h"
#include "platform/exchange/xmlfile.h"
#include "platform/report/columnreport.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewrowsource.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/reportui/orderdialog.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace flock::extracts {
using namespace ::common;

namespace {

using report::Item;

QString summarySetting(const char *name)
{
    return core::clipped(ui::AppState::instance().setting(QString::fromLatin1(name)));
}

// "Date:" and "Time:" in the desktop's short formats, set when the report opens, and
// "Page" with the page number.
QList<Item> dateFooter()
{
    // Date and time are taken when the layout is built, not page by page, so the pages of one
    // print agree. `flockOfficesPrint` keeps the first four items of this list to drop the page
    // number; the date and time must stay ahead of the page item and make up those four.
    return report::shortDateTimeFooter(ui::AppState::instance().today(), core::Clock::current().now().time(), 180,
                                       u"@pPage <<#p"_s);
}

report::ReportDefinition summaryLayout(const FlockSummaryProfile &profile, const QString &description)
{
    // The `IZVS:` names are the link to the rows: `flockSummaryPrint` has to append a value under
    // the same name for each field used here. Two numbers after a picture are the left edge and
    // the width, so A deo covers 118 to 129 and B deo starts at 130; moving one column means
    // checking its neighbour.
    const report::ColumnReport columns{
        .name = u"SpecifikacijaIzvod"_s,
        .title = u"QIZVOD Report"_s,
        .headerHeight = 48,
        .header = {Item::text(0, 0, flock::installationText(u"GOONaziv1"_s)), Item::text(0, 4, flock::installationText(u"GOONaziv2"_s)),
                   Item::text(0, 8, u"Glavna odgajivačka organizacija"_s), Item::text(0, 12, flock::installationText(u"GOOMesto"_s)),
                   Item::text(120, 0, summarySetting(common::ruminantSettings::kOrganisationName).left(64)),
                   report::titleText(70, 18, u"Spisak odgajivača"_s),
                   Item::text(40, 24, u"za koje se podnosi Zahtev za overu grla ("_s + profile.animals + u") na Izvodu iz ME"_s),
                   Item::line(0, 31, 198, 31), Item::line(0, 46, 198, 46)},
        .titleY = 33,
        .columns = {{u"R. br."_s, u"IZVS:SH_VLASNIKA"_s, profile.ownerCodeNumbers ? u"@n4"_s : u"@n04"_s, 3},
                    {u"Prezime i ime\nMesto"_s, u"IZVS:VLASNIK"_s, u"@s30"_s, 13},
                    {u"BPG\nHID"_s, u"IZVS:BPG"_s, u"@s12"_s, 62},
                    {u"KOD\nRASA"_s, u"IZVS:KOD"_s, u"@s20"_s, 83},
                    {u"A deo"_s, u"IZVS:DEOA"_s, u"@n6"_s, 118, 11},
                    {u"B deo"_s, u"IZVS:DEOB"_s, u"@n6"_s, 130, 11},
                    {u"C deo"_s, u"IZVS:DEOC"_s, u"@n6"_s, 142, 11},
                    {u"RB"_s, u"IZVS:DEORB"_s, u"@n6"_s, 154, 11},
                    {u"Neraspo-\nredjeno"_s, u"IZVS:NERASPOREDJENO"_s, u"@n6"_s, 168, 12},
                    {u"Ukupno"_s, u"IZVS:UKUPNO"_s, u"@n7"_s, 184, 14}},
        .detailHeight = 10,
        .footer = dateFooter()};
    report::ReportDefinition def = columns.definition();
    // A column declares one field, so the second printed line of an owner (place, HID, breed) is
    // added to the finished detail band under the matching columns. It starts at 4.5 and the rule
    // lies at 9.5, both within the detail height of 10; a lower height would no longer hold them.
    for (report::Band &b : def.bands)
        if (b.kind == report::BandKind::Detail) {
            b.add(Item::field(13, 4.5, u"IZVS:MESTO"_s, u"@s30"_s));
            b.add(Item::field(62, 4.5, u"IZVS:HID"_s, u"@s12"_s));
            b.add(Item::field(83, 4.5, u"IZVS:RASA"_s, u"@s25"_s));
            b.add(Item::line(0, 9.5, 198, 9.5));
        }
    report::Band &close = def.addBand(report::Band::reportFooter(30));
    close.add(Item::text(0, 1, description.left(50))).add(Item::text(100, 1, u"Ukupno:"_s));
    // The left edges and widths repeat those of the numeric columns above and must change with
    // them, or the totals no longer stand under their figures. The parts print with `@n6` but
    // their totals with `@n7`, leaving one more place for a sum than for a single owner's count.
    const struct { const char16_t *field; double x, w; } sums[] = {
        {u"IZVS:DEOA", 118, 11}, {u"IZVS:DEOB", 130, 11}, {u"IZVS:DEOC", 142, 11}, {u"IZVS:DEORB", 154, 11},
        {u"IZVS:NERASPOREDJENO", 168, 12}, {u"IZVS:UKUPNO", 184, 14}};
    for (const auto &s : sums)
        close.add(Item::total(s.x, 1, report::TotalKind::Sum, QString::fromUtf16(s.field), u"@n7"_s)
                      .width(s.w)
                      .align(report::Align::Right));
    close.add(Item::text(20, 14, u"M.P."_s)).add(Item::line(110, 20, 190, 20));
    close.add(Item::text(120, 21, u"Osnovna odgajivačka organizacija"_s));
    return def;
}

void summaryError(const QString &text, QWidget *parent)
{
    ui::MessageBox::show(text, QString(), ui::MessageIcon::Error, u"&OK"_s, 1, false, parent);
}

// Returns Cancelled without a message when there is no session or the sort choice is given up, and
// Cancelled after an error message when the read fails. In the remaining case the outcome is
// whatever the report runner answers.
ui::ResponseCode summary(const ui::ProcedureCall &call, const FlockSummaryProfile &profile)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    const std::optional<QString> order = reportui::chooseOrder({u"PO IMENU VLASNIKA"_s, u"PO BPG"_s}, call.caller);
    if (!order)
        return ui::ResponseCode::Cancelled;
    const FlockOrderState head = profile.print->order(*call.session);
    // The read reports its failure here and not through the process: the process body returns
    // success in either case, so its own result is dropped and `r` must be tested once the window
    // has closed.
    data::Result r;
    std::unique_ptr<FlockSummaryReport> pages;
    // The counts by part are gathered under "OBRADA U TOKU...", its bar in three steps:
    // the owners' groups, their parts, and what no part holds (one grouped read gives all).
    (void)ui::runProcess({.procedure = u"SpecifikacijaIzvod"_s, .title = u"OBRADA U TOKU..."_s, .cancellable = false,
                          .doneText = QString(), .failedMessage = [](const data::Result &) { return QString(); }},
                         [&](ui::ProcessRun &run) {
                             run.setRange(3);
                             // The sort choice comes back as the text of the chosen entry, so this
                             // literal must match the one offered to `chooseOrder`. A text other
                             // than "PO BPG" sorts by the owner's name.
                             pages = flockSummaryPrint(*call.session, profile, head.number, core::clipped(head.description),
                                                       order->compare(u"PO BPG"_s, Qt::CaseInsensitive) == 0, &r);
                             // The bar moves only after the single read has come back, so the
                             // three steps follow each other at once and do not measure the work.
                             for (int step = 0; step < 3; ++step)
                                 run.step();
                             return data::Result();
                         },
                         call.caller);
    // A read that failed is told, never printed as an order without sent extracts.
    if (!r) {
        // `pages` is set even after a failed read, since `flockSummaryPrint` builds its report
        // from whatever rows it got. That is why `r` decides here and not the pointer.
        tellFlockFailure(u"Poslati izvodi naloga nisu pročitani, specifikacija nije odštampana. Pokušajte ponovo; ako se "
                         u"greška ponovi, javite je podršci."_s,
                         r, call.caller);
        return ui::ResponseCode::Cancelled;
    }
    report::ReportRequest request;
    return reportui::runReport(pages->controller, request, call.caller);
}

// The column "R. br.": the owner's code as a number, or the line's running number.
report::Column numberColumn(const FlockSummaryProfile &profile, const QString &picture, double x, double width)
{
    // With owner codes the number is read from the line itself, in the fixed picture `@n4`;
    // `picture` counts only for running numbers. Those come from the value `RB`, which is no field
    // of the lines: a list using this column must set it in `onRecord` when `ownerCodeNumbers` is
    // off, as both callers do.
    if (profile.ownerCodeNumbers)
        return {u"R. br."_s, u"IZS:SH_VLASNIKA"_s, u"@n4"_s, x, width};
    return {u"R. br."_s, u"RB"_s, picture, x, width};
}

std::unique_ptr<FlockLinesReport> scannedWhereAsked(const FlockSummaryProfile &profile, std::unique_ptr<report::ViewReport> view)
{
    // The result owns the view and the PDF writer together. The controller is given the plain
    // address of `scanned`, which stays valid because the object lives on the heap and only its
    // `unique_ptr` is handed on.
    auto out = std::make_unique<FlockLinesReport>();
    out->view = std::move(view);
    // Both lists show their progress as the extracts' summaries do, not under the lines' table.
    out->controller().setProgressTitle(u"Report QIZVOD"_s);
    // With `scanCopy` the PDF is made as page images at 200 dpi through the writer held in the
    // result. Otherwise no writer is set here and the controller keeps the one it has.
    if (profile.scanCopy) {
        out->scanned.setScanCopy(true, 200);
        out->controller().setPdfWriter(&out->scanned);
    }
    return out;
}

} // namespace

// `rows` is still empty when the processor is built over it; `flockSummaryPrint` fills it
// afterwards, so the processor must see this very list and not a copy. The members are built in
// the order the class declares them, so `definition` and `rows` have to be declared before
// `processor`, and `processor` before `controller`.
FlockSummaryReport::FlockSummaryReport(const FlockSummaryProfile &profile, const QString &description)
    : definition(summaryLayout(profile, description)), processor(rows), controller(definition, processor)
{
    controller.setProgressTitle(u"Report IZVODSPEC"_s);
    report::PdfDocumentInfo document;
    document.subject = document.producer = u"IspisSpiskaZaIzvod"_s;
    document.creator = u"Grla"_s;
    controller.setDocumentInfo(document);
}

std::unique_ptr<FlockSummaryReport> flockSummaryPrint(data::Session &session, const FlockSummaryProfile &profile, qint32 order,
                                                      const QString &description, bool byHolding, data::Result *error)
{
    // A failure is only passed on through `error`; sorting and building go on with the rows
    // returned, so the caller has to check `error` before printing.
    QList<FlockSummaryRow> lines = flockExtractSummary(session, *profile.print->tables, order,
                                                       summarySetting(common::ruminantSettings::kRegistrationNumber), error);
    // Sort key in falling weight: name or BPG, then HID, then breed. An owner with several lines
    // thus has them ordered by holding and breed.
    const auto key = [byHolding](const FlockSummaryRow &l) {
        return QStringList{byHolding ? l.holdingNumber : l.name, l.holding, l.breed};
    };
    // Lines equal in all three parts keep the order in which they were read, so repeated prints of
    // the same rows do not shuffle them.
    std::stable_sort(lines.begin(), lines.end(), [&](const FlockSummaryRow &a, const FlockSummaryRow &b) {
        const QStringList ka = key(a), kb = key(b);
        // The first part that differs decides. Parts are compared as text by character code,
        // ignoring case, not by number or local alphabet: a BPG "1000" comes before "200", and a
        // name starting with "Č" comes after one starting with "Z".
        for (int i = 0; i < ka.size(); ++i)
            if (const int c = QString::compare(ka[i], kb[i], Qt::CaseInsensitive); c != 0)
                return c < 0;
        return false;
    });
    auto pages = std::make_unique<FlockSummaryReport>(profile, description);
    // The owner's code goes in as a number, so its leading zeros depend on the column's picture:
    // "0012" becomes 12, which `@n04` prints as "0012" and `@n4` without zeros. A code that is not
    // a number becomes 0.
    for (const FlockSummaryRow &l : lines)
        pages->rows.append(report::Row{{u"IZVS:SH_VLASNIKA"_s, l.owner.toInt()}, {u"IZVS:VLASNIK"_s, l.name},
                                       {u"IZVS:MESTO"_s, l.place}, {u"IZVS:BPG"_s, l.holdingNumber}, {u"IZVS:HID"_s, l.holding},
                                       {u"IZVS:RASA"_s, l.breed}, {u"IZVS:KOD"_s, l.code}, {u"IZVS:DEOA"_s, l.partA},
                                       {u"IZVS:DEOB"_s, l.partB}, {u"IZVS:DEOC"_s, l.partC}, {u"IZVS:DEORB"_s, l.register_},
                                       {u"IZVS:NERASPOREDJENO"_s, l.unassigned}, {u"IZVS:UKUPNO"_s, l.total}});
    return pages;
}

std::unique_ptr<FlockLinesReport> flockSubsidyPrint(data::Session &session, const FlockSummaryProfile &profile, bool byCode)
{
    // The title carries the held working year, and nothing here asks for one. The registered
    // procedure makes sure of the year before it calls this function; another caller has to do the
    // same. "Odgajivač" at 39 is a heading over the column titles at 44, between the rules at 38
    // and 51.
    const report::ColumnReport columns{
        .name = u"IspisSpiskaZaIzvod"_s,
        .title = u"QIZVOD Report"_s,
        .headerHeight = 52,
        .header = {Item::text(0, 0, summarySetting(common::ruminantSettings::kOrganisationName).left(profile.organisationWidth)),
                   Item::text(0, 4, summarySetting("ADRESA")), Item::text(0, 8, summarySetting("MESTO")),
                   Item::text(0, 12, summarySetting("TELEFONI")),
                   Item::text(120, 4, u"UPRAVA ZA AGRARNA PLAĆANJA"_s),
                   // The authority's place and street address, settings of the installation.
                   Item::text(120, 8, flock::installationText(u"UAPMesto"_s)), Item::text(120, 12, flock::installationText(u"UAPAdresa"_s)),
                   report::titleText(35, 24, u"SPISAK ODGAJIVAČA KOJI PODNOSE ZAHTEV ZA PODSTICAJE"_s),
                   Item::text(45, 31, u"ZA KVALITETNA PRIPLODNA GRLA ("_s + profile.animals.toUpper() + u") ZA "_s
                                          + common::heldWorkingYearText() + u" GODINU"_s),
                   Item::text(60, 39, u"Odgajivač"_s), Item::line(0, 38, 198, 38), Item::line(0, 51, 198, 51)},
        .titleY = 44,
        .columns = {numberColumn(profile, u"@n5"_s, 0, 10),
                    {u"Prezime i ime"_s, u"VLA:IME"_s, u"@s25"_s, 13},
                    {u"Mesto"_s, u"MES:NAZIV"_s, u"@s25"_s, 70},
                    {u"BPG"_s, u"VLA:BPG"_s, u"@s12"_s, 125},
                    {u"Ukupno"_s, u"IZS:BROJ_GRLA"_s, u"@n7"_s, 170, 16}},
        .footer = dateFooter()};
    report::ReportDefinition def = columns.definition();
    def.addBand(report::Band::reportFooter(30))
        .add(Item::text(125, 1, u"Ukupno:"_s))
        .add(Item::total(170, 1, report::TotalKind::Sum, u"IZS:BROJ_GRLA"_s, u"@n7"_s).width(16).align(report::Align::Right))
        .add(Item::text(13, 12, u"Osnovna odgajivačka organizacija"_s))
        .add(Item::line(13, 24, 80, 24))
        .add(Item::text(100, 12, u"M.P."_s));
    // Choosing the code turns the order by owner's name off. The other line options stay at their
    // defaults, unlike the XML export, which sets `onlySent` to false.
    auto print = profile.lines(session, def, profile.print->order(session).number, {.byOwnerName = !byCode});
    // The counter is shared by pointer because the handler may be copied; the copies then go on
    // with one count. It is raised before use, so the records get 1, 2, 3 over the whole list. It
    // belongs to this one print, and a new call starts again from 1.
    if (!profile.ownerCodeNumbers)
        print->onRecord([number = std::make_shared<int>(0)](report::ReportEngine &e, const report::Row &) {
            e.setValue(u"RB"_s, ++*number);
        });
    // Its PDF is named as the order's summary is.
    report::PdfDocumentInfo document;
    document.subject = document.producer = u"IspisSpiskaZaIzvod"_s;
    document.creator = u"Grla"_s;
    print->controller().setDocumentInfo(document);
    return scannedWhereAsked(profile, std::move(print));
}

std::unique_ptr<FlockLinesReport> flockOfficesPrint(data::Session &session, const FlockSummaryProfile &profile, bool byCode)
{
    // Read once, since the heading needs the description and the lines need the number of the same
    // order.
    const FlockOrderState order = profile.print->order(session);
    const report::ColumnReport columns{
        .name = u"IspisSpiskaZaIzvod"_s,
        .title = u"QIZVOD Report"_s,
        .headerHeight = 36,
        .header = {Item::text(3, 0, summarySetting(common::ruminantSettings::kOrganisationName).left(profile.organisationWidth)),
                   Item::field(3, 5, u"SLU:NAZIV1"_s, u"@s30"_s),
                   Item::text(124, 0, core::clipped(order.description).left(profile.descriptionWidth)),
                   report::titleText(20, 13, u"Specifikacija predatih izvoda iz GME na dan"_s),
                   Item::text(126, 13, core::Picture::cached(u"@d6."_s).format(ui::AppState::instance().workingDay())).bold(),
                   // These headings stand right of where their columns' values begin.
                   Item::text(26, 21, u"Odgajivač"_s), Item::text(26, 27, u"Prezime i ime"_s),
                   Item::text(78, 27, u"Mesto"_s), Item::text(117, 27, u"KOD"_s), Item::text(184, 27, u"Ukupno"_s),
                   Item::line(0, 20, 198, 20), Item::line(0, 35, 198, 35)},
        .titleY = 27,
        .columns = {numberColumn(profile, u"@n4"_s, 3, 8),
                    {QString(), u"VLA:IME"_s, u"@s25"_s, 13},
                    {QString(), u"MES:NAZIV"_s, u"@s25"_s, 60},
                    {QString(), u"IZS:KOD"_s, u"@s20"_s, 109},
                    {u"B deo"_s, u"IZS:UKUPNO_B"_s, u"@n-7"_s, 144, 14},
                    {u"C deo"_s, u"IZS:UKUPNO_C"_s, u"@n-7"_s, 163, 14},
                    {QString(), u"IZS:BROJ_GRLA"_s, u"@n-7"_s, 182, 14}},
        .footer = dateFooter().mid(0, 4)};   // no page number
    report::ReportDefinition def = columns.definition();
    // The group closes when the office changes, so the lines must arrive office by office, which
    // `byOffice` asks for below. If they were mixed, one office would be split over several pages,
    // each with a partial total.
    def.addGroup({.name = u"office"_s, .fields = {u"SLU:SH_SLUZBE"_s}, .pageBreakAfter = true,
                  .restartPageNumbers = profile.officePagesFromOne});
    report::Band &close = def.addBand(report::Band::groupFooter(u"office"_s, 32));
    close.add(Item::text(109, 1, u"Ukupno:"_s));
    // Group scope makes each sum cover one office and not the whole list. The left edges 144, 163
    // and 182 and the width 14 repeat those of the columns and must be changed together with them.
    for (const auto &[field, x] : {std::pair{u"IZS:UKUPNO_B"_s, 144.0}, {u"IZS:UKUPNO_C"_s, 163.0}, {u"IZS:BROJ_GRLA"_s, 182.0}})
        close.add(Item::total(x, 1, report::TotalKind::Sum, field, u"@n-7"_s)
                      .width(14)
                      .align(report::Align::Right)
                      .over(report::TotalScope::Group, u"office"_s));
    close.add(Item::line(3, 22, 80, 22)).add(Item::text(3, 23, u"Regionalna odgajivačka organizacija"_s));
    close.add(Item::line(120, 22, 197, 22)).add(Item::text(120, 23, u"Osnovna odgajivačka organizacija"_s));
    auto print = profile.lines(session, def, order.number, {.byOffice = true, .byOwnerName = !byCode});
    // Numbered again from 1 in every office.
    if (!profile.ownerCodeNumbers)
        print->onRecord([office = std::make_shared<QVariant>(), number = std::make_shared<int>(0)](report::ReportEngine &e,
                                                                                                  const report::Row &row) {
            // Offices A, A, B give the numbers 1, 2, 1: the number goes on while the office equals
            // that of the previous record and falls back to 1 when it differs. The comparison has
            // to come before `office` is overwritten, or no change would be seen.
            const QVariant here = row.value(u"SLU:SH_SLUZBE"_s);
            *number = here == *office && *number ? *number + 1 : 1;
            *office = here;
            e.setValue(u"RB"_s, *number);
        });
    return scannedWhereAsked(profile, std::move(print));
}

std::unique_ptr<exchange::XmlDocument> flockOwnersSummaryXml(data::Session &session, const FlockSummaryProfile &profile,
                                                             QString *error, const std::function<void(int)> &written)
{
    // The definition has no bands because nothing is printed; the view serves just as a source of
    // rows. `onlySent` is false, so lines are not limited to those already sent, and the export
    // can list owners that the printed lists leave out.
    auto read = profile.lines(session, report::ReportDefinition(u"ExportSpecifikacijaOdgajivacaXML"_s),
                              profile.print->order(session).number, {.onlySent = false});
    auto document = std::make_unique<exchange::XmlDocument>();
    exchange::XmlDocument &xml = *document;
    xml.setVersion(u"1.0"_s);
    xml.setEncoding(u"windows-1250"_s);
    xml.setRoot(u"specifikacija_odgajivaca"_s);
    QString why;
    report::ViewRowSource &rows = read->rows();
    // `error` may be null, so the reason is read into a local text first. No document is handed
    // out when the rows cannot be opened.
    if (!rows.open(&why)) {
        if (error)
            *error = why;
        return nullptr;
    }
    report::Row row;
    int number = 0;
    // `next` ends the loop both after the last row and on a failed read, so the end of the loop
    // alone does not prove that all owners were read; `readError` is checked afterwards for that.
    while (rows.next(row)) {
        xml.addRecord(u"odgajivac"_s);
        // Fields go to the `odgajivac` record, so `addRecord` must come first for each owner; the
        // fields then follow in the order of the calls below.
        const auto add = [&xml](const QString &name, const QString &value) { xml.addField(u"odgajivac"_s, name, value); };
        add(u"red_br"_s, core::Picture::cached(u"@n_4"_s).format(++number));
        add(u"naziv_odgajivaca"_s, core::clipped(row.value(u"VLA:IME"_s)));
        add(u"mesto_odgajivaca"_s, core::clipped(row.value(u"MES:NAZIV"_s)));
        // The prefix is written even for an owner without a BPG, whose field then holds just
        // "BPG:".
        add(u"bpg_odgajivaca"_s, u"BPG:"_s + core::clipped(row.value(u"VLA:BPG"_s)));
        add(u"ukupno_grla"_s, core::Picture::cached(u"@n_5"_s).format(row.value(u"IZS:BROJ_GRLA"_s)));
        if (written)
            written(number);
    }
    if (!rows.readError().isEmpty() && error)
        *error = rows.readError();
    // A read that broke off halfway gives null and the part already built is dropped, so an
    // incomplete list cannot reach the file. An order without lines is no failure: it gives a
    // document with the root and no owners.
    return rows.readError().isEmpty() ? std::move(document) : nullptr;
}

QString flockSummaryXmlPath(const FlockSummaryProfile &profile)
{
    return core::DataRoot::resolve(profile.xmlFile);
}

void registerFlockSummaries(ui::ProcedureRegistry &registry, const FlockSummaryProfile &profile)
{
    registry.add(u"SpecifikacijaIzvod"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                 [&profile](const ui::ProcedureCall &call) { return summary(call, profile); });
    // Registers the subsidy list first and the offices' list second, with the same steps.
    // `offices` is captured by value because the loop variable is gone when the procedure runs;
    // `profile` is captured by reference.
    for (const bool offices : {false, true})
        registry.add(offices ? u"SpecifikacijaIzvodROO"_s : u"SpecifikacijaIzvodAP"_s, ui::ProcedureKind::Report,
                     ui::SessionUse::CallersSession, [offices, &profile](const ui::ProcedureCall &call) {
                         if (!call.session)
                             return ui::ResponseCode::Cancelled;
                         // The subsidy list is for the working year: without one nothing is printed.
                         if (!offices && !common::workingYear(call.caller))
                             return ui::ResponseCode::Cancelled;
                         // The same text is offered and compared with the answer, so the two
                         // cannot drift apart. The other choice, "PO VLASNIKU", leaves `byCode`
                         // false and sorts by name.
                         const QString second = u"PO SIFRI VLASNIKA"_s;
                         const std::optional<QString> order = reportui::chooseOrder({u"PO VLASNIKU"_s, second}, call.caller);
                         if (!order)
                             return ui::ResponseCode::Cancelled;
                         const bool byCode = order->trimmed().compare(second, Qt::CaseInsensitive) == 0;
                         // `print` owns the controller and the request used by the run, so it must
                         // stay in scope until `runReport` has returned.
                         auto print = offices ? flockOfficesPrint(*call.session, profile, byCode)
                                              : flockSubsidyPrint(*call.session, profile, byCode);
                         return reportui::runReport(print->controller(), print->request(), call.caller);
                     });
    registry.add(u"ExportSpecifikacijaOdgajivacaXML"_s, ui::ProcedureKind::Process, ui::SessionUse::CallersSession,
                 [&profile](const ui::ProcedureCall &call) {
                     if (!call.session)
                         return ui::ResponseCode::Cancelled;
                     // The elements are counted in a small window while they are written.
                     QString error;
                     // Declared outside the process body so that the finished document outlives
                     // the progress window.
                     std::unique_ptr<exchange::XmlDocument> document;
                     const QString running = u"XML izvoz u toku..."_s;
                     const auto shown = [&running](int count) {
                         return running + u"  "_s + core::Picture::cached(u"@n6"_s).format(count);
                     };
                     ui::runProcess(ui::quietProcess(u"ExportSpecifikacijaOdgajivacaXML"_s, u"XML..."_s, shown(0)),
                                    [&](ui::ProcessRun &run) -> data::Result {
                                        document = flockOwnersSummaryXml(*call.session, profile, &error, [&](int count) {
                                            // Called after each owner, so the window shows the
                                            // number written so far. The answer of `keepGoing` is
                                            // dropped: the export runs to its end whatever the
                                            // window says.
                                            run.setText(shown(count));
                                            (void)run.keepGoing();
                                        });
                                        return {};
                                    },
                                    call.caller);
                     // The process body reports success in either case, so a null document is the
                     // sign of a failed read, with the reason in `error`. It is checked before any
                     // folder or file is touched.
                     if (!document) {
                         summaryError(u"XML datoteka nije napravljena: vlasnici naloga nisu pročitani. Pokušajte ponovo; "
                                      u"ako se greška ponovi, javite je podršci.\n"_s
                                          + error,
                                      call.caller);
                         return ui::ResponseCode::Cancelled;
                     }
                     const QString path = flockSummaryXmlPath(profile);
                     // The result of `mkpath` is not tested; a folder that could not be made shows
                     // as a failed write just below.
                     QDir().mkpath(QFileInfo(path).absolutePath());
                     // Written whole or not at all: a file left from an earlier export stays as it was.
                     if (!exchange::writeXmlFile(*document, path, &error)) {
                         ui::MessageBox::show(u"XML datoteka nije upisana: "_s + QDir::toNativeSeparators(path)
                                                  + u". Proverite da li je folder dostupan i da li na disku ima mesta, "
                                                    u"pa ponovite izvoz.\n"_s
                                                  + error,
                                              exchange::XmlDocument::errorCaption(), ui::MessageIcon::Error, u"&OK"_s, 1,
                                              false, call.caller);
                         return ui::ResponseCode::Cancelled;
                     }
                     // Answer 1 is the first button, "DA", and opens the folder of the file, not
                     // the file itself. The export counts as completed with either answer, as the
                     // file is already written.
                     if (ui::MessageBox::show(u"Kreirana je XML datoteka. Otvori lokaciju datoteke?"_s, u"XML"_s,
                                              ui::MessageIcon::Question, u"DA|NE"_s, 1, false, call.caller)
                         == 1)
                         QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
                     return ui::ResponseCode::Completed;
                 });
}

} // namespace flock::extracts
