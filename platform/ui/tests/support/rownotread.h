#pragma once
// What a list says, word for word, of its highlighted row when it cannot read
// it again (ui::readHighlightedRow): gone meanwhile, or a read that failed
// (its engine's words follow the head). A message recorder shows a message as
// its caption, ": " and its text.

#include <QtCore/QString>

namespace uitest {

inline const QString kRowNotReadCaption = QStringLiteral("Zapis nije pročitan: ");
inline const QString kRowGone =
    QStringLiteral("Izabrani zapis više ne postoji: u međuvremenu ga je obrisao drugi korisnik. Spisak je osvežen.");
inline const QString kRowUnreadHead =
    QStringLiteral("Izabrani zapis nije pročitan. Pokušajte ponovo; ako se greška ponovi, javite je administratoru.\n\n");

} // namespace uitest
