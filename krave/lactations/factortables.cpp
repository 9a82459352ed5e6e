// The correction-factor tables of the single-milking recording: milk factors
// and covariances (FMLEKO) and fat factors (FMAST), each a list with its form.

#include "lactationprocedures_p.h"

#include "krave_dict/tables/FMAST.h"
#include "krave_dict/tables/FMLEKO.h"
#include "platform/ui/form/codelist.h"
#include "platform/ui/list/listwindow.h"

using namespace Qt::StringLiterals;

namespace krave::Internal {

namespace {

// Columns stand under the group headers of the list, in the declared order.
class GroupedFactorList : public ui::ListWindow
{
public:
    // `groups` is matched to the columns by position only, not by field.
    GroupedFactorList(const ui::ProcedureCall &call, ui::ListDeclaration d, QStringList groups)
        : ui::ListWindow(call, std::move(d)), m_groups(std::move(groups))
    {
    }

protected:
    void declare(ui::ListDeclaration &d) override
    {
        // The loop stops at the shorter of the two lists, so columns beyond the last group keep no
        // group header and surplus groups are ignored.
        for (int i = 0; i < d.columns.size() && i < m_groups.size(); ++i)
            d.columns[i].group = m_groups.at(i);
    }

private:
    QStringList m_groups;
};

// Six groups for six columns: the interval pair, the morning pair and the evening pair. Their
// order must follow the field() calls in registerFactorTables(); a column put in between would
// shift every header after it.
class MilkFactorList : public GroupedFactorList
{
public:
    MilkFactorList(const ui::ProcedureCall &call, ui::ListDeclaration d)
        : GroupedFactorList(call, std::move(d),
                            {u"DUZINA INTERVALA"_s, u"DUZINA INTERVALA"_s, u"JUTARNJA MUŽA"_s, u"JUTARNJA MUŽA"_s,
                             u"VEČERNJA MUŽA"_s, u"VEČERNJA MUŽA"_s})
    {
    }
};

// Two groups for three columns: "od" and "do" share the interval header, and the third column,
// FAKTOR, stands without one.
class FatFactorList : public GroupedFactorList
{
public:
    FatFactorList(const ui::ProcedureCall &call, ui::ListDeclaration d)
        : GroupedFactorList(call, std::move(d), {u"DUŽINA INTERVALA"_s, u"DUŽINA INTERVALA"_s})
    {
    }
};

} // namespace

void registerFactorTables(ui::ProcedureRegistry &registry)
{
    // The minus in the picture leaves room for a negative value; the four milk factor and
    // covariance fields share it.
    const QString factor = u"@n-10.5"_s;
    const QString hours = u"@n6.2"_s;

    ui::CodeList<FMLEKO> milk(u"BrowseFMleko"_s, u"FAKTORI I KOVARIJANSE ZA PRINOS MLEKA"_s, u"UpdateFMLEKO"_s);
    using M = FMLEKO::F;
    milk.order(u"&1) Interval"_s, FMLEKO::Key::po_intervalu, ui::LocatorKind::Incremental);
    milk.list.headerSorting = true;
    // The column title is short because the group header above it names the interval, while the
    // form's prompt has to spell it out.
    milk.field(M::DINTERVAL).titled(u"od"_s).prompted(u"Interval od:"_s).picture(hours).onTab(u"&1) General"_s);
    milk.field(M::GINTERVAL).titled(u"do"_s).prompted(u"Interval do:"_s).picture(hours);
    // "FAKTOR" and "KOVARIJANSA" are each used as a title twice in this list, so only the group
    // header tells morning from evening.
    milk.field(M::JF).titled(u"FAKTOR"_s).prompted(u"JUTARNJA MUŽA - FAKTOR:"_s).picture(factor);
    milk.field(M::JK).titled(u"KOVARIJANSA"_s).prompted(u"JUTARNJA MUŽA - KOVARIJANSA:"_s).picture(factor);
    milk.field(M::VF).titled(u"FAKTOR"_s).prompted(u"VEČERNJA MUŽA - FAKTOR:"_s).picture(factor);
    milk.field(M::VK).titled(u"KOVARIJANSA"_s).prompted(u"VEČERNJA MUŽA - KOVARIJANSA:"_s).picture(factor);
    // The list class brings in the group headers; it is set, like the fields, before add() hands
    // the list to the registry.
    milk.listClass<MilkFactorList>();
    milk.add(registry);

    ui::CodeList<FMAST> fat(u"BrowseFMasti"_s, u"FAKTORI ZA PROCENAT MLEČNE MASTI"_s, u"UpdateFMAST"_s);
    using A = FMAST::F;
    fat.order(u"&1) Interval"_s, FMAST::Key::po_intervalu, ui::LocatorKind::Incremental);
    fat.list.headerSorting = true;
    fat.field(A::DINTERVAL).titled(u"od"_s).prompted(u"Interval od:"_s).picture(hours).onTab(u"&1) General"_s);
    fat.field(A::GINTERVAL).titled(u"do"_s).prompted(u"Interval do:"_s).picture(hours);
    // The fat factor has its own picture with three decimals and no sign, unlike the five decimals
    // of the milk factors.
    fat.field(A::F_).titled(u"FAKTOR"_s).prompted(u"FAKTOR:"_s).picture(u"@n8.3"_s);
    fat.listClass<FatFactorList>();
    fat.add(registry);
}

} // namespace krave::Internal
