#pragma once
// The central bull list "BIKOVI GOO" (BrowseBikoviGOO) of the cattle
// programs, a template over the program's GBIKOVI: its four tabs, its columns,
// its saved queries and "&VIDI BIKA" (the view-only form UpdateGBIKOVI); and
// the list as a picker, which hands its choice back in the session's GBIKOVI
// buffer, emptied when it opens and again when it ends without a choice (a
// blank HB and a key of 0: nothing was picked).

#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/listwindow.h"

#include <QtCore/QString>

namespace cattle {

// Where the programs' lists differ.
struct CentralBullListLook
{
    ui::LocatorKind textLocator = ui::LocatorKind::Incremental;   // the GME, IME and ID tabs'
    QString namePicture;   // IME BIKA
    QString keyPicture;    // KLJUC
    bool enterOpensForm = false;   // a double click or Enter opens UpdateGBIKOVI too
    // false: "&View", "&Insert", "&Change" and "&Delete" do not stand (the
    // keys still reach the form, which only shows a bull).
    bool editButtonsShown = true;
    // "&VIDI BIKA" does nothing while the list itself was opened to view.
    bool noViewWhileViewing = false;
};

template<class Central>
ui::ListDeclaration centralBullList(const CentralBullListLook &look)
{
    using F = typename Central::F;
    using K = typename Central::Key;
    ui::ListDeclaration d;
    d.title = QStringLiteral("BIKOVI GOO");
    d.table<Central>();
    d.order(QStringLiteral("&1) GME"), K::PO_HB, look.textLocator);
    d.order(QStringLiteral("&2) IME"), K::PO_IME, look.textLocator);
    d.order(QStringLiteral("&3) ID"), K::PO_ID, look.textLocator);
    d.order(QStringLiteral("4) KLJUC"), K::PO_KLJUC, ui::LocatorKind::Incremental);
    d.column(QStringLiteral("BROJ GME"), F::HB, QStringLiteral("@s15"));
    d.column(QStringLiteral("DEO"), F::DEO, QStringLiteral("@s1"));
    d.column(QStringLiteral("ID"), F::ID, QStringLiteral("@s20"));
    d.column(QStringLiteral("IME BIKA"), F::IME_BIKA, look.namePicture);
    d.column(QStringLiteral("KLJUC"), F::KLJUC, look.keyPicture);
    d.column(QStringLiteral("TETOVIR"), F::TETOVIR, QStringLiteral("@s13"));
    d.column(QStringLiteral("DATUM"), F::DATUM, QStringLiteral("@d6b"));
    d.column(QStringLiteral("RASA"), F::RASA, QStringLiteral("@s25"));
    d.column(QStringLiteral("GEN %"), F::PROC_GEN, QStringLiteral("@n6.2"));
    d.column(QStringLiteral("OTAC GME"), F::OTAC_HB, QStringLiteral("@s15"));
    d.column(QStringLiteral("MAJKA GME"), F::MAJKA_HB, QStringLiteral("@s15"));
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    d.queryFromColumns(QStringLiteral("BrowseBikoviGOO"));
    if (look.enterOpensForm)
        d.form = QStringLiteral("UpdateGBIKOVI");
    d.editButtonsShown = look.editButtonsShown;
    const bool noViewWhileViewing = look.noViewWhileViewing;
    d.action({.name = QStringLiteral("view"), .text = QStringLiteral("&VIDI BIKA"),
              .run = [noViewWhileViewing](ui::ListWindow &list, const data::FilterExpression &) {
                  if (!noViewWhileViewing || list.request() != ui::RequestCode::View)
                      list.callProcedure(QStringLiteral("UpdateGBIKOVI"), ui::RequestCode::View);
              },
              .inMenu = false, .withCurrentRow = true, .rereadAfter = false});
    return d;
}

// The picker over the list `pickerList()` gives (the program's
// centralBullList()); the program names the instance as its picker.
template<class Central, ui::ListDeclaration (*pickerList)()>
class CentralBullPickerOf : public ui::ListWindow
{
public:
    explicit CentralBullPickerOf(const ui::ProcedureCall &call) : ui::ListWindow(call, pickerList()) {}

protected:
    int startup() override
    {
        session()->template access<Central>().clearBuffer();
        return ListWindow::startup();
    }
    void shutdown() override
    {
        ListWindow::shutdown();
        if (response() != ui::ResponseCode::Completed)
            session()->template access<Central>().clearBuffer();
    }
};

} // namespace cattle
