#pragma once
// The young-stock form: one row of the young-stock register, in the variant
// of the list that calls it. The variants differ only in which code fields
// offer their picker (the breed always does); a code field without one is
// checked against its table only. On OK: the days from the insemination to
// the birth (0 when the insemination date is empty or after the birth), the
// owner's place, and the transfer mark (1 when the calf's identifier is in
// the animal register, whatever was ticked). "IZLUČENO" shows the culled
// calf's weight and delivery date.

#include "platform/ui/form/formwindow.h"

namespace common {

struct YoungStockFormVariant
{
    QString ownerPicker = QString();   // "BrowseVLASNICI"; empty: the owner is checked only
    QString damPicker = QString();     // "VidiMajke"
    QString bookPicker = QString();    // "BrowseKnjige"
    QString breedPicker = QStringLiteral("BrowseRase");
};

// The tables by their dictionary labels.
struct YoungStockFormTables
{
    QString youngStock = QStringLiteral("Podmlad");
    QString animals = QStringLiteral("GRLA");
    QString dams = QStringLiteral("Majke");
    QString owners = QStringLiteral("VLASNICI");
    QString books = QStringLiteral("Knjige");
    QString breeds = QStringLiteral("Rase");
};

// Days from the insemination to the birth as the 16-bit field holds them: 0
// without an insemination date or with one after the birth.
int daysCarried(qint32 birth, qint32 insemination);

class YoungStockForm : public ui::FormWindow
{
public:
    YoungStockForm(const ui::ProcedureCall &call, YoungStockFormVariant variant, YoungStockFormTables tables = {});

    // The registration of a variant under its procedure name.
    static ui::ProcedureInfo procedure(const QString &name, const YoungStockFormVariant &variant);

protected:
    void declare() override;
    void primeRecord() override;
    void onRefresh() override;
    void onLookupCancelled(ui::FormField &field) override;
    void okPressed() override;
    void afterOpen() override;

private:
    const data::TableDef &def(const QString &label) const;
    int fieldNamed(const char *name) const;
    void showCulled(bool shown);

    YoungStockFormVariant m_variant;
    YoungStockFormTables m_tables;
    ui::FormField *m_culled = nullptr;
    QList<ui::FormField *> m_culledFields;
};

} // namespace common
