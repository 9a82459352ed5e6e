#pragma once
// The cow form's linear-score tabs "Lin. ocene HF", "Lin. ocene SIM" and
// "Lin. ocene BS" (the Brown Swiss traits in the Simmental columns): the
// scoring day, the traits (one digit, blank when zero), the defects under
// "EKSTERIJERNE GREŠKE (defekti)" and the scorer's name, each program
// with its own traits' and defects' lists and what else it shows.

#include "families/cattle/dictionary/linearscores.h"
#include "families/cattle/farmviews/animalformparts.h"

#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>

class QLabel;

namespace cattle {

struct LinearTabsLook
{
    bool withOtk;                 // "OTK" after the scoring day
    bool groupHeadings;           // "OKVIR", "NOGE" and "VIME" over the HF and SIM traits' groups
    bool defectChecks;            // the defects as check boxes, else one digit each
    bool polymastiaOption;        // SIM's "Polimastija" as an option ("Čisto", "Sa pasisama") after the defects, else its last trait
    QList<krave::LinearItem> (*traits)(krave::LinearFamily);
    QList<krave::LinearItem> (*defects)(krave::LinearFamily);
};

// The three tabs; `each` is given every field on them; the headings.
template<class GRLA>
QList<QLabel *> declareLinearTabs(ui::FormWindow &form, const LinearTabsLook &look,
                                  const std::function<void(ui::FormField &)> &each = {})
{
    using F = typename GRLA::Field;
    using krave::LinearFamily;
    const struct { const char *name; LinearFamily family; } tabs[] = {
        {"Lin. ocene HF", LinearFamily::Holstein},
        {"Lin. ocene SIM", LinearFamily::Simmental},
        {"Lin. ocene BS", LinearFamily::BrownSwiss},
    };
    // The trait groups of the HF and SIM tabs, each by its first trait.
    struct TraitGroup { LinearFamily family; int first; const char *heading; };
    const TraitGroup traitGroups[] = {
        {LinearFamily::Holstein, F::VISINAKRSTA, "OKVIR"},     {LinearFamily::Holstein, F::VEZAPVIMENA, "VIME"},
        {LinearFamily::Simmental, F::VISINAKRSTAS, "OKVIR"},   {LinearFamily::Simmental, F::POLOZAJNOGU, "NOGE"},
        {LinearFamily::Simmental, F::DUZINAPVIMENA, "VIME"},
    };
    const auto add = [&each](ui::FormField &f) {
        if (each)
            each(f);
    };
    QList<QLabel *> headings;
    for (const auto &tab : tabs) {
        form.addTab(QString::fromLatin1(tab.name));
        add(form.date(QStringLiteral("Datum ocenjivanja"), F::DATUMLO));
        if (look.withOtk)
            add(form.entry(QStringLiteral("OTK"), F::OTK, QStringLiteral("@n1b")));
        QList<krave::LinearItem> traits = look.traits(tab.family);
        if (!look.polymastiaOption && tab.family == LinearFamily::Simmental)
            traits.append({"Polimastija", F::POLIMASTIJA});
        for (const krave::LinearItem &item : traits) {
            for (const TraitGroup &g : traitGroups)
                if (look.groupHeadings && g.family == tab.family && g.first == item.field)
                    headings << addFormHeading(form, QString::fromLatin1(g.heading));
            add(form.entry(QString::fromUtf8(item.label), item.field, QStringLiteral("@n1b")));
        }
        headings << addFormHeading(form, QStringLiteral("EKSTERIJERNE GREŠKE (defekti)"));
        for (const krave::LinearItem &item : look.defects(tab.family))
            add(look.defectChecks ? form.checkBox(QString::fromUtf8(item.label), item.field)
                                  : form.entry(QString::fromUtf8(item.label), item.field, QStringLiteral("@n1b")));
        if (look.polymastiaOption && tab.family == LinearFamily::Simmental)
            add(form.optionGroup(QStringLiteral("Polimastija"), F::POLIMASTIJA,
                                 {{QStringLiteral("Čisto"), 0}, {QStringLiteral("Sa pasisama"), 1}}));
        add(form.entry(QStringLiteral("Ime ocenjivaca:"), F::IMEOCENJIVACA, QStringLiteral("@s30")));
    }
    return headings;
}

// The linear-score tabs a breed shows, by its first letter upper-cased: "S"
// SIM, "B" BS, "H" or "R" HF; a letter of no scheme all three.
struct LinearTabsShown
{
    bool holstein = true;
    bool simmental = true;
    bool brownSwiss = true;
};
inline LinearTabsShown linearTabsShown(const QString &breed)
{
    const krave::LinearFamily family = krave::linearFamily(breed.left(1).toUpper());
    if (family == krave::LinearFamily::None)
        return {};
    return {.holstein = family == krave::LinearFamily::Holstein,
            .simmental = family == krave::LinearFamily::Simmental,
            .brownSwiss = family == krave::LinearFamily::BrownSwiss};
}

// The stored animal's breed on its form: its scheme's tab shows and the other
// two hide, from `holsteinTab` on in declareLinearTabs' order; a breed of no
// scheme leaves the tabs as they are.
inline void showLinearTabs(ui::FormWindow &form, const QString &breed, int holsteinTab)
{
    const LinearTabsShown shown = linearTabsShown(breed);
    if (shown.holstein && shown.simmental && shown.brownSwiss)
        return;
    form.setTabVisible(holsteinTab, shown.holstein);
    form.setTabVisible(holsteinTab + 1, shown.simmental);
    form.setTabVisible(holsteinTab + 2, shown.brownSwiss);
}

} // namespace cattle
