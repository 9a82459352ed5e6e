#pragma once
// "VLASNICI PO MESTIMA" (`BrowseVLASNICIByVLA:Po_ShMesta`) of the cattle
// programs, a template over the program's owners and places: every owner of
// the place in the caller's MESTA buffer but the pseudo-owner 999, active or
// not (an inactive one grey), by code with a stepping locator, read-only
// columns with the telephones and the contract grouped, the short owner form
// `UpdateVLASNICI_M`, the place's name above the list and "VIDI GRLA" for the
// highlighted owner's animals. The program adjusts what it does its own way.

#include "common/owners/queryaction.h"
#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"

#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace cattle {

template<class VLASNICI, class MESTA>
class OwnersByPlaceWindow : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    // What the program changes in the list.
    virtual void adjust(ui::ListDeclaration &) {}

    void declare(ui::ListDeclaration &declaration) override
    {
        using namespace Qt::StringLiterals;
        using V = typename VLASNICI::Field;
        ui::ListDeclaration d;
        d.template table<VLASNICI>();
        d.title = u"VLASNICI PO MESTIMA"_s;
        d.form = u"UpdateVLASNICI_M"_s;
        d.column(u"Šifra"_s, V::SH_VLASNIKA, u"@s4"_s);
        d.column(u"Prezime i ime"_s, V::IME, u"@s25"_s);
        d.column(u"JMBG"_s, V::JMBG, u"@n013"_s);
        d.column(u"Adresa"_s, V::ADRESA, u"@s25"_s);
        d.column(QString(), V::TELEFON1, u"@s10"_s).group = u"TELEFONI"_s;
        d.column(QString(), V::TELEFON2, u"@s10"_s).group = u"TELEFONI"_s;
        d.column(u"BPG"_s, V::BPG, u"@n012"_s);
        d.column(u"RACUN"_s, V::RACUN, u"@s20"_s);
        d.column(u"Vrsta"_s, V::SH_UGOVORA, u"@s5"_s).group = u"UGOVOR"_s;
        d.column(u"Broj"_s, V::BROJUGOVORA, u"@s8"_s).group = u"UGOVOR"_s;
        d.column(u"Datum"_s, V::DATUMUGOVORA, u"@d5b"_s).group = u"UGOVOR"_s;
        d.column(u"PIB"_s, V::PIB, u"@s9"_s);
        d.column(u"Banka"_s, V::BANKA, u"@s25"_s);
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        // The place is fixed: a typed letter steps by the name, the key's second part.
        d.order(u"&1) Šifra"_s, VLASNICI::Key::Po_ShMesta, ui::LocatorKind::Step).locatorField = V::IME;
        const QString place = session()->template record<MESTA>().SH_MESTA;
        d.value(u"MESTO"_s, [place] { return place; });
        d.filter = u"VLA:SH_MESTA = MESTO AND VLA:SH_VLASNIKA <> '999'"_s;
        d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
            ui::RowColours c;
            if (list.view().value(row, 0, V::NEAKTIVAN).toInt() != 0)
                c.text = c.selectedBackground = QColor(0x80, 0x80, 0x80);
            return c;
        };
        d.action(common::ownerButton({"animals", "VIDI GRLA", "BrowseGRLAByGRL:Po_Vlasniku"}));
        adjust(d);
        declaration = std::move(d);
    }

    int startup() override
    {
        if (const int level = ListWindow::startup(); level != 0)
            return level;
        topArea()->insertWidget(0, new QLabel(session()->template record<MESTA>().NAZIV.trimmed()));
        return 0;
    }
};

} // namespace cattle
