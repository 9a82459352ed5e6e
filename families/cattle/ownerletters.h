#pragma once
// The letter templates the cattle programs merge their owners' letters and
// contracts from, a template over the program's letters table PISMA: the code
// list "PISMA" (`BrowsePisma`, by name) with its form `UpdatePisma`, the
// letter's name and, on its tab, its text in the rich-text editor; and the
// print of the letters the owners' lists merged into the session's queue.

#include "common/codelists/codelistprofile.h"
#include "common/codelists/lettertemplateform.h"

#include "platform/ui/form/codelist.h"
#include "platform/ui/procedureregistry.h"

namespace common::cattle {

// The documents of the session's letter queue, straight to the preview; the
// queue keeps them (emptying it is the filler's task). No session or no
// letters: nothing to print, cancelled.
ui::ResponseCode printLetterQueue(const ui::ProcedureCall &call);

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

} // namespace common::cattle
