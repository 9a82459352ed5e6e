#pragma once
// The prints of a stallion's matings, started from BrowsePripusti: the
// mating list "PRIPUSNI SPISAK" of the stallion in the KONJI buffer over the
// working period (IspisPripusta, A4 landscape, its lines counted from 1, the
// breeding organisations' signatures after the last), and the certificate
// "P R I P U S N I C A" of the mating in the PRIPUST buffer with its
// counterfoil and the confirmation of the foaling (IspisPripusnice, A4
// portrait). A mare the register lacks prints as the row typed her.

#include "platform/ui/procedure.h"

#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }

namespace rudiv {

struct PRIPUST;

// The stallion's mating list between `from` and `to`, both days in.
std::unique_ptr<report::ViewReport> matingListPrint(data::Session &session, const QString &stallion, qint32 from,
                                                    qint32 to);
// The certificate of one mating.
std::unique_ptr<report::ViewReport> matingCertificatePrint(data::Session &session, const PRIPUST &mating);

ui::ResponseCode runMatingList(const ui::ProcedureCall &call);
ui::ResponseCode runMatingCertificate(const ui::ProcedureCall &call);

} // namespace rudiv
