#pragma once
// The treatments' list "LEČENJE" (`BrowseLecenje`) of both cattle programs,
// over the program's LECENJE and GRLA records: the treatments of the animal in
// the session's GRLA buffer by serial number (a step locator on it), opened
// in `UpdateLECENJE`, printed by `IspisLecenja`. `TreatmentsWindow` is that
// list with the animal's identifier shown above it.

#include "platform/core/clippedtext.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/listwindow.h"

#include <QtCore/QString>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace cattle {

// What a program's list opens, prints and how it locates: the farm program's
// has neither form nor print, and locates as typed.
struct TreatmentsLook
{
    bool form = true;    // `UpdateLECENJE`
    bool print = true;   // "&ISPIS"
    ui::LocatorKind locator = ui::LocatorKind::Step;
    bool printWithoutRows = false;   // "&ISPIS" also while the animal has no treatment
};

// `session` must outlive the list (the window's or the call's own).
template<class LECENJE, class GRLA>
ui::ListDeclaration treatmentsList(data::Session *session, const TreatmentsLook &look = {})
{
    using L = typename LECENJE::F;
    ui::ListOf<LECENJE> d;
    d.title = QStringLiteral("LEČENJE");
    if (look.form)
        d.form = QStringLiteral("UpdateLECENJE");
    d.column(QStringLiteral("RB"), L::RB, QStringLiteral("@n_4"));
    d.column(QStringLiteral("DATUM"), L::DATUM, QStringLiteral("@d5"));
    d.column(QStringLiteral("NALAZ"), L::NALAZ, QStringLiteral("@s50"));
    d.column(QStringLiteral("LECENJE"), L::LECENJE, QStringLiteral("@s50"));
    d.order(QStringLiteral("&1) RB"), LECENJE::Key::PO_IDG, look.locator).locatorField = L::RB;
    d.value(QStringLiteral("GRLO"), [session] { return core::clipped(session->template record<GRLA>().IDG); });
    d.filter = QStringLiteral("LEC:IDG = GRLO");
    if (look.print)
        d.action({.name = QStringLiteral("print"), .text = QStringLiteral("&ISPIS"),
                  .procedure = QStringLiteral("IspisLecenja"), .needsRows = !look.printWithoutRows});
    return d;
}

// "LEČENJE" with the current animal's identifier (in `idPicture`) above the
// rows, as the list was opened for it.
template<class LECENJE, class GRLA>
class TreatmentsWindow : public ui::ListWindow
{
public:
    TreatmentsWindow(const ui::ProcedureCall &call, const QString &idPicture, const TreatmentsLook &look = {})
        : ListWindow(call), m_idPicture(idPicture), m_look(look)
    {
    }

protected:
    void declare(ui::ListDeclaration &d) override { d = treatmentsList<LECENJE, GRLA>(session(), m_look); }
    int startup() override
    {
        if (const int refused = ListWindow::startup())
            return refused;
        auto *label = new QLabel(core::Picture::cached(m_idPicture).format(core::clipped(session()->template record<GRLA>().IDG)));
        label->setObjectName(QStringLiteral("IDG"));
        topArea()->addWidget(label);
        return 0;
    }

private:
    QString m_idPicture;
    TreatmentsLook m_look;
};

} // namespace cattle
