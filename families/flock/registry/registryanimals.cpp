/*
 * Shows the registry's animals as a list and a single animal as a form, neither of which lets a
 * field be edited. Both take their fields and titles from the profile. The list's button sends a
 * View request, which leads to the form named in the list's declaration; that form runs on its
 * caller's session, so it works with the record the list has there.
 */
#include "registryanimals.h"

#include "flockprofile.h"

#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace flock {
using namespace ::common;

namespace {

ui::ListDeclaration registryList(const FlockProfile &p)
{
    const RegistryFields &g = p.registryFields;
    ui::ListDeclaration d;
    d.title = p.words.registryTitle;
    d.primary = p.registry;
    d.form = p.registryView;
    d.column(u"grlo"_s, g.animal, u"@n-14"_s);
    d.column(u"Usna Markica"_s, g.earTag, u"@s30"_s);
    d.column(u"ID broj"_s, g.idNumber, u"@s25"_s);
    d.column(u"Tetovir"_s, g.tattoo, u"@s25"_s);
    d.column(u"DEO"_s, g.part, u"@s5"_s);
    d.column(u"GME HB"_s, g.herdbook, u"@n-14"_s);
    d.column(u"Rasa Naziv"_s, g.breedName, u"@s25"_s);
    d.column(u"Rasa"_s, g.breed, u"@n-14"_s);
    d.column(u"Datum Rodjenja"_s, g.birth, u"@d6b"_s);
    d.column(u"pol"_s, g.sex, u"@n-14"_s);
    d.column(u"Registar Broj"_s, g.registerNumber, u"@s10"_s);
    d.column(u"otac"_s, g.sire, u"@n-14"_s);
    d.column(u"majka"_s, g.dam, u"@n-14"_s);
    // Stands after the last column, since it reaches just the columns present at this moment; one
    // added further down would keep its default.
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    d.order(u"&1) grlo"_s, g.byAnimal);
    // The profile decides how the two text orders search. Contains matches inside the text, so 123
    // finds 45123 as well; Incremental moves along the sort order as the user types, which goes by
    // the beginning of the text. The other orders keep the default locator.
    const ui::LocatorKind texts = g.textsPositioned ? ui::LocatorKind::Incremental : ui::LocatorKind::Contains;
    d.order(u"&2) ID broj"_s, g.byIdNumber, texts);
    d.order(u"&3) Tetovir"_s, g.byTattoo, texts);
    d.order(u"&4) GME HB"_s, g.byHerdbook);
    d.order(u"&5) otac"_s, g.bySire);
    d.order(u"&6) majka"_s, g.byDam);
    d.storeSortOrder = true;
    d.queryFromColumns(p.registryList);
    // "&VIDI PODATKE O GRLU" stands for the list's own View.
    d.viewButtonShown = false;
    ui::ListAction view;
    view.name = u"view-animal"_s;
    view.text = u"&VIDI PODATKE O GRLU"_s;
    // Goes through the list's own update path, so the button behaves as the hidden View button
    // would.
    view.run = [](ui::ListWindow &list, const data::FilterExpression &) { list.callUpdate(ui::RequestCode::View); };
    // Viewing changes no row, so the list has nothing to read again.
    view.rereadAfter = false;
    d.action(std::move(view));
    return d;
}

// One registry animal, only viewed: the registry is never written.
class RegistryAnimalView : public ui::FormWindow
{
public:
    RegistryAnimalView(const ui::ProcedureCall &call, const FlockProfile &profile)
        : FormWindow(call), m_profile(profile)
    {
    }

protected:
    void declare() override
    {
        const RegistryFields &g = m_profile.registryFields;
        setTable(*m_profile.registry, m_profile.words.registryFormTitle);
        // With all three flags off the form refuses requests other than View; readOnly() below
        // closes the entries themselves.
        setServes(false, false, false);
        const struct { const char *prompt; int field; } fields[] = {
            {"Registar Broj:", g.registerNumber}, {"GME RB:", g.bookNumber},       {"GME DEO:", g.part},
            {"Registar Godina:", g.registerYear}, {"Registar OOO:", g.registerOffice}, {"grlo:", g.animal},
            {"Tetovir:", g.tattoo},             {"odbijeno opis:", g.refusal},   {"otac:", g.sire},
            {"ID slovo:", g.idLetter},          {"majka:", g.dam},               {"pol:", g.sex},
            {"ID drzava:", g.country},          {"Datum Rodjenja:", g.birth},    {"ID broj:", g.idNumber},
            {"Usna Markica:", g.earTag},        {"Tip Rodjenja:", g.birthType},  {"GME HB:", g.herdbook},
            {"Rasa:", g.breed},                 {"Rasa Naziv:", g.breedName},    {"GME HB STARI:", g.oldHerdbook},
        };
        // A negative field number leaves its prompt out, for a registry table without that column.
        // With oldHerdbook at -1 the form has 20 entries instead of 21.
        for (const auto &f : fields)
            if (f.field >= 0)
                entry(QString::fromUtf8(f.prompt), f.field).readOnly();
    }

    int startup() override
    {
        // The base startup runs first, and the button is relabelled after it has succeeded. Its
        // code is passed on unchanged, so a failed startup still stops the form.
        const int r = FormWindow::startup();
        // Nothing here can be changed: the way out is "&IZLAZ", beside OK.
        if (r == 0 && cancelButton())
            cancelButton()->setText(u"&IZLAZ"_s);
        return r;
    }

private:
    const FlockProfile &m_profile;
};

} // namespace

void registerRegistryAnimals(ui::ProcedureRegistry &registry, const FlockProfile &profile)
{
    // Both closures hold a reference to the profile, which must outlive the registry. The
    // declaration is built inside the call, so each opening starts from a fresh one.
    registry.add(profile.registryList, ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 [&profile](const ui::ProcedureCall &call) { return ui::ListWindow::run(call, registryList(profile)); });
    registry.add({profile.registryView, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                  [&profile](const ui::ProcedureCall &call) {
                      return (new RegistryAnimalView(call, profile))->execute();
                  }});
}

} // namespace flock
