// The code lists that describe an owner: contract types with their contract
// text, housing methods, and the methods of the breeding programme.

#include "codelistprocedures.h"

#include "krave_dict/tables/METODE.h"
#include "krave_dict/tables/NACINDRZ.h"
#include "krave_dict/tables/Ugovori.h"

#include "common/codelists/codelistprofile.h"
#include "common/codelists/ownercodelists.h"

#include "platform/ui/list/listwindow.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace krave::Internal {

namespace {

class UpdateMETODE : public ui::CodeListForm
{
public:
    using CodeListForm::CodeListForm;

protected:
    int startup() override
    {
        const int level = CodeListForm::startup();
        // Every breed's tab asks "Opis"; a message names the breed's description.
        if (level == 0)
            for (const auto &[f, named] : {std::pair{METODE::Field::OPISHF, "Opis HF"}, {METODE::Field::OPISSIM, "Opis SIM"},
                                           {METODE::Field::OPISW, "Opis BS"}})
                field(f)->namedInMessages(QString::fromLatin1(named));
        // Viewed, the descriptions still take typing; nothing is saved.
        if (level == 0 && isViewMode())
            for (int f : {METODE::Field::OPISHF, METODE::Field::OPISSIM, METODE::Field::OPISW})
                field(f)->setViewMode(false);
        return level;
    }
};

} // namespace

void registerOwnerCodeLists(ui::ProcedureRegistry &registry)
{
    common::registerContractTypes<Ugovori>(registry);
    common::registerHousingMethods<NACINDRZ>(registry);

    using M = METODE::F;
    common::CodeListProfile<METODE> methods;
    methods.listName = u"BrowseMetode"_s;
    methods.title = u"METODE ODGAJIVAČKOG PROGRAMA"_s;
    methods.formName = u"UpdateMETODE"_s;
    methods.orders = {{u"&1) Šifra"_s, METODE::Key::Po_metodu}};
    methods.code = M::SHMETODE;
    methods.names = {M::OPISMETODE};
    ui::CodeList<METODE> metode = common::codeList(methods);
    metode.list.headerSorting = true;
    metode.field(M::OPISHF).formOnly().as(ui::FieldKind::Memo).prompted(u"Opis"_s).onTab(u"&2) HF"_s);
    metode.field(M::OPISSIM).formOnly().as(ui::FieldKind::Memo).prompted(u"Opis"_s).onTab(u"&3) SIM"_s);
    metode.field(M::OPISW).formOnly().as(ui::FieldKind::Memo).prompted(u"Opis"_s).onTab(u"&4) BS"_s);
    metode.formClass<UpdateMETODE>();
    metode.add(registry);
}

} // namespace krave::Internal
