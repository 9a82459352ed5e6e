#pragma once
// Table 1 of one holding: its live pigs of the register with an identifier
// (a boar, a sow with a litter, else a gilt) and its young animals in test
// (taken within 200 days of their litter, or marked "#"), counted by
// category and listed in the order chosen, printed in Cyrillic and written
// as "tabela1_<owner>.xml" once the print has run. The lines are made by
// common/shows' Table 1 component.

#include "common/shows/table1.h"
#include "common/shows/table1window.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace data { class Session; }
namespace report { class PageSink; class ReportDefinition; }
namespace ui { class ProcedureRegistry; }

namespace svinje {

// "PO KATEGORIJI", "PO RED. BROJU NA SMOTRI", "PO TETOVIR BROJU", "PO ID BROJU".
QStringList pigTable1Orders();

struct PigTable1
{
    common::shows::Table1 table;
    QStringList duplicates;   // the young animals' identifiers listed already
    QString error;
};

// The owner's table on `today`; `query` (over the register's fields) narrows
// the register's pigs. The lines in the order named (compared without case
// and trailing blanks). `progress` is told the pigs and young animals read so far.
PigTable1 readPigTable1(data::Session &session, const QString &owner, qint32 today, const QString &order,
                        const QString &query = QString(), const common::shows::Table1Progress &progress = {});

struct PigTable1Holding
{
    QString name, address, holdingId, producerCode;
};

// The holding of the owner and his place in the session's buffers: the name,
// "place,address" (an empty one left out with its comma), the identifier and
// the producer's code.
PigTable1Holding pigTable1Holding(data::Session &session);

report::ReportDefinition pigTable1Definition(const PigTable1 &table, const PigTable1Holding &holding);
// The print onto `sink` (tests); false when it did not run whole.
bool renderPigTable1(const PigTable1 &table, const PigTable1Holding &holding, report::PageSink &sink);
QByteArray pigTable1Xml(const PigTable1 &table, const PigTable1Holding &holding);
// "c:\tolvenk\xml\tabela1_<owner>.xml".
QString pigTable1Path(const QString &owner);
// Writes the owner's file of a printed table whole, or leaves the one there
// as it was; what to tell of a failure (what to do first, the engine's words
// after), empty when the file is written.
QString savePigTable1File(const PigTable1 &table, const PigTable1Holding &holding, const QString &owner);

// IspisTabele11.
void registerTable1Procedure(ui::ProcedureRegistry &registry);

} // namespace svinje
