#pragma once
// The bulls both cattle programs' bull tests write and type: a bull of the
// register (BIKOVI) by its number, central key and name, and a number typed
// into the bull form and confirmed.

#include "platform/data/tests/support/enginetest.h"

#include "platform/data/session.h"
#include "platform/ui/form/formfield.h"

#include <QtCore/QString>

namespace cattletest {

// Bull `hb` of the register with the central key `key` and the name `name`.
template<class BIKOVI>
void insertBull(data::Session &session, const QString &hb, qint32 key, const QString &name = {})
{
    datatest::insertRow<BIKOVI>(session, [&](BIKOVI &b) {
        b.HB = hb;
        b.KLJUC = key;
        b.IME_BIKA = name;
    });
}

// `hb` typed as the number on the bull form `form` and accepted, then OK
// pressed: whether the form took it.
template<class BIKOVI, class Form>
bool enterBullNumber(Form &form, const QString &hb)
{
    ui::FormField *f = form.field(BIKOVI::F::HB);
    f->typeText(hb);
    f->accept();
    return form.pressOk();
}

} // namespace cattletest
