// SpisakIzlucenih: the cattle family's culled list over Krave's work table,
// with the text export of its cows.

#include "reviewwindows.h"

#include "culledexport.h"
#include "kraveculledlist.h"

#include "families/cattle/reviews/ereportfills.h"
#include "families/cattle/reviews/herdcountfills.h"
#include "krave/frame/calvingrow.h"
#include "platform/data/session.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"

#include <QtCore/QDir>

namespace krave::reviews {

namespace {

using cattle::herdcounts::CulledChoice;

// IzvozIzlucenih: the file in the current folder; the outcome is told.
void exportCulled(ui::ListWindow &list, const CulledChoice &choice)
{
    const QString name = culledExportFileName(choice.breed, choice.office);
    // The path follows the program's current folder at the moment of the export.
    const QString path = QDir::current().filePath(name);
    ui::ProcessWindow progress(ui::ProcessWindow::Look::ProcessingRecords, list.widget());
    progress.setProcedureName(QStringLiteral("IzvozIzlucenih"));
    CulledExportResult result;
    // The whole export runs inside a single call of this step, which then returns false because no
    // work is left. Cancelling is therefore noticed only through the progress callback, between
    // one cow and the next.
    progress.run([&](ui::ProcessWindow &w) {
        // The choice serves only to name the file. The rows come from SPERIOD as it stands,
        // without filtering by breed or office.
        result = writeCulledExport(*list.session(), path, [&w](int done, int total) {
            w.setRange(total);
            w.setProgress(done);
            return !w.cancelRequested();
        });
        return false;
    });
    // A cancelled export carries a successful result, so both must be checked before the outcome
    // is shown without the error icon.
    const bool created = result.result && !result.cancelled;
    ui::MessageBox::show(culledExportOutcome(result, name), QString(), created ? ui::MessageIcon::None : ui::MessageIcon::Error);
}

} // namespace

cattle::herdcounts::CulledListProfile culledListProfile()
{
    // Starts from the cattle family's profile, so whatever is not assigned below keeps the
    // family's value.
    cattle::herdcounts::CulledListProfile p = cattle::culledListProfile();
    p.selection = {.workTableName = QString::fromLatin1(kCulledTable),
                   .calvingCondition = calvingRowCondition(QStringLiteral("p")),
                   .reasonRequired = false,
                   .tables = cattle::herdReportProfile()};
    p.yearSetting = QStringLiteral("Godina");
    p.organisationIdSetting = QStringLiteral("MaticniBrojOOO");
    p.staffSetting = QStringLiteral("Kadar2");
    p.queryFamily = QStringLiteral("BrowseGrla");
    p.columns = cattle::culledListColumns({.identifier = QStringLiteral("@s13"),
                                           .lactationCount = QStringLiteral("@n2"),
                                           .lactationSums = QStringLiteral("@n7"),
                                           .queryIdentifier = QStringLiteral("@s12"),
                                           .queryOwner = QStringLiteral("@s4"),
                                           .queryBreed = QStringLiteral("@s25"),
                                           .upperCased = false,
                                           .herdBookPart = true});
    // The merge setting is read when the list is filled, not when the profile is built, so a
    // changed setting counts from the next fill. The values are passed by position, with the merge
    // text between breed and office.
    p.fill = [](data::Session &session, const CulledChoice &c) {
        const QString merge = ui::AppState::instance().setting(QStringLiteral("SpojHFiRHF")).trimmed();
        return fillCulledList(session, {c.period.from, c.period.to, c.breed, merge, c.office});
    };
    p.totals = {.count = QStringLiteral("@n6"), .averageDays = QStringLiteral("@n_4b")};
    // The action holds a plain function pointer, so exportCulled gets the list and the choice as
    // arguments and keeps no state between runs.
    p.actions = {{QStringLiteral("export"), QStringLiteral("IZVOZ .txt"), &exportCulled}};
    return p;
}

ui::ResponseCode culledList(const ui::ProcedureCall &call)
{
    return cattle::herdcounts::openCulledList(call, culledListProfile());
}

} // namespace krave::reviews
