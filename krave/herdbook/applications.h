#pragma once
// The breeders' registration applications: IzborPrijave asks the breed, the
// kind of person and the date of filling in for the owner of the owners'
// list, and prints one of IspisPrijaveHF, IspisPrijaveSIM, IspisPrijaveBS
// (natural persons) or their _P twins (legal entities): the application form
// drawn as vector art with the owner's data and herd counts filled in.

#include "common/applications/applicant.h"

#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }
namespace ui { class ProcedureRegistry; }

namespace krave::herdbook {

enum class ApplicationBreed { HF, SIM, BS };

// Krave's animals, inseminations, calvings and holdings as the applications
// count and list them: heifers older than 183 days, the calvings of the last
// 183 days.
const common::applications::ApplicantTables &applicantTables();

// The application of the owner in the session's VLASNICI buffer on `reportDay`.
std::unique_ptr<report::ViewReport> applicationReport(data::Session &session, ApplicationBreed breed, bool legalEntity,
                                                     qint32 reportDay);

// Whether the counts and holdings of the owner in the session's VLASNICI buffer can be
// read for `breed` on `reportDay`: a form printed over a failed read would show
// an owner without animals or holdings.
data::Result applicantReadable(data::Session &session, ApplicationBreed breed, qint32 reportDay);

void registerApplications(ui::ProcedureRegistry &registry);

} // namespace krave::herdbook
