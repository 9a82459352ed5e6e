#pragma once
// Goveda's printed herd-book extract over computed lines: one extract per
// owner (or one over all lines), each on pages numbered from 1 that begin with
// the letterhead (the organisation, the logo, the date), the title with the
// count of the extract's animals and the column headings, repeated at the top
// of its further pages, and end with the certification block; the extract mark
// stands in every page footer.

#include "common/extracts/extractrows.h"

#include <memory>

namespace report {
class MemoryRowSource;
class PageSink;
class RecordProcessor;
class ReportController;
class ReportDefinition;
struct ReportRequest;
enum class ReportOutcome;
} // namespace report

namespace goveda::extracts {

struct ExtractPrintLayout
{
    QString name;                                              // the procedure's name
    QString title = QStringLiteral("ИЗВОД ИЗ ГЛАВНЕ МАТИЧНЕ ЕВИДЕНЦИЈЕ");
    QString animals = QStringLiteral("ГРЛА ТОВНИХ РАСА ГОВЕДА");   // after "ЗА" and the count
    bool perOwner = true;                                      // else one extract over all lines
    bool threeSignatures = false;                              // the regional organisation signs too
    qint32 signatureDay = 0;                                   // after the main organisation's place; 0: blank
    QString animalHeading = QStringLiteral("Број и део у ГМЕ");
    QString damHeading = QStringLiteral("Мајка: тетовир број / број и део у ГМЕ");
    // The headings of the animal's name, the register, the show, the sire and
    // the dam's identifier, as the herd-book extracts head them; the
    // first-calvers' extract has its own wording.
    QString nameHeading = QStringLiteral("Име грла/тетовир број");
    QString registerHeading = QStringLiteral("Бр.рег. телади");
    QString showHeading = QStringLiteral("Ред.бр. смотра");
    QString sireHeading = QStringLiteral("Отац: ХБ,име");
    QString damIdHeading = QStringLiteral("Ид број мајке");
    // The first page's headings where they differ (empty: the same).
    QString firstAnimalHeading = {};
    QString firstDamHeading = {};
    int sireWidth = 50;                                        // the sire's text (`ExtractLine::sire`) is cut here
    bool runningNumber = false;                                // "Редни број" counts 1, 2, ... per extract; else MATBR
    QString placeSeparator = QStringLiteral(" ");              // between the main organisation's place and the day
    // The headings in a box parted by the columns' lines, an animal on 18 mm, the owner's
    // heading on 52 mm (the suckler cows' extract, the supplements of suckler cows and of
    // autochthonous breeds).
    bool boxed = false;
};

// The print of `lines` in their order; `mark` in the page footers.
class ExtractPrint
{
public:
    ExtractPrint(const QList<common::extracts::ExtractLine> &lines, const QString &mark, const ExtractPrintLayout &layout);
    ~ExtractPrint();
    ExtractPrint(const ExtractPrint &) = delete;
    ExtractPrint &operator=(const ExtractPrint &) = delete;

    report::ReportController &controller() { return *m_controller; }
    report::ReportRequest &request() { return *m_request; }
    const report::ReportDefinition &definition() const { return *m_definition; }
    // Onto `output` without asking and without preview (tests, files).
    report::ReportOutcome runTo(report::PageSink &output);

private:
    std::unique_ptr<report::MemoryRowSource> m_rows;
    std::unique_ptr<report::RecordProcessor> m_processor;
    std::unique_ptr<report::ReportDefinition> m_definition;
    std::unique_ptr<report::ReportController> m_controller;
    std::unique_ptr<report::ReportRequest> m_request;
};

} // namespace goveda::extracts
