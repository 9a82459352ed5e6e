#pragma once
// The forms of Goveda's bulls: the bull form (UpdateBIKOVI) with its take-over
// from the central list, and the central bull, shown only (UpdateGBIKOVI).

#include "goveda_dict/tables/BIKOVI.h"
#include "goveda_dict/tables/GBIKOVI.h"

#include "platform/ui/form/formwindow.h"

class QPushButton;

namespace goveda {

// Copies central bull `central` into `bull` as the take-over does: the bull's
// number only when it is blank, HB_GOO cut at the central number's "_", the
// dam's identifier to 14 characters and her breed to 19, and the seven keys.
// Nothing else of the bull changes.
void takeOverCentralBull(const GBIKOVI &central, BIKOVI &bull);

class UpdateBIKOVI : public ui::FormOf<BIKOVI>
{
public:
    using FormOf::FormOf;

    // The take-over button: the central bull picker, then the take-over.
    void pickCentral();
    QPushButton *pickButton() const { return m_pick; }

protected:
    void declare() override;

private:
    QPushButton *m_pick = nullptr;
};

class UpdateGBIKOVI : public ui::FormOf<GBIKOVI>
{
public:
    using FormOf::FormOf;

protected:
    void declare() override;
};

} // namespace goveda
