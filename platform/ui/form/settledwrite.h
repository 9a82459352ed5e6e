#pragma once
// A write whose answer the lost server connection took, found stored once the
// connection was made again, is told to the user in the same words by every
// window that writes rows: a form (FormWindow::tellSettledWrite) and a list
// that edits in place.

class QWidget;

namespace data { class Connection; }

namespace ui {

// Shows over `parent` the notice `connection` keeps of a write it settled
// as stored; nothing when it keeps none.
void tellSettledWrite(data::Connection &connection, QWidget *parent);

} // namespace ui
