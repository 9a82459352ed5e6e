#pragma once
// The small ruminants' letter templates over the program's `PISMA`: the list
// BrowsePisma ("PISMA", by name) with its form UpdatePisma (common/codelists'
// LetterTemplateForm: a text longer than the table holds is refused at save,
// never cut). The help of the letters' markers and their print are the
// balances list's (common/finance/letterwindows.h).
//
//     flock::registerFlockLetters<PISMA>(registry);

#include "common/codelists/codelistprofile.h"
#include "common/codelists/lettertemplateform.h"

#include "platform/ui/procedureregistry.h"

namespace flock {

template<class Pisma>
void registerFlockLetters(ui::ProcedureRegistry &registry)
{
    using namespace Qt::StringLiterals;
    common::CodeListProfile<Pisma> letters;
    letters.listName = u"BrowsePisma"_s;
    letters.title = u"PISMA"_s;
    letters.formName = u"UpdatePisma"_s;
    letters.orders = {{u"&1) Naziv"_s, Pisma::Key::Po_Nazivu}};
    ui::CodeList<Pisma> list = codeList(letters);
    list.field(Pisma::F::NAZIVPISMA).titled(u"Naziv Pisma"_s).prompted(u"Naziv pisma:"_s).picture(u"@s20"_s).onTab(u"&1) Tekst"_s);
    list.template formClass<common::LetterTemplateForm<Pisma>>();
    list.add(registry);
}

} // namespace flock
