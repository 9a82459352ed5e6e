/*
 * Prints one owner's animals as a landscape extract and, for the supplement, can also send the
 * same lines electronically. runExtract() computes the lines once from the owner in the session's
 * VLASNICI buffer and gives that one list to both the sending and extractReport(), so paper and
 * transmission name the same animals. The order is fixed: read, ask about sending, choose the
 * output, send, print with the mark the sending gave. extractReport() reads the GRLA rows again
 * and adds the computed values to each by its IDG.
 */
#include "extract.h"
#include "kraveextractprofile.h"

#include "common/frame/copiesdialog.h"
#include "common/frame/workingyear.h"
#include "families/cattle/owners/owneroptions.h"
#include "families/cattle/reproduction/cardforms.h"
#include "families/cattle/extracts/extractoutput.h"
#include "families/cattle/extracts/failuretexts.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/OOOSIFRE.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/core/clippedtext.h"
#include "platform/core/clock.h"
#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/valuescope.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/frame.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/report/reportservices.h"
#include "platform/ui/reportui/outputtargetdialog.h"

#include <QtCore/QHash>

#include <optional>

using namespace Qt::StringLiterals;

namespace krave::herdbook {

namespace {

using report::Item;
namespace ex = common::extracts;

// Settings come back without outer blanks, so they can be joined into address lines and used as a
// key value as they are.
QString setting(const QString &name)
{
    return ui::AppState::instance().setting(name).trimmed();
}

// Completed is returned only when the print completes. A cancelled copies dialog, a failed read
// and a cancelled output choice each give Cancelled, and so does a print that stops after the
// lines were sent.
ui::ResponseCode runExtract(const ui::ProcedureCall &call, bool supplement)
{
    data::Session &s = *call.session;
    const std::optional<int> asked = common::askCopies(call);
    if (!asked)
        return ui::ResponseCode::Cancelled;
    ui::AppState &state = ui::AppState::instance();
    const cattle::OwnerOptions options = cattle::ownerOptions();
    // A report date of 0 counts as not set, and today's date takes its place.
    const qint32 reportDay = state.period().reportDate ? state.period().reportDate : state.today();
    // The lines are computed once, before anything is asked or sent: an owner's animals that
    // cannot be read print no extract that would pass for an owner without animals, and send none.
    data::Result error;
    const QList<ex::ExtractLine> lines =
        ex::extractLines(s, extractProfile(), {s.record<VLASNICI>().SH_VLASNIKA, supplement, options.withNumber}, &error);
    const QString reportName = supplement ? u"IzvodDopuna"_s : u"Ispis1Izvoda2"_s;
    // A Result tests true on success, so this is the branch of the failed read; it leaves before
    // any question or sending.
    if (!error) {
        ui::MessageBox::show(cattle::extracts::extractUnread(u"Izvod"_s, error), reportName, ui::MessageIcon::Error,
                             u"&OK"_s, 1, false, call.caller);
        return ui::ResponseCode::Cancelled;
    }
    bool send = false;
    // sendsExtracts() is asked first, so an organisation that does not send never sees the
    // question. Answer 1 is the first button, "Da"; any other answer leaves the extract unsent.
    if (supplement && sendsExtracts(s))
        send = ui::MessageBox::show(u"Konacna vrezija izvoda, zelite li je automatski poslati i u GOO?"_s, u"eIzvod"_s,
                                    ui::MessageIcon::Exclamation, u"Da|Ne"_s, 1, false, call.caller)
               == 1;
    // The supplement is sent under the working year: without one it is printed unsent.
    const std::optional<int> year = send ? common::workingYear(call.caller) : std::nullopt;
    // From here on a true `send` implies that `year` holds a value, which the *year below relies
    // on.
    send = send && year;
    // The output is chosen before anything is sent: a cancel there sends nothing.
    reportui::OutputTargetDialog target(&state.printer(), call.caller);
    const std::optional<report::OutputChoice> choice = target.chooseOutput(reportName);
    if (!choice)
        send = false;
    // The lines are sent first, so the pages carry the mark really sent.
    QString mark;
    // Stays default-constructed when nothing is sent; supplementClosingMessage() does not read it
    // in that case.
    ex::ExtractSendOutcome sent;
    if (send) {
        sent = ex::sendExtract(s, extractProfile(), lines, {setting(u"MaticniBrojOOO"_s), setting(u"NAZIVFIRME"_s), *year},
                               state.today(), state.clock().now());
        mark = sent.mark;
    }
    ui::ResponseCode printed = ui::ResponseCode::Cancelled;
    if (choice) {
        // A signature day of 0 leaves the date out of the closing line, while the date at the top
        // of the letterhead is printed either way.
        auto print = extractReport(s, lines, supplement, mark, options.withDate ? reportDay : 0);
        print->request().copies = qMax(1, *asked);
        if (cattle::printOnChosenOutput(print->controller(), print->request(), *choice, reportName,
                                                print->request().copies, call.caller)
            == report::ReportOutcome::Completed)
            printed = ui::ResponseCode::Completed;
    }
    // Comes after the print and also when the output was cancelled: `send` was cleared there, so
    // the message then says that the extract was not sent. The error icon is kept for a sending
    // that was tried and failed.
    if (supplement)
        ui::MessageBox::show(supplementClosingMessage(send, sent), QString(),
                             send && !sent.sent ? ui::MessageIcon::Error : ui::MessageIcon::Information, u"&OK"_s, 1,
                             false, call.caller);
    return printed;
}

// The column titles, in the letterhead of the owner and, from the second page on, in the page header.
void addColumnTitles(report::Band &band, double y)
{
    // The x positions are those of the `fields` table in extractReport(): a column moved here has
    // to move there too, or titles and values part.
    const struct { double x; const char16_t *lines[3]; } titles[] = {
        {0, {u"Редни", u"број", u""}},
        {9, {u"Име грла/тетовир", u"број", u""}},
        {40, {u"ИД број", u"", u""}},
        {62, {u"Датум", u"рођења", u""}},
        {75, {u"Ред.бр.", u"смотра", u""}},
        {85, {u"Број и део", u"у ГМЕ", u""}},
        {109, {u"Бр.рег.", u"телади", u""}},
        {131, {u"Отац: ХБ,име", u"Мајка: тетовир број / број и део у ГМЕ", u"Ид број мајке"}},
        {197, {u"Датум", u"последњег", u"осемен."}},
        {210, {u"Датум", u"последњег", u"телења"}},
        {223, {u"Раса", u"", u""}},
        {233, {u"Одгајивач-Власник", u"Место", u""}},
    };
    // Title lines stand 3 apart and empty ones add no item. For y = 25 they lie at 25, 28 and 31
    // with the rule at 34, which still fits the 36 high letterhead; for y = 0 the rule at 9 fits
    // the page header of 11.
    for (const auto &t : titles)
        for (int i = 0; i < 3; ++i)
            if (*t.lines[i])
                band.add(Item::text(t.x, y + i * 3, QString::fromUtf16(t.lines[i])).points(6));
    band.add(Item::line(0, y + 9, 277, y + 9));
}

} // namespace

std::unique_ptr<report::ViewReport> extractReport(data::Session &s, const QList<ex::ExtractLine> &lines, bool supplement,
                                                 const QString &mark, qint32 signatureDay)
{
    report::ReportDefinition def(supplement ? u"IzvodDopuna"_s : u"Ispis1Izvoda2"_s);
    def.title = u"GRLA Report"_s;
    def.page.orientation = QPageLayout::Landscape;
    // The base filter below admits a single owner, so the letterhead and the signature lines,
    // which hang on this group, belong to that owner alone.
    def.addGroup({.name = u"owner"_s, .fields = {u"SH_VLASNIKA"_s}});
    // The first page carries the titles in the letterhead; every later one in its header.
    report::Band &page = def.addBand(report::Band::pageHeader(11));
    addColumnTitles(page, 0);
    page.visibleWhen = [](const report::ValueScope &scope) { return scope.pageNumber() > 1; };
    ui::AppState &state = ui::AppState::instance();
    const qint32 reportDay = state.period().reportDate ? state.period().reportDate : state.today();
    report::Band &head = def.addBand(report::Band::groupHeader(u"owner"_s, 36));
    head.add(Item::text(0, 0, setting(u"NAZIVFIRME"_s)).bold());
    head.add(Item::text(0, 5, core::joinedPresent({setting(u"Adresa"_s), setting(u"Mesto"_s)}, {u", "_s})));
    head.add(Item::text(0, 10, setting(u"Telefoni"_s)));
    head.add(Item::text(230, 0, u"ДАТУМ: "_s + core::Picture::cached(u"@d5"_s).format(reportDay)));
    // The main breeding organisation's emblem, under the date and clear of the title.
    head.add(cattle::cards::logo(245, 5).size(24, 18));
    // The title counts the owner's animals the extract holds.
    head.add(report::titleText(80, 10, u"ИЗВОД ИЗ ГЛАВНЕ МАТИЧНЕ ЕВИДЕНЦИЈЕ ЗА %1 ГРЛА ГОВЕДА"_s.arg(lines.size())));
    head.add(Item::field(0, 17, u"VLA:IME"_s, u"@s40"_s));
    addColumnTitles(head, 25);
    report::Band &detail = def.addBand(report::Band::detail(11));
    // A record takes up to three rows, at 0, 3.5 and 7, inside the 11 high band. The supplement
    // shows one more character of IDG and a shorter sire text than the plain extract.
    const struct { double x, y; const char16_t *field, *picture; } fields[] = {
        {0, 0, u"MATBR", u"@n05b"}, {9, 0, u"IME_GRLA", u"@s20"}, {9, 3.5, u"TETOVIR_GR", u"@s13"},
        {40, 0, u"IDG", supplement ? u"@s13" : u"@s12"}, {62, 0, u"DATUM", u"@d5"}, {75, 0, u"RBNASMOTRI", u"@n6b"},
        {85, 0, u"XHBRB", u"@s17"}, {109, 0, u"XREGISTAR", u"@s14"}, {131, 0, u"XBIK", supplement ? u"@s35" : u"@s50"},
        {131, 3.5, u"XMAJKA", u"@s38"}, {131, 7, u"XIDMAJKE", u"@s13"}, {197, 0, u"XDATUMOS", u"@d5b"},
        {210, 0, u"XDATUMTT", u"@d5b"}, {223, 0, u"XRASA", u"@s4"}, {233, 0, u"XVLASNIK", u"@s25"},
        {233, 3.5, u"XMESTO", u"@s25"},
    };
    for (const auto &f : fields)
        detail.add(Item::field(f.x, f.y, QString::fromUtf16(f.field), QString::fromUtf16(f.picture)).points(7));
    report::Band &close = def.addBand(report::Band::groupFooter(u"owner"_s, 30));
    close.add(Item::text(10, 4, u"Основна одгајивачка организација"_s));
    close.add(Item::text(180, 4, u"Главна одгајивачка организација"_s));
    close.add(Item::line(10, 18, 90, 18));
    close.add(Item::line(180, 18, 260, 18));
    close.add(Item::text(10, 20, setting(u"NAZIVFIRME"_s)));
    close.add(Item::text(180, 20, setting(u"NazivGOO"_s)));
    close.add(Item::text(100, 25, setting(u"MestoGOO"_s) + u", "_s
                                      + (signatureDay ? core::Picture::cached(u"@d6."_s).format(signatureDay) : QString())));
    report::Band &foot = def.addBand(report::Band::pageFooter(8));
    foot.add(Item::text(240, 1, u"Strana"_s));
    foot.add(Item::pageNumber(255, 1));
    foot.add(Item::text(0, 1, mark).bold());

    auto print = std::make_unique<report::ViewReport>(s, GRLA::def(), def);
    data::View &v = print->view();
    // The outer join keeps an animal in the extract even if its owner's row is not found; the
    // owner's name is then missing, not the animal.
    v.join(VLASNICI::def(), data::View::Join::LeftOuter, {{GRLA::F::SH_VLASNIKA.index, VLASNICI::F::SH_VLASNIKA.index}});
    v.orderByKey(GRLA::Key::Po_vlasniku_cs4);
    // Exactly the computed animals.
    QStringList ids;
    // Shared ownership, because the record handler runs after this function has returned the
    // report. If two lines carry the same id, the later one replaces the earlier here.
    auto byId = std::make_shared<QHash<QString, ex::ExtractLine>>();
    for (const ex::ExtractLine &l : lines) {
        ids << l.id;
        byId->insert(l.id, l);
    }
    using C = data::Condition;
    C filter = C::compare(0, GRLA::F::SH_VLASNIKA.index, C::Op::Equal, s.record<VLASNICI>().SH_VLASNIKA.trimmed());
    // Starts from a condition that is never true and widens it by one id at a time: two lines give
    // "1 = 0 or IDG = first or IDG = second". With no lines it stays false, so the extract prints
    // no animals instead of all the owner's.
    C any = C::sql(u"1 = 0"_s);
    for (const QString &id : ids)
        any = any || C::compare(0, GRLA::F::IDG.index, C::Op::Equal, id);
    print->setBaseFilter(filter && any);
    print->onRecord([byId](report::ReportEngine &e, const report::Row &row) {
        // The row's IDG is trimmed before the lookup, so the ids in the lines must be without
        // padding to be found. An id that is not in the hash yields a default line, not an error.
        const ex::ExtractLine l = byId->value(row.value(u"IDG"_s).toString().trimmed());
        e.setValue(u"XHBRB"_s, l.number + u" "_s + l.part);
        e.setValue(u"XREGISTAR"_s, l.calfRegister);
        e.setValue(u"XBIK"_s, l.sire);
        e.setValue(u"XMAJKA"_s, l.damTattoo + u" / "_s + l.damNumber + u" "_s + l.damPart);
        e.setValue(u"XIDMAJKE"_s, l.damId);
        e.setValue(u"XDATUMOS"_s, l.lastInsemination);
        e.setValue(u"XDATUMTT"_s, l.lastCalving);
        e.setValue(u"XRASA"_s, l.breed);
        e.setValue(u"XVLASNIK"_s, l.owner);
        e.setValue(u"XMESTO"_s, l.place);
    });
    return print;
}

// Three endings: asked and failed, asked and sent, not asked. The outcome is read only in the
// first two.
QString supplementClosingMessage(bool sendAsked, const ex::ExtractSendOutcome &outcome)
{
    if (sendAsked && !outcome.sent)
        return u"Došlo je do greške prilikom slanja eIzvoda\n"_s + cattle::extracts::sendFailedAdvice(outcome.error);
    if (sendAsked)
        return u"Uspešno je poslan i eIzvod pod oznakom:"_s + outcome.mark + u" Ukupno grla:"_s + QString::number(outcome.rows);
    return u"Ovaj izvod nije poslat u GOO nema kod i ne moze se overiti!"_s;
}

bool sendsExtracts(data::Session &s)
{
    OOOSIFRE &o = s.record<OOOSIFRE>();
    // The key goes into the session's own OOOSIFRE buffer, and the fetch works on that same
    // record, so its former contents are lost to the caller.
    o.IDOOO = setting(u"MaticniBrojOOO"_s);
    // The flag is looked at only after a successful open and fetch. A table that does not open or
    // an organisation that is not found counts as one that does not send.
    return s.access<OOOSIFRE>().open() && s.access<OOOSIFRE>().fetch(OOOSIFRE::Key::PO_ID) && o.KRAVE_IZVOD == 1;
}

void registerExtracts(ui::ProcedureRegistry &registry)
{
    registry.add(u"IzvodDopuna"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) { return runExtract(call, true); });
    registry.add(u"Ispis1Izvoda2"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) { return runExtract(call, false); });
}

} // namespace krave::herdbook
