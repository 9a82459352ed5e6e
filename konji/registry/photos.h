#pragma once
// A horse's three photos ("Fotografije konja", BrowseFoto / UpdateFOTO):
// one FOTO row per horse, chosen by its chip (an unknown chip opens the horse
// list as a picker), each photo loaded from a file into its box and fitted
// there keeping its proportions (UklopiSliku: fitPicture), or cleared after
// a question; the row changes only on OK. A file that does not decode as a
// picture is refused with a message.

#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listdeclaration.h"

#include "rudiv_dict/tables/FOTO.h"

#include <QtCore/QRect>

#include <array>

class QLabel;
class QPixmap;
class QLineEdit;
class QPushButton;

namespace rudiv {

// The side of a photo box, and what a box without a photo shows.
inline constexpr int photoSide = 150;
QPixmap noPhoto();

// Where a picture of `natural` size stands in `box`, its proportions kept,
// centred: the box itself for a picture without width or height; the
// picture's height the box's unless it would then be wider than the box.
QRect fitPicture(QSize natural, QRect box);

ui::ListDeclaration photosDeclaration();

class UpdateFOTO : public ui::FormOf<FOTO>
{
    Q_OBJECT
public:
    using FormOf::FormOf;

    struct Box
    {
        QLabel *picture = nullptr;
        QLineEdit *file = nullptr;
        QPushButton *choose = nullptr;
        QPushButton *remove = nullptr;
        QByteArray data;          // what the box shows (a stored or a newly loaded picture)
        bool placeholder = true;  // the box shows no photo
    };
    const Box &box(int n) const { return m_boxes[n]; }
    // The file button of box n (0 to 2) and its "Obriši sliku!".
    void loadFile(int n);
    void clearPicture(int n);

    // Each box's own rectangle (the fit starts from it every time).
    static QRect boxRect(int n);

protected:
    void declare() override;
    int startup() override;
    void onRefresh() override;
    void okPressed() override;

private:
    void show(int n, const QByteArray &data);
    QByteArray &stored(int n);

    std::array<Box, 3> m_boxes;
    ui::FormField *m_owner = nullptr;   // the owner's code, his name beside it
};

} // namespace rudiv
