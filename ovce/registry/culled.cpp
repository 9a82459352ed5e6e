// Ovce's culled sheep of a period (SpisakIzlucenih) and their print
// (IspisIzlucenih), over common/registry/flock's culled list; the yearlings'
// tattoos put right from the lambing register (SetUpisiTetovir,
// KorekcijaTetovirBrojeva).

#include "registryprocedures.h"

#include "sheepprofile.h"

#include "families/flock/registry/culledflocklayout.h"
#include "families/flock/registry/flockprofile.h"
#include "families/flock/registry/tattoochange.h"
#include "ovce/dictionary/ovcetables.h"

#include "platform/core/picture.h"
#include "platform/core/typedvalue.h"
#include "platform/data/session.h"
#include "platform/ui/appstate.h"
#include "platform/ui/buttonrow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

// The culling day in the long form; the print's headings name the lambings.
flock::CulledFlockDeclaration makeCulled()
{
    // The tables are template arguments matched by position, so their order matters. The named
    // fields hold what is particular to sheep, and C++ requires them in the order the struct
    // declares them.
    return flock::sharedCulledFlock<IZLUCENO, VLASNICI, MESTA, Ovce, PEDO, PJAG>(
        sheepProfile(), {.cullingDayPicture = u"@D5"_s,
                         .lastBirthHeading = {u"Датум после"_s, u"Јагњења"_s},
                         .birthOrdinalHeading = u"Јагњење по реду"_s});
}

// SetUpisiTetovir: the period, then the correction.
class TattooCorrectionWindow : public ui::WindowController
{
public:
    explicit TattooCorrectionWindow(const ui::ProcedureCall &call) : ui::WindowController(call, ui::ProcedureKind::PlainWindow) {}

protected:
    // Builds the two date fields from the application's period and connects the buttons. The work
    // itself happens later, in the OK handler.
    int startup() override
    {
        setWindowTitle(u"KOREKCIJA TETOVIR BROJEVA..."_s);
        // The OK handler keeps a reference to this picture and runs after startup has returned, so
        // it must be the cached object; a local Picture would be gone by then.
        const core::Picture &day = core::Picture::cached(u"@d5"_s);
        const ui::Period period = ui::AppState::instance().period();
        auto *w = new QWidget;
        // A day of zero or less means no date is set, and the field starts empty instead of
        // showing a formatted zero.
        auto *from = new QLineEdit(period.from > 0 ? day.format(period.from) : QString(), w);
        from->setObjectName(u"from"_s);
        auto *to = new QLineEdit(period.to > 0 ? day.format(period.to) : QString(), w);
        to->setObjectName(u"to"_s);
        auto *ok = ui::namedButton(u"&OK"_s, u"ok"_s, w);
        auto *cancel = ui::namedButton(u"&Cancel"_s, u"cancel"_s, w);
        auto *form = new QFormLayout;
        form->addRow(u"od datuma"_s, from);
        form->addRow(u"do datuma"_s, to);
        auto *layout = new QVBoxLayout(w);
        layout->addWidget(new QLabel(u"Upis tetovir brojeva u maticnu evidenciju iz registara"_s));
        layout->addLayout(form);
        layout->addLayout(ui::buttonRow({ok, cancel}));
        setWidget(w);
        connect(ok, &QPushButton::clicked, this, [this, from, to, &day] {
            // A date typed wrong is refused, naming it, and nothing runs: the
            // window stays with what was typed.
            const core::TypedValue first = core::readTyped(u"od datuma", from->text(), day);
            const core::TypedValue last = core::readTyped(u"do datuma", to->text(), day);
            // Both texts are read before either is checked, and the start is checked first: with
            // two wrong dates the user is told of the start only, and of the end on the next OK.
            // The period is not touched until both pass.
            for (const auto &[typed, edit] : {std::pair{&first, from}, std::pair{&last, to}}) {
                if (!*typed) {
                    ui::MessageBox::show(typed->refusal, u"Neispravna vrednost"_s, ui::MessageIcon::Exclamation, u"&OK"_s,
                                         1, false, window());
                    edit->setFocus(Qt::OtherFocusReason);
                    return;
                }
            }
            // Read again and not taken from startup's copy, so that only the two days are replaced
            // and the rest of the period stays as it is now.
            ui::Period p = ui::AppState::instance().period();
            p.from = first.day();
            p.to = last.day();
            // Has to come before the call below: the correction gets no dates as arguments and
            // reads them from the application's period.
            ui::AppState::instance().setPeriod(p);
            callProcedure(u"KorekcijaTetovirBrojeva"_s);
            finish(ui::ResponseCode::Completed);
        });
        // Only the OK handler writes the period, so cancelling leaves it as it was.
        finishOn(cancel, ui::ResponseCode::Cancelled);
        return 0;
    }
};

// KorekcijaTetovirBrojeva over the period in force.
ui::ResponseCode runCorrection(const ui::ProcedureCall &call)
{
    // Takes the days from the application's period, so a caller sets them there first, as the
    // window above does.
    const ui::Period period = ui::AppState::instance().period();
    // Declared outside the block so that the outcome outlives the progress window, which is
    // destroyed at the closing brace, before a message is shown.
    flock::TattooCorrection c;
    {
        ui::ProcessWindow progress(ui::ProcessWindow::Look::ProcessingRecords, call.caller);
        progress.setWindowTitle(u"KOREKCIJA TETOVIR BROJEVA..."_s);
        // Two steps: the start, and the tables open with the correction done.
        progress.setRange(2);
        progress.show();
        progress.step();
        // Lets the progress window be drawn before the correction takes over this thread.
        QApplication::processEvents();
        c = flock::correctYearlingTattoos(*call.session, sheepProfile(), period.from, period.to);
        progress.step();
        QApplication::processEvents();
        progress.hide();
    }
    // A failed result ends here with the engine's own words in the message, and the counts are not
    // shown.
    if (!c.result) {
        // One transaction: no yearling's tattoo changed.
        ui::MessageBox::show(u"Tetovir brojevi nisu korigovani: nijedan zapis nije izmenjen. Pokušajte ponovo za koji "
                             "trenutak; ako se greška ponovi, javite je podršci.\n"_s
                                 + c.result.error().engineWords().trimmed(),
                             QString(), ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, call.caller);
        return ui::ResponseCode::Cancelled;
    }
    // The arguments fill only the second literal, since the call binds tighter than the plus. With
    // 12 changed and 3 left, the second line reads "Promenjeno: 12, ostavljeno (različiti tetoviri
    // u registru): 3".
    ui::MessageBox::show(u"Korigovani su tetovir brojevi u maticnoj evidenciju iz registra jagnjenja."_s +
                             u"\nPromenjeno: %1, ostavljeno (različiti tetoviri u registru): %2"_s.arg(c.changed).arg(c.left),
                         QString(), ui::MessageIcon::None, u"&OK"_s, 1, false, call.caller);
    return ui::ResponseCode::Completed;
}

} // namespace

const flock::CulledFlockDeclaration &culledSheep()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for whoever holds it.
    static const flock::CulledFlockDeclaration d = makeCulled();
    return d;
}

void registerCulledProcedures(ui::ProcedureRegistry &registry)
{
    flock::registerCulledFlock(registry, culledSheep());
    // The window asks for a session of its own, while the correction below works in the one its
    // caller hands over.
    registry.add(u"SetUpisiTetovir"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::OwnSession,
                 [](const ui::ProcedureCall &call) { return (new TattooCorrectionWindow(call))->execute(); });
    registry.add(u"KorekcijaTetovirBrojeva"_s, ui::ProcedureKind::Process, ui::SessionUse::CallersSession, &runCorrection);
}

} // namespace ovce
