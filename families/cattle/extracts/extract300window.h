#pragma once
// "IZVOD 300" of the cattle programs, a template over the program's 300
// table ZZIZVOD: the list of the extract's rows (families/cattle/extracts/extract300.h,
// with the cattle programs' columns, extractfills.h) over the work table
// "#zzz_izvod300", filled for the period asked first ("OdrediPeriod") behind
// a progress window that cannot be cancelled; a failed fill is told under
// "IZVOD 300" and the list opens on what there is. The program gives its
// extract profile, its identifier's picture and its fill, and adds to the
// list what it alone shows.

#include "families/cattle/extracts/extractfills.h"

#include "families/cattle/extracts/extract300.h"
#include "families/cattle/extracts/failuretexts.h"
#include "platform/data/session.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"

#include <QtCore/QString>

namespace cattle {

// The 300 table's work table on the list's connection.
inline QString extract300WorkTable()
{
    return QStringLiteral("#zzz_izvod300");
}

template<class ZZIZVOD>
class Extract300Window : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    virtual const common::extracts::ExtractProfile &extractProfile() const = 0;
    virtual QString identifierPicture() const = 0;
    virtual QString damPicture() const { return QStringLiteral("@s13"); }
    // Fills the work table for the days `from` to `to`; `progress` is shown meanwhile.
    virtual data::Result fill(qint32 from, qint32 to, ui::ProcessWindow &progress) = 0;
    // What the program joins before the extract's columns, and adds after them.
    virtual void joinFirst(ui::ListOf<ZZIZVOD> &) {}
    virtual void addAfter(ui::ListOf<ZZIZVOD> &) {}

    void declare(ui::ListDeclaration &declaration) override
    {
        ui::ListOf<ZZIZVOD> d;
        joinFirst(d);
        cattle::extracts::List300 list = list300();
        list.identifierPicture = identifierPicture();
        list.damPicture = damPicture();
        cattle::extracts::declare300List(d, extractProfile(), list);
        addAfter(d);
        session()->setName(data::NameVar{ZZIZVOD::def().nameVariable}, extract300WorkTable());
        d.prepare(QStringLiteral("OdrediPeriod"), [this] { return build(); }, {&ZZIZVOD::def()});
        declaration = d;
    }

private:
    bool build()
    {
        const ui::Period period = ui::AppState::instance().period();
        ui::ProcessWindow progress(ui::ProcessWindow::Look::ExecutingQuery, window());
        progress.setWindowTitle(QStringLiteral("IZVOD 300..."));
        progress.setCancellable(false);
        progress.show();
        const data::Result r = fill(period.from, period.to, progress);
        progress.close();
        if (!r)
            ui::MessageBox::show(cattle::extracts::extract300Unbuilt(r), QStringLiteral("IZVOD 300"), ui::MessageIcon::Error);
        return true;
    }
};

} // namespace cattle
