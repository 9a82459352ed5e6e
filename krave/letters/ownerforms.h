#pragma once
// The forms the organisation fills for its breeders: the application for the
// register of producers of quality breeding stock (IspisPrijava, a page per
// owner), and, over drawings of the official forms, the request for a
// certificate of livestock units (IspisZahtevZem), the note on the check of the
// number of cattle (IspisKoordinacija) and the subsidy request (IspisPodsticaj,
// and IspisPodsticajAP with its calculation row). All but the application print
// the owner in the session's VLASNICI buffer.

#include "common/letters/officialforms.h"
#include "platform/core/decimal.h"
#include "platform/data/error.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

namespace data { class Session; }
namespace report {
class ReportController;
struct ReportRequest;
} // namespace report

namespace krave {

// What the application form counts for one owner: the animals not culled
// (heifers and cows, the first three breeds in register order) and the female
// young stock of 365 to 900 days on 31 December of the working year that is not
// yet in the register (for an active owner other than "999").
struct ApplicationCounts
{
    int cows = 0;
    int heifers = 0;
    QStringList breeds;
    data::Result read;   // failed when the owner's animals or young stock could not be read whole
};
ApplicationCounts applicationCounts(data::Session &session, const QString &owner, int workingYear);

// The calculation row of the subsidy request.
using SubsidyCalculation = common::SubsidyCalculation;

class OwnerForm
{
public:
    enum class Kind { Application, LandRequest, Coordination, Subsidy, SubsidyCalculated };

    static QString procedureName(Kind kind);
    // The orders of the application ("po mestu", "po prezimenu").
    static QStringList applicationOrders();

    // `order`: one of applicationOrders() for the application; `calculation`
    // for SubsidyCalculated.
    OwnerForm(data::Session &session, Kind kind, const QString &order = QString(),
              const SubsidyCalculation &calculation = {});
    ~OwnerForm();
    OwnerForm(const OwnerForm &) = delete;
    OwnerForm &operator=(const OwnerForm &) = delete;

    report::ReportController &controller();
    report::ReportRequest &request();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace krave
