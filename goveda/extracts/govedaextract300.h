#pragma once
// The extract 300 of the organisation: its work list built afresh for a
// period (the engine's set statements with Goveda's rules: bulls with their
// last natural mating in the first part, a cow whose last calf is male in the
// second only, that part numbered from 301), the list window, the printed
// extract of rows 1 to 300 with the e-extract, and the subsidy list IV.

#include "common/extracts/extractrows.h"

#include <memory>

class QWidget;
namespace data { class Session; }
namespace report { class MemoryRowSource; class OutputChooser; class RecordProcessor; class ReportController; class ReportDefinition; }
namespace ui { class ProcedureRegistry; }

namespace goveda::extracts {

// The work table "#zzz_izvod300" named, made anew and filled for the period; how many rows.
data::Result fillExtract300(data::Session &session, qint32 from, qint32 to, int *rows = nullptr);

// The printed extract over the lines (cattle::extracts::extract300Lines), numbered;
// `mark` in every page footer, `signatureDay` (0: blank) in the main organisation's
// place-and-date line.
struct Extract300Print
{
    Extract300Print(const QList<common::extracts::ExtractLine> &lines, const QString &mark, qint32 signatureDay);
    ~Extract300Print();
    std::unique_ptr<report::MemoryRowSource> rows;
    std::unique_ptr<report::RecordProcessor> processor;
    std::unique_ptr<report::ReportDefinition> definition;
    std::unique_ptr<report::ReportController> controller;
};

// The print after the copies dialog: the e-extract asked, the output chosen (PDF files
// hold the pages as 200-dpi images), the lines sent when the user said "Da" and chose an
// output, the pages, the closing message.
void printExtract300(data::Session &session, report::OutputChooser &chooser, int copies, QWidget *parent);

void registerExtract300(ui::ProcedureRegistry &registry);

} // namespace goveda::extracts
