#pragma once
// The central bull list as a picker ("BrowseBikoviGOO" asked to select), as
// both cattle programs' bull tests check it over their central list of two
// bulls with the keys 21 and 22: the second bull chosen is left in the
// session's GBIKOVI buffer, and a list left without a choice after it
// leaves the buffer empty (a blank HB and a key of 0).

#include "platform/data/session.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedure.h"

#include <QtCore/QString>

#include <gtest/gtest.h>

#include <functional>

namespace cattletest {

// `open` runs the picker on `windows` with a select request and hands it to
// its argument; `secondHb` is the number of the bull with the key 22.
template<class GBIKOVI>
void expectCentralPickerLeavesItsChoiceOrNothing(
    const std::function<ui::ResponseCode(const std::function<void(ui::ListWindow &)> &)> &open, data::Session &windows,
    const QString &secondHb)
{
    EXPECT_EQ(open([](ui::ListWindow &list) {
                  list.list()->setCurrentIndex(1);
                  list.selectCurrent();
              }),
              ui::ResponseCode::Completed);
    EXPECT_EQ(windows.record<GBIKOVI>().HB, secondHb);
    EXPECT_EQ(windows.record<GBIKOVI>().KLJUC, 22);
    // Left without a choice after an earlier pick: nothing is handed back.
    EXPECT_EQ(open([](ui::ListWindow &) {}), ui::ResponseCode::Cancelled);
    EXPECT_EQ(windows.record<GBIKOVI>().HB, QString());
    EXPECT_EQ(windows.record<GBIKOVI>().KLJUC, 0);
}

} // namespace cattletest
