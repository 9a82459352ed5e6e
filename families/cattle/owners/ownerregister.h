#pragma once
// The owner register's rows as every herd-book program lists them (header
// only, for the programs' owner lists, which link platform/ui): the owner
// table joined to the assistant, the place with its district and regional
// organisation; the register's columns, its three tabs (name, code, place),
// the filter of the profile's species flag with the window's "active" switch
// and its place tab, the rows coloured by the profile, and the query-by-example.
//
//     ui::ListDeclaration d = cattle::ownerRegisterDeclaration<VLASNICI, MESTA, Asist, Trezor, Sluzbe>(
//         ownerProfile(), {[this] { return m_active; }, [this] { return tab(); }, [this] { return m_place; }});

#include "common/owners/ownerengine.h"
#include "common/owners/ownerprofile.h"

#include "platform/data/view.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/recordlistview.h"

#include <functional>

namespace cattle {

// The window's values the register's filter reads: its "active" switch, its tab, the place of the third tab.
struct OwnerRegisterValues
{
    std::function<bool()> active;
    std::function<int()> tab;
    std::function<QString()> place;
};

template<class Owners, class Places, class Assistants, class Districts, class Offices>
ui::ListDeclaration ownerRegisterDeclaration(const common::OwnerProfile &profile, const OwnerRegisterValues &values,
                                             ui::LocatorKind nameLocator = ui::LocatorKind::Incremental)
{
    using V = typename Owners::Field;
    using M = typename Places::Field;
    using J = data::View::Join;
    ui::ListDeclaration d;
    d.template table<Owners>();
    d.title = QStringLiteral("EVIDENCIJA VLASNIKA");
    d.form = QStringLiteral("UpdateVLASNICI");
    d.headerSorting = true;
    d.storeSortOrder = true;
    d.join(Assistants::def(), J::LeftOuter, {{V::SHASIST, Assistants::Field::SHASIST}});
    const int place = d.join(Places::def(), J::LeftOuter, {{V::SH_MESTA, M::SH_MESTA}});
    d.join(Districts::def(), J::LeftOuter, {{M::SHTREZORA, Districts::Field::SHTREZORA}}, place);
    d.join(Offices::def(), J::LeftOuter, {{M::SH_SLUZBE, Offices::Field::SH_SLUZBE}}, place);
    d.column(QStringLiteral("Šifra"), V::SH_VLASNIKA, QStringLiteral("@s4"));
    d.column(QStringLiteral("Prezime i ime"), V::IME, QStringLiteral("@s25"));
    d.column(QStringLiteral("Mesto"), M::NAZIV, QStringLiteral("@s25"), place);
    d.column(QStringLiteral("Adresa"), V::ADRESA, QStringLiteral("@s25"));
    d.column(QStringLiteral("Telefon"), V::TELEFON1, QStringLiteral("@s10"));
    d.column(QStringLiteral("JMBG"), V::JMBG, QStringLiteral("@n013b"));
    d.column(QStringLiteral("Ugovor"), V::SH_UGOVORA, QStringLiteral("@s5"));
    d.column(QStringLiteral("Broj"), V::BROJUGOVORA, QStringLiteral("@s8"));
    d.column(QStringLiteral("Datum"), V::DATUMUGOVORA, QStringLiteral("@d5b"));
    d.column(QStringLiteral("BPG"), V::BPG, QStringLiteral("@n012b"));
    d.column(QStringLiteral("PIB"), V::PIB, QStringLiteral("@s9"));
    d.column(QStringLiteral("RACUN"), V::RACUN, QStringLiteral("@s20"));
    d.column(QStringLiteral("Banka"), V::BANKA, QStringLiteral("@s25"));
    for (ui::ListColumn &c : d.columns)
        c.editable = false;

    d.order(QStringLiteral("&1) Ime"), Owners::Key::Po_Imenu, nameLocator);
    d.order(QStringLiteral("&2) Šifra"), Owners::Key::Po_ShVlasnika);
    d.order(QStringLiteral("&3) Mesto"), Owners::Key::Po_ShMesta);

    // The program's owners; with the switch only the active ones; the third tab is one place's.
    d.value(QStringLiteral("AKTIVNI"), [active = values.active] { return active() ? 1 : 0; });
    d.value(QStringLiteral("KARTICA"), [tab = values.tab] { return tab(); });
    d.value(QStringLiteral("MESTO"), [place = values.place] { return place(); });
    d.filter = ownerListFilter(profile, false) +
               QStringLiteral(" AND (AKTIVNI = 0 OR VLA:NEAKTIVAN = 0) AND (KARTICA <> 2 OR VLA:SH_MESTA = MESTO)");

    const qint32 today = ui::AppState::instance().today();
    d.rowColours = [today, &profile](const ui::RecordListView &list, const data::ViewRow &row) {
        ui::RowColours c;
        if (const std::optional<quint32> rgb =
                ownerRowColour(profile, today, list.view().value(row, 0, V::NEAKTIVAN).toInt() != 0,
                               list.view().value(row, 0, V::POSLEDNJAKONTROLA).toInt()))
            c.text = c.selectedBackground = QColor::fromRgb(*rgb);
        return c;
    };

    d.query(QStringLiteral("BrowseVLASNICI"),
            {{QStringLiteral("Naziv mesta"), QStringLiteral("UPPER(MES:NAZIV)"), QStringLiteral("@s25")},
             {QStringLiteral("Banka"), QStringLiteral("UPPER(VLA:Banka)"), QStringLiteral("@s25")},
             {QStringLiteral("Ime asistenta"), QStringLiteral("UPPER(ASI:NAZIV)"), QStringLiteral("@s30")},
             {QStringLiteral("Neaktivan"), QStringLiteral("UPPER(VLA:Neaktivan)"), QStringLiteral("@n3")},
             {QStringLiteral("SIFRA UGOVORA"), QStringLiteral("UPPER(VLA:Sh_Ugovora)"), QStringLiteral("@s5")},
             {QStringLiteral("SIFRA METODE"), QStringLiteral("UPPER(VLA:ShMetode)"), QStringLiteral("@n02")},
             {QStringLiteral("SIFRA ROO"), QStringLiteral("UPPER(MES:Sh_Sluzbe)"), QStringLiteral("@n02")},
             {QStringLiteral("SIFRA ASISTENTA"), QStringLiteral("UPPER(VLA:ShAsist)"), QStringLiteral("@n03")},
             {QStringLiteral("SIFRA MESTA"), QStringLiteral("UPPER(VLA:Sh_Mesta)"), QStringLiteral("@s5")}});
    d.queryButton = QStringLiteral("UPIT");
    return d;
}

} // namespace cattle
