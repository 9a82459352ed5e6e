/*
 * Sets up the lists of calvings of a period, for one owner or for all, by filling in the register
 * engine's setup, profile and declaration. The scope given to the constructor picks the print, the
 * form and whether calvings can be inserted. The window then adds two things of its own: it ties
 * the insert button to there being rows, and it prepares the buffers for a new calving.
 */
#include "kravecalvinglists.h"

#include "platform/core/clippedtext.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"

#include <QtWidgets/QPushButton>

namespace krave {

namespace {

cattle::CalvingPeriodWindow::Setup calvingListSetup(CalvingScope scope)
{
    const bool all = scope == CalvingScope::All;
    cattle::CalvingPeriodWindow::Setup setup;
    // The kind passed in is ignored in favour of the captured scope, which is held by value
    // because the callback outlives this function.
    setup.declare = [scope](cattle::CalvingListKind, const CalvingPeriod &period) {
        return calvingListDeclaration(scope, period);
    };
    setup.print = all ? QStringLiteral("IspisSvaTelenja") : QStringLiteral("IspisTelenjaVL");
    if (all) {
        setup.exportProcedure = QStringLiteral("ExportKnjigeRegistar");
        setup.exportText = QStringLiteral("EXPORT -> Export.txt");
        // Insert and change only: a calving is not deleted from this list.
        setup.form = QStringLiteral("UpdateSvaTelenja");
        setup.insert = true;
    }
    setup.owner = [](data::Session &s) {
        const VLASNICI &owner = s.record<VLASNICI>();
        return QStringList{owner.SH_VLASNIKA, owner.IME};
    };
    setup.count = countColumns();
    return setup;
}

} // namespace

cattle::CalvingCountColumns countColumns()
{
    return {QStringLiteral("Promene"), QStringLiteral("DATUM_T"), QStringLiteral("SH_VLASNIKA")};
}

const cattle::CalvingListProfile &calvingListProfile()
{
    static const cattle::CalvingListProfile profile = [] {
        cattle::CalvingListProfile p;
        p.geneColumns = true;
        p.allTitle = QStringLiteral("REGISTAR TELENJA");
        p.upperQuery = true;
        return p;
    }();
    return profile;
}

ui::ListDeclaration calvingListDeclaration(CalvingScope scope, const CalvingPeriod &period)
{
    ui::ListDeclaration d =
        cattle::calvingListDeclaration<CalvingListRecords>(calvingListKind(scope), calvingListProfile(), period);
    // The same form name stands in calvingListSetup; change both together.
    if (scope == CalvingScope::All)
        d.form = QStringLiteral("UpdateSvaTelenja");
    return d;
}

CalvingPeriodList::CalvingPeriodList(const ui::ProcedureCall &call, CalvingScope scope)
    : cattle::CalvingPeriodWindow(call, calvingListKind(scope), calvingListSetup(scope))
{
}

int CalvingPeriodList::startup()
{
    if (const int r = CalvingPeriodWindow::startup(); r != 0)
        return r;
    if (kind() == cattle::CalvingListKind::All) {
        // A new calving is the current row's cow's: none on an empty list.
        const auto insertWithRows = [this] {
            // This can only switch the button off: one already disabled stays so even when the
            // list has rows.
            if (QPushButton *insert = button(QStringLiteral("insert")))
                insert->setEnabled(insert->isEnabled() && !list()->isEmpty());
        };
        connect(list(), &ui::RecordListView::rowsReloaded, this, insertWithRows);
        connect(list(), &ui::RecordListView::currentChanged, this, insertWithRows);
        // Run once by hand, since rows loaded during the base startup came before the connections.
        insertWithRows();
    }
    return 0;
}

// A new calving belongs to the cow of the current row: her row, her dam and
// her owner's assistant into the buffers, the calving's own buffer blank.
void CalvingPeriodList::primeRecord()
{
    // Order matters. The current row is loaded first to bring in the cow, then the Promene buffer
    // is cleared of that row's calving, and only then is IDG set, or the clearing would wipe it.
    // On an empty list or a failed load GRLA is blanked, so the new calving gets an empty IDG
    // instead of that of a cow left in the buffer.
    data::Session &s = *session();
    if (list()->isEmpty() || !list()->loadCurrent())
        s.record<GRLA>() = GRLA();
    s.access<Promene>().clearBuffer();
    s.record<Promene>().IDG = core::clipped(s.record<GRLA>().IDG);
}

} // namespace krave
