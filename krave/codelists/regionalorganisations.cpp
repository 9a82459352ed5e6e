// The regional breeding organisations: the list BrowseSluzbe with the seven
// buttons of the work done per organisation, its form UpdateSluzbe, and the
// central list BrowseROO from which an organisation is linked.

#include "codelistprocedures.h"
#include "codelistvalues.h"
#include "listsupport.h"

#include "krave_dict/owners.h"

#include "platform/ui/appstate.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace krave::Internal {

namespace {

struct WorkButton
{
    QString text;
    QString procedure;
    bool inMenu;
    bool rereadsList;
};

const WorkButton kWorkButtons[] = {
    {u"ZAHTEV ZA H&B iz matične evidencije"_s, u"BrowseHBizGrla"_s, false, true},
    {u"Lin. ocene (HF)"_s, u"IspisLO_HF"_s, true, false},
    {u"Lin. ocene (SIM)"_s, u"IspisLO_SIM"_s, true, false},
    {u"Lin. ocene (BS)"_s, u"IspisLO_BS"_s, true, false},
    {u"Plan kontrole mlečnosti"_s, u"PlanKontrole"_s, true, false},
    {u"Kreiraj red.br. na linearnoj smotri"_s, u"SetUpisBrojevaLO"_s, true, false},
    {u"e L.O."_s, u"EILinearneOcene"_s, true, false},
};

class BrowseSluzbe : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        // What the procedures started from the buttons read; reset at every opening.
        CodeListValues &v = codeListValues();
        v.showDate = ui::AppState::instance().today();
        v.firstSerialHF = 0;
        v.firstSerialSIM = 0;
        v.allRegisterBooks = false;

        nameWorkTables(*session());
        d.title = u"REGIONALNE ODGAJIVAČKE ORGANIZACIJE"_s;
        d.table<Sluzbe>();
        d.form = u"UpdateSluzbe"_s;
        d.order(u"&1) Šifra"_s, Sluzbe::Key::Po_ShSluzbe, ui::LocatorKind::Step);
        d.order(u"&2) Naziv"_s, Sluzbe::Key::PO_Nazivu, ui::LocatorKind::Step);
        d.column(u"Sifra"_s, Sluzbe::Field::SH_SLUZBE, u"@n02"_s);
        d.column(u"Naziv"_s, Sluzbe::Field::NAZIV1, u"@s30"_s);
        d.column(u"Adresa"_s, Sluzbe::Field::ADRESA, u"@s25"_s);
        d.column(u"Mesto"_s, Sluzbe::Field::MESTO, u"@s20"_s);
        d.column(u"Odgovorno lice"_s, Sluzbe::Field::OLICE, u"@s30"_s);
        // Organisations not yet linked to the central list are grey, highlighted too.
        d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
            ui::RowColours c;
            if (list.view().value(row, 0, Sluzbe::Field::IDROO_G).toLongLong() == 0)
                c.text = c.selectedText = QColor(0x80, 0x80, 0x80);
            return c;
        };
        for (const WorkButton &b : kWorkButtons) {
            // The procedure works on the highlighted organisation, in the record buffer.
            ui::ListAction &a = d.action(b.text, [b](ui::ListWindow &list, const data::FilterExpression &) {
                callOnCurrent(list, b.procedure, b.rereadsList);
            });
            a.inMenu = b.inMenu;
        }
    }

    int startup() override
    {
        const int level = ListWindow::startup();
        if (level == 0)
            if (QPushButton *eReport = button(u"action6"_s))
                eReport->setToolTip(u"Slanje elektronskog izvestaja u GOO"_s);
        return level;
    }
};

class UpdateSluzbe : public ui::FormWindow
{
public:
    using FormWindow::FormWindow;

protected:
    void declare() override
    {
        nameWorkTables(*session());
        setTable<Sluzbe>(u"Form Sluzbe"_s);
        entry(u"Šifra"_s, Sluzbe::Field::SH_SLUZBE, u"@n02"_s);
        entry(u"ID ROO:"_s, Sluzbe::Field::IDROO_G, u"@n02"_s);
        // Links the organisation to one of the central list; closed without
        // a choice, the link stays as it was.
        addCentralLink(*this, u"chooseRoo"_s, u"BrowseROO"_s, [this] {
            if (record<ROO>().IDROO != 0)
                record<Sluzbe>().IDROO_G = record<ROO>().IDROO;
        });
        optionGroup(u"G.O.O."_s, Sluzbe::Field::NS_BG, {{u"NS"_s, {}}, {u"BG"_s, {}}}).defaultValue(u"NS"_s);
        entry(u"Naziv"_s, Sluzbe::Field::NAZIV1, u"@s30"_s);
        entry(u"Naziv "_s, Sluzbe::Field::NAZIV2, u"@s30"_s);
        entry(u"Adresa"_s, Sluzbe::Field::ADRESA, u"@s25"_s);
        entry(u"Mesto"_s, Sluzbe::Field::MESTO, u"@s20"_s);
        entry(u"Direktor"_s, Sluzbe::Field::OLICE, u"@s30"_s);
        entry(u"e-Mail"_s, Sluzbe::Field::EMAIL, u"@s50"_s);
        entry(u"Telefon:"_s, Sluzbe::Field::TELEFON, u"@s20"_s);
        entry(u"Matični broj:"_s, Sluzbe::Field::MATBROJ, u"@s10"_s);
        entry(u"Godina (smotra)"_s, Sluzbe::Field::GODINA, u"@n04b"_s);
        checkBox(u"GOTOV ZAPISNIK"_s, Sluzbe::Field::GOTOVO);
    }
};

// The central list of regional organisations: chosen from, never changed.
ui::ResponseCode browseROO(const ui::ProcedureCall &call)
{
    ui::ListDeclaration d;
    d.title = u"Šifarnik ROO"_s;
    d.table<ROO>();
    d.order(u"&1) ID ROO"_s, ROO::Key::PK_ROO, ui::LocatorKind::Step);
    d.column(u"ID ROO"_s, ROO::Field::IDROO, u"@n02"_s);
    d.column(u"Naziv ROO"_s, ROO::Field::NAZIV, u"@s80"_s);
    d.column(u"Adresa"_s, ROO::Field::ADRESA, u"@s80"_s);
    d.column(u"Mesto"_s, ROO::Field::MESTO, u"@s80"_s);
    d.column(u"PTT"_s, ROO::Field::ZIP, u"@s5"_s);
    d.column(u"Direktor"_s, ROO::Field::DIREKTOR, u"@s80"_s);
    // The central organisations before anything was chosen: nothing.
    call.session->access<ROO>().clearBuffer();
    return ui::ListWindow::run(call, std::move(d));
}

} // namespace

void registerRegionalOrganisations(ui::ProcedureRegistry &registry)
{
    registry.add(u"BrowseSluzbe"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 [](const ui::ProcedureCall &call) { return (new BrowseSluzbe(call))->execute(); });
    registry.add(ui::FormWindow::procedure<UpdateSluzbe>(u"UpdateSluzbe"_s));
    registry.add(u"BrowseROO"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession, &browseROO);
}

} // namespace krave::Internal
