#pragma once
// The correction-factor tables of the single-milking recording, one pair
// shared by every program on a database: the milk factors and covariances
// (morning and evening) and the fat factors, each a list keyed on the lower
// bound of the milking interval with its form. A program declares them over
// its dictionary's record types of the two tables (the same layout in every
// program) with its own titles, prompts and pictures:
//
//   common::lactation::registerFactorTables<FMLEKO, FMAST>(registry, texts);
//
// The milk form shows the bounds one under the other and the four values in a
// grid: the columns "FAKTOR" and "KOVARIJANSA", the rows "JUTARNJA MUŽA" and
// "VEČERNJA MUŽA". Each entry keeps its prompt as its name in messages.

#include "platform/ui/form/codelist.h"
#include "platform/ui/list/listwindow.h"

#include <QtCore/QStringList>

#include <array>

namespace common::lactation {

// What differs between the programs' factor lists.
struct FactorTableTexts
{
    QString milkList;           // "BrowseFMleko"
    QString milkTitle;
    QString milkForm;           // "UpdateFMLEKO"
    QString fatList;
    QString fatTitle;
    QString fatForm;
    QString order;              // the one tab: "&1) Interval"
    QString formTab;            // the form's tab: "&1) General"
    QString hoursPicture;       // the bounds
    QString factorPicture;      // the milk factors and covariances
    QString fatPicture;         // the fat factor
    QString fromPrompt, toPrompt;
    QString morningFactorPrompt, morningCovariancePrompt, eveningFactorPrompt, eveningCovariancePrompt;
    QString fatPrompt;
    QString milkHoursGroup;     // the group over the bounds of the milk list ...
    QString fatHoursGroup;      // ... and of the fat list
    bool headerSorting = true;
    int boundsWidth = 0;        // the bounds' columns in characters (0: their picture's), so the group's header fits
};

namespace Internal {

// Columns stand under the group headers of the list, in the declared order.
class GroupedFactorList : public ui::ListWindow
{
public:
    GroupedFactorList(const ui::ProcedureCall &call, ui::ListDeclaration d, QStringList groups, int boundsWidth = 0)
        : ui::ListWindow(call, std::move(d)), m_groups(std::move(groups)), m_boundsWidth(boundsWidth)
    {
    }

protected:
    void declare(ui::ListDeclaration &d) override
    {
        for (int i = 0; i < d.columns.size() && i < m_groups.size(); ++i)
            d.columns[i].group = m_groups.at(i);
        for (int i = 0; i < d.columns.size() && i < 2; ++i)
            if (m_boundsWidth > 0)
                d.columns[i].width = m_boundsWidth;
    }

private:
    QStringList m_groups;
    int m_boundsWidth = 0;
};

// Moves the entries of `cells` (morning factor, morning covariance, evening
// factor, evening covariance: field indexes of the form's table) out of the
// form's column of prompts into a grid under the captions, in that place, and
// lets Tab and Enter go along its rows. Nothing moves when the form lacks one
// of them.
void arrangeFactorGrid(ui::FormWindow &form, const std::array<int, 4> &cells);

template<class Milk>
class FactorGridForm : public ui::CodeListForm
{
public:
    using CodeListForm::CodeListForm;

protected:
    int startup() override
    {
        const int level = CodeListForm::startup();
        if (level == 0 && widget()) {
            using M = typename Milk::F;
            arrangeFactorGrid(*this, {M::JF.index, M::JK.index, M::VF.index, M::VK.index});
        }
        return level;
    }
};

} // namespace Internal

template<class Milk, class Fat>
void registerFactorTables(ui::ProcedureRegistry &registry, const FactorTableTexts &t)
{
    const auto grouped = [width = t.boundsWidth](QStringList groups) {
        return [groups, width](const ui::ProcedureCall &call, ui::ListDeclaration d) {
            return (new Internal::GroupedFactorList(call, std::move(d), groups, width))->execute();
        };
    };

    ui::CodeList<Milk> milk(t.milkList, t.milkTitle, t.milkForm);
    using M = typename Milk::F;
    milk.order(t.order, Milk::Key::po_intervalu, ui::LocatorKind::Incremental);
    milk.list.headerSorting = t.headerSorting;
    milk.field(M::DINTERVAL).titled(QStringLiteral("od")).prompted(t.fromPrompt).picture(t.hoursPicture).onTab(t.formTab);
    milk.field(M::GINTERVAL).titled(QStringLiteral("do")).prompted(t.toPrompt).picture(t.hoursPicture);
    milk.field(M::JF).titled(QStringLiteral("FAKTOR")).prompted(t.morningFactorPrompt).picture(t.factorPicture);
    milk.field(M::JK).titled(QStringLiteral("KOVARIJANSA")).prompted(t.morningCovariancePrompt).picture(t.factorPicture);
    milk.field(M::VF).titled(QStringLiteral("FAKTOR")).prompted(t.eveningFactorPrompt).picture(t.factorPicture);
    milk.field(M::VK).titled(QStringLiteral("KOVARIJANSA")).prompted(t.eveningCovariancePrompt).picture(t.factorPicture);
    milk.runList = grouped({t.milkHoursGroup, t.milkHoursGroup, QString::fromUtf8("JUTARNJA MUŽA"),
                            QString::fromUtf8("JUTARNJA MUŽA"), QString::fromUtf8("VEČERNJA MUŽA"),
                            QString::fromUtf8("VEČERNJA MUŽA")});
    milk.template formClass<Internal::FactorGridForm<Milk>>();
    milk.add(registry);

    ui::CodeList<Fat> fat(t.fatList, t.fatTitle, t.fatForm);
    using A = typename Fat::F;
    fat.order(t.order, Fat::Key::po_intervalu, ui::LocatorKind::Incremental);
    fat.list.headerSorting = t.headerSorting;
    fat.field(A::DINTERVAL).titled(QStringLiteral("od")).prompted(t.fromPrompt).picture(t.hoursPicture).onTab(t.formTab);
    fat.field(A::GINTERVAL).titled(QStringLiteral("do")).prompted(t.toPrompt).picture(t.hoursPicture);
    fat.field(A::F_).titled(QStringLiteral("FAKTOR")).prompted(t.fatPrompt).picture(t.fatPicture);
    fat.runList = grouped({t.fatHoursGroup, t.fatHoursGroup});
    fat.add(registry);
}

} // namespace common::lactation
