// Koze as the whole-program tests (the menu walk, every registered window) see it.

#include "programundertest.h"
#include "sampleprogram.h"

#include "koze/frame/kozemenu.h"
#include "koze/frame/kozeprofile.h"
#include "koze/parts.h"

#include "koze_dict/dictionary.h"

#include "platform/ui/frame.h"

namespace programtest {

const ProgramUnderTest &programUnderTest()
{
    static const ProgramUnderTest program = [] {
        ProgramUnderTest p;
        p.name = QStringLiteral("Koze");
        p.dictionary = &koze::dictionary;
        p.profile = &koze::profile;
        p.frame = &koze::frameDeclaration;
        p.registerParts = &koze::registerParts;
        p.registerEverything = &kozetest::registerEverything;
        p.addSampleRows = &kozetest::addSampleRows;
        // The pairing's check and the export of refused laboratory lines have no body.
        p.everyItemBuilt = true;
        p.placeholders = {QStringLiteral("BezKontrol"), QStringLiteral("IzvozNeuspelih"),
                          // The samples' prints the laboratory's results and every sample would have.
                          QStringLiteral("IspisAnalizakvirn"), QStringLiteral("IspisSvihKont"),
                          QStringLiteral("IspisBezRezult"),
                          // The mating plans' item print and quarter recap have no body.
                          QStringLiteral("SpisakSparenih_sve"), QStringLiteral("IspisSparRekap_kv"),
                          // A buck's second-layout certificate and the extract gathered by ROO have no body.
                          QStringLiteral("MListJaracBG"), QStringLiteral("IspisIzvodZbirniROOkod"),
                          // The services' list's "ISPIS".
                          QStringLiteral("IspisUsluga")};
        // The print of the owners in registration has none either.
        p.placeholders << QStringLiteral("IspisPKPOIN");
        // Nor the list of the goats not shown.
        p.placeholders << QStringLiteral("IspisNijeNaSmotri");
        // The pedigree request of another main organisation than Novi Sad.
        p.placeholders << QStringLiteral("IspisPEDOBG");
        // As a registered organisation sees it (otherwise the GOO menu is greyed).
        p.prepareFrame = [](ui::Frame &frame) { frame.setItemEnabled(QString::fromUtf8(koze::menus::kGoo), true); };
        return p;
    }();
    return program;
}

} // namespace programtest
