#pragma once
// Pictures drawn rather than shipped as files: a program's icon and those of
// the large toolbar buttons. A program's profile says which button shows which
// (Profile::programIcon, Profile::toolbarIcon).

class QIcon;

namespace common::icons {

QIcon cowHead();        // a program's icon: a cow's head, horns, muzzle and eyes
QIcon recordCard();     // a record card with lines of text: the animals
QIcon member();         // a person, head and shoulders: the owners
QIcon sampleLabel();    // a label with a hole, as tied to a milk sample
QIcon pens();           // pens seen from above, a grid of boxes

} // namespace common::icons
