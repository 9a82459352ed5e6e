// Svinje as the whole-program tests (the menu walk, every registered window) see it.

#include "programundertest.h"
#include "sampleprogram.h"

#include "svinje/frame/svinjemenu.h"
#include "svinje/frame/svinjeprofile.h"
#include "svinje/parts.h"

#include "svinje_dict/dictionary.h"

namespace programtest {

const ProgramUnderTest &programUnderTest()
{
    static const ProgramUnderTest program = [] {
        ProgramUnderTest p;
        p.name = QStringLiteral("Svinje");
        p.dictionary = &svinje::dictionary;
        p.profile = &svinje::profile;
        p.frame = &svinje::frameDeclaration;
        p.registerParts = &svinje::registerParts;
        p.registerEverything = &svinjetest::registerEverything;
        p.addSampleRows = &svinjetest::addSampleRows;
        // "Izvodi", the litters of a sow's print and the boars for registration stay placeholders.
        p.everyItemBuilt = true;
        p.placeholders = {QStringLiteral("BrowseIzvodiNalozi"), QStringLiteral("IspisPrasenja"), QStringLiteral("SpisakNerastova")};
        p.placeholders << QStringLiteral("IspisUsluga");   // the services' print
        // So do the forms "MUS 3" to "MUS 6".
        p.placeholders << QStringLiteral("OOO_MUS3") << QStringLiteral("OOO_MUS4") << QStringLiteral("OOO_MUS5") << QStringLiteral("OOO_MUS6");
        // The pig form, a new pig by its identifier and tattoo.
        p.newRowForm = {QStringLiteral("BrowseSvinje"), QStringLiteral("UpdateSVINJE"),
                        {{QStringLiteral("ID:"), QStringLiteral("RS9009%1")}, {QStringLiteral("TETOVIR:"), QStringLiteral("T9%1")}}};
        return p;
    }();
    return program;
}

} // namespace programtest
