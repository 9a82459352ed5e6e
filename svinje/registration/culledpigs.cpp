// "SPISAK IZLUČENIH GRLA": the pigs culled within the period on the holdings
// of the chosen regional organisation (the period dialog's), whatever their
// status, with their owner, the reason's code and its note; "&ISPIS" hands
// the query to the print.

#include "firstfarrowings.h"

#include "svinje_dict/tables/MESTA.h"
#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "common/owners/ownerquery.h"

#include "platform/ui/appstate.h"
#include "platform/ui/frame.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

class SpisakIzlucenihSvinja : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &declaration) override
    {
        using S = SVINJE::F;
        using J = data::View::Join;
        ui::ListOf<SVINJE> d;
        d.title = u"SPISAK IZLUČENIH GRLA"_s;
        const int owner = d.join(VLASNICI::def(), J::LeftOuter, {{S::SH_VLASNIKA.index, VLASNICI::F::SH_VLASNIKA.index}});
        d.join(MESTA::def(), J::LeftOuter, {{VLASNICI::F::SH_MESTA.index, MESTA::F::SH_MESTA.index}}, owner);
        d.order(u"&1) ŠIFRA"_s, SVINJE::Key::PO_V_TET).locatorField = S::SH_VLASNIKA.index;
        d.column(u"ŠIFRA"_s, S::SH_VLASNIKA, u"@s4"_s);
        d.ListDeclaration::column(u"VLASNIK"_s, VLASNICI::F::IME.index, u"@s25"_s, owner);
        d.column(u"TETOVIR"_s, S::TETOVIR, u"@s9"_s);
        d.column(u"ID"_s, S::ID, u"@s18"_s);
        d.column(u"DATUM R."_s, S::DATUM, u"@D5"_s);
        d.column(u"RASA"_s, S::RASA, u"@s20"_s);
        d.column(u"POL"_s, S::POL, u"@s1"_s);
        d.column(u"OTAC"_s, S::OTAC, u"@s9"_s);
        d.column(u"MAJKA"_s, S::MAJKA, u"@s9"_s);
        d.column(u"DATUM I."_s, S::DATUM_I, u"@d5"_s);
        d.column(u"RAZLOG"_s, S::SH_RAZLOGAI, u"@n3"_s);
        d.column(u"NAPOMENA"_s, S::RAZLOG, u"@s19"_s);
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        const ui::Period p = ui::AppState::instance().period();
        const FirstFarrowingSelection s = firstFarrowingSelection();
        d.value(u"oddatuma"_s, [v = p.from] { return v; });
        d.value(u"dodatuma"_s, [v = p.to] { return v; });
        d.value(u"shsluzbe"_s, [v = s.service] { return v; });
        d.filter = u"MES:SH_SLUZBE = shsluzbe AND SVI:DATUM_I >= oddatuma AND SVI:DATUM_I <= dodatuma"_s;
        d.countRows = true;
        d.queryFromColumns(u"SpisakIzlucenihSvinja"_s);
        d.action({.name = u"print"_s, .text = u"&ISPIS"_s,
                  .run = [](ui::ListWindow &w, const data::FilterExpression &query) {
                      common::handListQuery(*w.session(), query.text());
                      (void)w.callProcedure(u"IspisIzlucenihSvinja"_s);
                  }});
        declaration = d;
    }

    int startup() override
    {
        if (const int level = ListWindow::startup(); level != 0)
            return level;
        for (const QString &b : {u"insert"_s, u"change"_s, u"delete"_s, u"view"_s})
            if (QPushButton *button = this->button(b))
                button->hide();
        m_count = new QLabel;
        m_count->setObjectName(u"count"_s);
        bottomArea()->addWidget(m_count);
        const auto count = [this] {
            m_count->setText(u"Ukupno izlučeno: %1"_s.arg(list()->totalRows()));
            if (QPushButton *print = button(u"print"_s))
                print->setEnabled(list()->totalRows() > 0);
        };
        connect(list(), &ui::RecordListView::totalsChanged, this, count);
        count();
        return 0;
    }

private:
    QLabel *m_count = nullptr;
};

} // namespace

void registerCulledPigsProcedures(ui::ProcedureRegistry &registry)
{
    registry.add(u"SpisakIzlucenihSvinja"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 [](const ui::ProcedureCall &call) {
                     ui::ProcedureRegistry &procedures =
                         call.frame ? call.frame->procedures() : ui::ProcedureRegistry::program();
                     if (procedures.call(u"OdrediPeriodOR"_s, ui::RequestCode::None, call, call.caller)
                         != ui::ResponseCode::Completed)
                         return ui::ResponseCode::Cancelled;
                     return ui::ListWindow::run<SpisakIzlucenihSvinja>(call);
                 });
}

} // namespace svinje
