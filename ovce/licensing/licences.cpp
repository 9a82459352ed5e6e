// The ram licence lists and their prints: Pregledi > Ovnovi.

#include "procedures.h"

#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/PJAG.h"
#include "ovce_dict/tables/Sluzbe.h"
#include "ovce_dict/tables/TSQLVAR.h"
#include "ovce_dict/tables/VLASNICI.h"

#include "common/owners/ownerquery.h"
#include "common/shows/licencelists.h"
#include "platform/core/clock.h"
#include "platform/data/session.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

using common::shows::LicenceList;
using common::shows::LicenceListProfile;

// Describes the sheep register to the shared licence lists: tables by their definitions, fields by
// index, and the words shown on screen and paper. Nothing is read from the database here. The
// functions below keep one copy of the result and give it to common/shows, which runs both the
// list windows and their prints from it.
LicenceListProfile licenceProfile()
{
    using F = Ovce::F;
    LicenceListProfile p;
    p.animals = &Ovce::def();
    p.byTattoo = Ovce::Key::PO_TETOVIRU;
    p.byId = Ovce::Key::PO_ACS;
    auto &a = p.animal;
    a.tattoo = F::TETOVIR.index;
    a.id = F::ACS.index;
    a.key = F::KLJUC.index;
    a.part = F::DEO.index;
    a.herdBook = F::HB.index;
    a.owner = F::SH_VLASNIKA.index;
    a.birthDay = F::DATUM.index;
    a.breed = F::RASA.index;
    a.sex = F::POL.index;
    a.culledDay = F::DATUMIZL.index;
    a.licence = F::BROJDOZVOLE.index;
    a.validUntil = F::DATUMVAZENJAD.index;
    a.requestDay = F::DATUMZAHTEVADOZVOLE.index;
    p.male = u"M"_s;
    p.owners = &VLASNICI::def();
    p.places = &MESTA::def();
    p.offices = &Sluzbe::def();
    p.ownerCode = VLASNICI::F::SH_VLASNIKA.index;
    p.ownerName = VLASNICI::F::IME.index;
    p.ownerPlace = VLASNICI::F::SH_MESTA.index;
    p.placeCode = MESTA::F::SH_MESTA.index;
    p.placeOffice = MESTA::F::SH_SLUZBE.index;
    p.officeCode = Sluzbe::F::SH_SLUZBE.index;
    // A birth names its sire in IDO by the id the register keeps in ACS, so a birth whose IDO is
    // RS-R01 counts for the ram with ACS RS-R01.
    p.births = &PJAG::def();
    p.birthSire = PJAG::F::IDO.index;
    p.offspring = &TSQLVAR::def();
    p.offspringAnimal = TSQLVAR::F::REC_ID.index;
    p.offspringCount = TSQLVAR::F::R_SHORT.index;
    // In T-SQL a leading # makes a temporary table that belongs to the connection that created it,
    // so two open windows can each hold their own counts under this one name.
    p.offspringName = u"#zzz_potomstvo"_s;
    // The position in this array is the list's number: the titles, the print names and the cast to
    // LicenceList at registration all go by it. Move or insert an entry in all of them together.
    p.procedures = {u"OvnoviAktivni"_s,     u"OvnoviIsteklaDozvola"_s, u"OvnoviIsticeDozvola"_s,
                    u"OvnoviBezPotomstva"_s, u"OvnoviBezZahteva"_s,    u"OvnoviPoslatiZahtevi"_s};
    p.titles = {u"SPISAK AKTIVNIH OVNOVA"_s,
                u"OVNOVI KOJIMA JE ISTEKLA DOZVOLA"_s,
                u"OVNOVI KOJIMA ISTIČE DOZVOLA ZA 60 DANA"_s,
                u"OVNOVI BEZ POTOMSTVA STARIJI OD 2 GODINE"_s,
                u"OVNOVI STARIJI OD 12 MESECI ZA KOJE NIJE PODNET ZAHTEV"_s,
                u"OVNOVI POSLATI ZAHTEVI ZA IZDAVANJE DOZVOLE"_s};
    // Needs the procedure names above to be set already: OvnoviAktivni gives the print name
    // IspisOvnoviAktivni.
    for (int i = 0; i < 6; ++i)
        p.prints[i] = u"Ispis"_s + p.procedures[i];
    // The copy has to come first, or it would overwrite the two print titles replaced below.
    p.printTitles = p.titles;
    p.printTitles[3] = u"OVNOVI BEZ POTOMSTVA STARIJI OD 24 MESECA"_s;
    // Ends in OD, "from", because this list is bounded by a period and not only by today's date.
    p.printTitles[5] = u"OVNOVI POSLATI ZAHTEVI ZA IZDAVANJE DOZVOLE OD"_s;
    p.countCaption = u"UKUPNO OVNOVA:"_s;
    p.periodDialog = u"OdDoDatuma"_s;
    p.queryFamily = u"BrowseOvce"_s;
    // Each row holds a field's name, its expression and its picture. The expressions raise the
    // field to capitals, so a condition has to compare with capitals too, as in
    // UPPER(OVC:SH_VLASNIKA) = 'V3'.
    const char *const fields[][3] = {
        {"SIFRA VLASNIKA", "UPPER(OVC:Sh_Vlasnika)", "@s4"}, {"RASA", "UPPER(OVC:RASA)", "@s25"},
        {"POL", "UPPER(OVC:POL)", "@s1"},                    {"TETOVIR MAJKE", "UPPER(OVC:TETOVIR_M)", "@s12"},
        {"TETOVIR OCA", "UPPER(OVC:TETOVIR_O)", "@s12"},     {"DATUM", "UPPER(OVC:DATUM)", "@d5"},
        {"SIFRA SLUZBE", "UPPER(SLU:Sh_Sluzbe)", "@n02"},    {"SIFRA MESTA", "UPPER(MES:Sh_Mesta)", "@s5"},
        {"SILJEZE", "UPPER(OVC:siljeze)", "@n3"},            {"KLASA", "UPPER(OVC:KLASA)", "@s3"},
        {"LICENCA", "UPPER(OVC:Licenca)", "@n3"},            {"PEDIGRE", "UPPER(OVC:BrojPedigrea)", "@s10"},
        {"MASA (KG)", "UPPER(OVC:masa)", "@n5.2b"},          {"SAMO AKTIVNA ( = 0 )", "UPPER(OVC:DatumIzl)", "@N5"},
        {"VLASNIK NEAKTIVAN", "UPPER(VLA:Neaktivan)", "@n3"}, {"HB", "UPPER(OVC:HB)", "@s13"},
        {"TETOVIR", "UPPER(OVC:TETOVIR)", "@s12"},           {"ACS", "UPPER(OVC:ACS)", "@s12"},
        {"POSEBAN HB", "UPPER(OVC:FLAG2)", "@n3"},           {"LICENCA-DATUM", "UPPER(OVC:DatumVazenjaD)", "@d5b"},
        {"BROJ DOZVOLE", "UPPER(OVC:BrojDozvole)", "@s20"},  {"KLJUC", "UPPER(OVC:KLJUC)", "@n-14"},
        {"HB DEO", "UPPER(OVC:DEO)", "@s1"},                 {"IzbaciSaHBSpiska", "UPPER(OVC:IzbaciSaHBSpiska)", "@n3"},
        {"DOPUNA IZVODA", "UPPER(OVC:FLAG1)", "@n3"}};
    for (const auto &q : fields)
        p.queryFields.append({QString::fromUtf8(q[0]), QString::fromUtf8(q[1]), QString::fromUtf8(q[2])});
    return p;
}

} // namespace

const LicenceListProfile &licenceListProfile()
{
    // Built on the first call and kept until the program ends, so a reference to it stays valid in
    // lambdas that run long after registration.
    static const LicenceListProfile profile = licenceProfile();
    return profile;
}

// Registers a list window and its print for each of the six lists. The window gets a session of
// its own, while the print works on the session of the window that calls it, where the list's
// query is waiting.
void registerLicenceProcedures(ui::ProcedureRegistry &r)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    const LicenceListProfile &p = licenceListProfile();
    for (int i = 0; i < 6; ++i) {
        const auto which = LicenceList(i);
        // The list's number is captured by value, since the lambda runs after the loop variable is
        // gone.
        r.add(p.procedures[i], K::ListWindow, S::OwnSession, [which](const ui::ProcedureCall &call) {
            return common::shows::runLicenceList(call, licenceListProfile(), which, &common::handListQuery);
        });
        // The print of the list that calls it, on its session, narrowed by its query.
        r.add(p.prints[i], K::Report, S::CallersSession, [which](const ui::ProcedureCall &call) {
            // Has to come before the session is dereferenced for the query and the print.
            if (!call.session)
                return ui::ResponseCode::Cancelled;
            // Read when the print is called, so a period chosen after registration is the one
            // used.
            const ui::Period period = ui::AppState::instance().period();
            // Holds the report whose controller and request are passed on below, so it must live
            // until runReport returns.
            auto print = common::shows::licenceListPrint(*call.session, licenceListProfile(), which,
                                                         core::Clock::current().today(), period.from, period.to,
                                                         common::takeListQuery(*call.session));
            return reportui::runReport(print->controller(), print->request(), call.caller);
        });
    }
}

} // namespace ovce
