#pragma once
// The small interfaces through which a running report meets its window: the
// progress bar with Cancel, the output-target chooser and the print preview.
// platform/ui/reportui implements them with widgets; tests with plain objects.

#include <QtCore/QString>

#include <optional>
#include <utility>

namespace report {

class PageCollector;

class ProgressSink
{
public:
    virtual ~ProgressSink() = default;
    // 0 when the number of rows is not known (the bar then only shows activity).
    virtual void setRange(qint64 total) = 0;
    virtual void setValue(qint64 done) = 0;
    virtual void setText(const QString &) {}
    // True once the user pressed Cancel.
    virtual bool cancelRequested() const = 0;
};

struct OutputChoice
{
    enum class Target { Printer, Pdf };
    Target target = Target::Printer;
    QString fileName; // PDF: the file the user chose (never preset)
};

class OutputChooser
{
public:
    virtual ~OutputChooser() = default;
    // The user's choice between the printer and the PDF file; nullopt when the
    // choice was cancelled.
    virtual std::optional<OutputChoice> chooseOutput(const QString &reportName) = 0;
};

// The output the user chose before the work began, handed to the report when
// it asks (a run that must not touch data before its output is known).
class ChosenOutput : public OutputChooser
{
public:
    explicit ChosenOutput(OutputChoice choice) : m_choice(std::move(choice)) {}
    std::optional<OutputChoice> chooseOutput(const QString &) override { return m_choice; }

private:
    OutputChoice m_choice;
};

class PreviewPresenter
{
public:
    virtual ~PreviewPresenter() = default;
    // Shows the pages; true when they are to go to the printer.
    virtual bool present(const PageCollector &pages) = 0;
};

// The number of report and process windows running in the program, and the
// flag a refused close-down leaves behind. The program's own counter lives in
// its application state (platform/ui); reportui connects it to the controllers.
// instance() is a plain counter for programs and tests without one.
class RunningReports
{
public:
    virtual ~RunningReports() = default;
    static RunningReports &instance();
    virtual int count() const { return m_count; }
    virtual void started() { ++m_count; }
    virtual void finished() { m_count = m_count > 0 ? m_count - 1 : 0; }
    virtual bool closeRequested() const { return m_closeRequested; }
    virtual void setCloseRequested(bool on) { m_closeRequested = on; }

private:
    int m_count = 0;
    bool m_closeRequested = false;
};

} // namespace report
