// Breeds (Rase), linked to the central cattle-breed list, and culling reasons (RIZL).

#include "codelistprocedures.h"
#include "listsupport.h"

#include "krave_dict/owners.h"
#include "krave_dict/transfer.h"

#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace krave::Internal {

namespace {

ui::ResponseCode browseRase(const ui::ProcedureCall &call)
{
    ui::ListDeclaration d;
    d.title = u"RASE GRLA"_s;
    d.table<Rase>();
    d.form = u"UpdateRase"_s;
    d.order(u"&1) Rasa"_s, Rase::Key::Po_Rasi, ui::LocatorKind::Step);
    d.column(u"ID RASE"_s, Rase::Field::IDRASE, u"@n4b"_s);
    d.column(u"RASA"_s, Rase::Field::RASA, u"@s3"_s);
    return ui::ListWindow::run(call, std::move(d));
}

class UpdateRase : public ui::FormWindow
{
public:
    using FormWindow::FormWindow;

protected:
    void declare() override
    {
        setTable<Rase>(u"Form Rase"_s);
        entry(u"RASA:"_s, Rase::Field::RASA, u"@s3"_s);
        entry(u"ID RASE:"_s, Rase::Field::IDRASE, u"@n4"_s);
        // Links the breed to one of the central list.
        addCentralLink(*this, u"chooseBreed"_s, u"BrowseRaseGOO"_s, [this] {
            if (record<RASE_GOVEDA>().IDRASE != 0)
                record<Rase>().IDRASE = record<RASE_GOVEDA>().IDRASE;
        });
    }
};

// The central list of cattle breeds: chosen from, never changed.
ui::ResponseCode browseRaseGOO(const ui::ProcedureCall &call)
{
    ui::ListDeclaration d;
    d.title = u"RASE GOVEDA"_s;
    d.table<RASE_GOVEDA>();
    d.order(u"&1) ID RASE"_s, RASE_GOVEDA::Key::PK__Rase__AFFF60330A2F773A, ui::LocatorKind::Step);
    d.column(u"ID rase"_s, RASE_GOVEDA::Field::IDRASE, u"@n5"_s);
    d.column(u"Naziv rase"_s, RASE_GOVEDA::Field::NAZIV, u"@s50"_s);
    call.session->access<RASE_GOVEDA>().clearBuffer();
    return ui::ListWindow::run(call, std::move(d));
}

ui::ResponseCode browseRIZL(const ui::ProcedureCall &call)
{
    ui::ListDeclaration d;
    d.title = u"RAZLOZI IZLUČENJA"_s;
    d.table<RIZL>();
    d.form = u"UpdateRIZL"_s;
    d.filter = u"(RIZ:SIFRA<>0)"_s;   // code 0 stands for "no reason" and is never listed
    d.order(u"&1) ŠIFRA"_s, RIZL::Key::PO_SIFRI, ui::LocatorKind::Step);
    d.column(u"SIFRA"_s, RIZL::Field::SIFRA, u"@n02"_s);
    d.column(u"RAZLOG"_s, RIZL::Field::RAZLOG, u"@s60"_s);
    return ui::ListWindow::run(call, std::move(d));
}

class UpdateRIZL : public ui::FormWindow
{
public:
    using FormWindow::FormWindow;

protected:
    void declare() override
    {
        setTable<RIZL>(u"Form RIZL"_s);
        entry(u"SIFRA:"_s, RIZL::Field::SIFRA, u"@n02"_s);
        entry(u"RAZLOG:"_s, RIZL::Field::RAZLOG, u"@s60"_s);
    }
};

} // namespace

void registerBreeds(ui::ProcedureRegistry &registry)
{
    registry.add(u"BrowseRase"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession, &browseRase);
    registry.add(ui::FormWindow::procedure<UpdateRase>(u"UpdateRase"_s));
    registry.add(u"BrowseRaseGOO"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession, &browseRaseGOO);
    registry.add(u"BrowseRIZL"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession, &browseRIZL);
    registry.add(ui::FormWindow::procedure<UpdateRIZL>(u"UpdateRIZL"_s));
}

} // namespace krave::Internal
