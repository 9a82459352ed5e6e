#pragma once
// The microchip change: a horse chosen in "Remarkiranje Grla - Promena
// Mikročipa" (RemarkiranjeIzbor) gets a new chip in "Promena Mikročipa"
// (PromeniMikrocip): after the question, the chip is replaced in one
// transaction wherever the horse is named by it (the catalogue of
// horseChipProfile(), the horse's own row first) and one REMARK row is
// written with it; a step refused (a chip another horse has, a log row the
// log refuses) leaves every row as it was and says "Transaction Error - "
// with its step. The log is listed in "Spisak remarkiranih grla"
// (SpisakRemarkGrla) and printed for a period in one of three orders
// (IspisRemarkiranihGrla).

#include "common/registry/animalidchange.h"
#include "common/registry/animalprofile.h"

#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/windowcontroller.h"

// windowcontroller.h's inline accessors need QWidget complete.
#include <QtWidgets/QWidget>

#include <memory>

class QLabel;
class QLineEdit;

namespace data { class Session; }
namespace report {
class PageSink;
class ReportController;
struct ReportRequest;
enum class ReportOutcome;
} // namespace report

namespace rudiv {

// The horses as the chip change and its log know them.
const common::AnimalProfile &horseChipProfile();

// What dates and signs a change's log row.
struct RemarkStamp
{
    qint32 day = 0;      // a day number
    qint32 time = 0;     // a clock value
    QString user;        // the login
    QString workstation;
};

// The chip of the horse in the KONJI buffer changed from `oldChip` to
// `newChip` wherever horseChipProfile() names it, and its REMARK row written
// (with the horse's owner), in one transaction; `stepDone` hears each
// column's statement once it has run.
common::AnimalIdChange::Result changeChip(data::Session &session, const QString &oldChip, const QString &newChip,
                                          const RemarkStamp &stamp,
                                          const common::AnimalIdChange::StepDone &stepDone = {});

// What a refused change says: in Serbian why nothing changed and what to do,
// then "Transaction Error - " with the data layer's text, the step in two
// digits and the code.
QString transactionError(const common::AnimalIdChange::Result &result, const QString &oldChip,
                         const QString &newChip);

ui::ListDeclaration remarkingListDeclaration();
ui::ListDeclaration remarkedListDeclaration();

class PromeniMikrocip : public ui::WindowController
{
    Q_OBJECT
public:
    explicit PromeniMikrocip(const ui::ProcedureCall &call);
    QLineEdit *copyEntry() const { return m_copy; }
    QLineEdit *newChip() const { return m_new; }
    // OK as the button does it.
    void accept();

protected:
    int startup() override;

private:
    QLineEdit *m_copy = nullptr;
    QLabel *m_old = nullptr;
    QLineEdit *m_new = nullptr;
};

// "ISPIS REMARKIRANIH GRLA": the log's rows of the period (both days
// included) in the order named, narrowed by a list's query.
class RemarkedPrint
{
public:
    static QStringList orders();
    RemarkedPrint(data::Session &session, const QString &order, qint32 from, qint32 to, const QString &query);
    ~RemarkedPrint();
    RemarkedPrint(const RemarkedPrint &) = delete;
    RemarkedPrint &operator=(const RemarkedPrint &) = delete;

    report::ReportController &controller();
    report::ReportRequest &request();
    // The pages to `output` without asking (tests, a fixed output).
    report::ReportOutcome runTo(report::PageSink &output);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// IspisRemarkiranihGrla: the order, the period and the output asked; the
// list's query handed to this call applied.
ui::ResponseCode runRemarkedPrint(const ui::ProcedureCall &call);

} // namespace rudiv
