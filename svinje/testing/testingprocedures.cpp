#include "testingprocedures.h"

#include "measuringrequest.h"
#include "musforms.h"
#include "results.h"
#include "selection.h"

#include "svinje/frame/listparts.h"
#include "svinje/reproduction/litterlists.h"

#include "svinje_dict/tables/ASVINJE.h"
#include "svinje_dict/tables/ODABRANO.h"
#include "svinje_dict/tables/REZTEST.h"
#include "svinje_dict/tables/SPRAS.h"
#include "svinje_dict/tables/SVINJE.h"

#include "platform/data/session.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/procedureregistry.h"


using namespace Qt::StringLiterals;

namespace svinje {

namespace {

using O = ODABRANO::Field;

// A young animal of the test. A new one takes, as they stand now, its
// litter's date and sire, the dam's breed, class and index and the sire's
// class and index from the litter, dam and sire in the caller's buffers.
class UpdateOdabrano : public ui::FormWindow
{
public:
    using FormWindow::FormWindow;

protected:
    void declare() override
    {
        setTable<ODABRANO>(u"Odabrano"_s);
        addTab(u"&1) General"_s);
        entry(u"TETOVIR:"_s, O::TETOVIR, u"@n_6"_s);
        optionGroup(u"POL:"_s, O::POL, {{u"M"_s, u"M"_s}, {u"Ž"_s, u"Ž"_s}});
        entry(u"ID"_s, O::ID, u"@s18"_s);
        date(u"POCETAK"_s, O::POCETAKD, u"@d6b"_s);
        date(u"KRAJ"_s, O::KRAJD, u"@d6b"_s);
        entry(u"MASA"_s, O::MASAP, u"@n10.2"_s);
        entry(u"MASA"_s, O::MASAK, u"@n10.2"_s);
        entry(u"Bocna slanina"_s, O::BOC_SLANINA, u"@n-7"_s);
        entry(u"Dubina mld slanine"_s, O::DUBINA_S, u"@n-7"_s);
        entry(u"misica"_s, O::DUBINA_M, u"@n-7"_s);
        entry(u"Eksterijer"_s, O::OCENAEXT, u"@n10.2"_s);
        entry(u"Napomena"_s, O::NAPOMENA, u"@s3"_s);
        checkBox(u"ŠALIRANO"_s, O::SALIRAN);
    }

    void primeRecord() override
    {
        ODABRANO &a = record<ODABRANO>();
        const SPRAS &litter = record<SPRAS>();
        const SVINJE &dam = record<SVINJE>();
        const ASVINJE &sire = record<ASVINJE>();
        a.SH_VLAM = litter.SH_VLAM;
        a.TETOVIRM = litter.TETOVIRM;
        a.DATUM = litter.DATUM;
        a.ORASA = litter.ORASA;
        a.MRASA = dam.RASA;
        a.POL = u"Ž"_s;
        a.TETOVIRO = litter.TETOVIRO;
        a.SH_VLAO = litter.SH_VLAO;
        a.O_KLASA = sire.KLASA;
        a.O_SI = sire.SI;
        a.M_KLASA = dam.KLASA;
        a.M_SI = dam.SI;
    }

    // A young animal belongs to a litter: one without its litter (a list
    // that holds none, as the selection list) is refused.
    bool validate() override
    {
        const ODABRANO &a = record<ODABRANO>();
        if (formRequest() != ui::RequestCode::Insert
            || (!a.SH_VLAM.trimmed().isEmpty() && !a.TETOVIRM.trimmed().isEmpty() && a.DATUM != 0))
            return true;
        showError(u"Odabrano"_s, u"Grlo za test se unosi iz njegovog legla!"_s);
        return false;
    }
};

// The dam's offspring chosen for the test, of the owner and dam in the results' buffer.
QString damOffspring(ui::ListWindow &w, ui::ListDeclaration &d)
{
    const QString owner = w.session()->record<REZTEST>().SH_VLAM.trimmed();
    const QString dam = w.session()->record<REZTEST>().TETOVIRM.trimmed();
    d.title = u"IZABERI..."_s;
    d.table<ODABRANO>();
    d.value(u"VLASNIK"_s, [owner] { return owner; });
    d.value(u"MAJKA"_s, [dam] { return dam; });
    d.filter = u"ODA:SH_VLAM = VLASNIK AND ODA:TETOVIRM = MAJKA"_s;
    d.column(u"DATUM"_s, O::DATUM, u"@d5"_s);
    d.column(u"TETOVIR"_s, O::TETOVIR, u"@n_6"_s);
    d.column(u"ID"_s, O::ID, u"@s18"_s);
    d.column(u"POL"_s, O::POL, u"@s1"_s);
    notEditedInPlace(d);
    d.order(u"&1) TETOVIR"_s, ODABRANO::Key::PO_TETOVIRU).locatorField = O::DATUM;
    d.headerSorting = true;
    d.storeSortOrder = true;
    return u"%1  %2"_s.arg(owner, dam);
}

} // namespace

void registerTestingProcedures(ui::ProcedureRegistry &registry)
{
    registry.add(ui::FormWindow::procedure<UpdateOdabrano>(u"UpdateOdabrano"_s));
    registry.add(u"SelectOdabrano"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 headedList(u"dam"_s, &damOffspring));
    registerMusForms(registry);
    registerResults(registry);
    registerSelection(registry);
    registerMeasuringRequest(registry);
}

} // namespace svinje
