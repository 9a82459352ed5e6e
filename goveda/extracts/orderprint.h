#pragma once
// The printed extracts of an order, of its supplements and of a code: one
// report over extract lines, one extract per owner on pages numbered from 1,
// laid out by a member of the table (the herd kind's titles, where the sex,
// date, breed, parity and holding columns begin).

#include "common/extracts/extractrows.h"

#include <QtCore/QHash>

#include <memory>

class QWidget;
namespace report { class ReportController; class MemoryRowSource; class RecordProcessor; class ReportDefinition; struct OutputChoice; }

namespace goveda::extracts {

// What a member prints: an order's extract, its supplement, its first-calvers'
// supplement, the rows of a code (all owners or one), or the certified copy.
enum class PrintFamily { Order, Supplement, FirstCalvers, ByCode, ByCodeOwner, Copy };

struct ExtractMember
{
    QString procedure;
    PrintFamily family = PrintFamily::Order;
    QString herdKind;            // "Tovne", "Autohtone", "Dojilje"
    // Where the columns begin (mm); `sex` below 0: no sex column.
    double sex = 159, date = 171, breed = 198, parity = 219, holding = 225;
};

// The members by procedure name; nullptr for another name.
const ExtractMember *extractMember(const QString &procedure);
// The member of a family for an order's herd kind; nullptr for another herd kind.
const ExtractMember *extractMember(PrintFamily family, const QString &herdKind);

// What stands around the lines: the footer's text, the day in the heading, and the
// count in each owner's title (by the owner's key; none: the owner's printed lines).
struct ExtractPageValues
{
    QString footer;
    qint32 day = 0;
    std::optional<QHash<QString, int>> counts = std::nullopt;
};

// The printed extracts of `lines` (in owner order); an order's lines are numbered from 1
// for each owner, a code's carry the number they were sent with.
struct ExtractPages
{
    ExtractPages(const QList<common::extracts::ExtractLine> &lines, const ExtractMember &member,
                 const ExtractPageValues &values);
    ~ExtractPages();
    std::unique_ptr<report::MemoryRowSource> rows;
    std::unique_ptr<report::RecordProcessor> processor;
    std::unique_ptr<report::ReportDefinition> definition;
    std::unique_ptr<report::ReportController> controller;
};

// The output asked before anything is read or sent (printer with preview, or a PDF file).
std::optional<report::OutputChoice> chooseExtractOutput(const QString &procedure, QWidget *parent);
// The pages to the output chosen, `copies` times, with the progress window.
void showExtractPages(ExtractPages &pages, const report::OutputChoice &choice, int copies, QWidget *parent);

} // namespace goveda::extracts
