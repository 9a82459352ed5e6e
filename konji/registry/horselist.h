#pragma once
// The horse lists: the register of every horse, "KONJI" (BrowseKonji), and
// the horses of one owner, "KONJI" (KonjiVlasnika). Both are lists over the
// horses with a chip tab and a name tab, each filtering by a part of its
// field, a culled horse in grey, and one set of buttons that follow the
// highlighted horse: a stallion's matings and selection report, a mare's
// foalings and register extract (a horse of no sex counts as a mare), the
// scoring sheet only for a breed shown in the "LIP" form.

#include "platform/ui/list/listwindow.h"

// windowcontroller.h's inline accessors need QWidget complete.
#include <QtWidgets/QWidget>

class QCheckBox;
class QLabel;

namespace rudiv {

class HorseList : public ui::ListWindow
{
    Q_OBJECT
public:
    enum class Kind {
        Register,   // every horse, joined to its owner and breed
        Owner,      // the horses of the owner in the VLASNICI buffer, joined to their breed
    };
    HorseList(const ui::ProcedureCall &call, Kind kind);

    Kind kind() const { return m_kind; }
    // The highlighted horse's sex and its breed's show form, trimmed.
    QString currentSex() const;
    QString currentShowForm() const;
    // The owner's list: its switch "Samo aktivna" and the owner shown above it.
    QCheckBox *activeBox() const { return m_activeBox; }
    QLabel *ownerLabel() const { return m_ownerLabel; }

protected:
    void declare(ui::ListDeclaration &declaration) override;
    int startup() override;

private:
    void declareButtons(ui::ListDeclaration &d);
    void askTable1();

    Kind m_kind;
    QString m_owner;
    bool m_active = true;
    QCheckBox *m_activeBox = nullptr;
    QLabel *m_ownerLabel = nullptr;
};

// The extract a mare's "IZVOD IZ REGISTRA" starts in an owner's list, by her
// breed's show form: "BM" the she-donkeys' extract, any other the mares'.
QString registerExtractOf(const QString &showForm);

} // namespace rudiv
