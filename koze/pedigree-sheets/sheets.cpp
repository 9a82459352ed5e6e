/*
 * Fills in the flock family's profiles with the goat tables and fields, then reads, names and
 * prints a goat's certificate through them. The profiles are built once, on first use, and shared
 * by reference: goatAncestry is the root, serving the five summaries directly and the sheet
 * contents through goatSheets. Printing reads the content first, takes the file name from the
 * session's current goat, owner and place, and hands both to common::printSheet. The session's
 * buffers are the shared state, so they must hold the right goat before a print or a file name is
 * asked for.
 */
#include "sheets.h"

#include "sheetlayouts.h"

#include "common/certificates/certificateform.h"
#include "families/flock/certificates/flocksheets.h"

#include "koze/dictionary/kozetables.h"

#include "platform/core/dataroot.h"
#include "platform/data/session.h"

using namespace Qt::StringLiterals;

namespace koze {

namespace {

using GoatTables = flock::FlockSheetTables<Ovce, AVLASNICI, VLASNICI, MESTA, Sluzbe, PJAG, KPROIZ>;

const flock::OffspringProfile &buckOffspring()
{
    static const flock::OffspringProfile p = flock::flocksheets::offspring(PJAG::def());
    return p;
}

// The buck's ancestors as the doe's, but an ancestor the register does not
// hold keeps the values his own row stores: his certificate completes none
// from the outside ancestors.
const flock::AncestorBlockProfile &buckAncestry()
{
    static const flock::AncestorBlockProfile p = [] {
        flock::AncestorBlockProfile a = goatAncestry();
        // This clears the pointer in a copy, so the doe's profile, which goatAncestry hands out,
        // keeps its own value.
        a.outside = nullptr;
        return a;
    }();
    return p;
}

// The profiles hold pointers to the ancestry and offspring profiles, not copies; that holds
// because those are function-local statics that outlive each call. Building runs one way, from
// here to buckAncestry and on to goatAncestry; a call back from goatAncestry would re-enter a
// static still being initialised.
const flock::FlockSheetProfile &goatSheets(GoatSheet sheet)
{
    static const flock::FlockSheetProfile doe{.ancestry = &goatAncestry(),
                                               .offspring = &buckOffspring(),
                                               .productionKey = u"ID"_s,
                                               .productionOrder = u"GODINA, RBLAKT"_s,
                                               .maleProduction = false};
    static const flock::FlockSheetProfile buck = [] {
        // Starts from the doe's profile, so a change to its offspring or production fields reaches
        // the buck as well; the ancestry alone differs.
        flock::FlockSheetProfile p = doe;
        p.ancestry = &buckAncestry();
        return p;
    }();
    return sheet == GoatSheet::Buck ? buck : doe;
}

// The file name within what the old path of 79 characters left after its
// folder (C:\TOLVENK\MLIST\KOZE\, 22).
constexpr int kNameChars = 79 - 22;

} // namespace

const flock::AncestorBlockProfile &goatAncestry()
{
    using V = flock::AncestorValue;
    using C = flock::AncestorComputed;
    static const flock::AncestorBlockProfile p = [] {
        flock::AncestorBlockProfile a = flock::flocksheets::ancestry(Ovce::def(), AOVCE::def(), PODPOR_O::def(),
                                                                       PJAG::def(), KPROIZ::def(), u"MLEKA_KG"_s);
        a.identifierFirst = true;
        // The milk, and its fat's and protein's shares, the shares computed for the first two positions.
        a.values += {V{u"MLECNOST"_s, u"_MLECNOST"_s, u"MLECNOST"_s, u"MLECNOST"_s, C::ProductionAverage},
                     V{u"MM"_s, u"_MMAST"_s, u"MMAST"_s, u"MMAST"_s, C::ProductionShare, 2, u"MMKG"_s},
                     V{u"PROT"_s, u"_PROTEINI"_s, u"PROTEINI"_s, u"PROTEINI"_s, C::ProductionShare, 2, u"PROTKG"_s}};
        // The young counted by the dam's and the sire's identifiers; the production rows by the goat's.
        a.litterDamId = u"IDM"_s;
        a.litterSireId = u"IDO"_s;
        a.productionId = u"ID"_s;
        return a;
    }();
    return p;
}

const flock::SheetDispatch &sheetDispatch()
{
    // A printed certificate of a second-layout office is none at all.
    static const flock::SheetDispatch d{
        .male = u"M"_s,
        .secondLayout = u"BG"_s,
        .female = {u"MListKoza"_s, u"MListKozaPDF"_s, u"MListKozaPrinter"_s},
        .femaleSecond = {u"MListKozaBG"_s, u"MListKozaBGPDF"_s, QString()},
        .maleFirst = {u"MListJarac"_s, u"MlistJaracPDF"_s, u"MListJaracPrinter"_s},
        .maleSecond = {u"MListJaracBG"_s, u"MListJaracBGPDF"_s, QString()}};
    return d;
}

double averageMilk(data::Session &session, const QString &id, data::Result *failed)
{
    return flock::productionAverageById(session, goatAncestry(), id, failed);
}

// MMKG is the name goatAncestry gives with the fat's share, as PROTKG is for protein below; a
// change of either name has to be made in both places.
double averageFat(data::Session &session, const QString &id, data::Result *failed)
{
    return flock::productionShareById(session, goatAncestry(), id, u"MMKG"_s, failed);
}

double averageProtein(data::Session &session, const QString &id, data::Result *failed)
{
    return flock::productionShareById(session, goatAncestry(), id, u"PROTKG"_s, failed);
}

// The flag picks the parent's side: true counts the young by the dam's identifier (IDM), false, in
// sireFertility, by the sire's (IDO).
double damFertility(data::Session &session, const QString &id, data::Result *failed)
{
    return flock::litterFertilityById(session, goatAncestry(), id, true, failed);
}

double sireFertility(data::Session &session, const QString &id, data::Result *failed)
{
    return flock::litterFertilityById(session, goatAncestry(), id, false, failed);
}

common::SheetContent sheetContent(data::Session &session, GoatSheet sheet)
{
    return flock::flockSheetContent<GoatTables>(session, goatSheets(sheet), sheet == GoatSheet::Buck);
}

QString sheetFile(const QString &place, const QString &owner, const QString &last)
{
    common::FileNaming naming;
    // Each character is replaced on its own, so a comma followed by a blank leaves two blanks in
    // the name, and "Čačak" becomes "Cacak".
    naming.letters = {{u',', u" "_s}, {u';', u" "_s}, {u'č', u"c"_s}, {u'ć', u"c"_s}, {u'Č', u"C"_s},
                      {u'Ć', u"C"_s}, {u'š', u"s"_s}, {u'Š', u"S"_s}, {u'ž', u"z"_s}, {u'Ž', u"Z"_s},
                      {u'đ', u"d"_s}, {u'Đ', u"D"_s}, {u'/', u"_"_s}};
    const QString folder = core::DataRoot::mlistFolder(u"KOZE"_s);
    // The limit grows with the folder, so the name keeps its 57 characters wherever the data root
    // lies: a folder of 30 characters gives 30 + 1 for the separator + 57 = 88.
    naming.maxPath = int(folder.size()) + 1 + kNameChars;
    return common::certificatePath(folder, {place, owner, last}, naming);
}

QString currentSheetFile(data::Session &session, GoatSheet sheet, common::SheetOutput output)
{
    const Ovce &goat = session.record<Ovce>();
    // A doe's preview and her PDF therefore get different names. For the PDF, doe RS04 with tattoo
    // K04 ends in RS04, while buck RS05 with tattoo K05 ends in K05.
    const bool byId = sheet == GoatSheet::Doe && output != common::SheetOutput::Preview;
    return sheetFile(session.record<MESTA>().NAZIV, session.record<VLASNICI>().IME, byId ? goat.ACS : goat.TETOVIR);
}

ui::ResponseCode printGoatSheet(data::Session &session, GoatSheet sheet, common::SheetOutput output,
                                common::StopRequest *stop, QWidget *parent, QString *error,
                                report::PageSink *printer)
{
    const common::SheetContent content = sheetContent(session, sheet);
    return printGoatSheet(session, sheet, content, output, stop, parent, error, printer);
}

// Prints a content the caller already holds, without reading the goat again. The file name still
// comes from the session's buffers, so these must be on the same goat as the content.
ui::ResponseCode printGoatSheet(data::Session &session, GoatSheet sheet, const common::SheetContent &content,
                                common::SheetOutput output, common::StopRequest *stop, QWidget *parent,
                                QString *error, report::PageSink *printer)
{
    using Out = common::SheetOutput;
    const bool buck = sheet == GoatSheet::Buck;
    // Takes the first layout's names whatever the goat's office is; the choice by office is made
    // in dispatchedSheetProcedure.
    const QString procedure = (buck ? sheetDispatch().maleFirst : sheetDispatch().female).of(output);
    const report::ReportDefinition def = buck ? buckSheetDefinition(procedure) : doeSheetDefinition(procedure);
    common::SheetPrint print;
    print.procedure = procedure;
    print.output = output;
    print.file = currentSheetFile(session, sheet, output);
    // The doe's PDF file and printer keep the sheep program's names.
    const bool sheepNames = !buck && output != Out::Preview;
    const QString producer = buck ? u"MListJarac"_s : sheepNames ? u"MListOvca"_s : u"MListKoze"_s;
    print.info = {.title = u"MATICNI LIST"_s, .author = QString(), .subject = producer, .keywords = QString(),
                  .creator = sheepNames ? u"OVCE"_s : u"Koze"_s, .producer = producer};
    print.progressTitle = buck ? u"Report Ovce"_s : u"Report OVCE"_s;
    if (output != Out::Preview)
        print.cancelText = u"ZAUSTAVI KREIRANJE PDFa"_s;
    // A certificate written or printed without asking places its progress
    // window afresh each time.
    print.progressPlacementKept = output == Out::Preview;
    print.stop = stop;
    print.printer = printer;
    // Both must be empty to leave here: a content with something in `unread` goes on to
    // printSheet, so that a failed read is not mistaken for a missing goat.
    if (content.band.isEmpty() && content.unread.isEmpty())
        return ui::ResponseCode::Cancelled;   // no such goat: no pages, no file, no printer job
    return common::printSheet(def, content, print, parent, error);
}

// Changes the session's current place and office as it answers. A buck of a "BG" office gets
// MListJaracBGPDF for a PDF and an empty name for the printer.
QString dispatchedSheetProcedure(data::Session &session, common::SheetOutput output, QString *unread)
{
    return flock::flockSheetProcedure<GoatTables>(session, sheetDispatch(), output, unread);
}

} // namespace koze
