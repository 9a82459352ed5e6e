#include "herdwindows.h"

#include "govedaanimalprofile.h"
#include "herdchanges.h"

#include "goveda/frame/govedaprofile.h"
#include "goveda_dict/tables/AVlasnici.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Promene.h"
#include "goveda_dict/tables/REMARK.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "common/calvings/calvingsave.h"
#include "common/registry/listprintcolumns.h"
#include "common/registry/registerbatches.h"
#include "common/registry/registrywindows.h"
#include "families/cattle/calvings/calvingfills.h"
#include "families/cattle/registry/registrylists.h"
#include "common/registry/holdingslist.h"

#include "platform/core/clock.h"
#include "platform/data/error.h"
#include "platform/data/tablerelations.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/report/columnreport.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/reportui/orderdialog.h"
#include "platform/ui/reportui/reportrunner.h"


using namespace Qt::StringLiterals;

namespace goveda {

// ---- lists ----

ui::ListDeclaration retaggedListDeclaration()
{
    ui::ListDeclaration d = cattle::retaggedAnimalsList<REMARK>("@s14");
    // Each character typed finds the first row that begins with it.
    for (ui::ListSortOrder &o : d.orders)
        o.locator = ui::LocatorKind::Step;
    return d;
}

ui::ListDeclaration ownerHoldingsListDeclaration()
{
    return cattle::ownerHoldingsList<HIDOVI>(ui::LocatorKind::Incremental);
}

ui::ListDeclaration holdingsListDeclaration()
{
    return common::holdingsList<HIDOVI, VLASNICI, MESTA>(
        {.farmNumberHeader = "BPG",
         .addressHeader = "ADRESA",
         .placePicture = "@s25",
         .holdingHeader = "HID",
         .locator = ui::LocatorKind::Incremental,
         .queryFamily = "BrowseHIDbrojeva",
         .print = [](ui::ListWindow &list, const QString &query) {
             runHerdListPrint(*list.session(), HerdListPrint::Kind::Holdings, query, list.window());
         }});
}

ui::ListDeclaration eventsListDeclaration()
{
    ui::ListDeclaration d;
    d.title = u"PROMENE"_s;
    d.table<Promene>();
    d.editInPlace = true;
    d.order(u"&1) ID"_s, Promene::Key::Po_IDG_O);
    d.column(u"IDG"_s, Promene::Field::IDG, u"@s14"_s);
    d.column(u"TETOVIR GRLA"_s, Promene::Field::TETOVIR_GR, u"@s13"_s);
    d.column(u"PARITET"_s, Promene::Field::PARITET, u"@n2"_s).alignment = Qt::AlignRight;
    d.column(u"DATUM O"_s, Promene::Field::DATUM_O, u"@D5b"_s);
    d.column(u"DATUM T"_s, Promene::Field::DATUM_T, u"@D5b"_s);
    d.column(u"DATUM L"_s, Promene::Field::DATUM_L, u"@D5b"_s);
    d.queryFromColumns(u"SvePromene"_s);
    // The register's lock holds here as in the calving forms: a calving dated
    // on or before it is neither added, changed nor deleted.
    d.writeRow = [](ui::RecordListView &list, ui::RowWrite write, const data::ViewRow *stored) -> data::Result {
        data::Session &s = list.session();
        const qint32 lock = ui::AppState::instance().lockDate(QString::fromLatin1(settings::kRegisterLockedTo));
        const qint32 before = stored ? list.view().value(*stored, 0, Promene::Field::DATUM_T).toInt() : 0;
        if (const QString refused = lockedEventRefusal(write, before, s.record<Promene>().DATUM_T, lock);
            !refused.isEmpty())
            return data::Error(data::BackEndError, refused);
        data::TableRelations &relations = s.relations(Promene::def());
        // A row added here is told apart from every other by its own
        // identifier, drawn as a calving's is: a blank one would be refused
        // on the second row added.
        Promene &event = s.record<Promene>();
        if (write == ui::RowWrite::Insert && event.RECID.trimmed().isEmpty())
            event.RECID = common::CalvingSave(s, cattle::calvingTables()).newRowId(ui::AppState::instance().today());
        switch (write) {
        case ui::RowWrite::Insert: return relations.insert();
        case ui::RowWrite::Change: return relations.update();
        case ui::RowWrite::Delete: break;
        }
        return relations.remove();
    };
    return d;
}

QString lockedEventRefusal(ui::RowWrite write, qint32 storedCalving, qint32 enteredCalving, qint32 lockDay)
{
    const bool stored = write != ui::RowWrite::Insert && storedCalving > 0 &&
                        common::CalvingSave::lockedDay(storedCalving, lockDay);
    const bool entered = write != ui::RowWrite::Delete && enteredCalving > 0 &&
                         common::CalvingSave::lockedDay(enteredCalving, lockDay);
    return stored || entered ? common::CalvingSave::lockedText(lockDay) : QString();
}

ui::ListDeclaration ownerPickerDeclaration(bool second)
{
    ui::ListDeclaration d;
    d.title = u"IZABERI VLASNIKA"_s;
    d.primary = second ? &AVlasnici::def() : &VLASNICI::def();
    d.column(u"Sifra"_s, VLASNICI::Field::SH_VLASNIKA, u"@s4"_s);
    d.column(u"Prezime i ime"_s, VLASNICI::Field::IME, u"@s25"_s);
    d.order(u"&1) Ime"_s, VLASNICI::Key::Po_Imenu);
    d.order(u"&2) Sifra"_s, VLASNICI::Key::Po_ShVlasnika);
    return d;
}

// ---- prints ----

namespace {

report::ColumnReport retaggedPrint()
{
    report::ColumnReport r =
        common::retaggedListPrint(animalProfile(), ui::AppState::instance().setting(u"NAZIVFIRME"_s).left(45), u"@s14"_s);
    // The column titles in a frame, the columns ruled apart down every line.
    const double top = r.titleY - 1;
    const double bottom = r.titleY + r.titleLineHeight;
    r.rules = {.width = 78, .headerLines = {top, bottom}, .headerTop = top, .headerBottom = bottom, .rows = true,
               .first = true, .last = true};
    return r;
}

// The holdings' list, its footer's day and time in the desktop's short
// formats, its page number after "Page".
report::ColumnReport holdingsPrint()
{
    ui::AppState &state = ui::AppState::instance();
    report::ColumnReport print =
        common::holdingsListPrint(holdingTables(),
                                  {.ownerBpg = VLASNICI::Field::BPG, .ownerName = VLASNICI::Field::IME,
                                   .ownerAddress = VLASNICI::Field::ADRESA, .places = &MESTA::def(),
                                   .placeName = MESTA::Field::NAZIV, .desktopDateTime = true},
                                  state.setting(u"NAZIVFIRME"_s), state.setting(u"ADRESA"_s), state.setting(u"MESTO"_s),
                                  state.today(), state.clock().now().time());
    print.footer << report::Item::text(168, 2, u"Page"_s);
    return print;
}

report::ColumnReport herdPrintColumns(HerdListPrint::Kind kind)
{
    return kind == HerdListPrint::Kind::Retagged ? retaggedPrint() : holdingsPrint();
}

} // namespace

QStringList HerdListPrint::orders(Kind kind)
{
    return herdPrintColumns(kind).orderNames();
}

struct HerdListPrint::Private
{
    Private(data::Session &session, Kind kind)
        : columns(herdPrintColumns(kind)),
          print(session, kind == Kind::Retagged ? REMARK::def() : HIDOVI::def(), columns.definition())
    {
    }
    report::ColumnReport columns;
    report::ViewReport print;
};

HerdListPrint::HerdListPrint(data::Session &session, Kind kind, const QString &order, const QString &query)
    : d(std::make_unique<Private>(session, kind))
{
    data::View &view = d->print.view();
    if (kind == Kind::Holdings) {
        view.join(VLASNICI::def(), data::View::Join::LeftOuter, {{HIDOVI::Field::SH_VLASNIKA, VLASNICI::Field::SH_VLASNIKA}});
        view.join(MESTA::def(), data::View::Join::LeftOuter, {{VLASNICI::Field::SH_MESTA, MESTA::Field::SH_MESTA}}, 1);
    }
    d->columns.applyOrder(view, order);
    d->print.request().pendingFilter = query;
}

HerdListPrint::~HerdListPrint() = default;

report::ReportController &HerdListPrint::controller() { return d->print.controller(); }

report::ReportRequest &HerdListPrint::request() { return d->print.request(); }

ui::ResponseCode runHerdListPrint(data::Session &session, HerdListPrint::Kind kind, const QString &query, QWidget *parent)
{
    const std::optional<QString> order = reportui::chooseOrder(HerdListPrint::orders(kind), parent);
    if (!order)
        return ui::ResponseCode::Cancelled;
    HerdListPrint print(session, kind, *order, query);
    return reportui::runReport(print.controller(), print.request(), parent);
}

// ---- batches ----

namespace {

// A batch that runs in one transaction and failed: what became of the rows,
// what to do, then the engine's words.
std::function<QString(const data::Result &)> batchFailed(const QString &nothingChanged)
{
    return [nothingChanged](const data::Result &failed) {
        return nothingChanged + u" Pokušajte ponovo za koji trenutak; ako se greška ponovi, javite je podršci.\n"_s
               + failed.error().engineWords();
    };
}

} // namespace

ui::ResponseCode checkKinship(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    const ui::ProcessDeclaration check{
        .procedure = u"ProveriIncest"_s, .title = u"PROVERA U TOKU..."_s,
        .look = ui::ProcessWindow::Look::ExecutingQuery, .cancellable = false, .caption = u"Proveri incest"_s,
        .doneText = QString(),   // the marks tell it: no word at the end
        .failedMessage = batchFailed(u"Provera nije uspela, oznake su ostale kakve su bile."_s)};
    return ui::runProcess(check, [&](ui::ProcessRun &run) {
        const common::KinshipMarks marks = markCalvingKinship(*call.session);
        run.count(0, marks.marked);
        return marks.result;
    }, call.caller);
}

ui::ResponseCode fillMajorityBreeds(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    const ui::ProcessDeclaration fill{
        .procedure = u"UpisVecinskogGena"_s, .title = u"UPIS VECINSKOG GENA..."_s,
        .look = ui::ProcessWindow::Look::ExecutingQuery, .cancellable = false,
        .caption = u"Upiši većinski gen u rasu u telenjima"_s,
        .doneText = QString(),   // the breeds tell it: no word at the end
        .failedMessage = batchFailed(u"Upis nije uspeo, telenja su ostala kakva su bila."_s)};
    return ui::runProcess(fill, [&](ui::ProcessRun &run) {
        int rows = 0;
        const data::Result r = writeMajorityBreeds(*call.session, &rows);
        run.count(0, rows);
        return r;
    }, call.caller);
}

} // namespace goveda
