/*
 * Prints one owner's calves to be tattooed for the program's period. The registered procedure asks
 * for the period first, then builds the report from the owner and place already in the session's
 * buffers, and runs it. The report reads the period while it is being built, so that order must
 * hold.
 */
#include "tattoolist.h"

#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Promene.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/report/columnreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

using namespace Qt::StringLiterals;

namespace goveda {

namespace {

using report::Item;
using C = data::Condition;
using P = Promene::F;

QString printed(const QString &picture, const QString &text)
{
    return core::Picture::cached(picture).format(text);
}

} // namespace

// Takes the owner from the VLASNICI buffer and the place from the MESTA buffer, so the caller must
// have both filled. The filter only shuts out "M" for sex and status, which means a calf with no
// sex entered is still listed. Both ends of the period count: with 1 January to 31 March, a
// calving on either day is printed.
std::unique_ptr<report::ViewReport> tattooListPrint(data::Session &s)
{
    ui::AppState &state = ui::AppState::instance();
    const VLASNICI &owner = s.record<VLASNICI>();
    const MESTA &place = s.record<MESTA>();
    report::ColumnReport columns{
        .name = u"SpisakTetoviranja"_s,
        .orientation = QPageLayout::Landscape,
        .headerHeight = 30,
        .header = {Item::text(0, 0, printed(u"@s50"_s, state.setting(u"NAZIVFIRME"_s))),
                   report::titleText(70, 8, u"SPISAK TELADI ZA TETOVIRANJE"_s),
                   // The owner: his name, his place, his telephone, his address.
                   Item::text(200, 0, printed(u"@s25"_s, owner.IME)), Item::text(200, 4, printed(u"@s25"_s, place.NAZIV)),
                   Item::text(200, 8, u"Telefon: "_s + printed(u"@s10"_s, owner.TELEFON1)),
                   Item::text(200, 12, printed(u"@s25"_s, owner.ADRESA))},
        .titleY = 22,
        .columns = {{u"ID MAJKE"_s, u"IDG"_s, u"@s14"_s, 0},
                    {u"IME MAJKE"_s, u"GRL:IME_GRLA"_s, u"@s20"_s, 26},
                    {u"OTAC"_s, u"BIK_OS"_s, u"@s20"_s, 60},
                    // The calf's identifier whole, in its 14 characters.
                    {u"ID TELETA"_s, u"ID_TELETA"_s, u"@s14"_s, 94},
                    {u"DATUM"_s, u"DATUM_T"_s, u"@d5"_s, 120},
                    {u"REGISTAR"_s, u"KNJIGA"_s, u"@s3"_s, 135},
                    {QString(), u"GODREG"_s, u"@n04B"_s, 142, 8},
                    {QString(), u"REGBR"_s, u"@n_5b"_s, 151, 9},
                    {u"OT"_s, u"OT"_s, u"@n1B"_s, 164, 4},
                    {u"OTT"_s, u"OTT"_s, u"@n1B"_s, 170, 6},
                    {u"TETOVIR"_s, u"TBRT"_s, u"@s5"_s, 179},
                    {QString(), u"OZNAKA"_s, u"@s1"_s, 194}},
        .footer = report::pageNumberFooter(u"Strana"_s),
    };
    auto print = std::make_unique<report::ViewReport>(s, Promene::def(), columns.definition());
    // Left outer, so a calving whose dam is not in GRLA still prints, only without her name.
    print->view().join(GRLA::def(), data::View::Join::LeftOuter, {{P::IDG, GRLA::F::IDG}});
    print->view().orderByKey(Promene::Key::Po_VDT);
    const ui::Period period = state.period();
    // The buffer may hold the code padded with blanks, which are cut before it is compared: "0001
    // " becomes "0001". The check for an empty string comes first because back() must not be
    // called on one.
    QString code = owner.SH_VLASNIKA;
    while (!code.isEmpty() && code.back().isSpace())
        code.chop(1);
    // The owner's own calvings of the period whose calf lives and is not male.
    print->setBaseFilter(C::compare(0, P::SH_VLASNIKA, C::Op::Equal, code)
                         && C::between(0, P::DATUM_T, period.from, period.to)
                         && !C::compare(0, P::STATUS_T, C::Op::Equal, u"M"_s)
                         && !C::compare(0, P::POL, C::Op::Equal, u"M"_s));
    return print;
}

// Uses the caller's session, since the owner and place are read from its buffers.
void registerTattooList(ui::ProcedureRegistry &r)
{
    r.add(u"SpisakTetoviranja"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
          [](const ui::ProcedureCall &call) {
              if (!call.session)
                  return ui::ResponseCode::Cancelled;
              // Anything but a completed answer, such as a cancel in the period window, ends here
              // before a report is built.
              if (ui::ProcedureRegistry::program().call(u"UnosPerioda"_s, ui::RequestCode::None, call, call.caller)
                  != ui::ResponseCode::Completed)
                  return ui::ResponseCode::Cancelled;
              // Built only now, so that the filter takes the period just entered, and held until
              // the run is over.
              auto print = tattooListPrint(*call.session);
              return reportui::runReport(print->controller(), print->request(), call.caller);
          });
}

} // namespace goveda
