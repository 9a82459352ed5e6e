#pragma once
// The linear-evaluation form of a breed (HF, SIM, BS): page 1 with the animal's
// header, the trait table from the catalogue (group, name, the two scale words, the
// scale 1-9) and a measuring guide; page 2 with the defect table (one box, or four
// with the tick in the last). Both pages are drawn as the report's own items, the
// values printed over them: filled (scores, ticks, evaluator), blank for one animal
// (owner's address), or blank for the first-calvers of a place.
//   IspisHFLO, IspisSIMLO, IspisBSLO; BlankoHFLO, BlankoSIMLO, BlankoBSLO;
//   BlankoHFLO_M, BlankoSIMLO_M; LOPoRasi chooses the single-animal form by breed.

#include "families/cattle/dictionary/linearschemes.h"

#include <QtCore/QString>

#include <memory>
#include <optional>

namespace data { class Session; }
namespace report { class ReportController; struct ReportRequest; }
namespace ui { class ProcedureRegistry; }

namespace krave::linear {

enum class FormKind { Filled, Blank, FirstCalvers };

// The form of a breed code by its first letter: "S" Simmental, "B" Brown Swiss,
// "H" or "R" Holstein; none for any other.
std::optional<LinearScheme> formSchemeOf(const QString &breed);

struct EvaluationFormValues
{
    QString firm;       // the organisation's name
    QString animal;     // single-animal forms: GRL:IDG
    QString place;      // first-calver forms: MES:SH_MESTA
    QString letterhead; // the main organisation's letterhead at the foot of page 2
};

class EvaluationForm
{
public:
    EvaluationForm(data::Session &session, LinearScheme scheme, FormKind kind, const EvaluationFormValues &values);
    ~EvaluationForm();

    report::ReportController &controller();
    report::ReportRequest &request();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

void registerEvaluationForms(ui::ProcedureRegistry &registry);

} // namespace krave::linear
