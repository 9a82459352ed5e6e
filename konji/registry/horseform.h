#pragma once
// The horse form "Form KONJI": one horse of the register, inserted, changed,
// viewed or deleted at a horse list's request. UpdateKONJI serves the
// register, UpdateKONJIv an owner's horses: the same form, with "KLJUC:" last
// in the first tab's order and, on insert, the owner supplied by the list.
// A new horse starts as a living stallion; the sex shows or hides the
// licence, the status the culling date and reason. Owner, breed, dam, sire,
// culling reason and holding are looked up (a picked holding also gives its
// owner; a dam or sire gives her chip only to an empty chip field); a new
// horse's chip, typed and left, fills the form from the foaling register
// (the last matching foal wins); the third tab shows the horse's photos.

#include "platform/data/error.h"
#include "platform/ui/form/formwindow.h"

#include "rudiv_dict/tables/KONJI.h"

class QLabel;
class QToolButton;

namespace rudiv {

class UpdateKONJI : public ui::FormOf<KONJI>
{
    Q_OBJECT
public:
    enum class Variant { Register, Owner };
    UpdateKONJI(const ui::ProcedureCall &call, Variant variant);

    QList<QLabel *> photos() const { return m_photos; }
    // The photo boxes that show the placeholder (a horse without its photo).
    int placeholders() const;
    QToolButton *registryButton() const { return m_registry; }
    QToolButton *holdingsButton() const { return m_holdings; }

    // The foaling register's last row for a foal's chip, copied into the horse:
    // ok when one was found, RecordNotFound when none, a register that could
    // not be read its failure (the horse then as it was).
    static data::Result prefillFromFoaling(data::Session &session, KONJI &horse, const QString &ownersHolding);

protected:
    void declare() override;
    void primeRecord() override;
    void onRefresh() override;
    int startup() override;

private:
    void applyVisibility();
    bool parentAccepted(bool dam);
    void fillParentChip(bool dam);
    bool holdingAccepted();
    void pickHolding();
    void showPhotos();

    Variant m_variant;
    QList<QLabel *> m_photos;
    QToolButton *m_registry = nullptr;
    QToolButton *m_holdings = nullptr;
    // The dam's and the sire's name that the chip fields stand with.
    QString m_chipOf[2];
};

} // namespace rudiv
