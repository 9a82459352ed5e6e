/*
 * Runs the payment slip prints against a session and reports whether they completed. The order
 * slips and the proforma invoice go through the shared print classes of common, which get this
 * program's finance profile and organisation and can refuse before anything runs. The slip with
 * the QR code is put together here: the settings give the payload, a fixed layout gives the page,
 * and QrSlipPrint ties both to one owner's record. That slip goes either straight to a page sink
 * or, as a called procedure, to the interactive report runner.
 */
#include "slipprints.h"

#include "invoiceprints.h"
#include "kravefinance.h"

#include "common/finance/slips.h"

#include "krave_dict/tables/Fakture.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/NUPLAT.h"
#include "krave_dict/tables/STUPLAT.h"
#include "krave_dict/tables/VLASNICI.h"

#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/reportengine.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/reportui/reportrunner.h"

using namespace Qt::StringLiterals;
using report::Band;
using report::Item;

namespace krave {

namespace {

using J = data::View::Join;

// Trimming makes a setting of blanks alone count as empty, which organisationValues() relies on
// when it tests EPPDV.
QString slipSetting(const char *name)
{
    return ui::AppState::instance().setting(QString::fromLatin1(name)).trimmed();
}

// The keys are the names by which report fields ask for these values; qrSlipDefinition() uses
// NAZIVFIRME, ADRESA, MESTO and RACUN, so a key renamed here has to be renamed there too.
report::ViewReport::StartValues organisationValues()
{
    const QString firm = slipSetting("NAZIVFIRME");
    // USISTEMU carries the firm's name and the sentence about PDV only when EPPDV is empty;
    // otherwise it is an empty text.
    return {{u"NAZIVFIRME"_s, firm},
            {u"ADRESA"_s, slipSetting("Adresa")},
            {u"MESTO"_s, slipSetting("Mesto")},
            {u"TELEFONI"_s, slipSetting("Telefoni")},
            {u"PIB"_s, slipSetting("PIB")},
            {u"MATBROJ"_s, slipSetting("MaticniBrojOOO")},
            {u"EPPDV"_s, slipSetting("EPPDV")},
            {u"RACUN"_s, slipSetting("TekuciRacun")},
            {u"USISTEMU"_s, slipSetting("EPPDV").isEmpty() ? firm + u" nije u sistemu PDVa."_s : QString()}};
}

// Fields prefixed VLA: or MES: are read from the tables joined in QrSlipPrint, and those without a
// prefix from its start values. The owner's name, address and place stand twice on the slip, at 8
// and at 140 across, as do the account and the owner's code, so a change to one copy usually needs
// the other.
report::ReportDefinition qrSlipDefinition()
{
    report::ReportDefinition r(u"IspisUplatniceRL"_s);
    r.page.margins = {0, 0, 0, 0};
    Band &slip = r.addBand(Band::detail(99));
    slip.items = {common::slipFormPicture(6, 6, 197, 85),
                  Item::field(8, 16, u"VLA:IME"_s, u"@s30"_s), Item::field(8, 22, u"VLA:ADRESA"_s, u"@s30"_s),
                  Item::field(8, 27, u"MES:NAZIV"_s, u"@s30"_s),
                  Item::text(8, 40, common::kSlipPurpose).width(49),
                  Item::field(8, 63, u"NAZIVFIRME"_s, u"@s30"_s), Item::field(8, 68, u"ADRESA"_s, u"@s30"_s),
                  Item::field(8, 74, u"MESTO"_s, u"@s30"_s),
                  Item::text(73, 25, u"RSD"_s), Item::field(88, 25, u"RACUN"_s, u"@s25"_s),
                  Item::field(89, 35, u"VLA:SH_VLASNIKA"_s, u"@s4"_s),
                  Item::qrCode(87, 42, 30, u"QRTEXT"_s),
                  Item::text(143, 25, u"RSD"_s), Item::field(160, 25, u"RACUN"_s, u"@s25"_s).width(53),
                  Item::field(160, 35, u"VLA:SH_VLASNIKA"_s, u"@s4"_s),
                  Item::field(140, 49, u"VLA:IME"_s, u"@s30"_s), Item::field(140, 53, u"VLA:ADRESA"_s, u"@s30"_s),
                  Item::field(140, 58, u"MES:NAZIV"_s, u"@s30"_s),
                  Item::text(140, 70, common::kSlipPurpose).size(53, 5)};
    return r;
}

// A report ready to run for one owner: the constructor sets the join, the order, the filter and
// the start values, and the caller only has to run `print`.
struct QrSlipPrint
{
    QrSlipPrint(data::Session &session, const QString &owner, const QString &payload)
        : print(session, VLASNICI::def(), qrSlipDefinition())
    {
        data::View &v = print.view();
        // The outer join keeps an owner whose place code has no row in MESTA; the slip is then
        // printed without the place's name.
        v.join(MESTA::def(), J::LeftOuter, {{VLASNICI::Field::SH_MESTA, MESTA::Field::SH_MESTA}});
        v.orderByKey(VLASNICI::Key::Po_ShVlasnika);
        // The report goes over the owners' table, so this filter is what holds it to a single
        // slip.
        print.setBaseFilter(data::Condition::compare(0, VLASNICI::Field::SH_VLASNIKA, data::Condition::Op::Equal, owner));
        report::ViewReport::StartValues values = organisationValues();
        // The payload as UTF-8 bytes, made for this print alone.
        values.append({u"QRTEXT"_s, payload.toUtf8()});
        print.setStartValues(values);
    }
    report::ViewReport print;
};

// The QR text of the organisation's slip; empty (and `refusal`, naming the
// setting that breaks the banks' rules) when no bank would take it.
QString organisationQrText(QString *refusal)
{
    const common::PaymentCode code = common::paymentCode(slipSetting("TekuciRacun"), slipSetting("NAZIVFIRME"), slipSetting("Mesto"),
                                                         common::kSlipPurpose);
    // `refusal` may be null; the empty text returned is enough to tell the caller that there is no
    // code to print.
    if (code.text.isEmpty() && refusal)
        *refusal = code.refusal;
    return code.text;
}

} // namespace

// The order and the owner are fixed when the print is constructed, and its refusal is asked before
// running. False therefore means either a refusal or a run that ended in anything but Completed.
bool printSlips(data::Session &session, SlipPrint kind, qint32 order, const QString &owner, const QString &query,
                report::PageSink &output)
{
    common::SlipPrint slips(session, financeProfile(), financeOrganisation(), kind, order, owner);
    if (!slips.refusal().isEmpty())
        return false;
    // The query goes along as the request's pending filter, separate from the choice of order and
    // owner.
    report::ReportRequest request{.pendingFilter = query};
    return slips.print().runTo(output, request) == report::ReportOutcome::Completed;
}

// Works as printSlips() does, but the number alone selects what is printed, so no request with a
// filter is needed.
bool printProformaSlip(data::Session &session, qint32 number, report::PageSink &output)
{
    common::ProformaPrint proforma(session, financeProfile(), financeOrganisation(), number);
    if (!proforma.refusal().isEmpty())
        return false;
    return proforma.print().runTo(output) == report::ReportOutcome::Completed;
}

// The payload is made first, so unusable settings stop the print before a report is built.
// `refusal` is written only in that case; when the run itself does not complete, the result is
// false and `refusal` stays as it was.
bool printQrSlip(data::Session &session, const QString &owner, report::PageSink &output, QString *refusal)
{
    const QString payload = organisationQrText(refusal);
    if (payload.isEmpty())
        return false;
    QrSlipPrint slip(session, owner, payload);
    return slip.print.runTo(output) == report::ReportOutcome::Completed;
}

// The interactive way to the same slip: the owner is the one in the session's VLASNICI record, and
// a refusal is shown in a message box where printQrSlip() hands it back.
ui::ResponseCode ispisUplatniceRL(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    QString refusal;
    const QString payload = organisationQrText(&refusal);
    if (payload.isEmpty()) {
        ui::MessageBox::show(refusal, u"ISPIS UPLATNICE"_s, ui::MessageIcon::Exclamation, u"&OK"_s, 1, true, call.caller);
        return ui::ResponseCode::Cancelled;
    }
    // The code is trimmed so that blanks around it do not enter the filter's comparison. `slip`
    // owns the controller passed to runReport(), so it must outlive that call.
    QrSlipPrint slip(*call.session, call.session->record<VLASNICI>().SH_VLASNIKA.trimmed(), payload);
    return reportui::runReport(slip.print.controller(), slip.print.request(), call.caller);
}

} // namespace krave
