#pragma once
// The forms of bulls: the bull form (UpdateBIKOVI) with its take-over from
// the central list and its renumbering, the bull-check row (UpdateXXB), and
// the central bull, shown only (UpdateGBIKOVI).

#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/GBIKOVI.h"
#include "krave_dict/tables/XXB.h"

#include "families/cattle/bullregister/bullcheckform.h"
#include "families/cattle/bullregister/centralbullform.h"

#include "cowbulls.h"

#include "platform/ui/form/formwindow.h"

class QPushButton;

namespace krave {

class UpdateBIKOVI : public ui::FormOf<BIKOVI>
{
public:
    using FormOf::FormOf;

    // The pick button: the central bull picker, then the take-over.
    void pickCentral();
    QPushButton *pickButton() const { return m_pick; }

protected:
    void declare() override;
    int startup() override;
    void okPressed() override;
    bool validate() override;
    bool save() override;

private:
    bool takeOver(bool keepGenes, qint32 key, const QString &herdBook);

    QPushButton *m_pick = nullptr;
    QString m_openedHb;
    bool m_inOk = false;
};

using UpdateXXB = cattle::BullCheckForm<XXB, BIKOVI, GBIKOVI, &bullCheckTable>;

// The central bull, shown only, with the program's prompts of its ancestors.
cattle::CentralBullPrompts centralBullPrompts();
using UpdateGBIKOVI = cattle::CentralBullFormOf<GBIKOVI, &centralBullPrompts>;

} // namespace krave
