#include "treatments.h"

#include "families/cattle/reproductionfills.h"
#include "goveda_dict/dictionary.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/LECENJE.h"

#include "platform/data/session.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace goveda {

namespace {

common::TreatmentFormProfile cattleTreatments()
{
    common::TreatmentFormProfile p = common::cattle::treatmentFormProfile(dictionary());
    p.numberPicture = u"@n4"_s;
    p.question = u"Record match not found, do you wish to add a new one?\n%1"_s;
    p.caption = u"Add New Record"_s;
    p.declineClears = true;
    return p;
}

QString treatedAnimal(data::Session &s)
{
    QString id = s.record<GRLA>().IDG;
    while (!id.isEmpty() && id.back().isSpace())
        id.chop(1);
    return id;
}

// The current animal's treatments by serial number.
ui::ResponseCode runTreatments(const ui::ProcedureCall &call)
{
    using L = LECENJE::F;
    ui::ListOf<LECENJE> d;
    d.title = u"LEČENJE"_s;
    d.form = u"UpdateLECENJE"_s;
    d.column(u"RB"_s, L::RB, u"@n_4"_s);
    d.column(u"DATUM"_s, L::DATUM, u"@d5"_s);
    d.column(u"NALAZ"_s, L::NALAZ, u"@s50"_s);
    d.column(u"LECENJE"_s, L::LECENJE, u"@s50"_s);
    d.order(u"&1) RB"_s, LECENJE::Key::PO_IDG, ui::LocatorKind::Step).locatorField = L::RB;
    data::Session *s = call.session.get();
    d.value(u"GRLO"_s, [s] { return treatedAnimal(*s); });
    d.filter = u"LEC:IDG = GRLO"_s;
    d.action({.name = u"print"_s, .text = u"&ISPIS"_s, .procedure = u"IspisLecenja"_s});
    return ui::ListWindow::run(call, std::move(d));
}

} // namespace

UpdateLECENJE::UpdateLECENJE(const ui::ProcedureCall &call) : common::TreatmentForm(call, cattleTreatments()) {}

void registerTreatmentProcedures(ui::ProcedureRegistry &r)
{
    r.add(u"BrowseLecenje"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession, runTreatments);
    r.add(ui::FormWindow::procedure<UpdateLECENJE>(u"UpdateLECENJE"_s));
}

} // namespace goveda
