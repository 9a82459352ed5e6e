// The regional breeding organisations: the list BrowseSluzbe with the seven
// buttons of the work done per organisation, its form UpdateSluzbe, and the
// central list BrowseROO from which an organisation is linked.

#include "codelistprocedures.h"
#include "codelistvalues.h"

#include "common/codelists/codelistprofile.h"

#include "krave_dict/tables/ROO.h"
#include "krave_dict/tables/Sluzbe.h"

#include "platform/ui/appstate.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedureregistry.h"


using namespace Qt::StringLiterals;

namespace krave::Internal {

namespace {

struct WorkButton
{
    QString name;
    QString text;
    QString procedure;
    bool inMenu;
    bool rereadsList;
    QString tooltip;
};

const WorkButton kWorkButtons[] = {
    {u"hbRequest"_s, u"ZAHTEV ZA H&B iz matične evidencije"_s, u"BrowseHBizGrla"_s, false, true, {}},
    {u"linearHF"_s, u"Lin. ocene (HF)"_s, u"IspisLO_HF"_s, true, false, {}},
    {u"linearSIM"_s, u"Lin. ocene (SIM)"_s, u"IspisLO_SIM"_s, true, false, {}},
    {u"linearBS"_s, u"Lin. ocene (BS)"_s, u"IspisLO_BS"_s, true, false, {}},
    {u"controlPlan"_s, u"Plan kontrole mlečnosti"_s, u"PlanKontrole"_s, true, false, {}},
    {u"linearSerials"_s, u"Kreiraj red.br. na linearnoj smotri"_s, u"SetUpisBrojevaLO"_s, true, false, {}},
    {u"eReport"_s, u"e L.O."_s, u"EILinearneOcene"_s, true, false, u"Slanje elektronskog izvestaja u GOO"_s},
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
                common::callOnCurrent(list, b.procedure, b.rereadsList);
            });
            a.name = b.name;
            a.inMenu = b.inMenu;
            a.tooltip = b.tooltip;
        }
    }
};

} // namespace

void registerRegionalOrganisations(ui::ProcedureRegistry &registry)
{
    using F = Sluzbe::F;
    common::CodeListProfile<Sluzbe> organisations;
    organisations.listName = u"BrowseSluzbe"_s;
    organisations.title = u"REGIONALNE ODGAJIVAČKE ORGANIZACIJE"_s;
    organisations.formName = u"UpdateSluzbe"_s;
    organisations.orders = {{u"&1) Šifra"_s, Sluzbe::Key::Po_ShSluzbe, ui::LocatorKind::Step},
                            {u"&2) Naziv"_s, Sluzbe::Key::PO_Nazivu, ui::LocatorKind::Step}};
    ui::CodeList<Sluzbe> c = common::codeList(organisations);
    c.prepare = nameWorkTables;
    c.listClass<BrowseSluzbe>();
    c.field(F::SH_SLUZBE);
    common::CentralLink<Sluzbe, ROO> link{u"chooseRoo"_s, u"BrowseROO"_s, [](Sluzbe &row, const ROO &chosen) {
                                              if (chosen.IDROO != 0)
                                                  row.IDROO_G = chosen.IDROO;
                                          }};
    common::linkToCentral(c.field(F::IDROO_G).formOnly(), link);
    c.field(F::NS_BG).formOnly().as(ui::FieldKind::OptionGroup).defaults(u"NS"_s);
    c.field(F::NAZIV1);
    c.formFields({F::NAZIV2});
    c.fields({F::ADRESA, F::MESTO, F::OLICE});
    c.formFields({F::EMAIL, F::TELEFON, F::MATBROJ, F::GODINA});
    c.field(F::GOTOVO).formOnly().as(ui::FieldKind::CheckBox);
    c.add(registry);

    common::CentralListProfile<ROO> central;
    central.listName = u"BrowseROO"_s;
    central.title = u"Šifarnik ROO"_s;
    central.order = {u"&1) ID ROO"_s, ROO::Key::PK_ROO, ui::LocatorKind::Step};
    central.columns = {ROO::F::IDROO, ROO::F::NAZIV, ROO::F::ADRESA, ROO::F::MESTO, ROO::F::ZIP, ROO::F::DIREKTOR};
    common::centralList(central).add(registry);
}

} // namespace krave::Internal
