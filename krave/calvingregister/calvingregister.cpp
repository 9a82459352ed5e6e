#include "calvingregister.h"

#include "krave/ereports/ereports.h"
#include "krave/frame/kraveprofile.h"
#include "krave_dict/tables/Asist.h"
#include "krave_dict/tables/EIRKRAVE_KOD.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/Knjige.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/Trezor.h"
#include "krave_dict/tables/VLASNICI.h"

#include "common/calvingregister/filenamedialog.h"
#include "common/calvingregister/registerlist.h"
#include "common/calvingregister/registerexport.h"
#include "common/calvings/calvingrules.h"
#include "common/calvings/calvingsave.h"
#include "krave/calvings/calvings.h"
#include "common/frame/copiesdialog.h"
#include "platform/core/clock.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tablerelations.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/report/reportcontroller.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/reportui/orderdialog.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace krave {

namespace {

using P = Promene::F;

QString bookText(const QString &value)
{
    return common::registerText(value);
}

} // namespace

namespace {

// The register's tables and columns, the prints' fields and the export's
// layout over Krave's tables.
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

} // namespace

const common::RegisterProgram &kraveRegister()
{
    static const common::RegisterProgram program = [] {
        common::RegisterProgram p;
        p.tables = calvingRegisterTables();
        p.switchTable = QStringLiteral("OOOSIFRE");
        p.switchFlag = QStringLiteral("KRAVE_IZVOD");
        p.excludedOwner = QStringLiteral("999");
        p.organisationName = QString::fromLatin1(settings::kOrganisationName);
        p.registrationNumber = QString::fromLatin1(settings::kRegistrationNumber);
        p.address = QStringLiteral("Adresa");
        p.place = QStringLiteral("Mesto");
        p.staffBasic = QStringLiteral("Kadar2");
        p.staffZootechnician = QStringLiteral("Kadar3");
        p.eRegisterRow = &eRegisterRow;
        p.byDateScanCopy = true;
        return p;
    }();
    return program;
}

namespace {

common::RegisterBook sessionBook(data::Session &session)
{
    const Knjige &book = session.record<Knjige>();
    return {bookText(book.KNJIGA), bookText(book.NAZIV1)};
}

} // namespace

// ---- KnjigaRegistra ----

KnjigaRegistra::KnjigaRegistra(const ui::ProcedureCall &call)
    : common::RegisterWindow(call, [](data::Session &s) { return s.record<Knjige>().NAZIV1; })
{
}

void KnjigaRegistra::declare(ui::ListDeclaration &declaration)
{
    declaration = registerListDeclaration(session());
}

data::Result writeRegisterRow(data::Session &s, ui::RowWrite write, qint32 storedDay, int ownerAssistant)
{
    Promene &p = s.record<Promene>();
    common::CalvingSave service(s, calvingTables());
    if (write == ui::RowWrite::Insert) {
        // A row added here belongs to the register's book.
        p.KNJIGA = s.record<Knjige>().KNJIGA;
        p.RECID = service.newRowId(ui::AppState::instance().today());
    }
    common::CalvingWrite w;
    w.kind = write == ui::RowWrite::Insert   ? common::CalvingWriteKind::Insert
             : write == ui::RowWrite::Change ? common::CalvingWriteKind::Change
                                             : common::CalvingWriteKind::Delete;
    w.storedDay = storedDay;
    w.day = write == ui::RowWrite::Delete ? storedDay : p.DATUM_T;
    w.ownerAssistant = ownerAssistant;
    w.followUps = false;   // the calving row as typed, as the table manager writes it
    data::TableRelations &relations = s.relations(Promene::def());
    w.writeRow = [&relations, write] {
        return write == ui::RowWrite::Insert   ? relations.insert()
               : write == ui::RowWrite::Change ? relations.update()
                                               : relations.remove();
    };
    const common::CalvingSaveResult r = service.save(w, registerLockDay(), calvingUser());
    if (r.saved())
        return {};
    data::Error refused(r.result ? data::BackEndError : r.result.error().code(), r.message);
    refused.setMessage({QString(), r.message});
    return refused;
}

// The record types the register's list is declared over.
struct KraveRegisterRecords
{
    using Promene = krave::Promene;
    using GRLA = krave::GRLA;
    using VLASNICI = krave::VLASNICI;
    using Asist = krave::Asist;
    using MESTA = krave::MESTA;
    using Sluzbe = krave::Sluzbe;
    using Trezor = krave::Trezor;
    using Knjige = krave::Knjige;
};

ui::ListDeclaration registerListDeclaration(data::Session *s)
{
    common::RegisterListOptions options;
    options.courseColumn = true;
    options.queryFamily = QStringLiteral("KnjigaRegistra");
    // Every write goes through the calving-save service, which refuses a
    // locked date and another assistant's cow.
    return common::registerList<KraveRegisterRecords>(s, kraveRegister(), options, &writeRegisterRow);
}

// ---- prints, the e-register and the export, over the register's run ----


common::RegisterPrintValues registerPrintValues(data::Session &session)
{
    return common::registerPrintValues(kraveRegister(), sessionBook(session));
}

ui::ResponseCode printRegisterByDate(data::Session &session, const QString &query, QWidget *parent)
{
    return common::printRegisterByDate(kraveRegister(), session, sessionBook(session), query, parent);
}

ui::ResponseCode printRegisterBG(data::Session &session, const QString &query, QWidget *parent)
{
    return common::printRegisterBG(kraveRegister(), session, sessionBook(session), query, parent);
}

ui::ResponseCode printRegisterOfMatings(data::Session &session, const QString &query, QWidget *parent)
{
    return common::printRegisterOfMatings(kraveRegister(), session, sessionBook(session), query, parent);
}

ui::ResponseCode printRegister(data::Session &session, const QString &query, QWidget *parent)
{
    if (session.access<Knjige>().open())
        session.access<Knjige>().close();
    return common::printRegister(kraveRegister(), session, sessionBook(session), query, parent);
}

common::ereports::CentralReport eRegisterRow()
{
    common::ereports::CentralReport row = ereports::registerReport();
    row.table = &EIRKRAVE_KOD::def();
    return row;
}

void posaljiERegistar(data::Session &session, QString *code, QWidget *parent)
{
    common::sendRegisterWithCode(kraveRegister(), session, sessionBook(session), code, parent);
}

// ---- export ----

ui::ResponseCode exportRegister(data::Session &session, const QString &query, QWidget *parent)
{
    return common::exportRegister(kraveRegister(), session, sessionBook(session), query, parent);
}

} // namespace krave
