#pragma once
// The breeders list's view over a program's own record types: the work table
// joined to the owner, through the owner to the assistant and the place, and
// through the place to the district and the regional organisation (the prints
// add the owner's breeding method). The list declares it, its query items,
// and the buttons that hand the list's query to the procedure they start.

#include "common/breeders/breederslist.h"

#include "platform/data/view.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"

#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTableView>

#include <functional>

namespace common::breeders {

// The tables of the list's view, as a program's dictionary names them.
template<class Work, class Owners, class Assistants, class Places, class Districts, class Offices>
struct BreedersView
{
    ui::ViewTable<Work> work;
    ui::ViewTable<Owners> owner;
    ui::ViewTable<Places> place;

    static BreedersView declare(ui::ListDeclaration &d)
    {
        using J = data::View::Join;
        const auto work = d.table<Work>();
        const auto owner = d.join<Owners>(work, J::LeftOuter, {{Work::F::SH_VLASNIKA, Owners::F::SH_VLASNIKA}});
        d.join<Assistants>(owner, J::LeftOuter, {{Owners::F::SHASIST, Assistants::F::SHASIST}});
        const auto place = d.join<Places>(owner, J::LeftOuter, {{Owners::F::SH_MESTA, Places::F::SH_MESTA}});
        d.join<Districts>(place, J::LeftOuter, {{Places::F::SHTREZORA, Districts::F::SHTREZORA}});
        d.join<Offices>(place, J::LeftOuter, {{Places::F::SH_SLUZBE, Offices::F::SH_SLUZBE}});
        return {work, owner, place};
    }

    // The same joins on a print's or an export's view (tables 0 to 5), with
    // the owner's method as table 6, in the work table's key order.
    template<class Methods>
    static void join(data::View &view, int keyIndex)
    {
        using J = data::View::Join;
        view.join(Owners::def(), J::LeftOuter, {{Work::F::SH_VLASNIKA.index, Owners::F::SH_VLASNIKA.index}}, 0);
        view.join(Assistants::def(), J::LeftOuter, {{Owners::F::SHASIST.index, Assistants::F::SHASIST.index}}, 1);
        view.join(Places::def(), J::LeftOuter, {{Owners::F::SH_MESTA.index, Places::F::SH_MESTA.index}}, 1);
        view.join(Districts::def(), J::LeftOuter, {{Places::F::SHTREZORA.index, Districts::F::SHTREZORA.index}}, 3);
        view.join(Offices::def(), J::LeftOuter, {{Places::F::SH_SLUZBE.index, Offices::F::SH_SLUZBE.index}}, 3);
        view.join(Methods::def(), J::LeftOuter, {{Owners::F::SHMETODE.index, Methods::F::SHMETODE.index}}, 1);
        view.orderByKey(keyIndex);
    }
};

// The query items both programs offer (the program adds its own after them).
inline QList<ui::QueryField> breedersQueryItems()
{
    using namespace Qt::StringLiterals;
    return {{u"Ime vlasnika"_s, u"UPPER(VLA:Ime)"_s, u"@s25"_s},
            {u"Mesto"_s, u"UPPER(MES:NAZIV)"_s, u"@s25"_s},
            {u"Sifra sluzbe"_s, u"UPPER(SLU:Sh_Sluzbe)"_s, u"@n02"_s},
            {u"Krave sa HB"_s, u"UPPER(QSP:ksahb)"_s, u"@n5"_s},
            {u"Krave bez HB"_s, u"UPPER(QSP:kbezhb)"_s, u"@n5"_s},
            {u"Junice sa HB"_s, u"UPPER(QSP:jsahb)"_s, u"@n5"_s},
            {u"Junice bez HB"_s, u"UPPER(QSP:jbezhb)"_s, u"@n5"_s},
            {u"Ukupno"_s, u"UPPER(QSP:ukupno)"_s, u"@n5"_s},
            {u"Sifra okruga"_s, u"UPPER(TRE:ShTrezora)"_s, u"@n03"_s},
            {u"Naziv okruga"_s, u"UPPER(TRE:NAZIV)"_s, u"@s30"_s},
            {u"Sifra asistenta"_s, u"UPPER(ASI:ShAsist)"_s, u"@n03"_s},
            {u"Ime asistenta"_s, u"UPPER(ASI:NAZIV)"_s, u"@s30"_s}};
}

// Calls `procedure` with the list's query handed over with that call alone,
// so that nothing is left for the next call.
inline void callWithListQuery(ui::ListWindow &list, const data::FilterExpression &query, const QString &procedure)
{
    list.callProcedure(procedure, {.query = query.text()});
    list.list()->table()->setFocus();
}

// The progress window a breeders list's fill runs under: its title (empty:
// the small window's own "Executing query...") and its line of text.
struct FillProgress
{
    QString title;
    QString text = QStringLiteral("Obrada u toku...");
};

// The list window with the totals below it ("totals"), in the program's words.
class BreedersListWindow : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    virtual QString totalsText() = 0;

    int startup() override
    {
        if (const int r = ListWindow::startup(); r != 0)
            return r;
        m_totals = new QLabel;
        m_totals->setObjectName(QStringLiteral("totals"));
        bottomArea()->addWidget(m_totals);
        connect(list(), &ui::RecordListView::totalsChanged, this, [this] { m_totals->setText(totalsText()); });
        m_totals->setText(totalsText());
        return 0;
    }

    // Fills the work table under `progress`; a failed statement is told with
    // its mark, or as `failed` words it.
    FillOutcome fillShowingProgress(const std::function<FillOutcome()> &fill,
                                    const std::function<QString(const FillOutcome &)> &failed = nullptr,
                                    const FillProgress &progress = FillProgress())
    {
        FillOutcome outcome;
        const ui::ProcessDeclaration filling{
            .procedure = QStringLiteral("SpisakOdgajivaca"), .title = progress.title,
            .look = ui::ProcessWindow::Look::ExecutingQuery, .text = progress.text, .cancellable = false,
            .doneText = QString(),
            .failedMessage = [&outcome, &failed](const data::Result &) {
                return failed ? failed(outcome) : fillFailureText(outcome);
            },
            .failedIcon = ui::MessageIcon::Exclamation};
        (void)ui::runProcess(filling, [&](ui::ProcessRun &) {
            outcome = fill();
            return outcome.result;
        }, window());
        return outcome;
    }

private:
    QLabel *m_totals = nullptr;
};

} // namespace common::breeders
