#pragma once
// Pigs handed between holdings and organisations through the central
// transfer tables (XXSVINJE, XXSPRAS, XXPRIPUST) under a transfer code: the
// pigs of a pedigree order sent with the litters in which they are the dam
// and the matings in which they are the sow, and taken over by the code on
// the other side: copied into another organisation, or moved in place to the
// receiving owner when the code is this organisation's own.

#include "platform/data/error.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

namespace data { class Session; }
namespace ui { class ProcedureRegistry; }

namespace svinje {

// The code's characters after the registration number: capital letters and
// digits from a secure random source. Tests put their own in its place.
using TransferCodeSource = std::function<QString(int length)>;
TransferCodeSource &transferCodeSource();

inline constexpr int kTransferCodeLength = 15;

// Fifteen characters: the registration number (trailing blanks removed, at
// most 10), "-", then drawn characters to the end.
QString drawTransferCode(const QString &registrationNumber);

struct PigSendResult
{
    data::Result result;
    QString code;
    QList<int> rows;    // pigs, litters and matings written to the central tables
};

// The pigs of order `order` (the order's owner and its lines' tattoos) into
// the central tables under the order's code, or a new one that neither the
// central tables nor another order hold; the rows an earlier sending of the
// code wrote are replaced. The central rows and the order's code and day are
// written in one transaction: a failure leaves both as they were.
PigSendResult sendOrderPigs(data::Session &session, qint32 order, const QString &registrationNumber, qint32 today);

struct PigReceipt
{
    QString code;            // as typed ("#" for "-")
    QString newOwner;
    QString registrationNumber;   // this organisation's
    bool clearOwnerFirst = false; // a code with "#": the owner's pigs, litters and matings deleted first
    // Called once the code's pigs are counted and after each pig: the pigs
    // processed so far, those found for the code and those taken.
    std::function<void(int processed, int found, int taken)> advanced = {};
};

struct PigReceiptResult
{
    data::Result result;
    bool holdingTransfer = false;   // the code was this organisation's own
    int underCode = 0;
    int taken = 0;                  // imported or moved
    QStringList refused;            // "GRESKA:(ID) ..." of a pig the register has already
};

// Whether taking the code over moves the pigs in place (the part before its
// first "-" is this organisation's registration number).
bool isHoldingTransfer(const QString &code, const QString &registrationNumber);

// The code's pigs to the new owner in one transaction: imported with their
// litters (new row numbers) and matings, both marked "XX" and out of the
// register, or moved in place with their litters and matings. A pig already
// present is passed over with its litters and matings; any other failure
// leaves every table as it was.
PigReceiptResult receivePigs(data::Session &session, const PigReceipt &receipt);

// PosaljiSvinjeDrugojOOO, PreuzmiSvinjePoKodu (UvozSvinjaOOO asks for its code: pigmoves.h).
void registerTransferProcedures(ui::ProcedureRegistry &registry);

} // namespace svinje
