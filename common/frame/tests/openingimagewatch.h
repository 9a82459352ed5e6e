#pragma once
// Watches a program's start for the picture that stands on the screen while the
// frame opens its tables: install it, start the program, then ask whether the
// picture was shown and whether it is gone again.

#include <QtCore/QEvent>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

namespace shelltest {

class OpeningImageWatch : public QObject
{
public:
    OpeningImageWatch() { qApp->installEventFilter(this); }
    ~OpeningImageWatch() override { qApp->removeEventFilter(this); }

    // A picture was shown while the tables opened.
    bool shown() const { return shownWithPicture_; }
    // It is no longer on the screen.
    bool gone() const { return image_.isNull() || !image_->isVisible(); }
    // The picture as it was shown.
    const QImage &picture() const { return picture_; }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->objectName() == QLatin1String("OpeningImage")) {
            auto *label = qobject_cast<QLabel *>(watched);
            image_ = label;
            shownWithPicture_ = label && !label->pixmap().isNull();
            if (label)
                picture_ = label->pixmap().toImage();
        }
        return false;
    }

private:
    QPointer<QLabel> image_;
    QImage picture_;
    bool shownWithPicture_ = false;
};

} // namespace shelltest
