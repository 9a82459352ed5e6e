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
#include "ovce_dict/tables/OOOSIFRE.h"

#include <QtCore/QStringList>

namespace ovcetest {

struct OvceProgram
{
    static constexpr char marks[] = "RS";
    static constexpr char breed[] = "Pramenka";
    static QStringList placeholders() { return {}; }
    static constexpr char name[] = "Ovce";
    using Tables = ovce::OvceTables;
    using CentralCodes = ovce::OOOSIFRE;
    static constexpr const char *gooMenu = ovce::menus::kGoo;
    static constexpr auto dictionary = &ovce::dictionary;
    static constexpr auto profile = &ovce::profile;
    static constexpr auto frameDeclaration = &ovce::frameDeclaration;
    static constexpr auto registerParts = &ovce::registerParts;
};

} // namespace ovcetest
