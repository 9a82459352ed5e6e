#pragma once
// Every holding with its owner and the owner's place ("Spisak HID brojeva",
// BrowseHIDBrojeva), as every program with a holdings table lists them: a
// template over the program's record types of the holdings (HIDOVI), the
// owners (VLASNICI) and the places (MESTA), which share their layout; the
// program gives what it writes its own way and how "&ISPIS" prints.
//
//     ui::ListWindow::run(call, common::holdingsList<HIDOVI, VLASNICI, MESTA>({.queryFamily = "BrowseHIDBrojeva", ...}));

#include "platform/data/view.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/listwindow.h"

#include <QtCore/QString>

#include <functional>

namespace common {

// What one program's list of every holding writes its own way. An empty
// header or picture is the field's own.
struct HoldingsListLook
{
    const char *farmNumberHeader = "";   // the owner's BPG
    const char *addressHeader = "";      // the owner's address
    const char *placePicture = "";       // the owner's place
    const char *holdingHeader = "";      // the holding's identifier
    ui::LocatorKind locator = ui::LocatorKind::Incremental;
    // The field of the holdings' order the locator works on (-1: its first).
    int locatorField = -1;
    bool headerSorting = false;
    const char *queryFamily = "";        // the saved queries' family
    // "&ISPIS": the print of the holdings the list's query (its text) lets through.
    std::function<void(ui::ListWindow &list, const QString &query)> print;
};

// Every holding under "PODACI O HIDU" with its owner's code, farm number,
// name, address and place under "PODACI O BPG", in the holdings' order.
template<class HIDOVI, class VLASNICI, class MESTA>
ui::ListDeclaration holdingsList(const HoldingsListLook &look)
{
    using J = data::View::Join;
    using H = typename HIDOVI::F;
    ui::ListOf<HIDOVI> d;
    d.title = QStringLiteral("Spisak HID brojeva");
    d.headerSorting = look.headerSorting;
    const auto owner = d.template join<VLASNICI>(J::LeftOuter, {{H::SH_VLASNIKA, VLASNICI::F::SH_VLASNIKA}});
    const auto place = d.template join<MESTA>(owner, J::LeftOuter, {{VLASNICI::F::SH_MESTA, MESTA::F::SH_MESTA}});
    const QString bpg = QStringLiteral("PODACI O BPG");
    const QString hid = QStringLiteral("PODACI O HIDU");
    d.column(QStringLiteral("ŠIFRA"), H::SH_VLASNIKA, QStringLiteral("@s4")).group = bpg;
    d.column(owner, QString::fromUtf8(look.farmNumberHeader), VLASNICI::F::BPG, QStringLiteral("@s12")).group = bpg;
    d.column(owner, QStringLiteral("NAZIV VLASNIKA"), VLASNICI::F::IME, QStringLiteral("@s25")).group = bpg;
    d.column(owner, QString::fromUtf8(look.addressHeader), VLASNICI::F::ADRESA, QStringLiteral("@s25")).group = bpg;
    d.column(place, QStringLiteral("MESTO"), MESTA::F::NAZIV, QString::fromLatin1(look.placePicture)).group = bpg;
    d.column(QString::fromUtf8(look.holdingHeader), H::HID, QStringLiteral("@s12")).group = hid;
    d.column(QStringLiteral("HID ADRESA"), H::HIDADRESA, QStringLiteral("@s50")).group = hid;
    d.column(QStringLiteral("HID MESTO"), H::HIDMESTO, QStringLiteral("@s50")).group = hid;
    d.order(QStringLiteral("&1) HID"), HIDOVI::Key::PO_HIDU, look.locator).locatorField = look.locatorField;
    d.queryFromColumns(QString::fromLatin1(look.queryFamily));
    d.action({.name = QStringLiteral("print"), .text = QStringLiteral("&ISPIS"),
              .run = [print = look.print](ui::ListWindow &list, const data::FilterExpression &query) {
                  print(list, query.text());
              }});
    return d;
}

} // namespace common
