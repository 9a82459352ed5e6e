#pragma once
// A list window of one cow's rows (her test days, calvings, treatments, ...)
// as the cattle programs show it: the rows as the program's declaration gives
// them and, above them, one row with the cow (addCowHeading), the work order
// of the highlighted event (addRowOrderLabel) and, at its end, the box
// "SAMO AKTIVNA" where the list keeps to her lactation in progress.

#include "families/cattle/farmviews/cowheading.h"
#include "families/cattle/farmviews/testdaylist.h"

#include "platform/data/session.h"
#include "platform/ui/list/listwindow.h"

#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>

#include <functional>
#include <utility>

namespace cattle {

// What a program shows above a list of one cow's rows: nothing of the cow
// where `heading` is off, else her identifier alone (`idOnly`), or with her
// tattoo, name and parity as `cow` words them; the work order after
// `orderCaption` where `withOrder`; the box "SAMO AKTIVNA" named
// `onlyCurrent` (empty: none), the focus back in the list after a click
// where `focusList`.
struct CowRowsLook
{
    bool heading = true;
    bool idOnly = false;
    CowHeadingLook cow = {};
    bool withOrder = false;
    QString orderCaption = {};
    QString onlyCurrent = {};
    bool focusList = false;
};

template<class GRLA, class Promene>
class CowRowsList : public ui::ListWindow
{
public:
    using Declaration = std::function<void(CowRowsList &, ui::ListDeclaration &)>;

    CowRowsList(const ui::ProcedureCall &call, CowRowsLook look, Declaration declaration)
        : ui::ListWindow(call), m_look(std::move(look)), m_declaration(std::move(declaration))
    {
    }

    // The cow in the session's GRLA buffer, the one the rows are of.
    QVariant cowId() const { return session()->template record<GRLA>().IDG.trimmed(); }
    // The box "SAMO AKTIVNA"; null where the look has none.
    QCheckBox *onlyCurrentBox() const { return m_onlyCurrent; }
    // Whether the rows keep to the cow's lactation in progress (no box, or the box ticked).
    bool onlyInProgress() const { return !m_onlyCurrent || m_onlyCurrent->isChecked(); }

protected:
    void declare(ui::ListDeclaration &d) override { m_declaration(*this, d); }

    // The identifier the heading names: the session's cow's; her tattoo,
    // name and parity follow only while her row is the one named.
    virtual QString headingId() const { return session()->template record<GRLA>().IDG; }

    int startup() override
    {
        if (!m_look.onlyCurrent.isEmpty())   // made before the list fills
            m_onlyCurrent = cattle::onlyCurrentBox(*this, m_look.onlyCurrent, m_look.focusList);
        if (const int level = ListWindow::startup(); level != 0)
            return level;
        const GRLA &cow = session()->template record<GRLA>();
        auto *row = new QHBoxLayout;
        if (m_look.heading) {
            const QString id = headingId();
            const bool known = !m_look.idOnly && cow.IDG.trimmed() == id.trimmed();
            addCowHeading(row, id, known ? &cow : nullptr, m_look.cow);
        }
        if (m_look.withOrder)
            addRowOrderLabel<Promene>(*this, row, m_look.orderCaption);
        row->addStretch();
        if (m_onlyCurrent)
            row->addWidget(m_onlyCurrent);
        if (m_look.heading || m_look.withOrder || m_onlyCurrent)
            topArea()->addLayout(row);
        else
            delete row;
        return 0;
    }

private:
    CowRowsLook m_look;
    Declaration m_declaration;
    QCheckBox *m_onlyCurrent = nullptr;
};

} // namespace cattle
