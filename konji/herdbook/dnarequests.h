#pragma once
// The DNA-test requests: the list BrowseZahtevDNK with its form
// UpdateZAHTEVDNK (one owner per request; a new request numbered the greatest
// plus one and dated today), and the request's horses StavkeZahtevaDNK with
// UpdateZAHTEVDNKS, a horse held by its name (once per request) and picked
// among the owner's horses not culled. The lines list writes its count into
// the request when it closes.

#include "countedlist.h"

#include "rudiv_dict/tables/ZAHTEVDNKS.h"

#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"

namespace rudiv {

class BrowseZahtevDNK : public ui::ListWindow
{
    Q_OBJECT
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &declaration) override;
};

class UpdateZAHTEVDNK : public ui::FormWindow
{
    Q_OBJECT
public:
    using FormWindow::FormWindow;

protected:
    void declare() override;
    void primeRecord() override;
    bool validate() override;
};

// The lines of the request in the ZAHTEVDNK buffer, with their count.
class StavkeZahtevaDNK : public CountedList
{
    Q_OBJECT
public:
    using CountedList::CountedList;

protected:
    void declare(ui::ListDeclaration &declaration) override;
    int startup() override;
    Counting counting() const override;
    void written(const QList<qint64> &counts) override;
};

class UpdateZAHTEVDNKS : public ui::FormOf<ZAHTEVDNKS>
{
    Q_OBJECT
public:
    using FormOf::FormOf;

protected:
    void declare() override;
    void primeRecord() override;
    void onRefresh() override;
    void beforeSave() override;

private:
    void pickHorse();
};

} // namespace rudiv
