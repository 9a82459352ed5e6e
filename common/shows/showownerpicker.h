#pragma once
// The shows' owner picker: the owners of one regional organisation, each
// viewed in its own form from the picker; a field as the shows' filters name it.

#include "showwindowparts.h"

#include "common/roles/rolemap.h"
#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/ui/list/listwindow.h"

namespace common::shows {

namespace windowparts {

// A field of the program's record type R as lists' filters and prints' rows
// name it ("SN:GODINA"), by the table's own prefix.
template<class R>
QString rowName(const char *field)
{
    return filterName(R::def(), QLatin1StringView(field), PrefixCase::Upper);
}

} // namespace windowparts

// IzborVlasnikaROO: the owners of the regional organisation in the session's
// Sluzbe buffer (the one chosen in the order list).
template<class T>
ui::ResponseCode ownerPicker(const ui::ProcedureCall &call)
{
    using VLASNICI = typename T::VLASNICI;
    using MESTA = typename T::MESTA;
    using Sluzbe = typename T::Sluzbe;
    using J = data::View::Join;
    using V = typename VLASNICI::F;
    const int office = call.session ? call.session->template record<Sluzbe>().SH_SLUZBE : -1;
    ui::ListOf<VLASNICI> d;
    d.title = QStringLiteral("IZABERI VLASNIKA");
    const auto place = d.template join<MESTA>(J::Inner, {{V::SH_MESTA, MESTA::F::SH_MESTA}});
    d.order(QStringLiteral("&1) Ime"), VLASNICI::Key::Po_Imenu);
    d.order(QStringLiteral("&2) Šifra"), VLASNICI::Key::Po_ShVlasnika);
    d.column(QStringLiteral("Šifra"), V::SH_VLASNIKA, QStringLiteral("@s4"));
    d.column(QStringLiteral("Prezime i ime"), V::IME, QStringLiteral("@s25"));
    d.column(place, QStringLiteral("Mesto"), MESTA::F::NAZIV, QStringLiteral("@s25"));
    d.column(QStringLiteral("Adresa"), V::ADRESA, QStringLiteral("@s25"));
    d.column(QStringLiteral("Telefon"), V::TELEFON1, QStringLiteral("@s10"));
    d.value(QStringLiteral("roo"), [office] { return office; });
    d.filter = windowparts::rowName<MESTA>("SH_SLUZBE") + QStringLiteral(" = roo");
    // "&View" shows the highlighted owner's form; the picker changes no owner.
    d.action({.name = QStringLiteral("view"), .text = QStringLiteral("&View"),
              .run = [](ui::ListWindow &w, const data::FilterExpression &) {
                  w.callProcedure(QStringLiteral("UpdateVLASNICI"), ui::RequestCode::View);
              },
              .inMenu = false, .withCurrentRow = true, .rereadAfter = false});
    return ui::ListWindow::run(call, std::move(d));
}

} // namespace common::shows
