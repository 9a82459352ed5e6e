/*
 * Supplies Ovce's tables, column names and procedure names to the shared flock sheet engine, and
 * prints one sheep's sheet through it. The session's record buffers are the shared state: the
 * sheep, its owner and the place must be current before a sheet is read or its file named.
 * Printing reads the content first, then picks the procedure name, the layout and the output
 * settings, and hands all of it to common::printSheet. The profiles are built on first use and
 * shared by reference afterwards.
 */
#include "sheets.h"

#include "common/certificates/certificateform.h"
#include "common/certificates/certificateoutput.h"
#include "families/flock/certificates/flocksheets.h"

#include "ovce/dictionary/ovcetables.h"

#include "platform/core/dataroot.h"
#include "platform/data/session.h"

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

// Ovce's tables as the sheet engine reads them.
using SheepTables = flock::FlockSheetTables<Ovce, AVLASNICI, VLASNICI, MESTA, Sluzbe, PJAG, OPROIZ>;

// Holds pointers to the two other profiles, so those must keep returning references to statics; a
// temporary would dangle here.
const flock::FlockSheetProfile &sheepSheets()
{
    static const flock::FlockSheetProfile p{.ancestry = &sheepAncestry(),
                                             .offspring = &ramOffspring(),
                                             .productionKey = u"ACS"_s,
                                             .productionOrder = u"GODINA, DATUM"_s};
    return p;
}

} // namespace

const flock::AncestorBlockProfile &sheepAncestry()
{
    // The lambda runs once, so the wool value is appended a single time before the profile becomes
    // const.
    static const flock::AncestorBlockProfile p = [] {
        // With a stored VUNA of 0 and OPROIZ rows of 4 and 6 in SVEGA, position 3 shows 5.0;
        // position 8 stays 0 even with a row of 9, being past the sixth.
        flock::AncestorBlockProfile a = flock::flocksheets::ancestry(Ovce::def(), AOVCE::def(), PODPOR_O::def(),
                                                                       PJAG::def(), OPROIZ::def(), u"SVEGA"_s);
        // The wool: its rows' average, computed for the first six positions.
        a.values += flock::AncestorValue{u"VUNA"_s, u"_VUNA"_s, u"VUNA"_s, u"VUNA"_s,
                                          flock::AncestorComputed::ProductionAverage, 6};
        return a;
    }();
    return p;
}

const flock::OffspringProfile &ramOffspring()
{
    static const flock::OffspringProfile p = flock::flocksheets::offspring(PJAG::def());
    return p;
}

const flock::SheetDispatch &sheetDispatch()
{
    // Each triple is in the order preview, PDF, printer. A run reports these names to the user as
    // spelled, mixed case included.
    static const flock::SheetDispatch d{
        .male = u"M"_s,
        .secondLayout = u"BG"_s,
        .female = {u"MListOvca"_s, u"MlistOvca2PDF"_s, u"MListOvca2Printer"_s},
        .femaleSecond = {u"MListOvcaBG"_s, u"MlistOvcaBG2PDF"_s, u"MlistOvcaBG2Printer"_s},
        .maleFirst = {u"MListOvna"_s, u"MlistOvna2PDF"_s, u"MListOvna2Printer"_s},
        .maleSecond = {u"MListOvnaBG"_s, u"MlistOvnaBG2PDF"_s, u"MListOvnaBG2Printer"_s}};
    return d;
}

// The head is ignored and both ewe kinds read the same content, so one content serves either ewe
// layout.
common::SheetContent sheetContent(data::Session &session, SheetKind kind, EweHead)
{
    return flock::flockSheetContent<SheepTables>(session, sheepSheets(), kind == SheetKind::Ram);
}

QString sheetFile(const QString &place, const QString &owner, const QString &id)
{
    common::FileNaming naming;
    // For example "Čačak", "A;B" and "RS/1" give Cacak_A B_RS_1.PDF; replacing "/" keeps an
    // identifier from adding a folder level.
    naming.letters = {{u',', u" "_s},  {u';', u" "_s},  {u'"', u" "_s},  {u'č', u"c"_s}, {u'ć', u"c"_s},
                      {u'Č', u"C"_s},       {u'Ć', u"C"_s},  {u'š', u"s"_s},  {u'Š', u"S"_s}, {u'ž', u"z"_s},
                      {u'Ž', u"Z"_s},       {u'đ', u"d"_s},  {u'Đ', u"D"_s},  {u'/', u"_"_s}};
    return common::certificatePath(core::DataRoot::mlistFolder(u"OVCE"_s), {place, owner, id}, naming);
}

QString currentSheetFile(data::Session &session)
{
    return sheetFile(session.record<MESTA>().NAZIV, session.record<VLASNICI>().IME, session.record<Ovce>().ACS);
}

ui::ResponseCode printSheepSheet(data::Session &session, SheetKind kind, common::SheetOutput output,
                                 common::StopRequest *stop, QWidget *parent, QString *error,
                                 report::PageSink *printer)
{
    const common::SheetContent content = sheetContent(session, kind);
    return printSheepSheet(session, kind, content, output, stop, parent, error, printer);
}

// The content must belong to the sheep still in the buffers, since the file name is taken from
// them and not from the content.
ui::ResponseCode printSheepSheet(data::Session &session, SheetKind kind, const common::SheetContent &content,
                                 common::SheetOutput output, common::StopRequest *stop, QWidget *parent,
                                 QString *error, report::PageSink *printer)
{
    using Out = common::SheetOutput;
    const flock::SheetProcedures &names = kind == SheetKind::Ram         ? sheetDispatch().maleFirst
                                           : kind == SheetKind::EweSecond ? sheetDispatch().femaleSecond
                                                                          : sheetDispatch().female;
    // The second layout is tested first, so its PDF keeps the Second head. A ram's head is worked
    // out too but goes unused.
    const EweHead head = kind == SheetKind::EweSecond ? EweHead::Second
                         : output == Out::Pdf         ? EweHead::FirstPdf
                                                      : EweHead::First;
    const QString procedure = names.of(output);
    const report::ReportDefinition def =
        kind == SheetKind::Ram ? ramSheetDefinition(procedure) : eweSheetDefinition(procedure, head);
    common::SheetPrint print;
    print.procedure = procedure;
    print.output = output;
    print.pdfAsks = kind == SheetKind::EweSecond;
    print.file = currentSheetFile(session);
    print.info = {.title = kind == SheetKind::Ram ? QString() : u"MATICNI LIST"_s, .author = QString(),
                  .subject = u"MListOvca"_s, .keywords = QString(), .creator = u"Ovce"_s, .producer = u"MListOvca"_s};
    print.progressTitle = u"Report Ovce"_s;
    // Only a preview output takes and keeps its progress window's position.
    print.progressPlacementKept = output == Out::Preview;
    // A second-layout PDF matches neither branch and, like a preview, keeps the default cancel
    // text.
    if (output == Out::Pdf && !print.pdfAsks)
        print.cancelText = QString::fromUtf8(common::kStopRunCancel);
    else if (output == Out::Printer)
        print.cancelText = u"ZAUSTAVI ISPIS"_s;
    print.stop = stop;
    print.printer = printer;
    // An empty band with something in `unread` is a failed read and goes on to printSheet, so that
    // it can be told apart from a missing sheep.
    if (content.band.isEmpty() && content.unread.isEmpty())
        return ui::ResponseCode::Cancelled;   // no such sheep: no pages, no file, no printer job
    return common::printSheet(def, content, print, parent, error);
}

// Changes the current place, and with it the file name currentSheetFile gives afterwards.
QString dispatchedSheetProcedure(data::Session &session, common::SheetOutput output, QString *unread)
{
    return flock::flockSheetProcedure<SheepTables>(session, sheetDispatch(), output, unread);
}

} // namespace ovce
