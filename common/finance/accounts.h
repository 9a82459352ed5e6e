#pragma once
// The owners' accounts kept in posting lines: the payments of a range of
// invoices posted as credits under an order, the balances of a period filled
// into the balances work table, and the opening balance that closes the
// accounts at a date and carries each owner's net balance into the new period.

#include "financeprofile.h"

#include "platform/core/decimal.h"
#include "platform/data/error.h"

#include <QtCore/QString>

#include <functional>

namespace data {
class Session;
}

namespace common {

// "Q2025": the order of the opening-balance lines of a year; true when `order`
// is one of that family ("Q" and four digits).
QString openingBalanceOrder(int year);
bool isOpeningBalanceOrder(const QString &order);

// A failed step of a run: its tag (" #A ") and the outcome.
struct AccountsFailure
{
    QString tag;
    data::Result result;
};

// What a failed balances fill, and a failed opening balance, are told with:
// what happened and what to do, then the code, the step's tag and the engine's text.
QString balancesFailureText(const AccountsFailure &failure);
QString openingBalanceFailureText(const AccountsFailure &failure);

// What an opening date that does not read is refused with (%1: the text typed, %2: today as an example).
inline constexpr char kOpeningDateNotRead[] =
    "\"Unesi datum početnog stanja\": \"%1\" nije ispravan datum.\nUpišite datum kao dd/mm/gg, na primer %2.";

// "OBRIŠI SVE" of an order's lines that the database refused.
inline constexpr char kOrderLinesNotDeleted[] =
    "Stavke naloga nisu obrisane: nalog je zadržao sve svoje stavke.\n"
    "Proverite vezu sa bazom, pritisnite Ctrl+D i OBRIŠI SVE ponovo.";

// A posting order that could not be saved: nothing of it was written; with
// its invoices' payments asked for, none of them was posted either.
inline constexpr char kPostingOrderNotSaved[] =
    "Nalog nije upisan, finansijske kartice su ostale kakve su bile.\n"
    "Podaci su ostali u obrascu: proverite vezu sa bazom i pritisnite OK ponovo.";
inline constexpr char kInvoicePaymentsNotPosted[] =
    "Nalog nije upisan i uplate faktura nisu proknjižene, finansijske kartice su ostale kakve su bile.\n"
    "Podaci su ostali u obrascu: proverite vezu sa bazom i opseg faktura, pa pritisnite OK ponovo.";

class AccountsEngine
{
public:
    AccountsEngine(data::Session &session, const FinanceProfile &profile) : m_session(session), m_profile(profile) {}

    // Replaces the computed credit lines of `order` (COMP 1, no debit) by one
    // credit per invoice numbered `from`..`to`: the invoice's date, "Uplata"
    // and its number, its owner and its total; "fakture", the order and a
    // running count as the identity. Typed lines and debits stay. Runs in one
    // transaction (nested in the caller's): a failure changes nothing.
    // `advanced` hears, after each invoice's credit, how far into the range
    // (its number less `from`) the run has come.
    data::Result postInvoicePayments(const QString &order, qint32 from, qint32 to, int *lines = nullptr,
                                     const std::function<void(qint64)> &advanced = {}) const;

    // Fills the balances work table (its run-time name set and the table
    // opened by the caller) with one row per owner code that has lines dated
    // `from`..`to`: debit and credit sums, the balance and the paid share. A
    // code without its owner row stands under its code with an empty name.
    // The steps run in order in one transaction; the first that fails is
    // returned with its tag and leaves the table as it was.
    // `beforeStep`, when given, is called before each of the three statements.
    AccountsFailure fillBalances(qint32 from, qint32 to, const std::function<void()> &beforeStep = {}) const;

    // Closes the accounts at `day` D: removes the earlier opening and transfer
    // lines (order "Q" and four digits, COMP 1) dated up to D, then writes, for
    // every owner code with lines dated before D (its owner row or not), "Prenos u novu godinu" on
    // D - 1 cancelling those lines and "Pocetno stanje" on D with their net
    // balance, under "Q" and D's year. One transaction: a failed step changes
    // nothing. `owners` (when given) gets the number of owners carried over.
    // `step` (when given) is told 0, 1, 2 and 3 before the removal, the sums,
    // the opening lines and the transfer lines, and 4 after the last.
    AccountsFailure openingBalance(qint32 day, int *owners = nullptr,
                                   const std::function<void(int step)> &step = {}) const;

private:
    QString table(const QString &label) const { return u'{' + label + u'}'; }

    data::Session &m_session;
    FinanceProfile m_profile;
};

} // namespace common
