#pragma once
// The owner register's window as the programs that link their owners to the
// central registry keep it: "Samo aktivni" above the list, "Aktivnih u GOO"
// below it (the list's total "UKVLAGOO", a count the database makes; one it
// could not read leaves the one shown), the third tab's place (chosen with
// "IZABERI MESTO"; before a choice, the place of the owner the list stood on
// in another tab), and the farm file written for the highlighted owner. The
// program's class declares the rows and the buttons.

#include "farmhandoff.h"

#include "platform/ui/list/listwindow.h"

// windowcontroller.h's inline accessors need QWidget complete.
#include <QtWidgets/QWidget>

class QCheckBox;
class QLabel;

namespace common {

class OwnerRegisterWindow : public ui::ListWindow
{
    Q_OBJECT
public:
    // `placeTab`: the tab of one place's owners; `placeField`: the owner's place among the rows' fields.
    OwnerRegisterWindow(const ui::ProcedureCall &call, int placeTab, int placeField);

    QCheckBox *activeBox() const { return m_activeBox; }
    QLabel *linkedCount() const { return m_linked; }
    bool activeOnly() const { return m_active; }
    // The place the third tab lists.
    QString place() const;
    void setChosenPlace(const QString &place) { m_chosenPlace = place; }

    // "KREIRAJ REGISTRACIONI FAJL ZA FARMU": asked first; `record` written
    // into the session's local file `localName` and copied to `copy` (a path
    // of the data root); a refused code or a failed write or copy is told.
    void writeFarmFile(const QString &localName, const QString &copy, const FarmHandOff &record);

protected:
    int startup() override;

private:
    int m_placeTab;
    int m_placeField;
    bool m_active = true;
    QString m_chosenPlace;
    QString m_shownPlace;
    QCheckBox *m_activeBox = nullptr;
    QLabel *m_linked = nullptr;
};

} // namespace common
