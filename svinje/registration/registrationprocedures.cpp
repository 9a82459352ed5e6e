// The main organisation's registry of pigs, read through the registry's
// connection: three orders, a "contains" locator on the ear tag and the
// herd-book number, the form of one pig. Whether its login may write there
// is the registry's to decide: a refused write is told and the form stays.
// A pick leaves the chosen pig in the SVINJEGOO buffer for the pig form.

#include "registrationprocedures.h"

#include "extractprint.h"
#include "firstfarrowings.h"
#include "licences.h"
#include "svinjepedigreeorders.h"
#include "svinjerequestprints.h"
#include "requestxml.h"
#include "svinjetattoos.h"

#include "svinje/frame/listparts.h"

#include "svinje_dict/tables/SVINJEGOO.h"

#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

using GF = SVINJEGOO::Field;

void mainRegistry(ui::ListWindow &, ui::ListDeclaration &d)
{
    d.title = u"Svinje GOO"_s;
    d.tip = u"Browsing the SVINJEGOO file"_s;
    d.table<SVINJEGOO>();
    d.form = u"VidiGrlo"_s;
    // Select, insert, change, delete (and the view, "&VIDI GRLO" below),
    // close and help have no buttons of their own: the keys and the toolbar
    // drive them.
    d.editButtonsShown = false;
    d.selectCloseHelpShown = false;
    d.column(u"GRLO"_s, GF::GRLO, u"@n-14"_s);
    d.column(u"UŠNA MARKICA"_s, GF::USNAMARKICA, u"@s38"_s);
    d.column(u"MATIČNI BROJ"_s, GF::MATICNI_BROJ, u"@s30"_s);
    d.column(u"DATUM R."_s, GF::DATUMRODJENJA, u"@d6"_s);
    d.column(u"POL"_s, GF::POL, u"@n3"_s);
    d.column(u"RASA"_s, GF::RASANAZIV, u"@s255"_s).width = 30;
    d.column(u"REGISTAR OOO"_s, GF::REGISTAROOO, u"@s255"_s).width = 30;
    notEditedInPlace(d);
    d.order(u"&1) GRLO"_s, SVINJEGOO::Key::PO_GRLU);
    d.order(u"&2) MARKICA"_s, SVINJEGOO::Key::PO_MARKICI, ui::LocatorKind::Contains);
    d.order(u"&3) MAT. BR."_s, SVINJEGOO::Key::PO_MATBR, ui::LocatorKind::Contains);
    d.storeSortOrder = true;
    d.query(u"GrlaGOO"_s, {{u"RASA"_s, u"UPPER(SG:RASANAZIV)"_s, u"@s255"_s},
                           {u"OTAC"_s, u"SG:OTAC"_s, u"@n-14"_s},
                           {u"MAJKA"_s, u"SG:MAJKA"_s, u"@n-14"_s},
                           {u"NAZIV OOO"_s, u"UPPER(SG:REGISTAROOO)"_s, u"@s255"_s}});
    d.action({.name = u"view-animal"_s, .text = u"&VIDI GRLO"_s,
              .run = [](ui::ListWindow &list, const data::FilterExpression &) { list.callUpdate(ui::RequestCode::View); },
              .rereadAfter = false});
}

class VidiGrlo : public ui::FormOf<SVINJEGOO>
{
public:
    using FormOf::FormOf;

protected:
    void declare() override
    {
        setTable(u"Form SVINJEGOO"_s);
        addTab(u"&1) General"_s);
        const struct { const char *prompt; int field; const char *picture; } fields[] = {
            {"GRLO:", GF::GRLO, "@n-14"},           {"OTAC:", GF::OTAC, "@n-14"},
            {"MAJKA:", GF::MAJKA, "@n-14"},         {"POL:", GF::POL, "@n-14"},
            {"DATUM RODJENJA:", GF::DATUMRODJENJA, "@d6b"}, {"TIP RODJENJA:", GF::TIPRODJENJA, "@n-14"},
            {"RASA:", GF::RASA, "@n-14"},           {"RASA NAZIV:", GF::RASANAZIV, "@s60"},
            {"REGISTAR BROJ:", GF::REGISTARBROJ, "@s20"}, {"REGISTAR GODINA:", GF::REGISTARGODINA, "@s10"},
            {"REGISTAR OOO:", GF::REGISTAROOO, "@s60"}, {"MATIČNI BROJ:", GF::MATICNI_BROJ, "@s30"},
            {"GME RB:", GF::GME_RB, "@n-14"},       {"GME DEO:", GF::GME_DEO, "@s1"},
            {"ID SLOVO:", GF::ID_SLOVO, "@s4"},     {"ID DRZAVA:", GF::ID_DRZAVA, "@s4"},
            {"ID BROJ:", GF::ID_BROJ, "@s30"},      {"UŠNA MARKICA:", GF::USNAMARKICA, "@s38"},
            {"GME HB:", GF::GME_HB, "@n-14"},       {"GME HB STARI:", GF::GME_HB_STARI, "@s25"},
            {"ODBIJENO OPIS:", GF::ODBIJENO_OPIS, "@s60"},
        };
        for (const auto &f : fields) {
            if (f.field == GF::DATUMRODJENJA)
                FormWindow::date(QString::fromUtf8(f.prompt), f.field, QString::fromLatin1(f.picture));
            else
                FormWindow::entry(QString::fromUtf8(f.prompt), f.field, QString::fromLatin1(f.picture));
        }
    }

    void onRefresh() override
    {
        if (cancelButton())
            cancelButton()->setText(u"&IZLAZ"_s);
    }
};

} // namespace

void registerRegistrationProcedures(ui::ProcedureRegistry &registry)
{
    registry.add(u"GrlaGOO"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession, declaredList(&mainRegistry));
    registry.add(ui::FormWindow::procedure<VidiGrlo>(u"VidiGrlo"_s));
    registerRequestProcedures(registry);
    registerRequestXmlWriters(registry);
    registerLineProcedures(registry);
    registerRequestPrints(registry);
    registerTattooTrim(registry);
    registerExtractProcedures(registry);
    registerFirstFarrowingProcedures(registry);
    registerCulledPigsProcedures(registry);
    registerLicenceProcedures(registry);
    registerPedigreeOrderProcedures(registry);
}

} // namespace svinje
