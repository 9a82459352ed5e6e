#pragma once
// The calvings of an animal, one list in four variants: the calvings of a
// cow with the calving form (Telenja, UpdateTelenja), the calvings of the
// dam chosen in the dam picker with the calving picker (TelenjaMajke,
// IzborTelenja), the calvings a bull of the herd sired (TelenjaBik) and the
// calvings of an inseminated animal, only to be looked at (VidiTelenja).
// Every write of a calving goes through the calving-save service.

#include "goveda_dict/fwd.h"

#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"

namespace goveda {

class CalvingsList : public ui::ListWindow
{
    Q_OBJECT
public:
    // Whose calvings: the cow in GRLA, the dam in Majke, the bull in GRLA
    // (by the calvings' bull ID), the animal of the insemination in Osemen.
    enum class Of { Cow, Dam, Bull, Inseminated };
    CalvingsList(const ui::ProcedureCall &call, Of of);

protected:
    void declare(ui::ListDeclaration &d) override;
    void primeRecord() override;
    int startup() override;

private:
    Of m_of;
};

class UpdateTelenja : public ui::FormWindow
{
    Q_OBJECT
public:
    using FormWindow::FormWindow;

protected:
    void declare() override;
    void primeRecord() override;
    void onRefresh() override;
    bool validate() override;
    bool save() override;
    int startup() override;
    void onLookupPicked(ui::FormField &field) override;

private:
    bool dateAccepted();
    bool bullAccepted(bool keyTest = true);
    qint32 m_storedDay = 0;
};

class IzborTelenja : public ui::FormWindow
{
    Q_OBJECT
public:
    using FormWindow::FormWindow;

protected:
    void declare() override;
    bool validate() override;
    bool save() override;
    int startup() override;

private:
    qint32 m_storedDay = 0;
};

} // namespace goveda
