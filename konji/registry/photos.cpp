/*
 * Shows, loads and clears the three photos of a horse, and declares the list of photo rows that
 * opens this form. Each box keeps the picture's bytes and whether it shows the placeholder: show()
 * sets both, and okPressed() copies the real photos into the FOTO record. A loaded picture
 * therefore reaches the record only on OK, while clearPicture() empties the record's field at
 * once. In view mode the photos can be neither loaded, cleared nor stored.
 */
#include "photos.h"

#include "rudiv_dict/tables/KONJI.h"
#include "rudiv_dict/tables/VLASNICI.h"

#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/filedialogs.h"
#include "platform/ui/messagebox.h"

#include <QtCore/QFile>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <cmath>
#include "platform/ui/list/recordlistview.h"

using namespace Qt::StringLiterals;

namespace rudiv {

namespace {

constexpr int side = photoSide;
// Left edges of the three boxes; an index outside 0 to 2 would read past the array.
constexpr int boxLeft[3] = {6, 161, 317};
constexpr int boxTop = 38;

} // namespace

// Draws a grey square with a frame and both diagonals. Coordinates end at photoSide - 1 because
// Qt's one-pixel outline reaches one pixel beyond the given width and height.
QPixmap noPhoto()
{
    QPixmap p(photoSide, photoSide);
    p.fill(Qt::lightGray);
    QPainter painter(&p);
    painter.setPen(Qt::darkGray);
    painter.drawRect(0, 0, photoSide - 1, photoSide - 1);
    painter.drawLine(0, 0, photoSide - 1, photoSide - 1);
    painter.drawLine(0, photoSide - 1, photoSide - 1, 0);
    return p;
}

// The ratio in double precision, each size truncated toward zero, the free
// space halved exactly and the position truncated.
QRect fitPicture(QSize natural, QRect box)
{
    // A size of zero would make the ratio zero or divide by zero, so the whole box is returned.
    if (natural.width() == 0 || natural.height() == 0)
        return box;
    const double r = double(natural.width()) / double(natural.height());
    int w = int(std::trunc(r * box.height()));
    int h = box.height();
    // Height is filled first, and width limits it only when the picture is too wide. In a 100 by
    // 100 box at 0,0, a 200 by 100 picture has r = 2 and w = 200, so it becomes 100 by 50 at y =
    // 25; a 50 by 100 picture keeps its size at x = 25.
    if (w > box.width()) {
        w = box.width();
        h = int(std::trunc(box.width() / r));
    }
    const int x = int(std::trunc(box.x() + (box.width() - w) / 2.0));
    const int y = int(std::trunc(box.y() + (box.height() - h) / 2.0));
    return {x, y, w, h};
}

ui::ListDeclaration photosDeclaration()
{
    using J = data::View::Join;
    ui::ListDeclaration d;
    d.title = u"Fotografije konja"_s;
    d.table<FOTO>();
    const int horse = d.join(KONJI::def(), J::LeftOuter, {{FOTO::Field::MIKROCIP, KONJI::Field::MIKROCIP}});
    // The owner hangs on the joined horse, not on the photo row, so the horse's join must come
    // first to supply its number.
    const int owner = d.join(VLASNICI::def(), J::LeftOuter, {{KONJI::Field::SH_VLASNIKA, VLASNICI::Field::SH_VLASNIKA}}, horse);
    d.form = u"UpdateFOTO"_s;
    d.headerSorting = true;
    d.column(u"MIKROČIP"_s, FOTO::Field::MIKROCIP, u"@s20"_s);
    d.column(u"IME GRLA"_s, KONJI::Field::IME_GRLA, u"@s100"_s, horse).width = 40;
    d.column(u"DATUM"_s, KONJI::Field::DATUM, u"@d6"_s, horse);
    d.column(u"POL"_s, KONJI::Field::POL, u"@s1"_s, horse);
    d.column(u"IME VLASNIKA"_s, VLASNICI::Field::IME, u"@s49"_s, owner).width = 30;
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    d.order(u"&1) PO MIKROCIPU"_s, FOTO::Key::PO_MIKROCIPU, ui::LocatorKind::Contains);
    // The status belongs to the joined horse, so its table number is captured for use after this
    // function has returned.
    d.rowColours = [horse](const ui::RecordListView &list, const data::ViewRow &row) {
        ui::RowColours colours;
        if (list.view().value(row, horse, KONJI::Field::STATUS_GRLA).toString().trimmed() == "I"_L1)
            colours.text = colours.selectedBackground = QColor::fromRgb(128, 128, 128);
        return colours;
    };
    return d;
}

QRect UpdateFOTO::boxRect(int n)
{
    return {boxLeft[n], boxTop, side, side};
}

void UpdateFOTO::declare()
{
    setTable(u"Fotografije Konja"_s);
    addTab(u"&1) Izbor Konja"_s);
    // A row needs its horse: an empty chip opens the horse list as an unknown one does.
    entry(u"MIKROČIP:"_s, F::MIKROCIP, u"@s20"_s)
        .required()
        .lookup(ui::fieldOf<KONJI>(KONJI::F::MIKROCIP), KONJI::Key::PK_MIKROCIP, u"BrowseKonji"_s);
    display(u"IME GRLA :"_s, ui::fieldOf<KONJI>(KONJI::F::IME_GRLA), u"@s100"_s);
    // Kept in a member because onRefresh() must reload this field after it has read the owner.
    m_owner = &display(u"VLASNIK:"_s, ui::fieldOf<VLASNICI>(VLASNICI::F::SH_VLASNIKA), u"@s5"_s)
                   .show(ui::fieldOf<VLASNICI>(VLASNICI::F::IME), u"@s49"_s);
    display(u"DATUM:"_s, ui::fieldOf<KONJI>(KONJI::F::DATUM), u"@d6b"_s);
    display(u"POL:"_s, ui::fieldOf<KONJI>(KONJI::F::POL), u"@s1"_s);
    display(u"KNJIGA:"_s, ui::fieldOf<KONJI>(KONJI::F::KNJIGA), u"@s5"_s);
    display(u"BROJ REGISTRA:"_s, ui::fieldOf<KONJI>(KONJI::F::BROJ_REGISTRA), u"@s50"_s);
    display(u"BROJ GME:"_s, ui::fieldOf<KONJI>(KONJI::F::BROJ_GME), u"@s20"_s);
    display(u"RASA:"_s, ui::fieldOf<KONJI>(KONJI::F::RASA), u"@s30"_s);

    addTab(u"2) Fotografije"_s);
    auto *area = new QWidget;
    // The children are placed by fixed coordinates without a layout, so the area must state its
    // own size. The remove button ends 60 pixels below the picture (34 + 26), which leaves 10 of
    // the 70 free.
    area->setMinimumSize(boxLeft[2] + side + 6, boxTop + side + 70);
    for (int n = 0; n < 3; ++n) {
        Box &b = m_boxes[n];
        b.picture = new QLabel(area);
        b.picture->setObjectName(u"photo%1"_s.arg(n + 1));
        b.picture->setScaledContents(true);
        b.picture->setGeometry(boxRect(n));
        b.file = new QLineEdit(area);
        b.file->setObjectName(u"file%1"_s.arg(n + 1));
        b.file->setReadOnly(true);
        b.file->setGeometry(boxLeft[n], boxTop + side + 6, side - 30, 24);
        b.choose = new QPushButton(u"..."_s, area);
        // Without focus of its own, a click on this button does not move the focus out of the
        // field being edited.
        b.choose->setFocusPolicy(Qt::NoFocus);
        b.choose->setObjectName(u"choose%1"_s.arg(n + 1));
        b.choose->setGeometry(boxLeft[n] + side - 26, boxTop + side + 6, 26, 24);
        b.remove = new QPushButton(u"Obriši sliku!"_s, area);
        b.remove->setObjectName(u"remove%1"_s.arg(n + 1));
        b.remove->setGeometry(boxLeft[n], boxTop + side + 34, side, 26);
        // n is captured by value, so each button keeps its own box number after the loop ends.
        connect(b.choose, &QPushButton::clicked, this, [this, n] { loadFile(n); });
        connect(b.remove, &QPushButton::clicked, this, [this, n] { clearPicture(n); });
    }
    addControl(area);
}

// Returns a reference into the form's record, so assigning to it or clearing it changes the record
// itself. Any n other than 0 or 1 means the third photo.
QByteArray &UpdateFOTO::stored(int n)
{
    FOTO &f = record();
    return n == 0 ? f.FOTO1 : (n == 1 ? f.FOTO2 : f.FOTO3);
}

// A change shows the stored photos (an empty one the placeholder), an insert
// the placeholders, a view nothing.
int UpdateFOTO::startup()
{
    if (const int level = FormOf::startup(); level != 0)
        return level;
    for (int n = 0; n < 3; ++n) {
        if (isViewMode())
            m_boxes[n].picture->clear();
        else
            show(n, formRequest() == ui::RequestCode::Change ? stored(n) : QByteArray());
    }
    return 0;
}

// Decides between photo and placeholder and keeps the box's state in step: data is empty whenever
// placeholder is true. Bytes that cannot be decoded also give the placeholder, and okPressed()
// then leaves the stored bytes alone.
void UpdateFOTO::show(int n, const QByteArray &data)
{
    Box &b = m_boxes[n];
    QPixmap picture;
    b.placeholder = data.isEmpty() || !picture.loadFromData(data);
    b.data = b.placeholder ? QByteArray() : data;
    b.picture->setPixmap(b.placeholder ? noPhoto() : picture);
    // The label stretches its picture to its own size, so the label itself gets the fitted shape.
    // It is worked out from the full box each time, not from the previous picture's smaller
    // rectangle.
    b.picture->setGeometry(b.placeholder ? boxRect(n) : fitPicture(picture.size(), boxRect(n)));
    b.picture->setVisible(true);
}

// The horse's owner, read by the horse's owner code after the horse.
void UpdateFOTO::onRefresh()
{
    data::Session &s = *session();
    VLASNICI &owner = s.record<VLASNICI>();
    // Emptied first so that only the owner code is set and nothing of the previous owner remains
    // if the read fails.
    owner = VLASNICI();
    owner.SH_VLASNIKA = s.record<KONJI>().SH_VLASNIKA;
    // Checked from left to right: an empty code skips the read, and a failed open skips the fetch.
    // In all three cases the buffer ends empty, so the form shows no owner instead of a wrong one.
    if (owner.SH_VLASNIKA.trimmed().isEmpty() || !s.access<VLASNICI>().open()
        || !s.access<VLASNICI>().fetch(VLASNICI::Key::PO_SHVLASNIKA))
        owner = VLASNICI();
    m_owner->reload();
    m_owner->refreshShown();
}


void UpdateFOTO::loadFile(int n)
{
    if (isViewMode())
        return;
    takeScreen();
    const QString path = ui::FileDialogs::openFile(
        u"Izaberi sliku"_s, QString(),
        u"All Formats (*.JPG *.GIF *.BMP *.jpg *.gif *.bmp);;JPEG (*.JPG *.jpg);;GIF (*.GIF *.gif);;BitMap (*.BMP *.bmp);;All Files (*.*)"_s,
        window()).trimmed();
    // An empty path means that the dialog was cancelled; the box stays as it was.
    if (path.isEmpty())
        return;
    QFile file(path);
    QByteArray data;
    if (!file.open(QIODevice::ReadOnly)) {
        ui::MessageBox::show(u"Datoteka %1 nije pročitana. Proverite da li postoji i da li sme da se čita, pa pokušajte "
                             "ponovo.\n%2"_s.arg(path, file.errorString()),
                             u"Izaberi sliku"_s, ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, window());
        return;
    }
    data = file.readAll();
    // The bytes are tried as an image before the box is touched, so a file of another type leaves
    // the current photo in place.
    if (data.isEmpty() || QImage::fromData(data).isNull()) {
        ui::MessageBox::show(u"Datoteka %1 nije slika."_s.arg(path), u"Izaberi sliku"_s, ui::MessageIcon::Exclamation,
                             u"&OK"_s, 1, false, window());
        return;
    }
    m_boxes[n].file->setText(path);
    // Only the box changes here; the record gets the bytes in okPressed().
    show(n, data);
}

void UpdateFOTO::clearPicture(int n)
{
    if (isViewMode())
        return;
    // "Ne" is the default button, and any answer but the first leaves the photo.
    if (ui::MessageBox::show(u"Da li želite obrisati sliku konja?"_s, u"BRISANJE Slike %1 KONJA"_s.arg(n + 1),
                             ui::MessageIcon::Exclamation, u"Da|Ne"_s, 2, false, window())
        != 1)
        return;
    takeScreen();
    // The record must be emptied here, because okPressed() skips placeholder boxes and the old
    // photo would otherwise remain stored.
    stored(n).clear();
    show(n, QByteArray());
    refresh();
}

// A box that shows a photo gives it to its object; a placeholder leaves the object as it is.
void UpdateFOTO::okPressed()
{
    // startup() does not call show() in view mode, so the boxes hold no photos to store.
    if (isViewMode())
        return;
    for (int n = 0; n < 3; ++n)
        if (!m_boxes[n].placeholder)
            stored(n) = m_boxes[n].data;
}

} // namespace rudiv
