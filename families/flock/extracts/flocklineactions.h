#pragma once
// The prints and exports of a small ruminants' order line (the buttons of
// `SpisakVlasnikaIzvod`), for a program's `lineActions` of lineorderwindows.h: each
// brings the current line in, runs its procedure and refreshes the list. "IZVOD SA
// KODOM" shows only on a coded line, "KOPIJA IZVODA SA KODOM" (`copyText`) on a coded,
// certified one. "ZBIRNI IZVOD po &ROO" is disabled on an empty order and stands in the
// pop-up menu with the others only where `collectedWithRows`.

#include "platform/ui/list/listdeclaration.h"

namespace flock::extracts {

template<class Window>
void declareFlockLineActions(Window &w, ui::ListDeclaration &d,
                             const QString &copyText = QStringLiteral("KOPIJA IZVODA SA KODOM"),
                             bool collectedWithRows = true)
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
    ui::ListAction &copy = d.action(call(copyText, u"IspisKopijeIzvodaKod"_s, false));
    copy.name = u"certifiedCopy"_s;
    copy.inMenu = false;
    copy.visible = [&w] { return !w.currentCode().isEmpty() && w.currentCertification() != 0; };
    d.action(call(u"SPECIFIKACIJA &ROO"_s, u"SpecifikacijaIzvodROO"_s));
    ui::ListAction &collected = d.action(call(u"ZBIRNI IZVOD po &ROO"_s, u"IspisIzvodZbirniROOkod"_s, collectedWithRows));
    collected.name = u"collected"_s;
    collected.inMenu = collectedWithRows;
}

} // namespace flock::extracts
