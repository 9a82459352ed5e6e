#include "calvingregister.h"

#include "govedacalvings.h"

#include "goveda/frame/govedaprofile.h"
#include "goveda_dict/tables/Asist.h"
#include "goveda_dict/tables/EIRKRAVE_KOD.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/Knjige.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Promene.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/Trezor.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "common/calvingregister/filenamedialog.h"
#include "common/calvingregister/registerlist.h"
#include "common/owners/ownerquery.h"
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

QString registerClipped(const QString &value)
{
    return common::registerText(value);
}

// The prints and the export started by name (by another list): no list's query.
template<ui::ResponseCode (*Run)(const common::RegisterProgram &, data::Session &, const common::RegisterBook &,
                                 const QString &, QWidget *)>
ui::ResponseCode registerByName(const ui::ProcedureCall &call)
{
    return call.session ? Run(govedaRegister(), *call.session, registerBook(*call.session), QString(), call.caller)
                        : ui::ResponseCode::Cancelled;
}

// The register's tables and columns, the prints' fields and the export's
// layout over Goveda's tables.
common::RegisterTables calvingRegisterTables()
{
    common::RegisterTables t;
    t.calvings = QStringLiteral("Promene");
    t.animals = QStringLiteral("GRLA");
    t.owners = QStringLiteral("VLASNICI");
    t.assistants = QStringLiteral("Asist");
    t.places = QStringLiteral("MESTA");
    t.services = QStringLiteral("Sluzbe");
    t.books = QStringLiteral("Knjige");
    t.bulls = QStringLiteral("BIKOVI");
    t.registerKey = QStringLiteral("Po_Registru");
    t.dateKey = QStringLiteral("Po_DatumT");
    t.rowId = QStringLiteral("RECID");
    t.dam = QStringLiteral("IDG");
    t.owner = QStringLiteral("SH_VLASNIKA");
    t.sire = QStringLiteral("BIK_OS");
    t.birthDay = QStringLiteral("DATUM_T");
    t.book = QStringLiteral("KNJIGA");
    t.registerYear = QStringLiteral("GODREG");
    t.registerNumber = QStringLiteral("REGBR");
    t.animalIdentifier = QStringLiteral("IDG");
    t.animalOwner = QStringLiteral("SH_VLASNIKA");
    t.ownerCode = QStringLiteral("SH_VLASNIKA");
    t.ownerAssistant = QStringLiteral("SHASIST");
    t.ownerPlace = QStringLiteral("SH_MESTA");
    t.assistantCode = QStringLiteral("SHASIST");
    t.placeCode = QStringLiteral("SH_MESTA");
    t.placeService = QStringLiteral("SH_SLUZBE");
    t.serviceNumber = QStringLiteral("SH_SLUZBE");
    t.bullHerdBook = QStringLiteral("HB");
    t.bookCode = QStringLiteral("KNJIGA");
    t.print = {.calf = QStringLiteral("ID_TELETA"), .tattoo = QStringLiteral("TBRT"), .serviceDay = QStringLiteral("DATUM_O"),
               .sex = QStringLiteral("POL"), .weight = QStringLiteral("TTT"), .status = QStringLiteral("STATUS_T"),
               .firstMark = QStringLiteral("OT"), .secondMark = QStringLiteral("OTT"), .mark = QStringLiteral("OZNAKA"),
               .remark = QStringLiteral("IME_GRLA"), .damName = QStringLiteral("IME_GRLA"),
               .damTattoo = QStringLiteral("TETOVIR_GR"), .damHerdBook = QStringLiteral("HB"),
               .damRegisterNumber = QStringLiteral("RB"), .damPart = QStringLiteral("DEOGME"),
               .bullName = QStringLiteral("IME_BIKA"), .bullIdentifier = QStringLiteral("ID"),
               .ownerName = QStringLiteral("IME"), .ownerFarm = QStringLiteral("BPG"), .placeName = QStringLiteral("NAZIV"),
               .serviceHead = QStringLiteral("OLICE"), .serviceName = QStringLiteral("NAZIV1")};
    t.exportHeader = QStringLiteral("ID_GRLA\tTETOVIR_GRLA\tHB_BROJ\tDEO\tIME_GRLA\tRASA\tOTAC\tID_MAJKE\tTETOVIR_MAJKE\tBIK_OS\t"
                                    "DATUM_T\tTOK\tPOL\tID_TELETA\tTETOVIR\tTTT\tKNJIGA\tRED_BR\tGODINA\tZ/R\tPRIMEDBA\t"
                                    "BPG_VLASNIKA\tIME_VLASNIKA");
    const auto column = [](common::RegisterViewTable table, const char *field, const char *picture = "") {
        return common::RegisterExportColumn{table, QString::fromLatin1(field), QString::fromLatin1(picture)};
    };
    using enum common::RegisterViewTable;
    t.exportColumns = {column(RegCalving, "IDG"),       column(RegDam, "TETOVIR_GR"),     column(RegDam, "HB"),
                       column(RegDam, "DEOGME"),        column(RegDam, "IME_GRLA"),       column(RegDam, "RASA"),
                       column(RegDam, "OTAC"),          column(RegDam, "IDM"),            column(RegDam, "TM"),
                       column(RegCalving, "BIK_OS"),    column(RegCalving, "DATUM_T", "@d5"), column(RegCalving, "TOK"),
                       column(RegCalving, "POL"),       column(RegCalving, "ID_TELETA"),  column(RegCalving, "TBRT"),
                       column(RegCalving, "TTT", "@n02"), column(RegCalving, "KNJIGA"),   column(RegCalving, "REGBR", "@n_5"),
                       column(RegCalving, "GODREG", "@n04"), column(RegCalving, "STATUS_T"), column(RegCalving, "IME_GRLA"),
                       column(RegOwner, "BPG"),         column(RegOwner, "IME")};
    return t;
}

// Goveda's e-register row over EIRKRAVE_KOD: the 37 columns from the calving
// joined with its dam, the owner recorded with it, his place and its regional
// service (all found, or the calving is not sent), the bull and the book
// (when found); numbered calvings of the period only, a service marked "BG"
// keeping its rows home.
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
    Promene &p = s.record<Promene>();
    common::CalvingSave service = calvingService(s);
    if (write == ui::RowWrite::Insert) {
        // A row added here belongs to the register's book.
        p.KNJIGA = s.record<Knjige>().KNJIGA;
        p.RECID = service.newRowId(ui::AppState::instance().today());
    }
    const common::CalvingWriteKind kind = write == ui::RowWrite::Insert   ? common::CalvingWriteKind::Insert
                                          : write == ui::RowWrite::Change ? common::CalvingWriteKind::Change
                                                                          : common::CalvingWriteKind::Delete;
    data::TableRelations &relations = s.relations(Promene::def());
    const common::CalvingSaveResult r = saveCalving(s, service, kind, storedDay, [&relations, write] {
        return write == ui::RowWrite::Insert   ? relations.insert()
               : write == ui::RowWrite::Change ? relations.update()
                                               : relations.remove();
    }, false);
    if (r.saved())
        return {};
    data::Error refused(r.result ? data::BackEndError : r.result.error().code(), r.message);
    refused.setMessage({QString(), r.message});
    return refused;
}

const common::RegisterProgram &govedaRegister()
{
    static const common::RegisterProgram program = [] {
        common::RegisterProgram p;
        p.tables = calvingRegisterTables();
        p.organisationName = QString::fromLatin1(settings::kOrganisationName);
        p.registrationNumber = QString::fromLatin1(settings::kRegistrationNumber);
        p.address = QStringLiteral("ADRESA");
        p.place = QStringLiteral("MESTO");
        p.staffBasic = QStringLiteral("KADAR2");
        p.staffZootechnician = QStringLiteral("KADAR3");
        p.eRegisterRow = &eRegisterRow;
        p.switchTable = QStringLiteral("OOOSIFRE");
        p.switchFlag = QStringLiteral("KRAVE_IZVOD");
        p.excludedOwner = QStringLiteral("999");
        p.bookAsksCopies = false;
        p.exportByBook = true;
        return p;
    }();
    return program;
}

common::RegisterBook registerBook(data::Session &session)
{
    const Knjige &book = session.record<Knjige>();
    return {registerClipped(book.KNJIGA), registerClipped(book.NAZIV1)};
}

// The record types the register's list is declared over.
struct GovedaRegisterRecords
{
    using Promene = goveda::Promene;
    using GRLA = goveda::GRLA;
    using VLASNICI = goveda::VLASNICI;
    using Asist = goveda::Asist;
    using MESTA = goveda::MESTA;
    using Sluzbe = goveda::Sluzbe;
    using Trezor = goveda::Trezor;
    using Knjige = goveda::Knjige;
};

ui::ListDeclaration registerListDeclaration(data::Session *s)
{
    common::RegisterListOptions options;
    options.idPicture = QStringLiteral("@s14");
    options.ownerInCalfGroup = false;
    options.queryFamily = QStringLiteral("SpisakPrvotelki");
    options.districtQuery = true;
    // Every write goes through the calving-save service, which refuses a date in the locked register.
    return common::registerList<GovedaRegisterRecords>(s, govedaRegister(), options,
                                         [](data::Session &session, ui::RowWrite write, qint32 storedDay, int) {
                                             return writeRegisterRow(session, write, storedDay);
                                         });
}

KnjigaRegistra::KnjigaRegistra(const ui::ProcedureCall &call)
    : common::RegisterWindow(call, [](data::Session &s) { return s.record<Knjige>().NAZIV1; })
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
    r.add(QStringLiteral("KnjigaRegistra"), K::ListWindow, S::CallersSession, &ui::ListWindow::run<KnjigaRegistra>);
    r.add(QStringLiteral("RegistarPoDatumu"), K::Report, S::CallersSession, &registerByName<&common::printRegisterByDate>);
    r.add(QStringLiteral("IspisRegistraPriplodjavanja"), K::Report, S::CallersSession,
          &registerByName<&common::printRegisterOfMatings>);
    r.add(QStringLiteral("IspisRegistraBG"), K::Report, S::CallersSession, &registerByName<&common::printRegisterBG>);
    // The export started by a list of calvings takes that list's query.
    r.add(QStringLiteral("ExportKnjigeRegistar"), K::Process, S::CallersSession, [](const ui::ProcedureCall &call) {
        if (!call.session)
            return ui::ResponseCode::Cancelled;
        return common::exportRegister(govedaRegister(), *call.session, registerBook(*call.session),
                                      common::takeListQuery(*call.session), call.caller);
    });
    // The export's file name: proposed from the firm and the book, kept for the export that asked.
    r.add(QStringLiteral("IzaberiDatoteku"), K::PlainWindow, S::CallersSession, [](const ui::ProcedureCall &call) {
        if (!call.session)
            return ui::ResponseCode::Cancelled;
        const common::RegisterBook book = registerBook(*call.session);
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
