#pragma once
// The calvings of one cow (Telenja) and the calving form (UpdateTelenja). Both
// work on the cow the calling list leaves in the GRLA buffer; the form reads
// her dam and her owner's assistant itself (the lists that call it leave
// them or not). Every write goes through common::CalvingSave.

#include "krave_dict/fwd.h"

#include "common/calvings/calvingrules.h"
#include "common/calvings/calvingsave.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"

namespace data {
class Result;
class Session;
} // namespace data
class QBoxLayout;
class QLabel;

namespace krave {

// The calf's breed-gene composition from its sire (herd-book number) and its
// dam (ID), four breeds the largest first; blank when either is not found.
// The dam's own breed stands in when she has no composition. The record
// buffers are left as they were. Blank too when either cannot be read, and
// then `read` (when given) holds why.
QList<common::BreedShare> procenatGenaTeleta(data::Session &session, const QString &sire, const QString &dam,
                                             data::Result *read = nullptr);

// Krave's tables as the calvings engine names them: GRLA keyed on IDG, the
// calvings Promene, the young stock Podmlad and the inseminations Osemen.
const common::CalvingTables &calvingTables();

// The logged-in user as the calving service sees him.
common::CalvingUser calvingUser();
// The day the calving register is locked to (0: not locked).
qint32 registerLockDay();

// What the lists of one cow's calvings show beside the rows: the animal the
// list is about (identifier, tattoo, name; labels named "animal") added to
// `row`, and a label named "NALOG" with the order of the highlighted calving,
// following the highlight.
void addAnimalLine(QBoxLayout *row, const GRLA &animal);
QLabel *addCalvingOrder(ui::ListWindow &list, QBoxLayout *row);

// Before a calving form shows a change or a delete: the register's lock and
// the user's rights over the cow's owner. A refusal is shown; true when refused.
bool calvingRequestRefused(ui::RequestCode request, qint32 storedDay, int ownerAssistant);
// The same after the owner's assistant was read: an owner who could not be
// read (`ownerRead`) is told over `parent` and refuses too.
bool calvingRequestRefused(ui::RequestCode request, qint32 storedDay, const data::Result &ownerRead, int ownerAssistant,
                           QWidget *parent);

// The assistant who serves the owner `owner`, or the owner of the cow `cow`
// (0: none), read from the owners, never taken from what a calling list left
// in the Asist buffer; he is left there, where the program's rights look for
// him. An error when the owner cannot be read.
data::Result readAssistantOfOwner(data::Session &session, const QString &owner, int *assistant);
data::Result readAssistantOfCow(data::Session &session, const QString &cow, int *assistant);

class Telenja : public ui::ListWindow
{
    Q_OBJECT
public:
    explicit Telenja(const ui::ProcedureCall &call);

protected:
    void declare(ui::ListDeclaration &d) override;
    void primeRecord() override;
    // The cow above the list, the highlighted calving's order below it.
    int startup() override;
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
    bool bullAccepted();
    bool bullWarned();
    void decideBreed();
    QWidget *m_crossMark = nullptr;
    qint32 m_storedDay = 0;
    int m_ownerAssistant = 0;   // who serves the cow's owner, read when the form opens
    bool m_shareTo100 = false;
};

} // namespace krave
