#pragma once
// The animal form over a program's flock profile, in two variants: the
// register's and the owner's flock's. The program's declareForm lays out the
// fields in its words, through the helpers below for the fields that carry
// behaviour; the form does the rest:
//
// - a new animal's register year from its birth day (from October on, the
//   next year's), when the day is accepted and again on OK;
// - a young animal taken over from the birth register by its owner and
//   tattoo (the register's variant: when the owner code is typed, with the
//   breed and the owner as breeder, or picked with its lookup button, with
//   neither; the flock's: when the tattoo or the owner code is accepted, the
//   breed only by the tattoo unless the profile says the owner's takes it,
//   and where the profile says so when the breeder is picked, keeping him),
//   its litter from the birth type, its parents' registry keys;
// - the ancestors of a new animal derived from its parents' records (a
//   grandparent filled by hand keeps that side's tattoos; details only where
//   blank), the parents' herd-book numbers kept in step; a parent renamed
//   (on a new or an existing animal) first takes the previous parent's
//   ancestors and details away, then gives its own;
// - the register's variant: the warning of a parent without an identifier,
//   and an owner change that moves the animal's births (on "Da": a female's
//   as dam, a male's as sire, only his old owner's where the profile says so)
//   and its production rows in the transaction
//   that writes it; a blank identifier moves nothing;
// - the flock's variant: the animal's identifier written into its empty
//   birth row of the same owner, tattoo and day, in the transaction that
//   writes the animal (the register's too where the profile says so); its photograph on the show tab;
// - the registry key picked from the registry's animals; the ancestors filled
//   from the registry by key or by ear tag ("PREUZMI POREKLO").

#include "flockprofile.h"

#include "platform/data/error.h"
#include "platform/ui/form/formwindow.h"

#include <utility>

class QLabel;
class QLineEdit;

namespace ui {
class ProcedureRegistry;
}

namespace flock {

class FlockForm : public ui::FormWindow
{
    Q_OBJECT
public:
    enum class Variant { Register, Flock };

    FlockForm(const ui::ProcedureCall &call, const FlockProfile &profile, Variant variant);

    // Registers both variants under the profile's names.
    static void registerForms(ui::ProcedureRegistry &registry, const FlockProfile &profile);

    // The lambing-register year of a birth day: from October on, the next year's.
    static int registerYear(qint32 birthDay);

    const FlockProfile &profile() const { return m_profile; }
    Variant variant() const { return m_variant; }

    // ---- the program's layout (declareForm) ----
    ui::FormField &tattooField(const QString &prompt, const QString &picture);
    // The registry key with the button that picks it from the registry's animals.
    ui::FormField &keyField(const QString &prompt, const QString &picture);
    ui::FormField &sexField(const QString &prompt);
    ui::FormField &identifierField(const QString &prompt, const QString &picture);
    // The owner code with the owner's name beside it; `lookupButton` false: no
    // "..." beside it (a code not found still opens the owners' list).
    ui::FormField &ownerField(const QString &prompt, const QString &picture, bool lookupButton = true);
    ui::FormField &breederField(const QString &prompt, const QString &picture);
    ui::FormField &birthField(const QString &prompt, const QString &picture);
    // The holding (looked up with the owner, a pick setting both) and the pen with its name.
    ui::FormField &holdingField(const QString &prompt, const QString &picture);
    ui::FormField &penField(const QString &prompt, const QString &picture);
    // Shown for a male only.
    ui::FormField &maleOnly(ui::FormField &field);
    // The tattoo pedigree: the parents and generations 2 to 4, then the
    // fields the program adds; and the details of generations 1 to 3 in the
    // given columns (suffix, title, picture), the dam's own after them. Each
    // tab ends with its "PREUZMI POREKLO".
    struct DetailColumn
    {
        const char *suffix, *title, *picture;
    };
    void pedigreeTab(const QString &title, const std::function<void()> &more = {});
    void pedigreeDetailsTab(const QString &title, const QList<DetailColumn> &columns,
                            const std::function<void()> &more = {});
    // The shared layout's measures tab: three measurements (the flock's form
    // adds girth, testicles, pelvis and horns), eight yearly classes, and in
    // the flock's form the birth figures under the program's prompts of the
    // birth type and the count of births.
    void measuresTab(const QString &title, const QString &birthTypePrompt, const QString &birthsPrompt);
    // Both pedigree tabs of the shared layout: the owners' history on the
    // first, the details in the program's titles of the yield column and the
    // mass's picture, the dam's protein and fat after them.
    void pedigreeTabs(const QString &detailsTitle, const char *yieldTitle, const char *massPicture);
    // The show's tab: the last show's number, day and organisation, the
    // yield's figures under `yieldHeading` (none where it is empty), the
    // scores, mass, class and remark, the box that keeps the animal off the
    // commission's record, and on the flock's form the photograph.
    void showTab(const QString &yieldHeading);
    // A copy of the identifier to select and copy from: what is typed there
    // gives way to the identifier when the box is left.
    void identifierCopy();
    QLineEdit *identifierCopyBox() const { return m_idCopy; }
    // The animal's photograph (the flock's form), set once when the form opens.
    void photo();

    QLabel *photoLabel() const { return m_photo; }
    QList<QPushButton *> pedigreeButtons() const { return m_pedigreeButtons; }

protected:
    void declare() override;
    void primeRecord() override;
    void onRefresh() override;
    void okPressed() override;
    bool save() override;
    int startup() override;
    // The numeric keypad's "+" in a field is the animal form's history key, beside Ctrl+H.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString text(int field) const;
    bool isInsert() const;
    // `field` with the dictionary's lookup and `picker` as its list.
    ui::FormField &withPicker(ui::FormField &field, const QString &picker);
    bool takeOverBirth(bool withBreed, bool breederIsOwner);
    // The ancestors derived from the parents' records, only into what is
    // blank. On a change only a side whose parent was renamed is derived, and
    // only when the register holds the new parent: that side then loses what
    // the previous parent brought, but for what was typed in this edit.
    void deriveAncestors(bool renamedSidesOnly);
    void clearSide(const QString &side);
    // Whether a changed animal's field differs from what the form read.
    bool typedInThisEdit(int field) const;
    void showMaleControls();
    void showPedigreeButtons();
    bool holdingAccepted();
    // The holdings' list to pick from: true when one was chosen.
    bool pickHolding();
    // Whether every typed text reads into the record (none wider than its
    // field or past its range); when `tell`, the first that does not is told
    // and keeps the cursor.
    bool typedTaken(bool tell);
    data::Result writeIdentifierIntoBirth();
    data::Result moveWithOwner(const QString &owner, bool births);

    const FlockProfile &m_profile;
    Variant m_variant;
    QString m_oldOwner;
    bool m_oldOwnerKept = false;
    QVariantList m_loaded;   // a changed animal's values as the form read them
    // The Serbian refusal of a duplicate key, naming its fields and values.
    QString duplicateRefusal();
    // The Serbian refusal of a write the data layer gave no words of its own.
    static QString unsavedText(const data::Result &r);
    // Each side's parent (tattoo, identifier) the ancestors in the record came from.
    std::pair<QString, QString> m_sireFrom, m_damFrom;
    bool m_parentsKept = false;
    QList<ui::FormField *> m_maleOnly;
    QList<QPushButton *> m_pedigreeButtons;
    QLabel *m_photo = nullptr;
    QLineEdit *m_idCopy = nullptr;
};

} // namespace flock
