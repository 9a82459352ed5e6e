#pragma once
// The register of a small ruminant's births for one breed and period, as its
// reader sees it: the books (the breeds) after the period dialog with the
// main organisation and the period's duplicate identifiers, the register's
// list edited in place through the birth form's service, its print choice and
// three layouts, and the text export. Over the program's record types (the
// traits `R` of families/flock/calvings/flockbirthlists.h, which also names
// BreederOwners, BreederPlaces and BreederOffices, the second buffers of the
// owners, places and offices for the owner at registration, and
// registerWords()), registered by registerFlockRegisterWindows<R>.
// A row whose remark begins with "X" is in none of them.

#include "families/flock/calvings/flockbirthform.h"
#include "families/flock/calvings/kinship.h"

#include "platform/core/clippedtext.h"
#include "platform/core/clock.h"
#include "platform/data/condition.h"
#include "platform/data/error.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/report/viewreport.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/report/viewrowsource.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>

#include <functional>
#include <memory>

namespace flock {

// The program's words of the register's windows and prints.
struct FlockRegisterWords
{
    QString booksTitle = QString();        // Ovce's "IZABERI KNJIGU REGISTRA JAGNJENJA"
    ui::LocatorKind booksLocator = ui::LocatorKind::Incremental;   // how typing finds a book
    QString viewButton = QString();        // "&VIDI REGISTAR JAGNJENJA"
    QString duplicatesNotice = QString();  // "U REGISTRU JAGNJENJA POSTOJE DUPLI ID BROJEVI !"
    bool periodButtonTips = false;         // the period's "&OK", "&Cancel" with "Accept operation", "Cancel Operation"
    QString listTitle = QString();         // "REGISTAR JAGNJENJA"
    QString queryFamily = QString();       // the saved queries' name
    QString printChoice = QString();       // the procedure "&ISPIS" starts
    QString noteHeading = QString();       // the list's thirteenth column: its heading, the births' field and picture
    int noteField = -1;
    QString notePicture = QString();
    // The Latin layout's title and column headings.
    QString latinTitle = QString();        // "REGISTAR JAGNJENJA"
    QString newerPdfName = QString();      // the newer form's PDF title and subject; empty: the report's name
    QString olderPdfName = QString();      // the Latin and Cyrillic forms' PDF subject and producer; empty: the procedure's
    QString olderPdfCreator = QString();   // and their PDF creator, the program
    bool latinAddressFirst = false;        // the Latin form's header: the address on the second line, the place on the third
    QString latinTattoo = QString();       // "Tetovir broj\njagnjeta"
    QString latinSex = QString();          // "Pol\njagnjeta"
    QString latinDay = QString();          // "Datum\njagnjenja"
    QString latinType = QString();         // "Tip\njagnjenja"
    QString latinWeight = QString();       // "na\njagnjenju"
    // The Cyrillic layouts' title and headings.
    QString cyrillicTitle = QString();     // "РЕГИСТАР ЈАГЊЕЊА"
    QString cyrillicTypeSexDay = QString(); // "ТИП\nПОЛ\nДатум јагњења"
    QString cyrillicWeight = QString();    // "на\nјагњењу"
    QString newerYoung = QString();        // "Ј А Г Њ Е"
    QString newerWeight = QString();       // "јагњењу\n30 дана"
    bool newerParentsKeys = true;          // the newer print shows the parents' central keys under the note
    // The forms of the goats' main organisations (false: the sheep's):
    // the Latin form's "Redni broj" is the young's tattoo read as a number,
    // not a running count of the printed rows;
    bool latinNumberIsTattoo = false;
    // the "BG" form stands upright, 194 mm wide, each young on three lines in
    // 18 mm, its breed and its note written upwards in their cells;
    bool cyrillicUpright = false;
    // the newer form keeps the parents' identifiers in columns of their own
    // beside their tattoos, the four weights on the upper line and the note as
    // "М/У" over "Аном.", the organisation's address above its place;
    bool newerParentsApart = false;
    QString newerBirth = QString();        // that form's birth over its day ("Јарење")
    QString newerBirthWeight = QString();  // and its weight at birth ("јарењу")
    // The extract for tattooing.
    QString extractYoung = QString();      // "J A G NJ E"
    QString extractBirth = QString();      // "JAGNJENJE"
    QString extractWeights = QString();    // "jagnjenju  30 dana\nDatum  zalučenju"
    bool extractPagesPerBreed = false;     // each breed on its pages, numbered from 1, counted alone
    bool extractMaleDamPlanned = false;    // the detailed form marks no service of a dam held as a male
    bool extractFirmAddress = false;       // the detailed heading: the organisation's address and place
    bool extractSignatureLines = false;    // a line to sign on under each of the group's two signatures
};

// The view's tables in join order.
enum FlockRegisterTable {
    FlockRegYoung = 0,
    FlockRegDam,
    FlockRegOwner,
    FlockRegPlace,
    FlockRegOffice,
    FlockRegBreeder,
    FlockRegBreederPlace,
    FlockRegBreederOffice,
};

// The breed's rows of the period in the register (no "X" remark), the
// numbered ones only when asked.
struct FlockRegisterSelection
{
    QString breed;
    qint32 from = 0;
    qint32 to = 0;
    QString query = QString();   // the list's query in the filter language
    bool numberedOnly = false;
};

// The tables the register's own statements name, by the labels of the
// program's record types (flockRegisterTables<R>()): the births, the second
// buffer of the animals the parents are found in, the owners at registration
// and their places.
struct FlockRegisterTables
{
    QString births;
    QString parents;
    QString breederOwners;
    QString breederPlaces;
    QString damsPrefix;      // the joined dam's field prefix in a view's rows ("OVC")
};

template<class R>
FlockRegisterTables flockRegisterTables()
{
    return {QString::fromLatin1(R::Births::def().label), QString::fromLatin1(R::Sires::def().label),
            QString::fromLatin1(R::BreederOwners::def().label), QString::fromLatin1(R::BreederPlaces::def().label),
            QString::fromLatin1(R::Dams::def().prefix)};
}

// An animal's identifier and herd-book number: by the identifier the row
// holds, else by the young's owner and the tattoo (empty when not found).
struct FlockRegisterParent
{
    QString id;
    QString herdBook;
};
FlockRegisterParent findFlockRegisterParent(data::Session &session, const FlockRegisterTables &tables, const QString &id,
                                            const QString &owner, const QString &tattoo);
template<class R>
FlockRegisterParent findFlockRegisterParent(data::Session &session, const QString &id, const QString &owner,
                                            const QString &tattoo)
{
    return findFlockRegisterParent(session, flockRegisterTables<R>(), id, owner, tattoo);
}
// The note of a young: its remark, else a word for its use ("priplod" or
// "tov" by whether it has an identifier where the use says nothing else).
QString flockYoungNote(const QString &remark, const QString &use, const QString &young);

// The pairs (dam, young's identifier) of the identifiers of at least 8
// characters that more than one birth of the period carries: every row
// carrying them, whatever its day, one pair per dam and identifier, by dam. A read that
// failed ends the search with the pairs found so far, `error` saying so (in
// Serbian, what to do, the engine's words).
QList<QPair<QString, QString>> flockDuplicateIds(data::Session &session, const FlockRegisterTables &tables, qint32 from,
                                                 qint32 to, QString *error = nullptr);
template<class R>
QList<QPair<QString, QString>> flockDuplicateIds(data::Session &session, qint32 from, qint32 to,
                                                 QString *error = nullptr)
{
    return flockDuplicateIds(session, flockRegisterTables<R>(), from, to, error);
}

// The main organisation whose register layout the prints take: "NS" (the
// start's) or "BG", as the register's period dialog left it.
QString flockRegisterOffice();
void setFlockRegisterOffice(const QString &office);

enum class FlockRegisterLayout { Latin, Cyrillic, Newer };
// "NS" before 1 October 2016: Latin; "NS" from then on: the newer layout;
// otherwise the Cyrillic one.
FlockRegisterLayout flockRegisterLayout(const QString &office, qint32 from);
// The newer layout's closing message: the rows printed without the parents'
// keys (empty when none), or, when they could not be counted, that they were
// not, what to do and the engine's words.
QString flockMissingKeysMessage(int rows);
QString flockMissingKeysMessage(const data::Result &counted, int rows);

// The register's extract for tattooing of one owner ("SPISAK ZA TETOVIRANJE").
struct FlockExtractRequest
{
    QString owner;
    qint32 from = 0;
    qint32 to = 0;
    bool onlyTagged = false;     // only young with an identification number
    bool shortForm = false;
    QString query = QString();   // the flock list's query, over the dam's row
};

// The register rows without an owner take their owner at registration
// (every owner's rows); a failure is told by the caller.
data::Result fillFlockMissingOwners(data::Session &session, const FlockRegisterTables &tables);
template<class R>
data::Result fillFlockMissingOwners(data::Session &session)
{
    return fillFlockMissingOwners(session, flockRegisterTables<R>());
}

// The process-wide choice of the extract's window: only young with an ear tag.
bool &flockOnlyTagged();

namespace Internal {
report::ReportDefinition flockExtractLayout(bool shortForm, const FlockRegisterWords &words);
void prepareFlockExtract(report::ViewReport &print, data::Session &session, const FlockRegisterTables &tables,
                         const FlockExtractRequest &request, const FlockRegisterWords &words);
// The extract's run: the list's query, the period, the owners filled, the print.
ui::ResponseCode runFlockExtract(const ui::ProcedureCall &call, const FlockRegisterTables &tables, bool shortForm,
                                 const QString &owner,
                                 const std::function<std::unique_ptr<report::ViewReport>(const FlockExtractRequest &)> &print);
// IzborSpiskaZaTetoviranje.
void registerFlockExtractChoice(ui::ProcedureRegistry &registry);
data::Condition flockSelectionFilter(const FlockRegisterSelection &s, int breed, int day, int number);
data::Condition flockNoKeysFilter();
// The export's lines straight from one statement (no query narrows them).
data::Result streamFlockRegisterText(data::Session &session, const FlockRegisterTables &tables,
                                     const FlockRegisterSelection &s, const QString &path,
                                     const std::function<bool(int)> &progress, bool *cancelled);
// The export's lines of a view (a query narrows them); `line` gives a row's fields.
data::Result writeFlockRegisterView(data::View &view, const QString &path,
                                    const std::function<QStringList(const data::ViewRow &)> &line,
                                    const std::function<bool(int)> &progress, bool *cancelled);
QStringList flockRegisterLine(const data::View &view, const data::ViewRow &row, const QList<int> &fields,
                              const QList<int> &breederFields, int breederPlaceName);
report::ReportDefinition flockRegisterLayoutDefinition(FlockRegisterLayout layout, const QString &breed,
                                                       const FlockRegisterWords &words);
void prepareFlockRegisterPrint(report::ViewReport &print, data::Session &session, const FlockRegisterTables &tables,
                               FlockRegisterLayout layout, const FlockRegisterWords &words,
                               const FlockRegisterSelection &selection, int copies);
// The print run: the copies asked for the Cyrillic layouts, the printer set back
// to one copy, the newer layout's count of rows without keys.
ui::ResponseCode runFlockRegisterPrint(const ui::ProcedureCall &call, FlockRegisterLayout layout,
                                       const std::function<FlockRegisterSelection(const QString &)> &selection,
                                       const std::function<std::unique_ptr<report::ViewReport>(
                                           const FlockRegisterSelection &, int)> &print,
                                       const std::function<data::Result(const FlockRegisterSelection &, int *)> &withoutKeys);
ui::ResponseCode runFlockRegisterExport(const ui::ProcedureCall &call,
                                        const std::function<FlockRegisterSelection(const QString &)> &selection,
                                        const std::function<data::Result(const FlockRegisterSelection &,
                                                                         const QString &, const std::function<bool(int)> &,
                                                                         bool *)> &write);
ui::ResponseCode chooseFlockExportName(const ui::ProcedureCall &call);
void warnRegisterKinship(const QList<flock::KinshipMatch> &matches);
bool askRegisterKinship();
// The list with the legends of its colours under the grid.
ui::ResponseCode runFlockRegisterList(const ui::ProcedureCall &call, ui::ListDeclaration declaration);
ui::RowColours flockRegisterColours(const data::View &view, const data::ViewRow &row, int damKey, int sireKey,
                                    int weaned);
void addFlockRegisterActions(ui::ListDeclaration &d, const FlockRegisterWords &words);
void addFlockRegisterQuery(ui::ListDeclaration &d);
// OdDoDatumaReg, ProveraDuplihIDRegistar, VidiDuple, ProveraDuplihID.
void registerFlockRegisterEntry(ui::ProcedureRegistry &registry, const FlockRegisterTables &tables,
                                const FlockRegisterWords &words);
} // namespace Internal

// The program's tables of the register, named by its record types.
struct FlockRegisterRecords
{
    const data::TableDef *births;
    const data::TableDef *dams;
    const data::TableDef *sires;
    const data::TableDef *owners;
    const data::TableDef *places;
    const data::TableDef *offices;
    const data::TableDef *breederOwners;
    const data::TableDef *breederPlaces;
    const data::TableDef *breederOffices;
    FlockRegisterTables tables;
    const FlockRegisterWords &(*words)();
    const FlockBirthProfile &(*profile)();
    FlockBirthTables (*birthTables)();
};

template<class R>
FlockRegisterRecords flockRegisterRecords()
{
    return {&R::Births::def(),        &R::Dams::def(),          &R::Sires::def(),
            &R::Owners::def(),        &R::Places::def(),        &R::Offices::def(),
            &R::BreederOwners::def(), &R::BreederPlaces::def(), &R::BreederOffices::def(),
            flockRegisterTables<R>(), &R::registerWords,        &R::profile,
            &R::tables};
}

namespace Internal {
// One join of the register's view, outer, in the order of FlockRegisterTable.
struct FlockRegisterJoin
{
    const data::TableDef *table;
    QList<QPair<int, int>> on;
    int from;
};
QList<FlockRegisterJoin> flockRegisterJoins(const FlockRegisterRecords &r);
data::Condition flockSelectionFilterOver(const data::TableDef &births, const FlockRegisterSelection &s);
data::Result writeFlockRegisterTextOver(data::Session &session, const FlockRegisterRecords &r,
                                        const FlockRegisterSelection &selection, const QString &path,
                                        const std::function<bool(int)> &progress, bool *cancelled);
std::unique_ptr<report::ViewReport> flockRegisterPrintOver(data::Session &session, const FlockRegisterRecords &r,
                                                           FlockRegisterLayout layout,
                                                           const FlockRegisterSelection &selection, int copies);
data::Result flockRowsWithoutKeysOver(data::Session &session, const FlockRegisterRecords &r,
                                      const FlockRegisterSelection &s, int *rows);
// A row inserted without a breed takes `breed`, the register's it was typed into.
data::Result writeFlockRegisterRowOver(ui::RowWrite write, data::Session &session, const FlockRegisterRecords &r,
                                       const QString &breed = QString());
} // namespace Internal

// The view's joins in the order of FlockRegisterTable, each handed to
// `join(table, kind, on, from)` (a data::View's or a ui::ListDeclaration's).
template<class R, class Join>
void forEachFlockRegisterJoin(const Join &join)
{
    for (const Internal::FlockRegisterJoin &j : Internal::flockRegisterJoins(flockRegisterRecords<R>()))
        join(*j.table, data::View::Join::LeftOuter, j.on, j.from);
}

template<class R>
void joinFlockRegisterView(data::View &view)
{
    forEachFlockRegisterJoin<R>([&view](const data::TableDef &table, data::View::Join kind,
                                        const QList<QPair<int, int>> &on, int from) { view.join(table, kind, on, from); });
}

template<class R>
data::Condition flockSelectionFilter(const FlockRegisterSelection &s)
{
    return Internal::flockSelectionFilterOver(R::Births::def(), s);
}

// Writes the selection's lines to `path` (replaced): fifteen fields separated
// by ";", code page 1250, CR LF, no header. A ";", CR or LF inside a value is
// written as a blank. `progress(percent)` false stops (no file is written, the
// one before stays; `cancelled` says so).
template<class R>
data::Result writeFlockRegisterText(data::Session &session, const FlockRegisterSelection &selection,
                                    const QString &path, const std::function<bool(int)> &progress = {},
                                    bool *cancelled = nullptr)
{
    return Internal::writeFlockRegisterTextOver(session, flockRegisterRecords<R>(), selection, path, progress, cancelled);
}

// The print of the selection in a layout, the copies set on its request.
template<class R>
std::unique_ptr<report::ViewReport> flockRegisterPrint(data::Session &session, FlockRegisterLayout layout,
                                                       const FlockRegisterSelection &selection, int copies = 1)
{
    return Internal::flockRegisterPrintOver(session, flockRegisterRecords<R>(), layout, selection, copies);
}

// The rows of the selection (its query too) without either parent's key in
// `rows`; a query that does not read or a read that fails is the answer.
template<class R>
data::Result flockRowsWithoutKeys(data::Session &session, const FlockRegisterSelection &s, int *rows)
{
    return Internal::flockRowsWithoutKeysOver(session, flockRegisterRecords<R>(), s, rows);
}

namespace Internal {

template<class R>
FlockRegisterSelection currentFlockSelection(data::Session &session, const QString &query)
{
    const ui::Period p = ui::AppState::instance().period();
    return {.breed = core::clipped(session.record<typename R::Breeds>().RASA), .from = p.from, .to = p.to,
            .query = query};
}

// Every edit goes through the birth form's service: its refusal of a young's
// identifier another row carries, its transaction; then the kinship question.
// A row inserted takes the register's breed, the current breed's.
template<class R>
data::Result writeFlockRegisterRow(ui::RowWrite write, data::Session &session)
{
    return writeFlockRegisterRowOver(write, session, flockRegisterRecords<R>(),
                                     core::clipped(session.record<typename R::Breeds>().RASA));
}

} // namespace Internal

} // namespace flock

#include "flockregisterwindows_p.h"

namespace flock {

} // namespace flock
