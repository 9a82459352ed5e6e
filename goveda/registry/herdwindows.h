#pragma once
// Goveda's windows over the herd-change engines: re-tagged animals and their
// print, holding identifiers (an owner's, all with their owners, the form and
// the print), every event row edited in place, the owner pickers over the two
// owner buffers, and the batch steps (holding fill, kinship marks, majority
// gene).

#include "goveda_dict/tables/HIDOVI.h"

#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/windowcontroller.h"

#include <memory>


namespace data { class Session; }
namespace report {
class ReportController;
struct ReportRequest;
} // namespace report

namespace goveda {

// "REMARKIRANA GRLA" (BrowseRemark), edited in place, with its print.
ui::ListDeclaration retaggedListDeclaration();
// "HID brojevi" (BrowseHIDovi): the holdings of the owner in the VLASNICI buffer.
ui::ListDeclaration ownerHoldingsListDeclaration();
// "Spisak HID brojeva" (BrowseHIDbrojeva): every holding with its owner and the owner's place.
ui::ListDeclaration holdingsListDeclaration();
// "PROMENE" (SvePromene): every event row, edited in place; a calving on or
// before the register's lock day is refused as the calving forms refuse it.
ui::ListDeclaration eventsListDeclaration();
// Why a write of the events list is refused: a calving stored, or entered, on
// or before `lockDay` (0: not locked). Empty: the write goes on.
QString lockedEventRefusal(ui::RowWrite write, qint32 storedCalving, qint32 enteredCalving, qint32 lockDay);
// "IZABERI VLASNIKA" (IzborVlasnika1 over VLASNICI, IzborVlasnika2 over AVlasnici).
ui::ListDeclaration ownerPickerDeclaration(bool second);

// The plain list prints: re-tagged animals (three orders) and holdings (five).
class HerdListPrint
{
public:
    enum class Kind { Retagged, Holdings };
    static QStringList orders(Kind kind);
    // `order`: one of orders(kind); `query`: the list's query (holdings).
    HerdListPrint(data::Session &session, Kind kind, const QString &order, const QString &query = QString());
    ~HerdListPrint();
    HerdListPrint(const HerdListPrint &) = delete;
    HerdListPrint &operator=(const HerdListPrint &) = delete;
    report::ReportController &controller();
    report::ReportRequest &request();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// The order asked, then the output and the print; cancelled at either question: nothing.
ui::ResponseCode runHerdListPrint(data::Session &session, HerdListPrint::Kind kind, const QString &query, QWidget *parent);
// ProveriIncest and UpisVecinskogGena: the batch with its progress window, no question.
ui::ResponseCode checkKinship(const ui::ProcedureCall &call);
ui::ResponseCode fillMajorityBreeds(const ui::ProcedureCall &call);

} // namespace goveda
