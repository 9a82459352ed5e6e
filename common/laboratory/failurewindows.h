#pragma once
// The lines an import refused, in a program's work table of the failure
// list's layout (fields IDG, TETOVIR_GR, IME, NAZIV, HBSPISAK and optionally
// IDM, keyed by the line number): the rows written into it, the list
// "NEUSPELA PREUZIMANJA" (`vidi_nk`) and its print "UZORCI Kvirn"
// (`Ispis_nk`). Declared over the program's record type of the table:
//
//   common::laboratory::registerFailureWindows<HBZAHTEV>(registry, HBZAHTEV::Key::PO_IDG, resultFile);

#include "laboratoryimport.h"

#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/report/columnreport.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

#include <functional>
#include <memory>

namespace common::laboratory {

// Makes the work table under `tableName` (the name variable `name`) and writes
// the run's rows into it, the earlier ones removed, in one transaction.
template<class Work>
data::Result fillFailureTable(data::Session &session, data::NameVar name, const QString &tableName,
                              const QList<Failure> &failures)
{
    session.setName(name, tableName);
    data::TableAccess &work = session.access<Work>();
    if (data::Result r = work.open(); !r)
        return r;
    return data::Transaction::run(session, [&]() -> data::Result {
        if (data::Result r = work.removeAll(); !r)
            return r;
        Work &row = session.template record<Work>();
        for (const Failure &f : failures) {
            row = Work();
            row.IDG = f.line;
            row.TETOVIR_GR = f.barcode;
            row.IME = f.animal;
            row.NAZIV = f.reason;
            row.HBSPISAK = quint8(f.kind);
            if constexpr (requires { row.IDM; })
                row.IDM = f.note;
            if (data::Result r = work.insert(); !r)
                return r;
        }
        return {};
    });
}

// "UZORCI Kvirn": every row in line order, the imported file's name in the header.
template<class Work>
report::ColumnReport failurePrint(int key, const QString &resultFile)
{
    using report::Item;
    return {.name = QStringLiteral("Ispis_nk"),
            .header = {Item::text(0, 0, ui::AppState::instance().setting(QStringLiteral("NAZIVFIRME"))),
                       report::titleText(80, 6, QStringLiteral("UZORCI Kvirn")),
                       Item::text(0, 12, resultFile.trimmed().left(79))},
            .columns = {{QStringLiteral("Redni broj"), QStringLiteral("IDG"), QStringLiteral("@s12"), 0},
                        {QStringLiteral("Barcode"), QStringLiteral("TETOVIR_GR"), QStringLiteral("@s13"), 28},
                        {QStringLiteral("ID"), QStringLiteral("IME"), QStringLiteral("@s15"), 58},
                        {QStringLiteral("Napomena"), QStringLiteral("NAZIV"), QStringLiteral("@s30"), 92},
                        {QStringLiteral("Status"), QStringLiteral("HBSPISAK"), QStringLiteral("@n3b"), 170}},
            .countText = QStringLiteral("Ukupno"),
            .countPicture = QStringLiteral("@n5"),
            .footer = report::pageNumberFooter(QStringLiteral("Strana"), 14),
            .orders = {{.key = key}}};
}

// "UZORCI Kvirn" over the work table in `session`, narrowed by the query a
// caller handed over (`query`, taken once when its rows open).
template<class Work>
std::unique_ptr<report::ViewReport> failureReport(data::Session &session, int key, const QString &resultFile,
                                                  const QString &query = QString())
{
    const report::ColumnReport columns = failurePrint<Work>(key, resultFile);
    auto print = std::make_unique<report::ViewReport>(session, Work::def(), columns.definition());
    columns.applyOrder(print->view(), QString());
    print->request().pendingFilter = query;
    return print;
}

namespace Internal {

// "NEUSPELA PREUZIMANJA": the refused lines in line order, class 1 red and 2
// grey, their count, the export and the print.
template<class Work>
class FailureList : public ui::ListWindow
{
public:
    FailureList(const ui::ProcedureCall &call, int key, bool helpShown)
        : ui::ListWindow(call), m_key(key), m_helpShown(helpShown)
    {
    }

protected:
    void declare(ui::ListDeclaration &d) override
    {
        using H = typename Work::F;
        d.title = QStringLiteral("NEUSPELA PREUZIMANJA");
        const auto work = d.template table<Work>();
        d.order(QStringLiteral("&1) BROJ REDA"), m_key, ui::LocatorKind::None);
        d.column(work, QStringLiteral("BROJ REDA"), H::IDG, QStringLiteral("@s12"));
        d.column(work, QStringLiteral("BARCODE"), H::TETOVIR_GR, QStringLiteral("@s13"));
        d.column(work, QStringLiteral("ID"), H::IME, QStringLiteral("@s15"));
        d.column(work, QStringLiteral("NAPOMENA"), H::NAZIV, QStringLiteral("@s30"));
        d.column(work, QStringLiteral("STATUS"), H::HBSPISAK, QStringLiteral("@n1B"));
        d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
            ui::RowColours c;
            const int kind = list.view().value(row, 0, H::HBSPISAK).toInt();
            const QColor colour = kind == 1 ? QColor(Qt::red) : kind == 2 ? QColor(128, 128, 128) : QColor();
            c.text = colour;
            c.selectedBackground = colour;
            return c;
        };
        d.total(QStringLiteral("ROWS"), ui::ListTotal::Count);
        d.action({.name = QStringLiteral("export"), .text = QStringLiteral("IZVOZ >>>  .txt"),
                  .procedure = QStringLiteral("IzvozNeuspelih")});
        d.action({.name = QStringLiteral("print"), .text = QStringLiteral("ISPIS"), .procedure = QStringLiteral("Ispis_nk")});
    }

    int startup() override
    {
        if (const int r = ui::ListWindow::startup(); r != 0)
            return r;
        if (!m_helpShown && button(QStringLiteral("help")))
            button(QStringLiteral("help"))->hide();
        auto *count = new QLabel;
        count->setObjectName(QStringLiteral("count"));
        bottomArea()->addWidget(count);
        const auto show = [this, count] {
            count->setText(QStringLiteral("Ukupno uzoraka: %1").arg(list()->total(QStringLiteral("ROWS")).toLongLong()));
        };
        connect(list(), &ui::RecordListView::totalsChanged, this, show);
        show();
        return 0;
    }

private:
    int m_key;
    bool m_helpShown;
};

} // namespace Internal

// Registers `vidi_nk` and `Ispis_nk` over the work table `Work` ordered by its
// key `key`; `resultFile` gives the imported file's name for the print; the
// list shows "&Help" unless `helpShown` is false.
template<class Work>
void registerFailureWindows(ui::ProcedureRegistry &registry, int key, std::function<QString()> resultFile,
                            bool helpShown = true)
{
    registry.add({QStringLiteral("vidi_nk"), ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                  [key, helpShown](const ui::ProcedureCall &call) {
                      return (new Internal::FailureList<Work>(call, key, helpShown))->execute();
                  }});
    registry.add({QStringLiteral("Ispis_nk"), ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                  [key, resultFile](const ui::ProcedureCall &call) {
                      if (!call.session)
                          return ui::ResponseCode::Cancelled;
                      const std::unique_ptr<report::ViewReport> print = failureReport<Work>(
                          *call.session, key, resultFile ? resultFile() : QString(), call.handed.query);
                      return reportui::runReport(print->controller(), print->request(), call.caller);
                  }});
}

} // namespace common::laboratory
