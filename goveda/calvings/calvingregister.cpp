#include "calvingregister.h"

#include "govedacalvings.h"

#include "goveda/frame/govedaprofile.h"
#include "goveda_dict/tables/EIRKRAVE_KOD.h"
#include "goveda_dict/tables/Knjige.h"
#include "goveda_dict/tables/Promene.h"

#include "families/cattle/calvingregister/registerfills.h"
#include "families/cattle/calvingregister/registerlist.h"
#include "families/cattle/calvings/calvingfills.h"
#include "common/calvingregister/filenamedialog.h"
#include "common/calvings/calvingrules.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tablerelations.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

namespace goveda {

namespace {

using P = Promene::F;

// Goveda's e-register row over EIRKRAVE_KOD: the 37 columns from the calving
// joined with its dam, the owner recorded with it, his place and its regional
// service (all found, or the calving is not sent), the bull and the book
// (when found); numbered calvings of the period only, a service marked "BG"
// keeping its rows home. The calvings the joins leave out are counted.
common::ereports::CentralReport eRegisterRow()
{
    const common::RegisterTables &t = govedaRegister().tables;
    const data::TableDef &central = EIRKRAVE_KOD::def();
    using C = common::ereports::CentralColumn;
    auto src = [](const char *column, const char *expression) {
        return C{QString::fromLatin1(column), C::Source, QString::fromLatin1(expression)};
    };
    auto day = [](const char *column, const char *expression) {
        return C{QString::fromLatin1(column), C::DayAsDate, QString::fromLatin1(expression)};
    };
    auto of = [](const char *column, C::Kind kind) { return C{QString::fromLatin1(column), kind, QString()}; };
    common::ereports::CentralReport r;
    r.table = &central;
    r.source = QStringLiteral("{%1} p JOIN {%2} g ON g.IDG = p.IDG LEFT JOIN {%3} b ON b.HB = p.BIK_OS"
                              " LEFT JOIN {%4} k ON k.KNJIGA = p.KNJIGA JOIN {%5} v ON v.SH_VLASNIKA = p.SH_VLASNIKA"
                              " JOIN {%6} m ON m.SH_MESTA = v.SH_MESTA JOIN {%7} r ON r.SH_SLUZBE = m.SH_SLUZBE")
                   .arg(t.calvings, t.animals, t.bulls, t.books, t.owners, t.places, t.services);
    r.where = QStringLiteral("p.DATUM_T >= :e_od AND p.DATUM_T <= :e_do AND p.REGBR <> 0");
    r.regionMark = QStringLiteral("r.NS_BG");
    // The register's numbered calvings of the period whether or not their dam,
    // owner, place or service is found: those the joins leave out are told
    // after the send. A service marked "BG" keeps its rows home on purpose and
    // does not count.
    r.candidates = QStringLiteral("{%1} p LEFT JOIN {%2} v ON v.SH_VLASNIKA = p.SH_VLASNIKA"
                                  " LEFT JOIN {%3} m ON m.SH_MESTA = v.SH_MESTA LEFT JOIN {%4} r ON r.SH_SLUZBE = m.SH_SLUZBE"
                                  " WHERE %5 AND COALESCE(r.NS_BG, '') <> 'BG'")
                       .arg(t.calvings, t.owners, t.places, t.services, r.where);
    r.sourceTables = {t.calvings, t.animals, t.bulls, t.books, t.owners, t.places, t.services};
    r.columns = {of("NAZIVOOO", C::OrganisationName), src("IDROO", "r.MATBROJ"), src("KNJIGA", "p.KNJIGA"),
                 src("GODREG", "p.GODREG"), src("REGBR", "p.REGBR"), src("REGISTAR2", "p.REGISTAR2"), src("TBRT", "p.TBRT"),
                 src("ID_TELETA", "p.ID_TELETA"), src("RASA", "p.RASA"), src("DATUM_VINTREL", "p.DATUM_T"),
                 day("DATUM_T", "p.DATUM_T"), day("DATUM_O", "p.DATUM_O"), src("M_IME", "g.IME_GRLA"),
                 src("M_TET", "g.TETOVIR_GR"), src("M_HB", "g.HB"), src("M_ID", "g.IDG"), src("PARITET", "p.PARITET"),
                 src("O_IME", "b.IME_BIKA"), src("O_HB", "p.BIK_OS"), src("O_ID", "b.ID"), src("POL", "p.POL"),
                 src("TM", "p.TTT"), src("STATUS_T", "p.STATUS_T"), src("OT", "p.OT"), src("OTT", "p.OTT"),
                 src("OZNAKA", "p.OZNAKA"), src("ODGAJIVAC", "v.IME"), src("MESTO", "m.NAZIV"), src("BPG", "v.BPG"),
                 src("NAPOMENA", "p.IME_GRLA"), src("NAZIVKNJIGE", "k.NAZIV1"), of("DATUMSLANJA", C::Today),
                 src("MDEOGME", "g.DEOGME"), of("IDOOO", C::OrganisationId), of("ODDATUMA", C::From),
                 of("DODATUMA", C::To), of("KOD_OZNAKA", C::Blank)};
    return r;
}

} // namespace

// A row of the register's grid written through the calving-save service: a
// date on or before the register's lock is refused with its text.
data::Result writeRegisterRow(data::Session &s, ui::RowWrite write, qint32 storedDay)
{
    common::CalvingSave service = calvingService(s);
    cattle::primeRegisterRow<Promene, Knjige>(s, service, write);
    return cattle::registerRowOutcome(
        saveCalving(s, service, cattle::calvingWriteKind(write), storedDay,
                    cattle::calvingRowWriter(s.relations(Promene::def()), write), false));
}

const cattle::RegisterProgram &govedaRegister()
{
    static const cattle::RegisterProgram program = [] {
        cattle::RegisterProgram p = cattle::calvingRegisterProgram();
        // A beef organisation's own permission, not the dairy one's.
        p.switchFlag = QStringLiteral("TOV_IZVOD");
        p.registrationNumber = QString::fromLatin1(settings::kRegistrationNumber);
        p.address = QStringLiteral("ADRESA");
        p.place = QStringLiteral("MESTO");
        p.staffBasic = QStringLiteral("KADAR2");
        p.staffZootechnician = QStringLiteral("KADAR3");
        p.eRegisterRow = &eRegisterRow;
        p.bookAsksCopies = false;
        p.exportByBook = true;
        // The export's file dialog offers its text files as "All Files"; its
        // progress window is titled after the events it reads.
        p.exportFilter = QStringLiteral("All Files (*.txt)");
        p.exportTitle = QStringLiteral("Process Promene");
        p.datePlaceThird = true;
        // Goveda's identifiers are fourteen characters; its header lines thirty.
        p.idPicture = QStringLiteral("@s14");
        // A bull's herd-book number takes twenty characters here: the print
        // by date shows it whole.
        p.sirePicture = QStringLiteral("@s20");
        p.headerWidth = 30;
        p.sendInFourSteps = true;
        return p;
    }();
    return program;
}

cattle::RegisterBook registerBook(data::Session &session)
{
    return cattle::registerBookOf<Knjige>(session);
}

ui::ListDeclaration registerListDeclaration(data::Session *s)
{
    cattle::RegisterListOptions options = cattle::registerListOptions(
        {.idPicture = QStringLiteral("@s14"), .ownerUnderCalf = false, .district = true});
    options.queryFamily = QStringLiteral("SpisakPrvotelki");
    // Every write goes through the calving-save service, which refuses a date in the locked register.
    return cattle::registerList(s, govedaRegister(), options,
                                [](data::Session &session, ui::RowWrite write, qint32 storedDay, int) {
                                    return writeRegisterRow(session, write, storedDay);
                                });
}

KnjigaRegistra::KnjigaRegistra(const ui::ProcedureCall &call)
    : cattle::RegisterWindow(call, [](data::Session &s) { return s.record<Knjige>().NAZIV1; })
{
}

void KnjigaRegistra::declare(ui::ListDeclaration &declaration)
{
    declaration = registerListDeclaration(session());
    if (request() == ui::RequestCode::View) {
        declaration.editInPlace = false;
        declaration.writeRow = {};
    }
}

void registerCalvingRegisterProcedures(ui::ProcedureRegistry &r)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    cattle::registerCalvingRegisterList<KnjigaRegistra, &govedaRegister, Knjige>(r);
    // The export started by the list of every calving writes what that list
    // holds: the period's calvings of every book under its query, whatever
    // book a calving form left in the buffer. (The register window exports
    // its own book itself.)
    r.add(QStringLiteral("ExportKnjigeRegistar"), K::Process, S::CallersSession, [](const ui::ProcedureCall &call) {
        if (!call.session)
            return ui::ResponseCode::Cancelled;
        return cattle::exportRegister(govedaRegister(), *call.session, cattle::RegisterBook{}, call.handed.query,
                                      call.caller);
    });
    // The export's file name: proposed from the firm and the book, kept for the export that asked.
    r.add(QStringLiteral("IzaberiDatoteku"), K::PlainWindow, S::CallersSession, [](const ui::ProcedureCall &call) {
        if (!call.session)
            return ui::ResponseCode::Cancelled;
        const cattle::RegisterBook book = registerBook(*call.session);
        const std::optional<QString> name = common::chooseExportFile(
            common::RegisterExport::proposedName(ui::AppState::instance().setting(
                                                     QString::fromLatin1(settings::kOrganisationName)),
                                                 book.name),
            call.caller);
        if (!name)
            return ui::ResponseCode::Cancelled;
        ui::AppState::instance().setSetting(QStringLiteral("EXP_DAT"), *name);
        return ui::ResponseCode::Completed;
    });
}

} // namespace goveda
