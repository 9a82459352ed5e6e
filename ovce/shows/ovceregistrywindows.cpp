// The central registry's shows: the offices of a year (`SmotreROO`), the
// owners of an office's show (`SmotreVLA`), the rows of an office or an owner
// (`SmotraGrlaROO`, `SmotraGrlaVLA`) and the take into the sheep register,
// over the flock's registry windows of common/shows; a show year taken out
// of an owner's sheep (`ObrisiSmotruVlasnika`).

#include "showprocedures.h"
#include "registryprofile.h"
#include "showtraits_p.h"

#include "ovce_dict/tables/Ovce.h"

#include "families/flock/shows/flockrecordwindows.h"
#include "families/flock/shows/flockregistrywindows.h"
#include "families/flock/shows/flocksheetprint.h"
#include "platform/core/clock.h"
#include "platform/data/session.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

// ObrisiSmotruVlasnika: a show year taken out of the class slots of an owner's sheep.
class RemoveOwnersShow : public ui::WindowController
{
public:
    explicit RemoveOwnersShow(const ui::ProcedureCall &call) : WindowController(call, ui::ProcedureKind::Form) {}

protected:
    int startup() override
    {
        auto *page = new QWidget;
        page->setWindowTitle(u"OBRISI SMOTRU VLASNIKA"_s);
        auto *owner = new QLineEdit(page);
        owner->setObjectName(u"VLASNIK"_s);
        owner->setMaxLength(4);
        auto *year = new QLineEdit(page);
        year->setObjectName(u"GODSMOTRE"_s);
        year->setMaxLength(4);
        year->setInputMask(u"9999"_s);
        year->setText(u"0000"_s);
        auto *ok = new QPushButton(u"&OK"_s, page);
        ok->setObjectName(u"ok"_s);
        auto *cancel = new QPushButton(u"&Cancel"_s, page);
        cancel->setObjectName(u"cancel"_s);
        auto *form = new QFormLayout;
        form->addRow(u"SIFRA VLASNIKA:"_s, owner);
        form->addRow(u"GODINA SMOTRE:"_s, year);
        auto *buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        auto *layout = new QVBoxLayout(page);
        layout->addLayout(form);
        layout->addLayout(buttons);
        setWidget(page);
        connect(ok, &QPushButton::clicked, this, [this, owner, year] {
            if (ui::MessageBox::show(u"Obrisi smotru za unetu godinu kod odabranog vlasnika?"_s, u"BRISANJE SMOTRE"_s,
                                     ui::MessageIcon::Exclamation, u"Da|Ne"_s, 2, false, window())
                == 1) {
                flock::shows::RegistryShows shows(*session(), registryShowProfile(), core::Clock::current());
                const common::shows::StepResult r = shows.removeShowYear(owner->text(), year->text().toInt());
                if (!r.ok())
                    ui::MessageBox::show(r.message, u"BRISANJE SMOTRE"_s, ui::MessageIcon::Exclamation, u"&OK"_s, 1, false,
                                         window());
                else
                    session()->changed({&Ovce::def(), data::Change::Changed, {}});
            }
            finish(ui::ResponseCode::Completed);
        });
        finishOn(cancel, ui::ResponseCode::Cancelled);
        return 0;
    }
};

} // namespace

void registerShowProcedures(ui::ProcedureRegistry &r)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    flock::shows::registerFlockRecordProcedures<OvceShows>(r);
    flock::shows::registerFlockRegistryProcedures<OvceShows>(r);
    r.add(u"ObrisiSmotruVlasnika"_s, K::Form, S::OwnSession,
          [](const ui::ProcedureCall &call) { return (new RemoveOwnersShow(call))->execute(); }, ui::DataUse::Writes);
    flock::shows::registerFlockSheet<OvceShows>(r);
}

} // namespace ovce
