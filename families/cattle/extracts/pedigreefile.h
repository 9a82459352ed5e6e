#pragma once
// The origin data of one breed and one regional organisation: every animal
// of the register with its sire and its dam, listed (PedigreFajl after the
// choice SetPedigreFajl), printed (IspisPedigreFajla) and written as a
// tab-separated text file with two further generations (PedigreFajl2txt):
// the dam's sire and the sire of the dam's dam.
//
// The program names its records in a traits class T:
//   using GRLA, Majke, BIKOVI, VLASNICI, MESTA, Sluzbe, Rase = <its records>;
//                                           // the animals, the same table for their dams, the sires,
//                                           // owners, places, offices and breeds
//   static constexpr bool lactationDams;   // a dam outside the register: her first closed lactation names her parents
//   static const ExtractProfile &profile(); // every field the windows read and join on, by its role
// The list's first order is the records' first unique key on the identifier; its
// captions of the identifier and the dams' columns are the profile's column names.
// The windows are compiled once (pedigreefilewindows.cpp) over the tables the
// traits name (PedigreeTables); the template only names them.

#include "common/extracts/extractprofile.h"

#include "common/frame/periodlookups.h"
#include "platform/data/filterexpression.h"
#include "platform/data/session.h"
#include "platform/data/view.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QColor>

#include <functional>
#include <memory>

namespace report { class MemoryRowSource; class RecordProcessor; class ReportController; class ReportDefinition; }
namespace ui { class ProcedureRegistry; }

namespace cattle::extracts {

using namespace Qt::StringLiterals;

struct PedigreeLine
{
    QString tattoo, herdBook, id, breed;
    qint32 born = 0;
    QString sireName, sireHerdBook, sireId;
    QString damSire, damSireName;             // read by the file only
    QString granddamSire, granddamSireName;   // read by the file only
    QString damName, damHerdBook, damId;
    QString status;
};

struct PedigreeSelection
{
    QString breed = QString();
    int office = 0;
    // A query in the filter language over the animal, its sire, owner, place and office.
    QString query = QString();
    // The query takes the place of the breed and office condition (the print);
    // else both must hold (the file).
    bool queryReplaces = false;
    bool grandparents = false;   // the dam's sire and the sire of the dam's dam
    int identifierLength = 13;   // the characters of an identifier the file keeps
};

using PedigreeEach = std::function<bool(const PedigreeLine &line, qint64 done, qint64 total)>;
using PedigreeReader = std::function<data::Result(const PedigreeSelection &selection, const PedigreeEach &each)>;

// "PEDIGRE_SIM_12.TXT": the breed without trailing blanks (a character that
// does not belong in a name as "_") and the office in two digits.
QString pedigreeFileName(const QString &breed, int office);
// The file in the program's data folder ("C:\TOLVENK").
QString pedigreeFilePath(const QString &breed, int office);

QStringList pedigreeHeader();
QStringList pedigreeFields(const PedigreeLine &line, int identifierLength = 13);

// The header and one line per animal `read` gives, in Windows-1250 with CR
// LF; an existing file is replaced only by a whole one: the lines go to a
// file beside it that takes its place when all is written, so a run that
// `progress` stops (false) or that fails leaves the earlier file as it was.
data::Result writePedigreeFile(const QString &path, const PedigreeSelection &selection, const PedigreeReader &read,
                               const std::function<bool(qint64 done, qint64 total)> &progress = {},
                               int *lines = nullptr);

// The printed list of pedigree data: one line per animal and their count (the caller
// sets its progress window's title).
struct PedigreePrint
{
    explicit PedigreePrint(const QList<PedigreeLine> &lines, int identifierLength = 13);
    ~PedigreePrint();
    std::unique_ptr<report::MemoryRowSource> rows;
    std::unique_ptr<report::RecordProcessor> processor;
    std::unique_ptr<report::ReportDefinition> definition;
    std::unique_ptr<report::ReportController> controller;
};

namespace pedigreeparts {

// The tables of the selection in the order both the list and the readings join them.
enum PedigreeTable { Animal = 0, Sire, Owner, Place, Office, DamById, DamBySecondId };

QString trimmed(const QVariant &v);
bool namesAnimal(const QString &id);
// The selection's breed (`rasa`) and regional office (`Sh_Sluzbe`) over the animal and its office.
QString pedigreeCondition(const data::TableDef &animals, const data::TableDef &offices, const common::extracts::ExtractProfile &profile);
QColor culledColour();

struct Dam
{
    QString name, herdBook, id;
    bool found = false;
    bool byFirstId = false;
    QString sire, damId;   // her sire and her own dam's identifier (found by the first identifier only)
};

data::FilterScope pedigreeScope(const data::View &view, const QString &breed, int office);
// The dam's sire and the sire of the dam's dam, with the bulls' names.
data::Result readGrandparents(data::Session &s, const common::extracts::ExtractProfile &profile, const Dam &dam, PedigreeLine &line,
                              bool lactationDams);

} // namespace pedigreeparts

using namespace pedigreeparts;

// The program's tables the origin data reads: the animals, the same table for
// their dams, the sires, owners, places and offices; whether a dam outside the
// register is known by her first closed lactation; the register's roles; and
// the breed and organisation lookups of the choice, made on its session (the
// windows' registration only: the reading needs none).
struct PedigreeTables
{
    const data::TableDef *animals = nullptr;
    const data::TableDef *dams = nullptr;
    const data::TableDef *sires = nullptr;
    const data::TableDef *owners = nullptr;
    const data::TableDef *places = nullptr;
    const data::TableDef *offices = nullptr;
    bool lactationDams = false;
    const common::extracts::ExtractProfile *profile = nullptr;
    common::SessionLookups lookups;
    // The characters of an identifier (the animal's, its dam's) the list, the
    // print and the file show.
    int identifierLength = 13;
    // The characters of the typed breed the choice looks up in the breeds.
    int breedLength = 3;
    // A query handed to the print narrows the chosen breed and office (else
    // it takes their place).
    bool printKeepsChoice = false;
};

// The selected animals in the order of identifiers; `each` false stops the reading.
data::Result readPedigree(data::Session &s, const PedigreeTables &tables, const PedigreeSelection &selection,
                          const PedigreeEach &each);

// SetPedigreFajl, PedigreFajl, IspisPedigreFajla, PedigreFajl2txt over the tables.
void registerPedigreeFileWindows(ui::ProcedureRegistry &registry, const PedigreeTables &tables);

template<class T>
struct PedigreeFileWindows
{
    static PedigreeTables tables()
    {
        return {&T::GRLA::def(), &T::Majke::def(), &T::BIKOVI::def(), &T::VLASNICI::def(), &T::MESTA::def(),
                &T::Sluzbe::def(), T::lactationDams, &T::profile(), {}};
    }

    static data::Result readPedigree(data::Session &s, const PedigreeSelection &selection, const PedigreeEach &each)
    {
        return extracts::readPedigree(s, tables(), selection, each);
    }
};

// SetPedigreFajl, PedigreFajl, IspisPedigreFajla, PedigreFajl2txt.
template<class T>
void registerPedigreeFileWindows(ui::ProcedureRegistry &registry)
{
    PedigreeTables tables = PedigreeFileWindows<T>::tables();
    tables.lookups = &common::periodLookupsOn<typename T::Rase, typename T::Sluzbe>;
    registerPedigreeFileWindows(registry, tables);
}

} // namespace cattle::extracts
