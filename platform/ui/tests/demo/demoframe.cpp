/*
 * Describes the demo frame's menu and toolbar and supplies the two procedures it registers: a
 * record form and a batch run. declaration() only names procedures as strings, and
 * registerProcedures() ties two of those names to functions here, so the strings have to agree.
 * Starting UpdateDemo creates a controller whose startup() builds the controls and binds OK and
 * Cancel to answers; starting SetDemoObrada opens a progress window that closes itself when the
 * run ends. The controls get their object names from the header's constants, which is how the
 * tests find them.
 */
#include "demoframe.h"

#include "platform/ui/controlkind.h"
#include "platform/ui/enterkeynavigator.h"
#include "platform/ui/frame.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace demo {

namespace {

// A form of an owner: the fields a real form has, OK and Cancel.
class UpdateDemo : public ui::WindowController
{
public:
    using WindowController::WindowController;

protected:
    // Widgets and inner layouts are made without a parent; they become children of content when
    // the inner layouts join its layout, and content owns them from then on. The order of the
    // rows, followed by OK and Cancel, is also the focus order the key tests expect, so moving a
    // row changes where Enter and Tab lead.
    int startup() override
    {
        auto *content = new QWidget;
        // Only View has a title of its own; any other request code, None included, shows the
        // record as being changed.
        content->setWindowTitle(request() == ui::RequestCode::View
                                    ? QStringLiteral("View Record")
                                    : QStringLiteral("Record Will Be Changed"));
        auto *form = new QFormLayout;
        auto *code = new QLineEdit(QStringLiteral("00042"));
        code->setObjectName(kCode);
        ui::setRequiredControl(code);
        auto *name = new QLineEdit(QStringLiteral("Petrović Đorđe"));
        name->setObjectName(kName);
        auto *date = new QDateEdit(QDate(2026, 12, 17));
        date->setObjectName(kDate);
        date->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        auto *kind = new QComboBox;
        kind->setObjectName(kKind);
        kind->addItems({QStringLiteral("Odgajivač"), QStringLiteral("Kooperant"),
                        QStringLiteral("Gazdinstvo")});
        auto *active = new QCheckBox(QStringLiteral("Aktivan"));
        active->setObjectName(kActive);
        auto *note = new QPlainTextEdit;
        note->setObjectName(kNote);
        note->setFixedHeight(48);
        auto *list = new QListWidget;
        list->setObjectName(kList);
        list->addItems({QStringLiteral("Holštajn-frizijska"), QStringLiteral("Simentalska")});
        list->setFixedHeight(48);
        form->addRow(QStringLiteral("Šifra:"), code);
        form->addRow(QStringLiteral("Naziv:"), name);
        form->addRow(QStringLiteral("Datum:"), date);
        form->addRow(QStringLiteral("Vrsta:"), kind);
        // The check box carries its own text. The two-argument addRow keeps it in the field
        // column, where addRow(active) would span both columns.
        form->addRow(QString(), active);
        form->addRow(QStringLiteral("Napomena:"), note);
        form->addRow(QStringLiteral("Rase:"), list);
        form->setHorizontalSpacing(24);

        auto *ok = new QPushButton(QStringLiteral("&OK"));
        ok->setObjectName(kOk);
        auto *cancel = new QPushButton(QStringLiteral("&Cancel"));
        cancel->setObjectName(kCancel);
        auto *buttons = new QHBoxLayout;
        // The stretch comes first so that it takes the spare width and keeps both buttons at the
        // right edge.
        buttons->addStretch();
        buttons->addWidget(ok);
        buttons->addWidget(cancel);

        auto *layout = new QVBoxLayout(content);
        layout->setContentsMargins(24, 12, 12, 12);
        layout->addLayout(form);
        layout->addLayout(buttons);
        setWidget(content);
        // Each button ends the form with its own answer: Enter on OK makes the controller emit
        // finished with Completed. The tests also find both buttons excluded from the navigator,
        // though nothing in this class excludes them by name.
        finishOn(ok, ui::ResponseCode::Completed);
        finishOn(cancel, ui::ResponseCode::Cancelled);
        return 0;
    }
};

ui::ResponseCode updateDemo(const ui::ProcedureCall &call)
{
    // The controller lives on the heap because the form outlasts this call: the tests find its
    // child window still open after startProcedure has returned.
    return (new UpdateDemo(call, ui::ProcedureKind::Form))->execute();
}

// A batch process over the rows, in steps, with its progress window.
ui::ResponseCode setDemoObrada(const ui::ProcedureCall &call)
{
    // The calling widget is preferred as the parent, with the frame as the fallback; the cast
    // gives both branches of the conditional one type.
    auto *window = new ui::ProcessWindow(ui::ProcessWindow::Look::ProcessingRecords,
                                         call.caller ? call.caller : static_cast<QWidget *>(call.frame));
    window->setProcedureName(call.name);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setRange(kProcessRows);
    // Connected before start() so that the end of even a very short run is heard. Closing the
    // window also deletes it, through WA_DeleteOnClose, so nothing may keep this pointer after the
    // run.
    QObject::connect(window, &ui::ProcessWindow::ended, window, &QWidget::close);
    // The return value says whether rows remain: true at progress 499, false at 500, the upper end
    // given to setRange.
    window->start([](ui::ProcessWindow &w) {
        w.step();
        return w.progress() < kProcessRows;
    });
    // None comes back whatever happens in the run, so a caller can't read its outcome from here.
    return ui::ResponseCode::None;
}

} // namespace

// Returns plain data and starts nothing. An item's procedure name is not checked against the
// registry here, so a misspelt one still compiles. The hidden and the disabled item are declared
// like the others and then altered by hide() and disable().
ui::FrameDeclaration declaration()
{
    using namespace ui;
    FrameDeclaration frame;
    frame.title = QStringLiteral("EVIDENCIJA GRLA");
    frame.menu = {
        submenu(QStringLiteral("&File"),
                {standardItem(StandardAction::PrintSetup, QStringLiteral("&Print Setup ..."),
                              QStringLiteral("Setup printer")),
                 menuItem(QStringLiteral("Promena lozinke"), QStringLiteral("PromenaLozinke")),
                 menuItem(QStringLiteral("Preuzmi podatke iz stare verzije"),
                          QStringLiteral("PreuzmiStariProgram"))
                     .hide(),
                 separator(),
                 standardItem(StandardAction::Exit, QStringLiteral("E&xit"),
                              QStringLiteral("Exit this application"))}),
        standardEditMenu(),
        submenu(QStringLiteral("&Matični podaci"),
                {menuItem(QStringLiteral("Vlasnici"), QStringLiteral("UpdateDemo")),
                 submenu(QStringLiteral("GOO"),
                         {menuItem(QStringLiteral("Bikovi GOO"), QStringLiteral("BrowseBikovi_GOO"))}),
                 separator(),
                 menuItem(QStringLiteral("Obrada zapisa"), QStringLiteral("SetDemoObrada"))}),
        submenu(QStringLiteral("Pregledi"),
                {menuItem(QStringLiteral("Spisak pripuštenih grla"),
                          QStringLiteral("SpisakPripustenih")),
                 menuItem(QStringLiteral("Spisak prvotelki"), QStringLiteral("SpisakPrvotelki"))
                     .disable()}),
        menuItem(QStringLiteral("Pedigrei"), QStringLiteral("PedigreNalozi")),
        standardWindowMenu(),
    };
    // The shared navigation buttons come first and the demo's own button is appended after a
    // separator. It names the same procedure as the Vlasnici menu item, so both open the same
    // form.
    frame.toolbar = navigationButtons();
    frame.toolbar << toolbarSeparator()
                  << toolbarButton(QStringLiteral("UpdateDemo"),
                                   QStringLiteral("EVIDENCIJA VLASNIKA GRLA"), QString(),
                                   QStringLiteral("Vlasnici"));
    return frame;
}

void registerProcedures(ui::ProcedureRegistry &registry)
{
    // The name is the key that menu items and startProcedure() use. The kind given here matches
    // the one updateDemo passes to its controller; keep the two alike.
    registry.add(QStringLiteral("UpdateDemo"), ui::ProcedureKind::Form, ui::SessionUse::OwnSession,
                 &updateDemo);
    registry.add(QStringLiteral("SetDemoObrada"), ui::ProcedureKind::Process,
                 ui::SessionUse::OwnSession, &setDemoObrada);
}

} // namespace demo
