#pragma once
// The other animal of a litter or mating as the forms look it up into the
// session's ASVINJE buffer: a boar is a male of the breeder typed, a sow a
// female (or a pig without sex) of the owner typed; anything else is picked.

#include <QtCore/QString>

class QLabel;

namespace data { class Session; }
namespace ui { class WindowController; }

namespace svinje {

// True when the pig is found and of the right sex; the buffer holds it then,
// and is empty otherwise.
bool readBoar(data::Session &session, const QString &breeder, const QString &tattoo);
bool readSow(data::Session &session, const QString &owner, const QString &tattoo);
// A male of the owner typed (whatever breeder his form names).
bool readOwnersBoar(data::Session &session, const QString &owner, const QString &tattoo);

// The caption of the group of rows that name the other animal ("NERAST",
// "KRMAČA") on a litter or mating form, in the form's own row.
QLabel *groupCaption(const QString &text);

// BrowseNerast over the breeder's males, from `window`; true when one was chosen (in ASVINJE).
bool pickBoarOf(ui::WindowController &window, const QString &breeder);

} // namespace svinje
