#include "table1window.h"

#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/processwindow.h"

#include <QtCore/QElapsedTimer>

namespace common::shows {

namespace {

// The rows of a table, 0 when it cannot be counted (the bar then stays empty).
qint64 rowsOf(data::Session &session, const data::TableDef &table)
{
    data::TableAccess &access = session.access(table);
    qint64 rows = 0;
    if (!access.open())
        return 0;
    if (!access.count({}, {}, &rows))
        rows = 0;
    access.close();
    return rows;
}

} // namespace

Table1 readTable1InWindow(data::Session &session, const data::TableDef &animals, const data::TableDef &calvings,
                          const std::function<Table1(const Table1Progress &)> &read, QWidget *parent)
{
    ui::ProcessWindow window(ui::ProcessWindow::Look::ProcessingRecords, parent);
    window.setWindowTitle(QStringLiteral("Obrada u toku..."));
    window.setWindowModality(Qt::ApplicationModal);
    window.setCancellable(false);
    window.setRange(rowsOf(session, animals));
    window.setSecondRange(rowsOf(session, calvings));
    Table1 table;
    window.run([&](ui::ProcessWindow &w) {
        QElapsedTimer drawn;
        drawn.start();
        table = read([&](qint64 animals, qint64 calvings) {
            // The bars are drawn a few times a second, not for every row.
            if (drawn.elapsed() < 100)
                return;
            drawn.restart();
            w.setProgress(animals);
            w.setSecondProgress(calvings);
            w.keepGoing();
        });
        return false;
    });
    return table;
}

} // namespace common::shows
