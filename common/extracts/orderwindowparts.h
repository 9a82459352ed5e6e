#pragma once
// The compiled part of the extract orders' windows (orderwindows.h): what those
// windows do over the tables a program names by its role map, its field indices,
// the session and callbacks, so that a program's typed windows only map its
// records to it.

#include "orders.h"

#include "platform/core/clippedtext.h"
#include "platform/data/filterexpression.h"
#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/messagebox.h"

#include <QtCore/QSet>
#include <QtGui/QColor>
#include <QtGui/QKeySequence>

#include <functional>
#include <optional>

class QCheckBox;
class QLineEdit;
class QSpinBox;
class QVBoxLayout;

namespace common::extracts::orderparts {

QColor red();
QColor blue();
using core::clipped;
// A message with one OK button.
void inform(const QString &text, QWidget *parent, ui::MessageIcon icon = ui::MessageIcon::Information);
// "CELA ROO", "ŠIFRA ROO" and "CELA OOO" of the order form: kept while the program runs.
OwnerFill &ownerFill();
// The order's number on save: 0 takes the next free one, a number that is taken stops
// the save with a beep, "Taj redni broj već postoji!" and the focus on Cancel. `automatic`
// tells whether the number was given here.
// The icon a program's orders tell a taken number under: its T::takenNumberIcon
// (none, say), else the exclamation mark.
template<class T>
constexpr ui::MessageIcon takenNumberIcon()
{
    if constexpr (requires { T::takenNumberIcon; })
        return T::takenNumberIcon;
    else
        return ui::MessageIcon::Exclamation;
}

// Whether a program's list of orders shows a certified order in red, with the
// legend "overen" under it: its T::certifiedInRed, else it does.
template<class T>
constexpr bool certifiedInRed()
{
    if constexpr (requires { T::certifiedInRed; })
        return T::certifiedInRed;
    else
        return true;
}

// A number typed that another order holds is told under `takenIcon`.
bool numberOnSave(ui::FormWindow &form, const ExtractProfile &profile, qint32 &number, bool &automatic,
                  ui::MessageIcon takenIcon = ui::MessageIcon::Exclamation);
// The form's record inserted or changed, as its request asks.
data::Result writeRecord(ui::FormWindow &form);
// After `r`, the result of a transaction that wrote the form's record: a save the server
// stored while the lost connection took its answer is found by the record's key and told
// at once; any other failure is told as the form tells a refused save. True when saved.
// `before` is the row as read before the transaction (a change's notice carries its key,
// so that a list following the change by key finds the row).
bool settleSave(ui::FormWindow &form, const data::Result &r, const QVariantList &before);
// Writes the form's record in one transaction with `alsoWrite`; a number given
// automatically that another workstation took in the meantime is replaced by the next
// free one and the write tried again. A failure of `alsoWrite` is told with `failed`. A
// save the server stored while the lost connection took its answer is found by the
// record's key and told at once.
bool saveOrder(ui::FormWindow &form, const ExtractProfile &profile, qint32 &number, bool automatic,
               const std::function<data::Result()> &alsoWrite, const std::function<QString(const data::Result &)> &failed);
// saveOrder with the order's new owner lines (on insert) and, for a `certified` order, the
// certified copy under `code` sent by the organisation `organisationId`, telling the copy
// taken.
bool saveOrderWithLines(ui::FormWindow &form, const ExtractProfile &profile, qint32 &number, bool automatic,
                        bool certified, const QString &code, const std::function<QString()> &organisationId);
// Starts the procedure `name` from the list; an empty name starts nothing.
void callProcedure(ui::ListWindow &w, const QString &name);
// The preparation window of an order's kind ("Izvod", "Dopuna izvoda", "Dopuna prvotelke").
QString preparation(const QString &kind);

// The order form's "CELA ROO", "ŠIFRA ROO" and "CELA OOO", kept in ownerFill(); `changed`
// runs when a box is ticked or cleared. `show` sets who is visible: the boxes only on
// insert, each hidden while the other is set, the office's code while its box is set.
struct ScopeControls
{
    QCheckBox *office = nullptr;
    QSpinBox *officeCode = nullptr;
    QCheckBox *organisation = nullptr;
    ui::FormField *officeField = nullptr;
    ui::FormField *officeCodeField = nullptr;
    ui::FormField *organisationField = nullptr;

    void add(ui::FormWindow &form, const std::function<void()> &changed);
    // `codeWhenChanging`: the office's code shows while its box is set on any request.
    void show(bool inserting, bool codeWhenChanging = false) const;
};

// Runs `activated` when `keys` are pressed anywhere in `window`; the connection lives
// as long as `receiver`.
void onShortcut(QWidget *window, const QKeySequence &keys, QObject *receiver, const std::function<void()> &activated);
// The red "overen" under the list of orders.
void addCertifiedLegend(QVBoxLayout *area);
// Rows whose field `field` of the list's own table reads 1 are red.
void redWhenSet(ui::ListDeclaration &d, int field);

// The owner line's form over the lines `lines`: the owner in `ownerField` picked from
// `owners`, and the note in `noteField`; see declareOrderLineForm.
void declareLineForm(ui::FormWindow &form, const ExtractProfile &p, const data::TableDef &lines,
                     const data::TableDef &owners, int ownerField, int noteField);
// The owner lines' owner columns over a join of `owners` on the line's `ownerField`;
// see addOrderOwnerColumns.
void addOwnerColumns(ui::ListDeclaration &d, const ExtractProfile &p, const data::TableDef &owners, int ownerField);

// The columns of the extracts' animal lists over the tables of the animals, the owners
// (joined as `owner`) and the regional offices (joined as `office`), by the profile's
// roles; see addExtractAnimalColumns.
void addAnimalColumns(ui::ListDeclaration &d, const ExtractProfile &p, const data::TableDef &animals,
                      const data::TableDef &owners, const data::TableDef &offices, int owner, int office,
                      const QString &idPicture, bool sexColumn, const QString &yearPicture);

// The tables the extracts' animal lists join: the animals, their owners, the owners'
// places and the places' regional offices.
struct AnimalTables
{
    const data::TableDef &animals;
    const data::TableDef &owners;
    const data::TableDef &places;
    const data::TableDef &offices;
};
// Where a list or view of the animals joined the owner, his place and its office.
struct OwnerJoins
{
    int owner = 0;
    int place = 0;
    int office = 0;
};
// The owner, his place and its office by the profile's roles, joined in that order.
OwnerJoins joinOwnerTables(data::View &view, const ExtractProfile &p, const AnimalTables &t);
OwnerJoins joinOwnerTables(ui::ListDeclaration &d, const ExtractProfile &p, const AnimalTables &t);

// The animals a list of the extracts shows under `query` over the owner joins and the
// program's own (`extend`, given the owner's and the place's joins); none for an empty query.
std::optional<QSet<QString>> queriedAnimals(data::Session &s, const data::FilterExpression &query, QString *error,
                                            const ExtractProfile &p, const AnimalTables &t,
                                            const std::function<void(data::View &, int, int)> &extend);
// The identifiers of the central rows `sent` a list of a code shows under `query`; none
// for an empty query.
std::optional<QSet<QString>> queriedSentRows(data::Session &s, const data::FilterExpression &query, QString *error,
                                             const data::TableDef &sent);

// The animals of an order: the title for its kind, and whether the kind reads the
// first-calvers of a period.
QString orderAnimalsTitle(OrderKind kind);
bool readsFirstCalvers(OrderKind kind);
// The joins of the order's owner lines `lines` (and for the first-calvers the work table
// `firstCalvers`), the list's values and its filter: the animals of the order `order`'s
// active owners of the kind, not culled, and with `herdKinds` of the herd kind `herdKind`.
void filterOrderAnimals(ui::ListDeclaration &d, const ExtractProfile &p, const AnimalTables &t,
                        const data::TableDef &lines, const data::TableDef &firstCalvers, OrderKind kind, bool herdKinds,
                        const std::function<QVariant()> &order, const std::function<QVariant()> &herdKind);
// The query fields of the owner and his place, the young animals still marked as live
// breeding ones in blue (but for an extract) and the count.
void finishOrderAnimals(ui::ListDeclaration &d, const ExtractProfile &p, const AnimalTables &t, OrderKind kind);
// Counts the order's lines again, telling a failure.
void recountLines(data::Session &s, const ExtractProfile &p, qint32 order, const OrderCount &count);
// What an order's animal list runs before it opens, under the small window
// "Executing query..." whose bar goes a step further after each statement:
// the first-calvers of the period into the work table `firstCalvers` where
// it is named, then the order's lines counted again; a failure is told.
void prepareOrderAnimals(data::Session &s, const ExtractProfile &p, qint32 order, const OrderCount &count,
                         const QString &firstCalvers);
// The first-calvers of the application's period into the work table named `table`,
// telling a failure.
void fillFirstCalvers(data::Session &s, const ExtractProfile &p, const QString &table);
// First-calvers of the period that could not be put into their work table: what the list
// then shows and what to do, the driver's code, `marker` and its words.
QString firstCalversUnread(const data::Result &failed, const QString &marker = QStringLiteral("#A "));
// `told`, then on a line of its own the driver's code, `marker` ("#A ", "# ") and its words.
QString statementRefused(const QString &told, const QString &marker, const data::Result &failed);

// The owner lines' columns not edited, their colour (fewer than 3 animals in `count`) and
// their totals.
void finishOrderLines(ui::ListDeclaration &d, const data::TableDef &lines, int count);
// What the owner lines' buttons read of the list's order.
struct OrderLineActions
{
    std::function<QString(ui::ListWindow &)> kind;                        // the session's order's kind
    std::function<QString(ui::ListWindow &, const QString &)> member;     // the procedure for it, empty for none
    std::function<qint32()> order;                                        // the list's order's number
    std::function<bool()> sent;                                           // it has a code
    std::function<bool()> certified;                                      // it is certified
    bool *clearShown = nullptr;                                           // "OBRIŠI SVE" is shown (Ctrl+D)
    bool askBeforeClear = false;                                          // it asks first, with the count
    QString subsidy;                                                      // the procedure of "&PODSTICAJ"
};
// The owner lines' buttons: the preparation of the order's kind, "OBRIŠI SVE", the prints
// of the code, the subsidy and the certified copy.
void addOrderLineActions(ui::ListDeclaration &d, const ExtractProfile &p, const OrderLineActions &a);

// The central rows `sent` of the organisation and the code the list's values give.
void filterCodeRows(ui::ListDeclaration &d, const data::TableDef &sent, const std::function<QVariant()> &organisation,
                    const std::function<QVariant()> &code);
// The central rows' columns not edited, and their query fields.
void finishCodeRows(ui::ListDeclaration &d, const data::TableDef &sent);
// The "KOD:" field over the list, showing `code`: a code changed there and left is
// stored in `code` and `changed` runs, as long as `receiver` lives.
void addCodeEntry(QVBoxLayout *area, QString &code, QObject *receiver, const std::function<void()> &changed);

} // namespace common::extracts::orderparts
