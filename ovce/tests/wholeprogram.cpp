// Ovce as the whole-program tests (the menu walk, every registered window) see it.

#include "programundertest.h"
#include "sampleprogram.h"

#include "ovce/frame/ovcemenu.h"
#include "ovce/frame/ovceprofile.h"
#include "ovce/parts.h"

#include "ovce_dict/dictionary.h"

#include "platform/ui/frame.h"

namespace programtest {

const ProgramUnderTest &programUnderTest()
{
    static const ProgramUnderTest program = [] {
        ProgramUnderTest p;
        p.name = QStringLiteral("Ovce");
        p.dictionary = &ovce::dictionary;
        p.profile = &ovce::profile;
        p.frame = &ovce::frameDeclaration;
        p.registerParts = &ovce::registerParts;
        p.registerEverything = &ovcetest::registerEverything;
        p.addSampleRows = &ovcetest::addSampleRows;
        // The pairing's check, the export of refused laboratory lines, the
        // laboratory's results, the prints of all samples and two prints of
        // the pairing lists have no body.
        p.everyItemBuilt = true;
        p.placeholders = {QStringLiteral("BezKontrol"), QStringLiteral("IzvozNeuspelih"),
                          QStringLiteral("IspisAnalizakvirn"), QStringLiteral("IspisSvihKont"),
                          QStringLiteral("IspisBezRezult"), QStringLiteral("SpisakSparenih_sve"),
                          QStringLiteral("IspisSparRekap_kv"),
                          // The print of the sheep not shown.
                          QStringLiteral("IspisNijeNaSmotri")};
        // As a registered organisation sees it (otherwise the GOO menu is greyed).
        p.prepareFrame = [](ui::Frame &frame) { frame.setItemEnabled(QString::fromUtf8(ovce::menus::kGoo), true); };
        return p;
    }();
    return program;
}

} // namespace programtest
