#pragma once
// The lists of births of a period, for any program: the list window that asks
// the period first, shows it and counts its rows in the database (the plain
// count over the program's births table and columns, a query's over the whole
// view), and hands the list's query to its print; the window of the births
// without a register number; the parts a program's declaration of such a
// list is built of (a sire without a breed marked, the register text, a dead
// newborn in maroon). The columns, joins and prints are the program's (the
// cattle programs': families/cattle/calvingregister/calvinglistfills.h).
//
//     cattle::CalvingPeriodWindow::Setup setup{.declare = ..., .print = "IspisSvaTelenja", ...};
//     (new cattle::CalvingPeriodWindow(call, CalvingListKind::All, setup))->execute();

#include "platform/data/session.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"

#include <functional>

class QLabel;

namespace cattle {

// Which calvings of the period a list or print holds.
enum class CalvingListKind {
    All,            // of every owner
    Owner,          // recorded under one owner
    SireInRecords   // whose sire is kept with an animal ID
};

// What a list of calvings of a period reads when it fills: the period's ends
// and, for one owner's list, the owner.
struct CalvingListPeriod
{
    std::function<qint32()> from;
    std::function<qint32()> to;
    std::function<QString()> owner;
};

// The list's name (its saved layout and window position).
QString calvingListName(CalvingListKind kind);

// ---- the parts a declaration is built of ----

// The mark of a birth whose sire has no breed (or is not in the sires' list):
// `breed` the sire's breed field of the view's table `sires`.
void addSireBreedMark(ui::ListDeclaration &d, int sires, int breed);
// The register text of a birth ("Registar"): fields of the births (-1: none kept).
void addRegisterText(ui::ListDeclaration &d, int printed, int book, int year, int number);
// A newborn whose status (a field of the births) is `dead`, in maroon.
void colourDeadCalves(ui::ListDeclaration &d, int status, const QString &dead);
// A day of the period as the lists of a period show it (@d5).
QString periodListDay(qint32 day);
// An action that hands the list's query to the print or export `procedure`,
// called by name, once.
std::function<void(ui::ListWindow &, const data::FilterExpression &)> handQueryTo(const QString &procedure);

// The rows of a list of births, counted by the database each time the list
// refills. Without a query the count is one COUNT(*) over the births of the
// period (of the owner, for one owner's list) on the program's births table
// and columns; a query may name any joined table, so it is counted over the
// list's whole view.
// The births' table and the columns the plain count reads, the program's
// (the cattle's: Promene, DATUM_T, SH_VLASNIKA).
struct CalvingCountColumns
{
    QString table = QString();
    QString day = QString();
    QString owner = QString();
};

class CalvingCountRows : public ui::RecordListView
{
    Q_OBJECT
public:
    CalvingCountRows(data::Session &session, const ui::ListDeclaration &declaration, CalvingListKind kind,
                     CalvingListPeriod period, CalvingCountColumns columns);

    // The calvings counted last; -1 before a count worked.
    qint64 count() const { return m_count; }

signals:
    void counted();

protected:
    void refreshFromView() override;

private:
    CalvingListKind m_kind;
    CalvingListPeriod m_period;
    CalvingCountColumns m_columns;
    qint64 m_count = -1;
    bool m_countFailureTold = false;
};

// The list window of the calvings of a period: asks the period first (the
// owner's list with "OdrediPeriod", the others with "UnosPerioda"), shows it
// and, but for the sire's list, the count; "ISPIS" (and "&XML" of the list of
// every owner) hands the list's query to the print (the export) by name.
class CalvingPeriodWindow : public ui::ListWindow
{
    Q_OBJECT
public:
    using Declare = std::function<ui::ListDeclaration(CalvingListKind, const CalvingListPeriod &)>;
    struct Setup
    {
        Declare declare;
        QString print;            // the print's procedure
        QString exportProcedure;  // the list of every owner's export (empty: none)
        QString exportText = QStringLiteral("&XML");
        bool printNeedsRows = false;
        QString form;             // the calving form of the list of every owner (change, and insert when `insert`)
        bool insert = false;
        // The owner the calling list left in the buffers: code and name.
        std::function<QStringList(data::Session &)> owner;
        CalvingCountColumns count;
    };
    CalvingPeriodWindow(const ui::ProcedureCall &call, CalvingListKind kind, Setup setup);

    CalvingListKind kind() const { return m_kind; }
    CalvingListPeriod period();

protected:
    void declare(ui::ListDeclaration &d) override;
    ui::RecordListView *createList(data::Session &session, const ui::ListDeclaration &declaration) override;
    int startup() override;

private:
    void showCount();
    CalvingListKind m_kind;
    Setup m_setup;
    qint32 m_from = 0;
    qint32 m_to = 0;
    QString m_owner;
    QString m_ownerName;
    QLabel *m_count = nullptr;
};

// The list window "TELENJA KOJA JOŠ NISU ZAVEDENA U REGISTAR" with its period
// shown above the list in `periodPicture`.
class WithoutNumberWindow : public ui::ListWindow
{
    Q_OBJECT
public:
    WithoutNumberWindow(const ui::ProcedureCall &call, std::function<ui::ListDeclaration()> declaration,
                        QString periodPicture = QStringLiteral("@d6."));

protected:
    void declare(ui::ListDeclaration &d) override;
    int startup() override;

private:
    std::function<ui::ListDeclaration()> m_declaration;
    QString m_periodPicture;
};

} // namespace cattle
