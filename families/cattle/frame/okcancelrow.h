#pragma once
// The "&OK" and "&Cancel" buttons (object names "ok" and "cancel") the
// cattle programs' small dialogs end with, at the right of a row of their
// own below what the dialog asks; the caller connects them.

class QBoxLayout;
class QPushButton;

namespace cattle {

struct OkCancel
{
    QPushButton *ok = nullptr;
    QPushButton *cancel = nullptr;
};

OkCancel addOkCancelRow(QBoxLayout &layout);

} // namespace cattle
