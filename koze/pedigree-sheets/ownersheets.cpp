/*
 * Prints two lists of one owner's goats, taking the owner and place from the VLASNICI and MESTA
 * records in the caller's session. Nothing here loads those two records, so they must be filled
 * before either handler runs. Each handler first reads its goats under the handed query, then
 * builds the layout and passes it to reportui::runReport. A failed read ends in a message box and
 * Cancelled, before any report is started. The query is parsed against Ovce and evaluated in
 * memory on each goat read; it is never added to the SQL text.
 */
#include "ownersheets.h"

#include "families/flock/milkrecording/seasoncontrolsheet.h"

#include "koze/dictionary/kozetables.h"

#include "platform/data/fieldvalue.h"
#include "platform/data/filterexpression.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/report/recordprocessor.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/reportdefinition.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtCore/QSet>

using namespace Qt::StringLiterals;

namespace koze {

namespace {

using report::Band;
using report::Item;

Item small(Item i)
{
    return i.points(7);
}

// The organisation's name as both sheets' heads print it, in 45 characters.
QString firm()
{
    // Trimmed before the cut, so leading blanks do not use up any of the 45 characters.
    return ui::AppState::instance().setting(u"NAZIVFIRME"_s).trimmed().left(45);
}

ui::ResponseCode printControlSheet(const ui::ProcedureCall &call)
{
    // Without a session there are no owner and place records to read, so the call ends silently as
    // Cancelled.
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    data::Session &s = *call.session;
    QList<flock::SeasonControlAnimal> animals;
    QString error;
    // On false the list is empty and error holds the text for the user, either the parser's or the
    // one for a failed read.
    if (!controlSheetAnimals(s, call.handed.query, &animals, &error)) {
        ui::MessageBox::show(error, u"KONTROLA MUŽE"_s, ui::MessageIcon::Exclamation, u"&OK"_s, 1, true, call.caller);
        return ui::ResponseCode::Cancelled;
    }
    // The controller and the request both come from the sheet object, so it is held here until
    // runReport returns.
    const std::unique_ptr<flock::SeasonControlSheet> sheet = controlSheet(s, animals);
    return reportui::runReport(sheet->controller(), sheet->request(), call.caller);
}

ui::ResponseCode printWorkSheet(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    data::Session &s = *call.session;
    QList<report::Row> rows;
    QString error;
    // An owner with no matching does is not a failure: the result is true, rows is empty and the
    // report still runs.
    if (!workSheetRows(s, call.handed.query, &rows, &error)) {
        ui::MessageBox::show(error, u"RADNI LIST"_s, ui::MessageIcon::Exclamation, u"&OK"_s, 1, true, call.caller);
        return ui::ResponseCode::Cancelled;
    }
    // Built in dependency order: the source takes the rows, the processor the source, and the
    // controller the definition and the processor. All of them are locals that last until
    // runReport has returned.
    const report::ReportDefinition def = workSheetDefinition(s);
    report::MemoryRowSource source(rows);
    report::RecordProcessor processor(source);
    report::ReportController controller(def, processor);
    controller.setProgressTitle(u"Report Ovce"_s);
    showWorkSheetSteps(controller);
    report::PdfReportWriter pdf;
    controller.setPdfWriter(&pdf);
    report::ReportRequest request;
    return reportui::runReport(controller, request, call.caller);
}

} // namespace

// Reads the owner's season control animals first and then, if a query was handed, removes those
// whose goat does not pass it. The list pointer must not be null, while error may be. On each
// false return the list is empty, so a caller cannot print part of a flock by mistake.
bool controlSheetAnimals(data::Session &session, const QString &query, QList<flock::SeasonControlAnimal> *animals,
                         QString *error)
{
    animals->clear();
    // Ovce is the single table in the scope, so the query can name its fields alone. That is why
    // the evaluation below ignores the table number it is given.
    data::FilterScope scope;
    scope.addTable(0, Ovce::def());
    const data::FilterExpression filter = data::FilterExpression::parse(query.trimmed(), scope);
    if (!filter.isValid()) {
        if (error)
            *error = filter.errorText();
        return false;
    }
    const QString owner = session.record<VLASNICI>().SH_VLASNIKA.trimmed();
    // A sheet short of goats, lactations, test days or kiddings would pass
    // for the whole one: none is printed, and the user is told why.
    const auto unread = [&](const data::Result &r) {
        animals->clear();
        if (error)
            *error = flock::seasonControlSheetUnread(r);
        return false;
    };
    if (const data::Result r = flock::readSeasonControlAnimals(
            session, {u"Ovce"_s, QString(), u"KPROIZ"_s, u"KMLEKO"_s, u"PJAG"_s, 0}, owner, animals);
        !r)
        return unread(r);
    // With no query there is nothing to narrow, and the second read of the owner's goats is
    // skipped.
    if (filter.isEmpty())
        return true;
    // The handed query narrows the sheet as it narrows the work sheet: it is
    // read against each of the owner's goats.
    QSet<QString> passing;
    // This reads all the owner's goats, including ones the control sheet left out. The wider set
    // does no harm, because passing is used only to remove animals from the list, never to add
    // any.
    data::Statement goats(session, u"SELECT * FROM {Ovce} WHERE SH_VLASNIKA = :v"_s);
    goats.bind(u"v"_s, owner);
    if (data::Result r = goats.exec(); !r)
        return unread(r);
    while (goats.next()) {
        Ovce goat;
        if (data::Result r = goats.readInto(goat); !r)
            return unread(r);
        // The filter asks for a field by number and gets it from the goat just read. A result that
        // does not convert to true leaves the goat out.
        if (filter.evaluate([&](int, int field) { return data::fieldValue(Ovce::def(), &goat, field); }).toBool())
            passing.insert(goat.ACS.trimmed());
    }
    // next() returns false both at the end of the rows and on a broken read. Without this check a
    // read that stopped halfway would drop the unread goats from the sheet as if they had failed
    // the query.
    if (const data::Result r = goats.readResult(); !r)
        return unread(r);
    // Identifiers are compared exactly, which is why ACS is trimmed before it goes into the set.
    // Example: animals A, B and C with A and C passing leaves A and C in their former order.
    animals->removeIf([&](const flock::SeasonControlAnimal &a) { return !passing.contains(a.id); });
    return true;
}

// Builds the sheet from the buffers as they stand now, with the text fields trimmed. The animals
// are expected to come from controlSheetAnimals() for the same owner, since nothing here compares
// the two.
std::unique_ptr<flock::SeasonControlSheet> controlSheet(data::Session &session,
                                                        const QList<flock::SeasonControlAnimal> &animals)
{
    const VLASNICI &v = session.record<VLASNICI>();
    const flock::SeasonControlOwner owner{firm(),         v.SH_VLASNIKA.trimmed(), v.SH_MESTA.trimmed(),
                                           v.IME.trimmed(), session.record<MESTA>().NAZIV.trimmed(), v.ADRESA.trimmed(),
                                           v.TELEFON1.trimmed(), v.TELEFON2.trimmed(), v.SHKVIRN};
    auto sheet = std::make_unique<flock::SeasonControlSheet>(
        owner, animals, ui::AppState::instance().today(),
        flock::SeasonControlTexts{u"IspisRLKoze"_s, u"KONTROLA MUŽE KOZA"_s, u"Ovce"_s, u"SpisakUGrla"_s, u"Jarenje:"_s,
                                  true});
    // The progress window shows the identification number of the doe it is at.
    sheet->controller().setStepText([](const report::Row &row) { return row.value(u"ID"_s).toString(); });
    return sheet;
}

void showWorkSheetSteps(report::ReportController &controller)
{
    controller.setStepText([](const report::Row &row) { return row.value(u"TETOVIR"_s).toString(); });
}

QString workSheetUnread(const data::Result &failed)
{
    return u"Radni list nije odštampan: koze vlasnika nisu pročitane. Pokušajte ponovo; ako se greška ponovi, javite "
           u"je podršci.\n"_s
           + failed.error().engineWords();
}

// Reads and numbers the work sheet's lines in one pass. Rows must not be null; error may be. Lines
// are appended as they are read, so rows is to be used only after a true return.
bool workSheetRows(data::Session &session, const QString &query, QList<report::Row> *rows, QString *error)
{
    rows->clear();
    data::FilterScope scope;
    scope.addTable(0, Ovce::def());
    const data::FilterExpression filter = data::FilterExpression::parse(query.trimmed(), scope);
    if (!filter.isValid()) {
        if (error)
            *error = filter.errorText();
        return false;
    }
    // COALESCE makes an unset mark or date count as 0, so such goats stay on the sheet. An unset
    // POL is kept through its own test, because in SQL NULL <> 'M' is not true and the row would
    // be lost. ACS as second key fixes the order of goats with the same tattoo.
    data::Statement goats(session, u"SELECT * FROM {Ovce} WHERE SH_VLASNIKA = :v AND COALESCE(IZBACISASMOTRE, 0) = 0"
                                   u" AND COALESCE(DATUMIZL, 0) = 0 AND (POL IS NULL OR POL <> 'M')"
                                   u" ORDER BY TETOVIR, ACS"_s);
    goats.bind(u"v"_s, session.record<VLASNICI>().SH_VLASNIKA.trimmed());
    // A sheet short of goats would pass for the whole one: none is made.
    const auto unread = [error](const data::Result &r) {
        if (error)
            *error = workSheetUnread(r);
        return false;
    };
    if (data::Result r = goats.exec(); !r)
        return unread(r);
    int number = 0;
    while (goats.next()) {
        Ovce goat;
        if (data::Result r = goats.readInto(goat); !r)
            return unread(r);
        if (!filter.isEmpty()) {
            const QVariant passes = filter.evaluate([&](int, int field) { return data::fieldValue(Ovce::def(), &goat, field); });
            if (!passes.toBool())
                continue;
        }
        // The number is raised only for goats that passed the filter, so RB has no gaps. Example:
        // of three goats read the second fails the query, and the other two are numbered 1 and 2.
        rows->append({{u"RB"_s, ++number},
                      {u"TETOVIR"_s, goat.TETOVIR.trimmed()},
                      {u"ACS"_s, goat.ACS.trimmed()},
                      {u"TETOVIR_O"_s, goat.TETOVIR_O.trimmed()}});
    }
    // As with the control sheet, the end of the loop alone does not prove that all rows were read.
    if (const data::Result r = goats.readResult(); !r)
        return unread(r);
    return true;
}

// Lays out the landscape page in four bands: heading with grid head, one line per goat, closing
// block and page footer. The heading texts are taken from the buffers here, so the definition
// belongs to the owner current at this moment. Each band is filled before the next is added.
report::ReportDefinition workSheetDefinition(data::Session &session)
{
    const VLASNICI &v = session.record<VLASNICI>();
    report::ReportDefinition def(u"IspisRLKoze2"_s);
    def.page.orientation = QPageLayout::Landscape;
    Band &h = def.addBand(Band::pageHeader(48));
    h.add(Item::text(0, 0, firm()).points(9).bold());
    h.add(Item::text(0, 6, v.SH_MESTA.trimmed()).points(8));
    h.add(Item::text(14, 6, v.IME.trimmed()).points(9).bold());
    h.add(Item::text(14, 11, v.ADRESA.trimmed()).points(8));
    h.add(Item::text(70, 11, v.TELEFON1.trimmed()).points(8));
    h.add(Item::text(95, 11, v.TELEFON2.trimmed()).points(8));
    h.add(Item::text(14, 16, session.record<MESTA>().NAZIV.trimmed()).points(8));
    h.add(Item::text(200, 6, u"DATUM:"_s).points(8));
    h.add(Item::line(215, 10, 265, 10, 0.2));
    h.add(Item::text(110, 22, u"RADNI LIST - KOZE"_s).points(11).bold());
    // The grid: RB, tattoo, identifier, the local number and the sire, then the
    // hand-written services, kiddings and kids, each group over its columns.
    const double columns[] = {0, 10, 36, 64, 88, 112, 134, 162, 184, 197, 207, 237, 267};
    const double groups[] = {0, 10, 36, 64, 88, 112, 162, 184, 267};
    const double inGroups[] = {134, 197, 207, 237};
    // The box runs from 32 to 48, the full height of the band, so the grid meets the first goat
    // line without a gap.
    h.add(Item::box(0, 32, 267, 16, 0.2));
    for (double x : groups)
        h.add(Item::line(x, 32, x, 48, 0.2));
    // These four lines start at 38, below the group titles, because they divide columns inside a
    // group. The line at 134 splits PRIPUSTA, which spans 112 to 162, into date and sire.
    for (double x : inGroups)
        h.add(Item::line(x, 38, x, 48, 0.2));
    h.add(Item::line(112, 38, 267, 38, 0.2));
    const struct { double x, y; const char *title; } titles[] = {
        {1, 39, "RB"},      {12, 39, "TETOVIR"}, {38, 39, "CS (RS) BROJ"}, {66, 37, "LOKALNI"}, {66, 41, "BROJ"},
        {90, 39, "OTAC"},   {114, 41, "DATUM"},  {136, 41, "OTAC"},        {164, 41, "DATUM"},  {186, 41, "BROJ"},
        {199, 41, "POL"},   {209, 41, "TETOVIR"}, {239, 41, "ID BROJ"}};
    for (const auto &t : titles)
        h.add(small(Item::text(t.x, t.y, QString::fromUtf8(t.title))).bold());
    const struct { double from, to; const char *title; } heads[] = {
        {112, 162, "PRIPUSTA"}, {162, 184, "JARENJA"}, {184, 267, "JARADI"}};
    // Centred over the group by giving the text the group's own width, for example 162 - 112 = 50
    // for PRIPUSTA.
    for (const auto &g : heads)
        h.add(small(Item::text(g.from, 33.5, QString::fromUtf8(g.title))).bold().width(g.to - g.from).align(report::Align::Center));

    Band &d = def.addBand(Band::detail(7));
    for (double x : columns)
        d.add(Item::line(x, 0, x, 7, 0.2));
    d.add(Item::line(0, 7, 267, 7, 0.2));
    // Only four columns get a value. The local number at 64 to 88 and everything from 112 on stay
    // blank for handwriting.
    d.add(small(Item::field(1, 1, u"RB"_s, u"@n3"_s)).width(8).align(report::Align::Right));
    d.add(small(Item::field(12, 1, u"TETOVIR"_s, u"@s12"_s)).bold());
    d.add(small(Item::field(38, 1, u"ACS"_s, u"@s12"_s)));
    d.add(small(Item::field(90, 1, u"TETOVIR_O"_s, u"@s12"_s)));

    Band &c = def.addBand(Band::reportFooter(30));
    c.add(small(Item::text(0, 3, u"Ukupno"_s)).bold());
    // Counts the goat lines over the whole report, so it agrees with the last RB printed.
    c.add(Item::total(12, 3, report::TotalKind::Count, u"ACS"_s, u"@n4"_s).over(report::TotalScope::Report).points(7).bold());
    c.add(small(Item::text(0, 12, u"KONTROLU IZVRŠIO"_s)));
    c.add(Item::line(0, 22, 50, 22, 0.2));
    c.add(small(Item::text(70, 12, u"M.P."_s)));
    c.add(small(Item::text(100, 12, u"PROIZVOĐAČ"_s)));
    c.add(Item::line(100, 22, 150, 22, 0.2));
    Band &f = def.addBand(Band::pageFooter(8));
    f.add(small(Item::text(0, 2, u"Strana"_s)));
    f.add(small(Item::pageNumber(12, 2)));
    return def;
}

void registerOwnerSheets(ui::ProcedureRegistry &registry)
{
    // Both entries run on the caller's session, because the owner and place are read from its
    // record buffers. A session of their own would not carry that selection.
    registry.add({u"IspisRLKoze"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession, &printControlSheet});
    registry.add({u"IspisRLKoze2"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession, &printWorkSheet});
}

} // namespace koze
