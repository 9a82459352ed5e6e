// The register books are the shared book list and form over Svinje's book
// table (a holding's book is named by its owner's code, a regional one "RP"
// and two digits, so codes are up to five characters). The two choice
// windows ask the period first: a cancel opens nothing. Each then keeps the
// period it was opened with and hands it, with the highlighted book in the
// book buffer, to the register it opens; the period of the program stays the
// last one chosen, the next dialog's default.

#include "registerprocedures.h"

#include "closingwindows.h"
#include "matingregister.h"
#include "registerlists.h"
#include "svinjeregisterprints.h"
#include "registerxml.h"
#include "xmlperiod.h"

#include "svinje/frame/listparts.h"
#include "svinje/frame/printprocedure.h"

#include "svinje_dict/tables/Knjige.h"

#include "common/calvings/registerbooks.h"
#include "common/codelists/codelistprofile.h"
#include "platform/ui/list/recordlistview.h"
#include "common/frame/copiesdialog.h"
#include "common/frame/perioddialogs.h"

#include "platform/ui/appstate.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

common::RegisterBookColumns bookColumns()
{
    return {.code = u"KNJIGA"_s, .name = u"NAZIV"_s, .closed = u"DATUM"_s, .year = u"GODINA"_s,
            .lastNumber = u"REDBR"_s, .byCode = u"PO_KNJ"_s, .byName = u"PO_NAZIVU"_s};
}

const common::RegisterBooksLayout &bookLayout()
{
    static const common::RegisterBooksLayout layout{.closedPicture = u"@d5"_s, .yearPicture = u"@n04b"_s,
                                                    .codePicture = u"@s5"_s};
    return layout;
}

// The books as Svinje lists them: its headings and pictures, every column
// shown (the last number as wide as six digits), the tab last chosen kept.
// Every book is listed, one without a code too, so that a row left so by an
// earlier program or a hand edit can be seen, corrected or deleted.
ui::ListDeclaration booksList(int columns)
{
    ui::ListDeclaration d = common::registerBooksList(Knjige::def(), bookColumns(), bookLayout());
    d.title = u"KNJIGE REGISTRA"_s;
    d.filter.clear();
    d.actions.clear();
    d.storeSortOrder = true;
    const QStringList headers{u"Knjiga"_s, u"Naziv"_s, u"Datum"_s, u"Godina"_s, u"Red. br."_s};
    const QStringList pictures{u"@s5"_s, u"@s29"_s, u"@d5"_s, u"@n04b"_s, u"@n_6"_s};
    d.columns = d.columns.mid(0, columns);
    for (int i = 0; i < d.columns.size(); ++i) {
        d.columns[i].header = headers.value(i);
        d.columns[i].picture = pictures.value(i);
        d.columns[i].group.clear();
    }
    return d;
}

// UpdateKnjige: one book with Svinje's prompts; all five fields are the
// user's to correct, the last number up to six digits.
class BookForm : public ui::FormWindow
{
public:
    using FormWindow::FormWindow;

protected:
    void declare() override
    {
        using F = Knjige::Field;
        setTable<Knjige>(u"Form Knjige"_s);
        addTab(u"&1) General"_s);
        entry(u"Knjiga:"_s, F::KNJIGA, u"@s5"_s).required();
        entry(u"Naziv:"_s, F::NAZIV, u"@s29"_s);
        date(u"Datum:"_s, F::DATUM, u"@d5b"_s);
        entry(u"Godina:"_s, F::GODINA, u"@n04b"_s);
        entry(u"Red Br:"_s, F::REDBR, u"@n_6"_s);
    }
};

struct ChoiceWindow
{
    QString name;
    int columns;
    QStringList registers;   // farrowing, piglets, weaning, matings
};

ui::ResponseCode runChoice(const ui::ProcedureCall &call, const ChoiceWindow &window)
{
    if (!answered(call, u"OdrediPeriod"_s))
        return ui::ResponseCode::Cancelled;
    const ui::Period opened = ui::AppState::instance().period();
    ui::ListDeclaration d = booksList(window.columns);
    d.title = u"IZABERI KNJIGU"_s;
    d.form.clear();
    notEditedInPlace(d);
    const QStringList texts{u"VIDI REGISTAR PRAŠENJA"_s, u"VIDI REGISTRA PRASADI"_s, u"VIDI REGISTAR ZALUČENJA"_s,
                            u"VIDI REGISTAR PRIPUSTA"_s};
    const QStringList names{u"farrowing"_s, u"piglets"_s, u"weaning"_s, u"matings"_s};
    for (int i = 0; i < texts.size(); ++i) {
        // The register is handed the window's period with the call; the
        // program's period stays what it is.
        ui::ListAction &a = d.action(texts[i], [opened, procedure = window.registers.value(i)](
                                                   ui::ListWindow &list, const data::FilterExpression &) {
            if (list.readCurrent() != ui::CurrentRead::Told) {
                list.callProcedure(procedure, {.value = opened});
                list.list()->refresh();
            }
            list.list()->table()->setFocus();
        });
        a.name = names[i];
    }
    return ui::ListWindow::run(call, d);
}

} // namespace

void registerRegistersProcedures(ui::ProcedureRegistry &registry)
{
    registry.add(u"BrowseKnjige"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) { return ui::ListWindow::run(call, booksList(5)); });
    registry.add(u"UpdateKnjige"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) { return (new BookForm(call))->execute(); });
    const ChoiceWindow windows[] = {
        {u"SetReg"_s, 5, {u"RegistarPrasenja"_s, u"RegistarPrasadi"_s, u"RegistarZalucenja"_s, u"RegistarPripustaNov"_s}},
        {u"RegistriNovi"_s, 2,
         {u"RegistarPrasenjaNov"_s, u"RegistarPrasadiNov"_s, u"RegistarZalucenjaNov"_s, u"RegistarPripustaNov1"_s}},
    };
    for (const ChoiceWindow &w : windows)
        registry.add(w.name, ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                     [w](const ui::ProcedureCall &call) { return runChoice(call, w); });
    registerClosingWindows(registry);
    registerRegisterLists(registry);
    registerMatingRegister(registry);
    registerRegisterPrints(registry);
    registerXmlWriters(registry);
    // Svinje's period dialog: the two dates, each with its calendar, taken as
    // typed (a date changed stays changed after Cancel); no report date.
    common::NamedPeriodDialogs period;
    period.period = u"OdrediPeriod"_s;
    period.title = u"ODREDI PERIOD"_s;
    period.fromPrompt = u"od datuma"_s;
    period.toPrompt = u"do datuma"_s;
    period.policy.cancelKeepsTyped = true;
    common::registerNamedPeriodDialogs(
        registry, [](const std::shared_ptr<data::Session> &) { return common::PeriodLookups{}; }, period);
    // The register prints ask their copies in Svinje's words, up to what a byte holds.
    registry.remove(u"IzborBrojaKopija"_s);
    common::registerCopiesDialog(registry, {.title = u"ODREDI BROJ KOPIJA"_s, .prompt = u"BROJ KOPIJA:"_s, .most = 255});
    registerXmlPeriodDialog(registry);
}

} // namespace svinje
