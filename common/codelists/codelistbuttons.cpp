/*
 * Turns code list buttons, declared as data, into actions of a list window, and gives the code
 * lists their kept values and small field helpers. A click passes through callOnCurrent, which
 * reads the highlighted row before the procedure runs. The two date helpers convert between a day
 * number and dd/MM/yy text, with blank standing for 0.
 */
#include "codelistbuttons.h"

#include "codelistprofile.h"
#include "codelistvalues.h"
#include "placelists.h"

#include "platform/ui/appstate.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/listwindow.h"

namespace common {

CodeListValues &codeListValues()
{
    return ui::AppState::instance().keptInput<CodeListValues>(QStringLiteral("codelists.codeListValues"));
}

void addCodeListButtons(ui::ListDeclaration &d, const QList<CodeListButton> &buttons, bool picking,
                        const std::function<bool()> &breedChosen)
{
    for (const CodeListButton &b : buttons) {
        // The procedure works on the highlighted row, in the record buffer.
        ui::ListAction &a = d.action(b.text, [b](ui::ListWindow &list, const data::FilterExpression &) {
            callOnCurrent(list, b.procedure, b.use.rereadsList);
        });
        a.name = b.name;
        a.needsRows = b.use.needsRows;
        a.inMenu = b.use.menu != 0;
        // A menu of 2 gives order 2; -1 is in the menu too, but with order 0.
        a.menuOrder = b.use.menu > 0 ? b.use.menu : 0;
        a.tooltip = b.use.tooltip;
        if (b.use.shown == CodeListButtonUse::WhileBreedChosen)
            a.visible = breedChosen ? breedChosen : std::function<bool()>([] { return false; });
        else if (b.use.shown == CodeListButtonUse::NotPicking)
            a.visible = [picking] { return !picking; };
    }
}

} // namespace common

namespace common::detail {

ui::FieldLookup blankLookedUp(const ui::FormField &field)
{
    // Changes a copy, so the field's own lookup stays as declared.
    ui::FieldLookup lookup = field.lookupSpec();
    lookup.blankIsLookedUp = true;
    return lookup;
}

QString placeListDate(qint32 day)
{
    return day > 0 ? core::dateOf(day).toString(QStringLiteral("dd/MM/yy")) : QString();
}

std::optional<qint32> placeListDay(const QString &text)
{
    QDate date = QDate::fromString(text.trimmed(), QStringLiteral("dd/MM/yy"));
    // Two-digit years parse as 19xx: 49 becomes 2049, while 50 stays 1950.
    if (date.isValid() && date.year() < 1950)
        date = date.addYears(100);
    if (date.isValid())
        return core::dayNumber(date);
    if (text.trimmed().isEmpty())
        return 0;
    // Unreadable text gives no value, which keeps it distinct from a blank's 0.
    return std::nullopt;
}

} // namespace common::detail
