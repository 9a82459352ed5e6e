// The young-stock windows over the tables by their dictionary labels: the
// list in its four ranges, the form in its three variants, the transfer of a
// calf into the animal register, the calf review's book picker and the prints.

#include "youngstockprocedures.h"

#include "youngstocklist.h"
#include "youngstockprints.h"

#include "platform/core/clock.h"
#include "platform/core/picture.h"
#include "platform/data/filterexpression.h"
#include "platform/data/session.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtCore/QTimer>

namespace cattle {
using namespace ::common;

namespace {

using K = ui::ProcedureKind;
using S = ui::SessionUse;

// A print started by name gets the list's query with the call; with
// `withRow` the highlighted calf is read into the buffers first.
ui::ListAction printAction(const QString &name, const QString &text, const QString &procedure, bool withRow = false)
{
    return {.name = name, .text = text,
            .run = [procedure](ui::ListWindow &list, const data::FilterExpression &query) {
                list.callProcedure(procedure, {.query = query.text()});
            },
            .withCurrentRow = withRow};
}

// The transfer button (texts.transfer): the highlighted calf into the animal register;
// then the list closes, whatever came of it.
struct Transfer
{
    AnimalFromBirthRules rules;
    YoungStockTables tables;
};

ui::ListAction transferAction(const Transfer &transfer)
{
    return {.name = QStringLiteral("transfer"), .text = transfer.tables.texts.transfer,
            .run = [transfer](ui::ListWindow &list, const data::FilterExpression &) {
                const TransferResult r = transferCalf(*list.session(), transfer.rules, core::Clock::current().today(),
                                                      transfer.tables.birth);
                if (r.outcome == TransferOutcome::Failed && !r.result)
                    // What to do, then the engine's own words.
                    ui::MessageBox::show(r.message + QStringLiteral("\nPokušajte ponovo.\n") + r.result.error().engineWords());
                else if (!r.message.isEmpty())
                    ui::MessageBox::show(r.message);
                QTimer::singleShot(0, &list, [&list] { list.finish(ui::ResponseCode::Completed); });
            },
            .withCurrentRow = true, .rereadAfter = false};
}

ui::ResponseCode youngStockList(const ui::ProcedureCall &call, YoungStockListOptions options)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    return (new YoungStockList(call, std::move(options)))->execute();
}

// The owner's young stock, from the owners' list (the owner and the place in their buffers).
ui::ResponseCode ownerYoungStock(const ui::ProcedureCall &call, const Transfer &transfer)
{
    data::Session *s = call.session.get();
    const YoungStockTables &t = transfer.tables;
    YoungStockListOptions options;
    options.tables = t;
    options.range = YoungStockRange::Owner;
    options.form = QStringLiteral("UpdatePodmladV");
    options.queryFamily = QStringLiteral("BrowsePodmladV");
    if (s) {
        options.rangeValue = [s, t] { return QVariant(bufferText(*s, t.owners, t.ownerCode)); };
        options.ownerName = [s, t] { return bufferText(*s, t.owners, t.ownerName); };
        options.placeName = [s, t] { return bufferText(*s, t.places, t.placeName); };
    }
    options.more = [transfer](ui::ListDeclaration &d) {
        d.action(printAction(QStringLiteral("print"), QStringLiteral("ISPIS"), QStringLiteral("IspisPodmlatkaV")));
        d.action(transferAction(transfer));
    };
    return youngStockList(call, std::move(options));
}

// A breeder's young stock, read only; the breeder's owner row stands in the VLASNICI buffer.
ui::ResponseCode breederYoungStock(const ui::ProcedureCall &call, const YoungStockTables &t)
{
    data::Session *s = call.session.get();
    YoungStockListOptions options;
    options.tables = t;
    options.range = YoungStockRange::Breeder;
    options.queryFamily = QStringLiteral("BrowsePodmladV");
    if (s) {
        options.rangeValue = [s, t] { return QVariant(bufferText(*s, t.owners, t.ownerCode)); };
        options.ownerName = [s, t] { return bufferText(*s, t.owners, t.ownerName); };
        options.placeName = [s, t] { return bufferText(*s, t.places, t.placeName); };
    }
    options.more = [](ui::ListDeclaration &d) {
        d.action(printAction(QStringLiteral("print"), QStringLiteral("ISPIS"), QStringLiteral("IspisPodmlatkaV")));
    };
    return youngStockList(call, std::move(options));
}

// The calves of the book in the Knjige buffer born in the period asked first.
ui::ResponseCode bookYoungStock(const ui::ProcedureCall &call, const YoungStockTables &t)
{
    data::Session *s = call.session.get();
    YoungStockListOptions options;
    options.tables = t;
    options.range = YoungStockRange::BookPeriod;
    options.form = QStringLiteral("UpdatePodmladK");
    options.queryFamily = QStringLiteral("BrowseProizvodnja");
    if (s) {
        options.rangeValue = [s, t] { return QVariant(bufferText(*s, t.books, t.bookCode)); };
        options.heading = [s, t] {
            return core::Picture::cached(QStringLiteral("@s30")).format(bufferText(*s, t.books, t.bookName));
        };
    }
    options.more = [](ui::ListDeclaration &d) {
        d.prepare(QStringLiteral("OdrediPeriod"), nullptr);
        // The book's prints start with the highlighted calf in the buffers.
        d.action(printAction(QStringLiteral("print"), QStringLiteral("ISPIS"), QStringLiteral("IspisProizvodnje"), true));
        d.action(printAction(QStringLiteral("institute"), QStringLiteral("ISPIS ZA INSTITUT"), QStringLiteral("IspisProizIns"), true));
    };
    return youngStockList(call, std::move(options));
}

// The calves of the cow in the GRLA buffer when the list opens: a save
// through the form does not change whose calves are listed.
ui::ResponseCode damYoungStock(const ui::ProcedureCall &call, const Transfer &transfer)
{
    data::Session *s = call.session.get();
    const BirthTables::Animals &a = transfer.tables.birth.animals;
    YoungStockListOptions options;
    options.tables = transfer.tables;
    options.range = YoungStockRange::Dam;
    options.form = QStringLiteral("UpdatePodmladG");
    options.queryFamily = QStringLiteral("BrowsePodmlad");
    if (s)
        options.rangeValue = [dam = bufferText(*s, a.table, a.identifier)] { return QVariant(dam); };
    options.more = [transfer](ui::ListDeclaration &d) {
        d.action(printAction(QStringLiteral("print"), QStringLiteral("ISPIS"), QStringLiteral("IspisPodmlatkaG")));
        d.action(transferAction(transfer));
    };
    return youngStockList(call, std::move(options));
}

ui::ResponseCode runYoungStockPrint(const ui::ProcedureCall &call, bool institute, const YoungStockTables &t)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    data::Session &s = *call.session;
    auto print = institute ? institutePrint(s, instituteLetterhead(), t) : ownerYoungStockPrint(s, t);
    print->request().pendingFilter = call.handed.query;
    return reportui::runReport(print->controller(), print->request(), call.caller);
}

} // namespace

void registerYoungStockProcedures(ui::ProcedureRegistry &r, const YoungStockProcedures &program)
{
    r.add(QStringLiteral("BrowsePodmladV"), K::ListWindow, S::CallersSession,
          [transfer = Transfer{program.ownerTransfer, program.youngStockTables}](const ui::ProcedureCall &call) {
              return ownerYoungStock(call, transfer);
          });
    const YoungStockTables &t = program.youngStockTables;
    if (program.breederList)
        r.add(QStringLiteral("VidiJunicePodmladak"), K::ListWindow, S::CallersSession,
              [t](const ui::ProcedureCall &call) { return breederYoungStock(call, t); });
    r.add(QStringLiteral("BrowseProizvodnja"), K::ListWindow, S::CallersSession,
          [t](const ui::ProcedureCall &call) { return bookYoungStock(call, t); });
    r.add(QStringLiteral("BrowsePodmladG"), K::ListWindow, S::CallersSession,
          [transfer = Transfer{program.damTransfer, program.youngStockTables}](const ui::ProcedureCall &call) {
              return damYoungStock(call, transfer);
          });
    if (program.bookPicker) {
        // The register books with a code; the chosen book's calf review.
        const ui::ListAction review{.name = QStringLiteral("review"),
                                    .text = QStringLiteral("VIDI PROIZVODNJU I OCENU KVALITETA TELADI"),
                                    .procedure = QStringLiteral("BrowseProizvodnja"), .withCurrentRow = true};
        r.add(QStringLiteral("IzborKnjigePod"), K::ListWindow, S::OwnSession,
              [picker = program.bookPicker, review](const ui::ProcedureCall &call) {
                  return ui::ListWindow::run(call, picker(review));
              });
    }
    // Each form takes the range of the list that calls it.
    const auto ranged = [](YoungStockFormVariant v, YoungStockFormVariant::Range range) {
        v.range = range;
        return v;
    };
    using Range = YoungStockFormVariant::Range;
    r.add(YoungStockForm::procedure(QStringLiteral("UpdatePodmladV"), ranged(program.ownerForm, Range::Owner), program.youngStockTables));
    r.add(YoungStockForm::procedure(QStringLiteral("UpdatePodmladK"), ranged(program.bookForm, Range::Book), program.youngStockTables));
    r.add(YoungStockForm::procedure(QStringLiteral("UpdatePodmladG"), ranged(program.damForm, Range::Dam), program.youngStockTables));
    r.add(QStringLiteral("IspisPodmlatkaV"), K::Report, S::CallersSession,
          [t](const ui::ProcedureCall &call) { return runYoungStockPrint(call, false, t); });
    r.add(QStringLiteral("IspisProizIns"), K::Report, S::CallersSession,
          [t](const ui::ProcedureCall &call) { return runYoungStockPrint(call, true, t); });
    // Not built: they say so.
    for (const char *name : {"IspisProizvodnje", "IspisPodmlatkaG"}) {
        const QString n = QString::fromLatin1(name);
        r.add(n, K::Report, S::CallersSession, [n](const ui::ProcedureCall &) { return ui::ProcedureRegistry::notDefined(n); });
    }
}

} // namespace cattle
