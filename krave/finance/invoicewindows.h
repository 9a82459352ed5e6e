#pragma once
// The services form, the invoice forms (the owner's and the one over all
// owners) and the invoice line form. The invoice forms number a new invoice
// with the next free number when none is typed; the line form prices a line
// from its service and saves it together with its invoice's totals.

#include "platform/ui/form/formwindow.h"

namespace krave {

class UpdateUsluge : public ui::FormWindow
{
    Q_OBJECT
public:
    using FormWindow::FormWindow;

protected:
    void declare() override;
};

// The owner's invoice form (`UpdateFakture`); `UpdateSveFakture` adds the owner field.
class UpdateFakture : public ui::FormWindow
{
    Q_OBJECT
public:
    using FormWindow::FormWindow;

protected:
    void declare() override;
    void primeRecord() override;
    bool save() override;
    virtual void declareOwner() {}
};

class UpdateSveFakture : public UpdateFakture
{
    Q_OBJECT
public:
    using UpdateFakture::UpdateFakture;

protected:
    void primeRecord() override {}
    void declareOwner() override;
};

class UpdateStavkeF : public ui::FormWindow
{
    Q_OBJECT
public:
    using FormWindow::FormWindow;

protected:
    void declare() override;
    void primeRecord() override;
    void beforeSave() override;
    bool save() override;

private:
    void priceFromService();
    QString m_pricedFor;   // the service whose prices the line took last
};

} // namespace krave
