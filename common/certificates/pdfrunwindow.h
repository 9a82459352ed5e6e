#pragma once
// The small window of a PDF run (pdfrun.h): a line about the target folder,
// the member's range fields (ID4 numbers "0000" to "9999", or the identifier
// to start from), the current animal, the counters "n od m", the progress bar,
// "&OK" (starts the run) and "&Cancel" (ends the run after the current animal,
// or closes the window; a member may hide it during the run, when closing the
// window is what ends the run). The window keeps its position and size in the
// program's INI file under the member's procedure name. A program declares
// each of its runs as a member and hands the window the member's work: its
// filter, walk, per-row preparation and writer.
//
//     PdfRunWindow window(member, parent);
//     window.setWork({.filter = ..., .walk = ..., .prepare = ..., .write = ...});
//     window.exec();

#include "pdfrun.h"

#include "platform/report/reportservices.h"
#include "platform/ui/messagebox.h"

#include <QtWidgets/QDialog>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace common {

struct PdfRunMember
{
    enum class Fields { None, Id4Range, StartAt };

    QString procedure;
    QString title;
    QString folderText;
    Fields fields = Fields::None;
    QString fromLabel = QStringLiteral("OD ID4 broja:");
    QString toLabel = QStringLiteral("DO ID4 broja:");
    QString startLabel = QStringLiteral("Počni od: (CS)");
    int fromLength = 4;                             // the first range field's length (an owner's run: any text)
    int toLength = 4;
    QString fromValue = QStringLiteral("0000");     // the range's values when the window opens
    QString toValue = QStringLiteral("9999");
    QString fromName = QStringLiteral("ODCS4");     // the range fields' object names
    QString toName = QStringLiteral("DOCS4");
    QString animalName;                             // the current animal's field (its object name)
    bool counters = false;                          // "n od m"
    bool showsBar = true;                           // the progress bar shows (else it stays hidden)
    bool animalBold = false;                        // the current animal's field in bold
    bool asksToStop = true;                         // a sheet's Cancel asks "Zaustavi kreiranje PDFa?"
    bool hidesOk = false;                           // OK hides (not only disables) when the run starts
    // Cancel hides while the run goes on; closing the window (its close box,
    // Esc) still ends the run after the current animal.
    bool hidesCancel = false;
    PdfRun::PassRule rule = PdfRun::PassRule::EmptyOrOne;
    // The question a sheet's Cancel asks; empty: "Zaustavi kreiranje PDFa?".
    QString stopQuestion;
    QString stopCaption;
    ui::MessageIcon stopIcon = ui::MessageIcon::Question;   // the icon of `stopQuestion`
    bool closesAfterRun = false;                    // the window closes (accepted) after the summary
};

class PdfRunWindow : public QDialog, public report::ProgressSink
{
    Q_OBJECT
public:
    struct Work
    {
        // Parses the hand-off filter into the run; false: refused (told with
        // the run's errorText()).
        std::function<bool(PdfRun &run)> filter;
        // Reads what was typed into the window before anything runs; false:
        // refused (told by itself), nothing run and the window kept open.
        std::function<bool()> check;
        PdfRun::Walk walk;
        PdfRun::Prepare prepare;
        PdfRun::Write write;
    };

    explicit PdfRunWindow(PdfRunMember member, QWidget *parent = nullptr);
    ~PdfRunWindow() override;

    void setWork(Work work) { m_work = std::move(work); }
    const PdfRunMember &member() const { return m_member; }

    // OK: parses the filter, counts, writes and tells the summary. False when
    // the filter was refused or a run is going on.
    bool start();
    const PdfRun &run() const { return m_run; }

    // The range fields' texts (trimmed); empty without them.
    QString from() const;
    QString to() const;
    // Shows the current animal.
    void showAnimal(const QString &text);
    // A member's own field (a check box ...), above the current animal.
    void addField(QWidget *field);

    QLineEdit *fromField() const { return m_from; }
    QLineEdit *toField() const { return m_to; }
    QLabel *countersLabel() const { return m_counters; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }
    QProgressBar *progressBar() const { return m_bar; }

    void setRange(qint64 total) override;
    void setValue(qint64 done) override;
    bool cancelRequested() const override { return m_cancelRequested; }

protected:
    void reject() override;
    // Closing keeps the window's position and size under its procedure's name.
    void done(int result) override;

private:
    void showCounters();

    PdfRunMember m_member;
    Work m_work;
    PdfRun m_run;
    bool m_running = false;
    bool m_cancelRequested = false;
    qint64 m_total = 0;
    qint64 m_done = 0;
    QLineEdit *m_from = nullptr;
    QLineEdit *m_to = nullptr;
    QLabel *m_animal = nullptr;
    QLabel *m_counters = nullptr;
    QProgressBar *m_bar = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};

} // namespace common
