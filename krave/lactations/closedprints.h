#pragma once
// The prints of closed lactations: the Cyrillic list of a period, breed and
// regional office with its central copy (IspisZavrsenihL1) and without it
// (IspisLaktacijaVlasnika), the list of a breeder (LaktacijeZaVlasnika) and
// of the holdings grouped per owner (IspisLaktacijePoV), and the review of an
// animal's lactations for the institute (IspisLaktInsGrlo).

#include "common/ereports/centralsend.h"
#include "families/cattle/lactationlists/closedlactationprint.h"

#include <QtCore/QDateTime>

#include <memory>

namespace report { class ViewReport; }

namespace krave {

// The list of the period's office and breed (the HF and RHF join included),
// numbered on from the last serial number, ordered by closing date.
std::unique_ptr<cattle::lactation::ClosedLactationPrint> officeLactationList(data::Session &session, bool withCode);

// The central copy of a printed list: the rows' lactations inserted into
// EIZL_KOD under a code made from `now` ("yyyy-mm-dd-hhmmss"), the next second
// while the organisation already used it, in one transaction. Answers the code
// sent, or "." when nothing was sent. `hook` lets a test fail a step.
QString sendLactationCopy(data::Session &session, const QList<report::Row> &rows, qint32 from, qint32 to,
                          const QDateTime &now, const common::ereports::StepHook &hook = {});

// The lists of one breeder (`owner` set: the rows recorded for him) or of every
// holding per present owner (`owner` empty), in the order chosen by name
// ("PO DATUMU", "PO IDu", "PO KG mleka", "PO KG mm", "PO KG proteina").
std::unique_ptr<cattle::lactation::ClosedLactationPrint> ownerLactationList(data::Session &session,
                                                                            const QString &owner,
                                                                            const QString &order);
QStringList lactationListOrders();

// The review of the cow `animal` for the institute, with its class table.
std::unique_ptr<report::ViewReport> instituteLactationReview(data::Session &session, const QString &animal,
                                                             const QStringList &letterhead);

} // namespace krave
