#pragma once
// The dam picker of the animal forms (VidiMajke), the calvings of the dam
// candidate (TelenjaMajke) and the form that links a calving to the calling
// animal as its calf (IzborTelenja); the calvings of an inseminated cow
// (VidiTelenja). The GRLA buffer holds the calling animal, Majke the dam
// candidate, Osemen the insemination of the calling list.

#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"

namespace krave {

class VidiMajke : public ui::ListWindow
{
    Q_OBJECT
public:
    explicit VidiMajke(const ui::ProcedureCall &call);

protected:
    void declare(ui::ListDeclaration &d) override;
    // The dam's tattoo as the calf's record holds it, above the list.
    int startup() override;
};

// The calvings of one cow in the two narrow variants: of the dam candidate or
// of the cow of an insemination.
class CowCalvings : public ui::ListWindow
{
    Q_OBJECT
public:
    enum class Of { Dam, InseminatedCow };
    CowCalvings(const ui::ProcedureCall &call, Of of);

protected:
    void declare(ui::ListDeclaration &d) override;
    // The dam's calvings name the calf above them; both show the highlighted
    // calving's order.
    int startup() override;

private:
    Of m_of;
};

class IzborTelenja : public ui::FormWindow
{
    Q_OBJECT
public:
    using FormWindow::FormWindow;

protected:
    void declare() override;
    int startup() override;
    void onRefresh() override;
    bool validate() override;
    bool save() override;

private:
    qint32 m_storedDay = 0;
    int m_ownerAssistant = 0;   // who serves the dam's owner, read when the form opens
};

} // namespace krave
