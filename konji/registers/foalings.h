#pragma once
// The foalings: the one list of ZDREBLJ in its three uses (a mare's
// foalings "ŽDREBLJENJA" of the horse in the KONJI buffer, BrowseZdrebljenja;
// every foaling of the working period, ZdrebljenjaSva; a book's register of
// the period, VidiKnjigu) and the foaling form UpdateZDREBLJ. A new foaling
// takes the mating the mare had 350 to 310 days before it (the earliest; both
// ends in), at the foaling date and again at OK; the sire's name and year
// follow the sire's chip; at saving, owner and registering owner are the
// mare's, and the row's key is today and the clock.

#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/listwindow.h"

#include "rudiv_dict/tables/ZDREBLJ.h"

#include <initializer_list>
#include <optional>

namespace core { class Clock; }
namespace data { class Session; }

namespace rudiv {

struct Mating
{
    qint32 day = 0;
    QString stallion;
};

// The earliest mating of `dam` from `foaling` - 350 to `foaling` - 310 days.
// A read that failed gives none and goes to `failure`, so that it is not
// taken for a dam without a mating.
std::optional<Mating> matingOfFoaling(data::Session &session, const QString &dam, qint32 foaling,
                                      data::Result *failure = nullptr);

// A foaling row's key: today (5 digits) and the clock value (7).
QString foalingRowKey(core::Clock &clock);

enum class FoalingList { OfMare, OfPeriod, OfBook };

// The list; OfMare ranges on the dam's chip `range`, OfBook on the book's code.
ui::ListDeclaration foalingListDeclaration(FoalingList use, const QString &range = QString());

// The foalings of the mare in the caller's KONJI buffer, her chip and name above them.
class BrowseZdrebljenja : public ui::ListWindow
{
    Q_OBJECT
public:
    using ListWindow::ListWindow;

protected:
    int startup() override;
};

class UpdateZDREBLJ : public ui::FormOf<ZDREBLJ>
{
    Q_OBJECT
public:
    using FormOf::FormOf;

protected:
    void declare() override;
    void primeRecord() override;
    void beforeSave() override;
    void onLookupPicked(ui::FormField &field) override;

private:
    void takeMating();
    void takeSire();
    // The matings of the dam could not be read: told, and what was typed stays.
    void tellUnreadMating(const data::Result &read);
    void showTaken(std::initializer_list<int> written);
};

} // namespace rudiv
