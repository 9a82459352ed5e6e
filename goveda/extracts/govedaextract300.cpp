/*
 * Fills, lists and prints the 300 extract. The window's fill points the session at the work table
 * and has the shared cattle code fill it; the print gets its lines through the caller's session,
 * sends them if the user agreed, then lays out exactly those lines. Extract300Print builds rows,
 * definition, processor and controller in that order, since each of the last two refers to what
 * stands before it. The subsidy list goes straight to the shared code with this herd's profile and
 * settings.
 */
#include "govedaextract300.h"

#include "esend.h"
#include "failuretexts.h"
#include "govedaextractprofile.h"

#include "families/cattle/extracts/extract300window.h"
#include "families/cattle/extracts/extractoutput.h"
#include "families/cattle/extracts/extractfills.h"
#include "families/cattle/extracts/extract300.h"
#include "families/cattle/extracts/extractsignatures.h"
#include "common/frame/copiesdialog.h"
#include "families/cattle/owners/owneroptions.h"
#include "goveda_dict/tables/ZZIZVOD.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/report/columnreport.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/report/recordprocessor.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/rowsource.h"
#include "platform/report/valuescope.h"
#include "platform/ui/appstate.h"
#include "platform/ui/frame.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/reportui/outputtargetdialog.h"
#include "platform/ui/reportui/reportrunner.h"

using namespace Qt::StringLiterals;

namespace goveda::extracts {

namespace {

namespace ex = common::extracts;
using report::Item;

QString setting300(const QString &name)
{
    return ui::AppState::instance().setting(name).trimmed();
}

// ---- Izvod300 ----

class Izvod300 : public cattle::Extract300Window<ZZIZVOD>
{
public:
    using Extract300Window::Extract300Window;

protected:
    // Qualified because this member hides the free function of the same name; unqualified, it
    // would call itself without end.
    const ex::ExtractProfile &extractProfile() const override { return goveda::extracts::extractProfile(); }
    QString identifierPicture() const override { return u"@s14"_s; }
    QString damPicture() const override { return u"@s14"_s; }
    // Takes the period and leaves the process window unused; the row count is dropped, and the
    // Result alone tells how the fill went.
    data::Result fill(qint32 from, qint32 to, ui::ProcessWindow &) override
    {
        int rows = 0;
        return fillExtract300(*session(), from, to, &rows);
    }
};

// ---- IzvodTov ----

ui::ResponseCode printSubsidy300(const ui::ProcedureCall &call)
{
    return cattle::extracts::printSubsidyList(call, extractProfile(), cattle::subsidyListTexts(), setting300(u"NAZIVFIRME"_s),
                                setting300(u"MESTO"_s));
}

// ---- IspisIzvoda300 ----

ui::ResponseCode print300(const ui::ProcedureCall &call)
{
    const std::optional<int> asked = common::askCopies(call);
    if (!asked)
        return ui::ResponseCode::Cancelled;
    reportui::OutputTargetDialog target(&ui::AppState::instance().printer(), call.caller);
    printExtract300(*call.session, target, *asked, call.caller);
    return ui::ResponseCode::Completed;
}

// The keys are the names by which the fields of Extract300Print look values up, so a rename has to
// be made in both places. number is the line's place from 1, count the total, the same in each
// row.
report::Row rowOf300(const ex::ExtractLine &l, int number, int count)
{
    return report::Row{{u"RB"_s, number},
                       {u"UKGRLA"_s, count},
                       {u"IME"_s, l.name},
                       {u"TETOVIR_GR"_s, l.tattoo},
                       {u"HB"_s, l.number},
                       {u"DEOGME"_s, l.part},
                       {u"IDG"_s, l.id},
                       {u"DATUM"_s, l.born},
                       {u"REGISTAR"_s, l.calfRegister},
                       {u"RBSMOTRA"_s, l.showNumber},
                       {u"BIK"_s, l.sire},
                       {u"TM"_s, l.damTattoo},
                       {u"HBMAJKE"_s, l.damNumber},
                       {u"MDEOGME"_s, l.damPart},
                       {u"IDM"_s, l.damId},
                       {u"POL"_s, l.sex},
                       {u"DATUMT"_s, l.lastCalving},
                       {u"RASA"_s, l.breed},
                       {u"VLASNIK"_s, l.owner},
                       {u"MESTO"_s, l.place}};
}

} // namespace

data::Result fillExtract300(data::Session &session, qint32 from, qint32 to, int *rows)
{
    // The table's name is held in a variable, so it has to be set before the access below opens
    // the table.
    session.setName(data::NameVar{ZZIZVOD::def().nameVariable}, cattle::extract300WorkTable());
    if (data::Result r = session.access<ZZIZVOD>().open(); !r)
        return r;
    return cattle::extracts::fill300Table(session, extractProfile(), {from, to}, cattle::extracts::Extract300Rules{}, rows);
}

Extract300Print::Extract300Print(const QList<ex::ExtractLine> &lines, const QString &mark, qint32 signatureDay)
{
    rows = std::make_unique<report::MemoryRowSource>();
    // Three lines give rows numbered 1, 2 and 3, each with the total 3.
    int number = 0;
    for (const ex::ExtractLine &l : lines)
        rows->append(rowOf300(l, ++number, int(lines.size())));
    definition = std::make_unique<report::ReportDefinition>(u"IspisIzvoda300"_s);
    report::ReportDefinition &def = *definition;
    def.page.orientation = QPageLayout::Landscape;
    // Columns: x, the three heading lines; the detail's fields (x, line, field, picture).
    const struct { double x; const char16_t *lines[3]; } headings[] = {
        {0, {u"Редни", u"број", u""}},
        {14, {u"Име грла/тетовир број", u"Број и део у ГМЕ", u"ИД број"}},
        {68, {u"Датум рођења", u"Бр.рег. телади", u"Ред.бр. смотра"}},
        {94, {u"Отац: ХБ,име", u"Мајка: тетовир и број / број и део у ГМЕ", u"Ид број мајке"}},
        {166, {u"Пол", u"", u""}},
        {174, {u"Датум последњег", u"телења краве /", u"скока бика"}},
        {200, {u"Раса", u"", u""}},
        {236, {u"Одгајивач-Власник", u"", u"Место"}},
    };
    // line counts from 0 and is spaced by 4: BIK stands at y 0, TM at 4 and IDM at 8, under each
    // other at x 94. The order of the entries does not matter for the layout, as x and line place
    // them.
    const struct { double x; int line; const char16_t *field, *picture; } fields[] = {
        {0, 1, u"RB", u"@n6"}, {14, 0, u"IME", u"@s20"}, {41, 0, u"TETOVIR_GR", u"@s13"}, {14, 1, u"HB", u"@s20"},
        {42, 1, u"DEOGME", u"@s1"}, {14, 2, u"IDG", u"@s14"}, {68, 0, u"DATUM", u"@D5"}, {68, 1, u"REGISTAR", u"@s20"},
        {68, 2, u"RBSMOTRA", u"@n7B"}, {94, 0, u"BIK", u"@s35"}, {94, 1, u"TM", u"@s13"}, {120, 1, u"HBMAJKE", u"@s10"},
        {140, 1, u"MDEOGME", u"@s1"}, {94, 2, u"IDM", u"@s14"}, {166, 1, u"POL", u"@s1"}, {174, 1, u"DATUMT", u"@d5b"},
        {200, 1, u"RASA", u"@s25"}, {236, 0, u"VLASNIK", u"@s30"}, {236, 2, u"MESTO", u"@s30"},
    };
    // The height of 46 holds the letterhead at y 0 to 12, the title at 18 and 24 and the headings
    // at 33 to 41.
    report::Band &title = def.addBand(report::Band::reportHeader(46));
    title.add(Item::text(0, 0, setting300(u"NAZIVFIRME"_s).left(64)).bold());
    title.add(Item::text(0, 4, setting300(u"ADRESA"_s).left(64)));
    title.add(Item::text(0, 8, setting300(u"MESTO"_s).left(64)));
    title.add(Item::text(0, 12, setting300(u"TELEFONI"_s).left(64)));
    title.add(Item::text(230, 0, u"ДАТУМ: "_s
                                     + core::Picture::cached(u"@d5"_s).format(ui::AppState::instance().period().reportDate)));
    title.add(report::titleText(80, 18, u"ИЗВОД ИЗ ГЛАВНЕ МАТИЧНЕ ЕВИДЕНЦИЈЕ"_s));
    // Trimmed since a picture may pad the number to its width: 25 animals read ЗА 25 ГРЛА ГОВЕДА.
    title.add(report::titleText(100, 24, u"ЗА "_s + core::Picture::cached(u"@n6b"_s).format(qint64(lines.size())).trimmed()
                                             + u" ГРЛА ГОВЕДА"_s));
    // The headings under the title on the first page, at the top of every later one.
    report::Band &page = def.addBand(report::Band::pageHeader(13));
    page.visibleWhen = [](const report::ValueScope &scope) { return scope.pageNumber() > 1; };
    // Each heading goes into both bands, so a change of wording reaches the first page and the
    // later ones alike. An empty string has the terminator as its first character and adds no
    // item.
    for (const auto &h : headings)
        for (int i = 0; i < 3; ++i)
            if (*h.lines[i]) {
                // y is 33, 37 and 41 in the title, but 0, 4 and 8 in the page band, which starts
                // at its own top.
                title.add(Item::text(h.x, 33 + 4 * i, QString::fromUtf16(h.lines[i])).points(6));
                page.add(Item::text(h.x, 4 * i, QString::fromUtf16(h.lines[i])).points(6));
            }
    report::Band &detail = def.addBand(report::Band::detail(13));
    for (const auto &f : fields)
        detail.add(Item::field(f.x, 4 * f.line, QString::fromUtf16(f.field), QString::fromUtf16(f.picture)).points(7));
    detail.add(Item::box(41, 4, 4, 4));
    detail.add(Item::box(139, 4, 4, 4));
    report::Band &close = def.addBand(report::Band::reportFooter(30));
    cattle::extracts::addExtractSignatures(close, {.lineY = 18, .nameY = 20, .mainNameY = 25, .placeY = 20, .placeSeparator = u" "_s},
                             setting300(u"NAZIVFIRME"_s).left(45), true, true, setting300(u"NazivGOO"_s),
                             setting300(u"MestoGOO"_s), signatureDay);
    report::Band &foot = def.addBand(report::Band::pageFooter(8));
    foot.add(Item::text(0, 1, mark.left(30)).bold());
    foot.add(Item::text(250, 1, u"Strana"_s));
    foot.add(Item::pageNumber(262, 1));
    // The processor works on *rows and the controller on both the definition and the processor, so
    // these stay members and live as long as the print.
    processor = std::make_unique<report::RecordProcessor>(*rows);
    controller = std::make_unique<report::ReportController>(def, *processor);
    controller->setProgressTitle(u"Report ZZIZVOD"_s);
}

// Defined where the report types are complete, as unique_ptr needs them to delete its objects.
Extract300Print::~Extract300Print() = default;

void printExtract300(data::Session &session, report::OutputChooser &chooser, int copies, QWidget *parent)
{
    ui::AppState &state = ui::AppState::instance();
    const bool asked = askToSend(session, parent);
    const std::optional<report::OutputChoice> choice = chooser.chooseOutput(u"IspisIzvoda300"_s);
    // Stays at its default when the output is cancelled; that counts as success, so the run passes
    // the check below and still reaches the closing message.
    data::Result r;
    // A cancelled output reads nothing.
    const QList<ex::ExtractLine> lines =
        choice ? cattle::extracts::extract300Lines(session, extractProfile(), &r) : QList<ex::ExtractLine>();
    if (!r) {
        ui::MessageBox::show(extractUnread(u"Izvod 300"_s, r), u"IspisIzvoda300"_s, ui::MessageIcon::Error, u"&OK"_s, 1, false, parent);
        return;
    }
    // Sent before the pages are laid out, so that they carry the mark really sent.
    const bool send = asked && choice && !lines.isEmpty();
    // Keeps its defaults unless lines are sent. An empty list is not sent even after a yes, though
    // its pages are still printed.
    ex::ExtractSendOutcome sent;
    if (send)
        sent = sendLines(session, lines, 0);
    if (choice) {
        const cattle::OwnerOptions options = cattle::ownerOptions();
        // The signature day is the report date when the owner options ask for a date; 0 is passed
        // otherwise.
        Extract300Print print(lines, send ? sent.mark : QString(), options.withDate ? state.period().reportDate : 0);
        report::PdfReportWriter writer;
        writer.setScanCopy(true, 200);
        report::ReportRequest request;
        (void)cattle::printOnChosenOutput(*print.controller, request, *choice, u"IspisIzvoda300"_s, copies,
                                                  parent, &writer);
    }
    // Shown after a cancelled output too; the error icon appears just when sending was tried and
    // failed.
    ui::MessageBox::show(closingMessage(send, sent), u"eIzvod"_s,
                         send && !sent.sent ? ui::MessageIcon::Error : ui::MessageIcon::Information, u"&OK"_s, 1, false, parent);
}

void registerExtract300(ui::ProcedureRegistry &registry)
{
    using ui::ProcedureKind;
    using ui::SessionUse;
    // On the caller's session: the work table is a table of its connection.
    registry.add(u"Izvod300"_s, ProcedureKind::ListWindow, SessionUse::CallersSession, &ui::ListWindow::run<Izvod300>);
    registry.add(u"IspisIzvoda300"_s, ProcedureKind::Report, SessionUse::CallersSession, &print300);
    registry.add(u"IzvodTov"_s, ProcedureKind::Report, SessionUse::CallersSession, &printSubsidy300);
}

} // namespace goveda::extracts
