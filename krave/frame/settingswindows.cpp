#include "settingswindows.h"

#include "common/frame/framerights.h"

#include "krave_dict/owners.h"

#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace krave {

namespace {

class BrowseParamet : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        d.title = u"PODEŠAVANJE"_s;
        d.table<Paramet>();
        d.form = u"UpdateParamet"_s;
        d.storeSortOrder = true;
        d.order(u"&1) RB"_s, Paramet::Key::Po_RB);
        d.column(u"RB"_s, Paramet::Field::RB, u"@n2"_s).alignment = Qt::AlignRight;
        d.column(u"Opis"_s, Paramet::Field::OPIS, u"@s20"_s);
        d.column(u"Parametar"_s, Paramet::Field::PODACI, u"@s64"_s);
    }

    int startup() override
    {
        if (const int level = ListWindow::startup())
            return level;
        list()->table()->setToolTip(u"Browsing the Paramet file"_s);
        auto *notice = new QLabel(u"IZMENE KOJE STE UNELI BIĆE AKTIVIRANE TEK PRI SLEDEĆEM ULASKU U PROGRAM!"_s);
        notice->setObjectName(u"notice"_s);
        bottomArea()->addWidget(notice);
        button(u"help"_s)->setEnabled(false);
        return 0;
    }
};

class UpdateParamet : public ui::FormWindow
{
public:
    using FormWindow::FormWindow;

protected:
    void declare() override
    {
        setTable<Paramet>(u"Form Paramet"_s);
        addTab(u"&1) General"_s);
        entry(u"RB:"_s, Paramet::Field::RB, u"@n-6"_s);
        entry(u"Opis:"_s, Paramet::Field::OPIS, u"@s20"_s);
        entry(u"Parametar"_s, Paramet::Field::PODACI, u"@s64"_s);
    }

    int startup() override
    {
        if (const int level = FormWindow::startup())
            return level;
        helpButton()->setEnabled(false);
        return 0;
    }
};

} // namespace

void registerSettingsWindows(ui::ProcedureRegistry &registry)
{
    registry.add(u"BrowseParamet"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 &ui::ListWindow::run<BrowseParamet>);
    registry.add(ui::FormWindow::procedure<UpdateParamet>(u"UpdateParamet"_s));
}

} // namespace krave
