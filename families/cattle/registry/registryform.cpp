/*
 * Looks pickers up by name in the procedure registry and routes the form's saving: an insert goes
 * to the program's insertNewAnimal(), any other request to FormWindow::save().
 */
#include "families/cattle/registry/registryform.h"

#include "platform/data/error.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/frame.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QAbstractButton>

namespace cattle {

QString registeredPicker(const ui::WindowController &window, const QString &name)
{
    // A window without a frame falls back on the program-wide registry. An empty result makes
    // holdingEntry() leave out its button.
    const ui::ProcedureRegistry &registry = window.frame() ? window.frame()->procedures() : ui::ProcedureRegistry::program();
    return registry.contains(name) ? name : QString();
}

bool AnimalRegisterForm::save()
{
    if (formRequest() != ui::RequestCode::Insert)
        return FormWindow::save();
    const data::Result r = insertNewAnimal();
    if (!r) {
        showError(r.error().message().title, r.error().message().text);
        return false;
    }
    return true;
}

QString AnimalRegisterForm::picker(const QString &name) const
{
    return registeredPicker(*this, name);
}

} // namespace cattle
