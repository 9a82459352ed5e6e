#pragma once
// The code lists that describe an owner and are alike in every program: the
// contract types with their contract text (BrowseUgovori / UpdateUgovori) and
// the housing methods (BrowseNaciniDrzanja / UpdateNACINDRZ).
//
//   common::registerContractTypes<Ugovori>(registry);
//   (or registerContractTypes<Ugovori, ContractTexts{...}> where the form differs, contractform.h)
//   common::registerHousingMethods<NACINDRZ>(registry);

#include "codelistprofile.h"
#include "contractform.h"

#include "platform/ui/procedureregistry.h"

namespace common {

template<class Ugovori, ContractTexts texts = ContractTexts{}>
void registerContractTypes(ui::ProcedureRegistry &registry)
{
    using namespace Qt::StringLiterals;
    CodeListProfile<Ugovori> contracts;
    contracts.listName = u"BrowseUgovori"_s;
    contracts.title = u"VRSTE UGOVORA"_s;
    contracts.formName = u"UpdateUgovori"_s;
    contracts.orders = {{u"&1) Ugovor"_s, Ugovori::Key::Po_ShUgovora}};
    ui::CodeList<Ugovori> ugovori = codeList(contracts);
    ugovori.field(Ugovori::F::SH_UGOVORA).onTab(u"&1) Ugovor"_s);
    ugovori.fields({Ugovori::F::NAZIVUGOVORA, Ugovori::F::CENA, Ugovori::F::OBELEZAVANJE});
    ugovori.template formClass<ContractForm<Ugovori, texts>>();
    ugovori.add(registry);
}

template<class NACINDRZ>
void registerHousingMethods(ui::ProcedureRegistry &registry)
{
    using namespace Qt::StringLiterals;
    CodeListProfile<NACINDRZ> housing;
    housing.listName = u"BrowseNaciniDrzanja"_s;
    housing.title = u"NAČINI DRŽANJA"_s;
    housing.formName = u"UpdateNACINDRZ"_s;
    housing.orders = {{u"&1) NAČIN"_s, NACINDRZ::Key::PO_NACINU}};
    housing.code = NACINDRZ::F::NACINDRZANJA;
    codeList(housing).add(registry);
}

} // namespace common
