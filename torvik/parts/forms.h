#pragma once
// The farm's forms, for viewing only: the cow (UpdateGRLA_M), a test day
// with its 24-hour figures (UpdateLaktacija), a calving (UpdateTelenja) and
// an insemination (UpdateOsemen). Each refuses insert, change and delete
// with the platform's "Invalid Request" and writes nothing.

#include "platform/ui/form/formwindow.h"

class QLabel;
namespace ui { class ProcedureRegistry; }

namespace torvik {

// A form of the farm's that views a row and is left with "&Cancel" alone.
class ViewForm : public ui::FormWindow
{
    Q_OBJECT
public:
    using FormWindow::FormWindow;

protected:
    // The form's table, every request but View refused.
    template<class Record>
    void viewOnly(const QString &title)
    {
        setTable<Record>(title);
        setServes(false, false, false);
    }
    void afterOpen() override;
};

class UpdateGRLA_M : public ui::FormWindow
{
    Q_OBJECT
public:
    using FormWindow::FormWindow;
    enum Tab { General = 0, Scores, Culled, Other, LinearHolstein, LinearSimmental, LinearBrownSwiss };

protected:
    void declare() override;
    int startup() override;
    void onRefresh() override;
    void afterOpen() override;

private:
    QList<QLabel *> m_headings;
    bool m_toldPlaceUnread = false;   // the owner's place that could not be read is said once
};

class UpdateLaktacija : public ViewForm
{
    Q_OBJECT
public:
    using ViewForm::ViewForm;
    // Leaving the morning field: the 24-hour figures derived again from the
    // stored factors (from 1 October 2011 on), in the record only.
    void rederive();
    bool stopShown() const;

protected:
    void declare() override;
    void onRefresh() override;
    void afterOpen() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showMilking();
    void noDayWithoutCalving();
    QWidget *m_stop = nullptr;
    QWidget *m_morning = nullptr;
    bool m_warned = false;
    bool m_toldNoCalving = false;   // the missing calving is said once
    bool m_cowUnread = false;       // the cow or her owner could not be read (not: is not there)
    bool m_toldCowUnread = false;   // and it was said, once
};

class UpdateTelenja : public ViewForm
{
    Q_OBJECT
public:
    using ViewForm::ViewForm;

protected:
    void declare() override;
    void afterOpen() override;
};

class UpdateOsemen : public ViewForm
{
    Q_OBJECT
public:
    using ViewForm::ViewForm;

protected:
    void declare() override;
};

void registerForms(ui::ProcedureRegistry &registry);

} // namespace torvik
