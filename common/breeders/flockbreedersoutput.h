#pragma once
// What the small ruminants' breeders list hands on: the breed its work table
// was built for, the two prints of the table (the counts, and in detail with
// the masses, the yield and the breeding goal), its XML file and the breed
// window that opens the list. A program gives its words (the species'
// categories and yield, the file's root, element names and path) and its work
// table's view; flockbreederslist.h declares the list over its record types.
// The headers and the file take the organisation's name, address and place
// from the application state's settings NAZIVFIRME, ADRESA and MESTO.

#include "flockbreeders.h"

#include "platform/ui/procedure.h"

#include <QtCore/QString>

#include <functional>
#include <memory>

class QWidget;

namespace data {
class Session;
class View;
struct TableDef;
} // namespace data
namespace exchange { class XmlDocument; }
namespace report { class ViewReport; }
namespace ui { class ProcessWindow; }

namespace common::breeders {

// The program's words: none is filled by default.
struct FlockBreedersWords
{
    // The list's groups and yield column ("KOZE", "JARCEVI", "SILJEZAD", "MLEKO").
    QString females, males, young, yield;
    // The same on paper ("KOZE", "JARČEVI", "ŠILJEŽAD", "Mleko").
    QString femalesPrinted, malesPrinted, youngPrinted, yieldPrinted;
    // The file: its root, the first part of the females' and males' elements
    // ("koze" gives koze_hb, koze_bezhb, koze_masa) and its path as the
    // program names it ("c:\\tolvenk\\xml\\...").
    QString xmlRoot, xmlFemales, xmlMales, xmlPath;
    // A figure wider than its picture is written whole (else as the picture
    // writes it, "#####").
    bool wideFiguresWhole = false;
    // The detailed print gives the females' and males' average weights under
    // their counts ("pros. težina"), with their means weighted by the totals.
    bool averageWeights = false;
    // Both prints' "Redni broj" is the owner's code as a number (owner 0008
    // printed as 8), else a running count of the rows printed.
    bool ownerCodeNumbers = false;
};

// The work table as the prints and the file read it: its definition, its key
// by owner code, the joins of its view (owner 1, place 3, office 5, method 6)
// and the run-time name the caller's session must give it.
struct FlockBreedersSource
{
    const data::TableDef *work = nullptr;
    int ownerKey = -1;
    std::function<void(data::View &)> join;
    std::function<void(data::Session &)> nameTable;
};

struct FlockBreedersSetup
{
    FlockBreedersWords words;
    FlockBreedersSource source;
    FlockBreedersProfile profile;
};

// The breed a list's work table was built for (empty: every breed), kept with
// the list's session, so that its prints and file name it whatever another
// list opened since has taken.
QString listBreed(const data::Session &session);
void setListBreed(const data::Session &session, const QString &breed);
// The breed last typed, the breed window's default.
QString lastBreed();
void setLastBreed(const QString &breed);

// The work table named on `session` and filled for `breed`.
FillOutcome fillFlockBreeders(data::Session &session, const FlockBreedersSetup &setup, const QString &breed);

// The short or the detailed print of the work table, the rows `query` keeps
// (empty: all); the detailed one names `breed`.
std::unique_ptr<report::ViewReport> flockBreedersPrint(data::Session &session, const FlockBreedersSetup &setup,
                                                       bool detailed, const QString &query, const QString &breed);

// The breeders file of the work table, the rows `query` keeps; none, with
// `error`, when the rows cannot be read. `progress`, when given, has its bar
// run over the work table's rows.
std::unique_ptr<exchange::XmlDocument> flockBreedersXml(data::Session &session, const FlockBreedersSetup &setup,
                                                        const QString &query, const QString &breed,
                                                        QString *error = nullptr, ui::ProcessWindow *progress = nullptr);
// The file written to `path` through a temporary one, the rows read under the
// progress window "XML c:/tolvenk/xml", then "Kreirana je datoteka ..."; a
// failure is told in its place. True when written.
bool writeFlockBreedersXml(data::Session &session, const FlockBreedersSetup &setup, const QString &query,
                           const QString &path, QWidget *parent);

// KojaRasa: the report date and the breed, taken for the caller's list.
ui::ResponseCode runBreedDialog(const ui::ProcedureCall &call);
// IspisOdgajivaca / IspisOdgajivacaD on the caller's work table with its query and breed.
ui::ResponseCode runFlockBreedersPrint(const ui::ProcedureCall &call, const FlockBreedersSetup &setup, bool detailed);
// ExportOdgajivaciXML to the program's path.
ui::ResponseCode runFlockBreedersXml(const ui::ProcedureCall &call, const FlockBreedersSetup &setup);

} // namespace common::breeders
