#pragma once
// The herd-book requests: the list of requests BrowseZahtevHB with its form
// UpdateZAHTEVHB (a new request numbered the greatest plus one, dated today,
// "Redovan"), the owners on a request BrowseZahtevHBV with UpdateZAHTEVHBV,
// and one owner's horses BrowseHBS with UpdateZAHTEVHBS, whose horse is
// picked among the owner's horses without a herd-book number and copied into
// the line. Nothing is sent: the sending and take-over columns are only
// shown, "PREUZMI" and "POŠALJI" only read the row. Each list of owners or
// horses writes its counts into the row above it when it closes, counted over
// all the rows of the request or owner whatever the user typed.

#include "countedlist.h"

#include "rudiv_dict/tables/ZAHTEVHBS.h"

#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"

namespace rudiv {

class BrowseZahtevHB : public ui::ListWindow
{
    Q_OBJECT
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &declaration) override;
};

class UpdateZAHTEVHB : public ui::FormWindow
{
    Q_OBJECT
public:
    using FormWindow::FormWindow;

protected:
    void declare() override;
    void primeRecord() override;
    bool validate() override;
};

// The owners of the request in the ZAHTEVHB buffer, with their totals.
class BrowseZahtevHBV : public CountedList
{
    Q_OBJECT
public:
    using CountedList::CountedList;

protected:
    void declare(ui::ListDeclaration &declaration) override;
    Counting counting() const override;
    void written(const QList<qint64> &counts) override;
};

class UpdateZAHTEVHBV : public ui::FormWindow
{
    Q_OBJECT
public:
    using FormWindow::FormWindow;

protected:
    void declare() override;
    void primeRecord() override;
};

// The horses of the owner row in the ZAHTEVHBV buffer, with their count.
class BrowseHBS : public CountedList
{
    Q_OBJECT
public:
    using CountedList::CountedList;

protected:
    void declare(ui::ListDeclaration &declaration) override;
    Counting counting() const override;
    void written(const QList<qint64> &counts) override;
};

class UpdateZAHTEVHBS : public ui::FormOf<ZAHTEVHBS>
{
    Q_OBJECT
public:
    using FormOf::FormOf;

protected:
    void declare() override;
    void primeRecord() override;
    void onRefresh() override;

private:
    bool nameAccepted();
    void pickHorse();
    void copyHorse();
    qint16 m_service = 0;
};

} // namespace rudiv
