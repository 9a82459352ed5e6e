#pragma once
// LO_preuzimanjeGrupe: the range of request numbers whose scores are taken over.

#include "platform/ui/windowcontroller.h"

class QSpinBox;

namespace krave::linear {

class RangeTakeOverWindow : public ui::WindowController
{
public:
    explicit RangeTakeOverWindow(const ui::ProcedureCall &call);

    QSpinBox *from() const { return m_from; }
    QSpinBox *to() const { return m_to; }
    // OK: takes the range over with a progress window, then closes as completed.
    void accept();

protected:
    int startup() override;

private:
    QSpinBox *m_from = nullptr;
    QSpinBox *m_to = nullptr;
};

} // namespace krave::linear
