// Krave as the shared whole-program tests of a failing database see it.

#include "kraveparts.h"
#include "programundertest.h"
#include "samplerows.h"

#include "krave/frame/kravemenu.h"
#include "krave/frame/kraveprofile.h"
#include "krave/parts.h"

#include "krave_dict/dictionary.h"

namespace programtest {

const ProgramUnderTest &programUnderTest()
{
    static const ProgramUnderTest program = [] {
        ProgramUnderTest p;
        p.name = QStringLiteral("Krave");
        p.dictionary = &krave::dictionary;
        p.profile = &krave::profile;
        p.frame = &krave::frameDeclaration;
        p.registerParts = &krave::registerParts;
        p.registerEverything = &kravetest::registerEverything;
        p.addSampleRows = &kravetest::addSampleRows;
        p.everyItemBuilt = true;
        // "Spisak pripuštenih grla" of Pregledi says that it is not defined.
        p.placeholders = {QStringLiteral("SpisakPripustenih")};
        // The animal form, a new animal of the sample's first owner.
        p.newRowForm = {QStringLiteral("BrowseGrla"), QStringLiteral("UpdateGRLA"),
                        {{QStringLiteral("Šifra vlasnika"), QStringLiteral("0001")},
                         {QStringLiteral("IDG:"), QStringLiteral("RS9009%1")},
                         // (the sample has no pens, not even the start's ".")
                         {QStringLiteral("ŠIFRA BOKSA:"), QString()}}};
        return p;
    }();
    return program;
}

} // namespace programtest
