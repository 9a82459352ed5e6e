#pragma once
// The show windows: the shows (BrowseSmotreOznake, UpdateSMOTRAO), the orders
// of a show for one regional organisation (BrowseSmotreN) with their form and
// owner picker (UpdateSMOTRAN, IzborVlasnikaROO), the start numbers of a
// supplement (OdrediPrviRB), and the commission record of an order
// (ObradaZapisnika, UpdateZapisnik).

#include "common/shows/showengine.h"

#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"

#include <QtCore/QMap>

class QComboBox;
class QLabel;

namespace krave {

struct SMOTRAN;
struct SMOTRAO;
struct SMOTRAS;

common::shows::OrderKey orderKey(const SMOTRAN &order);

// The start numbers of a supplement's groups, kept for the program as the
// dialog "REDNI BROJEVI ZA DOPUNU SMOTRE" last left them.
QMap<QString, int> supplementStartNumbers();
void setSupplementStartNumbers(const QMap<QString, int> &numbers);

class BrowseSmotreOznake : public ui::ListWindow
{
    Q_OBJECT
public:
    explicit BrowseSmotreOznake(const ui::ProcedureCall &call);

protected:
    void declare(ui::ListDeclaration &d) override;
    void afterOpen() override;

private:
    void fillHoldings();
    bool m_holdingsShown = false;
};

class UpdateSMOTRAO : public ui::FormWindow
{
    Q_OBJECT
public:
    using FormWindow::FormWindow;

protected:
    void declare() override;
    void primeRecord() override;
    void beforeSave() override;
};

class BrowseSmotreN : public ui::ListWindow
{
    Q_OBJECT
public:
    explicit BrowseSmotreN(const ui::ProcedureCall &call);
    // The regional organisation chosen in the drop-down (-1: none).
    int office() const { return m_office; }
    void chooseOffice(int office);
    // Whether "KREIRAJ REDNE BROJEVE" may run now.
    bool numberingAllowed() const;

protected:
    void declare(ui::ListDeclaration &d) override;
    int startup() override;
    void afterOpen() override;
    void primeRecord() override;

private:
    void showTotals();
    void numberLines();
    void fillHoldings();
    QComboBox *m_offices = nullptr;
    QLabel *m_totals = nullptr;
    int m_office = -1;
    bool m_holdingsShown = false;
};

class UpdateSMOTRAN : public ui::FormWindow
{
    Q_OBJECT
public:
    using FormWindow::FormWindow;

protected:
    void declare() override;
    void onRefresh() override;
    bool save() override;

private:
    bool checkYear();
    bool checkOwner();
    ui::FormField *m_takeOver = nullptr;
    QWidget *m_takeOverBox = nullptr;
};

class ObradaZapisnika : public ui::ListWindow
{
    Q_OBJECT
public:
    explicit ObradaZapisnika(const ui::ProcedureCall &call);

protected:
    void declare(ui::ListDeclaration &d) override;
    int startup() override;
    void afterOpen() override;
    void shutdown() override;
    void primeRecord() override;

private:
    void showTotals();
    common::shows::OrderKey m_order;
    bool m_locked = false;
    bool m_deleteShown = false;
    QLabel *m_totals = nullptr;
};

class UpdateZapisnik : public ui::FormWindow
{
    Q_OBJECT
public:
    using FormWindow::FormWindow;

protected:
    void declare() override;
    void onRefresh() override;

private:
    void readHolding();
    void applyRules();
    void fillFromAnimal();
    void takeHoldingAgain();
    ui::FormField *m_forma = nullptr;
    ui::FormField *m_muskuloz = nullptr;
    ui::FormField *m_vime = nullptr;
    ui::FormField *m_okvir = nullptr;
    ui::FormField *m_klasa = nullptr;
    ui::FormField *m_rasa = nullptr;
    QLabel *m_okvirLabel = nullptr;
    QString m_holdingAddress;
    QString m_holdingPlace;
    QString m_filledFor;
};

// The form's refusal for a locked show or a finished order; true when it may open.
bool lineFormMayOpen(const ui::ProcedureCall &call);
bool orderFormMayOpen(const ui::ProcedureCall &call);

} // namespace krave
