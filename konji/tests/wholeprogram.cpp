// Rudiv as the whole-program tests (the menu walk, every registered window) see it.

#include "programundertest.h"
#include "sampleprogram.h"

#include "konji/frame/rudivmenu.h"
#include "konji/frame/rudivprofile.h"
#include "konji/parts.h"

#include "rudiv_dict/dictionary.h"

namespace programtest {

const ProgramUnderTest &programUnderTest()
{
    static const ProgramUnderTest program = [] {
        ProgramUnderTest p;
        p.name = QStringLiteral("Rudiv");
        p.dictionary = &rudiv::dictionary;
        p.profile = &rudiv::profile;
        p.frame = &rudiv::frameDeclaration;
        p.registerParts = &rudiv::registerParts;
        p.registerEverything = &rudivtest::registerEverything;
        p.addSampleRows = &rudivtest::addSampleRows;
        p.everyItemBuilt = true;
        p.placeholders = {
            QStringLiteral("SetKomisijskiZapisnikVL"),   // "Smotre" > "Komisijski zapisnici po gazdinstvima"
            QStringLiteral("IspisTabela1M"),             // the owner's horses' "&TABELA 1" for donkeys
            QStringLiteral("IspisUsluga"),               // the services' print
        };
        // The horse form, a new horse of the sample's owner by its chip.
        p.newRowForm = {QStringLiteral("BrowseKonji"), QStringLiteral("UpdateKONJI"),
                        {{QStringLiteral("SH VLASNIKA:"), QStringLiteral("0001")},
                         {QStringLiteral("MIKROCIP:"), QStringLiteral("6880000099%1")},
                         {QStringLiteral("IME GRLA:"), QStringLiteral("Proba %1")},
                         {QStringLiteral("RASA:"), QStringLiteral("Lipicaner")}}};
        return p;
    }();
    return program;
}

} // namespace programtest
