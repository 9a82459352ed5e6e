#pragma once
// Ovce's extract orders: the order windows of common/extracts/lineorderwindows.h over
// Ovce's tables, and IzvodPoNalogu, the sheep of one owner's extract.

#include "common/extracts/lineorderwindows.h"
#include "ovce_dict/tables/IZVNAL.h"
#include "ovce_dict/tables/IZVSTAV.h"
#include "ovce_dict/tables/VLASNICI.h"

namespace ovce::extracts {

struct OvceOrders
{
    using IZVNAL = ovce::IZVNAL;
    using IZVSTAV = ovce::IZVSTAV;
    using VLASNICI = ovce::VLASNICI;
    static constexpr const char16_t *firstLambings = u"ObeleziPrvoJagZaDopunu";
    static constexpr const char16_t *firstLambingsText = u"PRVOJAGNJENKE";
    static constexpr const char16_t *firstLambingsTip = u"OBELEZI GRLA KOJA IDU NA DOPUNU KAO PRVOJAGNJENKE";
    static const common::extracts::ExtractProfile &profile();
    static QString organisationId();

    // The prints and exports of an order's lines.
    template<class Window>
    static void lineActions(Window &w, ui::ListDeclaration &d)
    {
        using namespace Qt::StringLiterals;
        const auto call = [](const QString &text, const QString &procedure, bool needsRows = true) {
            return ui::ListAction{.text = text, .procedure = procedure, .needsRows = needsRows, .withCurrentRow = true};
        };
        d.action(call(u"SPECIFIKACIJA &GOO"_s, u"SpecifikacijaIzvod"_s, false)).inMenu = false;
        ui::ListAction &byCode = d.action(call(u"IZVOD SA KODOM"_s, u"IspisIzvodaPoKodu1"_s));
        byCode.name = u"byCode"_s;
        byCode.visible = [&w] { return !w.currentCode().isEmpty(); };
        d.action(call(u"MATIČNI LISTOVI"_s, u"Izbor2PDF_Izvod"_s));
        d.action(call(u"IZVODI SA KODOM"_s, u"IspisIzvodaPoKoduSvi"_s));
        d.action(call(u"SPECIFIKACIJA &A.P."_s, u"SpecifikacijaIzvodAP"_s));
        ui::ListAction &xml = d.action(call(u"XML"_s, u"ExportSpecifikacijaOdgajivacaXML"_s));
        xml.name = u"xml"_s;
        xml.tooltip = u"specifikacijaODG.XML"_s;
        d.action(call(u"&PODSTICAJ"_s, u"IspisPodsticajAP"_s));
        ui::ListAction &copy = d.action(call(u"KOPIJA IZVODA SA KODOM"_s, u"IspisKopijeIzvodaKod"_s, false));
        copy.name = u"certifiedCopy"_s;
        copy.inMenu = false;
        copy.visible = [&w] { return !w.currentCode().isEmpty() && w.currentCertification() != 0; };
        d.action(call(u"SPECIFIKACIJA &ROO"_s, u"SpecifikacijaIzvodROO"_s));
        d.action(call(u"ZBIRNI IZVOD po &ROO"_s, u"IspisIzvodZbirniROOkod"_s));
    }
};

void registerOrders(ui::ProcedureRegistry &registry);

} // namespace ovce::extracts
