#pragma once
// The show windows: the shows (BrowseSmotreOznake, UpdateSMOTRAO), the orders
// of a show for one regional organisation (BrowseSmotreN) with their form and
// owner picker (UpdateSMOTRAN, IzborVlasnikaROO) over common/shows with
// Krave's tables, the start numbers of a supplement (OdrediPrviRB), and the
// commission record of an order (ObradaZapisnika, UpdateZapisnik).

#include "common/shows/showengine.h"
#include "common/shows/commissionrecordlist.h"
#include "common/shows/showwindows.h"
#include "families/cattle/shows/commissionlineform.h"
#include "families/cattle/shows/showrecords.h"
#include "kraveshowprofile.h"

#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/HIDOVI.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/SMOTRAN.h"
#include "krave_dict/tables/SMOTRAO.h"
#include "krave_dict/tables/SMOTRAS.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/VLASNICI.h"

#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"

#include <QtCore/QMap>

class QComboBox;
class QLabel;

namespace krave {


common::shows::OrderKey orderKey(const SMOTRAN &order);

// The tables of Krave's show windows (common/shows/showwindows.h).
struct KraveShows : cattle::ShowRecords<SMOTRAO, SMOTRAN, SMOTRAS, VLASNICI, MESTA, Sluzbe, GRLA>
{
    static common::shows::ShowProfile profile() { return showProfile(); }
    static void printOrders(data::Session &session, QWidget *caller);
    // A main show numbers every group from 1; a supplement from the start
    // numbers OdrediPrviRB proposes and the user confirmed (its answer, a
    // QMap<QString, int> of group and last number).
    static void number(ui::ListWindow &orders, int office);
    static void lineColumns(ui::ListOf<SMOTRAS> &d, ui::ViewTable<GRLA> animal, ui::ViewTable<VLASNICI> owner);
    static void printWorkingRecord(data::Session &session, const QString &query, QWidget *caller);
};

// The shows, their form reached by the keys, the toolbar and the pop-up menu
// (no View, Insert, Change or Delete on the button row).
class BrowseSmotreOznake : public common::shows::ShowList<KraveShows>
{
    Q_OBJECT
public:
    using ShowList::ShowList;

protected:
    void declare(ui::ListDeclaration &declaration) override;
    // "OBRADA &SMOTRE" with the notepad picture beside its text.
    void afterOpen() override;
};

// The show's form with OK and Cancel alone (no Help).
class UpdateSMOTRAO : public common::shows::ShowForm<KraveShows>
{
    Q_OBJECT
public:
    using ShowForm::ShowForm;

protected:
    int startup() override;
};

// The order list with "&UPIT" over its columns.
class BrowseSmotreN : public common::shows::OrderList<KraveShows>
{
    Q_OBJECT
public:
    using OrderList::OrderList;

protected:
    void declare(ui::ListDeclaration &declaration) override;
};

class ObradaZapisnika : public common::shows::CommissionRecordList<KraveShows>
{
    Q_OBJECT
public:
    using CommissionRecordList::CommissionRecordList;
};

class UpdateZapisnik : public cattle::CommissionLineForm<SMOTRAS, GRLA, HIDOVI>
{
    Q_OBJECT
public:
    using CommissionLineForm::CommissionLineForm;

protected:
    void declare() override;
    void onRefresh() override;
    void fillFromAnimal() override;

private:
    void readHolding();
    void applyRules();
    void takeHoldingAgain();
    ui::FormField *m_klasa = nullptr;
    ui::FormField *m_rasa = nullptr;
};

} // namespace krave
