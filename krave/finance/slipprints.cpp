#include "slipprints.h"

#include "invoiceprints.h"
#include "kravefinance.h"

#include "common/finance/slips.h"
#include "common/owners/ownerquery.h"

#include "krave_dict/tables/Fakture.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/NUPLAT.h"
#include "krave_dict/tables/STUPLAT.h"
#include "krave_dict/tables/StavkeF.h"
#include "krave_dict/tables/Usluge.h"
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

QString slipSetting(const char *name)
{
    return ui::AppState::instance().setting(QString::fromLatin1(name)).trimmed();
}

report::ViewReport::StartValues organisationValues()
{
    const QString firm = slipSetting("NAZIVFIRME");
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

// The date and place of issue: "30.04.2022, Mesto".
QString issuePlace(qint32 day)
{
    return core::Picture::cached(u"@d6."_s).format(day).trimmed() + u", "_s + slipSetting("Mesto");
}

report::ReportDefinition proformaDefinition()
{
    report::ReportDefinition r(u"FakturaUplatnica"_s);
    r.page.margins = {6, 6, 6, 0};
    r.addGroup({.name = u"invoice"_s, .fields = {u"STA:BROJ"_s}, .pageBreakAfter = true});
    Band &header = r.addBand(Band::pageHeader(100));
    header.holdUntilFirstBand = true;
    common::slipInvoiceHeader(header, true);
    header.add(Item::text(20, 58, u"PROFAKTURA"_s).points(12).bold());
    header.add(Item::field(59, 58, u"STA:BROJ"_s, u"@n07"_s).points(12).bold());
    header.add(Item::text(12, 49, u"============== OVO NIJE FISKALNI RAČUN ==============="_s));
    header.add(Item::text(4, 77, u"DATUM I MESTO:"_s));
    header.add(Item::field(30, 77, u"DMESTO"_s, u"@s40"_s));
    header.add(Item::text(4, 87, u"ROK ZA PLAĆANJE:"_s));
    header.add(Item::field(35, 87, u"FAK:VALUTA"_s, u"@d6.b"_s));
    r.addBand(Band::detail(6)).items = {
        Item::box(0, 0, 194, 6, 0.1), Item::field(1, 1, u"STA:ARTIKAL"_s, u"@s5"_s), Item::field(11, 1, u"USL:NAZIV"_s, u"@s25"_s),
        Item::field(56, 1, u"STA:KOLICINA"_s, u"@n_10`2"_s), Item::field(82, 1, u"USL:JM"_s, u"@s3"_s),
        Item::field(86, 1, u"STA:CENA"_s, u"@n_12`2"_s), Item::field(104, 1, u"STA:IZNOS"_s, u"@n_12`2"_s),
        Item::field(125, 1, u"STA:IZNOSPDV"_s, u"@n_12`2"_s), Item::field(148, 1, u"STA:CENAPDV"_s, u"@n_12`2"_s),
        Item::field(168, 1, u"STA:IZNOSSAPDV"_s, u"@n_12`2"_s)};
    // The totals of the invoice per rate, then the slip with the invoice's total at its fixed place.
    Band &totals = r.addBand(Band::groupFooter(u"invoice"_s, 176));
    // The VAT of each rate on its own line.
    totals.items = common::slipInvoiceTotals(u"invoice"_s, u"STA:IZNOS"_s, u"VAT10"_s, u"VAT20"_s, u"STA:IZNOSSAPDV"_s, u"RACUN"_s);
    const double slipTop = 200 - 6 - 106;
    const auto sum = [](double x, double y) {
        return Item::total(x, y, report::TotalKind::Sum, u"STA:IZNOSSAPDV"_s, common::kSlipAmount).over(report::TotalScope::Group, u"invoice"_s);
    };
    totals.add(common::slipFormPicture(3, slipTop + 3, 188, 81));
    totals.items << Item::field(5, slipTop + 15, u"VLA:IME"_s, u"@s30"_s) << Item::field(5, slipTop + 19, u"VLA:ADRESA"_s, u"@s30"_s)
                 << Item::field(5, slipTop + 23, u"MES:NAZIV"_s, u"@s30"_s)
                 << sum(105, slipTop + 12) << sum(172, slipTop + 12)
                 << Item::text(67, slipTop + 22, u"RSD"_s) << Item::text(133, slipTop + 22, u"RSD"_s)
                 << Item::field(83, slipTop + 22, u"RACUN"_s, u"@s22"_s) << Item::field(150, slipTop + 22, u"RACUN"_s, u"@s22"_s)
                 << Item::field(83, slipTop + 31, u"STA:BROJ"_s, u"@n07"_s) << Item::field(150, slipTop + 31, u"STA:BROJ"_s, u"@n07"_s)
                 << Item::field(5, slipTop + 41, u"SVRHAUPLATE"_s, u"@s28"_s) << Item::field(131, slipTop + 67, u"SVRHAUPLATE"_s, u"@s28"_s)
                 << Item::field(131, slipTop + 45, u"VLA:IME"_s, u"@s30"_s) << Item::field(131, slipTop + 49, u"VLA:ADRESA"_s, u"@s30"_s)
                 << Item::field(131, slipTop + 53, u"MES:NAZIV"_s, u"@s30"_s)
                 << Item::field(5, slipTop + 59, u"NAZIVFIRME"_s, u"@s30"_s) << Item::field(5, slipTop + 63, u"ADRESA"_s, u"@s30"_s)
                 << Item::field(5, slipTop + 67, u"MESTO"_s, u"@s30"_s);
    return r;
}

struct ProformaPrint
{
    ProformaPrint(data::Session &session, qint32 number) : print(session, StavkeF::def(), proformaDefinition())
    {
        data::View &v = print.view();
        v.join(Usluge::def(), J::LeftOuter, {{StavkeF::Field::ARTIKAL, Usluge::Field::ARTIKAL}});
        const int invoice = v.join(Fakture::def(), J::Inner, {{StavkeF::Field::BROJ, Fakture::Field::BROJ}});
        const int owner = v.join(VLASNICI::def(), J::LeftOuter, {{Fakture::Field::SH_VLASNIKA, VLASNICI::Field::SH_VLASNIKA}}, invoice);
        v.join(MESTA::def(), J::LeftOuter, {{VLASNICI::Field::SH_MESTA, MESTA::Field::SH_MESTA}}, owner);
        v.orderByKey(StavkeF::Key::Po_Broju);
        print.setBaseFilter(data::Condition::compare(0, StavkeF::Field::BROJ, data::Condition::Op::Equal, number));
        print.setStartValues(organisationValues());
        print.onRecord([](report::ReportEngine &e, const report::Row &row) {
            e.setValue(u"DMESTO"_s, issuePlace(row.value(u"FAK:DATUM"_s).toInt()));
            e.setValue(u"PIBJMBG"_s, buyerTaxLine(row.value(u"VLA:PIB"_s).toString(), row.value(u"VLA:JMBG"_s).toString()));
            e.setValue(u"BPGMAT"_s, buyerHoldingLine(row.value(u"VLA:JMBG"_s).toString(), row.value(u"VLA:BPG"_s).toString()));
            const QString text = row.value(u"FAK:OPIS"_s).toString().trimmed();
            e.setValue(u"SVRHAUPLATE"_s, !text.isEmpty() ? text
                                                         : u"Uplata po profakturi "_s
                                                               + QString::number(row.value(u"FAK:BROJ"_s).toInt()).rightJustified(7, u'0'));
            const int rate = qRound(row.value(u"STA:STOPA"_s).toDouble());
            const double vat = row.value(u"STA:IZNOSPDV"_s).toDouble();
            e.setValue(u"VAT10"_s, rate == 10 ? vat : 0.0);
            e.setValue(u"VAT20"_s, rate == 20 ? vat : 0.0);
        });
    }
    report::ViewReport print;
};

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

struct QrSlipPrint
{
    QrSlipPrint(data::Session &session, const QString &owner, const QString &payload)
        : print(session, VLASNICI::def(), qrSlipDefinition())
    {
        data::View &v = print.view();
        v.join(MESTA::def(), J::LeftOuter, {{VLASNICI::Field::SH_MESTA, MESTA::Field::SH_MESTA}});
        v.orderByKey(VLASNICI::Key::Po_ShVlasnika);
        print.setBaseFilter(data::Condition::compare(0, VLASNICI::Field::SH_VLASNIKA, data::Condition::Op::Equal, owner));
        report::ViewReport::StartValues values = organisationValues();
        // The payload as UTF-8 bytes, made for this print alone.
        values.append({u"QRTEXT"_s, payload.toUtf8()});
        print.setStartValues(values);
    }
    report::ViewReport print;
};

// The QR text of the organisation's slip; empty (and `refusal`) when the account cannot be paid to.
QString organisationQrText(QString *refusal)
{
    const QString text = common::paymentQrText(slipSetting("TekuciRacun"), slipSetting("NAZIVFIRME"), slipSetting("Mesto"), common::kSlipPurpose);
    if (text.isEmpty() && refusal)
        *refusal = u"Podešavanje \"TEKUCI RACUN\" nije ispravan broj računa: uplatnica sa QR kodom se ne štampa."_s;
    return text;
}

ui::ResponseCode runSlips(const ui::ProcedureCall &call, SlipPrint kind, bool withQuery)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    const QString query = withQuery ? common::takeListQuery(*call.session) : QString();
    const QString owner = kind == SlipPrint::OneInvoice ? call.session->record<STUPLAT>().SH_VLASNIKA.trimmed() : QString();
    common::SlipPrint slips(*call.session, financeProfile(), financeOrganisation(), kind, call.session->record<NUPLAT>().BROJ,
                            owner);
    report::ReportRequest request{.pendingFilter = query};
    return reportui::runReport(slips.print().controller(), request, call.caller);
}

} // namespace

bool printSlips(data::Session &session, SlipPrint kind, qint32 order, const QString &owner, const QString &query,
                report::PageSink &output)
{
    common::SlipPrint slips(session, financeProfile(), financeOrganisation(), kind, order, owner);
    report::ReportRequest request{.pendingFilter = query};
    return slips.print().runTo(output, request) == report::ReportOutcome::Completed;
}

bool printProformaSlip(data::Session &session, qint32 number, report::PageSink &output)
{
    ProformaPrint proforma(session, number);
    return proforma.print.runTo(output) == report::ReportOutcome::Completed;
}

bool printQrSlip(data::Session &session, const QString &owner, report::PageSink &output, QString *refusal)
{
    const QString payload = organisationQrText(refusal);
    if (payload.isEmpty())
        return false;
    QrSlipPrint slip(session, owner, payload);
    return slip.print.runTo(output) == report::ReportOutcome::Completed;
}

ui::ResponseCode ispisUplatnica(const ui::ProcedureCall &call)
{
    return runSlips(call, SlipPrint::PrePrinted, true);
}

ui::ResponseCode ispisUplatA4(const ui::ProcedureCall &call)
{
    return runSlips(call, SlipPrint::PlainA4, true);
}

ui::ResponseCode ispisFaktUpl(const ui::ProcedureCall &call)
{
    return runSlips(call, SlipPrint::Invoices, true);
}

ui::ResponseCode ispis1FaktUpl(const ui::ProcedureCall &call)
{
    return runSlips(call, SlipPrint::OneInvoice, false);
}

ui::ResponseCode ispisSpisakUpl(const ui::ProcedureCall &call)
{
    return runSlips(call, SlipPrint::List, false);
}

ui::ResponseCode fakturaUplatnica(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    ProformaPrint proforma(*call.session, call.session->record<Fakture>().BROJ);
    return reportui::runReport(proforma.print.controller(), proforma.print.request(), call.caller);
}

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
    QrSlipPrint slip(*call.session, call.session->record<VLASNICI>().SH_VLASNIKA.trimmed(), payload);
    return reportui::runReport(slip.print.controller(), slip.print.request(), call.caller);
}

} // namespace krave
