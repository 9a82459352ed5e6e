#pragma once
// PokaziVer: the window "AKTUELNE PROMENE" with the notes of a version, read
// only, and OK. Rich-text notes (RTF or HTML) are shown formatted, anything
// else as plain text.

#include <QtCore/QString>

class QWidget;

namespace common {

// Shows the notes and returns when the user closes the window.
void showVersionNotes(const QString &notes, QWidget *parent = nullptr);

} // namespace common
