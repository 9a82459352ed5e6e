// Izbor2PDF_Izvod: the pedigree sheet of every sheep sent under the owner line's code, as
// PDF files or on the printer.

#include "sheetsbycode.h"
#include "extractprint.h"

#include "ovce/pedigree-sheets/batchwindows.h"
#include "ovce/pedigree-sheets/pedigreesheetprocedures.h"
#include "ovce_dict/tables/IZVSTAV.h"

#include "families/flock/certificates/flocklineruns.h"
#include "common/frame/ruminantsettings.h"

#include "platform/core/clippedtext.h"
#include "platform/data/session.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ovce::extracts {

// Builds the work (which rows to walk, how to write one sheet), lets a `PdfRun` drive it and
// reports a read error at the end. The `IZVSTAV` buffer must already hold the owner line, since
// its code and owner choose the rows.
int writeSheetsOfCode(data::Session &session, bool printer, QWidget *parent, const std::function<void(int, const QString &)> &shown)
{
    // A sheep no longer in the register gets no sheet.
    int made = 0;
    // The sent rows are chosen by the organisation's registration number, the line's code and its
    // owner. The write step captures locals by reference, so the work must not outlive this
    // function.
    common::PdfRunWindow::Work work = flock::flockLineRunWork<SheetRunTables>(
        session, nullptr, {.ownerOfLine = true, .missing = flock::FlockMissing::LeftOut}, QString(), {},
        flock::flockSentLines(
            session, flockTables().sent,
            ui::AppState::instance().setting(QString::fromLatin1(common::ruminantSettings::kRegistrationNumber)),
            session.record<IZVSTAV>().KOD, session.record<IZVSTAV>().SH_VLASNIKA),
        [&](common::StopRequest &stop, QString *path, QString *error) {
            // Taken before the sheet is written, so both reports below name the same sheep even if
            // writing moves the `Ovce` buffer.
            const QString tattoo = core::clipped(session.record<Ovce>().TETOVIR);
            if (shown)
                shown(made, tattoo);
            // `shown` is called before and after the sheet. With two sheets made, the third sheep
            // is reported with 2 and then with 3; if its sheet is not written, with 2 both times.
            const bool written = writeDispatchedSheet(session, printer, &stop, parent, path, error);
            made += written ? 1 : 0;
            if (shown)
                shown(made, tattoo);
            return written;
        });
    common::PdfRun run;
    // The answers count from 1, so only "Da" stops the run.
    run.setStopQuestion([parent] {
        return ui::MessageBox::show(u"Zaustavi kreiranje maticnih listova?"_s, u"KREIRAJ PDF"_s, ui::MessageIcon::Question,
                                    u"Da|Ne"_s, 1, false, parent)
               == 1;
    });
    run.run(work.walk, work.prepare, work.write);
    // A read error ends up here after the run, not during it; sheets written before it stay and
    // are still counted in the answer.
    if (!run.readError().isEmpty())
        ui::MessageBox::show(u"Grla izvoda sa kodom nisu pročitana do kraja, matični listovi nisu napravljeni za sva grla. "
                             u"Pokrenite izradu ponovo; ako se greška ponovi, javite je podršci.\n"_s
                                 + run.readError(),
                             QString(), ui::MessageIcon::Error, u"&OK"_s, 1, false, parent);
    return run.written();
}

namespace {

// The form of the procedure: `startup` builds the page, and the work hangs on the click of OK.
class SheetsWindow : public ui::WindowController
{
public:
    explicit SheetsWindow(const ui::ProcedureCall &call) : WindowController(call, ui::ProcedureKind::Form) {}

protected:
    int startup() override
    {
        // The page has no parent until `setWidget` takes it; the labels and buttons are its
        // children and go with it.
        auto *page = new QWidget;
        page->setWindowTitle(u"Ispis matičnih listova u PDF formatu"_s);
        auto *count = new QLabel(u"0"_s, page);
        count->setObjectName(u"counter"_s);
        auto *printer = new QCheckBox(u"Samo ispis na štampaču"_s, page);
        printer->setObjectName(u"STAMPAC"_s);
        auto *tattoo = new QLabel(page);
        tattoo->setObjectName(u"tattoo"_s);
        auto *ok = new QPushButton(u"&OK"_s, page);
        ok->setObjectName(u"ok"_s);
        ok->setAutoDefault(false);
        auto *cancel = new QPushButton(u"&Cancel"_s, page);
        cancel->setObjectName(u"cancel"_s);
        cancel->setAutoDefault(false);
        auto *buttons = new QHBoxLayout;
        buttons->addWidget(count);
        buttons->addWidget(tattoo);
        buttons->addStretch(1);
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        auto *layout = new QVBoxLayout(page);
        layout->addWidget(new QLabel(u"U folderu C:/TOLVENK/MLIST/OVCE  bice kreirani maticni listovi u PDF formatu."_s, page));
        // Shows the code whose sheets will be made, from the same buffer `writeSheetsOfCode`
        // reads.
        layout->addWidget(new QLabel(core::clipped(session()->record<IZVSTAV>().KOD), page));
        layout->addWidget(printer);
        layout->addLayout(buttons);
        setWidget(page);
        // Both buttons are hidden before the run starts, because the progress report lets events
        // through: a second click on OK would otherwise start another run inside this one.
        QObject::connect(ok, &QPushButton::clicked, ok, [this, ok, cancel, printer, count, tattoo] {
            ok->hide();
            cancel->hide();
            (void)writeSheetsOfCode(*session(), printer->isChecked(), window(), [count, tattoo](int made, const QString &t) {
                count->setText(QString::number(made));
                tattoo->setText(t);
                // The run holds the interface thread, so without this the count and tattoo would
                // not be repainted until it ended.
                QApplication::processEvents();
            });
            printer->setChecked(false);
        });
        finishOn(cancel, ui::ResponseCode::Cancelled);
        return 0;
    }
};

} // namespace

void registerSheetsByCode(ui::ProcedureRegistry &registry)
{
    // The caller's session is required: the owner line is read from the `IZVSTAV` buffer the
    // calling window has filled.
    registry.add(u"Izbor2PDF_Izvod"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) { return (new SheetsWindow(call))->execute(); });
}

} // namespace ovce::extracts
