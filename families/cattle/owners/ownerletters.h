#pragma once
// The letter templates the cattle programs merge their owners' letters and
// contracts from, a template over the program's letters table PISMA: the code
// list "PISMA" (`BrowsePisma`, by name) with its form `UpdatePisma`, the
// letter's name and, on its tab, its text in the rich-text editor (the print
// of the letters the owners' lists merged into the session's queue is
// common::printLetterQueue); and the help windows of the markers a contract's
// and a letter's text may hold.

#include "common/codelists/codelistprofile.h"
#include "common/codelists/lettertemplateform.h"

#include "platform/ui/form/codelist.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QString>

namespace cattle {

// What one program's marker help windows do their own way.
struct MarkerHelpLook
{
    QString okTip;   // the tip of "&OK" (empty: none)
};

// "ObjasniPismo" and "ObjasniPismo1": the markers of a contract's and of a
// letter's text (common/letters/markerhelp.h) in the markers' help window
// every program shows (common::showMarkerHelp), its place kept in the INI file.
void registerMarkerHelp(ui::ProcedureRegistry &registry, const MarkerHelpLook &look);

template<class PISMA>
void registerLetterTemplates(ui::ProcedureRegistry &registry)
{
    using namespace Qt::StringLiterals;
    common::CodeListProfile<PISMA> letters;
    letters.listName = u"BrowsePisma"_s;
    letters.title = u"PISMA"_s;
    letters.formName = u"UpdatePisma"_s;
    letters.orders = {{u"&1) Naziv"_s, PISMA::Key::Po_Nazivu}};
    ui::CodeList<PISMA> list = common::codeList(letters);
    list.field(PISMA::F::NAZIVPISMA).titled(u"Naziv Pisma"_s).prompted(u"Naziv pisma:"_s).picture(u"@s20"_s).onTab(u"&1) Tekst"_s);
    list.template formClass<common::LetterTemplateForm<PISMA>>();
    list.add(registry);
}

} // namespace cattle
