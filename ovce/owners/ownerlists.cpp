#include "ownerlists.h"

#include "common/owners/ownerengine.h"

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

using V = VLASNICI::Field;

// The two tabs of a picker over one label of the owners, each with its locator.
template<class Owners>
void pickerTabs(ui::ListDeclaration &d, const QString &codeTab)
{
    d.order(u"&1) Ime"_s, Owners::Key::PO_IMENU);
    d.order(codeTab, Owners::Key::PO_SHVLASNIKA);
}

} // namespace

ui::ListDeclaration activeOwnerPicker()
{
    ui::ListDeclaration d;
    d.table<VLASNICI>();
    d.title = u"IZABERI VLASNIKA"_s;
    d.column(u"Sifra"_s, V::SH_VLASNIKA, u"@s4"_s).editable = false;
    d.column(u"Prezime i ime"_s, V::IME, u"@s25"_s).editable = false;
    pickerTabs<VLASNICI>(d, u"&2) Sifra"_s);
    d.filter = common::ownerListFilter(ownerProfile(), true);
    return d;
}

ui::ListDeclaration anyOwnerPicker()
{
    using A = AVLASNICI::Field;
    ui::ListDeclaration d;
    d.table<AVLASNICI>();
    d.title = u"IZABERI VLASNIKA"_s;
    d.column(u"Sifra"_s, A::SH_VLASNIKA, u"@s4"_s).editable = false;
    d.column(u"Prezime i ime"_s, A::IME, u"@s25"_s).editable = false;
    pickerTabs<AVLASNICI>(d, u"&2) Sifra"_s);
    return d;
}

ui::ListDeclaration breederPicker()
{
    return common::flockBreederPicker<OwnerTables>();
}

} // namespace ovce
