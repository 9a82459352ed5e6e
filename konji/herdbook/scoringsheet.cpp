/*
 * Produces the scoring sheet of one horse: a fixed layout with Cyrillic captions, blank cells for
 * grades and comments, and the horse's identity filled in. The registered procedure takes the
 * horse's chip from the caller's KONJI buffer, reads the horse, its owner and place through the
 * session's buffers, and opens a preview only if that reading succeeded. Layout and content meet
 * by name alone: the band SCORING and the KON: and VLA: fields must be spelled alike in both.
 */
#include "scoringsheet.h"

#include "herdbooksheet.h"
#include "sheetrows.h"

#include "rudiv_dict/tables/KONJI.h"
#include "rudiv_dict/tables/MESTA.h"
#include "rudiv_dict/tables/VLASNICI.h"

#include "common/certificates/certificateform.h"

#include "platform/data/session.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace rudiv {

namespace {

using common::FormFont;
using report::Align;
using report::Band;
using report::Item;

Item text(double x, double y, const QString &t, FormFont font = FormFont::Arial10)
{
    return common::formText(x, y, t, font);
}

Item field(double x, double y, const char *name, const char *picture, double width)
{
    // Names and pictures pass through fromLatin1, so they must stay plain ASCII; Cyrillic captions
    // go through text() instead.
    return common::formValue(x, y, QString::fromLatin1(name), QString::fromLatin1(picture), width, FormFont::Arial10Bold);
}

} // namespace

report::ReportDefinition scoringSheetDefinition()
{
    report::ReportDefinition def(u"IspisOcenjivackogLista"_s);
    def.title = u"KONJI Report"_s;
    def.page.orientation = QPageLayout::Portrait;
    def.page.margins = QMarginsF(10, 10, 10, 10);
    Band &b = def.addBand(Band::detail(270, u"SCORING"_s));
    // The title in its frame.
    b.add(Item::box(20, 0, 150, 10, 0.4))
        .add(text(20, 2.5, u"ЛИСТА ЗА ОЦЕЊИВАЊЕ КОЊА ЛИПИЦАНСКЕ РАСЕ"_s, FormFont::Arial12Bold).width(150).align(Align::Center));
    // The identity grid: six rows, the horse's on the left, chip, sex and
    // the measures on the right.
    const double top = 16, row = 8;
    b.add(Item::box(0, top, 190, 6 * row));
    b.add(Item::line(125, top, 125, top + 6 * row));
    // Starts at 1 and stops at 5, as the box already draws the outer edges of the six rows.
    for (int i = 1; i < 6; ++i)
        b.add(Item::line(0, top + i * row, 190, top + i * row));
    // Captions and values are tied by row number only: "ОТАЦ:" has index 2, and its value is
    // placed at top + 2 * row below. Reordering the captions means moving the values too. The last
    // four rows on the right get no value and stay blank.
    const char *const left[] = {"ИМЕ ГРЛА:", "ДАТУМ РОЂЕЊА:", "ОТАЦ:", "МАЈКА:", "ОДГАЈИВАЧ:", "ВЛАСНИК:"};
    const char *const right[] = {"ЧИП:", "ПОЛ:", "ТЕЛЕСНЕ МЕРЕ", "ВГ:", "ОГ:", "ОЦ:"};
    for (int i = 0; i < 6; ++i)
        b.add(text(1.5, top + i * row + 2, QString::fromUtf8(left[i]), FormFont::Arial9Bold))
            .add(text(127, top + i * row + 2, QString::fromUtf8(right[i]), FormFont::Arial9Bold));
    // The values clear of the longest caption, "ДАТУМ РОЂЕЊА:", and of the rule at 125 mm.
    const double value = 35, wide = 89;
    // The wide fields end at 35 + 89 = 124, just short of the rule at 125; the chip ends at 141 +
    // 48 = 189, inside the frame of 190.
    b.add(field(value, top + 2, "KON:IME_GRLA", "@s100", wide))
        .add(field(value, top + row + 2, "KON:DATUM", "@d6b", 40))
        .add(field(value, top + 2 * row + 2, "KON:OTAC_IME", "@s100", wide))
        .add(field(value, top + 3 * row + 2, "KON:MAJKA_IME", "@s100", wide))
        .add(field(value, top + 4 * row + 2, "KON:ODGAJIVAC", "@s50", wide))
        .add(field(value, top + 5 * row + 2, "VLA:IME", "@s50", wide))
        .add(field(141, top + 2, "KON:MIKROCIP", "@s20", 48))
        .add(field(141, top + row + 2, "KON:POL", "@s1", 10));

    // The traits: number, trait, grade and comment, then the total.
    const double t = 74, line = 11;
    const char *const traits[] = {"Расни тип, полни диморфизам", "Глава", "Врат", "Предњи део трупа",
                                  "Средњи део трупа", "Задњи део трупа", "Предње ноге", "Задње ноге",
                                  "Правилност ходова", "Издашност кретања"};
    // The frame holds a heading of 8, ten traits and the total, 8 + 11 * 11 = 129 mm, so it runs
    // from 74 to 203.
    b.add(Item::box(0, t, 190, 8 + 11 * line));
    // These rules stop above the total row, which draws its own at 75 and 95 and leaves out the
    // one at 12, so that its caption can span the number and trait columns.
    for (double x : {12.0, 75.0, 95.0})
        b.add(Item::line(x, t, x, t + 8 + 10 * line));
    b.add(text(2, t + 2, u"РБ"_s, FormFont::Arial9Bold))
        .add(text(14, t + 2, u"Особина"_s, FormFont::Arial9Bold))
        .add(text(77, t + 2, u"Оцена"_s, FormFont::Arial9Bold))
        .add(text(97, t + 2, u"Коментар"_s, FormFont::Arial9Bold));
    for (int i = 0; i < 10; ++i) {
        // The first trait has y = 74 + 8 = 82 and the tenth 82 + 9 * 11 = 181. The loop's bound
        // must match the number of entries in `traits`.
        const double y = t + 8 + i * line;
        b.add(Item::line(0, y, 190, y))
            .add(text(4, y + 3.5, QString::number(i + 1) + u'.'))
            .add(text(14, y + 3.5, QString::fromUtf8(traits[i])));
    }
    const double total = t + 8 + 10 * line;
    b.add(Item::line(0, total, 190, total))
        .add(Item::line(75, total, 75, total + line))
        .add(Item::line(95, total, 95, total + line))
        .add(text(14, total + 3.5, u"УКУПНА ОЦЕНА"_s, FormFont::Arial9Bold));

    // The scale, the date and the signatures.
    const double s = total + line + 5;
    // Here s is 192 + 11 + 5 = 208, so the last signature line, at s + 60, lies at 268 in a band
    // of 270 mm. There is almost no height left: an added row or a larger `line` would push it out
    // of the band.
    b.add(text(0, s, u"10 - одлично; 9 - врло добро; 8 - добро; 7 - прилично добро; 6 - задовољавајуће;"_s, FormFont::Normal))
        .add(text(0, s + 4, u"5 - довољно; 4 - недовољно; 3 - прилично лоше; 2 - лоше; 1 - не испуњава услов"_s,
                  FormFont::Normal));
    b.add(text(100, s + 14, u"Датум прегледа:"_s))
        .add(Item::line(136, s + 18, 190, s + 18))   // the date's blank clear of its label
        .add(text(100, s + 26, u"Регионална одгајивачка организација"_s))
        .add(Item::line(100, s + 40, 190, s + 40))
        .add(text(100, s + 46, u"Основна одгајивачка организација"_s))
        .add(Item::line(100, s + 60, 190, s + 60));
    return def;
}

common::SheetContent scoringSheetContent(data::Session &session, data::Result *failure)
{
    common::SheetContent content;
    data::Result failed;
    // Copied before the reads below, which work on the same session buffers.
    const QString chip = session.record<KONJI>().MIKROCIP;
    const bool found = makeCurrent<KONJI>(session, u"SELECT * FROM {KONJI} WHERE MIKROCIP = :c"_s, chip, failed);
    // Each key comes from the record found before it, horse to owner to place, so the chain stops
    // at the first one missing. No field of the sheet shows the place, yet a failed read of it
    // still leaves the sheet empty.
    if (found && makeCurrent<VLASNICI>(session, u"SELECT * FROM {VLASNICI} WHERE SH_VLASNIKA = :c"_s,
                                       session.record<KONJI>().SH_VLASNIKA, failed))
        makeCurrent<MESTA>(session, u"SELECT * FROM {MESTA} WHERE SH_MESTA = :c"_s, session.record<VLASNICI>().SH_MESTA,
                           failed);
    // Handed over before the early return, so the caller can tell a failed read from a horse that
    // was not found.
    if (failure)
        *failure = failed;
    // Returns content without a row or band in both cases: no such horse, or a read that failed.
    if (!found || !failed)
        return content;
    const KONJI horse = session.record<KONJI>();
    // The prefix makes the record's columns available as KON:IME_GRLA, KON:DATUM and so on, the
    // names used in the layout.
    common::putRecordFields(content.row, KONJI::def(), &horse, u"KON"_s);
    content.row.set(u"VLA:IME"_s, session.record<VLASNICI>().IME);
    content.band = u"SCORING"_s;
    return content;
}

void registerScoringSheet(ui::ProcedureRegistry &registry)
{
    registry.add(u"IspisOcenjivackogLista"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) {
                     data::Result failed;
                     // Taken before the content is read, so that a message names the chip that was
                     // asked for, whatever the buffer holds afterwards.
                     const QString chip = call.session->record<KONJI>().MIKROCIP;
                     const common::SheetContent content = scoringSheetContent(*call.session, &failed);
                     // A true result means there is no sheet to show; the procedure then ends as
                     // cancelled and nothing is printed.
                     if (tellUnreadSheet(chip, content, failed, u"Ocenjivački list"_s, call.caller))
                         return ui::ResponseCode::Cancelled;
                     common::SheetPrint print;
                     print.procedure = u"IspisOcenjivackogLista"_s;
                     print.output = common::SheetOutput::Preview;
                     print.info = {.title = u"ZI Zovoro"_s, .author = QString(), .subject = u"IspisOcenjivackogLista"_s,
                                   .keywords = QString(), .creator = u"Rudiv"_s,
                                   .producer = u"IspisOcenjivackogLista"_s};
                     print.progressTitle = u"Report KONJI"_s;
                     return common::printSheet(scoringSheetDefinition(), content, print, call.caller);
                 });
}

} // namespace rudiv
