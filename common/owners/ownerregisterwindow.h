#pragma once
// The owner register's window as the programs share it: the "active" switch
// above the list, the tab of one place's owners with its place picker
// ("IZABERI MESTO"), and each tab's print started with the list's query. The
// program declares the rows (columns, joins, orders, filter, colours, its
// buttons) and calls declareRegister() on its declaration:
//
//     d.order(u"&3) Mesto"_s, VLASNICI::Key::Po_ShMesta).filter = u"VLA:SH_MESTA = MESTO"_s;
//     d.filter = u"AKTIVNI = 0 OR VLA:NEAKTIVAN = 0"_s;
//     declareRegister(d);

#include "platform/ui/list/listwindow.h"

// windowcontroller.h's inline accessors need QWidget complete.
#include <QtWidgets/QWidget>

class QCheckBox;

namespace data {
struct TableDef;
} // namespace data

namespace common {

struct OwnerRegisterSetup
{
    // The switch above the list: its text (none: no switch, every owner is
    // listed), its object name, ticked at opening.
    QString activeText;
    QString activeName = QStringLiteral("AKTIVNI");
    bool activeAtStart = true;

    // The tab of one place's owners (-1: none); the picker of its place, the
    // places table the picker leaves its choice in with its code field, and
    // the owner's place field of the list's table.
    int placeTab = 2;
    QString placePicker = QStringLiteral("BrowseMesta");
    QString placeButton = QStringLiteral("IZABERI MESTO");
    const data::TableDef *places = nullptr;
    int placeCode = -1;
    int ownerPlace = -1;

    // The print of each tab, in the tabs' order, started with the list's
    // query; an empty procedure: none on that tab.
    struct TabPrint
    {
        QString text;
        QString procedure;
        QString menuText{};   // its entry in the pop-up menu, when not `text`
    };
    QList<TabPrint> tabPrints;
};

// An owner register over the program's declaration. The filter's values:
// AKTIVNI (1 while the switch asks for the active owners only) and MESTO
// (the place the place tab lists: the one chosen there, before a choice the
// place of the owner the list stood on in another tab).
class OwnerRegisterWindow : public ui::ListWindow
{
    Q_OBJECT
public:
    OwnerRegisterWindow(const ui::ProcedureCall &call, OwnerRegisterSetup setup);

    QCheckBox *activeBox() const { return m_activeBox; }
    bool activeOnly() const { return m_active; }
    QString place() const;

protected:
    // Adds the values AKTIVNI and MESTO, "IZABERI MESTO" (shown on the place
    // tab) and the tabs' prints (each shown on its tab) to the declaration.
    void declareRegister(ui::ListDeclaration &d);
    int startup() override;

private:
    void keepShownPlace();

    OwnerRegisterSetup m_setup;
    bool m_active = true;
    QString m_chosenPlace;
    QString m_shownPlace;
    QCheckBox *m_activeBox = nullptr;
};

} // namespace common
