#pragma once
// KomisijskiZapisnici2XML: the commission records of a regional organisation's
// show year as four XML files for the main organisation (sows, first-farrowing
// sows, gilts, boars), the lines written counted per owner and per breed and
// owner into the session's work tables, and the two summaries printed
// from those counts (IspisSpecifikacijeKZ, IspisSpecifikacijeKZR).

#include "svinje/registers/registerxml.h"

#include "platform/data/error.h"

#include <QtCore/QMap>
#include <QtCore/QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace data { class Session; }
namespace report { class ViewReport; }
namespace ui { class ProcedureRegistry; }

namespace svinje {

enum class CommissionFile { Sows, FirstFarrowing, Gilts, Boars };

struct CommissionXmlChoice
{
    int office = 0;
    int year = 0;
    bool supplementOnly = false;   // only the lines of a supplementary show (mark not 0)
};

// The lines written: per owner and per (breed, owner), sows (first-farrowing
// ones too), gilts and boars.
struct CommissionCounts
{
    QMap<QString, std::array<int, 3>> owners;
    QMap<std::pair<QString, QString>, std::array<int, 3>> breeds;
};

// How far a run got: a file's lines once counted (the file's number 0 .. 3
// in the order of CommissionFile), the lines of it read so far, and a count
// that failed as the user is told it (the run goes on).
struct CommissionProgress
{
    std::function<void(int file, qint64 lines)> counted;
    std::function<void(int file, qint64 read)> read;
    std::function<void(const QString &told)> countFailed;
};

// The number of lines a file takes; none, with the failure as the user is
// told it, when they could not be counted.
std::optional<qint64> commissionLineCount(data::Session &session, CommissionFile file,
                                          const CommissionXmlChoice &choice, QString *failure = nullptr);
// One file's document; its lines are added to `counts`, `read` told how many
// have been read after each.
RegisterXml commissionXml(data::Session &session, CommissionFile file, const CommissionXmlChoice &choice,
                          CommissionCounts &counts, const std::function<void(qint64)> &read = {});
// "c:\tolvenk\xml\kz_krmace_05.XML" and its three siblings.
QString commissionXmlPath(CommissionFile file, int office);
// The four files written and the counts stored in SPISODG ("#zzz_spec") and
// SPISODGR ("#zzz_specr"); the first failure as the user is told it, empty
// when all are written.
QString writeCommissionXml(data::Session &session, const CommissionXmlChoice &choice,
                           const CommissionProgress &progress = {});

// The summary per owner, or per breed and owner with each breed's sums.
std::unique_ptr<report::ViewReport> commissionSummary(data::Session &session, bool byBreed, int office, int year);

void registerCommissionXml(ui::ProcedureRegistry &registry);

} // namespace svinje
