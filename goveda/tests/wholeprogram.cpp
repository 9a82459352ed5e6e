// Goveda as the whole-program tests (the menu walk, every registered window) see it.

#include "programundertest.h"
#include "sampleprogram.h"

#include "goveda/frame/govedamenu.h"
#include "goveda/frame/govedaprofile.h"
#include "goveda/parts.h"

#include "goveda_dict/dictionary.h"

#include "platform/ui/frame.h"

namespace programtest {

const ProgramUnderTest &programUnderTest()
{
    static const ProgramUnderTest program = [] {
        ProgramUnderTest p;
        p.name = QStringLiteral("Goveda");
        p.dictionary = &goveda::dictionary;
        p.profile = &goveda::profile;
        p.frame = &goveda::frameDeclaration;
        p.registerParts = &goveda::registerParts;
        p.registerEverything = &govedatest::registerEverything;
        p.addSampleRows = &govedatest::addSampleRows;
        p.everyItemBuilt = true;
        // As the user who unlocked "Ostalo" sees it.
        p.prepareFrame = [](ui::Frame &frame) { frame.setItemEnabled(QString::fromUtf8(goveda::menus::kOstalo), true); };
        p.placeholders = {
            QStringLiteral("IspisBikova"),     // the bulls' list's "&ISPIS"
            QStringLiteral("IspisAsist"),      // the assistants' list's "&ISPIS"
            QStringLiteral("RListDM"),         // the places' work lists
            QStringLiteral("RListM"),
            QStringLiteral("IspisTrezor"),     // the treasuries' list's print
            QStringLiteral("IspisUsluga"),     // the services' list's "ISPIS"
            QStringLiteral("SpisakPodsticaj"), // the owners' "SPISAK PODSTICAJ" with "Dojilje" unchecked
        };
        // The animal form, a new fattening animal of the sample's first owner.
        p.newRowForm = {QStringLiteral("BrowseGrla"), QStringLiteral("UpdateGRLA"),
                        {{QStringLiteral("Šifra vlasnika"), QStringLiteral("0001")},
                         {QStringLiteral("IDG:"), QStringLiteral("RS9009%1")},
                         {QStringLiteral("VRSTA"), QStringLiteral("Tovne")},
                         // (the sample has no pens, not even the start's ".")
                         {QStringLiteral("ŠIFRA BOKSA:"), QString()}}};
        return p;
    }();
    return program;
}

} // namespace programtest
