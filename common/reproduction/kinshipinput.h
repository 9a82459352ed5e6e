#pragma once
// What an insemination form hands to the kinship rules: the bull typed, the
// animal's sire, the sire of her dam and the dam's sire kept on the animal.
// The animal is the session's animal buffer; the dam is the dam buffer as
// the caller left it, read again when it holds another animal, so a list
// that does not load the dam still gets the dam's-sire warning.

#include "breedingrules.h"

#include "platform/data/session.h"
#include "platform/data/tableaccess.h"

namespace common {

template<class Animal, class Dam>
KinshipInput kinshipInputOf(data::Session &session, const QString &bull)
{
    const auto clipped = [](QString t) {
        while (!t.isEmpty() && t.back().isSpace())
            t.chop(1);
        return t;
    };
    const Animal &animal = session.record<Animal>();
    Dam &dam = session.record<Dam>();
    const QString damId = clipped(animal.IDM);
    if (!damId.isEmpty() && clipped(dam.IDG).compare(damId, Qt::CaseInsensitive) != 0) {
        dam = Dam();
        dam.IDG = damId;
        if (!session.access<Dam>().open() || !session.access<Dam>().fetch(Dam::Key::Po_IDG))
            dam = Dam();
    }
    return {bull, animal.OTAC, damId.isEmpty() ? QString() : dam.OTAC, animal.MO_HB};
}

} // namespace common
