#pragma once
// The owner register of the programs that link their owners to the central
// registry and keep each owner's contract (header only, for the programs'
// owner lists, which link platform/ui): the owner table joined to the
// assistant, the contract type, the place with its district and regional
// organisation; the register's columns with the holding's ID and the contract
// under "U G O V O R", its three tabs (name, code, place), the filter of the
// profile's species flag with the window's "active" switch, the count of the
// active owners linked to the registry ("UKVLAGOO"), the rows coloured by
// ownerLinkColour, and the query-by-example. The window adds its own values
// (AKTIVNI, MESTO) and buttons; showLinkedCount puts the count below its list.
//
//     ui::ListDeclaration d = common::linkedOwnerRegisterRows<VLASNICI, MESTA, Asist, Ugovori, Trezor, Sluzbe>(
//         ownerProfile(), {.nameKey = VLASNICI::Key::Po_Imenu, ...});

#include "ownerengine.h"
#include "ownerprofile.h"

#include "platform/data/view.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/recordlistview.h"

#include <QtGui/QColor>

#include <functional>

class QLabel;

namespace ui { class ListWindow; }

namespace common {

// What a program's register over these rows declares of its own.
struct LinkedOwnerRegister
{
    int nameKey = 0;    // the owner table's keys of the tabs "&1) Ime", "&2) Šifra", "&3) Mesto"
    int codeKey = 0;
    int placeKey = 0;
    ui::LocatorKind nameLocator = ui::LocatorKind::Incremental;   // the locator of the name tab
    bool storeSortOrder = false;                                  // the chosen tab kept in the INI file
    QString centralIdPicture = QStringLiteral("@n08b");           // the column "ID"
    // Whether the organisation is linked to the central registry (its number
    // there) and the registry answered at start: only then is an owner
    // without a holding there shown red (a new installation, linked to
    // nothing, shows none).
    std::function<bool()> registryLinked;
};

template<class Owners, class Places, class Assistants, class Contracts, class Districts, class Offices>
ui::ListDeclaration linkedOwnerRegisterRows(const OwnerProfile &profile, const LinkedOwnerRegister &program)
{
    using namespace Qt::StringLiterals;
    using V = typename Owners::Field;
    using M = typename Places::Field;
    using J = data::View::Join;
    ui::ListDeclaration d;
    d.template table<Owners>();
    d.title = u"EVIDENCIJA VLASNIKA"_s;
    d.form = u"UpdateVLASNICI"_s;
    d.storeSortOrder = program.storeSortOrder;
    // A click on a column's header orders the tab by it until the header order is cleared.
    d.headerSorting = true;
    d.join(Assistants::def(), J::LeftOuter, {{V::SHASIST, Assistants::Field::SHASIST}});
    d.join(Contracts::def(), J::LeftOuter, {{V::SH_UGOVORA, Contracts::Field::SH_UGOVORA}});
    const int places = d.join(Places::def(), J::LeftOuter, {{V::SH_MESTA, M::SH_MESTA}});
    d.join(Districts::def(), J::LeftOuter, {{M::SHTREZORA, Districts::Field::SHTREZORA}}, places);
    d.join(Offices::def(), J::LeftOuter, {{M::SH_SLUZBE, Offices::Field::SH_SLUZBE}}, places);
    d.column(u"Šifra"_s, V::SH_VLASNIKA, u"@s4"_s);
    d.column(u"ID"_s, V::IDPO_O, program.centralIdPicture);
    d.column(u"Prezime i ime"_s, V::IME, u"@s25"_s);
    d.column(u"Mesto"_s, M::NAZIV, u"@s25"_s, places);
    d.column(u"Adresa"_s, V::ADRESA, u"@s25"_s);
    d.column(u"Telefon"_s, V::TELEFON1, u"@s10"_s);
    d.column(u"JMBG"_s, V::JMBG, u"@s13"_s);
    d.column(u"Broj"_s, V::BROJUGOVORA, u"@s8"_s).group = u"U G O V O R"_s;
    d.column(u"Datum"_s, V::DATUMUGOVORA, u"@d5b"_s).group = u"U G O V O R"_s;
    d.column(u"BPG"_s, V::BPG, u"@s12"_s);
    d.column(u"PIB"_s, V::PIB, u"@s9"_s);
    d.column(u"RACUN"_s, V::RACUN, u"@s20"_s);
    d.column(u"Banka"_s, V::BANKA, u"@s25"_s);
    for (ui::ListColumn &c : d.columns)
        c.editable = false;

    d.order(u"&1) Ime"_s, program.nameKey, program.nameLocator);
    d.order(u"&2) Šifra"_s, program.codeKey);
    d.order(u"&3) Mesto"_s, program.placeKey).filter = u"VLA:SH_MESTA = MESTO"_s;
    d.filter = ownerListFilter(profile, false) + u" AND (AKTIVNI = 0 OR VLA:NEAKTIVAN = 0)"_s;
    // A count over the list's filter, range and query: no row is read for it.
    d.total(u"UKVLAGOO"_s, ui::ListTotal::Count).where = u"VLA:IDPO_O <> 0 AND VLA:NEAKTIVAN = 0"_s;
    d.rowColours = [&profile, linked = program.registryLinked](const ui::RecordListView &list,
                                                                  const data::ViewRow &row) {
        ui::RowColours c;
        if (const std::optional<quint32> rgb =
                ownerLinkColour(profile, list.view().value(row, 0, V::NEAKTIVAN).toInt() != 0,
                                list.view().value(row, 0, V::IDPO_O).toInt(), linked()))
            c.text = c.selectedBackground = QColor::fromRgb(*rgb);
        return c;
    };
    d.query(u"BrowseVLASNICI"_s,
            {{u"Šifra vlasnika"_s, u"UPPER(VLA:Sh_Vlasnika)"_s, u"@s4"_s},
             {u"Prezime i ime"_s, u"UPPER(VLA:Ime)"_s, u"@s25"_s},
             {u"Naziv mesta"_s, u"UPPER(MES:NAZIV)"_s, u"@s25"_s},
             {u"Banka"_s, u"UPPER(VLA:Banka)"_s, u"@s25"_s},
             {u"Sifra asistenta"_s, u"UPPER(ASI:ShAsist)"_s, u"@n03"_s},
             {u"Ime asistenta"_s, u"UPPER(ASI:NAZIV)"_s, u"@s30"_s},
             {u"Sifra trezora"_s, u"UPPER(TRE:ShTrezora)"_s, u"@n03"_s},
             {u"Naziv trezora"_s, u"UPPER(TRE:NAZIV)"_s, u"@s30"_s},
             {u"Neaktivan"_s, u"UPPER(VLA:Neaktivan)"_s, u"@n3"_s},
             {u"ID GOO"_s, u"UPPER(VLA:IDPO_O)"_s, u"@n05"_s},
             {u"SIFRA ROO"_s, u"UPPER(MES:Sh_Sluzbe)"_s, u"@n02"_s}});
    d.queryButton = u"UPIT"_s;
    return d;
}

// "Aktivnih u GOO" with the count "UKVLAGOO" of the register's rows below its
// list, shown at once and again whenever the list's totals change (a count
// the database could not read leaves the one shown); the count's label.
QLabel *showLinkedCount(ui::ListWindow &window);

} // namespace common
