#pragma once
// VidiSliku of the cattle programs: the photo named in the picture file of the
// animal in the session's GRLA buffer, under the animal's name, with its owner
// (VLASNICI's buffer) below. `AnimalPhotoWindowOf<GRLA, VLASNICI>` reads those
// from the program's record types.

#include "platform/data/session.h"
#include "platform/ui/windowcontroller.h"

#include <QtCore/QString>

class QLabel;

namespace data { class Session; }

namespace cattle {

// What the window shows of the animal: its name (the title), its picture file
// and its owner's name.
struct AnimalPhoto
{
    QString name;
    QString file;
    QString owner;
};

class AnimalPhotoWindow : public ui::WindowController
{
    Q_OBJECT
public:
    AnimalPhotoWindow(const ui::ProcedureCall &call, AnimalPhoto (*read)(data::Session &));
    QLabel *image() const { return m_image; }
    QLabel *owner() const { return m_owner; }

protected:
    int startup() override;

private:
    AnimalPhoto (*m_read)(data::Session &);
    QLabel *m_image = nullptr;
    QLabel *m_owner = nullptr;
};

template<class GRLA, class VLASNICI>
AnimalPhoto animalPhoto(data::Session &session)
{
    const GRLA &animal = session.record<GRLA>();
    return {.name = animal.IME_GRLA, .file = animal.PICTUREFILE, .owner = session.record<VLASNICI>().IME};
}

template<class GRLA, class VLASNICI>
class AnimalPhotoWindowOf : public AnimalPhotoWindow
{
public:
    explicit AnimalPhotoWindowOf(const ui::ProcedureCall &call)
        : AnimalPhotoWindow(call, &animalPhoto<GRLA, VLASNICI>)
    {
    }
};

} // namespace cattle
