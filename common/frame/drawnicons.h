#pragma once
// The program's own pictures, drawn rather than shipped as files: the icon of
// the program and those of the four large toolbar buttons.

class QIcon;
class QString;

namespace krave {

QIcon programIcon();
// The icon of the large toolbar button that starts `procedure`; a null icon
// for any other.
QIcon toolbarIcon(const QString &procedure);

} // namespace krave
