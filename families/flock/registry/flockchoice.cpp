/*
 * Builds the declaration of a list for choosing one animal, from the profile's tables and the
 * caller's wording. Joins come first because the owner's name column needs the owner join's index;
 * columns, sort orders, colours and actions follow. Nothing is read here: the colour function runs
 * later, on the rows shown.
 */
#include "flockchoice.h"

#include "flockprofile.h"

#include "platform/data/view.h"
#include "platform/ui/list/recordlistview.h"

#include <QtGui/QColor>

using namespace Qt::StringLiterals;

namespace flock {
using namespace ::common;

ui::ListDeclaration flockChoiceList(const FlockProfile &p, const FlockChoice &choice)
{
    using J = data::View::Join;
    const RelatedFields &r = p.related;
    ui::ListDeclaration d;
    d.title = choice.title;
    d.primary = p.animals;
    // Each join hangs on the previous one's index: owner, then place, then office. Left outer
    // joins keep an animal in the list even when its owner or place is not found.
    const int owner = d.join(*p.owners, J::LeftOuter, {{p.owner, r.ownerCode}});
    const int place = d.join(*p.places, J::LeftOuter, {{r.ownerPlace, r.placeCode}}, owner);
    d.join(*p.offices, J::LeftOuter, {{r.placeOffice, r.officeCode}}, place);
    d.column(u"TETOVIR"_s, p.fields.tattoo, u"@s12"_s);
    d.column(choice.idHeader, p.identifier, u"@s12"_s);
    d.column(u"SIFRA"_s, p.owner, u"@s4"_s);
    d.column(u"VLASNIK"_s, r.ownerName, u"@s25"_s, owner);
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    d.order(u"&1) TETOVIR"_s, p.byTattoo, choice.tattooLocator);
    d.order(choice.idTab, p.identifierKey, choice.idLocator);
    d.storeSortOrder = true;
    d.headerSorting = true;
    // The field number and the flag are captured by value because the function is called after
    // this one has returned.
    d.rowColours = [yearling = p.fields.yearling, bar = p.choiceSelectsYearlingsGreen](const ui::RecordListView &list,
                                                                                      const data::ViewRow &row) {
        ui::RowColours c;
        if (list.view().value(row, 0, yearling).toInt() != 0) {
            c.text = QColor(0, 128, 0);
            if (bar)
                c.selectedBackground = c.text;
        }
        return c;
    };
    for (const auto &[text, procedure] : choice.actions)
        d.action({.name = procedure, .text = text, .procedure = procedure, .withCurrentRow = true});
    return d;
}

} // namespace flock
