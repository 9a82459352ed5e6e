#pragma once
// The milk-recording runs of a flock program without its windows, over the
// season tables both programs keep alike: the season recording's roles and
// the send file's view of them, the import of a result file with its failure
// work table ("#zzz_kvirngreska") and archive, a lactation's computation, the
// working year, the send file's path and the pairing's sequence number. The
// windows drive them; the tests call them directly.
//
// A program makes its runs once over its tables and its send file's prefix
// (flockMilkRuns in flockmilkwindows.h) and keeps them for the program's life:
// the windows' values (windowState) live with them.

#include "families/flock/laboratory/seasonimport.h"
#include "common/laboratory/sendfile.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace flock::laboratory { struct SeasonWindowState; struct SeasonImport; struct SeasonWindows; }
namespace data { class Session; }

namespace flock {

class FlockMilkRuns
{
public:
    using Tell = std::function<void(const QString &, bool)>;
    using Progress = std::function<bool(qint64 line, qint64 booked, qint64 failed)>;
    // The two runs typed over the program's work table of the refused lines.
    using FillFailures = std::function<data::Result(data::Session &, const QString &tableName,
                                                    const QList<common::laboratory::Failure> &)>;
    using ImportFile = std::function<laboratory::SeasonImport(
        data::Session &, const flock::laboratory::SeasonProfile &, const QString &tableName, const QString &path,
        const flock::laboratory::SeasonImportOptions &, const QString &archiveFolder, const Tell &, const Progress &,
        const flock::laboratory::SeasonImportRun::AfterBooked &)>;

    FlockMilkRuns(const QString &sendPrefix, FillFailures fill, ImportFile import);
    ~FlockMilkRuns();
    FlockMilkRuns(const FlockMilkRuns &) = delete;
    FlockMilkRuns &operator=(const FlockMilkRuns &) = delete;

    // The program's tables as the season recording's roles; the send file's view of them.
    const flock::laboratory::SeasonProfile &profile() const { return m_profile; }
    const common::laboratory::LaboratoryProfile &sendFileProfile() const { return m_sendProfile; }
    const common::laboratory::SendFileRules &sendFileRules() const { return m_sendRules; }
    // The result layout: ten columns at least, the day's milk in the tenth.
    static common::laboratory::ResultLayout resultLayout();

    // The work table of the refused lines ("#zzz_kvirngreska"), made under its
    // name and filled with the run's rows.
    static QString failureTableName();
    data::Result fillFailureTable(data::Session &session, const QList<common::laboratory::Failure> &failures) const;

    // The values the milk recording's windows keep while the program runs.
    laboratory::SeasonWindowState &windowState() const { return *m_state; }

    // Reads `path` and books it; the refused lines go into the work table; a
    // file without a refused line and of more than one data line is moved into
    // `archiveFolder`. `afterBooked`, when given, replaces the lactation's
    // computation after each booked line.
    laboratory::SeasonImport importResultFile(data::Session &session, const QString &path,
                                              const flock::laboratory::SeasonImportOptions &options,
                                              const QString &archiveFolder, const Tell &tell = {},
                                              const Progress &progress = {},
                                              const flock::laboratory::SeasonImportRun::AfterBooked &afterBooked = {}) const;

    // An animal's lactation of a year (number `number`), written unless frozen
    // or without milk; `tell` gets its messages.
    data::Result computeLactation(data::Session &session, const QString &id, int year, int number,
                                  flock::lactation::SeasonLactation *out = nullptr, const Tell &tell = {}) const;

    // The working year (the setting "GODINA"): the test-day windows write only its lactations.
    // None when the row holds no year, told over `parent`: then no lactation is written.
    static std::optional<int> workingYear(QWidget *parent = nullptr);

    // The send file of the period in the exchange folder ("<prefix><from>_<to>.txt").
    QString sendFilePath(qint32 from, qint32 to) const;

    // The next sequence number of an owner's samples on a date: the largest plus one.
    int nextSampleNumber(data::Session &session, const QString &owner, qint32 date) const;

    // The season windows' declaration over these runs: the animal's prompt
    // on the form is the program's ("OVCA").
    laboratory::SeasonWindows windows(const QString &animalPrompt) const;

private:
    flock::laboratory::SeasonProfile m_profile;
    common::laboratory::LaboratoryProfile m_sendProfile;
    common::laboratory::SendFileRules m_sendRules;
    FillFailures m_fill;
    ImportFile m_import;
    std::unique_ptr<laboratory::SeasonWindowState> m_state;
};

} // namespace flock
