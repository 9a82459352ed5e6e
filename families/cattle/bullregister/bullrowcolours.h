#pragma once
// The grey rows of the cattle programs' bull lists: a row grey in its text and
// in its highlighted bar, and the bull register's rows of the bulls the
// central list does not know (a central key of 0).

#include "platform/data/view.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/recordlistview.h"

#include <QtGui/QColor>

namespace cattle {

// The colours of a row: grey text and a grey highlighted bar when `grey`.
inline ui::RowColours greyRow(bool grey)
{
    ui::RowColours c;
    if (grey) {
        c.text = QColor(0x80, 0x80, 0x80);
        c.selectedBackground = QColor(0x80, 0x80, 0x80);
    }
    return c;
}

// The row colours of a list over the program's bulls BIKOVI: grey without a central key.
template<class BIKOVI>
ui::RowColours unlinkedBullGrey(const ui::RecordListView &list, const data::ViewRow &row)
{
    return greyRow(list.view().value(row, 0, BIKOVI::F::KLJUC).toInt() == 0);
}

} // namespace cattle
