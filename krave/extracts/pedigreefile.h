#pragma once
// The pedigree data of one breed and one regional organisation: every animal
// of the register with its sire and its dam, listed, printed, and written as a
// tab-separated text file with two further generations (the dam's sire and
// the sire of the dam's dam).

#include "platform/data/error.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <memory>

namespace data { class Session; }
namespace report { class ReportController; class MemoryRowSource; class RecordProcessor; struct ReportDefinition; }
namespace ui { class ProcedureRegistry; }

namespace krave::extracts {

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
};

// "PEDIGRE_SIM_12.TXT": the breed without trailing blanks and the office in two digits.
QString pedigreeFileName(const QString &breed, int office);
// The file in the program's data folder ("C:\TOLVENK").
QString pedigreeFilePath(const QString &breed, int office);

// The selected animals in the order of identifiers; `each` false stops the reading.
data::Result readPedigree(data::Session &session, const PedigreeSelection &selection,
                          const std::function<bool(const PedigreeLine &line, qint64 done, qint64 total)> &each);

QStringList pedigreeHeader();
QStringList pedigreeFields(const PedigreeLine &line);

// The header and one line per animal, in Windows-1250 with CR LF; an existing
// file is replaced. `progress` false stops the run (the lines written stay).
data::Result writePedigreeFile(data::Session &session, const QString &path, const PedigreeSelection &selection,
                               const std::function<bool(qint64 done, qint64 total)> &progress = {},
                               int *lines = nullptr);

// The printed list of pedigree data: one line per animal and their count.
struct PedigreePrint
{
    explicit PedigreePrint(const QList<PedigreeLine> &lines);
    ~PedigreePrint();
    std::unique_ptr<report::MemoryRowSource> rows;
    std::unique_ptr<report::RecordProcessor> processor;
    std::unique_ptr<report::ReportDefinition> definition;
    std::unique_ptr<report::ReportController> controller;
};

// SetPedigreFajl, PedigreFajl, IspisPedigreFajla, PedigreFajl2txt.
void registerPedigreeFile(ui::ProcedureRegistry &registry);

} // namespace krave::extracts
