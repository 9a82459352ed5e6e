// Regional breeding organisations: BrowseSluzbe ("REGIONALNE ODGAJIVAČKE
// ORGANIZACIJE") with the seven procedures started per organisation, its form
// UpdateSluzbe, and BrowseROO ("Šifarnik ROO"), the select-only central list
// a row is linked to. A row not linked yet is shown grey.
#include "codelistentries.h"

#include "krave_dict/owners.h"

#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QPushButton>

namespace krave::Internal {

namespace {

// The work done per regional organisation (other parts of the program): the
// highlighted row is current in the record buffer while it runs.
struct Work
{
    const char *text;
    const char *procedure;
};
const Work kWork[] = {{"ZAHTEV ZA H&B iz matične evidencije", "BrowseHBizGrla"},
                      {"Lin. ocene (HF)", "IspisLO_HF"},
                      {"Lin. ocene (SIM)", "IspisLO_SIM"},
                      {"Lin. ocene (BS)", "IspisLO_BS"},
                      {"Plan kontrole mlečnosti", "PlanKontrole"},
                      {"Kreiraj red.br. na linearnoj smotri", "SetUpisBrojevaLO"},
                      {"e L.O.", "EILinearneOcene"}};

ui::ResponseCode browseSluzbe(const ui::ProcedureCall &call)
{
    ui::ListDeclaration d;
    d.title = QStringLiteral("REGIONALNE ODGAJIVAČKE ORGANIZACIJE");
    d.table<Sluzbe>();
    d.form = QStringLiteral("UpdateSluzbe");
    d.order(QStringLiteral("&1) Šifra"), Sluzbe::Key::Po_ShSluzbe, ui::LocatorKind::Step);
    d.order(QStringLiteral("&2) Naziv"), Sluzbe::Key::PO_Nazivu, ui::LocatorKind::Step);
    d.column(QStringLiteral("Sifra"), Sluzbe::Field::SH_SLUZBE, QStringLiteral("@n02"));
    d.column(QStringLiteral("Naziv"), Sluzbe::Field::NAZIV1, QStringLiteral("@s30"));
    d.column(QStringLiteral("Adresa"), Sluzbe::Field::ADRESA, QStringLiteral("@s25"));
    d.column(QStringLiteral("Mesto"), Sluzbe::Field::MESTO, QStringLiteral("@s20"));
    d.column(QStringLiteral("Odgovorno lice"), Sluzbe::Field::OLICE, QStringLiteral("@s30"));
    d.rowColours = [](const ui::RecordListView &, const data::ViewRow &row) {
        ui::RowColours c;
        if (row.values.value(Sluzbe::Field::IDROO_G).toInt() == 0) {
            c.text = QColor(0x80, 0x80, 0x80);
            c.selectedText = QColor(0x80, 0x80, 0x80);
        }
        return c;
    };
    bool first = true;
    for (const Work &w : kWork) {
        const QString procedure = QString::fromLatin1(w.procedure);
        ui::ListAction &a = d.action(QString::fromUtf8(w.text), [procedure](ui::ListWindow &list, const data::FilterExpression &) {
            list.callProcedure(procedure);
        });
        a.inMenu = !first;
        first = false;
    }
    return ui::ListWindow::run(call, d);
}

ui::ResponseCode browseRoo(const ui::ProcedureCall &call)
{
    ui::ListDeclaration d;
    d.title = QStringLiteral("Šifarnik ROO");
    d.table<ROO>();
    d.order(QStringLiteral("&1) ID ROO"), ROO::Key::PK_ROO, ui::LocatorKind::Step);
    d.column(QStringLiteral("ID ROO"), ROO::Field::IDROO, QStringLiteral("@n02"));
    d.column(QStringLiteral("Naziv ROO"), ROO::Field::NAZIV, QStringLiteral("@s80"));
    d.column(QStringLiteral("Adresa"), ROO::Field::ADRESA, QStringLiteral("@s80"));
    d.column(QStringLiteral("Mesto"), ROO::Field::MESTO, QStringLiteral("@s80"));
    d.column(QStringLiteral("PTT"), ROO::Field::ZIP, QStringLiteral("@s5"));
    d.column(QStringLiteral("Direktor"), ROO::Field::DIREKTOR, QStringLiteral("@s80"));
    return ui::ListWindow::run(call, d);
}

class UpdateSluzbe : public ui::FormWindow
{
public:
    using FormWindow::FormWindow;

protected:
    void declare() override
    {
        setTable<Sluzbe>(QStringLiteral("Form Sluzbe"));
        entry(QStringLiteral("Šifra"), Sluzbe::Field::SH_SLUZBE, QStringLiteral("@n02")).required();
        entry(QStringLiteral("ID ROO:"), Sluzbe::Field::IDROO_G, QStringLiteral("@n02"));
        auto *link = new QPushButton;
        link->setObjectName(QStringLiteral("IzaberiROO"));
        link->setFixedWidth(24);
        addControl(link);
        connect(link, &QPushButton::clicked, this, [this] {
            takeScreen();
            if (callProcedure(QStringLiteral("BrowseROO"), ui::RequestCode::Select) == ui::ResponseCode::Completed) {
                const qint16 chosen = record<ROO>().IDROO;
                if (chosen != 0)
                    record<Sluzbe>().IDROO_G = chosen;
            }
            refresh();
        });
        optionGroup(QStringLiteral("G.O.O."), Sluzbe::Field::NS_BG,
                    {{QStringLiteral("NS"), QStringLiteral("NS")}, {QStringLiteral("BG"), QStringLiteral("BG")}});
        entry(QStringLiteral("Naziv"), Sluzbe::Field::NAZIV1, QStringLiteral("@s30"));
        entry(QStringLiteral("Naziv"), Sluzbe::Field::NAZIV2, QStringLiteral("@s30"));
        entry(QStringLiteral("Adresa"), Sluzbe::Field::ADRESA, QStringLiteral("@s25"));
        entry(QStringLiteral("Mesto"), Sluzbe::Field::MESTO, QStringLiteral("@s20"));
        entry(QStringLiteral("Direktor"), Sluzbe::Field::OLICE, QStringLiteral("@s30"));
        entry(QStringLiteral("e-Mail"), Sluzbe::Field::EMAIL, QStringLiteral("@s50"));
        entry(QStringLiteral("Telefon:"), Sluzbe::Field::TELEFON, QStringLiteral("@s20"));
        entry(QStringLiteral("Matični broj:"), Sluzbe::Field::MATBROJ, QStringLiteral("@s10"));
        entry(QStringLiteral("Godina (smotra)"), Sluzbe::Field::GODINA, QStringLiteral("@n04b"));
        checkBox(QStringLiteral("GOTOV ZAPISNIK"), Sluzbe::Field::GOTOVO);
    }
    void primeRecord() override { record<Sluzbe>().NS_BG = QStringLiteral("NS"); }
};

} // namespace

void registerRegionalOrganisations(ui::ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("BrowseSluzbe"), ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 &browseSluzbe);
    registry.add(QStringLiteral("BrowseROO"), ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession, &browseRoo);
    registry.add(ui::FormWindow::procedure<UpdateSluzbe>(QStringLiteral("UpdateSluzbe")));
}

} // namespace krave::Internal
