// Breeds: BrowseRase ("RASE GRLA"), its form UpdateRase, and BrowseRaseGOO
// ("RASE GOVEDA"), the select-only central breed list from which a breed's
// identifier is chosen. The chosen row comes back in the central table's
// record buffer (the list's select protocol), not through a process-wide value.
#include "codelistentries.h"

#include "krave_dict/owners.h"
#include "krave_dict/transfer.h"

#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QPushButton>

namespace krave::Internal {

namespace {

ui::ResponseCode browseRase(const ui::ProcedureCall &call)
{
    ui::ListDeclaration d;
    d.title = QStringLiteral("RASE GRLA");
    d.table<Rase>();
    d.form = QStringLiteral("UpdateRase");
    d.order(QStringLiteral("&1) Rasa"), Rase::Key::Po_Rasi, ui::LocatorKind::Step);
    d.column(QStringLiteral("ID RASE"), Rase::Field::IDRASE, QStringLiteral("@n4b"));
    d.column(QStringLiteral("RASA"), Rase::Field::RASA, QStringLiteral("@s3"));
    return ui::ListWindow::run(call, d);
}

ui::ResponseCode browseRaseGoo(const ui::ProcedureCall &call)
{
    ui::ListDeclaration d;
    d.title = QStringLiteral("RASE GOVEDA");
    d.table<RASE_GOVEDA>();
    d.order(QStringLiteral("&1) ID RASE"), RASE_GOVEDA::Key::PK__Rase__AFFF60330A2F773A, ui::LocatorKind::Step);
    d.column(QStringLiteral("ID rase"), RASE_GOVEDA::Field::IDRASE, QStringLiteral("@n5"));
    d.column(QStringLiteral("Naziv rase"), RASE_GOVEDA::Field::NAZIV, QStringLiteral("@s50"));
    return ui::ListWindow::run(call, d);
}

class UpdateRase : public ui::FormWindow
{
public:
    using FormWindow::FormWindow;

protected:
    void declare() override
    {
        setTable<Rase>(QStringLiteral("Form Rase"));
        entry(QStringLiteral("RASA:"), Rase::Field::RASA, QStringLiteral("@s3")).required();
        entry(QStringLiteral("ID RASE:"), Rase::Field::IDRASE, QStringLiteral("@n4"));
        auto *choose = new QPushButton;
        choose->setObjectName(QStringLiteral("IzaberiRasuGOO"));
        choose->setFixedWidth(24);
        addControl(choose);
        connect(choose, &QPushButton::clicked, this, [this] {
            takeScreen();
            if (callProcedure(QStringLiteral("BrowseRaseGOO"), ui::RequestCode::Select) == ui::ResponseCode::Completed) {
                const qint16 chosen = record<RASE_GOVEDA>().IDRASE;
                if (chosen != 0)
                    record<Rase>().IDRASE = chosen;
            }
            refresh();
        });
    }
};

} // namespace

void registerBreeds(ui::ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("BrowseRase"), ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession, &browseRase);
    registry.add(QStringLiteral("BrowseRaseGOO"), ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 &browseRaseGoo);
    registry.add(ui::FormWindow::procedure<UpdateRase>(QStringLiteral("UpdateRase")));
}

} // namespace krave::Internal
