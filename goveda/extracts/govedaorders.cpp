/*
 * Fits the shared order windows to this program's herd kinds and runs the print of an order, with
 * an optional send. A print starts either from a list window, narrowed by its query, or by
 * procedure name for the whole order; both paths meet in printAndSend. That function does the
 * asking and the messages, while runOrder reads the lines, sends them and builds the pages without
 * showing anything itself. The order is taken from the session's IZVNAL buffer, so the caller must
 * have the wanted order loaded there first. Sending comes before the pages are built, because the
 * pages carry the code that the send returns.
 */
#include "govedaorders.h"
#include "animaljoins.h"
#include "failuretexts.h"
#include "govedaextractprofile.h"

#include "esend.h"

#include "families/cattle/extracts/extractlists.h"
#include "common/extracts/orderwindows.h"
#include "goveda_dict/tables/AINC.h"
#include "goveda_dict/tables/Asist.h"
#include "goveda_dict/tables/EIIZVODKRAVE.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/IZVNAL.h"
#include "goveda_dict/tables/IZVSTAV.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/Trezor.h"
#include "goveda_dict/tables/VLASNICI.h"
#include "platform/core/clock.h"
#include "platform/report/reportcontroller.h"
#include "platform/ui/appstate.h"
#include "platform/ui/frame.h"
#include "platform/report/reportservices.h"

using namespace Qt::StringLiterals;

namespace goveda::extracts {

namespace {

namespace ex = common::extracts;

QString orderSetting(const QString &name)
{
    return ui::AppState::instance().setting(name).trimmed();
}

void tell(const QString &text, QWidget *parent, ui::MessageIcon icon = ui::MessageIcon::Information)
{
    ui::MessageBox::show(text, QString(), icon, u"&OK"_s, 1, false, parent);
}

// Both first-calver kinds share one print family and leave the switch by break. There is no
// default label, so a compiler can warn when a new kind is added and not handled.
PrintFamily familyOf(ex::OrderKind kind)
{
    switch (kind) {
    case ex::OrderKind::Extract:
        return PrintFamily::Order;
    case ex::OrderKind::Supplement:
        return PrintFamily::Supplement;
    case ex::OrderKind::FirstCalvers:
    case ex::OrderKind::FirstCalversOrMarkedMales:
        break;
    }
    return PrintFamily::FirstCalvers;
}

// Not an exact inverse of familyOf: a plain FirstCalvers kind maps to the family FirstCalvers and
// comes back as FirstCalversOrMarkedMales, so the marked males are selected as well.
ex::OrderKind kindOf(PrintFamily family)
{
    return family == PrintFamily::Order        ? ex::OrderKind::Extract
           : family == PrintFamily::Supplement ? ex::OrderKind::Supplement
                                               : ex::OrderKind::FirstCalversOrMarkedMales;
}

// Asks whether to send, then the output; computes, sends and prints; closes with the
// send's message. A cancelled output choice sends nothing.
ui::ResponseCode printAndSend(data::Session &s, const ExtractMember &member, const std::optional<QSet<QString>> &only,
                              QWidget *parent)
{
    // The user answers both questions before any work starts. A yes to sending takes effect only
    // once an output is chosen too.
    const bool send = askToSend(s, parent);
    const std::optional<report::OutputChoice> choice = chooseExtractOutput(member.procedure, parent);
    if (!choice) {
        tell(closingMessage(false, {}), parent);
        return ui::ResponseCode::Cancelled;
    }
    OrderRun run = runOrder(s, member, only, send);
    // With an error set there are no pages, so this return must come before run.pages is
    // dereferenced.
    if (!run.error.isEmpty()) {
        tell(run.error, parent, ui::MessageIcon::Error);
        return ui::ResponseCode::Cancelled;
    }
    showExtractPages(*run.pages, *choice, 1, parent);
    // A failed send does not stop the print: the pages have already been shown, the message turns
    // into an error, and the procedure still counts as completed.
    tell(closingMessage(run.asked, run.sent), parent, run.asked && !run.sent.sent ? ui::MessageIcon::Error
                                                                                 : ui::MessageIcon::Information);
    return ui::ResponseCode::Completed;
}

} // namespace

void GovedaOrders::extendAnimalList(ui::ListDeclaration &d, int owner, int place)
{
    // The family's version runs first because it creates the query fields and orders that the next
    // lines adjust.
    ExtractOrderLists::extendAnimalList(d, owner, place);
    takeWholeIdentifiers(d.queryFields);
    // Typing in "&1) ID" or "&2) TETOVIR" narrows the list to the animals whose
    // identifier or tattoo holds the typed text; "&3) VLASNIK" has no locator.
    // The tab last chosen is the one the list opens on.
    const ui::LocatorKind locators[] = {ui::LocatorKind::Contains, ui::LocatorKind::Contains, ui::LocatorKind::None};
    // Bounded by both lengths: with two orders declared only the first two locators are used, and
    // a fourth order would keep its own. The locators go by position, so reordering the tabs means
    // reordering this array.
    for (qsizetype i = 0; i < d.orders.size() && i < qsizetype(std::size(locators)); ++i)
        d.orders[i].locator = locators[i];
    d.storeSortOrder = true;
}

QList<ui::FieldOption> GovedaOrders::herdKindOptions()
{
    return cattle::herdKindOptions();
}

QString GovedaOrders::organisationId()
{
    return orderSetting(u"MATICNIBROJ"_s);
}

const ex::ExtractProfile &GovedaOrders::profile()
{
    return extractProfile();
}

QString GovedaOrders::member(const IZVNAL &order, const QString &procedure)
{
    // "Dojilje" turns PostavkePodsticaj into PostavkePodsticajD, and "Tovne" returns it unchanged.
    // Any other kind, a blank one included, gives an empty name.
    const QString kind = order.VRSTAGRLA.trimmed();
    return kind == u"Tovne"_s       ? procedure
           : kind == u"Autohtone"_s ? procedure + u"A"_s
           : kind == u"Dojilje"_s   ? procedure + u"D"_s
                                    : QString();
}

void GovedaOrders::printOrder(ui::ListWindow &w, const data::FilterExpression &query, ex::OrderKind kind)
{
    data::Session &s = *w.session();
    // The herd kind comes from the order in the buffer. When no print member matches it, nothing
    // is printed and no message appears.
    const ExtractMember *m = extractMember(familyOf(kind), s.record<IZVNAL>().VRSTAGRLA);
    if (!m)
        return;
    QString error;
    const std::optional<QSet<QString>> only = ex::OrderWindows<GovedaOrders>::queriedAnimals(s, query, &error);
    // Checked before printing, so an unreadable query stops here and does not lead to an extract
    // of the wrong animals.
    if (!error.isEmpty()) {
        tell(queryUnread(error), w.window(), ui::MessageIcon::Error);
        return;
    }
    printAndSend(s, *m, only, w.window());
}

OrderRun runOrder(data::Session &s, const ExtractMember &member, const std::optional<QSet<QString>> &only, bool send)
{
    ui::AppState &state = ui::AppState::instance();
    // A copy, so the selection and the send keep working from the same order values even if the
    // buffer changes meanwhile.
    const IZVNAL order = s.record<IZVNAL>();
    OrderRun run;
    ex::OrderSelection selection{order.BROJ, order.DODATUMA, only, kindOf(member.family)};
    selection.herdKind = order.VRSTAGRLA.trimmed();
    selection.maleOffspring = true;
    data::Result r;
    run.lines = ex::orderLines(s, extractProfile(), selection, &r);
    if (!r) {
        run.error = extractUnread(u"Izvod"_s, r);
        return run;
    }
    // An order without lines is never sent, even if the user agreed. With send true and 0 lines,
    // asked is false, the pages carry no code and the closing message treats it as not sent.
    run.asked = send && !run.lines.isEmpty();
    if (run.asked) {
        ex::SendOptions options;
        // Supplements and first-calvers both go out with code 9, the plain order extract with 0.
        options.supplement = member.family == PrintFamily::Order ? 0 : 9;
        options.idLength = 14;
        run.sent = ex::sendOrderExtract(s, extractProfile(), order.BROJ, run.lines, sendingOrganisation(), state.today(),
                                        state.clock().now(), options);
        // The order as the send left it.
        if (run.sent.sent) {
            // Taken by reference, unlike the copy above, so that the session's buffer shows the
            // new code without being read again. After a failed send the buffer keeps its earlier
            // code.
            IZVNAL &buffer = s.record<IZVNAL>();
            buffer.POSLEDNJI_KOD = run.sent.mark;
        }
    }
    run.pages = std::make_unique<ExtractPages>(run.lines, member,
                                               ExtractPageValues{run.asked ? run.sent.mark : QString(), state.today()});
    return run;
}

void registerOrders(ui::ProcedureRegistry &registry)
{
    ex::registerOrderWindows<GovedaOrders>(registry);
    // The prints by name: the order in the buffer, all its animals.
    for (PrintFamily family : {PrintFamily::Order, PrintFamily::Supplement, PrintFamily::FirstCalvers}) {
        // Three families times three herd kinds register nine procedures. The member is used
        // without a null check, so extractMember must know every one of these pairs; the handler
        // keeps the pointer, so the members must outlive the registry.
        for (const QString &kind : {u"Tovne"_s, u"Autohtone"_s, u"Dojilje"_s}) {
            const ExtractMember *m = extractMember(family, kind);
            registry.add(m->procedure, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                         [m](const ui::ProcedureCall &call) { return printAndSend(*call.session, *m, std::nullopt, call.caller); });
        }
    }
}

} // namespace goveda::extracts
