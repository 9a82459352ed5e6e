// The breeders list's prints and text export. Each reads the list's work
// table in owner-code order through one view, filtered by the query the list
// handed over (applied once: the list takes it back after the call).

#include "breedersprints.h"
#include "procedures_p.h"

#include "common/breeders/breedersview.h"
#include "families/cattle/breeders/breedersprintruns.h"
#include "krave/lactations/reviewparameters.h"
#include "krave_dict/tables/Asist.h"
#include "krave_dict/tables/METODE.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/QSpisak.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/Trezor.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/core/atomicfile.h"
#include "platform/core/codepage.h"
#include "platform/core/daynumber.h"
#include "platform/data/filterexpression.h"
#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/report/columnreport.h"
#include "platform/report/item.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/report/pagecheck.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/safefilename.h"
#include "platform/report/valuescope.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtCore/QDir>

using namespace Qt::StringLiterals;

namespace krave {

namespace {

// The view's tables in the order they are joined: 0 the work table.
enum BreedersTable { Work, Owner, Assistant, Place, District, Office, Method };

// The reports and the text export both build their view here, so they share tables and owner-code
// order. The order of the joins must stay that of BreedersTable, whose numbers are used to read
// values and to set up the filter's scope.
void joinBreedersView(data::View &view)
{
    common::breeders::BreedersView<QSpisak, VLASNICI, Asist, MESTA, Trezor, Sluzbe>::join<METODE>(
        view, QSpisak::Key::po_shvlasnika);
}

using report::Align;
using report::Band;
using report::Item;
using report::TotalKind;

// A count right-aligned in a width of 10 mm unless told otherwise; columns set 12 mm apart thus
// keep 2 mm between them.
Item number(double x, double y, const char *field, double width = 10)
{
    return Item::field(x, y, QString::fromLatin1(field), u"@n5"_s).width(width).align(Align::Right);
}

// The picture is two digits wider than in number(), since a column's sum outgrows its single
// counts.
Item sum(double x, double y, const char *field, double width = 10)
{
    return Item::total(x, y, TotalKind::Sum, QString::fromLatin1(field), u"@n7"_s).width(width).align(Align::Right);
}

// The three values come from the start values set in breedersPrint, not from the view. The width
// is in characters: 60 gives the picture "@s60".
QList<Item> organisationLines(int width)
{
    const QString picture = u"@s%1"_s.arg(width);
    return {Item::field(0, 0, u"NAZIVFIRME"_s, picture).bold(), Item::field(0, 4, u"ADRESA"_s, picture),
            Item::field(0, 8, u"MESTO"_s, picture)};
}

// Takes up the space from y down to the name at y + 14, so the band must be higher than that: at y
// = 12 the name starts at 26, inside a footer of 40.
void signature(Band &band, double x, double y, const QString &caption, const QString &field)
{
    band.add(Item::text(x, y, caption));
    band.add(Item::line(x, y + 12, x + 70, y + 12));
    band.add(Item::field(x, y + 14, field, u"@s40"_s));
}

report::ReportDefinition listDefinition()
{
    // The name given here is reused by breedersPrint, which writes it into the PDF's subject and
    // producer.
    report::ReportDefinition def(u"IspisOdgajivaca"_s);
    // The width adds up with the margins below: 198 + 2 × 6 = 210, an upright A4 sheet.
    def.page.orientation = QPageLayout::Portrait;
    // The frames run 198 mm across the upright sheet: margins of 6 mm hold them.
    def.page.margins = QMarginsF(6, 10, 6, 10);
    Band &header = def.addBand(Band::pageHeader(42));
    header.items = organisationLines(60);
    header.add(report::titleText(30, 14, u"SPISAK ODGAJIVAČA KVALITETNE PRIPLODNE STOKE"_s));
    header.add(Item::box(0, 24, 198, 18));
    header.add(Item::text(1, 26, u"Redni"_s)).add(Item::text(1, 30, u"broj"_s));
    header.add(Item::text(14, 26, u"ODGAJIVAČ (prezime i ime, telefon)"_s));
    header.add(Item::text(14, 33, u"ADRESA I BROJ REGISTROVANOG GAZDINSTVA"_s));
    header.add(Item::text(120, 26, u"BROJ GRLA PO KATEGORIJAMA"_s));
    header.add(Item::text(122, 33, u"KRAVE"_s)).add(Item::text(150, 33, u"JUNICE"_s));
    header.add(Item::text(180, 30, u"Ukupno"_s));
    // Each breeder takes two text rows, at 0 and 5, with the rule at 11 closing the band of 12.
    // The running number and the total belong to both rows and therefore stand between them, at 3.
    Band &detail = def.addBand(Band::detail(12));
    detail.add(Item::field(0, 3, u"REDNI"_s, u"@n5"_s).width(10).align(Align::Right));
    detail.add(Item::field(14, 0, u"VLA:IME"_s, u"@s25"_s)).add(Item::field(62, 0, u"VLA:TELEFON1"_s, u"@s10"_s));
    // The upper row holds the counts with HB and the lower row those without, cows on the left and
    // heifers on the right, under the header's KRAVE and JUNICE.
    detail.add(Item::text(112, 0, u"sa HB brojem"_s)).add(number(132, 0, "QSP:KSAHB"));
    detail.add(Item::text(144, 0, u"sa HB brojem"_s)).add(number(164, 0, "QSP:JSAHB"));
    detail.add(Item::field(14, 5, u"MES:NAZIV"_s, u"@s25"_s)).add(Item::field(52, 5, u"VLA:ADRESA"_s, u"@s25"_s));
    detail.add(Item::field(90, 5, u"VLA:BPG"_s, u"@n012"_s));
    detail.add(Item::text(112, 5, u"bez HB broja"_s)).add(number(132, 5, "QSP:KBEZHB"));
    detail.add(Item::text(144, 5, u"bez HB broja"_s)).add(number(164, 5, "QSP:JBEZHB"));
    detail.add(number(180, 3, "QSP:UKUPNO"));
    detail.add(Item::line(0, 11, 198, 11));
    Band &closing = def.addBand(Band::reportFooter(34));
    signature(closing, 10, 6, u"OSNOVNA ODGAJIVAČKA SLUŽBA:"_s, u"NAZIVFIRME"_s);
    // NAZIVFIRME is a start value, the same for the whole print, while SLU:NAZIV1 is read from the
    // view.
    signature(closing, 110, 6, u"REGIONALNA SLUŽBA:"_s, u"SLU:NAZIV1"_s);
    def.addBand(Band::pageFooter(8)).items = report::pageNumberFooter(u"Strana "_s);
    return def;
}

// The columns of the counts by breed and housing, shared by the one-line list
// and the breeding programme: x of "SIM" krave and the pairs after it.
void breedColumns(Band &header, double x, double y)
{
    // The breeds must stand in the order of countFields, since headings and counts are matched by
    // position alone.
    const char *breeds[] = {"SIM", "HF", "Brown swiss"};
    // A breed takes 24 mm, 12 for cows and 12 for heifers. With x = 170, SIM starts at 170 and
    // 182, HF at 194 and 206, Brown swiss at 218 and 230.
    for (int i = 0; i < 3; ++i) {
        header.add(Item::text(x + i * 24, y, QString::fromLatin1(breeds[i])));
        header.add(Item::text(x + i * 24, y + 4, u"Krave"_s)).add(Item::text(x + i * 24 + 12, y + 4, u"Junice"_s));
    }
    // These three follow the breeds' 3 × 24 = 72 mm in the same steps of 12; with x = 170 they
    // stand at 242, 254 and 266.
    header.add(Item::text(x + 72, y + 4, u"SL."_s)).add(Item::text(x + 84, y + 4, u"VEZ."_s));
    header.add(Item::text(x + 96, y + 4, u"Ukupno"_s));
}

// The i-th field is printed under the i-th heading of breedColumns. The same name serves the row's
// count and its sum.
const char *const countFields[] = {"QSP:SIMKRAVA", "QSP:SIMJUNICA", "QSP:HFKRAVA", "QSP:HFJUNICA", "QSP:BSKRAVA",
                                   "QSP:BSJUNICA", "QSP:SLOBODNO", "QSP:VEZANO", "QSP:UKGOVEDA"};

// Places a count and its sum at the same x, so that the sums stand under their columns. The
// callers pass 166, 4 mm left of the headings, because the numbers are right-aligned: the first
// ends at 176, the last, from 262, at 272.
void countItems(Band &detail, Band &sums, double x)
{
    // The 9 is the length of countFields and must change with it.
    for (int i = 0; i < 9; ++i) {
        detail.add(number(x + i * 12, 0, countFields[i]));
        sums.add(sum(x + i * 12, 2, countFields[i]));
    }
}

report::ReportDefinition linesDefinition()
{
    report::ReportDefinition def(u"SpisakOdgNovi"_s);
    // Here the width adds up as 285 + 2 × 6 = 297, a landscape A4 sheet.
    def.page.orientation = QPageLayout::Landscape;
    // The frames run 285 mm across the landscape sheet: margins of 6 mm hold them.
    def.page.margins = QMarginsF(6, 10, 6, 10);
    Band &header = def.addBand(Band::pageHeader(36));
    header.items = organisationLines(40);
    header.add(report::titleText(80, 14, u"SPISAK ODGAJIVAČA KVALITETNE PRIPLODNE STOKE"_s));
    header.add(Item::box(0, 24, 285, 12));
    header.add(Item::text(1, 26, u"Redni"_s)).add(Item::text(1, 30, u"broj"_s));
    // The x values repeat those of the detail fields below, so a column is moved in both places.
    const struct { double x; const char *text; } titles[] = {
        {13, "PREZIME I IME"}, {55, "BPG"}, {78, "MESTO"}, {112, "ADRESA"}, {150, "TELEFON"}};
    for (const auto &t : titles)
        header.add(Item::text(t.x, 30, QString::fromUtf8(t.text)));
    breedColumns(header, 170, 26);
    Band &detail = def.addBand(Band::detail(6));
    detail.add(Item::field(0, 0, u"REDNI"_s, u"@n5"_s).width(10).align(Align::Right));
    detail.add(Item::field(13, 0, u"VLA:IME"_s, u"@s25"_s)).add(Item::field(55, 0, u"VLA:BPG"_s, u"@n012"_s));
    detail.add(Item::field(78, 0, u"MES:NAZIV"_s, u"@s20"_s)).add(Item::field(112, 0, u"VLA:ADRESA"_s, u"@s25"_s));
    detail.add(Item::field(150, 0, u"VLA:TELEFON1"_s, u"@s10"_s));
    detail.add(Item::line(0, 5.5, 285, 5.5));
    Band &closing = def.addBand(Band::reportFooter(40));
    // The detail band gets its counts only after the footer has been added, so this relies on
    // addBand leaving earlier references valid.
    countItems(detail, closing, 166);
    signature(closing, 10, 12, u"OSNOVNA ODGAJIVAČKA ORGANIZACIJA:"_s, u"NAZIVFIRME"_s);
    def.addBand(Band::pageFooter(8)).items = report::pageNumberFooter(u"Strana "_s);
    return def;
}

// The breeding goal's column and the lines it may take: the breeder's three
// lines beside the yields, then one band a line below them. A goal of 1023
// characters takes fewer lines than kGoalLines in any letters it is written in.
constexpr double kGoalX = 58;
// The column ends at 58 + 68 = 126, exactly where the yields begin in programmeDefinition; a wider
// one would print into them.
constexpr double kGoalWidth = 68;
// Three lines of 5 mm fill 15 of the detail band's 15.5 mm.
constexpr int kGoalLinesBeside = 3;
constexpr int kGoalLines = 48;

// Gives CILJ0 to CILJ47. The definition, the start values and the record step all name the lines
// through this function, so they cannot drift apart.
QString goalLineName(int line)
{
    return u"CILJ%1"_s.arg(line);
}

// The goal's lines as the column holds them: its own line breaks kept, each
// line wrapped at word ends as the page measures the text (a word wider than
// the column is cut where it no longer fits), blank lines left out.
QStringList goalLines(const QString &goal)
{
    // The measure is only right while this default font is the one the CILJ items print in; those
    // items set no font of their own.
    const report::FontSpec font;
    const auto fits = [&font](const QString &text) { return report::textWidthMm(text, font) <= kGoalWidth; };
    QStringList lines;
    // Windows line ends are reduced to one character first, so that no carriage return is left at
    // the end of a line. An empty paragraph has no words and so gives no line.
    for (const QString &paragraph : QString(goal).replace(u"\r\n"_s, u"\n"_s).split(u'\n')) {
        QString line;
        // Runs of spaces count as one, as the words are joined again by a single space.
        for (const QString &word : paragraph.split(u' ', Qt::SkipEmptyParts)) {
            QString rest = word;
            // Each pass does one of three things: puts the rest of the word on the line, closes a
            // line that has no room for it, or cuts a piece off a word too wide for an empty line.
            // The last two lead on to a new line, so the loop comes to an end.
            while (!rest.isEmpty()) {
                const QString longer = line.isEmpty() ? rest : line + u' ' + rest;
                if (fits(longer)) {
                    line = longer;
                    rest.clear();
                } else if (!line.isEmpty()) {
                    // The word is not used up here; the next pass tries it again on an empty line.
                    lines << line;
                    line.clear();
                } else {
                    // At least one character is taken even if it does not fit, as otherwise the
                    // rest would not shrink and the loop would not end.
                    qsizetype n = 1;
                    while (n < rest.size() && fits(rest.left(n + 1)))
                        ++n;
                    // What is left of a cut word goes round again, and its last piece can share a
                    // line with the next word.
                    lines << rest.left(n);
                    rest = rest.mid(n);
                }
            }
        }
        // The paragraph's last line has not been closed by a following word, so it is added here;
        // this keeps the goal's own line breaks.
        if (!line.isEmpty())
            lines << line;
    }
    // More lines than the bands hold (never for a goal the method can keep): the rest on the last.
    if (lines.size() > kGoalLines)
        lines.replace(kGoalLines - 1, lines.mid(kGoalLines - 1).join(u' '));
    // With 50 lines, the 48th by now holds the 48th, 49th and 50th joined, and the cut drops the
    // two that were copied into it. Shorter lists pass unchanged.
    return lines.mid(0, kGoalLines);
}

report::ReportDefinition programmeDefinition()
{
    report::ReportDefinition def(u"OdgajivackiProgram"_s);
    def.page.orientation = QPageLayout::Landscape;
    // The frames run 285 mm across the landscape sheet: margins of 6 mm hold them.
    def.page.margins = QMarginsF(6, 10, 6, 10);
    Band &header = def.addBand(Band::pageHeader(40));
    header.items = organisationLines(60);
    header.add(report::titleText(80, 14, u"SPISAK ODGAJIVAČA - ODGAJIVAČKI PROGRAM"_s));
    // The breed from the start values, so the page names the breed whose goal is printed.
    header.add(Item::field(110, 20, u"RASA"_s, u"@s25"_s));
    header.add(Item::box(0, 26, 285, 14));
    header.add(Item::text(1, 28, u"Redni"_s)).add(Item::text(1, 32, u"broj"_s));
    header.add(Item::text(13, 28, u"PREZIME I IME"_s)).add(Item::text(13, 33, u"MESTO"_s));
    header.add(Item::text(58, 30, u"ODGAJIVAČKI CILJ"_s));
    header.add(Item::text(130, 28, u"MLEKO"_s)).add(Item::text(130, 32, u"MM"_s)).add(Item::text(130, 36, u"PROT"_s));
    header.add(Item::text(150, 32, u"%"_s));
    breedColumns(header, 170, 28);
    // The height covers three rows of 5 mm and carries no rule of its own; the CRTA band draws it
    // below the goal's last line.
    Band &detail = def.addBand(Band::detail(15.5));
    detail.add(Item::field(0, 0, u"REDNI"_s, u"@n5"_s).width(10).align(Align::Right));
    detail.add(Item::field(13, 0, u"VLA:IME"_s, u"@s25"_s)).add(Item::field(13, 5, u"MES:NAZIV"_s, u"@s25"_s));
    for (int line = 0; line < kGoalLinesBeside; ++line)
        detail.add(Item::field(kGoalX, line * 5, goalLineName(line)));
    const char *yields[] = {"QSP:MPROSEK", "QSP:UKMM", "QSP:UKPROT"};
    // The yields end at 126 + 14 = 140 and the percentages beside them at 142 + 20 = 162, which
    // leaves the counts free from 166 on.
    for (int i = 0; i < 3; ++i)
        detail.add(Item::field(126, i * 5, QString::fromLatin1(yields[i]), u"@n7"_s).width(14).align(Align::Right));
    // The percentages stand at 5 and 10, level with UKMM and UKPROT; the milk in the top row has
    // none.
    detail.add(Item::field(142, 5, u"QSP:MMPROC"_s, u"@n10.2"_s).width(20).align(Align::Right));
    detail.add(Item::field(142, 10, u"QSP:PROTPROC"_s, u"@n10.2"_s).width(20).align(Align::Right));
    Band &closing = def.addBand(Band::reportFooter(40));
    countItems(detail, closing, 166);
    // The rest of a long goal, a line a band, and the rule that closes the breeder.
    for (int line = kGoalLinesBeside; line < kGoalLines; ++line) {
        // The condition below copies the name, as it is tested while the report runs, long after
        // this loop.
        const QString name = goalLineName(line);
        // A band shows only when its line has text: a goal of 4 lines shows the band of CILJ3, and
        // the other 44 stay hidden and add no height.
        Band &more = def.addBand(Band::detail(5, name));
        more.add(Item::field(kGoalX, 0, name));
        more.visibleWhen = [name](const report::ValueScope &scope) { return !scope.value(name).toString().isEmpty(); };
    }
    // Being a detail band added after the goal's bands, it falls under the last of them that is
    // shown, however long the goal.
    def.addBand(Band::detail(0.5, u"CRTA"_s)).add(Item::line(0, 0, 285, 0));
    // The footer is filled only now, after many more bands have been added, so its reference must
    // still be valid here.
    signature(closing, 10, 12, u"OSNOVNA ODGAJIVAČKA ORGANIZACIJA:"_s, u"NAZIVFIRME"_s);
    def.addBand(Band::pageFooter(8)).items = report::pageNumberFooter(u"Strana "_s);
    return def;
}

} // namespace

// Picks the goal by the breed's first letter alone, whatever its case or the spaces around it: "
// hf" takes the first text, "B" and "BS" both the last.
QString breedingGoal(const QString &breed, const QString &hf, const QString &sim, const QString &bs)
{
    const QString b = breed.trimmed().toUpper();
    if (b.startsWith(u'H'))
        return hf;
    if (b.startsWith(u'S'))
        return sim;
    if (b.startsWith(u'B'))
        return bs;
    // An unknown or blank breed gives no goal; goalLines then returns no lines and the goal's
    // column stays empty.
    return QString();
}

// Prepares a print without running it: layout, joined view, document details, start values, the
// step for each record and the filter. The caller owns the report that is returned.
std::unique_ptr<report::ViewReport> breedersPrint(data::Session &session, BreedersPrint kind, const QString &query)
{
    const report::ReportDefinition def = kind == BreedersPrint::List ? listDefinition()
                                         : kind == BreedersPrint::Lines ? linesDefinition()
                                                                        : programmeDefinition();
    auto print = std::make_unique<report::ViewReport>(session, QSpisak::def(), def);
    joinBreedersView(print->view());
    // All three name their PDF files as the list, each keeping its preview's own place.
    report::PdfDocumentInfo info;
    info.title = u"IspisOdgajivaca"_s;
    // The three prints share one title, so where a creator is set the definition's own name goes
    // into subject and producer and tells their files apart.
    if (const QString creator = reportui::procedureDocumentsCreator(); !creator.isEmpty()) {
        info.subject = info.producer = def.name;
        info.creator = creator;
    }
    print->controller().setDocumentInfo(info);
    ui::AppState &state = ui::AppState::instance();
    const QString breed = breedersReviewParameters().breed.trimmed();
    // The values the layouts name without a table prefix. REDNI starts at 0 because the record
    // step adds 1 before use, so the first breeder gets 1.
    report::ViewReport::StartValues start{{u"NAZIVFIRME"_s, state.setting(u"NAZIVFIRME"_s).trimmed()},
                      {u"ADRESA"_s, state.setting(u"Adresa"_s).trimmed()},
                      {u"MESTO"_s, state.setting(u"Mesto"_s).trimmed()}, {u"RASA"_s, breed}, {u"REDNI"_s, 0}};
    // The goal's names are set up empty for all three kinds, though only the programme's layout
    // prints them.
    for (int line = 0; line < kGoalLines; ++line)
        start.append({goalLineName(line), QString()});
    print->setStartValues(start);
    const bool programme = kind == BreedersPrint::Programme;
    // The step runs after this function has returned, so it holds copies of the breed and the
    // flag, not references.
    print->onRecord([breed, programme](report::ReportEngine &e, const report::Row &row) {
        e.setValue(u"REDNI"_s, e.value(u"REDNI"_s).toInt() + 1);
        if (!programme)
            return;
        // The three texts come from the breeder's own METODE record, while the choice among them
        // follows the one breed of the review parameters.
        const QStringList lines = goalLines(breedingGoal(breed, row.value(u"MET:OPISHF"_s).toString().trimmed(),
                                                         row.value(u"MET:OPISSIM"_s).toString().trimmed(),
                                                         row.value(u"MET:OPISW"_s).toString().trimmed()));
        // All the names are written, not just those with text: if the last breeder had 10 lines
        // and this one has 2, CILJ2 to CILJ9 must be emptied or the old lines would print again.
        for (int line = 0; line < kGoalLines; ++line)
            e.setValue(goalLineName(line), line < lines.size() ? lines.at(line) : QString());
    });
    // The query is passed on as text and left to the report's request, unlike in
    // exportBreedersText, which parses it itself.
    print->request().pendingFilter = query;
    return print;
}

QString breedersTextFileName(const QString &organisation)
{
    QString name = organisation;
    // Only spaces at the end are removed, so that none stands before ".txt"; inner and leading
    // ones go on to safeFileName.
    while (name.endsWith(u' '))
        name.chop(1);
    return report::safeFileName(u"SPISAK_ODG_"_s + name + u".txt"_s);
}

// Reads the whole list first and writes the file only then. Before each stage told is given the
// message that would fit a failure there, so an early return needs no text of its own; the error
// itself carries the technical words. Both path and told may be null.
data::Result exportBreedersText(data::Session &session, const QString &query, const QString &folder,
                                const QString &organisation, QString *path, QString *told)
{
    const QString file = QDir(folder).filePath(breedersTextFileName(organisation));
    // Set before anything can fail, so the caller has the name after a failure too.
    if (path)
        *path = file;
    const QString shown = QDir::toNativeSeparators(file);
    auto tell = [told](const QString &text) {
        if (told)
            *told = text;
    };
    // What a failure tells before the engine's words until the lines are read.
    tell(QString::fromUtf8("Spisak odgajivača nije pročitan, pa datoteka %1 nije kreirana. Zatvorite spisak i otvorite "
                           "ga ponovo; ako se greška ponovi, javite je podršci.")
             .arg(shown));
    data::View view(session, QSpisak::def());
    joinBreedersView(view);
    // A blank query sets no filter, and the rows of the work table are exported without a choice.
    if (!query.trimmed().isEmpty()) {
        data::FilterScope scope;
        // The position is the table's number in the view, so this order must be that of
        // BreedersTable; swapping two would test the query against the wrong table's fields.
        const data::TableDef *tables[] = {&QSpisak::def(), &VLASNICI::def(), &Asist::def(), &MESTA::def(),
                                          &Trezor::def(), &Sluzbe::def(), &METODE::def()};
        for (int i = 0; i < 7; ++i)
            scope.addTable(i, *tables[i]);
        const data::FilterExpression filter = data::FilterExpression::parse(query, scope);
        // A query that cannot be parsed stops the export before the view is opened, with advice of
        // its own for the user.
        if (!filter.isValid()) {
            tell(QString::fromUtf8("Upit se ne može primeniti, pa datoteka %1 nije kreirana. Ispravite upit (ili ga "
                                   "obrišite) dugmetom „UPIT“, pa pritisnite „EKSPORT -> .TXT“ ponovo.")
                     .arg(shown));
            return data::Error(data::BackEndError, filter.errorText());
        }
        // The condition is written in the session's own SQL dialect and must be set before the
        // view is opened.
        view.setFilter(filter.condition(session.dialect()));
    }
    if (data::Result r = view.open(); !r)
        return r;
    // There are 20 headings for 9 texts, the contract date, 9 counts and the average; a field
    // added below needs its heading at the same place here.
    QStringList lines{u"IME\tADRESA\tMESTO\tHID\tBPG\tJMBG\tTELEFON1\tTELEFON2\tBR. UGOVORA\tDATUM UG.\tKRAVA SA HB\t"
                      "KRAVA BEZ HB\tJUNICA SA HB\tJUNICA BEZ HB\tSA RB\tUKUPNO\tHF KRAVA\tSIM KRAVA\tPODMADAK\tPROSEK"_s};
    using V = VLASNICI::F;
    using Q = QSpisak::F;
    // The -1 holds the third place for MESTO, which is read from the place table and not from the
    // owner.
    const int texts[] = {V::IME.index, V::ADRESA.index, -1, V::HID.index, V::BPG.index, V::JMBG.index,
                         V::TELEFON1.index, V::TELEFON2.index, V::BROJUGOVORA.index};
    const int counts[] = {Q::KSAHB.index, Q::KBEZHB.index, Q::JSAHB.index, Q::JBEZHB.index, Q::SARB.index,
                          Q::UKUPNO.index, Q::HFKRAVA.index, Q::SIMKRAVA.index, Q::PODMLADAK.index};
    // Rows come in pages of 500. The result r controls the loop: a failed page ends it, and the
    // check after closing tells that from a normal end.
    data::Result r = view.first(500);
    while (r) {
        for (const data::ViewRow &row : view.page()) {
            QStringList fields;
            for (int f : texts)
                fields << (f < 0 ? view.value(row, Place, MESTA::F::NAZIV.index) : view.value(row, Owner, f))
                                      .toString();
            // A contract day of 0, or none, gives an empty field, so no made-up date appears in
            // the file.
            const qint32 contract = view.value(row, Owner, V::DATUMUGOVORA.index).toInt();
            fields << (contract > 0 ? core::dateOf(contract).toString(u"dd.MM.yyyy"_s) : QString());
            // Counts are padded to five characters but not cut: 42 becomes three spaces and "42",
            // while 123456 keeps its six digits.
            for (int f : counts)
                fields << QString::number(view.value(row, Work, f).toLongLong()).rightJustified(5);
            // Rounded to the nearest whole number: 5432.6 is written as 5433.
            fields << QString::number(qRound64(view.value(row, Work, Q::MPROSEK.index).toDouble())).rightJustified(5);
            lines << fields.join(u'\t');
        }
        if (view.atEnd())
            break;
        r = view.next(500);
    }
    // The view is closed before r is tested, so a failed read closes it as well. In that case told
    // still holds the message about the list not being read.
    view.close();
    if (!r)
        return r;
    // The text is put together and encoded in memory before the file is touched. The last line
    // gets a line end too.
    const QByteArray bytes = core::encodeText(lines.join(u"\r\n"_s) + u"\r\n"_s, core::CodePage::Cp1250);
    // From here on only the writing can fail, so the message changes from reading the list to the
    // file, the folder and the disk.
    tell(QString::fromUtf8("Datoteka %1 nije kreirana; ranija datoteka tog imena, ako postoji, ostala je nepromenjena. "
                           "Proverite da li je datoteka otvorena u drugom programu, da li se u folder sme pisati i da "
                           "li na disku ima mesta, pa pritisnite „EKSPORT -> .TXT“ ponovo.")
             .arg(shown));
    if (QString message; !core::writeWholeFile(file, bytes, &message))
        return data::Error(data::FileCreationError, message);
    // Success leaves told empty, clearing the message prepared for a failed write.
    tell(QString());
    return {};
}

namespace Internal {

namespace {

// Runs on the list's session with the query callWithQuery handed over, writes to the current
// folder and turns the result into a message for the user.
ui::ResponseCode exportOdgajivaca(const ui::ProcedureCall &call)
{
    const QString organisation = ui::AppState::instance().setting(u"NAZIVFIRME"_s);
    QString path;
    QString told;
    const data::Result r = exportBreedersText(*call.session, call.handed.query,
                                              QDir::currentPath(), organisation, &path, &told);
    if (!r) {
        // The advice for the user comes first and the engine's own words follow on a new line.
        ui::MessageBox::show(told + u'\n' + r.error().engineWords(), QString(), ui::MessageIcon::Exclamation, u"&OK"_s,
                             1, false, call.caller);
        return ui::ResponseCode::Cancelled;
    }
    // Only the file's name is shown, without its folder.
    ui::MessageBox::show(u"Kreirana je datoteka %1"_s.arg(QFileInfo(path).fileName()), QString(),
                         ui::MessageIcon::Information, u"&OK"_s, 1, false, call.caller);
    return ui::ResponseCode::Completed;
}

} // namespace

// The names are those the list's buttons call, as plain strings on both sides, so a name changed
// here must be changed there too. The three prints share breedersPrint and differ only in the kind
// passed to it.
void registerBreedersPrints(ui::ProcedureRegistry &registry)
{
    cattle::registerBreedersPrints<BreedersPrint>(
        registry, &breedersPrint,
        {{.name = u"IspisOdgajivaca"_s, .kind = BreedersPrint::List},
         {.name = u"SpisakOdgNovi"_s, .kind = BreedersPrint::Lines},
         {.name = u"OdgajivackiProgram"_s, .kind = BreedersPrint::Programme}});
    // It needs the caller's session: the work table and its contents are the ones the open list
    // prepared there.
    registry.add({u"ExportOdgajivaca"_s, ui::ProcedureKind::Process, ui::SessionUse::CallersSession, &exportOdgajivaca});
}

} // namespace Internal

} // namespace krave
