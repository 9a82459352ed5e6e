// SpisakOvnova: the sires of the sheep register per owner of the lambs, into
// "spisak_ovnova.txt" in the data folder and on paper.

#include "procedures.h"

#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/VLASNICI.h"

#include "common/owners/ownerquery.h"
#include "common/shows/sirelist.h"
#include "platform/core/dataroot.h"
#include "platform/data/session.h"
#include "platform/report/reportcontroller.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace ovce {

// Tells the shared sire list where the sheep register keeps its animals, owners and places. It is
// built once, and the procedure below uses the same object for the lines, the file name and the
// print.
const common::shows::SireListProfile &sireListProfile()
{
    static const common::shows::SireListProfile profile = [] {
        using F = Ovce::F;
        common::shows::SireListProfile p;
        p.animals = &Ovce::def();
        auto &a = p.animal;
        a.id = F::ACS.index;
        a.tattoo = F::TETOVIR.index;
        a.owner = F::SH_VLASNIKA.index;
        // The link from a lamb to its sire is the sire's tattoo; the profile declares no field for
        // a sire's id.
        a.sireTattoo = F::TETOVIR_O.index;
        a.birthDay = F::DATUM.index;
        a.breed = F::RASA.index;
        a.showLine = F::RBNASMOTRI.index;
        a.pedigree = F::BROJPEDIGREA.index;
        a.herdBook = F::HB.index;
        a.culledDay = F::DATUMIZL.index;
        p.owners = &VLASNICI::def();
        p.places = &MESTA::def();
        p.ownerCode = VLASNICI::F::SH_VLASNIKA.index;
        p.ownerName = VLASNICI::F::IME.index;
        p.ownerPlace = VLASNICI::F::SH_MESTA.index;
        p.placeCode = MESTA::F::SH_MESTA.index;
        p.placeName = MESTA::F::NAZIV.index;
        p.fileName = u"spisak_ovnova.txt"_s;
        p.reportName = u"SpisakOvnova"_s;
        p.title = u"SPISAK OVNOVA"_s;
        return p;
    }();
    return profile;
}

// Registers one procedure that collects the lines, writes them to the text file, reports the file
// and then runs the print. A failure in either of the first two steps ends it as cancelled, before
// anything is printed.
void registerRamListProcedures(ui::ProcedureRegistry &r)
{
    r.add(u"SpisakOvnova"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession, [](const ui::ProcedureCall &call) {
        // Both the query and the lines dereference the session, so this check has to stay first.
        if (!call.session)
            return ui::ResponseCode::Cancelled;
        // The whole register: a query the list hands over is not used.
        (void)common::takeListQuery(*call.session);
        const common::shows::SireListProfile &p = sireListProfile();
        QString error;
        const QString firm = ui::AppState::instance().setting(u"NAZIVFIRME"_s);
        // Collected once and used for both the file and the paper, so the two show the same rams.
        const QList<common::shows::SireLine> lines = common::shows::sireLines(*call.session, p, firm, &error);
        // An error text means the lines cannot be relied on, so no file is written from them.
        if (!error.isEmpty()) {
            ui::MessageBox::show(error, QString(), ui::MessageIcon::None, u"&OK"_s, 1, false, call.caller);
            return ui::ResponseCode::Cancelled;
        }
        // Qt builds the path with forward slashes; only the message below turns them into the
        // platform's own.
        const QString path = QDir(core::DataRoot::root()).filePath(p.fileName);
        if (!common::shows::writeSireList(path, common::shows::sireListText(lines))) {
            ui::MessageBox::show(u"Datoteka %1 nije kreirana."_s.arg(QDir::toNativeSeparators(path)), QString(),
                                 ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, call.caller);
            return ui::ResponseCode::Cancelled;
        }
        // Shown before the print starts: the file is already written and stays, whatever becomes
        // of the report.
        ui::MessageBox::show(u"Kreirana je datoteka %1"_s.arg(p.fileName), QString(), ui::MessageIcon::Information,
                             u"&OK"_s, 1, false, call.caller);
        // The print is a local object, so its controller is valid only until this lambda returns,
        // which is after runReport is done.
        common::shows::SireListPrint print(p, lines);
        return reportui::runReport(print.controller(), print.request(), call.caller);
    });
}

} // namespace ovce
