#pragma once
// Koze as the whole-program tests and the screenshots open it, for
// families/flock/tests/frame/flockprogramundertest.h: its small flock's goats
// tattooed RK of the breed Sanska, and the prints its windows offer without a
// body beyond those of both programs.

#include "koze/dictionary/kozetables.h"
#include "koze/frame/kozemenu.h"
#include "koze/frame/kozeprofile.h"
#include "koze/parts.h"
#include "koze_dict/dictionary.h"
#include "koze_dict/tables/KMLEKO.h"
#include "koze_dict/tables/KPROIZ.h"
#include "koze_dict/tables/OOOSIFRE.h"

#include "families/flock/tests/frame/flockprogramundertest.h"

#include <QtCore/QStringList>

namespace kozetest {

struct KozeProgram
{
    static constexpr char marks[] = "RK";
    static constexpr char breed[] = "Sanska";
    static QStringList placeholders()
    {
        return {// A buck's second-layout certificate and the extract gathered by ROO have no body.
                QStringLiteral("MListJaracBG"), QStringLiteral("IspisIzvodZbirniROOkod"),
                // The services' list's "ISPIS".
                QStringLiteral("IspisUsluga"),
                // The print of the owners in registration has none either.
                QStringLiteral("IspisPKPOIN"),
                // The pedigree request of another main organisation than Novi Sad.
                QStringLiteral("IspisPEDOBG")};
    }
    using Lactations = koze::KPROIZ;
    using TestDays = koze::KMLEKO;
    HERDBOOK_FLOCK_PROGRAM_PARTS(koze, Koze);
};

} // namespace kozetest
