// PomocNaDaljinu: the shell's remote help (common/frame/remotehelp.h).
// DozvoliUvid: whether the regional and the main organisation may look into
// the organisation's registration certificates (its row of the central list
// of organisations); UkloniOznakuDopune: the supplement mark cleared from
// every animal that is not culled.

#include "smallprocedures.h"
#include "krave/herdbook/kraveextractprofile.h"

#include "common/extracts/markbatch.h"
#include "common/frame/remotehelp.h"
#include "krave_dict/tables/OOOSIFRE.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/buttonrow.h"
#include "platform/ui/enterkeynavigator.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace krave::extracts {

namespace {

const QString kAccessNotRecorded = u"Došlo je do greške promena nije evidentirana"_s;

QString accessOrganisationId()
{
    return ui::AppState::instance().setting(u"MaticniBrojOOO"_s).trimmed();
}

// The organisation's row of the central list into the record buffer: a missing row is
// RecordNotFound, a failed read the engine's answer.
data::Result readAccessRow(data::Session &s)
{
    s.record<OOOSIFRE>().IDOOO = accessOrganisationId();
    if (data::Result r = s.access<OOOSIFRE>().open(); !r)
        return r;
    return s.access<OOOSIFRE>().fetch(OOOSIFRE::Key::PO_ID);
}

// Why the switch was not stored: the organisation missing from the central list, or the
// central database's refusal with its words.
QString accessNotRecorded(const data::Result &failed)
{
    if (failed.error().code() == data::RecordNotFound)
        return kAccessNotRecorded + u"\nOrganizacija matičnog broja „%1“ nije upisana u centralni spisak organizacija, pa "
                              u"uvid ROO i GOO u matične listove nije promenjen. Proverite matični broj organizacije u "
                              u"podešavanjima ili zamolite GOO da upiše organizaciju."_s.arg(accessOrganisationId());
    return kAccessNotRecorded + u"\nUvid ROO i GOO u matične listove nije promenjen. Proverite vezu sa serverom GOO, pa "
                          u"pokušajte ponovo.\n"_s
           + failed.error().engineWords();
}

} // namespace

std::optional<bool> certificateAccess(data::Session &s)
{
    if (!readAccessRow(s))
        return std::nullopt;
    return s.record<OOOSIFRE>().DOZVOLI_PREGLED != 0;
}

QString setCertificateAccess(data::Session &s, bool allowed, bool *stored)
{
    if (stored)
        *stored = false;
    if (const data::Result r = readAccessRow(s); !r)
        return accessNotRecorded(r);
    // Allowed access is stored as 1: whatever is not 0 reads as allowed.
    s.record<OOOSIFRE>().DOZVOLI_PREGLED = allowed ? 1 : 0;
    if (const data::Result r = s.access<OOOSIFRE>().update(); !r)
        return accessNotRecorded(r);
    if (stored)
        *stored = true;
    return allowed ? u"Dozvoljen je uvid ROO i GOO u matične listove!"_s : u"Nije dozvoljen uvid ROO i GOO u matične listove!"_s;
}

data::Result clearSupplementMarks(data::Session &s)
{
    return common::extracts::clearExtractMarks(s, herdbook::extractProfile(), common::extracts::ExtractMark::Supplement);
}

namespace {

// "UVID U MATIČNE LISTOVE": the switch as stored, OK stores the box's state and tells it.
class AllowAccessWindow : public ui::WindowController
{
public:
    explicit AllowAccessWindow(const ui::ProcedureCall &call) : ui::WindowController(call, ui::ProcedureKind::PlainWindow) {}

protected:
    int startup() override
    {
        setWindowTitle(u"UVID U MATIČNE LISTOVE"_s);
        auto *w = new QWidget;
        m_box = new QCheckBox(u"DOZVOLI ZA ROO I GOO UVID U MATIČNE LISTOVE"_s, w);
        m_box->setObjectName(u"DOZVOLIU"_s);
        m_box->setChecked(certificateAccess(*session()).value_or(false));
        auto *ok = ui::namedButton(u"&OK"_s, u"ok"_s, w);
        auto *cancel = ui::namedButton(u"&Cancel"_s, u"cancel"_s, w);
        auto *layout = new QVBoxLayout(w);
        layout->addWidget(m_box);
        layout->addLayout(ui::buttonRow({ok, cancel}));
        setWidget(w);
        if (ui::EnterKeyNavigator *n = navigator()) {
            n->excludeControl(ok);
            n->excludeControl(cancel);
        }
        connect(ok, &QPushButton::clicked, this, [this] { store(); });
        finishOn(cancel, ui::ResponseCode::Cancelled);
        return 0;
    }

private:
    void store()
    {
        bool stored = false;
        const QString told = setCertificateAccess(*session(), m_box->isChecked(), &stored);
        ui::MessageBox::show(told, QString(), stored ? ui::MessageIcon::Information : ui::MessageIcon::Exclamation,
                             u"&OK"_s, 1, false, window());
        finish(ui::ResponseCode::Completed);
    }

    QCheckBox *m_box = nullptr;
};

ui::ResponseCode allowAccess(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    return (new AllowAccessWindow(call))->execute();
}

// Refused, no animal's mark is cleared, and the user is told what to do.
ui::ResponseCode clearSupplementMarksProcedure(const ui::ProcedureCall &call)
{
    return common::extracts::runMarkBatch(call, {.profile = &herdbook::extractProfile(),
                                                 .mark = common::extracts::ExtractMark::Supplement,
                                                 .question = u"Ukloni oznaku dopuna izvoda za sva grla?"_s,
                                                 .caption = u"DOPUNA IZVODA"_s,
                                                 .icon = ui::MessageIcon::Question});
}

} // namespace

void registerSmallProcedures(ui::ProcedureRegistry &registry)
{
    registry.add(u"DozvoliUvid"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::OwnSession, &allowAccess, ui::DataUse::Writes);
    common::registerRemoteHelp(registry);
    registry.add(u"UkloniOznakuDopune"_s, ui::ProcedureKind::Process, ui::SessionUse::OwnSession,
                 &clearSupplementMarksProcedure, ui::DataUse::Writes);
}

} // namespace krave::extracts
