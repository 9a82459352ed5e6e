/*
 * Carries the parts of the order windows that need no program's record types: messages, numbering,
 * saving and the owner-scope controls. On an insert, numberOnSave settles the order's number first
 * and reports whether it was given automatically; saveOrder needs that flag to decide whether it
 * may renumber after a clash. The scope controls write the user's ticks into one process-wide
 * OwnerFill, which also decides which of them are visible.
 */
#include "orderwindows.h"

#include "platform/data/error.h"
#include "platform/data/tablerelations.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace common::extracts::orderparts {

QColor red()
{
    return QColor(255, 0, 0);
}

QColor blue()
{
    return QColor(0, 0, 255);
}

void inform(const QString &text, QWidget *parent, ui::MessageIcon icon)
{
    ui::MessageBox::show(text, QString(), icon, u"&OK"_s, 1, false, parent);
}

// A single instance for the whole process, so what is ticked in one form is still there when the
// next one opens, except `office`, which ScopeControls::add clears.
OwnerFill &ownerFill()
{
    static OwnerFill fill;
    return fill;
}

// Returns whether the save may go on. A record that is not being inserted keeps its number
// unchecked. On an insert, 0 asks for the next free number, while a number already entered is only
// tested for being taken and leaves `automatic` false.
bool numberOnSave(ui::FormWindow &form, const ExtractProfile &profile, qint32 &number, bool &automatic)
{
    automatic = false;
    if (form.formRequest() != ui::RequestCode::Insert)
        return true;
    data::Session &s = *form.session();
    if (number == 0) {
        data::Result error;
        number = nextOrderNumber(s, profile, &error);
        automatic = error.ok();
        form.refresh();
        if (!error)
            inform(error.text(), form.window(), ui::MessageIcon::Error);
        return error.ok();
    }
    if (orderNumberTaken(s, profile, number)) {
        QApplication::beep();
        inform(u"Taj redni broj već postoji!"_s, form.window(), ui::MessageIcon::Exclamation);
        form.cancelButton()->setFocus();
        return false;
    }
    return true;
}

bool saveOrder(ui::FormWindow &form, const ExtractProfile &profile, qint32 &number, bool automatic,
               const std::function<data::Result()> &alsoWrite, const std::function<QString(const data::Result &)> &failed)
{
    data::Session &s = *form.session();
    const bool inserting = form.formRequest() == ui::RequestCode::Insert;
    // A number taken by another workstation since it was given: the next one, a few times.
    for (int attempt = 0;; ++attempt) {
        // Tells the two failures apart: still false when the order's own write failed, true once
        // alsoWrite() has been reached.
        bool written = false;
        data::Result step;
        const data::Result r = data::Transaction::run(s, [&]() -> data::Result {
            if (data::Result w = inserting ? form.relations().insert() : form.relations().update(); !w)
                return w;
            written = true;
            step = alsoWrite();
            return step;
        });
        if (r)
            return true;
        // Only an automatic number is replaced, and only when the order's own write hit the
        // duplicate; a duplicate from alsoWrite() is reported instead. Attempts 0 to 19 may
        // renumber, so the transaction runs at most 21 times before the error is shown.
        if (!written && automatic && attempt < 20 && r.error().code() == data::DuplicateKey) {
            number = nextOrderNumber(s, profile);
            form.refresh();
            continue;
        }
        if (written)
            inform(failed(step), form.window(), ui::MessageIcon::Error);
        else
            ui::MessageBox::show(r.error().message().text, r.error().message().title, ui::MessageIcon::Exclamation, u"&OK"_s,
                                 1, false, form.window());
        return false;
    }
}

void ScopeControls::add(ui::FormWindow &form, const std::function<void()> &changed)
{
    ownerFill().office = false;
    office = new QCheckBox(u"CELA ROO"_s);
    officeCode = new QSpinBox;
    officeCode->setRange(0, 99);
    officeCode->setValue(ownerFill().officeCode);
    organisation = new QCheckBox(u"CELA OOO"_s);
    organisation->setChecked(ownerFill().organisation);
    officeField = &form.addControl(office);
    officeCodeField = &form.addControl(officeCode, u"ŠIFRA ROO"_s);
    organisationField = &form.addControl(organisation);
    // Connected after the starting values are set, so filling the controls does not call
    // `changed`. The code's own handler only stores the value, as no visibility depends on it.
    QObject::connect(office, &QCheckBox::toggled, office, [changed](bool on) {
        ownerFill().office = on;
        changed();
    });
    QObject::connect(organisation, &QCheckBox::toggled, organisation, [changed](bool on) {
        ownerFill().organisation = on;
        changed();
    });
    QObject::connect(officeCode, &QSpinBox::valueChanged, officeCode, [](int v) { ownerFill().officeCode = v; });
}

// Each box hides the other when ticked. While inserting with `office` on and `organisation` off,
// the office box and its code show and the organisation box is hidden.
void ScopeControls::show(bool inserting, bool codeWhenChanging) const
{
    const OwnerFill &fill = ownerFill();
    officeField->setVisible(inserting && !fill.organisation);
    organisationField->setVisible(inserting && !fill.office);
    officeCodeField->setVisible(fill.office && (inserting ? !fill.organisation : codeWhenChanging));
}

// The clipped kind must match exactly; another kind gives an empty name.
QString preparation(const QString &kind)
{
    const QString k = clipped(kind);
    return k == u"Izvod"_s              ? u"IzvodPoNalogu"_s
           : k == u"Dopuna izvoda"_s    ? u"DopunaPoNalogu"_s
           : k == u"Dopuna prvotelke"_s ? u"DopunaPoNaloguPrvoT"_s
                                        : QString();
}

} // namespace common::extracts::orderparts
