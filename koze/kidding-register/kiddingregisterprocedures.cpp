/*
 * Registers the kidding windows and puts a list of its own in place of the shared kiddings list.
 * That list changes the shared declaration before the window is built and moves one button after
 * the base startup has run.
 */
#include "kiddingregisterprocedures.h"

#include "batches.h"
#include "closedregister.h"
#include "kiddingprofile.h"

#include "families/flock/calvingregister/flockregister.h"
#include "families/flock/calvings/flockbirthlists.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace koze {

namespace {

// The kiddings' list: the bucks' progeny test and the query stand right after
// "&View", before the buttons that edit.
class KiddingsList : public ui::ListWindow
{
public:
    // declaration() is static, so it can be called here before the base class is constructed.
    explicit KiddingsList(const ui::ProcedureCall &call) : ListWindow(call, declaration()) {}

protected:
    int startup() override
    {
        // The buttons are looked up only after the base startup returns 0; any other level goes
        // straight back to the caller.
        const int level = ListWindow::startup();
        if (level != 0)
            return level;
        QPushButton *test = button(u"bioTest"_s);
        QPushButton *query = button(u"query"_s);
        if (!test || !query)
            return level;
        for (QBoxLayout *row : widget()->findChildren<QBoxLayout *>()) {
            // indexOf gives -1 for a widget the layout does not hold directly, so only the row
            // with both buttons is changed.
            if (row->indexOf(test) < 0 || row->indexOf(query) < 0)
                continue;
            // Remove first, then ask for the index, because removal shifts it: with query at 1 and
            // test at 2, test moves to 1 and query goes in at 2.
            row->removeWidget(query);
            row->insertWidget(row->indexOf(test) + 1, query);
            // Moving a widget within a layout leaves the Tab order as it was, so it is set
            // separately.
            QWidget::setTabOrder(test, query);
            break;
        }
        return level;
    }

private:
    static ui::ListDeclaration declaration()
    {
        ui::ListDeclaration d = flock::flockBirthsList<KiddingRecords>();
        for (ui::ListAction &a : d.actions)
            if (a.name == u"bioTest"_s)
                a.besideView = true;
        return d;
    }
};

} // namespace

void registerKiddingRegisterProcedures(ui::ProcedureRegistry &registry)
{
    flock::registerFlockBirthWindows<KiddingRecords>(registry);
    // Must follow the shared registration above, so that the entry left under this name runs
    // KiddingsList.
    registry.remove(u"BrowseJagnjenja"_s);
    registry.add(u"BrowseJagnjenja"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 &ui::ListWindow::run<KiddingsList>);
    flock::registerFlockRegisterWindows<KiddingRecords>(registry);
    registerClosedRegisterWindows(registry);
    registerKiddingBatches(registry);
}

} // namespace koze
