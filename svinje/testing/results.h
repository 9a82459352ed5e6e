#pragma once
// The performance-test results: the test day (IzaberiDatumTesta), one
// owner's results of that day (RezultatiTestaV) with their form
// (UpdateREZTEST), and their transfer into the pig register when the list
// closes, a result with an index at a time.

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

namespace data { class Session; }
namespace ui { class ProcedureRegistry; }

namespace svinje {

// The program's test day (0 until one is chosen).
qint32 testDay();
void setTestDay(qint32 day);

// A result's breed: the dam's when the sire's is the same, else both joined
// and cut to 20 characters.
QString resultBreed(const QString &sire, const QString &dam);

struct TransferRun
{
    QString owner;    // the results' owner, also the pigs' owner and breeder
    QString place;    // the owner's place
    qint32 testDay = 0;
    // Told the count of results taken up so far, after each one.
    std::function<void(int counted)> counted{};
};

struct TransferOutcome
{
    int counted = 0;     // results with an index and a young animal
    int created = 0;     // pigs made
    int existing = 0;    // pigs already there
    QStringList messages;   // an unknown parent, a refused write
};

TransferOutcome transferResults(data::Session &session, const TransferRun &run);

void registerResults(ui::ProcedureRegistry &registry);

} // namespace svinje
