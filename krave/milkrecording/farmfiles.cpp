// The files and the print of the farm: the export's file-name dialog
// (IzaberiDatoteku), the farm list file (ExportFarmLista) and print
// (IspisFarmListaM), and the animal list for the laboratory (ExportZaKvirn).

#include "farmfiles.h"

#include "families/cattle/milkrecording/farmlistprint.h"
#include "platform/report/safefilename.h"
#include "milkrecording_p.h"
#include "kravemilkrecordingprofile.h"

#include "common/calvingregister/filenamedialog.h"
#include "common/calvingregister/registerexport.h"
#include "families/cattle/milkrecording/farmlistfile.h"
#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/Knjige.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportengine.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtCore/QFile>

using namespace Qt::StringLiterals;

namespace krave {

// Gives a bare name without a folder; exportForLaboratory turns it into a path and also shows it
// to the user. The organisation's name is free text, so the whole name passes through
// safeFileName.
QString laboratoryFileName(const QString &firm)
{
    return report::safeFileName(u"Kvirn_"_s + firm + u".txt"_s);
}

// Builds the seven fields in the order of laboratoryAnimalHeader. The two single blanks keep the
// places of BROJ OGRLICE and HB BROJ; leaving them out would move the holding's number under the
// wrong heading.
QString laboratoryAnimalLine(const QString &firm, qint64 kvirnNumber, const QString &ownerName, const QString &earTag,
                             const QString &holding)
{
    // left cuts and leftJustified pads, and both are needed because leftJustified alone does not
    // shorten. A name of 45 characters loses 5, one of 12 gets 28 blanks.
    return QStringList{firm.left(40).leftJustified(40, u' '),
                       core::Picture::cached(u"@n_5"_s).format(kvirnNumber), ownerName, earTag, u" "_s, u" "_s, holding}
        .join(u';');
}

// Seven headings, one for each field of laboratoryAnimalLine; change the two together. The text is
// made once and the reference stays valid while the program runs.
const QString &laboratoryAnimalHeader()
{
    static const QString header = u"NAZIV KONTROLORA;ID GAZDINSTVA;GAZDINSTVO;UŠNA MARKICA;BROJ OGRLICE;HB BROJ;ID BGD"_s;
    return header;
}

// Describes the file in an AnimalFile, with its columns, condition, header and a function for one
// line, and leaves reading and writing to cattle::writeAnimalFile. Progress and cancel are passed
// straight through.
data::Result writeLaboratoryAnimals(data::Session &session, const QString &path, const QString &firm,
                                    const std::function<bool(qint64, qint64)> &progress, bool *cancelled)
{
    // Removes blanks only at the end: "  12 " becomes "  12". Leading blanks stay part of the
    // value.
    const auto text = [](const QVariant &v) {
        QString t = v.toString();
        while (!t.isEmpty() && t.back().isSpace())
            t.chop(1);
        return t;
    };
    // The column numbers here and the indexes in `line` both count from 0 along this SELECT list.
    // A column put in the middle shifts them, so add new ones at the end.
    const cattle::AnimalFile file{
        .columns = u"g.SH_MESTA, g.SH_VLASNIKA, g.IDG, v.SHKVIRN, v.IME, v.BPG"_s,
        .placeColumn = 0,
        .ownerColumn = 1,
        .idColumn = 2,
        // A missing owner counts as an active one, as the join leaves its fields blank.
        .where = u"g.STATUS <> 'I' AND COALESCE(v.NEAKTIVAN, 0) = 0"_s,
        .header = laboratoryAnimalHeader(),
        .line = [&](const QVariantList &v) {
            // In the order of the line: 3 is SHKVIRN, 4 the owner's name, 2 the ear tag and 5 the
            // holding's number. For an animal whose owner is missing, the number reads as 0 and
            // the name and holding are empty.
            return laboratoryAnimalLine(firm, v.value(3).toLongLong(), text(v.value(4)), text(v.value(2)), text(v.value(5)));
        }};
    return cattle::writeAnimalFile(session, path, file, milkRecordingProfile(), progress, cancelled);
}

namespace Internal {

// Shared by the farm list export, the control plan export and the IzaberiDatoteku procedure. It
// proposes a name made from the organisation and the session's current book, and works without a
// session too, with the book left empty.
std::optional<QString> askExportFile(const ui::ProcedureCall &call)
{
    const QString book = call.session ? call.session->record<Knjige>().NAZIV1.trimmed() : QString();
    const std::optional<QString> name =
        common::chooseExportFile(common::RegisterExport::proposedName(recordingFirm(), book), call.caller);
    // A name of blanks alone counts as a cancel, so callers have a single case to handle.
    if (!name || name->trimmed().isEmpty())
        return std::nullopt;
    return common::RegisterExport::resolvedPath(*name);
}

namespace {

// Both questions that can end the export, session and file name, are settled before the process
// window opens.
ui::ResponseCode exportFarmList(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    const std::optional<QString> path = askExportFile(call);
    if (!path)
        return ui::ResponseCode::Cancelled;
    return cattle::runFarmFileWrite(
        u"ExportFarmLista"_s, call.caller, [&](const cattle::FarmFileProgress &progress, bool *cancelled) {
            return cattle::FarmListExport::write(*call.session, *path, milkRecordingProfile(), progress, cancelled);
        });
}

// Unlike the farm list export this one asks for no name: it is built from the organisation, so a
// repeated export goes to the same path.
ui::ResponseCode exportForLaboratory(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    const QString name = laboratoryFileName(recordingFirm());
    const QString path = common::RegisterExport::resolvedPath(name);
    // runFarmFileWrite hands back only a response code, so the write itself notes here whether it
    // failed. The message below depends on it.
    bool failed = false;
    const ui::ResponseCode done = cattle::runFarmFileWrite(
        u"ExportZaKvirn"_s, call.caller, [&](const cattle::FarmFileProgress &progress, bool *cancelled) {
            const data::Result r = writeLaboratoryAnimals(*call.session, path, recordingFirm(), progress, cancelled);
            failed = !r;
            return r;
        });
    // Named also after a Cancel: the file holds the lines written so far. A
    // write that failed has been told; the file there is an earlier one.
    if (!failed && QFile::exists(path))
        ui::MessageBox::show(u"Kreirana je datoteka "_s + name, QString(), ui::MessageIcon::Information, u"&OK"_s, 1,
                             false, call.caller);
    // The answer of the write is returned unchanged, whether or not the message was shown.
    return done;
}

} // namespace

} // namespace Internal

// Works in two steps: the fat and protein of the owner's animals are read into a map, then the
// print is set up and takes them from there row by row. A failed read does not stop the second
// step, so a print is returned in that case as well; the caller has to look at `read` before using
// it.
std::unique_ptr<report::ViewReport> farmListPrint(data::Session &s, const QString &owner, data::Result *read)
{
    using Internal::recordingFirm;
    const ui::AppState &state = ui::AppState::instance();
    // Fat and protein of the last test day, one statement for the owner's cows (the last row of the day wins).
    QHash<QString, std::pair<double, double>> lastControl;
    // `found` carries the first failure through the open, the query and the read; each later step
    // runs only when the one before it succeeded.
    data::Result found = s.access<Promene>().open();
    if (found) {
        // The join keeps only the rows dated on the animal's own ZADNJAKONTROLA, so the day can
        // differ from animal to animal.
        data::Statement rows(s, u"SELECT g.IDG, p.MM, p.PROTEINI FROM {Promene} p JOIN {GRLA} g ON g.IDG = p.IDG"
                                " AND p.DATUM_L = g.ZADNJAKONTROLA WHERE g.SH_VLASNIKA = :o ORDER BY g.IDG, p.DATUM_L, p.RECID"_s);
        rows.bind(u"o"_s, owner);
        found = rows.exec();
        if (found) {
            // insert replaces an earlier entry with the same key. If an animal has two rows for
            // the day, RECID 5 with 3.8 and RECID 9 with 4.1, the order by RECID leaves 4.1 in the
            // map.
            while (rows.next())
                lastControl.insert(rows.value(0).toString().trimmed(), {rows.value(1).toDouble(), rows.value(2).toDouble()});
            // The loop also ends when reading fails, so the rows are trusted as complete only
            // after this result.
            found = rows.readResult();
        }
    }
    if (read)
        *read = found;
    // The columns LITRE, MMPROC and PROTPROC have no table field behind them; moreValues sets them
    // for each row. It holds its own copy of the map, because the returned print is run after this
    // function has ended and its locals are gone.
    return cattle::farmListPrint<GRLA, BIKOVI, VLASNICI, MESTA>(
        s, owner,
        {.sampler = {.name = recordingFirm(),
                     .address = state.setting(u"Adresa"_s).trimmed(),
                     .place = state.setting(u"Mesto"_s).trimmed(),
                     .phones = state.setting(u"Telefoni"_s).trimmed()},
         .columns = {{u"Rasa"_s, u"GRL:RASA"_s, u"@s3"_s, 103},
                     {u"Laktacija\npo redu"_s, u"GRL:RBR"_s, u"@n2b"_s, 111, 10},
                     {u"Datum\nteljenja"_s, u"GRL:DATUM_T"_s, u"@d5b"_s, 124},
                     {u"Datum\nrodjenja"_s, u"GRL:DATUM"_s, u"@d5b"_s, 139},
                     {u"Tetovir majke"_s, u"GRL:TM"_s, u"@s13"_s, 153},
                     {u"ID majke"_s, u"IDM"_s, u"@s12"_s, 173},
                     {u"Otac"_s, u"GRL:OTAC"_s, u"@s15"_s, 197},
                     {u"Datum\nkontrole"_s, u"GRL:ZADNJAKONTROLA"_s, u"@d5b"_s, 220},
                     {u"Litara\nmleka"_s, u"LITRE"_s, u"@n6.2b"_s, 235, 12},
                     {u"mm%"_s, u"MMPROC"_s, u"@n5.2b"_s, 249, 10},
                     {u"pro%"_s, u"PROTPROC"_s, u"@n5.2b"_s, 261, 10},
                     {u"SC\n(000)"_s, QString(), QString(), 274}},
         .sireX = 197,
         .sireNamePicture = u"@s20"_s,
         .damWidth = 12,
         .moreValues = [lastControl](report::ReportEngine &e, const report::Row &row) {
             // The day's milk is the sum of the three milkings kept in the animal's own record:
             // 8.5, 0 and 7 give 15.5. An empty one counts as 0.
             e.setValue(u"LITRE"_s, row.value(u"GRL:JUTRO"_s).toDouble() + row.value(u"GRL:PODNE"_s).toDouble()
                                        + row.value(u"GRL:VECE"_s).toDouble());
             // The key is trimmed as it was when the map was filled; otherwise a padded ear tag
             // would not be found. An animal without an entry gets zeros, which the pictures
             // ending in "b" print as blanks.
             const auto found = lastControl.value(row.value(u"GRL:IDG"_s).toString().trimmed(), {0.0, 0.0});
             e.setValue(u"MMPROC"_s, found.first);
             e.setValue(u"PROTPROC"_s, found.second);
         }});
}

namespace Internal {

namespace {

// "FARM LIST" of the owner the owners' list left in the session.
ui::ResponseCode printFarmList(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    data::Result read;
    // The owner is the session's current VLASNICI record, so the calling list has to stand on the
    // wanted owner.
    std::unique_ptr<report::ViewReport> print =
        farmListPrint(*call.session, call.session->record<VLASNICI>().SH_VLASNIKA, &read);
    // The print exists here too, but it is dropped unshown: its fat and protein columns would look
    // like animals without results.
    if (!read) {
        ui::MessageBox::show(u"Farm lista nije napravljena: mast i proteini poslednjih kontrola nisu pročitani. "
                             "Pokušajte ponovo; ako se greška ponovi, javite je podršci.\n"_s
                                 + read.error().engineWords(),
                             u"FARM LIST"_s, ui::MessageIcon::Exclamation, u"&OK"_s, 1, true, call.caller);
        return ui::ResponseCode::Cancelled;
    }
    // The controller and the request come from `print`, which therefore has to live until
    // runReport returns.
    return reportui::runReport(print->controller(), print->request(), call.caller);
}

} // namespace

void registerFarmFiles(ui::ProcedureRegistry &registry)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    registry.add({u"IzaberiDatoteku"_s, K::PlainWindow, S::CallersSession, [](const ui::ProcedureCall &call) {
                      // The procedure answers only whether a file was chosen. The exports need the
                      // path itself and so call askExportFile directly.
                      return askExportFile(call) ? ui::ResponseCode::Completed : ui::ResponseCode::Cancelled;
                  }});
    registry.add({u"ExportFarmLista"_s, K::Process, S::CallersSession, &exportFarmList});
    registry.add({u"IspisFarmListaM"_s, K::Report, S::CallersSession, &printFarmList});
    registry.add({u"ExportZaKvirn"_s, K::Process, S::CallersSession, &exportForLaboratory});
}

} // namespace Internal

} // namespace krave
