/*
 * Registers two procedures over the OVCEGOO table: a list of animals and a form that shows one of
 * them. The list names the form as its own and opens it through the single added action, which
 * asks for a View request. Neither window lets a value be edited: the list switches editing off
 * column by column, and the form makes each entry read only.
 */
#include "centralsheep.h"

#include "ovce_dict/tables/OVCEGOO.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

using GF = OVCEGOO::Field;

ui::ListDeclaration centralSheepList()
{
    ui::ListDeclaration d;
    d.title = u"OVCE - MATIČNI PODACI GOO"_s;
    d.table<OVCEGOO>();
    // Must stay equal to the name registerCentralSheep gives the form, or the list's view request
    // has no such form to open.
    d.form = u"VidiOvcuGOO"_s;
    d.column(u"grlo"_s, GF::GRLO, u"@n-14"_s);
    d.column(u"Usna Markica"_s, GF::USNAMARKICA, u"@s30"_s);
    d.column(u"ID broj"_s, GF::ID_BROJ, u"@s25"_s);
    d.column(u"Tetovir"_s, GF::TETOVIR, u"@s25"_s);
    d.column(u"DEO"_s, GF::GME_DEO, u"@s5"_s);
    d.column(u"GME HB"_s, GF::GME_HB, u"@n-14"_s);
    d.column(u"Rasa Naziv"_s, GF::RASANAZIV, u"@s25"_s);
    d.column(u"Rasa"_s, GF::RASA, u"@n-14"_s);
    d.column(u"Datum Rodjenja"_s, GF::DATUMRODJENJA, u"@d6b"_s);
    d.column(u"pol"_s, GF::POL, u"@n-14"_s);
    d.column(u"Registar Broj"_s, GF::REGISTARBROJ, u"@s10"_s);
    d.column(u"otac"_s, GF::OTAC, u"@n-14"_s);
    d.column(u"majka"_s, GF::MAJKA, u"@n-14"_s);
    // Runs after the last column is added, because it reaches only the columns already declared;
    // one added below it would keep its default.
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    d.order(u"&1) grlo"_s, OVCEGOO::Key::PO_GRLO);
    // This order and the next ask for a Contains locator; the other four keep whatever order()
    // gives by default.
    d.order(u"&2) ID broj"_s, OVCEGOO::Key::PO_IDBROJ, ui::LocatorKind::Contains);
    d.order(u"&3) Tetovir"_s, OVCEGOO::Key::PO_TETOVIR, ui::LocatorKind::Contains);
    d.order(u"&4) GME HB"_s, OVCEGOO::Key::PO_HB);
    d.order(u"&5) otac"_s, OVCEGOO::Key::PO_OTAC);
    d.order(u"&6) majka"_s, OVCEGOO::Key::PO_MAJKA);
    d.storeSortOrder = true;
    d.queryFromColumns(u"BrowseOvceGOO"_s);
    ui::ListAction view;
    view.name = u"view-animal"_s;
    view.text = u"&VIDI PODATKE O GRLU"_s;
    // The list arrives as an argument, so nothing is captured, and the filter expression is not
    // used.
    view.run = [](ui::ListWindow &list, const data::FilterExpression &) { list.callUpdate(ui::RequestCode::View); };
    // Viewing changes no row, so there is nothing to reread.
    view.rereadAfter = false;
    d.action(std::move(view));
    return d;
}

// One registry animal, only viewed: the registry is never written.
class VidiOvcuGOO : public ui::FormOf<OVCEGOO>
{
public:
    using FormOf::FormOf;

protected:
    void declare() override
    {
        setTable(u"Form OVCEGOO"_s);
        setServes(false, false, false);
        // One row per entry, in the order they are created. It holds the list's thirteen columns
        // and eight further fields.
        const struct { const char *prompt; int field; } fields[] = {
            {"Registar Broj:", GF::REGISTARBROJ}, {"GME RB:", GF::GME_RB},       {"GME DEO:", GF::GME_DEO},
            {"Registar Godina:", GF::REGISTARGODINA}, {"Registar OOO:", GF::REGISTAROOO}, {"grlo:", GF::GRLO},
            {"Tetovir:", GF::TETOVIR},         {"odbijeno opis:", GF::ODBIJENO_OPIS}, {"otac:", GF::OTAC},
            {"ID slovo:", GF::ID_SLOVO},       {"majka:", GF::MAJKA},         {"pol:", GF::POL},
            {"ID drzava:", GF::ID_DRZAVA},     {"Datum Rodjenja:", GF::DATUMRODJENJA}, {"ID broj:", GF::ID_BROJ},
            {"Usna Markica:", GF::USNAMARKICA}, {"Tip Rodjenja:", GF::TIPRODJENJA}, {"GME HB:", GF::GME_HB},
            {"Rasa:", GF::RASA},               {"Rasa Naziv:", GF::RASANAZIV}, {"GME HB STARI:", GF::GME_HB_STARI},
        };
        // Read only is set here for the whole table, so a row added above gets it too.
        for (const auto &f : fields)
            FormWindow::entry(QString::fromUtf8(f.prompt), f.field).readOnly();
    }
};

} // namespace

void registerCentralSheep(ui::ProcedureRegistry &registry)
{
    // The declaration is built anew on each call, so no state is carried from one opening to the
    // next.
    registry.add(u"BrowseOvceGOO"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 [](const ui::ProcedureCall &call) { return ui::ListWindow::run(call, centralSheepList()); });
    registry.add(ui::FormWindow::procedure<VidiOvcuGOO>(u"VidiOvcuGOO"_s));
}

} // namespace ovce
