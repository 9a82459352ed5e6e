#pragma once
// The origin records: one record per animal's name with its ancestors over
// four generations (30 positions, each a name, chip, year and place). One
// list and one form serve the three uses, each by its options: the whole
// register (BrowsePoreklo, UpdatePOREKLO, with the central key), the sire
// picker over the second buffer (male records; a new record a male) and the
// dam picker (every other record; a new record a female).

#include "platform/data/error.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listdeclaration.h"

class QPushButton;

namespace rudiv {

struct POREKLO;

struct OriginUse
{
    const data::TableDef *table = nullptr;   // POREKLO or its alias
    QString list;                             // "BrowsePoreklo"
    QString title;                            // the list's window
    QString form;                             // "UpdatePOREKLO"
    QString filter;                           // the records the list keeps; empty: all
    QString newSex;                           // a new record's sex
    bool withKey = false;                     // "KLJUC:" and the central buttons on the form
    QString herdBookPrompt;                   // "DEO I BROJ GME:"
    bool columnsOfRegister = true;            // the register's columns, else the pickers'
};

// The register, the sire picker and the dam picker.
OriginUse originRegister();
OriginUse sirePicker();
OriginUse damPicker();

ui::ListDeclaration originListDeclaration(const OriginUse &use);

class UpdatePOREKLO : public ui::FormWindow
{
    Q_OBJECT
public:
    UpdatePOREKLO(const ui::ProcedureCall &call, OriginUse use);

protected:
    void declare() override;
    void primeRecord() override;
    void onRefresh() override;

private:
    POREKLO &origin() const;
    void ancestors(const QStringList &positions);
    void pickFromRegistry();
    void walkOwnParents();
    data::Result nameTaken(const QString &name) const;
    OriginUse m_use;
    QPushButton *m_walk = nullptr;
};

} // namespace rudiv
