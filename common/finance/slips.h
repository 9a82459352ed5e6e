#pragma once
// Payment slips: the slip rows of a charge order (one per active owner of the
// species who keeps animals, the amount a price per head), the posting of an
// order's charges as the owners' debits, the invoice of a slip with the 20 %
// VAT split, the 18-digit account and the payment QR text.

#include "financeprofile.h"

#include "platform/core/decimal.h"
#include "platform/data/error.h"

#include <QtCore/QString>

namespace data {
class Session;
}

namespace common {

// The order's fields the slips are made from.
struct SlipOrder
{
    qint32 number = 0;
    qint32 day = 0;
    QString period;
    core::Decimal price;
    QString account;
    QString purpose1, purpose2, purpose3;
    QString code;       // payment code
    QString currency;
    QString model;
    bool chargeYoung = false;   // heifers are charged too
};

// The organisation's lines of the slip's recipient.
struct SlipRecipient
{
    QString name, address, place;
};

// "Z2403_0012": the posting of order 12 dated in March 2024.
QString slipPostingOrder(qint32 orderNumber, qint32 orderDay);

// The largest order whose charges can be posted (its number has four digits
// in the posting's), and what the posting of a larger one says (%1: its number).
inline constexpr qint32 kLargestPostedSlipOrder = 9999;
inline constexpr char kSlipOrderTooLarge[] = "Nalog %1 se ne može proknjižiti: broj naloga sme imati najviše četiri cifre.";

// The account in the 18-character form: blanks and "-" dropped, the first
// three characters kept in front, the rest right-aligned in the last fifteen
// behind zeros (only the last fifteen kept when there are more).
QString formatRacuna(const QString &account);

// Whether a payer's bank can pay to the account: in the 18-digit form it
// keeps every digit typed (blanks and "-" aside), and its last two digits are
// the control digits of the first sixteen (the number leaves 1 divided by 97).
bool payableAccount(const QString &account);

// The settings a payment code is made from, as their list names them, for the
// message that refuses a value the payers' banks would not take.
struct PaymentCodeSettings
{
    QString account = QStringLiteral("TEKUCI RACUN");
    QString name = QStringLiteral("Naziv firme");
    QString place = QStringLiteral("Mesto");
};

// A payment QR text, or why there is none.
struct PaymentCode
{
    QString text;      // empty when refused
    QString refusal;   // what the user is told: the setting and what is wrong with it
};

// The longest values the banks take: the payee's name and place together
// (their lines joined by CR LF), the purpose, the amount with its currency.
inline constexpr int kPaymentNameLength = 70;
inline constexpr int kPaymentPurposeLength = 35;
inline constexpr int kPaymentAmountLength = 18;

// The payment QR text of a slip without a reference number, every field
// checked against the payers' banks' rules before it is made: the tags
// K, V, C, R, N, I, SF, S in that order; the account payable (payableAccount)
// in its 18-digit form; the payee's name (required, at most 70 characters)
// and, on a second line after CR LF, his place when both fit in 70 (a place
// that does not fit is left out: the name alone identifies the payee); the
// amount as "RSD" with a decimal comma; a three-digit payment code starting
// with 1 or 2; a purpose of at most 35 characters. Names, places and purposes
// may hold Latin and Cyrillic letters, digits, blanks and the banks' special
// characters; a "|" (it would end the field) stands as a blank and trailing
// blanks go. A value that breaks a rule gives no text and a Serbian refusal
// naming the setting it comes from.
PaymentCode paymentCode(const QString &account, const QString &name, const QString &place, const QString &purpose,
                        const PaymentCodeSettings &settings = {}, const QString &paymentCodeNumber = QStringLiteral("189"),
                        const core::Decimal &amount = core::Decimal(0));

// paymentCode()'s text alone: empty when refused.
QString paymentQrText(const QString &account, const QString &name, const QString &place, const QString &purpose,
                      const QString &paymentCode = QStringLiteral("189"));

// A slip's invoice: net, VAT and net price of an amount with VAT at 20 %, or
// the amount itself as net outside the VAT system.
struct SlipInvoiceAmounts
{
    core::Decimal net;
    core::Decimal vat;
    core::Decimal netPrice;
};
SlipInvoiceAmounts slipInvoiceAmounts(const core::Decimal &amount, const core::Decimal &price, bool inVatSystem);

// What a posting of an order's charges that failed, and an order (with its
// slips) that could not be saved, are told with before the engine's words.
inline constexpr char kChargesNotPosted[] =
    "Zaduženje nije proknjiženo, finansijske kartice su ostale kakve su bile.\n"
    "Proverite vezu sa bazom i pritisnite KNJIŽENJE ponovo.";
inline constexpr char kSlipOrderNotSaved[] =
    "Nalog nije upisan, njegove uplatnice su ostale kakve su bile.\n"
    "Podaci su ostali u obrascu: proverite vezu sa bazom i pritisnite OK ponovo.";
// "OBRIŠI SVE" of an order's slips that the database refused.
inline constexpr char kSlipsNotDeleted[] =
    "Uplatnice nisu obrisane: nalog je zadržao sve svoje uplatnice.\n"
    "Proverite vezu sa bazom, pritisnite Ctrl+D i OBRIŠI SVE ponovo.";

// Posts the order's charges (SlipEngine::postCharges); the message to tell when
// it failed (kChargesNotPosted, then "Transaction Error - ", the step and the
// driver's text), empty when it went well.
QString postSlipCharges(data::Session &session, const FinanceProfile &profile, qint32 order, qint32 day, const QString &period);

class SlipEngine
{
public:
    SlipEngine(data::Session &session, const FinanceProfile &profile) : m_session(session), m_profile(profile) {}

    // Replaces the order's slip rows: one per active owner keeping the species
    // (in owner-code order) whose counted animals (culled ones never; young
    // ones only when charged) come to a non-zero amount, numbered from 1.
    // The rows are written by one INSERT ... SELECT; runs in one transaction,
    // nested in the caller's.
    data::Result createSlips(const SlipOrder &order, const SlipRecipient &recipient, int *slips = nullptr) const;

    // Posts the order's slips as the owners' debits under slipPostingOrder()
    // (an order above kLargestPostedSlipOrder is refused, nothing written):
    // the earlier automatic debits of that posting are replaced, typed lines
    // and credits stay; the order row is added when missing. One transaction:
    // a failed step changes nothing. `failedStep` gets 1 (deletion), 2
    // (insertion) or 3 (the order row) when one of them failed.
    data::Result postCharges(qint32 orderNumber, qint32 orderDay, const QString &period, int *failedStep = nullptr) const;

    // Deletes every slip row of the order.
    data::Result deleteSlips(qint32 orderNumber) const;

private:
    QString table(const QString &label) const { return u'{' + label + u'}'; }

    data::Session &m_session;
    FinanceProfile m_profile;
};

} // namespace common
