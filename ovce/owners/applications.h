#pragma once
// The breeder's applications for the register of breeders, for the owner in
// the session's VLASNICI buffer: `IspisPrijaveOP`, `IspisPrijaveOP_A` (legal
// entity, quality breeding or autochthonous sheep), `IspisPrijaveOF`,
// `IspisprijaveOF_A` (natural person), chosen in "IZBOR PRIJAVE"
// (`IzborPrijave`). Each is one A4 page: the form drawn, the owner's data,
// his first three holdings and his sheep of the first two breeds counted.

#include <QtCore/QList>
#include <QtCore/QString>

#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }
namespace ui { class ProcedureRegistry; }

namespace ovce {

enum class ApplicationForm { LegalPerson, LegalPersonAutochthonous, NaturalPerson, NaturalPersonAutochthonous };

QString applicationFormName(ApplicationForm form);
ApplicationForm applicationForm(bool naturalPerson, bool autochthonous);

// One breed's sheep of an owner in the flock and not left out of shows.
struct BreedTally
{
    QString breed;
    qint64 herdBook = 0;   // ewes with a herd-book number
    qint64 register_ = 0;  // ewes whose number begins "RB" (any case)
    qint64 neither = 0;    // ewes without a number
    qint64 yearlings = 0;  // either sex
    qint64 rams = 0;
    qint64 total() const { return herdBook + register_ + neither + yearlings + rams; }
};

// The owner's sheep by breed in ascending breed order; `breed` not empty: that breed's alone.
QList<BreedTally> breedTally(data::Session &session, const QString &owner, const QString &breed);

// The application of owner `code`, counting the sheep of `breed` (blank:
// all), dated `day`.
std::unique_ptr<report::ViewReport> applicationReport(data::Session &session, ApplicationForm form, const QString &code,
                                                     const QString &breed, qint32 day);

void registerApplications(ui::ProcedureRegistry &registry);

} // namespace ovce
