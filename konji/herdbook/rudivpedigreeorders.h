#pragma once
// The pedigree orders: the list PedigreNalozi ("Izrada pedigrea") with its
// form UpdatePEDN (a new order numbered the greatest plus one, dated today,
// invoiced to the organisation, and on request taking over the old owner's
// living horses of the order's breed), and the order's horses StavkePedigrea
// with UpdatePEDS, a horse picked among the old owner's. The items list writes
// its count into the order when it closes; its hidden "OBRIŠI SVE" (Ctrl+D)
// deletes every item of the order at once.

#include "countedlist.h"

#include "rudiv_dict/tables/PEDS.h"

#include "platform/data/error.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"

class QCheckBox;

namespace data { class Session; }

namespace rudiv {

// The old owner's horses of the order's breed that are not culled become the
// order's items, in chip order, with the order's date of sale; a horse on the
// order already is passed over. The order's count follows, in one transaction
// with the items; the count in `taken`.
data::Result takeOverHorses(data::Session &session, qint32 order, const QString &owner, const QString &breed,
                            qint32 saleDate, qint64 *taken = nullptr);

class PedigreNalozi : public ui::ListWindow
{
    Q_OBJECT
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &declaration) override;
};

class UpdatePEDN : public ui::FormWindow
{
    Q_OBJECT
public:
    using FormWindow::FormWindow;

protected:
    void declare() override;
    void primeRecord() override;
    void onRefresh() override;
    bool validate() override;
    bool save() override;

private:
    QCheckBox *m_takeOver = nullptr;
    QWidget *m_copy = nullptr;
};

class StavkePedigrea : public CountedList
{
    Q_OBJECT
public:
    using CountedList::CountedList;

protected:
    void declare(ui::ListDeclaration &declaration) override;
    int startup() override;
    void afterOpen() override;
    Counting counting() const override;
    void written(const QList<qint64> &counts) override;

private:
    void clearAll();
    bool m_clearShown = false;
};

class UpdatePEDS : public ui::FormOf<PEDS>
{
    Q_OBJECT
public:
    using FormOf::FormOf;

protected:
    void declare() override;
    void primeRecord() override;
    void onRefresh() override;

private:
    bool chipAccepted();
    void pickHorse();
    void takeHorse();
    QString m_taken;   // the chip of the horse last taken into the item (or shown first)
    bool m_shown = false;
};

} // namespace rudiv
