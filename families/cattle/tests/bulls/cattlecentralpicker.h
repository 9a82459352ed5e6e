#pragma once
// The central bull list as a picker ("BrowseBikoviGOO" asked to select), as
// both cattle programs' bull tests check it over their central list of two
// bulls with the keys 21 and 22: the second bull chosen is left in the
// session's GBIKOVI buffer, and a list left without a choice after it
// leaves the buffer empty (a blank HB and a key of 0); and the picker a
// bull form's take-over test puts in its place.

#include "platform/data/session.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedure.h"
#include "platform/ui/procedureregistry.h"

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

// "BrowseBikoviGOO" of the program's registry replaced by a picker that
// empties the caller's GBIKOVI buffer and leaves in it the bull `key` numbered
// `hb`; while `key` (read at each call) is 0 it is closed without a choice.
template<class GBIKOVI>
void fakeCentralPicker(const qint32 &key, const QString &hb)
{
    ui::ProcedureRegistry &program = ui::ProcedureRegistry::program();
    program.remove(QStringLiteral("BrowseBikoviGOO"));
    program.add(QStringLiteral("BrowseBikoviGOO"), ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                [&key, hb](const ui::ProcedureCall &call) {
                    GBIKOVI &g = call.session->record<GBIKOVI>();
                    g = GBIKOVI();
                    if (key == 0)
                        return ui::ResponseCode::Cancelled;
                    g.KLJUC = key;
                    g.HB = hb;
                    return ui::ResponseCode::Completed;
                });
}

} // namespace cattletest
