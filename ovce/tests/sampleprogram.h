#pragma once
// Ovce as the whole-program tests and the screenshots open it, for
// families/flock/tests/frame/flockprogramundertest.h: its small flock's sheep
// tattooed RS of the breed Pramenka; its windows offer no print without a
// body beyond those of both programs.

#include "ovce/dictionary/ovcetables.h"
#include "ovce/frame/ovcemenu.h"
#include "ovce/frame/ovceprofile.h"
#include "ovce/parts.h"
#include "ovce_dict/dictionary.h"
#include "ovce_dict/tables/KMLEKO.h"
#include "ovce_dict/tables/KPROIZ.h"
#include "ovce_dict/tables/OOOSIFRE.h"

#include "families/flock/tests/frame/flockprogramundertest.h"

#include <QtCore/QStringList>

namespace ovcetest {

struct OvceProgram
{
    static constexpr char marks[] = "RS";
    static constexpr char breed[] = "Pramenka";
    static QStringList placeholders() { return {}; }
    using Lactations = ovce::KPROIZ;
    using TestDays = ovce::KMLEKO;
    HERDBOOK_FLOCK_PROGRAM_PARTS(ovce, Ovce);
};

} // namespace ovcetest
