// SmotraV, SmotraVD, SmotraVDroo and SmotraBlanko: the owner's show lists
// over the sheep register; NijeNaSmotri: the owner's sheep not shown.

#include "procedures.h"

#include "ovce_dict/tables/AOVCE.h"
#include "ovce_dict/tables/KZAPO_NS.h"
#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/Sluzbe.h"
#include "ovce_dict/tables/T1.h"
#include "ovce_dict/tables/VLASNICI.h"

#include "common/owners/ownerquery.h"
#include "common/shows/ownershowlists.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

using common::shows::OwnerShowListProfile;

OwnerShowListProfile showListProfile()
{
    using F = Ovce::F;
    OwnerShowListProfile p;
    p.animals = &Ovce::def();
    p.animalsAgain = &AOVCE::def();
    p.animalsOrder = Ovce::Key::PO_SMOTRI;
    auto &a = p.animal;
    a.id = F::ACS.index;
    a.tattoo = F::TETOVIR.index;
    a.owner = F::SH_VLASNIKA.index;
    a.sex = F::POL.index;
    a.birthDay = F::DATUM.index;
    a.herdBook = F::HB.index;
    a.sire = F::TETOVIR_O.index;
    a.dam = F::TETOVIR_M.index;
    a.breed = F::RASA.index;
    a.excluded = F::IZBACISASMOTRE.index;
    a.culledDay = F::DATUMIZL.index;
    a.showDay = F::DATUMSMOTRE.index;
    const int days[3] = {F::DATUMM1.index, F::DATUMM2.index, F::DATUMM3.index};
    const int weights[3] = {F::TEZ1.index, F::TEZ2.index, F::TEZ3.index};
    const int measures[8][3] = {{F::VG1.index, F::VG2.index, F::VG3.index},
                                {F::DT1.index, F::DT2.index, F::DT3.index},
                                {F::SG1.index, F::SG2.index, F::SG3.index},
                                {F::DG1.index, F::DG2.index, F::DG3.index},
                                {F::OBIMGRUDI1.index, F::OBIMGRUDI2.index, F::OBIMGRUDI3.index},
                                {F::OBIM1.index, F::OBIM2.index, F::OBIM3.index},
                                {F::OBIMTESTISA1.index, F::OBIMTESTISA2.index, F::OBIMTESTISA3.index},
                                {F::SIRINAKARLICE1.index, F::SIRINAKARLICE2.index, F::SIRINAKARLICE3.index}};
    for (int s = 0; s < 3; ++s) {
        a.measureDays[s] = days[s];
        a.weights[s] = weights[s];
        for (int m = 0; m < 8; ++m)
            a.measures[m][s] = measures[m][s];
    }
    p.owners = &VLASNICI::def();
    p.places = &MESTA::def();
    p.offices = &Sluzbe::def();
    p.ownerCode = VLASNICI::F::SH_VLASNIKA.index;
    p.ownerPlace = VLASNICI::F::SH_MESTA.index;
    p.ownerInactive = VLASNICI::F::NEAKTIVAN.index;
    p.placeCode = MESTA::F::SH_MESTA.index;
    p.placeOffice = MESTA::F::SH_SLUZBE.index;
    p.officeCode = Sluzbe::F::SH_SLUZBE.index;
    p.items = &KZAPO_NS::def();
    p.itemId = KZAPO_NS::F::ID.index;
    p.itemOwner = KZAPO_NS::F::SH_VLASNIKA.index;
    p.itemTattoo = KZAPO_NS::F::TETOVIR.index;
    p.itemYear = KZAPO_NS::F::GODINA.index;
    using W = T1::F;
    p.work = &T1::def();
    const int work[10] = {W::RB.index,    W::ID.index,    W::TETOVIR.index, W::KATEGORIJA.index, W::HB.index,
                          W::REGBR.index, W::SMOTRA.index, W::OVAN.index,   W::DATUM.index,      W::DATUMPJ.index};
    std::copy(std::begin(work), std::end(work), std::begin(p.workFields));
    p.workOrder = T1::Key::PO_ID;
    p.supplementTable = u"#zzz_dopunas"_s;
    p.notShownTable = u"#zzz_bez_smotre"_s;
    p.letterhead = {u"GLAVNA ODGAJIVAČKA ORGANIZACIJA"_s, u"za ovčarstvo"_s};
    p.inspected = u" o izvršenom pregledu, ocenjivanju i klasiranju ovaca"_s;
    p.closing = u"Izvršila je pregled prikazanih ovaca kod navedene selekcijske organizacije, te ih je na osnovu "
                u"proizvodnosti i eksterijera ocenila i klasirala kako je navedeno u ovom pregledu."_s;
    return p;
}

int workingYear() { return ui::AppState::instance().setting(u"GODINA"_s).trimmed().toInt(); }

ui::ResponseCode runList(const ui::ProcedureCall &call, std::unique_ptr<report::ViewReport> print, bool withQuery)
{
    if (withQuery)
        print->request().pendingFilter = common::takeListQuery(*call.session);
    return reportui::runReport(print->controller(), print->request(), call.caller);
}

// A supplement: the work list filled before the output is asked, dropped at the end.
ui::ResponseCode runSupplement(const ui::ProcedureCall &call, const QString &name, common::shows::NotShown rule)
{
    data::Session &s = *call.session;
    const OwnerShowListProfile &p = ownerShowListProfile();
    QString failure;
    {
        ui::ProcessWindow progress(ui::ProcessWindow::Look::ExecutingQuery, call.caller);
        progress.setRange(3);
        progress.show();
        progress.step();
        QCoreApplication::processEvents();
        failure = common::shows::fillNotShown(s, p, s.record<VLASNICI>().SH_VLASNIKA, workingYear(), rule,
                                              common::shows::Matching::Supplement);
        progress.step();
    }
    if (!failure.isEmpty())
        ui::MessageBox::show(failure, QString(), ui::MessageIcon::None, u"&OK"_s, 1, false, call.caller);
    const ui::ResponseCode r = runList(call, common::shows::ownerShowList(s, p, name, true), true);
    s.access<T1>().close();
    (void)s.access<T1>().drop();
    return r;
}

} // namespace

const OwnerShowListProfile &ownerShowListProfile()
{
    static const OwnerShowListProfile profile = showListProfile();
    return profile;
}

void registerLicensingProcedures(ui::ProcedureRegistry &r)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    using common::shows::NotShown;
    registerLicenceProcedures(r);
    registerRamListProcedures(r);
    registerSelectionProcedures(r);
    registerTable1Procedures(r);
    r.add(u"SmotraV"_s, K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
        return call.session ? runList(call, common::shows::ownerShowList(*call.session, ownerShowListProfile(), u"SmotraV"_s, false), true)
                            : ui::ResponseCode::Cancelled;
    });
    r.add(u"SmotraVD"_s, K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
        return call.session ? runSupplement(call, u"SmotraVD"_s, NotShown::WithoutItem) : ui::ResponseCode::Cancelled;
    });
    r.add(u"SmotraVDroo"_s, K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
        return call.session ? runSupplement(call, u"SmotraVDroo"_s, NotShown::OutOfSeason) : ui::ResponseCode::Cancelled;
    });
    // The register hands no query over; one left by another list is not used.
    r.add(u"SmotraBlanko"_s, K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
        if (!call.session)
            return ui::ResponseCode::Cancelled;
        auto print = common::shows::blankShowList(*call.session, ownerShowListProfile(), u"SmotraBlanko"_s);
        return runList(call, std::move(print), true);
    });
    r.add(u"NijeNaSmotri"_s, K::ListWindow, S::CallersSession, [](const ui::ProcedureCall &call) {
        return common::shows::runNotShown(call, ownerShowListProfile(), u"IspisNijeNaSmotri"_s, &common::handListQuery);
    });
    r.add(u"IspisNijeNaSmotri"_s, K::Report, S::CallersSession,
          [](const ui::ProcedureCall &) { return ui::ProcedureRegistry::notDefined(u"IspisNijeNaSmotri"_s); });
}

} // namespace ovce
