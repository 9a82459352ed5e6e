#pragma once
// Serial numbers of the last linear evaluation show: the cows evaluated in a
// period and kept in a place of a regional organisation are numbered per
// breed group (SIM, HF, BS: the breed code's first letter) in the order of
// place, owner and identifier, from the group's first number, into
// GRL:DATUMUNOSA. SetUpisBrojevaLO is its dialog, UpisRBSaLinearneSmotre the run.

#include "common/requests/requestlines.h"

#include <QtCore/QList>

#include <functional>

class QWidget;

namespace ui { class ProcedureRegistry; }

namespace krave::herdbook {

struct ShowNumbering
{
    int office = 0;
    qint32 from = 0;
    qint32 to = 0;
    int firstSIM = 1;
    int firstHF = 1;
    int firstBS = 1;
};

// One statement per group (SIM "#S ", HF "#H ", BS "#B "); the failed ones, the
// others numbered all the same.
// `beforeGroup`, when given, is called before each group's statement.
QList<common::requests::StepResult> numberShow(data::Session &session, const ShowNumbering &numbering,
                                               const std::function<void()> &beforeGroup = {});
// What a failed step tells: in Serbian which group kept its earlier numbers (or
// that nothing was numbered) and what to do, then the code, the mark and the text.
QString showNumberingFailure(const common::requests::StepResult &failed);
// The numbering under its progress window (a step per group), each failed group told after it.
// What OK of the dialog tells when no organisation was typed (the dialog stays open).
QString missingOfficeText();
void numberShowShowingProgress(data::Session &session, const ShowNumbering &numbering, QWidget *parent);

void registerLinearSerials(ui::ProcedureRegistry &registry);

} // namespace krave::herdbook
